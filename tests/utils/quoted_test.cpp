// How the messages show what a user typed.
#include "utils/quoted.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(QuotedValue, CutsALongValueAtACharacterItsReaderCanSee)
{
    EXPECT_EQ("'Ocean'", quotedValue("Ocean"));
    EXPECT_EQ("'" + std::string(60, 'x') + "...'", quotedValue(std::string(61, 'x')));
    // A cut that would split a two-byte character comes before it.
    EXPECT_EQ("'" + std::string(59, 'x') + "...'", quotedValue(std::string(59, 'x') + "\xC3\xA9" + "tail"));
    EXPECT_EQ("'line\\x0Abreak'", quotedValue("line\nbreak"));
}

} // namespace
