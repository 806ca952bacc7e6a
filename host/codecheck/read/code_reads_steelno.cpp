// What steelno (NS 3472:2001) reads: a second flange only of 47 (steelsect's flange sides); a
// box's b2 as its flange's width in the buckling curve of 42; a tube's wall by D/tw, by D/tf where
// tw is left out (45, 60 and 62 take their plastic moduli of b and tf besides). Its pairs laid as
// a tee have their legs on the nearer fibre.
#include "host/codecheck/read/code_reads_lists.h"
#include "host/codecheck/read/field_table.h"

namespace codecheck::code_reads {
namespace steelno_record {

constexpr PlateReads kReadsRoundTube = kReadsWallTw | kReadsWallTfForTw;
constexpr PlateReads kReadsOwnTube = kReadsTubeB | kReadsRoundTube;
constexpr PlateReads kReadsOwnTubeOfBoth = kReadsOwnTube | kReadsWallTf;

constexpr PlateRun kPlates[] = {
    {34, 34, kReadsRoundTube, kRoundTubeWords},
    {36, 36, kReadsOwnTube, kTubeWords},
    {42, 42, kReadsB2AsB, kBoxWords},
    {45, 45, kReadsOwnTubeOfBoth, kTubeWords},
    {47, 47, kReadsSecondFlange, kUnequalIWords},
    {54, 54, kReadsOwnTube, kTubeWords},
    {60, 60, kReadsOwnTubeOfBoth, kTubeWords},
    {62, 62, kReadsOwnTubeOfBoth, kTubeWords},
};

constexpr SideRun kSides[] = {{6, 6, Side::Either}, {8, 9, Side::Either}, {83, 84, Side::Either}};

constexpr UnreadField kOwnUnread[] = {
    {"section.properties.b6", "it asks for no host code 8: its plate parts are hw, b8 and b9"},
    {"section.properties.b14", "it asks for no host code 13: its plate parts are hw, b8 and b9"},
};

constexpr std::span<const UnreadField> kUnread[] = {kNoUnitWeight, kSteelUnread, kCodesShearModulus, kOwnAdjoiningFactors,
                                                    kPlatesBeyond27, kOwnUnread};

constexpr CodeReads kRecord{kSteelno, kPlates, kThickestPlate, kSides, kUnread,
                            "its web laid from the z− side, past the second flange and a weld as thick as the web, "
                            "as its rules lay it"};

}  // namespace steelno_record

const CodeReads& SteelnoReads() { return steelno_record::kRecord; }

}  // namespace codecheck::code_reads
