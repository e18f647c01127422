// Text a program writes for its user: gathered in memory and handed to its
// sink (standard output or error) in pieces as large as it can, so that a
// whole run's lines usually reach the system in one write, through no
// stream library. Without a sink the text stays in `text` (what a test
// reads).
#pragma once

#include <cstddef>
#include <string>

// Where the text goes in the end.
struct TextSink {
    // Writes all of the bytes; false when they could not all be written.
    virtual bool write(const char* bytes, std::size_t size) = 0;

protected:
    ~TextSink() = default;
};

struct TextOutput {
    std::string text;         // written here and not handed on yet; all of it without a sink
    TextSink* sink = nullptr; // none: the text is kept
    // Handed on at the end of every line: for a terminal, where a person
    // follows the run, and for messages, each of which should arrive at once.
    bool eachLine = false;
    // Another output whose text is handed on before any of this one's, so
    // that standard output and error arrive in the order they were written
    // wherever both end up in one place.
    TextOutput* before = nullptr;
    bool failed = false; // some text could not be written; what follows is dropped
};

TextOutput& operator<<(TextOutput& out, const std::string& text);
TextOutput& operator<<(TextOutput& out, const char* text);
TextOutput& operator<<(TextOutput& out, char c);

// Hands what is held on to the sink; false once any text could not be
// written.
bool flushOutput(TextOutput& out);
