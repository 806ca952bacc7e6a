// What steelru (SNiP II-23-81) reads: a second flange of its own under 47 alone; elsewhere an I's
// flange 2 reaches its plastic modulus about z and its shear flow while its flanges' local
// stability (and lateral buckling of 30 and 46) take b and tf for both, so b2 and tf2 repeat them.
// A tee's b2 × tf2 at its stem's tip reaches only its lateral buckling and out-of-plane factor: a
// tee with a plate there is an I (47). Its tees and pairs laid as a tee have their flange on the
// nearer fibre, whichever index they have. A tube its b, but for the round 34.
#include "host/codecheck/read/code_reads_lists.h"
#include "host/codecheck/read/field_table.h"

namespace codecheck::code_reads {
namespace steelru_record {

constexpr const char* kLocalStability = "its flanges' local stability takes b and tf for both";
constexpr const char* kLocalAndLateral = "its flanges' local stability and its lateral buckling take b and tf for both";
constexpr const char* kTipPlate =
    "only its lateral buckling and out-of-plane factor read a plate at the stem's tip, its other checks a tee of its "
    "one flange";

constexpr PlateRun kPlates[] = {
    {10, 15, kSomeChecksSecondFlange, kRolledIWords, kLocalStability},
    {20, 25, kSomeChecksSecondFlange, kRolledIWords, kLocalStability},
    {26, 29, kSomeChecksSecondFlange, kTeeWords, kTipPlate},
    {30, 30, kSomeChecksSecondFlange, "I", kLocalAndLateral},
    {32, 33, kSomeChecksSecondFlange, kTeeWords, kTipPlate},
    {34, 34, kReadsWallTw, kRoundTubeWords},
    {36, 36, kReadsTube, kTubeWords},
    {45, 45, kReadsTube, kTubeWords},
    {46, 46, kSomeChecksSecondFlange, kWeldedIWords, kLocalAndLateral},
    {47, 47, kReadsSecondFlange, kUnequalIWords},
    {48, 48, kSomeChecksSecondFlange, "welded tee", kTipPlate},
    {54, 54, kReadsTube, kTubeWords},
    {60, 60, kReadsTube, kTubeWords},
    {62, 62, kReadsTube, kTubeWords},
};

// 69 and 82 are its crosses of four angles, whose side it reads as written.
constexpr SideRun kSides[] = {
    {6, 6, Side::Either},   {8, 9, Side::Either},   {26, 29, Side::Either}, {32, 33, Side::Either},
    {69, 69, Side::Fibre1}, {82, 82, Side::Fibre1}, {83, 84, Side::Either},
};

// steelru asks the host for its section values by ids, of which none is a plate 34 to 39.
constexpr std::string_view kPlatesNotAsked =
    "never asked of the host: of the plates without a name the checks take only the gaps 32 and 33 of a pair";

constexpr UnreadField kOwnUnread[] = {
    {"case.reals.limitSlenderness",
     "the limit slenderness is the configuration's (CompressionLimitValue, TensionLimitValue); the case's changes "
     "nothing, and codecheck warns so"},
    {"section.properties.Wply",
     "its strength checks take Iy/ez1, Iy/ez2 times c of SNiP table 66; Wply is only held not negative"},
    {"section.properties.Wplz",
     "its strength checks take Iz/ey1, Iz/ey2 times c of SNiP table 66; Wplz is only held not negative"},
    {"section.properties.b6", "no shape's check takes it; it is only held not negative"},
    {"section.properties.34", kPlatesNotAsked},
    {"section.properties.35", kPlatesNotAsked},
    {"section.properties.36", kPlatesNotAsked},
    {"section.properties.37", kPlatesNotAsked},
    {"section.properties.38", kPlatesNotAsked},
    {"section.properties.39", kPlatesNotAsked},
};

constexpr std::span<const UnreadField> kUnread[] = {kNoUnitWeight, kSteelUnread, kCodesShearModulus, kOwnAdjoiningFactors,
                                                    kOwnUnread};

constexpr CodeReads kRecord{kSteelru, kPlates, kThickestPlate, kSides, kUnread};

}  // namespace steelru_record

const CodeReads& SteelruReads() { return steelru_record::kRecord; }

}  // namespace codecheck::code_reads
