#include "driver/skin_texts.h"

#include <gtest/gtest.h>

namespace {

// A title as typed names the files the two texts point at: the batch file
// doubles every % for the command interpreter, the fragment writes XML's
// five entity references.
TEST(SkinTexts, NameTheFilesOfTheTitleAsTyped)
{
    struct Case { std::string title, copyLine, xmlTitle; };
    const Case cases[] = {
        {"Blue", "copy \"Blue.xml\" files.xml", "Blue"},
        {"", "copy \".xml\" files.xml", ""},
        {"Deep Sea", "copy \"Deep Sea.xml\" files.xml", "Deep Sea"},
        {"R&B", "copy \"R&B.xml\" files.xml", "R&amp;B"},
        {"50%", "copy \"50%%.xml\" files.xml", "50%"},
        {"100%", "copy \"100%%.xml\" files.xml", "100%"},
        {"%PATH%", "copy \"%%PATH%%.xml\" files.xml", "%PATH%"},
        {"it's", "copy \"it's.xml\" files.xml", "it&apos;s"},
        {"a &<>\"'%", "copy \"a &<>\"'%%.xml\" files.xml", "a &amp;&lt;&gt;&quot;&apos;%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ("cd Color\r\n" + c.copyLine + "\r\nexit", batchText(c.title));
        EXPECT_EQ("<bitmap name=\"window\" file=\"Imagez/message-window-" + c.xmlTitle + ".bmp\"/>\r\n"
                  "<bitmap name=\"upperleft\" file=\"Imagez/icons-" + c.xmlTitle + ".bmp\"/>\r\n",
                  xmlText(c.title));
    }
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
