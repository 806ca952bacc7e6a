// Every section of the corpus of real sections (tests/data/sections/) holds each row of the door's
// table of relations with room: the least room each row would need to pass it is at most three
// quarters of the row's own. A row whose room is set too tight for the real sections nearest its
// bound fails here before any member is refused. With MARGINS_NEAREST set, each row's nearest
// section and the room it needs are printed.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "host/codecheck/read/described_section.h"
#include "host/codecheck/read/field_table.h"
#include "host/codecheck/read/relation_table.h"
#include "host/codecheck/tests/section_corpus.h"
#include "host/objects/member_json.h"
#include "platform/testing/test_paths.h"

namespace relation_margins_corpus_test {

using codecheck::RelationInput;
using codecheck::RelationRow;

// The share of its own room a row leaves real sections at most.
constexpr double kRoomShare = 0.75;
// Beyond this room a relation breaks whatever its room: not one the room decides.
constexpr double kNoRoom = 5.0;

struct Nearest {
    double needs = 0.0;
    std::string section;
};

// The least room the row needs to hold the view, by halving; none where no room decides it.
std::optional<double> RoomNeeded(const RelationInput& in, const RelationRow& row)
{
    RelationRow trial = row;
    trial.margin = kNoRoom;
    if (codecheck::BreaksRow(trial, in, nullptr)) return std::nullopt;
    double low = 0.0, high = kNoRoom;
    trial.margin = 0.0;
    if (!codecheck::BreaksRow(trial, in, nullptr)) return 0.0;
    for (int i = 0; i < 40; ++i) {
        trial.margin = (low + high) / 2.0;
        (codecheck::BreaksRow(trial, in, nullptr) ? low : high) = trial.margin;
    }
    return high;
}

// Each member a corpus section is written into: a code's member of each of its shapes, and steelnl's.
std::vector<std::pair<host::MemberModel, std::string>> MembersOf(const section_corpus::CorpusSection& section)
{
    std::vector<std::pair<host::MemberModel, std::string>> members;
    for (int shape : section.shapes)
        for (const std::string& code : section_corpus::ComSteelCodes())
            members.emplace_back(
                host::ParseMemberJson(section_corpus::ComMember(code, section, shape).dump(), "member.json"), code);
    if (section.steelnlShape != 0)
        members.emplace_back(host::ParseMemberJson(section_corpus::SteelnlMember(section).dump(), "member.json"),
                             "steelnl");
    return members;
}

void Measure(const section_corpus::CorpusSection& section, std::map<std::string, Nearest>& nearest)
{
    for (const auto& [model, code] : MembersOf(section)) {
        const unsigned codeBit = codecheck::CodeBitOf(code);
        for (const codecheck::SectionView& view :
             codecheck::SectionViews(model, codecheck::SectionMaterial::Steel, codeBit)) {
            const codecheck::DescribedSection described = codecheck::Describe(view);
            const RelationInput in{view, described, codecheck::SectionMaterial::Steel};
            for (const RelationRow& row : codecheck::RelationRows()) {
                if (!view.Is(row.families) || (row.materials & codecheck::kOfSteel) == 0) continue;
                const std::optional<double> needs = RoomNeeded(in, row);
                Nearest& n = nearest[std::string(row.name)];
                if (needs && *needs > n.needs)
                    n = {*needs, section.name + ", " + section.writing + ", shape " + std::to_string(view.shapeIndex) +
                                     ", " + code};
            }
        }
    }
}

TEST(RelationMargins, EveryRealSectionHoldsEachRowWithRoom)
{
    const std::string folder = test_paths::FromBin(SECTION_CORPUS);
    std::map<std::string, Nearest> nearest;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        if (item.path().extension() != ".json") continue;
        std::vector<section_corpus::CorpusSection> sections = section_corpus::ReadFamily(item.path());
#ifdef CODECHECK_SWEEP_ONE_OF_EACH
        sections.resize(1);
#endif
        for (const section_corpus::CorpusSection& section : sections) Measure(section, nearest);
    }
    const bool print = std::getenv("MARGINS_NEAREST") != nullptr;
    for (const RelationRow& row : codecheck::RelationRows()) {
        const Nearest& n = nearest[std::string(row.name)];
        if (print) std::printf("%s | room %g | needs %.4f | %s\n", std::string(row.name).c_str(), row.margin, n.needs,
                               n.section.c_str());
        EXPECT_LE(n.needs, kRoomShare * row.margin) << row.name << ": " << n.section;
    }
}

}  // namespace relation_margins_corpus_test
