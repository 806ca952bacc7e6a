// The corpus of real sections at the door: every section of the published series, written each way
// engineers write it, passes the door of every steel code without a refusal or a warning, but for
// the known failures below (the door's refusals of real sections still to be mended). A known
// failure that the door no longer gives fails the test too, so that its line is struck.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "host/codecheck/read/door.h"
#include "host/codecheck/tests/section_corpus.h"
#include "host/objects/member_json.h"
#include "platform/testing/test_paths.h"

namespace {

using section_corpus::CorpusSection;
using section_corpus::Json;

const std::string kSections = test_paths::FromBin(SECTION_CORPUS);

// A value of the written corpus against the table that prints it.
struct PrintedValue {
    const char* family;
    const char* name;
    const char* property;
    double printed;  // m, m², m³, m⁴
    double room;     // the relative difference the table's rounding leaves
};

// EN 10365 (IPE 300: A 53.81 cm², Iy 8356, Iz 603.8 cm⁴, Wply 628.4 cm³, Avz 25.68 cm²); the SCI's
// BS 4-1 tables (UB 457 x 191 x 67: A 85.5 cm², Iy 29400, Iz 1450, J 37.1 cm⁴, Wply 1470 cm³; UC 254 x
// 254 x 73: A 93.1, Iy 11400, J 57.6, Wply 992; PFC 300 x 100 x 46: Iy 8230, Iz 568, e 30.5 mm);
// DIN 1025-1 (IPN 200: A 33.4, Iy 2140, Iz 117); DIN 1026-1 (UPN 200: A 32.2, Iy 1910, Iz 148,
// e 20.1 mm); EN 10056-1 (L 100 x 100 x 10: A 19.2, I 177, Iu 280, Iv 73.0, e 28.2 mm); EN 10210-2
// (RHS 200 x 100 x 8: A 44.8, Iy 2234, Iz 739, Wply 282).
const PrintedValue kPrinted[] = {
    {"rolled_ipe", "IPE 300", "A", 53.81e-4, 0.002}, {"rolled_ipe", "IPE 300", "Iy", 8356e-8, 0.002},
    {"rolled_ipe", "IPE 300", "Iz", 603.8e-8, 0.002}, {"rolled_ipe", "IPE 300", "Wply", 628.4e-6, 0.002},
    {"rolled_ipe", "IPE 300", "Avz", 25.68e-4, 0.002},
    {"rolled_ub", "UB 457 x 191 x 67", "A", 85.5e-4, 0.005}, {"rolled_ub", "UB 457 x 191 x 67", "Iy", 29400e-8, 0.005},
    {"rolled_ub", "UB 457 x 191 x 67", "Iz", 1450e-8, 0.005}, {"rolled_ub", "UB 457 x 191 x 67", "It", 37.1e-8, 0.005},
    {"rolled_ub", "UB 457 x 191 x 67", "Wply", 1470e-6, 0.005},
    {"rolled_uc", "UC 254 x 254 x 73", "A", 93.1e-4, 0.005}, {"rolled_uc", "UC 254 x 254 x 73", "Iy", 11400e-8, 0.005},
    {"rolled_uc", "UC 254 x 254 x 73", "It", 57.6e-8, 0.005}, {"rolled_uc", "UC 254 x 254 x 73", "Wply", 992e-6, 0.005},
    {"channel_pfc", "PFC 300 x 100 x 46", "Iy", 8230e-8, 0.005},
    {"channel_pfc", "PFC 300 x 100 x 46", "Iz", 568e-8, 0.005},
    {"channel_pfc", "PFC 300 x 100 x 46", "ey2", 30.5e-3, 0.01},
    {"rolled_ipn", "IPN 200", "A", 33.4e-4, 0.005}, {"rolled_ipn", "IPN 200", "Iy", 2140e-8, 0.005},
    {"rolled_ipn", "IPN 200", "Iz", 117e-8, 0.01},
    {"channel_upn", "UPN 200", "A", 32.2e-4, 0.005}, {"channel_upn", "UPN 200", "Iy", 1910e-8, 0.005},
    {"channel_upn", "UPN 200", "Iz", 148e-8, 0.005}, {"channel_upn", "UPN 200", "ey2", 20.1e-3, 0.01},
    {"angle_equal", "L 100 x 100 x 10", "A", 19.2e-4, 0.005}, {"angle_equal", "L 100 x 100 x 10", "Iy", 177e-8, 0.005},
    {"angle_equal", "L 100 x 100 x 10", "ez2", 28.2e-3, 0.005},
    {"hollow_rhs_hot", "RHS 200 x 100 x 8 hot-finished", "A", 44.8e-4, 0.005},
    {"hollow_rhs_hot", "RHS 200 x 100 x 8 hot-finished", "Iy", 2234e-8, 0.005},
    {"hollow_rhs_hot", "RHS 200 x 100 x 8 hot-finished", "Iz", 739e-8, 0.005},
    {"hollow_rhs_hot", "RHS 200 x 100 x 8 hot-finished", "Wply", 282e-6, 0.005},
};

// The principal axes of L 100 x 100 x 10: Iu 280 cm⁴ about y, Iv 73.0 cm⁴ about z.
const PrintedValue kPrincipal[] = {
    {"angle_equal", "L 100 x 100 x 10", "Iy", 280e-8, 0.005},
    {"angle_equal", "L 100 x 100 x 10", "Iz", 73.0e-8, 0.005},
};

// The section's first writing that starts so ("" for its first).
std::optional<CorpusSection> Find(const PrintedValue& value, const char* writing)
{
    for (const CorpusSection& section : section_corpus::ReadFamily(kSections + value.family + ".json"))
        if (section.name == value.name && section.writing.rfind(writing, 0) == 0) return section;
    return std::nullopt;
}

TEST(SectionCorpus, AgreesWithThePrintedTables)
{
    const auto expect = [&](const PrintedValue& value, const char* writing) {
        const std::optional<CorpusSection> section = Find(value, writing);
        ASSERT_TRUE(section) << value.name;
        const double written = section->properties.at(value.property).get<double>();
        EXPECT_NEAR(written / value.printed, 1.0, value.room) << value.name << " " << value.property;
    };
    for (const PrintedValue& value : kPrinted) expect(value, "");
    for (const PrintedValue& value : kPrincipal) expect(value, "about its principal axes");
}

// A refusal or warning the door still gives a real section: the family's file, the writing ("" for
// any), the code ("" for any) and a part of the door's text.
struct KnownFailure {
    const char* family;
    const char* writing;
    const char* code;
    const char* said;
};

// What the door says today of real sections, by family; the door's mending empties it.
const std::vector<KnownFailure> kKnownFailures = {
};

struct Finding {
    std::string family;
    std::string what;  // "IPE 300, without r, shape 20, NS 3472:2001"
    std::string writing;
    std::string code;
    std::string said;
};

bool Covers(const KnownFailure& known, const Finding& finding)
{
    return finding.family == known.family &&
           (*known.writing == '\0' || finding.writing == known.writing) &&
           (*known.code == '\0' || finding.code == known.code) && finding.said.find(known.said) != std::string::npos;
}

void Collect(const CorpusSection& section, const std::string& code, const std::string& where, const Json& member,
             std::vector<Finding>& findings)
{
    const host::MemberModel model = host::ParseMemberJson(member.dump(), "member.json");
    const codecheck::DoorVerdict verdict = codecheck::AtTheDoor(model, code, false);
    for (const auto* texts : {&verdict.refusals, &verdict.warnings})
        for (const std::string& said : *texts)
            findings.push_back({section.family, section.name + ", " + section.writing + ", " + where + ", " + code,
                                section.writing, code, said});
}

std::vector<Finding> DoorFindings(const std::vector<CorpusSection>& corpus)
{
    std::vector<Finding> findings;
    for (const CorpusSection& section : corpus) {
        for (int shape : section.shapes)
            for (const std::string& code : section_corpus::ComSteelCodes())
                Collect(section, code, "shape " + std::to_string(shape),
                        section_corpus::ComMember(code, section, shape), findings);
        if (section.steelnlShape != 0)
            Collect(section, "steelnl", "steelnl shape " + std::to_string(section.steelnlShape),
                    section_corpus::SteelnlMember(section), findings);
    }
    return findings;
}

// With CORPUS_FINDINGS set, every refusal and warning of a family is added to that file, one a line:
// family | writing | code | section | the door's text.
void WriteFindings(const std::vector<Finding>& findings)
{
    const char* path = std::getenv("CORPUS_FINDINGS");
    if (!path) return;
    std::ofstream out(path, std::ios::app);
    for (const Finding& finding : findings)
        out << finding.family << " | " << finding.writing << " | " << finding.code << " | " << finding.what << " | "
            << finding.said << "\n";
}

// The families of the corpus, by their files' names.
std::vector<std::string> FamilyNames()
{
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(kSections))
        if (item.path().extension() == ".json") names.push_back(item.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SectionFamily : public ::testing::TestWithParam<std::string> {};

TEST_P(SectionFamily, PassesTheDoorOfEverySteelCode)
{
    std::vector<CorpusSection> sections = section_corpus::ReadFamily(kSections + GetParam() + ".json");
#ifdef CODECHECK_SWEEP_ONE_OF_EACH
    sections.resize(1);
#endif
    const std::vector<Finding> findings = DoorFindings(sections);
    WriteFindings(findings);
    std::vector<int> used(std::size(kKnownFailures), 0);
    int unknown = 0;
    for (const Finding& finding : findings) {
        bool known = false;
        for (std::size_t k = 0; k < std::size(kKnownFailures); ++k)
            if (Covers(kKnownFailures[k], finding)) {
                ++used[k];
                known = true;
            }
        if (!known && ++unknown <= 5) {
            ADD_FAILURE() << finding.what << ": " << finding.said;
        }
    }
    EXPECT_EQ(unknown, 0) << "refusals or warnings of real sections not among the known failures";
#ifndef CODECHECK_SWEEP_ONE_OF_EACH
    for (std::size_t k = 0; k < std::size(kKnownFailures); ++k) {
        if (kKnownFailures[k].family != GetParam()) continue;
        EXPECT_GT(used[k], 0) << "the door no longer says this of any real section: strike the line {"
                              << kKnownFailures[k].family << ", " << kKnownFailures[k].writing << ", "
                              << kKnownFailures[k].code << ", " << kKnownFailures[k].said << "}";
    }
#endif
}

INSTANTIATE_TEST_SUITE_P(SectionCorpus, SectionFamily, ::testing::ValuesIn(FamilyNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// Each known failure names a family of the corpus.
TEST(SectionCorpus, KnownFailuresNameItsFamilies)
{
    const std::vector<std::string> families = FamilyNames();
    for (const KnownFailure& known : kKnownFailures)
        EXPECT_NE(std::find(families.begin(), families.end(), known.family), families.end()) << known.family;
}

}  // namespace
