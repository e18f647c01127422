// Prints what a shell link file holds, a field a line, for the tests
// under Wine: link_dump FILE.lnk
#include "link_file.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: link_dump FILE.lnk\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const LinkFile link = readLinkFile(bytes.str());
    if (!in || !link.problem.empty()) {
        std::cerr << "link_dump: " << argv[1] << ": " << (in ? link.problem : "cannot be read") << "\n";
        return 1;
    }
    char hotkey[8];
    std::snprintf(hotkey, sizeof hotkey, "0x%04X", link.hotkey);
    std::cout << "hotkey " << hotkey << "\ntarget " << link.target << "\narguments " << link.arguments
              << "\nworking " << link.workingFolder << "\ndescription " << link.description << "\n";
    return 0;
}
