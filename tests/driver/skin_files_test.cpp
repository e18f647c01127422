#include "driver/skin_files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The derived facts against the figures a skin's files are known by: a slip
// in a derivation moves every offset after it.
TEST(SkinFiles, SizesAndCopiesAreTheSkinsOwn)
{
    EXPECT_EQ(556, rowStride);
    EXPECT_EQ(65106, messageWindowSize);
    EXPECT_EQ(670, messageHeaderCopy);
    EXPECT_EQ(2784, tileBytes);
    EXPECT_EQ(209, iconStripRows);
    EXPECT_EQ(20118, iconStripSize);
    EXPECT_EQ(54, iconsHeaderCopy);
}

TEST(SkinFiles, OutputNames)
{
    EXPECT_EQ("message-window-Sea Grass.bmp", messageWindowName("Sea Grass"));
    EXPECT_EQ("icons-Sea Grass.bmp", iconBarName("Sea Grass"));
    EXPECT_EQ("Sea Grass.bat", batchFileName("Sea Grass"));
    EXPECT_EQ("Sea Grass.xml", xmlFileName("Sea Grass"));
    EXPECT_EQ(std::string("required-background.bmp"), iconStripName);
}

} // namespace
