// The facts of a skin's files, each written once: the names of the templates
// and of the outputs, the geometry of the two bitmaps, the sizes and header
// copies that follow from it, where each output goes in a Corvane skin
// folder, the longest title, and the names Windows keeps for devices and the
// console. The generator, the command line, the page, the tests, the
// fuzzers, the sample skin's tools and the benchmark take them from here.
#pragma once

#include "paint/icon_tile.h"

#include <string>

// Both templates are uncompressed 24-bit bitmaps: a 14-byte file header and
// a 40-byte information header, the pixels right after them, bottom row first.
constexpr int bitmapHeaderBytes = 54;
constexpr int bytesPerPixel = 3; // blue, green, red

// The message window: 185 x 117 pixels, each row padded by one byte.
constexpr int messageWindowWidth = 185;
constexpr int messageWindowHeight = 117;
constexpr int rowStride = messageWindowWidth * bytesPerPixel + 1; // 556
constexpr int messageWindowSize = bitmapHeaderBytes + messageWindowHeight * rowStride; // 65,106

// The message window keeps the template's header, its bottom row and the
// first 20 pixels of the next row; painting goes on from there.
constexpr int messageCopiedPixels = 20;
constexpr int messageHeaderCopy = bitmapHeaderBytes + rowStride + messageCopiedPixels * bytesPerPixel; // 670

// The icon strip: seven tiles of 29 rows with a row of key color between
// them, rows of 32 units of 3 bytes (a template may declare them as 31
// pixels and 3 pad bytes). The strip and the icon bar keep the icon
// template's header.
constexpr int iconUnitsPerRow = 32;
constexpr int iconPaddedWidth = 31; // the other width a template may declare
constexpr int iconRowBytes = iconUnitsPerRow * bytesPerPixel; // 96
constexpr int tileCount = 7;
constexpr int tileBytes = tileRows * iconRowBytes; // 2,784
constexpr int separatorPixels = iconUnitsPerRow;   // one row between two tiles
constexpr int iconStripRows = tileCount * tileRows + (tileCount - 1); // 209
constexpr int iconStripSize = bitmapHeaderBytes + iconStripRows * iconRowBytes; // 20,118
constexpr int iconsHeaderCopy = bitmapHeaderBytes;

// What the dialog's title field holds.
constexpr int maxTitleBytes = 63;

// The templates, read from the skin folder.
constexpr char messageBaseName[] = "message-base.bmp";
constexpr char iconsTemplateName[] = "icons.bmp";

// A Corvane skin folder: its bitmaps in Imagez, its color files in Color,
// where files.xml holds the active colors. files-original.xml is where the
// command line keeps the skin's own files.xml the first time it replaces it.
constexpr char imagesFolderName[] = "Imagez";
constexpr char colorsFolderName[] = "Color";
constexpr char activeColorsName[] = "files.xml";
constexpr char originalColorsName[] = "files-original.xml";

// The outputs, in the order the generator writes them. The strip carries no
// title: every run rewrites it.
enum class Output { messageWindow, iconStrip, batchFile, xmlFragment, iconBar };
constexpr int outputCount = 5;
constexpr char iconStripName[] = "required-background.bmp";

// Each output: its name, the size rule, a bitmap's geometry, and where it
// goes in a Corvane skin folder: its bitmaps in Imagez, its color file in
// Color, the batch file at the top. The strip is only a step on the way to
// the icon bar and goes nowhere.
struct OutputFile {
    Output output;
    const char* prefix; // the name is prefix + title + suffix; the strip's is its prefix alone
    const char* suffix;
    bool titled;
    int fixedSize;      // a bitmap's size; 0 for a text file, whose size is its text's
    int width;          // a bitmap's pixels a row (the icons' units of 3 bytes); 0 for a text file
    int height;         // its rows
    bool placed;        // whether a Corvane skin folder takes it
    const char* folder; // where in that folder: "" (its top), imagesFolderName or colorsFolderName
};

constexpr OutputFile outputFiles[outputCount] = {
    {Output::messageWindow, "message-window-", ".bmp", true, messageWindowSize, messageWindowWidth,
     messageWindowHeight, true, imagesFolderName},
    {Output::iconStrip, iconStripName, "", false, iconStripSize, iconUnitsPerRow, iconStripRows, false, ""},
    {Output::batchFile, "", ".bat", true, 0, 0, 0, true, ""},
    {Output::xmlFragment, "", ".xml", true, 0, 0, 0, true, colorsFolderName},
    {Output::iconBar, "icons-", ".bmp", true, iconStripSize, iconUnitsPerRow, iconStripRows, true, imagesFolderName},
};

// The order in which a skin's outputs reach their places: what the XML
// fragment names before the fragment, and the fragment before the batch
// file that makes it the active one.
constexpr Output publishingOrder[outputCount] = {
    Output::messageWindow, Output::iconBar, Output::iconStrip, Output::xmlFragment, Output::batchFile,
};

// Each output's row stands at its own index.
static_assert(outputFiles[0].output == Output::messageWindow && outputFiles[1].output == Output::iconStrip &&
                  outputFiles[2].output == Output::batchFile && outputFiles[3].output == Output::xmlFragment &&
                  outputFiles[4].output == Output::iconBar,
              "outputFiles is indexed by Output");

constexpr const OutputFile& outputFile(Output output)
{
    return outputFiles[static_cast<int>(output)];
}

inline std::string outputName(Output output, const std::string& title)
{
    const OutputFile& file = outputFile(output);
    return file.titled ? file.prefix + title + file.suffix : std::string(file.prefix);
}

// Where a placed output goes in a Corvane skin folder, '/' between the
// parts: "Imagez/icons-TITLE.bmp", "TITLE.bat".
inline std::string placedName(Output output, const std::string& title)
{
    const char* folder = outputFile(output).folder;
    return folder[0] == '\0' ? outputName(output, title) : folder + ("/" + outputName(output, title));
}

inline std::string messageWindowName(const std::string& title)
{
    return outputName(Output::messageWindow, title);
}
inline std::string batchFileName(const std::string& title)
{
    return outputName(Output::batchFile, title);
}
inline std::string xmlFileName(const std::string& title)
{
    return outputName(Output::xmlFragment, title);
}
inline std::string iconBarName(const std::string& title)
{
    return outputName(Output::iconBar, title);
}

// Names Windows takes as devices whatever follows the first dot: "CON.bat"
// is the console, "LPT1.xml" a printer port.
constexpr const char* deviceNames[] = {
    "CON", "PRN", "AUX", "NUL",
    "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "COM9",
    "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9",
};

// Names that Windows' file-naming rules now reserve as well: COM0 and LPT0,
// and COM and LPT with a superscript one, two or three (in UTF-8). Only the
// command line and the page refuse them; the dialog keeps the list above.
constexpr const char* laterDeviceNames[] = {
    "COM0", "LPT0",
    "COM\xC2\xB9", "COM\xC2\xB2", "COM\xC2\xB3", "LPT\xC2\xB9", "LPT\xC2\xB2", "LPT\xC2\xB3",
};

// The console's input and output, which Windows opens by these names (in
// any case, before any dot) as it opens CON. Only the command line refuses
// them as titles; the dialog keeps the rule above.
constexpr const char* consoleNames[] = {"CONIN$", "CONOUT$"};
