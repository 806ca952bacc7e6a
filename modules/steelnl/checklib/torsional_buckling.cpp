// Torsional and flexural-torsional buckling from the critical forces of the member (NEN 6771),
// on curve c.
#include <cmath>

#include "modules/steelnl/checklib/check_lines.h"
#include "modules/steelnl/checklib/check_ratio.h"
#include "modules/steelnl/checklib/member_buckling.h"
#include "modules/steelnl/checklib/member_section.h"
#include "modules/steelnl/checklib/nlib_settings.h"
#include "modules/steelnl/checklib/point_strengths.h"
#include "modules/steelnl/checklib/section_resistances.h"

namespace nenlib {
namespace {


// The form of buckling: which critical force, which result slot, its clauses and message.
struct TorsionalForm {
    // A pointer to member, so that one function can serve both forms and read the critical force
    // that belongs to each.
    float NLIB_MemberData::*criticalForce;
    // Index into TorsionalSlenderness and TorsionalFactor; the two forms need different slots or
    // the second check would overwrite the first.
    int resultIndex;
    int16_t clause2;
    int16_t clause3;
    int16_t noCriticalForceMessage;
};

constexpr TorsionalForm kTorsional{&NLIB_MemberData::CriticalForceT, 0, 22209, 22414, 18};
constexpr TorsionalForm kFlexuralTorsional{&NLIB_MemberData::CriticalForceTF, 1, 22213, 22417, 40};

// omega scaled by fy / fy,use: a class-4 point keeps its ratio on the full yield strength.
float StrengthFactor(float omega, const NLIB_Point* point)
{
    // Without a point there is no strength to compare, so omega stays as it is.
    if (!point) return omega;
    const float fyUse = YieldStrengthInUse(nullptr, *point);
    // With omega 0.6, fy 235 and 188 in use the factor is 0.6 * 235 / 188 = 0.75. The test above 0
    // keeps a zero strength out of the division.
    return fyUse > 0.0f ? omega * point->Fy / fyUse : omega;
}

void CheckTorsionalForm(const NLIB_Context* context, NLIB_Model* model, const TorsionalForm& form)
{
    if (!IsNenVariant(context) || !model) return;
    const float Ncr = model->Member.*form.criticalForce;
    // Written as a negation so that NaN is caught as well as zero and negative values.
    // SetMemberFlags starts both critical forces at 0, so a member that gets no later value ends
    // here with a message instead of a check line.
    if (!(Ncr > 0.0f)) {
        AddMessage(context, &model->CheckLineCount, &model->CheckLines, 0, 0.0f, kStandardNen6771, form.clause2,
                   form.clause3, form.noCriticalForceMessage);
        return;
    }
    const MemberSection m = LocateMemberSection(*model);
    const float Nc = AxialResistance(context, model->Sections, model->Materials, &model->Geometry, m.number);
    // Nc 400000 and Ncr 100000 give sqrt(4) = 2 before the floor is applied.
    const float lambda = FlooredSlenderness(std::sqrt(Nc / Ncr));
    const float factor = StrengthFactor(BucklingReductionFactor(kCurveC, lambda), m.point);
    NLIB_MemberResults& r = model->Results;
    // Only the stored slenderness is replaced by 0 when it is not finite; the factor above was
    // already taken from the unreplaced value.
    r.TorsionalSlenderness[form.resultIndex] = std::isfinite(lambda) ? lambda : 0.0f;
    r.TorsionalFactor[form.resultIndex] = factor;
    const float ratio = DemandRatio(r.MaxCompression, factor * Nc);
    AddCheckLine(context, &model->CheckLineCount, &model->CheckLines, 0, 0.0f, kStandardNen6771, form.clause2,
                 form.clause3, 0.0f, 0, 0.0f, 0.0f, 0.0f, ratio);
}

}  // namespace

// Fills result slot 0 and leaves the flexural-torsional results alone.
void CheckTorsionalBuckling(const NLIB_Context* context, NLIB_Model* model)
{
    CheckTorsionalForm(context, model, kTorsional);
}

void CheckFlexuralTorsionalBuckling(const NLIB_Context* context, NLIB_Model* model)
{
    CheckTorsionalForm(context, model, kFlexuralTorsional);
}

}  // namespace nenlib
