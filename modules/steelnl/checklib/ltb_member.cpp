#include "modules/steelnl/checklib/ltb_member.h"

#include "modules/steelnl/checklib/point_location.h"
#include "modules/steelnl/checklib/section_resistances.h"

namespace nenlib {
namespace {

float MomentYAt(const NLIB_Model& model, HeaderEntry entry)
{
    const int16_t point = model.Header[entry];
    if (!model.Member.Forces || point < 1 || point > model.Geometry.PointCount) return 0.0f;
    return model.Member.Forces[point - 1].My;
}

}  // namespace

bool LocateLtbMember(const NLIB_Model& model, LtbMember* member)
{
    int16_t section = -1;
    int16_t material = -1;
    int16_t point = -1;
    LocatePointSegment(&model.Geometry, 0, &section, &material, &point);
    if (section < 0 || material < 0 || !model.Sections || !model.Materials) return false;
    member->Section = &model.Sections[section];
    member->Material = &model.Materials[material];
    member->Point = static_cast<int16_t>(point < 0 ? 1 : point + 1);
    return true;
}

float LtbMomentResistance(const NLIB_Context* context, const NLIB_Model& model, const LtbMember& member)
{
    float moment[2] = {0.0f, 0.0f};
    BendingResistances(context, model.Sections, model.Materials, &model.Geometry, member.Point, moment);
    return moment[0];
}

void SpanEndMoments(const NLIB_Model& model, float* MA, float* MB)
{
    *MA = MomentYAt(model, kEndPointA);
    *MB = MomentYAt(model, kOtherEndPoint);
}

}  // namespace nenlib
