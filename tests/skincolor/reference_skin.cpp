// Test tool, built natively: writes test templates into a folder, or
// generates a skin there from the seven field texts exactly as the dialog
// reads them. The dialog's outputs under Wine are compared with its outputs.
//
//   reference_skin templates DIR
//   reference_skin generate DIR FORE_RED FORE_GREEN FORE_BLUE BACK_RED BACK_GREEN BACK_BLUE TITLE
#include "driver/generate_skin.h"
#include "platform/file_system.h"
#include "support/templates.h"
#include "ui/read_channel.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "templates") == 0) {
        std::string dir = argv[2];
        writeFile(dir + "/message-base.bmp", messageBaseTemplate());
        writeFile(dir + "/icons.bmp", iconsTemplate());
        return 0;
    }
    if (argc == 10 && std::strcmp(argv[1], "generate") == 0) {
        int channels[6];
        for (int i = 0; i < 6; ++i)
            channels[i] = readChannel(argv[3 + i]);
        generateSkinIn(systemFileSystem(), argv[2], channels[0], channels[1], channels[2],
                       channels[3], channels[4], channels[5], argv[9]);
        return 0;
    }
    std::fprintf(stderr, "usage: reference_skin templates DIR | generate DIR R G B R G B TITLE\n");
    return 2;
}
