// Every message docs/*.md quote is what codecheck prints (docs_quotes.h says what counts as a
// quoted message): each is drawn by a run of the table (docs_quote_fixtures.cpp), is no message of
// codecheck's, or is drawn by a test of its own; and each run prints what the table says it does.
// The runs are a sweep: whole in the release build, one of each kind under the sanitizers.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/codecheck/tests/docs_quotes.h"
#include "host/codecheck/tests/misbehaving_load.h"
#include "host/testing/cli_fixture.h"
#include "host/testing/sweep.h"
#include "platform/testing/test_paths.h"
#include "platform/testing/unprivileged_run.h"

namespace {

namespace fs = std::filesystem;
using docs_quotes::QuoteFixture;
using Json = nlohmann::ordered_json;

const fs::path kDocs = test_paths::FromBin(DOCS_DIR);
const std::string kSourceRoot = test_paths::FromBin(SOURCE_ROOT);

// The kinds of the runs that draw each quote; "" for one that is no message or is drawn elsewhere.
std::map<std::string, std::set<std::string>> TableQuotes()
{
    std::map<std::string, std::set<std::string>> quotes;
    for (const QuoteFixture& fixture : docs_quotes::QuoteFixtures())
        for (const char* quote : fixture.quotes) quotes[quote].insert(fixture.kind);
    for (const auto& span : docs_quotes::NotMessages()) quotes[span.quote].insert("");
    for (const auto& drawn : docs_quotes::QuotesDrawnElsewhere()) quotes[drawn.quote].insert("");
    return quotes;
}

// The module a page is of ("keys-steeljp.md", "steeljp.md": steeljp); empty for another page.
std::string ModuleOfPage(std::string page)
{
    if (page.starts_with("keys-")) page.erase(0, 5);
    page.erase(page.size() - 3);
    for (const char* module :
         {"steeljp", "steelru", "steelno", "steeluk", "steelnl", "woodeu", "woodfi", "woodfr", "woodpol"})
        if (page == module) return page;
    return {};
}

// Each quote of the docs is in the table, a quote of a module's own page drawn by a run of that
// module, and the table holds no quote the docs no longer make; one drawn by a test of its own
// names a test that asserts its words.
TEST(DocsQuotes, EveryQuotedMessageIsInTheTable)
{
    const std::vector<docs_quotes::DocsQuote> quoted = docs_quotes::QuotedMessages(kDocs);
    ASSERT_GT(quoted.size(), 100u);
    const std::map<std::string, std::set<std::string>> table = TableQuotes();
    std::set<std::string> inDocs;
    for (const auto& quote : quoted) {
        inDocs.insert(quote.text);
        const auto drawn = table.find(quote.text);
        const std::string module = ModuleOfPage(quote.page);
        const bool found = drawn != table.end() &&
                           (module.empty() || drawn->second.contains(module) || drawn->second.contains(""));
        EXPECT_TRUE(found) << quote.page << " quotes what no run" << (module.empty() ? "" : " of " + module)
                           << " of the table draws: `" << quote.text << "`";
    }
    for (const auto& [quote, kinds] : table) EXPECT_TRUE(inDocs.contains(quote)) << "no page quotes `" << quote << "`";
    for (const auto& drawn : docs_quotes::QuotesDrawnElsewhere()) {
        std::ifstream test(kSourceRoot + drawn.test);
        const std::string text{std::istreambuf_iterator<char>(test), std::istreambuf_iterator<char>()};
        EXPECT_NE(text.find(drawn.words), std::string::npos) << drawn.test << " does not assert: " << drawn.words;
    }
}

// The rule on a page of each kind of text: quotes in backticks and double quotes that say
// something (": ", " = ", six words or more), and a printout block whole, are messages; a short
// quote, a reference to a heading, a JSON span, double quotes inside backticks, a block with a
// language and an indented block are not.
TEST(DocsQuotes, TheRuleTakesMessagesAndPrintoutsAndLeavesTheRest)
{
    const fs::path folder = fs::temp_directory_path() / ("docs_quotes_rule_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "page.md") << R"md(# A page

## Where codecheck looks for its libraries

A member says `beam.json: code: no installed code named 'EC5'` and "the section shape is not
supported by this code" (see "Where codecheck looks for its libraries"), a verdict "not
checkable", `{"a": 1}` and `a span holding "six words or more inside it"`; a short `codecheck
list` and "Net area factor".

```
verdict: passed
governing: none
```

```json
{"code": "EC5", "note": "a member file of six words or more"}
```

    codecheck check beam.json --format json --items --report
)md";
    std::vector<std::string> texts;
    for (const docs_quotes::DocsQuote& quote : docs_quotes::QuotedMessages(folder)) texts.push_back(quote.text);
    fs::remove_all(folder);
    EXPECT_EQ(texts, (std::vector<std::string>{"beam.json: code: no installed code named 'EC5'",
                                               "a span holding \"six words or more inside it\"",
                                               "the section shape is not supported by this code",
                                               "verdict: passed governing: none"}));
}

// The quote holds where codecheck's words are, "..." standing for any text.
TEST(DocsQuotes, AQuoteHoldsTheWordsAroundItsDots)
{
    EXPECT_TRUE(docs_quotes::OutputHolds("codecheck: a.json: x\n  y: z (1)\n", "x y: ... (1)"));
    EXPECT_FALSE(docs_quotes::OutputHolds("codecheck: a.json: x\n  y: z (1)\n", "x ... (2)"));
    EXPECT_FALSE(docs_quotes::OutputHolds("(1) x", "x ... (1)"));
}

class DocsQuotesCli : public codecheck_test::CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        RegisterFromBin({"steeljp.dll", "steelru.dll", "steelno.dll", "steeluk.dll", "woodeu.dll", "woodfi.dll",
                         "woodfr.dll", "woodpol.dll"});
    }

    // The member of the fixture, changed, written into folder.
    static void WriteMember(const QuoteFixture& fixture, const fs::path& folder)
    {
        const std::string member(fixture.member);
        if (member.empty()) return;
        const std::string source = member.starts_with("data/") ? test_paths::FromBin(DOOR_FIXTURES) + member.substr(5)
                                                                : test_paths::FromBin(EXAMPLES_DIR) + member;
        Json document = Json::parse(codecheck_test::ReadFile(source));
        if (*fixture.changes != '\0') {
            const Json changes = Json::parse(fixture.changes);
            for (const auto& [pointer, value] : changes.items()) {
                const Json::json_pointer at(pointer);
                if (!value.is_null()) {
                    document[at] = value;
                    continue;
                }
                Json& parent = document[at.parent_pointer()];
                if (parent.is_array()) parent.erase(std::stoul(at.back()));
                else parent.erase(at.back());
            }
        }
        std::ofstream(folder / fixture.file) << document.dump(2);
    }

    // The fixture's command lines with its folder, registry and codecheck's.
    std::string Expanded(std::string line, const fs::path& folder) const
    {
        const std::pair<std::string, std::string> names[] = {
            {"{exe}", "'" + Exe() + "'"},
            {"{reg}", "'" + (folder / "registry.txt").string() + "'"},
            {"{bin}", "'" + fs::path(test_paths::BinDir()).parent_path().string() + "'"},
        };
        for (const auto& [name, value] : names)
            for (std::size_t at = line.find(name); at != std::string::npos; at = line.find(name, at + value.size()))
                line.replace(at, name.size(), value);
        return line;
    }

    // What the fixture's run printed, stdout and stderr; false where it could not run as asked.
    bool RunFixture(const QuoteFixture& fixture, const fs::path& folder, std::string& printed)
    {
        fs::create_directories(folder);
        fs::copy_file(registry_, folder / "registry.txt");
        WriteMember(fixture, folder);
        const std::string run(fixture.run);
        const bool arguments =
            run.starts_with("check ") || run.starts_with("register ") || run.starts_with("unregister ");
        const std::string command = Expanded(arguments ? "{exe} --registry {reg} " + run : run, folder);
        const std::string inFolder = "cd '" + folder.string() + "' && ";
        if (*fixture.prepare != '\0') {
            const std::string prepare = inFolder + "(" + Expanded(fixture.prepare, folder) + ") >/dev/null 2>&1";
            EXPECT_EQ(std::system(prepare.c_str()), 0) << prepare;
        }
        if (fixture.unprivileged) {
            const unprivileged_run::ChildRun child =
                unprivileged_run::ShellUnprivileged(inFolder + "(" + command + ") 2>&1");
            printed = child.out;
            fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
            return child.ran;
        }
        const codecheck_test::CliRun cli =
            Run(inFolder + "(" + command + ") >'" + Out().string() + "' 2>'" + Err().string() + "'");
        printed = cli.out + "\n" + cli.err;
        return true;
    }
};

TEST_F(DocsQuotesCli, EachRunPrintsTheQuotesItDraws)
{
    const std::vector<QuoteFixture>& fixtures = docs_quotes::QuoteFixtures();
    std::vector<std::size_t> runs(fixtures.size());
    for (std::size_t i = 0; i < runs.size(); ++i) runs[i] = i;
    const auto kindOf = [&fixtures](std::size_t i) { return std::string(fixtures[i].kind); };
    for (const std::size_t i : codecheck_test::Swept(runs, kindOf)) {
        const QuoteFixture& fixture = fixtures[i];
        // A sanitizer's handler of SIGSEGV ends the process with its own exit code, not the signal.
        if (std::string(fixture.kind) == "segv" && misbehaving_load::kSegvExits) continue;
        SCOPED_TRACE(std::to_string(i) + ": " + fixture.run);
        std::string printed;
        if (!RunFixture(fixture, dir_ / ("run" + std::to_string(i)), printed)) {
            std::cout << "[ SKIPPED  ] run " << i << ": root's rights cannot be given up here\n";
            continue;
        }
        for (const char* quote : fixture.quotes)
            EXPECT_TRUE(docs_quotes::OutputHolds(printed, quote)) << "not printed: `" << quote << "`\n" << printed;
    }
}

}  // namespace
