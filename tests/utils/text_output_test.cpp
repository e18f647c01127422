// The text a program writes: what reaches the system, in which pieces and
// in which order, and what a failed write leaves.
#include "utils/text_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each write it is handed, by the name of the output it came from; the
// writes after the first `working` fail.
struct Recorder : TextSink {
    Recorder(std::vector<std::string>& into, const char* name, size_t working = 1000)
        : writes(into), prefix(name), left(working)
    {
    }
    bool write(const char* bytes, size_t size) override
    {
        if (left == 0)
            return false;
        --left;
        writes.push_back(prefix + std::string(bytes, size));
        return true;
    }
    std::vector<std::string>& writes;
    std::string prefix;
    size_t left;
};

TEST(TextOutput, HandsTheTextOnInAsFewWritesAsItMay)
{
    std::vector<std::string> writes;
    Recorder sink(writes, "");
    TextOutput out;
    out.sink = &sink;
    out << "wrote 'a'" << ' ' << std::string("(1 byte)") << '\n' << "wrote 'b'\n";
    EXPECT_TRUE(writes.empty());
    EXPECT_TRUE(flushOutput(out));
    EXPECT_EQ(std::vector<std::string>{"wrote 'a' (1 byte)\nwrote 'b'\n"}, writes);
    EXPECT_TRUE(flushOutput(out)); // nothing more to write
    EXPECT_EQ(1u, writes.size());

    // A long text goes on once it fills the buffer, the rest at the end.
    const std::string line = std::string(999, 'x') + "\n";
    for (int i = 0; i < 5; ++i)
        out << line;
    ASSERT_EQ(2u, writes.size());
    EXPECT_EQ(5000u, writes[1].size());
    out << "end\n";
    flushOutput(out);
    EXPECT_EQ("end\n", writes.back());

    // Without a sink everything stays for the caller to read.
    TextOutput kept;
    for (int i = 0; i < 5; ++i)
        kept << line;
    EXPECT_TRUE(flushOutput(kept));
    EXPECT_EQ(5000u, kept.text.size());
}

TEST(TextOutput, MessagesComeInTheOrderTheyWereWritten)
{
    // Standard output held until the end, standard error a line at a time,
    // what output holds handed on before each message.
    std::vector<std::string> writes;
    Recorder outSink(writes, "out: "), errSink(writes, "err: ");
    TextOutput out, err;
    out.sink = &outSink;
    err.sink = &errSink;
    err.eachLine = true;
    err.before = &out;
    out << "wrote 'a'\n" << "wrote 'b'\n";
    err << "skincolor-cli: " << "'c': could not be written" << '\n';
    out << "wrote 'd'\n";
    err << "skincolor-cli: stopped\n";
    flushOutput(out);
    EXPECT_EQ((std::vector<std::string>{"out: wrote 'a'\nwrote 'b'\n", "err: skincolor-cli: 'c': could not be written\n",
                                        "out: wrote 'd'\n", "err: skincolor-cli: stopped\n"}),
              writes);
}

TEST(TextOutput, AFailedWriteStaysFailed)
{
    std::vector<std::string> writes;
    Recorder sink(writes, "", 1);
    TextOutput out;
    out.sink = &sink;
    out.eachLine = true;
    out << "one\n";
    out << "two\n";
    EXPECT_TRUE(out.failed);
    out << "three\n";
    EXPECT_FALSE(flushOutput(out));
    EXPECT_EQ(std::vector<std::string>{"one\n"}, writes);
    EXPECT_TRUE(out.text.empty());
}

} // namespace
