/*
 * Fills the shared point with its forces, section values and material values through the
 * accessors, then tests the forces and section values. Later steps work on these stored copies, so
 * this has to run before them. A bad value does not stop the reading: the point is refused at the
 * end, and the steps that follow look at Refused().
 */
#include "modules/steeluk/calc/bs_point.h"

#include <initializer_list>

#include "common/modulecore/physical_range.h"
#include "common/steelsect/section_reading.h"
#include "modules/steeluk/calc/bs_reasons.h"

namespace steeluk {
namespace {

constexpr int kFlagClear = 0;
constexpr int kFlagSet = 1;
constexpr int kSecDeductedWidth = 14;
constexpr int kSecWebPlateDepth = 3;
constexpr int kSecBoxPlateWidth = 8;

bool AllPhysical(std::initializer_list<double> values)
{
    for (double value : values)
        if (!modulecore::IsPhysicalMagnitude(value)) return false;
    return true;
}

// Lists the section fields one by one, so a field added to the reading is tested only once it is
// added here too.
bool SectionPhysical(const steelsect::SectionData& s)
{
    return AllPhysical({s.h, s.d, s.b, s.b2, s.tw, s.tf, s.t12, s.tf2, s.r, s.d16, s.d17, s.d18, s.d19, s.It, s.Iy,
                        s.Iz, s.A, s.Av24, s.Av25, s.Wpl26, s.Wpl27});
}

}  // namespace

void ReadPointData(BsPoint& p)
{
    codefw::CheckAccessors& in = p.in;
    p.forces = {in.GetValue(kValueN), in.GetValue(kValueMy), in.GetValue(kValueMz), in.GetValue(kValueFvy),
                in.GetValue(kValueFvz)};
    p.sec = steelsect::ReadSectionData(in, kFlagClear);
    p.secFlagged = steelsect::ReadSectionData(in, kFlagSet);
    p.deductedWidth = in.GetSectionValue(kSecDeductedWidth, kFlagClear);
    p.webPlateDepth = in.GetSectionValue(kSecWebPlateDepth, kFlagClear);
    p.flangePlateWidth = in.GetSectionValue(kSecBoxPlateWidth, kFlagClear);
    p.material = {in.GetMaterialValue(kMaterialE), in.GetMaterialValue(kMaterialFy)};
    const BsForces& f = p.forces;
    // Tested before the section: since the first reason is kept, a point with both faults reports
    // its forces.
    if (!AllPhysical({f.N, f.My, f.Mz, f.Fvy, f.Fvz})) p.Refuse(kReasonInvalidForces);
    const bool platesPhysical = AllPhysical({p.deductedWidth, p.webPlateDepth, p.flangePlateWidth});
    if (!SectionPhysical(p.sec) || !SectionPhysical(p.secFlagged) || !platesPhysical) p.Refuse(kReasonInvalidSection);
}

}  // namespace steeluk
