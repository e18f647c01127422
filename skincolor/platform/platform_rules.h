// What differs between the systems the programs run on, as constants that
// the portable logic reads: the one place that asks which system this is.
// Header only, so every layer may read it; both values of each constant
// keep compiling in the logic that reads them.
#pragma once

#ifdef _WIN32
constexpr bool windowsSystem = true;
#else
constexpr bool windowsSystem = false;
#endif

// The characters a folder's name may end in as its separator: Windows
// takes the backslash too, other systems take it as an ordinary character.
constexpr const char* folderSeparators = windowsSystem ? "/\\" : "/";

// Whether `c` is one of them.
constexpr bool isFolderSeparator(char c)
{
    for (const char* separator = folderSeparators; *separator != '\0'; ++separator) {
        if (*separator == c)
            return true;
    }
    return false;
}

// On Windows "D:" and "D:sub" (a drive letter and a colon, no separator
// after them) are relative to that drive's current folder, which differs
// between programs: a folder so given is refused. Elsewhere "D:" is an
// ordinary name.
constexpr bool driveRelativeFolders = windowsSystem;

// Whether two names that differ in letter case alone name one file, as
// Windows takes them.
constexpr bool namesIgnoreCase = windowsSystem;

// Windows programs also answer the system's own words for help ("/?").
constexpr bool windowsHelpWords = windowsSystem;

// The longest path, in characters, that the Windows calls the programs
// make take (MAX_PATH less its terminating null); 0: no limit that a run
// checks for itself.
constexpr unsigned longestWindowsPath = windowsSystem ? 259 : 0;
