// What steeluk (BS 5950:2000) reads: a second flange only of 47; its round tube 34 by h and tw; 45,
// 60 and 62 class their wall by D/tw and take their plastic moduli of b and tf (steelsect's family
// 16). Its pairs laid as a tee have their legs on the nearer fibre.
#include "host/codecheck/read/code_reads_lists.h"
#include "host/codecheck/read/field_table.h"

namespace codecheck::code_reads {
namespace steeluk_record {

constexpr PlateRun kPlates[] = {
    {34, 34, kReadsWallTw, kRoundTubeWords},
    {36, 36, kReadsTube, kTubeWords},
    {45, 45, kReadsTubeOfBoth, kTubeWords},
    {47, 47, kReadsSecondFlange, kUnequalIWords},
    {54, 54, kReadsTube, kTubeWords},
    {60, 60, kReadsTubeOfBoth, kTubeWords},
    {62, 62, kReadsTubeOfBoth, kTubeWords},
};

constexpr SideRun kSides[] = {{6, 6, Side::Either}, {8, 9, Side::Either}, {83, 84, Side::Either}};

// The adjoining members' frame and the tool's items: steeluk takes their factor as the host
// computed it, from the case.
constexpr std::string_view kHostGivesTheFactor =
    "the host computes the factor of the adjoining members and gives it in case reals 3 and 4; the module "
    "computes none from the frame or the tool's items";

constexpr UnreadField kOwnUnread[] = {
    {"material.reals.7", "py is taken from fy and the thickest plate; the ultimate strength is never asked"},
    {"frame.*.angle", kHostGivesTheFactor},
    {"frame.*.*.x", kHostGivesTheFactor},
    {"frame.*.*.y", kHostGivesTheFactor},
    {"frame.*.*.members[*][*].x", kHostGivesTheFactor},
    {"frame.*.*.members[*][*].y", kHostGivesTheFactor},
    {"frame.*.*.members[*][*].E", kHostGivesTheFactor},
    {"frame.*.*.members[*][*].I", kHostGivesTheFactor},
    {"bucklingData.*.*.length", kHostGivesTheFactor},
    {"bucklingData.*.*.inertia", kHostGivesTheFactor},
    {"section.properties.b6",
     "the module asks the host for no section value of code 8: a box's plate width between its webs is b8"},
    {"section.properties.b9", "the module asks the host for no section value of code 7"},
};

constexpr std::span<const UnreadField> kUnread[] = {kNoUnitWeight, kSteelUnread, kCodesShearModulus, kPlatesBeyond27, kOwnUnread};

constexpr CodeReads kRecord{kSteeluk, kPlates, kThickestPlate, kSides, kUnread,
                            "its web in uniform compression loses h − 2(T + r) − 40·tw·ε of the first flange's T, "
                            "laid from the z− side, as its rules lay it"};

}  // namespace steeluk_record

const CodeReads& SteelukReads() { return steeluk_record::kRecord; }

}  // namespace codecheck::code_reads
