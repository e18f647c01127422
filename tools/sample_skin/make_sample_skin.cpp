// Writes the sample skin's two templates, message-base.bmp and icons.bmp,
// into a folder (examples/sample-skin in the repository).
//
//   make_sample_skin DIR
#include "driver/skin_files.h"
#include "sample_skin/icons_art.h"
#include "sample_skin/message_base_art.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

bool writeFile(const std::string& path, const std::string& bytes)
{
    // Binary mode keeps newline bytes in the picture untranslated. The folder must already exist,
    // as opening a file does not create it.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing first flushes the buffered bytes, so the test below also catches a write that fails
    // only then.
    file.close();
    if (!file) {
        std::cerr << "make_sample_skin: " << path << ": could not be written\n";
        return false;
    }
    std::cout << "wrote " << path << " (" << bytes.size() << " bytes)\n";
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_sample_skin DIR\n";
        return 2;
    }
    const std::string folder = argv[1];
    // Both files are tried even when the first fails; the exit status is 1 if either did.
    const bool messageBase = writeFile(folder + "/" + messageBaseName, messageBaseBitmap());
    const bool icons = writeFile(folder + "/" + iconsTemplateName, iconsBitmap());
    return messageBase && icons ? 0 : 1;
}
