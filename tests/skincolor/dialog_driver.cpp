// Drives the real dialog program the way a user would, for the tests under
// Wine. Starts skincolor.exe in a folder, waits for its dialog and then:
//
//   dialog_driver EXE DIR ok F106 F107 F108 F111 F110 F109 F118
//       types the seven fields ("-" keeps a field's initial text), clicks
//       "Ok", then "Cancel"
//   dialog_driver EXE DIR keys
//       presses Enter and Escape in an edit field, checks the dialog is
//       still open, then closes it with the close box
//   dialog_driver EXE DIR cancel | close
//       ends the dialog with "Cancel" or the close box
//
// Exits with the program's exit code, or 90 and up when something failed.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const DWORD waitLimitMs = 20000;

HWND waitForDialog(DWORD processId)
{
    for (DWORD waited = 0; waited < waitLimitMs; waited += 20) {
        HWND dialog = FindWindowA("#32770", "Skin color changer");
        DWORD owner = 0;
        if (dialog)
            GetWindowThreadProcessId(dialog, &owner);
        if (dialog && owner == processId && IsWindowVisible(dialog))
            return dialog;
        Sleep(20);
    }
    return nullptr;
}

void click(HWND dialog, int id)
{
    // Returns after the dialog has handled the button's command.
    SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

int fail(const char* what)
{
    std::fprintf(stderr, "dialog_driver: %s\n", what);
    return 90;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return fail("usage: dialog_driver EXE DIR ok|keys|cancel|close [fields]");
    std::string mode = argv[3];

    std::string commandLine = std::string("\"") + argv[1] + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(argv[1], &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, argv[2],
                        &startup, &process))
        return fail("cannot start the program");

    HWND dialog = waitForDialog(process.dwProcessId);
    if (!dialog) {
        TerminateProcess(process.hProcess, 99);
        return fail("no dialog appeared");
    }

    if (mode == "ok" && argc == 11) {
        const int ids[7] = {106, 107, 108, 111, 110, 109, 118};
        for (int i = 0; i < 7; ++i) {
            if (std::strcmp(argv[4 + i], "-") != 0)
                SetDlgItemTextA(dialog, ids[i], argv[4 + i]);
        }
        click(dialog, 119);
        if (!IsWindow(dialog))
            return fail("Ok ended the dialog");
        click(dialog, 120);
    } else if (mode == "keys") {
        HWND edit = GetDlgItem(dialog, 106);
        // What the dialog manager sends for Enter and Escape in an edit.
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        // And the keys themselves, through the dialog's own message loop.
        SetForegroundWindow(dialog);
        SetFocus(edit);
        PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
        PostMessageA(edit, WM_KEYUP, VK_RETURN, 0);
        PostMessageA(edit, WM_KEYDOWN, VK_ESCAPE, 0);
        PostMessageA(edit, WM_KEYUP, VK_ESCAPE, 0);
        SendMessageA(dialog, WM_NULL, 0, 0); // the posted keys are handled by now
        Sleep(200);
        if (!IsWindow(dialog) || WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0)
            return fail("Enter or Escape ended the dialog");
        SendMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    } else if (mode == "cancel") {
        click(dialog, 120);
    } else if (mode == "close") {
        PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    } else {
        TerminateProcess(process.hProcess, 99);
        return fail("unknown mode or wrong number of fields");
    }

    if (WaitForSingleObject(process.hProcess, waitLimitMs) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 99);
        return fail("the program did not end");
    }
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(exitCode);
}
