#include "host/codecheck/read/plates_read.h"

#include <algorithm>

#include "host/codecheck/read/field_table.h"

namespace codecheck {
namespace {

constexpr PlateReads kReadsSecondFlange = kReadsB2 | kReadsTf2;
constexpr PlateReads kReadsTube = kReadsTubeB | kReadsWallTw;
constexpr PlateReads kReadsTubeOfBoth = kReadsTubeB | kReadsWallTw | kReadsWallTf;
// steelno classes a tube by D/tw, by D/tf where tw is left out (steelsect's family 16, 45, 60 and
// 62, takes its plastic moduli of b and tf besides).
constexpr PlateReads kReadsNoRoundTube = kReadsWallTw | kReadsWallTfForTw;
constexpr PlateReads kReadsNoTube = kReadsTubeB | kReadsWallTw | kReadsWallTfForTw;
constexpr PlateReads kReadsNoTubeOfBoth = kReadsNoTube | kReadsWallTf;

constexpr const char* kUnequalIWords = "the welded I with unequal flanges";
constexpr const char* kRolledIWords = "rolled I and H";
constexpr const char* kWeldedIWords = "welded I";
constexpr const char* kBoxWords = "box";
constexpr const char* kChannelWords = "channel";
constexpr const char* kChannelPairWords = "pair of channels";
constexpr const char* kRoundTubeWords = "round tube";
constexpr const char* kTubeWords = "tube";

// The thickest of the four plates lowers the design strength of every steel module of the COM path
// (steeljp's cruciform: of its plates 36 to 39); t12 is read for nothing else.
constexpr const char* kThickestPlate = "the thickest of tw, tf, t12 and tf2";

// steeljp: the web's ends at ez1 − tf − r and ez2 − tf2 − r of its I, box and channel groups (a
// channel's and a box's second flange tf2); b2 only of 47 (its shear flow and lateral buckling
// section values). A standing tee's tf2 is its flange's again, at the web's end at ez2.
constexpr PlateRun kSteeljpPlates[] = {
    {10, 15, kReadsTf2, kRolledIWords},
    {16, 19, kReadsTf2, kBoxWords},
    {20, 25, kReadsTf2, kRolledIWords},
    {30, 30, kReadsTf2, "I"},
    {31, 31, kReadsTf2, kBoxWords},
    {32, 33, kReadsTf2AsTf, "tee standing on its flange"},
    {34, 34, kReadsWallTw, kRoundTubeWords},
    {35, 35, kReadsTf2, kBoxWords},
    {36, 36, kReadsTube, kTubeWords},
    {37, 38, kReadsTf2, kChannelWords},
    {39, 40, kReadsTf2, kChannelPairWords},
    {42, 43, kReadsTf2, kBoxWords},
    {45, 45, kReadsTube, kTubeWords},
    {46, 46, kReadsTf2, kWeldedIWords},
    {47, 47, kReadsSecondFlange, kUnequalIWords},
    {49, 49, kReadsTf2, kChannelWords},
    {52, 52, kReadsTf2, kChannelWords},
    {53, 53, kReadsTf2, kBoxWords},
    {54, 54, kReadsTube, kTubeWords},
    {57, 58, kReadsTf2, kChannelWords},
    {59, 59, kReadsTf2, kBoxWords},
    {60, 60, kReadsTube, kTubeWords},
    {61, 61, kReadsTf2, "box with overhanging flanges"},
    {62, 62, kReadsWallTw, kRoundTubeWords},
    {76, 76, kReadsTf2, kBoxWords},
    {77, 77, kReadsTf2, kChannelPairWords},
    {78, 78, kReadsTf2, kBoxWords},
};

// steelru: an I's flange 2 (its plastic modulus about z, its shear flow, the flange-width limit of
// its lateral buckling); a tee's b2 × tf2 is a plate at its stem's tip, whose width and arm the
// lateral-buckling factor's φ2 takes; a tube its b, but for the round 34.
constexpr PlateRun kSteelruPlates[] = {
    {10, 15, kReadsSecondFlange, kRolledIWords},
    {20, 25, kReadsSecondFlange, kRolledIWords},
    {26, 29, kReadsSecondFlange, "tee, a plate at its stem's tip"},
    {30, 30, kReadsSecondFlange, "I"},
    {32, 33, kReadsSecondFlange, "tee, a plate at its stem's tip"},
    {34, 34, kReadsWallTw, kRoundTubeWords},
    {36, 36, kReadsTube, kTubeWords},
    {45, 45, kReadsTube, kTubeWords},
    {46, 46, kReadsSecondFlange, kWeldedIWords},
    {47, 47, kReadsSecondFlange, kUnequalIWords},
    {48, 48, kReadsSecondFlange, "welded tee, a plate at its stem's tip"},
    {54, 54, kReadsTube, kTubeWords},
    {60, 60, kReadsTube, kTubeWords},
    {62, 62, kReadsTube, kTubeWords},
};

// steelno: a second flange only of 47 (steelsect's flange sides); a box's b2 as its flange's width
// in the buckling curve of 42.
constexpr PlateRun kSteelnoPlates[] = {
    {34, 34, kReadsNoRoundTube, kRoundTubeWords},
    {36, 36, kReadsNoTube, kTubeWords},
    {42, 42, kReadsB2AsB, kBoxWords},
    {45, 45, kReadsNoTubeOfBoth, kTubeWords},
    {47, 47, kReadsSecondFlange, kUnequalIWords},
    {54, 54, kReadsNoTube, kTubeWords},
    {60, 60, kReadsNoTubeOfBoth, kTubeWords},
    {62, 62, kReadsNoTubeOfBoth, kTubeWords},
};

// steeluk: a second flange only of 47; its round tube 34 by h and tw; 45, 60 and 62 class their
// wall by D/tw and take their plastic moduli of b and tf (steelsect's family 16).
constexpr PlateRun kSteelukPlates[] = {
    {34, 34, kReadsWallTw, kRoundTubeWords},
    {36, 36, kReadsTube, kTubeWords},
    {45, 45, kReadsTubeOfBoth, kTubeWords},
    {47, 47, kReadsSecondFlange, kUnequalIWords},
    {54, 54, kReadsTube, kTubeWords},
    {60, 60, kReadsTubeOfBoth, kTubeWords},
    {62, 62, kReadsTubeOfBoth, kTubeWords},
};

// steelnl, by its shape codes: width2 and flangeThickness2 only of shape 95 (not checkable); a
// tube's class of webThickness, the plastic moduli of 93, 101 and 103 of flangeThickness.
constexpr PlateRun kSteelnlPlates[] = {
    {36, 36, kReadsTube, kTubeWords},
    {93, 93, kReadsTubeOfBoth, kTubeWords},
    {101, 101, kReadsTubeOfBoth, kTubeWords},
    {103, 103, kReadsTubeOfBoth, kTubeWords},
};

constexpr CodePlates kPlateRecords[] = {
    {kSteeljp, kSteeljpPlates, "the thickest of tw, tf, t12 and tf2 (of 51, of 36 to 39)"},
    {kSteelru, kSteelruPlates, kThickestPlate},
    {kSteelno, kSteelnoPlates, kThickestPlate},
    {kSteeluk, kSteelukPlates, kThickestPlate},
    {kSteelnl, kSteelnlPlates, "the thicker of webThickness and flangeThickness"},
};

}  // namespace

std::span<const CodePlates> PlateRecords() { return kPlateRecords; }

const CodePlates* PlatesOfCode(unsigned codeBit)
{
    const auto found = std::find_if(std::begin(kPlateRecords), std::end(kPlateRecords),
                                    [codeBit](const CodePlates& record) { return record.codeBit == codeBit; });
    return found == std::end(kPlateRecords) ? nullptr : found;
}

PlateReads PlatesRead(unsigned codeBit, LONG shapeIndex)
{
    const CodePlates* record = PlatesOfCode(codeBit);
    if (!record) return kEveryPlate;
    for (const PlateRun& run : record->runs)
        if (shapeIndex >= run.first && shapeIndex <= run.last) return run.reads;
    return 0;
}

}  // namespace codecheck
