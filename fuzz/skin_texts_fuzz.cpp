// The title through everything that turns it into text: the rule for which
// titles may name files, the five file names, the batch file and the XML
// fragment. Any bytes, any length.
#include "fuzz/fuzz_support.h"
#include "driver/skin_files.h"
#include "driver/skin_texts.h"

#include <cstring>
#include <string>

namespace {

const char lineBreak[] = "\r\n";

bool isRefused(unsigned char byte)
{
    return byte < 32 || (byte != 0 && std::strchr("/\\:*?\"<>|", byte) != nullptr);
}

// Windows' device names, in any case, before any dot and trailing blanks.
bool isDevice(const std::string& title)
{
    std::string base = title.substr(0, title.find('.'));
    base.erase(base.find_last_not_of(' ') + 1);
    std::string upper;
    for (char c : base)
        upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    for (const char* device : deviceNames) {
        if (upper == device)
            return true;
    }
    return false;
}

bool startsWith(const std::string& text, size_t at, const std::string& part)
{
    return text.compare(at, part.size(), part) == 0;
}

// Undoes the five entity references; a raw markup character, or an
// ampersand that begins none of them, makes the value malformed.
bool xmlUnescaped(const std::string& value, std::string& plain)
{
    static const struct { const char* reference; char c; } entities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''},
    };
    plain.clear();
    for (size_t i = 0; i < value.size();) {
        const char c = value[i];
        if (c == '<' || c == '>' || c == '"' || c == '\'')
            return false;
        if (c != '&') {
            plain += c;
            ++i;
            continue;
        }
        bool known = false;
        for (const auto& entity : entities) {
            if (startsWith(value, i, entity.reference)) {
                plain += entity.c;
                i += std::strlen(entity.reference);
                known = true;
                break;
            }
        }
        if (!known)
            return false;
    }
    return true;
}

// One `<bitmap name="NAME" file="VALUE"/>` line starting at `at`; returns
// the unescaped file value and moves `at` past the line break.
bool bitmapLine(const std::string& text, size_t& at, const std::string& name, std::string& file)
{
    const std::string opening = "<bitmap name=\"" + name + "\" file=\"";
    if (!startsWith(text, at, opening))
        return false;
    const size_t valueBegin = at + opening.size();
    const size_t valueEnd = text.find('"', valueBegin);
    if (valueEnd == std::string::npos)
        return false;
    const std::string closing = std::string("\"/>") + lineBreak;
    if (!startsWith(text, valueEnd, closing))
        return false;
    at = valueEnd + closing.size();
    return xmlUnescaped(text.substr(valueBegin, valueEnd - valueBegin), file);
}

std::string percentsDoubled(const std::string& text)
{
    std::string doubled;
    for (char c : text)
        doubled += c == '%' ? std::string("%%") : std::string(1, c);
    return doubled;
}

// A name that the file system takes as one entry of the folder.
bool isOneComponent(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string title(reinterpret_cast<const char*>(data), size);
    bool refused = false;
    for (char c : title)
        refused = refused || isRefused(static_cast<unsigned char>(c));
    refused = refused || isDevice(title);
    const bool plain = isPlainFileNameComponent(title);
    require(plain == !refused, "isPlainFileNameComponent disagrees on a title of " +
                                   std::to_string(title.size()) + " bytes");

    if (plain) {
        for (const std::string& name : {"message-window-" + title + ".bmp", "icons-" + title + ".bmp",
                                        title + ".bat", title + ".xml"})
            require(isOneComponent(name), "a plain title names something other than a file: " + name);
    }

    // The batch file: three lines, the copy line quoting the title with each
    // percent sign doubled. Only a plain title has no quote or line break of
    // its own, so only for it is the copy line one literal name.
    const std::string batch = batchText(title);
    const std::string copyLine = "copy \"" + percentsDoubled(title) + ".xml\" files.xml";
    require(batch == std::string("cd Color") + lineBreak + copyLine + lineBreak + "exit",
            "batch text is not cd Color / copy / exit");
    if (plain) {
        const std::string quotedName = copyLine.substr(6, copyLine.size() - 6 - 11);
        require(quotedName.find('"') == std::string::npos, "a quote inside the copied name");
        require(batch.find('\n') == 9 && batch.rfind('\n') == 10 + copyLine.size() + 1,
                "a plain title adds a line to the batch file");
    }

    // The XML fragment: two lines whose file values, unescaped, are the
    // bitmap names, for every title.
    const std::string xml = xmlText(title);
    size_t at = 0;
    std::string windowFile, iconsFile;
    require(bitmapLine(xml, at, "window", windowFile) && windowFile == "Imagez/message-window-" + title + ".bmp",
            "XML line 1 does not name the message window");
    require(bitmapLine(xml, at, "upperleft", iconsFile) && iconsFile == "Imagez/icons-" + title + ".bmp",
            "XML line 2 does not name the icon bar");
    require(at == xml.size(), "text after the two XML lines");
    return 0;
}
