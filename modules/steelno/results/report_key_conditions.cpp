// Condition keys: the answers that keep or drop blocks of the report template.
#include <array>

#include "common/codefw/results/axis_state_lines.h"
#include "common/modulecore/find_by_name.h"
#include "modules/steelno/results/report_keys.h"

namespace steelno {
namespace key_conditions {
namespace {

using ConditionKey = codefw::ConditionKey;
using codefw::OnOff;

constexpr int kLoadTypeOther = 5;

using codefw::Numbered;

SHORT Getter(RES_Results& results, void (RES_Results::*get)(SHORT&)) { return codefw::ShortState(results, get); }
SHORT LatBuckOn(const RES_Results& results) { return codefw::ShortState(results, &RES_Results::IsLatBuckOn); }

// Load types 0..3 print as 1..4; any other as 5.
int LoadTypeWord(SHORT loadType) { return loadType >= 0 && loadType <= 3 ? loadType + 1 : kLoadTypeOther; }

bool CompressedAbout(RES_Results& results, SHORT axisOn)
{
    return results.AxisConsidered(axisOn, kLoadTypeCompression);
}

const CODE_Result& Rec(const RES_Results& results) { return results.GetResultRecord(); }

constexpr std::array kConditionKeys{
    ConditionKey{"Buckling",
                 AnswerOf<[](RES_Results& r) {
                     const bool none = Getter(r, &RES_Results::GetBuckTypeY) == kNoBucklingPicture &&
                                       Getter(r, &RES_Results::GetBuckTypeZ) == kNoBucklingPicture;
                     return OnOff(!none);
                 }>},
    ConditionKey{"LoadCaseY",
                 AnswerOf<[](RES_Results& r) {
                     return OnOff(CompressedAbout(r, Rec(r).BuckActiveY) || LatBuckOn(r) != 0);
                 }>},
    ConditionKey{"LoadCaseZ", AnswerOf<[](RES_Results& r) { return OnOff(CompressedAbout(r, Rec(r).BuckActiveZ)); }>},
    ConditionKey{"LatBT", AnswerOf<[](RES_Results& r) { return Numbered("LatBuckType", LatBuckOn(r)); }>},
    ConditionKey{"LaterBuck", AnswerOf<[](RES_Results& r) { return OnOff(LatBuckOn(r) != 0); }>},
    ConditionKey{"BuckY",
                 AnswerOf<[](RES_Results& r) { return Numbered("BuckTypeY", Getter(r, &RES_Results::GetBuckTypeY)); }>},
    ConditionKey{"BuckZ",
                 AnswerOf<[](RES_Results& r) { return Numbered("BuckTypeZ", Getter(r, &RES_Results::GetBuckTypeZ)); }>},
    // Read from the definition as it stands: LoadCaseY and LoadCaseZ decide whether the block shows.
    ConditionKey{"LoadY",
                 AnswerOf<[](RES_Results& r) {
                     return Numbered("LoadTypeY", LoadTypeWord(r.GetMembDef().params.LoadY));
                 }>},
    ConditionKey{"LoadZ",
                 AnswerOf<[](RES_Results& r) {
                     return Numbered("LoadTypeZ", LoadTypeWord(r.GetMembDef().params.LoadZ));
                 }>},
    // A point not checkable shows its reason in line 1.
    ConditionKey{"VerifLine1",
                 AnswerOf<[](RES_Results& r) { return OnOff(Rec(r).UfsGoverning != 0 || r.NotCheckable()); }>},
    ConditionKey{"VerifLine2", AnswerOf<[](RES_Results& r) { return OnOff(Rec(r).UfsShearGoverning != 0); }>},
    ConditionKey{"VerifLine3", AnswerOf<[](RES_Results&) { return OnOff(true); }>},
    ConditionKey{"VerifLine4", AnswerOf<[](RES_Results& r) { return OnOff(Rec(r).UfbLtActive != 0); }>},
    ConditionKey{"MsgClass4",
                 AnswerOf<[](RES_Results& r) { return OnOff((Rec(r).CheckFlags & kFlagNoEffectiveSection) != 0); }>},
};
static_assert(kConditionKeys.size() == 14);

}  // namespace
}  // namespace key_conditions

const codefw::ConditionKey* FindConditionKey(std::string_view key)
{
    return modulecore::FindByName<key_conditions::kConditionKeys>(key);
}

}  // namespace steelno
