// The detailed results: the conditions on the copies that decide which texts are shown, the
// standard fields of the results dialog, and the numbers and texts of the summary.
#include "modules/steelnl/nen_detailed_results.h"

#include <string>

#include "hostapi/fwc/dsn_texts.h"
#include "modules/steelnl/member_lengths.h"
#include "modules/steelnl/nen_codes.h"

namespace {

constexpr double kCompressionThreshold = 1e-12;  // N above this is compression
constexpr SHORT kNoFlexuralBuckling = 11;
constexpr SHORT kNoLoadLevel = -1;

// The buckling-with-bending check of NEN 6771 about y and z.
constexpr SHORT kStandardNen6771 = 26771;
constexpr SHORT kBucklingClauseY = 22492;
constexpr SHORT kBucklingClauseZ = 22493;

}  // namespace

CString NEN_DetailedResults::Labelled(SHORT label, const std::string& value, const CString& unit)
{
    CString text = Labelled(label, value);
    text += ' ';
    text += unit;
    return text;
}

CString NEN_DetailedResults::Labelled(SHORT label, const std::string& value)
{
    CString text(DSN_MsgText(label));
    text += '=';
    text += value.c_str();
    return text;
}

double NEN_DetailedResults::AxialForce() const { return Param.Forces.PointFx; }
bool NEN_DetailedResults::IsCompressed() const { return AxialForce() > kCompressionThreshold; }

double NEN_DetailedResults::FvtotY() const { return Param.Forces.Fvtoty; }
double NEN_DetailedResults::FvtotZ() const { return Param.Forces.Fvtotz; }

bool NEN_DetailedResults::IsBucklingActive(int axis) const
{
    if (!IsCompressed()) return false;
    return (axis == 0 ? Results.BucklingYChecked : Results.BucklingZChecked) != 0;
}

bool NEN_DetailedResults::HasBucklingCheckLine(int axis) const
{
    const SHORT clause = axis == 0 ? kBucklingClauseY : kBucklingClauseZ;
    for (std::size_t i = 0; i < Results.StoredLineCount(); ++i) {
        if (Results.LineStatus[i] >= 0 && Results.LinePoint[i] == kMemberPoint &&
            Results.LineClause1[i] == kStandardNen6771 && Results.LineClause3[i] == clause)
            return true;
    }
    return false;
}


CString NEN_DetailedResults::LengthText(SHORT label, double value) const
{
    return Labelled(label, L(value), UserLengthName());
}

CString NEN_DetailedResults::ForceText(SHORT label, double value) const
{
    return Labelled(label, F(value), UserForceName());
}

CString NEN_DetailedResults::MomentText(SHORT label, double value) const
{
    return Labelled(label, M(value), UserMomentName());
}

CString NEN_DetailedResults::NumberText(SHORT label, double value) const
{
    return Labelled(label, P(value));
}

int NEN_DetailedResults::Object_N(CString& text)
{
    text = ForceText(IsCompressed() ? 21954 : 21956, AxialForce());
    return 1;
}

int NEN_DetailedResults::Object_QY(CString& text)
{
    text = ForceText(21958, Param.Forces.PointFy);
    return 1;
}

int NEN_DetailedResults::Object_QZ(CString& text)
{
    text = ForceText(21960, Param.Forces.PointFz);
    return 1;
}

int NEN_DetailedResults::Object_MY(CString& text)
{
    text = MomentText(21962, Param.Forces.PointMy);
    return 1;
}

int NEN_DetailedResults::Object_MZ(CString& text)
{
    text = MomentText(21964, Param.Forces.PointMz);
    return 1;
}

int NEN_DetailedResults::Object_MX(CString& text)
{
    text = MomentText(21966, Param.Forces.PointMx);
    return 1;
}

int NEN_DetailedResults::Object_VP_Y(CString& text)
{
    text = ForceText(21976, Results.ForVyud);
    return 1;
}

int NEN_DetailedResults::Object_VP_Z(CString& text)
{
    text = ForceText(21978, Results.ForVzud);
    return 1;
}

int NEN_DetailedResults::Object_CLASS_OF_SECT(CString& text)
{
    text = Labelled(21968, std::to_string(static_cast<int>(Results.SectionClass)));
    return 1;
}

int NEN_DetailedResults::Object_LY(CString& text)
{
    text = IsBucklingActive(0) ? LengthText(22008, CheckedSystemLength(Definition.CodeCalc, 0)) : CString();
    return 1;
}

int NEN_DetailedResults::Object_LZ(CString& text)
{
    text = IsBucklingActive(1) ? LengthText(22010, CheckedSystemLength(Definition.CodeCalc, 1)) : CString();
    return 1;
}

int NEN_DetailedResults::Object_LF_Y(CString& text)
{
    text = IsBucklingActive(0) ? LengthText(22012, CheckedBucklingLength(Definition.CodeCalc, 0)) : CString();
    return 1;
}

int NEN_DetailedResults::Object_LF_Z(CString& text)
{
    text = IsBucklingActive(1) ? LengthText(22014, CheckedBucklingLength(Definition.CodeCalc, 1)) : CString();
    return 1;
}

int NEN_DetailedResults::Object_LA_Y(CString& text)
{
    text = IsBucklingActive(0) ? NumberText(22016, Results.LambdaRelY) : CString();
    return 1;
}

int NEN_DetailedResults::Object_LA_Z(CString& text)
{
    text = IsBucklingActive(1) ? NumberText(22018, Results.LambdaRelZ) : CString();
    return 1;
}

int NEN_DetailedResults::Object_LOADLEVEL_VAL(CString& text)
{
    text = IsLateralBucklingActive() ? NumberText(22068, Definition.CodeCalc.LoadLevelValue) : CString();
    return 1;
}

int NEN_DetailedResults::Object_LD(CString& text)
{
    text = IsLateralBucklingActive() ? LengthText(22070, Results.LatBuckLengthLg) : CString();
    return 1;
}

int NEN_DetailedResults::Object_BUCKCOEF_Y(SHORT& type)
{
    type = IsBucklingActive(0) ? Definition.CodeCalc.BucklingTypeY : kNoFlexuralBuckling;
    return 1;
}

int NEN_DetailedResults::Object_BUCKCOEF_Z(SHORT& type)
{
    type = IsBucklingActive(1) ? Definition.CodeCalc.BucklingTypeZ : kNoFlexuralBuckling;
    return 1;
}

int NEN_DetailedResults::Object_LATERBUCK(SHORT& type)
{
    type = IsLateralBucklingActive() ? Definition.CodeCalc.LatBuckType : kNoLateralBuckling;
    return 1;
}

int NEN_DetailedResults::Object_LOADLEVEL(SHORT& type)
{
    type = IsLateralBucklingActive() ? Definition.CodeCalc.LoadLevelType : kNoLoadLevel;
    return 1;
}

double NEN_DetailedResults::GetValue(SHORT kind)
{
    switch (kind) {
    case 1: return Results.LambdaRelY;
    case 2: return Results.LambdaRelZ;
    case 3: return LargestRatio(Results);
    default: return CALC_CodePresentationInterface::GetValue(kind);
    }
}

CString NEN_DetailedResults::SlendY()
{
    return IsBucklingActive(0) ? CString(P(Results.LambdaRelY)) : CString();
}

CString NEN_DetailedResults::SlendZ()
{
    return IsBucklingActive(1) ? CString(P(Results.LambdaRelZ)) : CString();
}

CString NEN_DetailedResults::Ratio()
{
    return MemberNotChecked() ? HostText(kNenNotCheckableText) : CString(P(GetValue(3)));
}
