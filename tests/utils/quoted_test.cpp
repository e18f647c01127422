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

TEST(Quoted, WritesEachControlByteAsItsCodeWhereverItStands)
{
    EXPECT_EQ("''", quoted(""));
    EXPECT_EQ("'\\x01a\\x09\\x0Db\\x7F'", quoted("\x01" "a\t\rb\x7F"));
    EXPECT_EQ("'\\x1F\\x1F'", quoted("\x1F\x1F"));
    EXPECT_EQ("'C:\\skins\\caf\xC3\xA9'", quoted("C:\\skins\\caf\xC3\xA9"));
}

} // namespace
