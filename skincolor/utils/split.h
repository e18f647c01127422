// Cutting a text into pieces at separator characters.
#pragma once

#include <string>
#include <vector>

// The pieces between the separators, empty ones included: n separators
// give n + 1 pieces, and an empty text one empty piece.
std::vector<std::string> splitAt(const std::string& text, const char* separators);
