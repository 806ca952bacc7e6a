#include "modules/steelnl/checklib/member_section.h"

#include <algorithm>
#include <cmath>

#include "modules/steelnl/checklib/nlib_arrays.h"
#include "modules/steelnl/checklib/point_location.h"

namespace nenlib {
namespace {

constexpr float kSmallestResistance = 1e-12f;
constexpr NLIB_PointForces kNoForces{};

}  // namespace

MemberSection LocateMemberSection(const NLIB_Section* sections, const NLIB_Material* materials,
                                  const NLIB_Geometry& geometry)
{
    int16_t sectionIndex = -1, materialIndex = -1, pointIndex = -1;
    LocatePointSegment(&geometry, 0, &sectionIndex, &materialIndex, &pointIndex);
    MemberSection m;
    if (sectionIndex >= 0 && sectionIndex < CountSectionArray(sections)) m.section = &sections[sectionIndex];
    if (materialIndex >= 0 && materialIndex < CountMaterialArray(materials)) m.material = &materials[materialIndex];
    const int points = std::min<int>(geometry.PointCount, CountPointArray(geometry.Points));
    if (pointIndex >= 0 && pointIndex < points) {
        m.point = &geometry.Points[pointIndex];
        m.pointNo = static_cast<int16_t>(pointIndex + 1);
    }
    return m;
}

const NLIB_PointForces& PointForcesOf(const NLIB_Model& model, int16_t point)
{
    if (point < 1 || point > CountForceArray(model.Member.Forces)) return kNoForces;
    return model.Member.Forces[point - 1];
}

float DemandRatio(float demand, float resistance)
{
    const float magnitude = std::fabs(demand);
    if (magnitude == 0.0f) return 0.0f;
    if (!(resistance > kSmallestResistance)) return kUnevaluableRatio;
    const float ratio = magnitude / resistance;
    return std::isfinite(ratio) ? ratio : kUnevaluableRatio;
}

}  // namespace nenlib
