// What every verification line of a timber member is made of: stresses in the host's stress
// unit, factors and quotients as plain numbers, the ratio limit, the comparison with it and the
// language texts of the formula symbols; and the host forces of the selected point that choose
// a line's form.
#pragma once

#include <optional>
#include <string>

#include "platform/com/types.h"

namespace timberfw {

// "%s: not checkable (%s)": what the line names, why.
inline constexpr UINT kTextNotCheckableLine = 21770;

struct EC5_CalcRecord;
class EC5_Context;
class EC5_HostData;

class EC5_VerifValues {
public:
    EC5_VerifValues(const EC5_Context& context, const EC5_CalcRecord& record);

    const EC5_CalcRecord& Record() const { return record_; }
    bool Fire() const;

    // |x| (Stress) or x (SignedStress) from Pa into the stress unit.
    std::string Stress(double x) const;
    std::string SignedStress(double x) const;
    // Dimensionless factors: |x| or as stored.
    std::string Factor(double x) const;
    std::string SignedFactor(double x) const;
    // A quotient or ratio as stored; one that is not a finite number shows no number.
    std::string Quotient(double x) const;
    std::string Limit() const;
    // "<" when |x| is at most the ratio limit (the member passes at equality), else ">"; a
    // quotient that is not finite never compares "<".
    std::string Comparison(double x) const;
    std::string Text(UINT id) const;

private:
    const EC5_Context& context_;
    const EC5_CalcRecord& record_;
    double stressFactor_;
};

// The line of a check family as a run that stopped shows it: the formula's left-hand side (the
// line up to its first " = "), "not checkable" and why; never the quotients of a check that was
// not made. A line of a run that was made, or an empty one, stays as it is.
void MarkNotCheckable(const EC5_Context& context, std::string& out);
// The line as MarkNotCheckable leaves it.
std::string MarkedNotCheckable(const EC5_Context& context, std::string line);

// demand / divisor as the lines show it: 0 for no demand, not a number when the divisor is not
// above the zero tolerance under a demand.
double LineQuotient(double demand, double divisor);

}  // namespace timberfw
