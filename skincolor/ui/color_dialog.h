// The modal color dialog: three fore channels, three back channels, a title.
#pragma once

#include <windows.h>

// Runs the dialog to its end. Always returns 0, the program's exit code.
int runColorDialog();

INT_PTR CALLBACK colorDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Decides on the control id alone: "Ok" generates and keeps the dialog open,
// "Cancel" ends it; everything else, IDOK and IDCANCEL from Enter and Escape
// included, does nothing.
BOOL onDialogCommand(HWND dialog, int controlId, int notificationCode, LPARAM lParam);
