// The timber modules' example members and members of their hostile-input runs at the door: each
// passes as written, and each slip the door holds a timber member to is refused naming its field:
// the member length × 100 (a length in cm), a case's factor in a combination × 0.01, × 0.001,
// × -1 or × 100, a two-piece section's gap × 100 and a piece's width or depth 0, an apex's stressed
// volume V/V0 × 0.01 (V written in m³) or × 0.001.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/codecheck/read/door.h"
#include "host/objects/member_json.h"
#include "platform/testing/test_paths.h"

namespace timber_slips_door_test {

using Json = nlohmann::ordered_json;

// The folders of the timber members, from the source root.
const char* const kFolders[] = {"examples/woodeu",  "examples/woodfi",  "examples/woodfr",
                                "examples/woodpol", "modules/woodeu/tests/hostile_members",
                                "modules/woodfr/tests/hostile_members", "modules/woodpol/tests/hostile_members"};

struct TimberMember {
    std::string name;
    Json document;
};

std::vector<TimberMember> TimberMembers()
{
    std::vector<TimberMember> members;
    for (const char* folder : kFolders) {
        const std::filesystem::path path = test_paths::FromBin(SOURCE_ROOT) + folder;
        if (!std::filesystem::is_directory(path)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            if (entry.path().extension() != ".json") continue;
            members.push_back({std::string(folder) + "/" + entry.path().filename().string(),
                               Json::parse(std::ifstream(entry.path()))});
        }
    }
    return members;
}

std::vector<std::string> RefusalsOf(const Json& document)
{
    const host::MemberModel model = host::ParseMemberJson(document.dump(), "member.json");
    return codecheck::AtTheDoor(model, model.code, false).refusals;
}

// Whether a refusal names the field (its path as the file writes it).
bool Names(const std::vector<std::string>& refusals, const std::string& path)
{
    for (const std::string& refusal : refusals)
        if (refusal.find(path) != std::string::npos) return true;
    return false;
}

// A slip of one value of a member: where it lies, what it is changed to, the path it is named by.
struct Slip {
    Json::json_pointer pointer;
    Json value;
    std::string path;
};

// Each member's slips of one kind.
using SlipsOf = std::function<std::vector<Slip>(const Json&)>;

void ExpectEachRefused(const SlipsOf& slipsOf, std::size_t least)
{
    std::size_t count = 0;
    for (const TimberMember& member : TimberMembers()) {
        for (const Slip& slip : slipsOf(member.document)) {
            SCOPED_TRACE(member.name + " " + slip.pointer.to_string() + " = " + slip.value.dump());
            Json changed = member.document;
            changed[slip.pointer] = slip.value;
            const std::vector<std::string> refusals = RefusalsOf(changed);
            EXPECT_TRUE(Names(refusals, slip.path)) << (refusals.empty() ? "no refusal" : refusals.front());
            ++count;
        }
    }
    // The members hold slips of the kind (the folders were found).
    EXPECT_GE(count, least);
}

std::vector<Slip> Times(const Json& document, const std::string& pointer, const std::string& path,
                        std::initializer_list<double> factors)
{
    const Json::json_pointer at(pointer);
    if (!document.contains(at) || !document.at(at).is_number()) return {};
    std::vector<Slip> slips;
    for (double factor : factors) slips.push_back({at, document.at(at).get<double>() * factor, path});
    return slips;
}

TEST(TimberSlipsDoor, EveryTimberMemberPassesTheDoorAsWritten)
{
    const std::vector<TimberMember> members = TimberMembers();
    EXPECT_GE(members.size(), 40u);
    for (const TimberMember& member : members) {
        const std::vector<std::string> refusals = RefusalsOf(member.document);
        EXPECT_TRUE(refusals.empty()) << member.name << ": " << refusals.front();
    }
}

// The shortest timber member, 1.2 m, typed in cm is 120 m: beyond the 100 m the door takes of
// timber; every longer one lies farther.
TEST(TimberSlipsDoor, EachMemberLengthTimes100IsRefused)
{
    ExpectEachRefused(
        [](const Json& document) {
            if (document.at("definition").value("memberLength", 0.0) <= 0.0) return std::vector<Slip>{};
            return Times(document, "/definition/memberLength", "definition.memberLength", {100.0, 1000.0});
        },
        40);
}

// Each factor of each combination: 0.3 × 0.01 is 0.003, 1.5 × 0.01 is 0.015, below the 0.05 the
// door takes; reversed, below 0; 1.0 × 100 above 4.
TEST(TimberSlipsDoor, EachCombinationFactorSlippedIsRefused)
{
    ExpectEachRefused(
        [](const Json& document) {
            std::vector<Slip> slips;
            if (!document.contains("loadCases") || !document["loadCases"].contains("combinations")) return slips;
            const Json& combinations = document["loadCases"]["combinations"];
            for (std::size_t c = 0; c < combinations.size(); ++c) {
                const Json& components = combinations[c].value("components", Json::array());
                for (std::size_t k = 0; k < components.size(); ++k) {
                    const std::string index = std::to_string(c) + "/components/" + std::to_string(k);
                    const std::string path = "loadCases.combinations[" + std::to_string(c) + "].components[" +
                                             std::to_string(k) + "].factor";
                    for (Slip& slip : Times(document, "/loadCases/combinations/" + index + "/factor", path,
                                            {0.01, 0.001, -1.0, 100.0}))
                        slips.push_back(std::move(slip));
                }
            }
            return slips;
        },
        20);
}

// Each two-piece section (shape 44): its gap × 100, a piece's width or depth 0.
TEST(TimberSlipsDoor, EachTwoPieceSectionSlippedIsRefused)
{
    ExpectEachRefused(
        [](const Json& document) {
            std::vector<Slip> slips;
            if (document.at("section").value("shapeIndex", 0) != 44) return slips;
            slips = Times(document, "/section/properties/tw", "section.properties.tw", {100.0, 1000.0});
            for (const char* piece : {"b", "h"})
                slips.push_back({Json::json_pointer(std::string("/section/properties/") + piece), 0.0,
                                 std::string("section.properties.") + piece});
            return slips;
        },
        12);
}

// Each apex's stressed volume: V/V0 × 0.01 (V written in m³) and × 0.001.
TEST(TimberSlipsDoor, EachApexVolumeSlippedIsRefused)
{
    ExpectEachRefused(
        [](const Json& document) {
            return Times(document, "/detailedChecks/apex/volumeRatio", "detailedChecks.apex.volumeRatio",
                         {0.01, 0.001});
        },
        4);
}

}  // namespace timber_slips_door_test
