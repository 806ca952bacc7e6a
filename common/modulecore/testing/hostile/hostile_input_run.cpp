// hostile_input_run [gtest options] --module=FILE --table=FILE --examples=DIR... [--code=NAME] [--wide]
//                   [--sample=COUNT] [--seed=SEED] [--slips=COUNT|all] [--fields=FILE]
// The hostile-input run of one module: each member file of its examples folders checked as
// written, then once for each one-value mutation (its table's and those of every number), in this
// process. A test per member; each wrong mutation is one failure "hostile: MODULE MEMBER FIELD =
// VALUE: what was wrong". --sample makes at most COUNT mutations of a member, chosen by SEED, and
// every known failure and unit slip of the table; --wide adds more values (scripts/hostile-sweep).
// --slips makes the member fail by each kind of its loads in turn, once for each check that fails
// it, then checks at most COUNT (or all) of the slips of each: its numbers × 1000, × 0.001, × 100,
// × 0.01 and × -1, and its section's axes swapped, one at a time: none may pass it. --slips=all
// ends with the rows the slips never reached in a member a check reading them fails: of the
// door's table, those of the members' code the door holds to a span, or of the rows of --fields
// ([{"field": PATTERN, "freelyScaled": BOOL, "heldWhereRead": BOOL}, ...]). Each steel member, as
// written and as made to fail, is checked turned over about y too: refused, or one ratio.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "common/modulecore/testing/hostile/check_runner.h"
#include "common/modulecore/testing/hostile/door_field_rows.h"
#include "common/modulecore/testing/hostile/failing_member.h"
#include "common/modulecore/testing/hostile/hostile_table.h"
#include "common/modulecore/testing/hostile/mutation_sample.h"
#include "common/modulecore/testing/hostile/mutations.h"
#include "common/modulecore/testing/hostile/slip_reach.h"
#include "common/modulecore/testing/hostile/slips.h"
#include "common/modulecore/testing/hostile/turned_check.h"
#include "host/testing/turned_over.h"
#include "platform/testing/test_paths.h"

namespace {

namespace fs = std::filesystem;

struct RunSetting {
    fs::path module;
    fs::path table;
    std::vector<fs::path> examples;  // the folders of its member files
    fs::path code;  // the code the members are checked under, when not the one they name
    hostile::Sweep sweep = hostile::Sweep::Ci;
    hostile::SampleSetting sample;
    bool slips = false;  // the slip sweep, of slipSample's count (0: every slip)
    hostile::SampleSetting slipSample;
    fs::path fields;  // the rows the slips' reach is told against; none: the door's of the members' code
};

// "by points[*].forces.Vz × 6.72717, Fvz/Vb [4.4.5] at 1.1421": what made it fail, and how.
std::string WayShown(const hostile::FailingMember& way)
{
    const hostile::Json printout = hostile::Json::parse(way.run.out, nullptr, false);
    const hostile::Json ratio = printout.is_object() ? printout.value("ratio", hostile::Json()) : hostile::Json();
    char shown[64] = "null";
    if (ratio.is_number()) std::snprintf(shown, sizeof shown, "%.4f", ratio.get<double>());
    char factor[32];
    std::snprintf(factor, sizeof factor, " × %g", way.factor);
    return way.Named() + factor + ", " + way.failedCheck + " at " + shown;
}

// The slips of every way a member fails, and the way of each, by the slip's name.
struct WaySlips {
    std::vector<hostile::Mutation> slips;
    std::map<std::string, std::size_t> wayOf;
};

WaySlips SlipsOfWays(const std::vector<hostile::FailingMember>& ways, const hostile::HostileTable& table,
                     const hostile::SlipReach& reach)
{
    const hostile::QuantityOf quantityOf = [&reach](const std::string& field) { return reach.SectionQuantityOf(field); };
    WaySlips all;
    for (std::size_t i = 0; i < ways.size(); ++i)
        for (hostile::Mutation& slip : hostile::SlipsOf(ways[i].member, table, ways[i].Named(), quantityOf)) {
            all.wayOf.emplace(slip.Name(), i);
            all.slips.push_back(std::move(slip));
        }
    return all;
}

class MemberRun : public ::testing::Test {
public:
    MemberRun(const RunSetting& setting, const hostile::HostileTable& table, fs::path file, hostile::SlipReach& reach,
              hostile::PlateSlipTally& plates)
        : setting_(setting),
          table_(table),
          file_(std::move(file)),
          member_(file_.filename().string()),
          reach_(reach),
          plates_(plates)
    {
    }

    void TestBody() override
    {
        std::ifstream in(file_);
        ASSERT_TRUE(in) << "cannot read " << file_;
        hostile::Json member = hostile::Json::parse(in);
        if (!setting_.code.empty()) member["code"] = setting_.code.string();
        hostile::CheckRunner runner(setting_.module, test_paths::BinDir());
        const hostile::CheckRun unmutated = runner.Check(member);
        for (const std::string& fault : hostile::UnmutatedFaults(unmutated))
            ADD_FAILURE() << "hostile: " << Name() << " as written: " << fault;
        if (HasFailure()) return;
        CheckTurnedOver(runner, member, unmutated, "as written");

        const hostile::MutationJudge judge(unmutated);
        const auto mutations = hostile::Sampled(hostile::MutationsOf(member, table_, setting_.sweep), member_,
                                                setting_.sample, [this](const hostile::Mutation& mutation) {
                                                    return mutation.pass == hostile::PassRule::Refused ||
                                                           table_.knownFailures.contains(Named(mutation));
                                                });
        std::set<std::string> made;
        const std::size_t wrong = RunMutations(runner, member, judge, mutations, made);
        std::printf("%s: %zu mutations, %zu wrong\n", Name().c_str(), mutations.size(), wrong);
        if (setting_.slips) RunSlips(runner, member, made);
        ReportKnownNotMade(made);
    }

private:
    // Each mutation of member checked and judged; the count of those that went wrong.
    std::size_t RunMutations(hostile::CheckRunner& runner, const hostile::Json& member,
                             const hostile::MutationJudge& judge, const std::vector<hostile::Mutation>& mutations,
                             std::set<std::string>& made,
                             hostile::CheckRunner::Printout printout = hostile::CheckRunner::Printout::Full)
    {
        std::size_t wrong = 0;
        for (const hostile::Mutation& mutation : mutations) {
            const hostile::CheckRun run = runner.Check(hostile::Mutated(member, mutation), printout);
            const auto faults = judge.Faults(run, mutation.FieldNames(), mutation.pass);
            if (!faults.empty()) ++wrong;
            made.insert(Named(mutation));
            Report(Named(mutation), faults);
        }
        return wrong;
    }

    // The member made to fail in each way it can be, then the slips of each: none may pass it. A
    // member that nothing makes fail (one not checkable whatever its loads) is said and left. The
    // verdict is what a slip is judged by: its checks print no items or report.
    void RunSlips(hostile::CheckRunner& runner, const hostile::Json& member, std::set<std::string>& made)
    {
        constexpr auto kVerdict = hostile::CheckRunner::Printout::Verdict;
        const auto check = [&runner](const hostile::Json& changed) { return runner.Check(changed, kVerdict); };
        reach_.Given(member);
        const std::vector<hostile::FailingMember> ways = hostile::WaysToFail(member, check(member), table_, check);
        if (ways.empty()) {
            std::printf("%s: nothing makes it fail: no slips\n", Name().c_str());
            return;
        }
        WaySlips all = SlipsOfWays(ways, table_, reach_);
        // Every swap and every slip of the plates is made; of the slips of one number, a sample.
        const auto slips = hostile::Sampled(std::move(all.slips), member_, setting_.slipSample,
                                            [this](const hostile::Mutation& slip) {
                                                return hostile::MadeWhole(hostile::SlipKindOf(slip.Name())) ||
                                                       table_.knownFailures.contains(Named(slip)) ||
                                                       table_.untoldSlips.contains(Named(slip));
                                            });
        std::vector<WayCount> counts(ways.size());
        std::vector<hostile::MutationJudge> judges;
        for (const hostile::FailingMember& way : ways) judges.emplace_back(way.run);
        for (const hostile::Mutation& slip : slips) {
            const std::size_t i = all.wayOf.at(slip.Name());
            const hostile::CheckRun run = runner.Check(hostile::Mutated(ways[i].member, slip), kVerdict);
            const hostile::SlipOutcome outcome = hostile::OutcomeOf(ways[i].run, run);
            const std::string kind = hostile::SlipKindOf(slip.Name());
            // A slip the door cannot tell from a real value may pass; it is counted apart.
            const bool untold = reach_.Untold(slip.FieldNames(), kind) || table_.untoldSlips.contains(Named(slip));
            auto faults = judges[i].Faults(run, slip.FieldNames(), untold ? hostile::PassRule::Any : slip.pass);
            for (std::string& fault : reach_.ReadThoughSaidUnread(slip.FieldNames(), outcome))
                faults.push_back(std::move(fault));
            if (hostile::TellsReach(kind)) reach_.Record(slip.FieldNames(), outcome, kind);
            made.insert(Named(slip));
            Report(Named(slip), faults);
            counts[i].Add(slip, faults.empty(), untold && run.exitCode == hostile::kExitPassed,
                          run.exitCode == hostile::kExitPassed);
            plates_.Count(slip.Name(), run.exitCode == hostile::kExitPassed);
        }
        for (std::size_t i = 0; i < ways.size(); ++i) {
            std::printf("%s: failing %s: %s\n", Name().c_str(), WayShown(ways[i]).c_str(), counts[i].Shown().c_str());
            CheckTurnedOver(runner, ways[i].member, ways[i].run, "failing " + ways[i].Named(), kVerdict);
        }
    }

    // The steel member turned over about y beside itself: refused, or one ratio at each point.
    void CheckTurnedOver(hostile::CheckRunner& runner, const hostile::Json& member, const hostile::CheckRun& run,
                         const std::string& what,
                         hostile::CheckRunner::Printout printout = hostile::CheckRunner::Printout::Full)
    {
        const std::optional<hostile::Json> turned = codecheck_test::TurnedOverMember(member);
        if (!turned) return;
        for (const std::string& fault : hostile::TurnedOverFaults(member, run, runner.Check(*turned, printout)))
            ADD_FAILURE() << "hostile: " << Name() << " " << what << ": " << fault;
    }

    // The slips of one way a member fails, and those that went wrong; the swaps and the plates'
    // slips among them (a second flange unlike its first, plates of nothing) and those of the plates
    // that passed it; the apex's k_vol written as the whole beam's; the untold slips that passed it.
    struct WayCount {
        std::size_t slips = 0, wrong = 0, swaps = 0, plates = 0, platePasses = 0, wholeBeams = 0, untoldPasses = 0;
        void Add(const hostile::Mutation& slip, bool sound, bool untoldPass, bool passed)
        {
            const std::string kind = hostile::SlipKindOf(slip.Name());
            ++slips;
            wrong += sound ? 0 : 1;
            swaps += kind == "↔" ? 1 : 0;
            plates += hostile::IsPlateSlipKind(kind) ? 1 : 0;
            platePasses += hostile::IsPlateSlipKind(kind) && passed ? 1 : 0;
            wholeBeams += kind == "k_vol of the whole beam" ? 1 : 0;
            untoldPasses += untoldPass ? 1 : 0;
        }
        std::string Shown() const
        {
            return std::to_string(slips) + " slips (" + std::to_string(swaps) + " swaps, " + std::to_string(plates) +
                   " of the plates, " + std::to_string(platePasses) + " of them passed, " +
                   std::to_string(wholeBeams) + " k_vol of the whole beam), " + std::to_string(wrong) + " wrong, " +
                   std::to_string(untoldPasses) + " untold slips passed";
        }
    };

    std::string Named(const hostile::Mutation& mutation) const { return member_ + " " + mutation.Name(); }

    // Each fault of a mutation fails the test, unless the table lists the mutation as a known
    // failure: then it is printed, and the test fails when the mutation no longer goes wrong.
    void Report(const std::string& named, const std::vector<std::string>& faults)
    {
        const std::string module = setting_.module.stem().string();
        const auto known = table_.knownFailures.find(named);
        if (known == table_.knownFailures.end()) {
            for (const std::string& fault : faults) ADD_FAILURE() << "hostile: " << module << " " << named << ": " << fault;
            return;
        }
        if (faults.empty())
            ADD_FAILURE() << "hostile: " << module << " " << named << ": listed as a known failure (" << known->second
                          << "), but sound now: remove it from " << setting_.table.filename().string();
        for (const std::string& fault : faults)
            std::printf("hostile (known): %s %s: %s\n", module.c_str(), named.c_str(), fault.c_str());
    }

    // A known failure or untold slip of this member that names no mutation the run makes is a
    // stale entry; a slip's, only in a run that makes slips.
    void ReportKnownNotMade(const std::set<std::string>& made)
    {
        const std::string prefix = member_ + " ";
        for (const auto* listed : {&table_.knownFailures, &table_.untoldSlips})
            for (const auto& [named, reason] : *listed)
                if (named.starts_with(prefix) && !made.contains(named) && (setting_.slips || !hostile::NamesSlip(named)))
                    ADD_FAILURE() << "hostile: " << setting_.module.stem().string() << " " << named
                                  << ": listed, but no mutation of the run: remove it from "
                                  << setting_.table.filename().string();
    }

    std::string Name() const { return setting_.module.stem().string() + " " + member_; }

    const RunSetting& setting_;
    const hostile::HostileTable& table_;
    fs::path file_;
    std::string member_;
    hostile::SlipReach& reach_;
    hostile::PlateSlipTally& plates_;
};

bool TakeOption(std::string_view arg, std::string_view name, fs::path& value)
{
    if (!arg.starts_with(name) || arg.size() <= name.size() || arg[name.size()] != '=') return false;
    value = arg.substr(name.size() + 1);
    return true;
}

// --name=COUNT as a whole number.
bool TakeCount(std::string_view arg, std::string_view name, std::uint64_t& value)
{
    fs::path text;
    if (!TakeOption(arg, name, text)) return false;
    const std::string digits = text.string();
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    value = std::stoull(digits);
    return true;
}

// --slips=all or --slips=COUNT (0: none).
bool TakeSlips(std::string_view arg, RunSetting& setting)
{
    std::uint64_t count = 0;
    const bool all = arg == "--slips=all";
    if (!all && !TakeCount(arg, "--slips", count)) return false;
    setting.slips = all || count > 0;
    setting.slipSample.count = count;
    return true;
}

bool ReadSetting(int argc, char** argv, RunSetting& setting)
{
    std::uint64_t count = 0;
    fs::path folder;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--wide") setting.sweep = hostile::Sweep::Wide;
        else if (TakeSlips(arg, setting)) continue;
        else if (TakeCount(arg, "--sample", count)) setting.sample.count = count;
        else if (TakeOption(arg, "--examples", folder)) setting.examples.push_back(folder);
        else if (!TakeCount(arg, "--seed", setting.sample.seed) && !TakeOption(arg, "--module", setting.module) &&
                 !TakeOption(arg, "--table", setting.table) && !TakeOption(arg, "--code", setting.code) &&
                 !TakeOption(arg, "--fields", setting.fields))
            return false;
    }
    setting.slipSample.seed = setting.sample.seed;
    return !setting.module.empty() && !setting.table.empty() && !setting.examples.empty();
}

// Every member file of the examples folders, by name; a name two folders give is an error.
std::map<std::string, fs::path> MembersOf(const RunSetting& setting)
{
    std::map<std::string, fs::path> members;
    for (const fs::path& folder : setting.examples)
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".json" &&
                !members.emplace(entry.path().filename().string(), entry.path()).second)
                throw std::runtime_error("two member files named " + entry.path().filename().string());
    return members;
}

// The code the members are checked under: --code, else the one the first member names.
std::string CodeOfRun(const RunSetting& setting, const std::map<std::string, fs::path>& members)
{
    if (!setting.code.empty() || members.empty()) return setting.code.string();
    std::ifstream in(members.begin()->second);
    const hostile::Json member = hostile::Json::parse(in, nullptr, false);
    return member.is_object() ? member.value("code", "") : "";
}

// The rows the reach of the slips is told against: those of --fields, or the door's of the code.
std::vector<hostile::FieldRow> RowsOfRun(const RunSetting& setting, const std::string& code)
{
    return setting.fields.empty() ? hostile::DoorFieldRows(code) : hostile::ReadFieldRows(setting.fields);
}

// Where the slips of a whole sweep did not reach, against the rows of --fields or the door's.
void PrintReach(const RunSetting& setting, const std::string& code, const hostile::SlipReach& reach,
                const std::vector<hostile::FieldRow>& rows)
{
    const std::string against = setting.fields.empty() ? "the door's rows of " + code : setting.fields.string();
    std::printf("slip reach of %s against %s: %s\n", setting.module.stem().string().c_str(), against.c_str(),
                reach.Summary(rows).c_str());
    for (const std::string& line : reach.Unreached(rows)) std::printf("slip reach: %s\n", line.c_str());
}

// A gtest name of a member file: its stem, with anything but letters, digits and '_' as '_'.
std::string TestName(const std::string& member)
{
    std::string name = fs::path(member).stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') c = '_';
    return name;
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    RunSetting setting;
    if (!ReadSetting(argc, argv, setting)) {
        std::fprintf(stderr, "usage: hostile_input_run [gtest options] --module=FILE --table=FILE --examples=DIR... [--code=NAME] [--wide] "
                             "[--sample=COUNT] [--seed=SEED] [--slips=COUNT|all] [--fields=FILE]\n");
        return 2;
    }
    hostile::HostileTable table;
    std::map<std::string, fs::path> members;
    std::string code;
    std::vector<hostile::FieldRow> rows;
    try {
        table = hostile::ReadHostileTable(setting.table);
        members = MembersOf(setting);
        code = CodeOfRun(setting, members);
        rows = RowsOfRun(setting, code);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "hostile_input_run: %s\n", error.what());
        return 2;
    }
    // The tests run within main, so they may hold setting, table and reach by reference.
    hostile::SlipReach reach(table, setting.fields.empty() ? hostile::DoorNaming() : hostile::PathNaming(), rows);
    hostile::PlateSlipTally plates;  // of the whole run, a second flange unlike its first, plates of nothing
    const std::string suite = "HostileInput_" + setting.module.stem().string();
    for (const auto& member : members) {
        const fs::path file = member.second;
        ::testing::RegisterTest(suite.c_str(), TestName(member.first).c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                [&setting, &table, &reach, &plates, file]() -> ::testing::Test* {
                                    // gtest owns the test it asks for.
                                    return std::make_unique<MemberRun>(setting, table, file, reach, plates).release();
                                });
    }
    const int result = RUN_ALL_TESTS();
    if (setting.slips) std::printf("%s\n", plates.Line(setting.module.stem().string()).c_str());
    if (setting.slips && setting.slipSample.count == 0) PrintReach(setting, code, reach, rows);
    return result;
}
