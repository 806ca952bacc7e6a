// The command line read into command, operands and options, whatever their order.
#include "host/codecheck/cli/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using codecheck::CommandLine;
using codecheck::ParseCommandLine;
using codecheck::UsageError;
using Args = std::vector<std::string>;

// The arguments start after the program's name: the first entry is already a command or an option.
// A command line that cannot be read throws UsageError.
CommandLine Parse(const Args& args) { return ParseCommandLine(args); }

TEST(CommandLineTest, OptionsBeforeAndAfterTheCommandReadTheSame)
{
    // In the third order --items stands right before check, which stays the command because
    // --items takes no value. --format does take one, so json never becomes an operand.
    const Args orders[] = {
        {"--registry", "r.txt", "check", "--format", "json", "--items", "m.json"},
        {"check", "m.json", "--items", "--format", "json", "--registry", "r.txt"},
        {"--items", "check", "--registry", "r.txt", "m.json", "--format", "json"},
    };
    for (const Args& args : orders) {
        const CommandLine line = Parse(args);
        EXPECT_EQ(line.command, "check");
        EXPECT_EQ(line.operands, Args{"m.json"});
        EXPECT_EQ(line.Value("--registry"), "r.txt");
        EXPECT_EQ(line.Value("--format"), "json");
        EXPECT_TRUE(line.Has("--items"));
        EXPECT_FALSE(line.Has("--report"));
        // An option not given has no value at all, which differs from an empty one.
        EXPECT_EQ(line.Value("--code"), std::nullopt);
    }
}

TEST(CommandLineTest, AValueIsTakenAsItIsEvenWhenItLooksLikeAnOption)
{
    // --registry takes the next word whatever it looks like, so --items is its value here and Code
    // is the one operand left.
    const CommandLine line = Parse({"info", "--registry", "--items", "Code"});
    EXPECT_EQ(line.Value("--registry"), "--items");
    EXPECT_FALSE(line.Has("--items"));
    EXPECT_EQ(line.operands, Args{"Code"});
}

TEST(CommandLineTest, DoubleDashEndsTheOptionsAndShortHelpIsHelp)
{
    // After the double dash even -h is an operand, and the dash itself is kept neither as an
    // operand nor as an option.
    const CommandLine ended = Parse({"register", "--", "--odd-name.dll", "-h"});
    EXPECT_EQ(ended.command, "register");
    EXPECT_EQ(ended.operands, (Args{"--odd-name.dll", "-h"}));
    EXPECT_TRUE(ended.options.empty());
    // The short form is stored under the long name, so asking for --help covers both. That is also
    // why -h with --help counts as given twice below.
    EXPECT_TRUE(Parse({"-h"}).Has("--help"));
    // A line without a command parses, leaving the command empty.
    EXPECT_EQ(Parse({"-h"}).command, "");
}

TEST(CommandLineTest, BadOptionsNameTheArgument)
{
    const struct {
        Args args;
        const char* message;
    } cases[] = {
        {{"list", "--frob"}, "unknown option '--frob'"},
        {{"check", "-x", "m.json"}, "unknown option '-x'"},
        {{"check", "m.json", "--format"}, "--format needs a value (text|json)"},
        {{"--registry"}, "--registry needs a value (FILE)"},
        {{"check", "--items", "m.json", "--items"}, "--items is given twice"},
        {{"-h", "--help"}, "--help is given twice"},
    };
    for (const auto& c : cases) {
        try {
            Parse(c.args);
            // Reached only when nothing was thrown; an exception of another type passes the catch
            // and fails the test too.
            ADD_FAILURE() << c.message;
        } catch (const UsageError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

}  // namespace
