// What steeljp (AIJ-ASD 05) reads: a second flange of its own under 47 alone (its shear flow, its
// lateral buckling section values, the web's end at ez2 − tf2 − r); elsewhere the web's end reads
// tf2 while another check takes tf for both flanges, so tf2 repeats tf there. A standing tee's tf2
// is its flange's again, at the web's end at ez2. A welded tee (48) stands on its flange, at ez2: its
// shear measures the stem from ez1, as of 32 and 33.
#include "host/codecheck/read/code_reads_lists.h"
#include "host/codecheck/read/field_table.h"

namespace codecheck::code_reads {
namespace steeljp_record {

constexpr const char* kFlangeRatio = "its flanges' width-thickness ratio takes tf for both";
constexpr const char* kShearY = "its shear stress along y takes tf for both flanges";
constexpr const char* kRatiosAndShearY = "its width-thickness ratios and its shear stress along y take tf for both flanges";
constexpr const char* kPairChecks = "its flanges' width-thickness ratio and its shear stress along z take tf for both";

constexpr PlateRun kPlates[] = {
    {10, 15, kSomeChecksTf2, kRolledIWords, kFlangeRatio},
    {16, 19, kSomeChecksTf2, kBoxWords, kShearY},
    {20, 25, kSomeChecksTf2, kRolledIWords, kFlangeRatio},
    {30, 30, kSomeChecksTf2, "I", kFlangeRatio},
    {31, 31, kSomeChecksTf2, kBoxWords, kRatiosAndShearY},
    {32, 33, kReadsTf2AsTf, "tee standing on its flange"},
    {34, 34, kReadsWallTw, kRoundTubeWords},
    {35, 35, kSomeChecksTf2, kBoxWords, kRatiosAndShearY},
    {36, 36, kReadsTube, kTubeWords},
    {37, 38, kSomeChecksTf2, kChannelWords, kFlangeRatio},
    {39, 40, kSomeChecksTf2, kChannelPairWords, kPairChecks},
    {42, 42, kSomeChecksTf2, kBoxWords, kShearY},
    {43, 43, kSomeChecksTf2, kBoxWords, kRatiosAndShearY},
    {45, 45, kReadsTube, kTubeWords},
    {46, 46, kSomeChecksTf2, kWeldedIWords, kFlangeRatio},
    {47, 47, kReadsSecondFlange, kUnequalIWords},
    {49, 49, kSomeChecksTf2, kChannelWords, kFlangeRatio},
    {52, 52, kSomeChecksTf2, kChannelWords, kFlangeRatio},
    {53, 53, kSomeChecksTf2, kBoxWords, kRatiosAndShearY},
    {54, 54, kReadsTube, kTubeWords},
    {57, 58, kSomeChecksTf2, kChannelWords, kFlangeRatio},
    {59, 59, kSomeChecksTf2, kBoxWords, kRatiosAndShearY},
    {60, 60, kReadsTube, kTubeWords},
    {61, 61, kSomeChecksTf2, "box with overhanging flanges", kRatiosAndShearY},
    {62, 62, kReadsWallTw, kRoundTubeWords},
    {76, 76, kSomeChecksTf2, kBoxWords, kRatiosAndShearY},
    {77, 77, kSomeChecksTf2, kChannelPairWords, kPairChecks},
    {78, 78, kSomeChecksTf2, kBoxWords, kShearY},
};

constexpr SideRun kSides[] = {{48, 48, Side::Fibre2}};

constexpr UnreadField kOwnUnread[] = {
    {"section.properties.Wply", "its stresses take Iy over ez1 and ez2; it asks for no plastic modulus"},
    {"section.properties.Wplz", "its stresses take Iz over ey1 and ey2; it asks for no plastic modulus"},
};

constexpr std::span<const UnreadField> kUnread[] = {kNoUnitWeight, kSteelUnread, kOwnAdjoiningFactors, kOwnUnread};

constexpr CodeReads kRecord{kSteeljp, kPlates, "the thickest of tw, tf, t12 and tf2 (of 51, of 36 to 39)", kSides,
                            kUnread};

}  // namespace steeljp_record

const CodeReads& SteeljpReads() { return steeljp_record::kRecord; }

}  // namespace codecheck::code_reads
