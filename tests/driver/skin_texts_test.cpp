#include "driver/skin_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(SkinTexts, BatchFile)
{
    struct Case { std::string title, copyLine; };
    const Case cases[] = {
        {"Blue", "copy \"Blue.xml\" files.xml"},
        {"", "copy \".xml\" files.xml"},
        {"Deep Sea", "copy \"Deep Sea.xml\" files.xml"},
        {"R&B", "copy \"R&B.xml\" files.xml"},
        {"100%", "copy \"100%%.xml\" files.xml"},
        {"%PATH%", "copy \"%%PATH%%.xml\" files.xml"},
    };
    for (const Case& c : cases)
        EXPECT_EQ("cd Color\r\n" + c.copyLine + "\r\nexit", batchText(c.title)) << c.title;
}

TEST(SkinTexts, XmlFragmentEscapesTheTitle)
{
    EXPECT_EQ("<bitmap name=\"window\" file=\"Imagez/message-window-Blue.bmp\"/>\r\n"
              "<bitmap name=\"upperleft\" file=\"Imagez/icons-Blue.bmp\"/>\r\n",
              xmlText("Blue"));
    EXPECT_EQ("<bitmap name=\"window\" file=\"Imagez/message-window-.bmp\"/>\r\n"
              "<bitmap name=\"upperleft\" file=\"Imagez/icons-.bmp\"/>\r\n",
              xmlText(""));
    EXPECT_EQ("<bitmap name=\"window\" file=\"Imagez/message-window-a &amp;&lt;&gt;&quot;&apos;%.bmp\"/>\r\n"
              "<bitmap name=\"upperleft\" file=\"Imagez/icons-a &amp;&lt;&gt;&quot;&apos;%.bmp\"/>\r\n",
              xmlText("a &<>\"'%"));
}

// Exactly the shape of a fragment, for any title, and nothing near it.
TEST(SkinTexts, TellsAFragmentThisProgramWrote)
{
    for (const char* title : {"Blue", "", "a &<>\"'%", "x"})
        EXPECT_TRUE(isXmlText(xmlText(title))) << title;
    const std::string blue = xmlText("Blue");
    const std::string mixed = "<bitmap name=\"window\" file=\"Imagez/message-window-Blue.bmp\"/>\r\n"
                              "<bitmap name=\"upperleft\" file=\"Imagez/icons-Red.bmp\"/>\r\n";
    for (const std::string& text : {std::string(), blue + " ", blue.substr(1), blue.substr(0, blue.size() - 2) + "\n",
                                    mixed, blue + blue, std::string("the skin's own colors")})
        EXPECT_FALSE(isXmlText(text)) << text;
}

TEST(SkinTexts, PlainFileNameComponents)
{
    for (const char* ok : {"", "Blue", "Deep Sea", "R&B", "100%", "..", "a.b", "it's", "\xe9t\xe9", "~x",
                           "CONSOLE", "x.CON", "COM0", "COM10", "LPT", "NULL"})
        EXPECT_TRUE(isPlainFileNameComponent(ok)) << ok;
    for (const char* bad : {"a/b", "..\\up", "C:x", "a*", "a?", "say \"hi\"", "<", ">", "a|b", "tab\there", "\x1f"})
        EXPECT_FALSE(isPlainFileNameComponent(bad)) << bad;
    EXPECT_FALSE(isPlainFileNameComponent(std::string("nul\0byte", 8)));
    // Windows devices, whatever follows a dot: CON.bat would be the console.
    for (const char* device : {"CON", "nul", "Aux", "prn", "COM1", "com9", "LPT1", "lpt9", "CON.x", "NUL .old", "aux "})
        EXPECT_FALSE(isPlainFileNameComponent(device)) << device;
}

} // namespace
