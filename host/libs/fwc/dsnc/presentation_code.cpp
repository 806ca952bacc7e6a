// The host's bodies of the code-results presentation base: what its copies of the member's
// records answer, and placeholders for what only the host knows.
#include <utility>

#include "host/libs/fwc/dsnc/member_verdict.h"
#include "host/libs/fwc/dsnc/presentation_placeholder.h"
#include "hostapi/fwc/code_presentation.h"
#include "platform/text/archive.h"

using host::dsnc::Placeholder;

namespace {
constexpr const char* kCode = "code";
// The cell of the material lines that names the material.
constexpr SHORT kMaterialNameLine = 2;
constexpr SHORT kMaterialNameColumn = 4;
}  // namespace

// Loads the parameters and the state together: both are kept only when the whole read succeeded.
void CALC_CodePresentationInterface::Serialize(CArchive& archive)
{
    CALC_ResultsPresentationInterface::Serialize(archive);
    if (archive.IsStoring()) {
        Param.Serialize(archive);
        State.Serialize(archive);
        return;
    }
    CALC_Param param(Param);
    CALC_ResultsState state(State);
    param.Serialize(archive);
    state.Serialize(archive);
    if (!archive.IsGood()) return;
    Param = std::move(param);
    State = std::move(state);
}

double CALC_CodePresentationInterface::GetValue(SHORT) { return kPresentationBaseValue; }

int CALC_CodePresentationInterface::GetData(MEMB_Definition& definition, CALC_Param& param)
{
    definition = Definition;
    param = Param;
    return 1;
}

CALC_ResultsState* CALC_CodePresentationInterface::GetResultsState() { return &State; }
SHORT CALC_CodePresentationInterface::GetMaxMaterLineNo() { return kPresentationBaseAnswer; }
int CALC_CodePresentationInterface::IsMaterLineActive(SHORT) { return kPresentationBaseAnswer; }
SHORT CALC_CodePresentationInterface::GetMaterLineType(SHORT) { return kPresentationBaseAnswer; }

// The host's material record holds the material's name; the other cells are the module's.
CString CALC_CodePresentationInterface::GetMaterLineComponent(SHORT line, SHORT column)
{
    if (line == kMaterialNameLine && column == kMaterialNameColumn) return CString(Param.Material.Name);
    return Placeholder(kCode, "GetMaterLineComponent", line, column);
}

SHORT CALC_CodePresentationInterface::ProfileCODE() { return Param.Profile.ShapeCode; }
CString CALC_CodePresentationInterface::ProfileName() { return CString(Param.Profile.SectionName); }
CString CALC_CodePresentationInterface::MaterialName() { return CString(Param.Material.Name); }
CString CALC_CodePresentationInterface::Group() { return Placeholder(kCode, "Group"); }
CString CALC_CodePresentationInterface::LoadCase() { return Placeholder(kCode, "LoadCase"); }
CString CALC_CodePresentationInterface::Point() { return Placeholder(kCode, "Point"); }
CString CALC_CodePresentationInterface::Coordinate() { return Placeholder(kCode, "Coordinate"); }
// The verdict the object's results state holds.
void CALC_CodePresentationInterface::ElemYESorNO(CString& text)
{
    text = CString(host::dsnc::VerdictText(host::dsnc::VerdictOf(State)));
}

SHORT CALC_CodePresentationInterface::ElemYESorNO() { return host::dsnc::VerdictNumber(host::dsnc::VerdictOf(State)); }

PROF_ProfData* CALC_CodePresentationInterface::GetProfData()
{
    return ProfData ? ProfData.get() : &Param.Profile;
}
