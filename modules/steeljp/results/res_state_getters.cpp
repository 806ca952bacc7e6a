// The buckling, load and lateral-buckling state that the report and the dialog show per axis.
#include "modules/steeljp/results/res_results.h"

namespace steeljp {

namespace {

constexpr SHORT kBuckTypeNotShown = 12;
constexpr SHORT kLoadTypeNotShown = -1;
constexpr SHORT kStateAxialOnly = 4;  // axial compression alone: no moment, no load type

// Flexural buckling about an axis plays a part: compression, and the axis was checked.
bool AxisBuckled(const CODE_Result& r, SHORT axisFlag) { return r.sigN > 0.0 && axisFlag == 1; }

}  // namespace

// A point not checkable made no lateral-buckling check, whatever its reset flags say.
void RES_Results::IsLatBuckOff(SHORT& off) const
{
    const bool checked = GetMembDef().latBuckType != 0 && (GetResultRecord().flags & kFlagNoLateralBuckling) == 0 &&
                         codefw::HoldsWorkedValues(*this);
    off = checked ? 0 : 1;
}

void RES_Results::GetBuckTypeY(SHORT& type) const
{
    type = AxisBuckled(GetResultRecord(), GetResultRecord().buckY) ? GetMembDef().buckTypeY : kBuckTypeNotShown;
}

void RES_Results::GetBuckTypeZ(SHORT& type) const
{
    type = AxisBuckled(GetResultRecord(), GetResultRecord().buckZ) ? GetMembDef().buckTypeZ : kBuckTypeNotShown;
}

void RES_Results::GetLoadTypeY(SHORT& type) const
{
    const CODE_Result& r = GetResultRecord();
    type = AxisBuckled(r, r.buckY) && r.stressState != kStateAxialOnly ? GetMembDef().lbmType1 : kLoadTypeNotShown;
}

void RES_Results::GetLoadTypeZ(SHORT& type) const
{
    const CODE_Result& r = GetResultRecord();
    type = AxisBuckled(r, r.buckZ) && r.stressState != kStateAxialOnly ? GetMembDef().lbmType2 : kLoadTypeNotShown;
}

}  // namespace steeljp
