// The host's bodies of the presentation base: the reference host answers placeholders where it
// has nothing of its own.
#include "host/libs/fwc/dsnc/presentation_placeholder.h"
#include "hostapi/fwc/results_presentation.h"

using host::dsnc::Placeholder;

namespace {
// First word of the placeholders made here, so a text that reaches the user shows it came from
// these base bodies.
constexpr const char* kBase = "base";
}  // namespace

// Adds no field of its own to what UNIT_ToUser archives; the profile held in ProfData is not
// written by this body.
void CALC_ResultsPresentationInterface::Serialize(CArchive& archive) { UNIT_ToUser::Serialize(archive); }
void CALC_ResultsPresentationInterface::DeActive() {}
// The argument is ignored here and in the bodies below that leave it unnamed: every line number
// gets the same constant.
double CALC_ResultsPresentationInterface::GetValue(SHORT) { return kPresentationBaseValue; }
int CALC_ResultsPresentationInterface::IsDeflDepOK(SHORT) { return kPresentationBaseAnswer; }
int CALC_ResultsPresentationInterface::IsDeflDepl(SHORT) { return kPresentationBaseAnswer; }
double CALC_ResultsPresentationInterface::DeflDepl(SHORT) { return kPresentationBaseValue; }
int CALC_ResultsPresentationInterface::BlockCount(CString) { return kPresentationBaseAnswer; }
int CALC_ResultsPresentationInterface::IsStatement(CString) { return kPresentationBaseAnswer; }
// Leaves the text as it came, unlike RecognizedPQ, which overwrites its text before giving the
// same answer.
int CALC_ResultsPresentationInterface::ReplaceMark(CString&) { return kPresentationBaseAnswer; }

// Writes only the second argument. The third stays as the caller passed it, so it holds no result
// after this body. Key "N" gives the text "[base RecognizedPQ N]".
int CALC_ResultsPresentationInterface::RecognizedPQ(CString key, CString& text, CString&)
{
    text = Placeholder(kBase, "RecognizedPQ", key);
    return kPresentationBaseAnswer;
}

SHORT CALC_ResultsPresentationInterface::GetMaxProfLineNo() { return kPresentationBaseAnswer; }
int CALC_ResultsPresentationInterface::IsProfLineActive(SHORT) { return kPresentationBaseAnswer; }
SHORT CALC_ResultsPresentationInterface::GetProfLineType(SHORT) { return kPresentationBaseAnswer; }

// No range check against GetMaxProfLineNo: any line and column give a text, such as "[base
// GetProfLineComponent 3 2]".
CString CALC_ResultsPresentationInterface::GetProfLineComponent(SHORT line, SHORT column)
{
    return Placeholder(kBase, "GetProfLineComponent", line, column);
}

SHORT CALC_ResultsPresentationInterface::GetMaxServiceLineNo() { return kPresentationBaseAnswer; }
int CALC_ResultsPresentationInterface::IsServiceLineActive(SHORT) { return kPresentationBaseAnswer; }
SHORT CALC_ResultsPresentationInterface::GetServiceLineType(SHORT) { return kPresentationBaseAnswer; }

// Carries its own operation name, so a service line's text differs from that of a profile line
// with the same numbers.
CString CALC_ResultsPresentationInterface::GetServiceLineComponent(SHORT line, SHORT column)
{
    return Placeholder(kBase, "GetServiceLineComponent", line, column);
}

SHORT CALC_ResultsPresentationInterface::Code() { return kPresentationBaseAnswer; }
int CALC_ResultsPresentationInterface::IsMembersVerif() { return kPresentationBaseAnswer; }
int CALC_ResultsPresentationInterface::IsGroupsVerif() { return kPresentationBaseAnswer; }
int CALC_ResultsPresentationInterface::IsDimensioning() { return kPresentationBaseAnswer; }
int CALC_ResultsPresentationInterface::IsOptimization() { return kPresentationBaseAnswer; }
// Does not look at ProfData, even when GetProfData has a profile to give; the detailed-design
// presentation answers from its Param instead.
SHORT CALC_ResultsPresentationInterface::ProfileCODE() { return kPresentationBaseAnswer; }
CString CALC_ResultsPresentationInterface::ProfileName() { return Placeholder(kBase, "ProfileName"); }
CString CALC_ResultsPresentationInterface::MaterialName() { return Placeholder(kBase, "MaterialName"); }
CString CALC_ResultsPresentationInterface::Group() { return Placeholder(kBase, "Group"); }
CString CALC_ResultsPresentationInterface::Member() { return Placeholder(kBase, "Member"); }
CString CALC_ResultsPresentationInterface::Point() { return Placeholder(kBase, "Point"); }
CString CALC_ResultsPresentationInterface::Coordinate() { return Placeholder(kBase, "Coordinate"); }

// This overload writes through the reference; the one without arguments gives the numeric
// constant.
void CALC_ResultsPresentationInterface::ElemYESorNO(CString& text)
{
    text = Placeholder(kBase, "ElemYESorNO");
}

SHORT CALC_ResultsPresentationInterface::ElemYESorNO() { return kPresentationBaseAnswer; }
CString CALC_ResultsPresentationInterface::SlendY() { return Placeholder(kBase, "SlendY"); }
CString CALC_ResultsPresentationInterface::SlendZ() { return Placeholder(kBase, "SlendZ"); }
CString CALC_ResultsPresentationInterface::Ratio() { return Placeholder(kBase, "Ratio"); }
// Lends the pointer while ProfData keeps the ownership, so the caller must not delete it. Null
// when no profile is held; the detailed-design body then falls back to the profile in its Param.
PROF_ProfData* CALC_ResultsPresentationInterface::GetProfData() { return ProfData.get(); }

// The reference host keeps no comment on the force activity.
int CALC_ResultsPresentationInterface::ForcesActivityComment(CString& text)
{
    // Emptied so that a text left from an earlier call is not taken for a comment.
    text = CString();
    return 0;
}
