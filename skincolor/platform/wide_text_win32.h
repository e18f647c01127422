// Text in the ANSI code page, as the Windows programs take paths and
// arguments, widened for the calls that take only wide text.
#pragma once

#include <windows.h>

#include <string>

inline std::wstring wideOf(const std::string& text)
{
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &wide[0], length);
    return wide;
}
