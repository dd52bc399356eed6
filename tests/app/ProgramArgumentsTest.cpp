// The program's command line, run as a user would: bad arguments print the error with the usage and
// exit 2 before anything is created on disk.

#include "ProgramRun.h"
#include "RuntimeFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Engine::Testing::TempDir;
using ProgramTesting::ProgramResult;
using ProgramTesting::RunProgram;

namespace {

// One rejected command line: the test may append `--data-dir` and `--content` to the arguments,
// and looks for `messagePart` as plain text, not as a pattern.
struct BadArguments {
    std::vector<std::string> args;
    std::string messagePart; // in the first line of the error output
};

TEST(ProgramArguments, BadArgumentsPrintTheErrorAndTheUsageAndCreateNothing) {
    const BadArguments cases[] = {
        {{}, "A subcommand is required"},
        {{"--bogus"}, "--bogus"},
        {{"run", "--seconds", "1e10"}, "--seconds"},
        {{"run", "--seconds", "1e300"}, "--seconds"},
        {{"run", "--seconds", "nan"}, "--seconds"},
        {{"run", "--seconds", "0"}, "--seconds"},
        {{"run", "--frames", "0"}, "--frames"},
        {{"run", "--frames", "3000000000"}, "--frames"},
        {{"prefs", "set", "k", "abc", "--type", "int"}, "'abc' is not a 32-bit integer"},
        {{"prefs", "set", "k", " 12", "--type", "int"}, "' 12' is not a 32-bit integer"},
        {{"prefs", "set", "k", "12x", "--type", "int"}, "is not a 32-bit integer"},
        {{"prefs", "set", "k", "1e999", "--type", "float"}, "'1e999' is not a finite float"},
        {{"prefs", "set", "k", "inf", "--type", "float"}, "is not a finite float"},
        {{"prefs", "get"}, "a key is needed for get"},
    };
    for (const BadArguments& c : cases) {
        // A fresh folder for each case, so nothing one case leaves behind can affect the next. The
        // data folder is only named here, never created, and the captured output goes beside it
        // rather than into it.
        TempDir scratch;
        const auto dataDir = scratch.path() / "data";
        std::vector<std::string> args = c.args;
        // An empty list and `--bogus` stay as they are. The others get their options at the end,
        // so `prefs get` becomes `prefs get --data-dir <dir>` and still lacks its key.
        if (!args.empty() && args[0] != "--bogus") args.insert(args.end(), {"--data-dir", dataDir.string()});
        if (!args.empty() && args[0] == "run") args.insert(args.end(), {"--content", "content"});
        const ProgramResult r = RunProgram(args, scratch.path());
        // Without a newline, `find` gives `npos` and `substr` takes the whole text. Empty error
        // output leaves an empty line, which fails the message check.
        const std::string firstLine = r.err.substr(0, r.err.find('\n'));
        SCOPED_TRACE(c.messagePart);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(firstLine.find(c.messagePart), std::string::npos) << r.err;
        EXPECT_LT(firstLine.size(), 200u) << "the error names the limit, not a 309-digit number";
        EXPECT_NE(r.err.find("Usage:"), std::string::npos) << "the usage follows the error";
        EXPECT_FALSE(std::filesystem::exists(dataDir)) << "nothing is created before arguments are valid";
    }
}

// Each command is a process of its own, so the values listed last can only have come through the
// shared data folder.
TEST(ProgramArguments, StrictValuesAreStoredAndReadBack) {
    TempDir scratch;
    const std::string dataDir = (scratch.path() / "data").string();
    EXPECT_EQ(
        RunProgram({"prefs", "set", "Coins", "-12", "--type", "int", "--data-dir", dataDir}, scratch.path())
            .exitCode,
        0);
    EXPECT_EQ(RunProgram({"prefs", "set", "Speed", "2.5e1", "--type", "float", "--data-dir", dataDir},
                         scratch.path())
                  .exitCode,
              0);
    const ProgramResult list = RunProgram({"prefs", "list", "--data-dir", dataDir}, scratch.path());
    EXPECT_EQ(list.exitCode, 0);
    // The newline belongs to the match: without it, a stored -120 would also pass for -12. The
    // float was given as `2.5e1` and is listed as 25, so the list shows the parsed number and not
    // the text typed.
    EXPECT_NE(list.out.find("Coins\tint\t-12\n"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("Speed\tfloat\t25\n"), std::string::npos) << list.out;
}

} // namespace
