// The largest spacing of lateral restraints of a member whose moment exceeds the elastic moment
// (NEN 6770), and its check on the governing interval.
#include <algorithm>
#include <cmath>
#include <limits>

#include "modules/steelnl/checklib/compression_chord.h"
#include "modules/steelnl/checklib/located_point.h"
#include "modules/steelnl/checklib/ltb_moments.h"
#include "modules/steelnl/checklib/member_section.h"
#include "modules/steelnl/checklib/nlib_settings.h"
#include "modules/steelnl/checklib/section_resistances.h"

namespace nenlib {
namespace {

// limit = (base - slope |M| / Mu,y) iz, kept within lowest iz and highest iz.
struct SpacingRule {
    float base;
    float slope;
    float lowest;
    float highest;
    int16_t group;
};

constexpr SpacingRule kGrades235And275{65.0f, 50.0f, 40.0f, 65.0f, 1};
constexpr SpacingRule kGrade355{50.0f, 40.0f, 30.0f, 50.0f, 2};
constexpr float kSlenderWebChordFactor = 20.0f;
constexpr int16_t kSlenderWebGroup = 3;
constexpr int16_t kStatusOffset = 4;  // the lateral-buckling status is 4 + group

const SpacingRule& RuleOfGrade(int16_t gradeClass)
{
    return gradeClass == 1 || gradeClass == 2 ? kGrades235And275 : kGrade355;
}

// |M| / Mu: 0 without moment, unbounded when there is no resistance.
float MomentShare(float M, float Mu)
{
    if (M == 0.0f) return 0.0f;
    return Mu > 1e-12f ? std::fabs(M) / Mu : std::numeric_limits<float>::infinity();
}

// The reference length of the lateral-buckling side of moment M.
float BracingReferenceLength(const NLIB_MemberData& member, float M)
{
    const int side = M >= 0.0f ? 1 : 0;
    const int16_t type = member.LtbType[side];
    return type >= 2 && type <= 5 ? member.Work[kWorkLtbReference1 + side] : member.Length;
}

bool SlenderWebRuleApplies(const NLIB_MemberData& member)
{
    return member.StandardId == 1 || member.StandardId == kStandardNen6771;
}

// The moment of largest magnitude at the calculation point and the two member ends.
float GoverningMoment(const NLIB_Model& model)
{
    float M = model.Header[kCalcPoint] > 0 ? HeaderForces(model, kCalcPoint).My : 0.0f;
    for (HeaderEntry end : {kEndPointA, kOtherEndPoint}) {
        const float atEnd = HeaderForces(model, end).My;
        if (std::fabs(atEnd) > std::fabs(M)) M = atEnd;
    }
    return M;
}

}  // namespace

void MaxBracingSpacing(const NLIB_Context* context, const NLIB_Model* model, float M, float* limit, int16_t* group)
{
    float spacing = 0.0f;
    int16_t spacingGroup = 0;
    const MemberSection m = model ? LocateMemberSection(*model) : MemberSection{};
    if (IsNenVariant(context) && m.section) {
        float Mu[2] = {0.0f, 0.0f};
        BendingResistances(context, model->Sections, model->Materials, &model->Geometry, m.number, Mu);
        const float iz = m.section->Props[kPropRadiusZ];
        const SpacingRule& rule = RuleOfGrade(m.material ? m.material->GradeClass : 0);
        const float factor = std::clamp(rule.base - rule.slope * MomentShare(M, Mu[0]), rule.lowest, rule.highest);
        spacing = factor * iz;
        spacingGroup = rule.group;
        if (SlenderWebRuleApplies(model->Member) &&
            WebSlendernessFactor(*m.section, BracingReferenceLength(model->Member, M)) < 1.0f) {
            float ic = 0.0f;
            CompressionChordProperties(context, model->Sections, static_cast<int16_t>(m.section - model->Sections), 0,
                                       nullptr, nullptr, nullptr, &ic, nullptr);
            if (spacing > kSlenderWebChordFactor * ic) {
                spacing = kSlenderWebChordFactor * ic;
                spacingGroup = kSlenderWebGroup;
            }
        }
    }
    if (limit) *limit = spacing;
    if (group) *group = spacingGroup;
}

// The side the lateral-buckling check passes in is recomputed here, from the end moments and the
// fitted uniform load, as the side whose length is compared.
void CheckBracingSpacing(const NLIB_Context* context, NLIB_Model* model, int16_t /*side*/, int16_t* status)
{
    if (!IsNenVariant(context) || !model || !status) return;
    const MemberSection m = LocateMemberSection(*model);
    if (!m.section) return;
    const float M = GoverningMoment(*model);
    const float Mel = (m.point ? m.point->Fy : 0.0f) * m.section->Props[kPropWelY1];
    if (Mel >= std::fabs(M)) return;
    float limit = 0.0f;
    int16_t group = 0;
    MaxBracingSpacing(context, model, M, &limit, &group);
    const NLIB_MemberData& member = model->Member;
    const int16_t compressed = CompressedSide(HeaderForces(*model, kEndPointA).My,
                                              HeaderForces(*model, kOtherEndPoint).My, member.EquivalentLoad1,
                                              member.Length);
    const float length = member.Work[compressed == 0 ? kWorkLtbLength1 : kWorkLtbLength2];
    if (length > limit) *status = static_cast<int16_t>(kStatusOffset + group);
}

}  // namespace nenlib
