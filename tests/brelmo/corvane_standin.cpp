// A stand-in for the host's executable, copied as "corvane.exe" into the
// directory where "launch" runs: it leaves the marker file
// "corvane-started.txt" there, holding its command line, and ends.
#include <windows.h>

#include <cstdio>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    std::FILE* marker = std::fopen("corvane-started.txt", "w");
    if (marker == nullptr)
        return 1;
    std::fputs(GetCommandLineA(), marker);
    std::fclose(marker);
    return 0;
}
