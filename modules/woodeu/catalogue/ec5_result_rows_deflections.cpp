// Rows 106 to 128: the initial deflections and, for each deflection and displacement check, its
// value, its limit L/n and its verdict line.
#include <limits>

#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_deflection_lines.h"
#include "common/timberfw/ec5_deflection_states.h"
#include "modules/woodeu/catalogue/ec5_row_tables.h"
#include "common/timberfw/ec5_results_table.h"
#include "hostapi/memb_definition.h"

namespace timberfw {
namespace {

// L / n; a divisor too small to divide by gives no value.
double Limit(const RowInputs& in, double divisor)
{
    return divisor > kForceZero ? in.definition.MemberLength / divisor : std::numeric_limits<double>::quiet_NaN();
}

// The value of a check; none where the load cases gave it none (what the record holds is the part
// of the combinations read whole, not the check's value) unless that part fails it, or none were
// searched.
template <double EC5_Messages::*value, int check>
double Found(const RowInputs& in)
{
    if (!DeflectionValueShown(in.record, in.definition, check)) return std::numeric_limits<double>::quiet_NaN();
    return in.record.Messages.*value;
}

double InitialY(const RowInputs& in) { return in.definition.CodeData.InitDeflY; }
double InitialZ(const RowInputs& in) { return in.definition.CodeData.InitDeflZ; }
constexpr auto FinalY = Found<&EC5_Messages::DeflFinY, kCheckFinalY>;
constexpr auto FinalZ = Found<&EC5_Messages::DeflFinZ, kCheckFinalZ>;
constexpr auto InstY = Found<&EC5_Messages::DeflInstY, kCheckInstY>;
constexpr auto InstZ = Found<&EC5_Messages::DeflInstZ, kCheckInstZ>;
constexpr auto DisplacementX = Found<&EC5_Messages::DispX, kCheckDispX>;
constexpr auto DisplacementY = Found<&EC5_Messages::DispY, kCheckDispY>;
double LimitFinalY(const RowInputs& in) { return Limit(in, in.definition.FinLimitY); }
double LimitFinalZ(const RowInputs& in) { return Limit(in, in.definition.FinLimitZ); }
double LimitInstY(const RowInputs& in) { return Limit(in, in.definition.InstLimitY); }
double LimitInstZ(const RowInputs& in) { return Limit(in, in.definition.InstLimitZ); }
double LimitDispX(const RowInputs& in) { return Limit(in, in.definition.DispLimitX); }
double LimitDispY(const RowInputs& in) { return Limit(in, in.definition.DispLimitY); }

// A value or limit row: four columns, kind 7.
constexpr ResultRow Deflection(SHORT code, UINT symbol, double (*value)(const RowInputs&), UINT description,
                               Shown shown)
{
    return {code, kRowFourColumns, Text(symbol), KindComputed(value, 7), kKindUnit, Text(description), {}, shown};
}

// The verdict of a check: the deflection line of its kind across the row.
constexpr ResultRow Verdict(SHORT code, int lineKind, Shown shown)
{
    return {code, kRowFullWidth, {}, {}, kNoUnit, {}, {}, shown, lineKind};
}

// The deflection search is a run of its own, and the initial deflections the definition's.
constexpr ResultRow kDeflectionRowsAsWritten[] = {
    {106, kRowHeading, Text(21184), {}, kNoUnit, {}, {}, Shown::kAnyDeflection},
    Deflection(107, 21204, InitialY, 21218, Shown::kInitialDeflection),
    Deflection(108, 21205, InitialZ, 21219, Shown::kInitialDeflection),
    {109, kRowFullWidth, {}, {}, kNoUnit, {}, {}, Shown::kInitialDeflection},  // a blank line
    Deflection(110, 21202, FinalY, 21210, Shown::kDeflFinalY),
    Deflection(111, 21208, LimitFinalY, 21214, Shown::kDeflFinalY),
    Verdict(112, 26, Shown::kDeflFinalY),
    Deflection(113, 21200, InstY, 21212, Shown::kDeflInstY),
    Deflection(114, 21206, LimitInstY, 21216, Shown::kDeflInstY),
    Verdict(115, 28, Shown::kDeflInstY),
    Deflection(116, 21203, FinalZ, 21211, Shown::kDeflFinalZ),
    Deflection(117, 21209, LimitFinalZ, 21215, Shown::kDeflFinalZ),
    Verdict(118, 30, Shown::kDeflFinalZ),
    Deflection(119, 21201, InstZ, 21213, Shown::kDeflInstZ),
    Deflection(120, 21207, LimitInstZ, 21217, Shown::kDeflInstZ),
    Verdict(121, 32, Shown::kDeflInstZ),
    {122, kRowHeading, Text(21185), {}, kNoUnit, {}, {}, Shown::kAnyDisplacement},
    Deflection(123, 21222, DisplacementX, 21188, Shown::kDispX),
    Deflection(124, 21224, LimitDispX, 21192, Shown::kDispX),
    Verdict(125, 35, Shown::kDispX),
    Deflection(126, 21223, DisplacementY, 21189, Shown::kDispY),
    Deflection(127, 21225, LimitDispY, 21193, Shown::kDispY),
    Verdict(128, 37, Shown::kDispY),
};

constexpr auto kDeflectionRows = StandingRows(kDeflectionRowsAsWritten);

}  // namespace

std::span<const ResultRow> DeflectionRows() { return kDeflectionRows; }

}  // namespace timberfw
