// The baseline for the memory measurement: a C++ program, built and linked
// like skincolor-cli (statically, its C++ runtime inside), that does
// nothing but make a string and end.
#include <string>

int main(int argc, char**)
{
    const std::string word(static_cast<std::size_t>(argc) * 20, 'x');
    return word.size() > 1000 ? 1 : 0;
}
