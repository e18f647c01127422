#include "shortcut_keys/win32_shortcut_folder.h"

#include "shortcut_keys/shortcut_words.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace {

std::wstring wide(const std::string& text)
{
    std::wstring out(text.size() + 1, L'\0');
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, &out[0], static_cast<int>(out.size()));
    out.resize(n > 0 ? static_cast<size_t>(n - 1) : 0);
    return out;
}

std::string narrow(const std::wstring& text)
{
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(n > 0 ? static_cast<size_t>(n) : 1, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &out[0], n, nullptr, nullptr);
    out.resize(n > 0 ? static_cast<size_t>(n - 1) : 0);
    return out;
}

std::string systemError(DWORD code)
{
    char text[256] = {0};
    const DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                                   sizeof text, nullptr);
    std::string message(text, n);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.'))
        message.pop_back();
    return message.empty() ? "error " + std::to_string(code) : message;
}

std::string comError(HRESULT result)
{
    return systemError(static_cast<DWORD>(HRESULT_CODE(result)));
}

// A shell link object and its file interface, released when it goes.
struct Link {
    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;
    HRESULT made;
    Link()
    {
        made = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link));
        if (SUCCEEDED(made))
            made = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
    }
    ~Link()
    {
        if (file)
            file->Release();
        if (link)
            link->Release();
    }
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
};

std::wstring lastPart(const std::wstring& path)
{
    const size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

} // namespace

Win32ShortcutFolder::Win32ShortcutFolder(const std::wstring& programFolder, const std::wstring& startMenuPrograms)
    : programFolder_(programFolder), folder_(startMenuPrograms + L"\\" + wide(shortcutFolderName))
{
}

std::string Win32ShortcutFolder::folderPath()
{
    return narrow(folder_);
}

std::string Win32ShortcutFolder::brelmoPath()
{
    return narrow(programFolder_ + L"\\" + wide(brelmoFileName));
}

bool Win32ShortcutFolder::brelmoExists()
{
    const DWORD attributes = GetFileAttributesW((programFolder_ + L"\\" + wide(brelmoFileName)).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Win32ShortcutFolder::read(std::vector<FoundShortcut>& found, std::string& error)
{
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW((folder_ + L"\\*.lnk").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND)
            return true;
        error = systemError(code);
        return false;
    }
    do {
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        FoundShortcut shortcut{narrow(entry.cFileName), std::string(), std::string(), 0};
        Link link;
        if (SUCCEEDED(link.made) && SUCCEEDED(link.file->Load((folder_ + L"\\" + entry.cFileName).c_str(), STGM_READ))) {
            wchar_t text[INFOTIPSIZE] = {0};
            if (SUCCEEDED(link.link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH)))
                shortcut.targetName = narrow(lastPart(text));
            text[0] = L'\0';
            if (SUCCEEDED(link.link->GetArguments(text, INFOTIPSIZE)))
                shortcut.arguments = narrow(text);
            WORD hotkey = 0;
            if (SUCCEEDED(link.link->GetHotkey(&hotkey)))
                shortcut.hotkey = hotkey;
        }
        found.push_back(shortcut);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return true;
}

bool Win32ShortcutFolder::write(const NewShortcut& shortcut, std::string& error)
{
    if (!CreateDirectoryW(folder_.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
        error = systemError(GetLastError());
        return false;
    }
    Link link;
    HRESULT result = link.made;
    if (SUCCEEDED(result))
        result = link.link->SetPath((programFolder_ + L"\\" + wide(brelmoFileName)).c_str());
    if (SUCCEEDED(result))
        result = link.link->SetArguments(wide(shortcut.arguments).c_str());
    if (SUCCEEDED(result))
        result = link.link->SetWorkingDirectory(programFolder_.c_str());
    if (SUCCEEDED(result))
        result = link.link->SetDescription(wide(shortcut.description).c_str());
    if (SUCCEEDED(result))
        result = link.link->SetHotkey(shortcut.hotkey);
    if (SUCCEEDED(result))
        result = link.file->Save((folder_ + L"\\" + wide(shortcut.fileName)).c_str(), TRUE);
    if (FAILED(result))
        error = comError(result);
    return SUCCEEDED(result);
}

bool Win32ShortcutFolder::remove(const std::string& fileName, std::string& error)
{
    if (DeleteFileW((folder_ + L"\\" + wide(fileName)).c_str()))
        return true;
    error = systemError(GetLastError());
    return false;
}

void Win32ShortcutFolder::removeFolderIfEmpty()
{
    RemoveDirectoryW(folder_.c_str()); // fails, as it should, while anything is left
}

bool shortcutFolders(std::wstring& programFolder, std::wstring& startMenuPrograms)
{
    wchar_t path[MAX_PATH] = {0};
    const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return false;
    programFolder = path;
    programFolder.resize(programFolder.find_last_of(L"\\/") == std::wstring::npos ? 0
                                                                                 : programFolder.find_last_of(L"\\/"));
    wchar_t programs[MAX_PATH] = {0};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_PROGRAMS | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, programs)))
        return false;
    startMenuPrograms = programs;
    return true;
}
