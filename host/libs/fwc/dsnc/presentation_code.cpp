// The host's bodies of the code-results presentation base: what its copies of the member's
// records answer, and placeholders for what only the host knows.
#include <utility>

#include "host/libs/fwc/dsnc/presentation_placeholder.h"
#include "hostapi/fwc/code_presentation.h"
#include "platform/text/archive.h"

using host::dsnc::Placeholder;

namespace {
constexpr const char* kCode = "code";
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

CString CALC_CodePresentationInterface::GetMaterLineComponent(SHORT line, SHORT column)
{
    return Placeholder(kCode, "GetMaterLineComponent", line, column);
}

SHORT CALC_CodePresentationInterface::ProfileCODE() { return Param.Profile.ShapeCode; }
CString CALC_CodePresentationInterface::ProfileName() { return CString(Param.Profile.SectionName); }
CString CALC_CodePresentationInterface::MaterialName() { return CString(Param.Material.Name); }
CString CALC_CodePresentationInterface::Group() { return Placeholder(kCode, "Group"); }
CString CALC_CodePresentationInterface::LoadCase() { return Placeholder(kCode, "LoadCase"); }
CString CALC_CodePresentationInterface::Point() { return Placeholder(kCode, "Point"); }
CString CALC_CodePresentationInterface::Coordinate() { return Placeholder(kCode, "Coordinate"); }
void CALC_CodePresentationInterface::ElemYESorNO(CString& text) { text = Placeholder(kCode, "ElemYESorNO"); }
SHORT CALC_CodePresentationInterface::ElemYESorNO() { return kPresentationBaseAnswer; }

PROF_ProfData* CALC_CodePresentationInterface::GetProfData()
{
    return ProfData ? ProfData.get() : &Param.Profile;
}
