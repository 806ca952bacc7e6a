// The module's keys of the host's report template: block conditions "Name=Value" and the value
// keys replaced by a text. Keys are compared whole and case-sensitively, found through an index
// sorted once; every other key is the base's.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "common/modulecore/name_index.h"
#include "hostapi/fwc/dsn_texts.h"
#include "modules/steelnl/nen_detailed_results.h"

namespace {

using ObjectText = int (CALC_ResultsPresentationInterface::*)(CString&);

enum class KeyKind { HostText, MaterialName, SectionModulusY, SectionModulusZ, Object, Value, VerifLine, PassOrFail, ForceComment };

struct ReportKey {
    std::string_view name;
    KeyKind kind;
    ObjectText object = nullptr;
    NEN_ValueText value = NEN_ValueText::AxialResistance;
    SHORT line = 0;
    SHORT component = 0;
};

constexpr ReportKey Object(std::string_view key, ObjectText object) { return {key, KeyKind::Object, object}; }
constexpr ReportKey Value(std::string_view key, NEN_ValueText value)
{
    return {key, KeyKind::Value, nullptr, value};
}
constexpr ReportKey Verif(std::string_view key, SHORT line, SHORT component)
{
    return {key, KeyKind::VerifLine, nullptr, NEN_ValueText::AxialResistance, line, component};
}

using Pres = CALC_ResultsPresentationInterface;

constexpr SHORT kMaterialText = 23193;

constexpr auto kReportKeys = std::to_array<ReportKey>({
    {"Material", KeyKind::HostText},
    {"MaterialName", KeyKind::MaterialName},
    {"SecModY", KeyKind::SectionModulusY},
    {"SecModZ", KeyKind::SectionModulusZ},
    Object("ForNcsd", &Pres::Object_N),
    Object("MomMysd", &Pres::Object_MY),
    Object("MomMzsd", &Pres::Object_MZ),
    Object("ForVysd", &Pres::Object_QY),
    Object("ForVzsd", &Pres::Object_QZ),
    Object("ForMxsd", &Pres::Object_MX),
    Object("SectClass", &Pres::Object_CLASS_OF_SECT),
    Object("ForVyud", &Pres::Object_VP_Y),
    Object("ForVzud", &Pres::Object_VP_Z),
    Object("LoadLevel", &Pres::Object_LOADLEVEL_VAL),
    Object("LatBuckLengthLg", &Pres::Object_LD),
    Object("BuckLsysy", &Pres::Object_LY),
    Object("BuckLefy", &Pres::Object_LF_Y),
    Object("BuckLay", &Pres::Object_LA_Y),
    Object("BuckLsysz", &Pres::Object_LZ),
    Object("BuckLefz", &Pres::Object_LF_Z),
    Object("BuckLaz", &Pres::Object_LA_Z),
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
});

const ReportKey* FindKey(const CString& key)
{
    static constexpr auto kIndex = modulecore::IndexByName(kReportKeys);
    const std::optional<std::size_t> found = kIndex.Find(std::string_view(key.GetString()));
    return found ? &kReportKeys[*found] : nullptr;
}

// The conditions "Name=Value" the module answers: Value is ON or OFF.
enum class Condition { Buckling, LateralBuckling, ForceComment, VerifLine };

struct ConditionName {
    std::string_view name;
    Condition condition;
    SHORT line = 0;
};

constexpr auto kConditions = std::to_array<ConditionName>({
    {"Buckling", Condition::Buckling},
    {"LaterBuck", Condition::LateralBuckling},
    {"IsMsgForcAct", Condition::ForceComment},
    {"IsVerifLine1", Condition::VerifLine, 1},
    {"IsVerifLine2", Condition::VerifLine, 2},
    {"IsVerifLine3", Condition::VerifLine, 3},
    {"IsVerifLine4", Condition::VerifLine, 4},
    {"IsVerifLine5", Condition::VerifLine, 5},
});

const ConditionName* FindCondition(std::string_view name)
{
    static constexpr auto kIndex = modulecore::IndexByName(kConditions);
    const std::optional<std::size_t> found = kIndex.Find(name);
    return found ? &kConditions[*found] : nullptr;
}

const char* OnOff(bool on) { return on ? "ON" : "OFF"; }

// Whether the condition is ON for the results.
bool Holds(NEN_DetailedResults& results, const ConditionName& condition)
{
    switch (condition.condition) {
    case Condition::Buckling: {
        SHORT y = 0;
        SHORT z = 0;
        results.Object_BUCKCOEF_Y(y);
        results.Object_BUCKCOEF_Z(z);
        return !(y == 11 && z == 11);
    }
    case Condition::LateralBuckling: {
        SHORT type = 0;
        results.Object_LATERBUCK(type);
        return type != 12;
    }
    case Condition::ForceComment: {
        CString comment;
        return results.ForcesActivityComment(comment) != 0;
    }
    case Condition::VerifLine: return results.IsVerifLineShown(condition.line);
    }
    return false;
}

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
    return Labelled(label, Formatted(kPrecisionModulus, modulus * ProfVolNormToUser()), UserProfVolName());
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
    case KeyKind::HostText: text = DSN_MsgText(kMaterialText); break;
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

// A name the module does not answer compares its value with an empty answer, as an answer of
// neither ON nor OFF.
int NEN_DetailedResults::IsStatement(CString statement)
{
    const std::string_view text(statement.Str());
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return CALC_CodePresentationInterface::IsStatement(statement);
    const ConditionName* condition = FindCondition(text.substr(0, equals));
    const std::string_view answer = condition ? OnOff(Holds(*this, *condition)) : "";
    if (text.substr(equals + 1) == answer) return 1;
    return CALC_CodePresentationInterface::IsStatement(statement);
}
