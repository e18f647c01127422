#include "utils/split.h"

#include <cstring>

std::vector<std::string> splitAt(const std::string& text, const char* separators)
{
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c != '\0' && std::strchr(separators, c) != nullptr)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}
