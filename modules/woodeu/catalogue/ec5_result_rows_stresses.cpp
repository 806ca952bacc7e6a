// Rows 36 to 62: the internal forces asked from the host, the stresses and the design strengths.

#include "common/timberfw/ec5_calc_record.h"
#include "modules/woodeu/catalogue/ec5_row_tables.h"
#include "common/timberfw/ec5_results_table.h"
#include "hostapi/memb_definition.h"

namespace timberfw {
namespace {

double AxialForce(const RowInputs& in) { return ForceOf(in, HostForce::kN); }
double MomentY(const RowInputs& in) { return ForceOf(in, HostForce::kMy); }
double MomentZ(const RowInputs& in) { return ForceOf(in, HostForce::kMz); }
double ShearY(const RowInputs& in) { return ForceOf(in, HostForce::kVy); }
double ShearZ(const RowInputs& in) { return ForceOf(in, HostForce::kVz); }

// Row 45: the compression stress, or the axial stress of the other cases. The engine already
// stores a tension stress on the net section (N / (A * factor)): it is shown as stored, not
// divided by the factor a second time.
double AxialStress(const RowInputs& in)
{
    if (IsCompression(in)) return in.record.SigN0d;
    return in.record.ForceCase != 0 ? in.record.SigN0d : in.record.SigT0d;
}

double AxialStrength(const RowInputs& in) { return IsCompression(in) ? in.record.Fc0d : in.record.Ft0d; }

// Row 49: the stress at the tapered edge of a single-tapered beam, else the apex stress.
double EdgeOrApexStress(const RowInputs& in)
{
    return ChoiceIndex(in, Choice::kTaperedEdge) == 0 ? in.record.SigMAlphad : in.record.SigMApexd;
}

constexpr ResultRow Force(SHORT code, UINT symbol, double (*force)(const RowInputs&), int kind, UINT description,
                          Shown shown)
{
    return Standing({code, kRowFourColumns, Text(symbol), KindComputed(force, kind), kKindUnit, Text(description), {},
                     shown});
}

constexpr ResultRow Stress(SHORT code, TextCell symbol, double EC5_CalcRecord::*field, TextCell description,
                           TextCell reference, Shown shown)
{
    return {code, kRowFiveColumns, symbol, KindField(field, 9), kKindUnit, description, reference, shown};
}

constexpr TextCell kBendingReference = Pick(Choice::kFire, 21426, 21122);
constexpr TextCell kBendingStrengthReference = Pick(Choice::kFire, 21427, 21122);

constexpr ResultRow kStressRows[] = {
    Standing({36, kRowHeading, Text(21022), {}, kNoUnit, {}, {}, Shown::kResults}),
    {37, kRowFourColumns, Text(21018), {}, kNoUnit, {}, {}, Shown::kNever},
    Force(38, 21023, AxialForce, 6, 21028, Shown::kResultsN),
    Force(39, 21024, MomentY, 8, 21029, Shown::kResultsMy),
    Force(40, 21025, MomentZ, 8, 21030, Shown::kResultsMz),
    Force(41, 21026, ShearY, 6, 21031, Shown::kResultsVy),
    Force(42, 21027, ShearZ, 6, 21032, Shown::kResultsVz),
    {43, kRowHeading, Text(21033), {}, kNoUnit, {}, {}, Shown::kResults},
    Stress(44, Text(21034), &EC5_CalcRecord::ReservedD3, Text(21045), Text(21119), Shown::kNever),
    {45, kRowFiveColumns, Pick(Choice::kCompressionFire, 21430, 21035, 21431, 21036), KindComputed(AxialStress, 9),
     kKindUnit, Pick(Choice::kCompression, 21046, 21047), Pick(Choice::kCompressionFire, 21426, 21120, 21426, 21125),
     Shown::kResultsN},
    Stress(46, Pick(Choice::kFire, 21428, 21037), &EC5_CalcRecord::SigMyGov, Pick(Choice::kMyGovDiffers, 21048, 21050),
           kBendingReference, Shown::kResultsMy),
    Stress(47, Pick(Choice::kFire, 21429, 21038), &EC5_CalcRecord::SigMzGov, Pick(Choice::kMzGovDiffers, 21049, 21051),
           kBendingReference, Shown::kResultsMz),
    Stress(48, Text(21263), &EC5_CalcRecord::SigM0d, Text(21264), Text("[5.2.3a]"), Shown::kCurveType0),
    {49, kRowFiveColumns, Pick(Choice::kTaperedEdge, Res(21265), Lit("Sig_m,d")), KindComputed(EdgeOrApexStress, 9),
     kKindUnit, Pick(Choice::kTaperedEdge, 21266, 21048), Pick(Choice::kTaperedEdge, Lit("[5.2.3b]"), Lit("[5.2.4a]")),
     Shown::kCurveTypeNot2},
    Stress(50, Text(21267), &EC5_CalcRecord::SigT90d, Text(21268), Text("[5.2.4k]"), Shown::kCurveTypeNot0),
    Stress(51, Text(21039), &EC5_CalcRecord::SigMyd2, Text(21050), Text(21122), Shown::kNever),
    Stress(52, Text(21040), &EC5_CalcRecord::SigMzd2, Text(21051), Text(21122), Shown::kNever),
    Stress(53, Pick(Choice::kFire, 21432, 21176), &EC5_CalcRecord::TauYd, Text(21043), Pick(Choice::kFire, 21426, 21123),
           Shown::kResultsVyProperty),
    Stress(54, Pick(Choice::kFire, 21433, 21177), &EC5_CalcRecord::TauZd, Text(21044), Pick(Choice::kFire, 21426, 21123),
           Shown::kResultsVzProperty),
    {55, kRowHeading, Text(21052), {}, kNoUnit, {}, {}, Shown::kResultsN},
    {56, kRowFiveColumns, Pick(Choice::kCompressionFire, 21434, 21053, 21435, 21054), KindComputed(AxialStrength, 9),
     kKindUnit, Pick(Choice::kCompression, 21058, 21059), Pick(Choice::kCompressionFire, 21427, 21120, 21427, 21125),
     Shown::kResultsN},
    Stress(57, Pick(Choice::kFire, 21436, 21055), &EC5_CalcRecord::FmYd, Text(21060), kBendingStrengthReference,
           Shown::kResultsMy),
    Stress(58, Pick(Choice::kFire, 21437, 21056), &EC5_CalcRecord::FmZd, Text(21060), kBendingStrengthReference,
           Shown::kResultsMz),
    Stress(59, Pick(Choice::kFire, 21438, 21057), &EC5_CalcRecord::Fvd, Text(21061), Pick(Choice::kFire, 21427, 21123),
           Shown::kResultsV),
    Stress(60, Text(21270), &EC5_CalcRecord::FmAlphad, Text(21269), Text("[5.2.3d-e]"), Shown::kCurveType0),
    Stress(61, Text(21272), &EC5_CalcRecord::Fc90d, Text(21271), Text("[5.2.3d-e]"), Shown::kCurveType0),
    Stress(62, Text(21274), &EC5_CalcRecord::Ft90d, Text(21273), Text("[5.2.3d-e]"), Shown::kCurveTypeNot2),
};

}  // namespace

std::span<const ResultRow> StressRows() { return kStressRows; }

}  // namespace timberfw
