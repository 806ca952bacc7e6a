// The module's keys of the host's report template: block conditions "Name=Value" and the value
// keys replaced by a text. Keys are compared whole and case-sensitively; every other key is the
// base's.
#include <algorithm>
#include <string_view>

#include "hostapi/fwc/dsn_texts.h"
#include "modules/steelnl/nen_detailed_results.h"

namespace {

using ObjectText = int (CALC_ResultsPresentationInterface::*)(CString&);

enum class KeyKind { HostText, MaterialName, SectionModulusY, SectionModulusZ, Object, Value, VerifLine, PassOrFail, ForceComment };

struct ReportKey {
    const char* key;
    KeyKind kind;
    ObjectText object = nullptr;
    NEN_ValueText value = NEN_ValueText::AxialResistance;
    SHORT line = 0;
    SHORT component = 0;
};

constexpr ReportKey Object(const char* key, ObjectText object) { return {key, KeyKind::Object, object}; }
constexpr ReportKey Value(const char* key, NEN_ValueText value)
{
    return {key, KeyKind::Value, nullptr, value};
}
constexpr ReportKey Verif(const char* key, SHORT line, SHORT component)
{
    return {key, KeyKind::VerifLine, nullptr, NEN_ValueText::AxialResistance, line, component};
}

using R = CALC_ResultsPresentationInterface;

constexpr SHORT kMaterialText = 23193;

const ReportKey kReportKeys[] = {
    {"Material", KeyKind::HostText},
    {"MaterialName", KeyKind::MaterialName},
    {"SecModY", KeyKind::SectionModulusY},
    {"SecModZ", KeyKind::SectionModulusZ},
    Object("ForNcsd", &R::Object_N),
    Object("MomMysd", &R::Object_MY),
    Object("MomMzsd", &R::Object_MZ),
    Object("ForVysd", &R::Object_QY),
    Object("ForVzsd", &R::Object_QZ),
    Object("ForMxsd", &R::Object_MX),
    Object("SectClass", &R::Object_CLASS_OF_SECT),
    Object("ForVyud", &R::Object_VP_Y),
    Object("ForVzud", &R::Object_VP_Z),
    Object("LoadLevel", &R::Object_LOADLEVEL_VAL),
    Object("LatBuckLengthLg", &R::Object_LD),
    Object("BuckLsysy", &R::Object_LY),
    Object("BuckLefy", &R::Object_LF_Y),
    Object("BuckLay", &R::Object_LA_Y),
    Object("BuckLsysz", &R::Object_LZ),
    Object("BuckLefz", &R::Object_LF_Z),
    Object("BuckLaz", &R::Object_LA_Z),
    Value("ForNcud", NEN_ValueText::AxialResistance),
    Value("MomMyud", NEN_ValueText::MomMyud),
    Value("MomMvyud", NEN_ValueText::MomMvyud),
    Value("MomMnvyud", NEN_ValueText::MomMnvyud),
    Value("MomMzud", NEN_ValueText::MomMzud),
    Value("MomMvzud", NEN_ValueText::MomMvzud),
    Value("MomMnvzud", NEN_ValueText::MomMnvzud),
    Value("LatBuckLengthL1", NEN_ValueText::LatBuckLengthL1),
    Value("LatBuckC1", NEN_ValueText::LatBuckC1),
    Value("LatBuckC2", NEN_ValueText::LatBuckC2),
    Value("LatBuckC", NEN_ValueText::LatBuckC),
    Value("LatBuckKred", NEN_ValueText::LatBuckKred),
    Value("LatBuckMke", NEN_ValueText::LatBuckMke),
    Value("LatBuckLa_rel", NEN_ValueText::LatBuckLa_rel),
    Value("LatBuckOmegaBuc", NEN_ValueText::LatBuckOmegaBuc),
    Value("BuckMyequsd", NEN_ValueText::BuckMyequsd),
    Value("BuckFvtoty", NEN_ValueText::BuckFvtoty),
    Value("BuckNy", NEN_ValueText::BuckNy),
    Value("BuckChiy", NEN_ValueText::BuckChiy),
    Value("BuckWybuc", NEN_ValueText::BuckWybuc),
    Value("BuckMzequsd", NEN_ValueText::BuckMzequsd),
    Value("BuckFvtotz", NEN_ValueText::BuckFvtotz),
    Value("BuckNz", NEN_ValueText::BuckNz),
    Value("BuckChiz", NEN_ValueText::BuckChiz),
    Value("BuckWzbuc", NEN_ValueText::BuckWzbuc),
    Verif("VerifLine1C1", 1, 1), Verif("VerifLine1C2", 1, 2), Verif("VerifLine1C3", 1, 3),
    Verif("VerifLine2C1", 2, 1), Verif("VerifLine2C2", 2, 2), Verif("VerifLine2C3", 2, 3),
    Verif("VerifLine3C1", 3, 1), Verif("VerifLine3C2", 3, 2), Verif("VerifLine3C3", 3, 3),
    Verif("VerifLine4C1", 4, 1), Verif("VerifLine4C2", 4, 2), Verif("VerifLine4C3", 4, 3),
    Verif("VerifLine5C1", 5, 1), Verif("VerifLine5C2", 5, 2), Verif("VerifLine5C3", 5, 3),
    {"MemPassOrFail", KeyKind::PassOrFail},
    {"MsgForcAct", KeyKind::ForceComment},
};

const ReportKey* FindKey(const CString& key)
{
    const std::string_view wanted(key.GetString());
    for (const ReportKey& row : kReportKeys) {
        if (wanted == row.key) return &row;
    }
    return nullptr;
}

const char* OnOff(bool on) { return on ? "ON" : "OFF"; }

}  // namespace

// The elastic modulus uses the smaller of I/d1 and I/d2; a fibre distance not above 0 gives no
// modulus, and a section without one shows 0.
CString NEN_DetailedResults::SectionModulusText(int axis) const
{
    const PROF_ProfData& p = Param.Profile;
    const bool plastic = Results.SectionClass == 1 || Results.SectionClass == 2;
    SHORT label = 0;
    double modulus = 0.0;
    if (plastic) {
        label = axis == 0 ? 21011 : 21012;
        modulus = axis == 0 ? Results.PlasticModulusY : Results.PlasticModulusZ;
    } else {
        label = axis == 0 ? 21009 : 21010;
        const double inertia = axis == 0 ? p.Iy : p.Iz;
        bool found = false;
        const double distances[] = {axis == 0 ? p.FibreY1 : p.FibreZ1, axis == 0 ? p.FibreY2 : p.FibreZ2};
        for (double distance : distances) {
            if (distance <= 1e-12) continue;
            modulus = found ? std::min(modulus, inertia / distance) : inertia / distance;
            found = true;
        }
    }
    CString text;
    text.Format("%s=%s %s", DSN_MsgText(label), Format(kPrecisionModulus, modulus * ProfVolNormToUser()).GetString(),
                UserProfVolName().GetString());
    return text;
}

CString NEN_DetailedResults::MaterialNameText()
{
    CString text;
    text.Format("%s       %s = %s %s", GetMaterLineComponent(2, 4).GetString(), GetMaterLineComponent(3, 1).GetString(),
                GetMaterLineComponent(3, 2).GetString(), GetMaterLineComponent(3, 3).GetString());
    return text;
}

int NEN_DetailedResults::RecognizedPQ(CString key, CString& text, CString& other)
{
    const ReportKey* row = FindKey(key);
    if (row == nullptr) return CALC_CodePresentationInterface::RecognizedPQ(key, text, other);
    switch (row->kind) {
    case KeyKind::HostText: text.Format("%s", DSN_MsgText(kMaterialText)); break;
    case KeyKind::MaterialName: text = MaterialNameText(); break;
    case KeyKind::SectionModulusY: text = SectionModulusText(0); break;
    case KeyKind::SectionModulusZ: text = SectionModulusText(1); break;
    case KeyKind::Object: (this->*(row->object))(text); break;
    case KeyKind::Value: ValueText(row->value, text); break;
    case KeyKind::VerifLine: GetVerifLine(row->line, row->component, text); break;
    case KeyKind::PassOrFail: ElemYESorNO(text); break;
    case KeyKind::ForceComment: ForcesActivityComment(text); break;
    }
    return 1;
}

int NEN_DetailedResults::IsStatement(CString statement)
{
    const int equals = statement.Find('=');
    if (equals < 0) return CALC_CodePresentationInterface::IsStatement(statement);
    const CString name = statement.Left(equals);
    const CString expected = statement.Mid(equals + 1);

    CString answer;
    if (name == "Buckling") {
        SHORT y = 0;
        SHORT z = 0;
        Object_BUCKCOEF_Y(y);
        Object_BUCKCOEF_Z(z);
        answer = OnOff(!(y == 11 && z == 11));
    } else if (name == "LaterBuck") {
        SHORT type = 0;
        Object_LATERBUCK(type);
        answer = OnOff(type != 12);
    } else if (name == "IsMsgForcAct") {
        CString comment;
        answer = OnOff(ForcesActivityComment(comment) != 0);
    } else {
        for (SHORT line = 1; line <= 5; ++line) {
            CString lineName;
            lineName.Format("IsVerifLine%d", line);
            if (name == lineName) answer = OnOff(IsVerifLineShown(line));
        }
    }
    if (expected == answer) return 1;
    return CALC_CodePresentationInterface::IsStatement(statement);
}
