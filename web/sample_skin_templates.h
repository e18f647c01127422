// The bundled sample skin's templates, built into the page: what the
// painters use of each file, and the file's whole size for the checks.
#pragma once

struct SampleTemplate {
    const unsigned char* bytes;
    int count;
    double fileSize;
};

// The message base, then the icons.
extern const SampleTemplate sampleSkinTemplates[2];
