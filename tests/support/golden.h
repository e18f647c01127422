// The pinned outputs: the cases of tests/golden/cases.txt, their digests in
// tests/golden/digests.txt, and the outputs kept whole in tests/golden/files.
// The folder is found through SKIN_SOURCE_DIR, which the build defines (as a
// Z: path in the Windows build, where Wine maps Z: to the root).
#pragma once

#include "paint/color.h"

#include <cstddef>
#include <string>
#include <vector>

struct GoldenCase {
    std::string name;
    Rgb fore;
    Rgb back;
    std::string title;
    std::string templates; // "test", "sample" or "none"
    bool byCommandLine;
};

// One output of a case: absent, or its size and SHA-256.
struct GoldenDigest {
    std::string caseName;
    std::string output; // message-window, required-background, icons, bat or xml
    bool present;
    std::size_t size;
    std::string sha256;
};

// The five outputs in the order of the digest table.
extern const char* const goldenOutputs[5];

// What a broken table reads as: `problem` says where.
struct GoldenTables {
    std::vector<GoldenCase> cases;
    std::vector<GoldenDigest> digests;
    std::string problem;
};
GoldenTables readGoldenTables();

// The file an output of a run with `title` is written to.
std::string goldenFileName(const std::string& output, const std::string& title);

// The path of a file of the source tree, such as "examples/sample-skin".
std::string sourcePath(const std::string& relative);

// The committed copy of one output, when the case keeps its files.
bool readKeptGolden(const std::string& caseName, const std::string& fileName, std::string& bytes);

// Writes the case's templates into `folder`.
void writeGoldenTemplates(const GoldenCase& c, const std::string& folder);

// Empty when `actual` is the pinned output, else a one-line report: which
// file, the sizes and digests, and for a kept file the first differing byte
// offset with both bytes.
std::string compareWithGolden(const GoldenDigest& pinned, const std::string& fileName, bool written,
                              const std::string& actual);

// What every failure says once.
extern const char* const goldenChangeNote;
