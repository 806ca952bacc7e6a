#include "modules/steelnl/run_check_library.h"

#include "hostapi/memb_definition.h"
#include "modules/steelnl/checklib/check_lines.h"
#include "modules/steelnl/checklib/check_ratio.h"
#include "modules/steelnl/checklib/force_activity.h"
#include "modules/steelnl/checklib/nlib_arrays.h"
#include "modules/steelnl/checklib/member_checks.h"
#include "modules/steelnl/checklib/nlib_messages.h"
#include "modules/steelnl/checklib/nlib_model_arrays.h"
#include "modules/steelnl/checklib/point_location.h"
#include "modules/steelnl/checklib/validate_input.h"
#include "modules/steelnl/library_input.h"
#include "modules/steelnl/library_results.h"
#include "modules/steelnl/nen_calc.h"
#include "modules/steelnl/nen_codes.h"
#include "modules/steelnl/plastic_moduli.h"

using namespace nenlib;

namespace {

// ResultKind by force case (tension, compression, neither) and bending (none, y, z, both).
constexpr SHORT kResultKinds[3][4] = {{0, 5, 6, 7}, {4, 5, 6, 7}, {0, 1, 2, 3}};

SHORT ResultKind(const NLIB_ForceActivity& a)
{
    const int forceCase = a.Tension ? 0 : (a.Compression ? 1 : 2);
    const int bending = (a.BendingY ? 1 : 0) + (a.BendingZ ? 2 : 0);
    return kResultKinds[forceCase][bending];
}

}  // namespace

SHORT ReportLibraryInputError(const NLIB_Context* context, NLIB_Model& m, int16_t error)
{
    int16_t section = -1;
    LocatePointSegment(&m.Geometry, 0, &section, nullptr, nullptr);
    AddMessage(context, &m.CheckLineCount, &m.CheckLines, 0, 0.0f, 0, 0, 0, error);
    if (error != kErrSectionType) return NEN_Calc::kNotCheckable;
    if (section >= 0 && section < CountSectionArray(m.Sections) && m.Sections[section].Type == 0)
        AddMessage(context, &m.CheckLineCount, &m.CheckLines, 0, 0.0f, 0, 0, 0, kMsgUnknownSectionType);
    return NEN_Calc::kSectionNotChecked;
}

namespace {

void ClearLateralBuckling(NLIB_MemberData& d)
{
    d.LtbLengthAtPoint = 0.0f;
    for (int entry : {kWorkLtbLength1, kWorkLtbLength2, kWorkBracingInterval1, kWorkBracingInterval2}) d.Work[entry] = 0.0f;
}

// A check line at the ratio cap stands for a check that could not be evaluated (a resistance or
// section value it needs is 0 or not finite) or a demand out of all proportion: either way the
// member is not checkable, with a message that says so.
bool HasUnevaluableCheck(const NLIB_Model& m)
{
    for (int16_t i = 0; i < m.CheckLineCount; ++i) {
        if (m.CheckLines[i].Status >= 0 && m.CheckLines[i].Ratio >= kUnevaluableRatio) return true;
    }
    return false;
}

SHORT CheckMember(const NLIB_Context* context, NLIB_Model& m)
{
    if (!RunMemberChecks(context, &m)) return NEN_Calc::kSectionNotChecked;
    if (HasUnevaluableCheck(m)) {
        AddMessage(context, &m.CheckLineCount, &m.CheckLines, 0, 0.0f, 0, 0, 0, kMsgCheckNotEvaluable);
        return NEN_Calc::kNotCheckable;
    }
    float ratio = 0.0f;
    FindGoverningCheckLine(context, m.CheckLineCount, m.CheckLines, &ratio, nullptr);
    return ratio <= kPassingRatio ? NEN_Calc::kPasses : NEN_Calc::kFails;
}

// Why the member is not checked, as the message to add: a host value that does not fit the
// library, a material that is not steel, then the input validation's error; 0 to check it.
int16_t StopReason(const NLIB_Context* context, const NLIB_Model& m, int16_t outOfRange, const MAT_MatData& material)
{
    if (outOfRange) return outOfRange;
    if (!IsSteel(material)) return kMsgMaterialNotSteel;
    return ValidateLibraryInput(context, m.Header, m.Sections, m.InitialSections, m.Materials, &m.Geometry, &m.Member);
}

}  // namespace

SHORT RunCheckLibrary(NEN_Calc& calc)
{
    const MEMB_CodeCalcData& member = calc.Definition->CodeCalc;
    const CALC_Param& param = *calc.Param;
    NLIB_Context context;
    NLIB_Model model{};
    const NLIB_ModelArrays arrays(model);
    int16_t outOfRange = 0;
    if (!BuildLibraryInput(&context, member, param, *calc.State, calc.Results, &model, &outOfRange))
        return NEN_Calc::kNotCheckable;
    ComputePlasticModuli(param.Profile, param.Profile.ShapeCode, &calc.Results.PlasticModulusY,
                         &calc.Results.PlasticModulusZ);
    DetermineForceActivity(&context, model.Header, model.Sections, model.InitialSections, model.Materials,
                           &model.Geometry, &model.Member, 0, &model.Activity);
    calc.State->ResultKind = ResultKind(model.Activity);
    // Type 12 clears the lateral-buckling lengths before the validation, which then asks a
    // reference length only of a member checked for lateral buckling.
    if (member.LatBuckType == kNoLateralBuckling) ClearLateralBuckling(model.Member);
    const int16_t error = StopReason(&context, model, outOfRange, param.Material);
    const SHORT result = error ? ReportLibraryInputError(&context, model, error) : CheckMember(&context, model);
    CopyLibraryResults(&context, model, param.Profile.ShapeCode, calc.Results);
    return result;
}
