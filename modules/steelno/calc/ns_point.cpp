#include "modules/steelno/calc/ns_point.h"

#include <cmath>

#include "common/codefw/definition_record.h"
#include "common/codefw/not_checkable.h"
#include "modules/steelno/calc/ns_reasons.h"

namespace steelno {

namespace {
constexpr int kFlagClear = 0;
constexpr int kFlagSet = 1;
}  // namespace

void ReadPointData(NsPoint& p)
{
    codefw::CheckAccessors& in = p.in;
    p.forces = {in.GetValue(kValueN), in.GetValue(kValueMy), in.GetValue(kValueMz), in.GetValue(kValueVy),
                in.GetValue(kValueVz)};
    p.sec = steelsect::ReadSectionData(in, kFlagClear);
    p.secFlagged = steelsect::ReadSectionData(in, kFlagSet);
    p.material = {in.GetMaterialValue(kMaterialE), in.GetMaterialValue(kMaterialFy), in.GetMaterialValue(kMaterialFu)};
}

double ResolvedLength(NsPoint& p, int k)
{
    if (k < 1 || k > kLengthCount) return 0.0;
    const double length = p.def.Length[static_cast<std::size_t>(k - 1)];
    if (!std::isfinite(length)) {
        p.Refuse(kReasonNotEvaluable);
        return 0.0;
    }
    if (length >= 0.0) return length;
    const double member = p.in.GetMemberLength();
    if (!codefw::HasMemberLength(member)) {
        p.Refuse(codefw::kReasonRelativeLength);
        return 0.0;
    }
    return -length * member;
}

}  // namespace steelno
