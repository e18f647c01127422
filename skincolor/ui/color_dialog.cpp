/*
 * Shows the modal dialog and turns its fields into a generateSkin call. runColorDialog waits in
 * DialogBoxParamA while Windows sends messages to colorDialogProc, which passes commands on to
 * onDialogCommand; the Ok button leads to onOk, which reads the fields anew. Nothing is kept
 * between presses: the controls themselves hold the values.
 */
#include "ui/color_dialog.h"

#include "ui/dialog_ids.h"
#include "ui/read_channel.h"
#include "driver/generate_skin.h"
#include "driver/skin_files.h"

#include <string>

namespace {

// Both buffers hold as many characters as the title may have, and the
// terminating zero.
const int fieldBufferSize = maxTitleBytes + 1;

// Taking the array by reference ties the length given to Windows to the buffer's real size; longer
// text is cut to maxTitleBytes characters.
int readChannelField(HWND dialog, int id, char (&buffer)[fieldBufferSize])
{
    // Emptied first because onOk reuses one buffer for six fields: a failed read must not pass on
    // the previous channel's text.
    buffer[0] = '\0';
    GetDlgItemTextA(dialog, id, buffer, fieldBufferSize);
    return readChannel(buffer);
}

void onOk(HWND dialog)
{
    char buffer[fieldBufferSize];
    // Fore runs left to right (106, 107, 108), back right to left
    // (111, 110, 109): in both rows red is the left column.
    int foreRed = readChannelField(dialog, IDC_FORE_RED, buffer);
    int foreGreen = readChannelField(dialog, IDC_FORE_GREEN, buffer);
    int foreBlue = readChannelField(dialog, IDC_FORE_BLUE, buffer);
    int backRed = readChannelField(dialog, IDC_BACK_RED, buffer);
    int backGreen = readChannelField(dialog, IDC_BACK_GREEN, buffer);
    int backBlue = readChannelField(dialog, IDC_BACK_BLUE, buffer);

    char titleBuffer[fieldBufferSize];
    titleBuffer[0] = '\0';
    GetDlgItemTextA(dialog, IDC_TITLE, titleBuffer, fieldBufferSize);
    std::string title = titleBuffer;

    generateSkin(foreRed, foreGreen, foreBlue, backRed, backGreen, backBlue, title);
}

} // namespace

int runColorDialog()
{
    // Returns once EndDialog was called; the result, 0 from WM_CLOSE or IDC_CANCEL from the
    // button, is dropped, so both look the same to the caller.
    DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_COLOR_DIALOG), nullptr,
                    colorDialogProc, 0);
    return 0;
}

INT_PTR CALLBACK colorDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        EndDialog(dialog, 0);
        return TRUE;
    case WM_COMMAND:
        return onDialogCommand(dialog, LOWORD(wParam), HIWORD(wParam), lParam);
    default:
        // WM_INITDIALOG included: no initial focus is set.
        return FALSE;
    }
}

BOOL onDialogCommand(HWND dialog, int controlId, int notificationCode, LPARAM lParam)
{
    (void)notificationCode;
    (void)lParam;
    switch (controlId) {
    case IDC_OK:
        onOk(dialog);
        return FALSE;
    case IDC_CANCEL:
        EndDialog(dialog, IDC_CANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}
