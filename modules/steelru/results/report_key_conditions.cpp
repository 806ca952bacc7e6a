// Condition keys: the answers that keep or drop blocks of the report template.
#include <array>

#include "common/codefw/results/axis_state_lines.h"
#include "common/modulecore/find_by_name.h"
#include "modules/steelru/results/report_keys.h"
#include "modules/steelru/results/snip_fields.h"

namespace steelru {
namespace key_conditions {
namespace {

using ConditionKey = codefw::ConditionKey;
using codefw::BuckTypeY;
using codefw::BuckTypeZ;
using codefw::LoadTypeY;
using codefw::LoadTypeZ;
using codefw::OnOff;

// LoadL reports this level whenever lateral buckling is off, whatever level the definition stores.
constexpr int kLevelWithoutLateralBuckling = 2;
// These numbers run opposite to the lateral-buckling switch: 0 stands for checked here, while a
// state of 0 stands for not checked.
constexpr int kLatBuckTypeChecked = 0;
constexpr int kLatBuckTypeOff = 2;

bool Flag(const RES_Results& results, LONG flag) { return (results.GetResultRecord().Flags & flag) != 0; }

// Wraps the getter's output parameter. A 0 has several causes that callers can't tell apart: the
// definition's switch is 0, the flag ruled the check out, or the point was not checkable.
SHORT LatBuckState(const RES_Results& results)
{
    SHORT state = 0;
    results.GetLatBuckState(state);
    return state;
}

bool LateralBuckling(const RES_Results& results)
{
    return LatBuckState(results) != 0 && !Flag(results, kFlagNoLateralBuckling);
}

using codefw::Numbered;

// The lambdas must stay free of captures, because each one is passed to AnswerOf as a template
// argument.
constexpr std::array kConditionKeys{
    ConditionKey{"IsWebCtrl",
                 AnswerOf<[](RES_Results& r) { return OnOff(snip::LocStabWeb(r.GetResultRecord()) > 0.0); }>},
    ConditionKey{"IsFlangeCtrl",
                 AnswerOf<[](RES_Results& r) {
                     // The comparison is strict, so a ratio of 0 drops the block, and so does one
                     // that is not a number.
                     return OnOff(snip::LocStabFlange(r.GetResultRecord()) > 0.0);
                 }>},
    // Handled, but never shown.
    ConditionKey{"IsMsg_5_27_NOCHECK", AnswerOf<[](RES_Results&) { return std::string(); }>},
    ConditionKey{"IsMsg_5_30_NOCHECK", AnswerOf<[](RES_Results&) { return std::string(); }>},
    ConditionKey{"Buckling",
                 AnswerOf<[](RES_Results& r) {
                     // One buckled axis is enough to keep the block. With 13 about y and type 3
                     // about z, none is false and only the flag can still drop it.
                     const bool none = BuckTypeY(r) == kNoBucklingType && BuckTypeZ(r) == kNoBucklingType;
                     return OnOff(!none && !Flag(r, kFlagNoFlexuralBuckling));
                 }>},
    ConditionKey{"BuckY", AnswerOf<[](RES_Results& r) { return Numbered("BuckTypeY", BuckTypeY(r)); }>},
    ConditionKey{"BuckZ", AnswerOf<[](RES_Results& r) { return Numbered("BuckTypeZ", BuckTypeZ(r)); }>},
    ConditionKey{"LoadCaseY",
                 AnswerOf<[](RES_Results& r) {
                     // Unlike Buckling, this looks at its own axis alone, but the flag still drops
                     // the load-case blocks of both axes together.
                     return OnOff(BuckTypeY(r) != kNoBucklingType && !Flag(r, kFlagNoFlexuralBuckling));
                 }>},
    ConditionKey{"LoadY", AnswerOf<[](RES_Results& r) { return Numbered("LoadTypeY", LoadTypeY(r)); }>},
    ConditionKey{"LoadCaseZ",
                 AnswerOf<[](RES_Results& r) {
                     return OnOff(BuckTypeZ(r) != kNoBucklingType && !Flag(r, kFlagNoFlexuralBuckling));
                 }>},
    ConditionKey{"LoadZ", AnswerOf<[](RES_Results& r) { return Numbered("LoadTypeZ", LoadTypeZ(r)); }>},
    ConditionKey{"LaterBuck", AnswerOf<[](RES_Results& r) { return OnOff(LateralBuckling(r)); }>},
    // Type 1 never occurs.
    ConditionKey{"LatBT",
                 AnswerOf<[](RES_Results& r) {
                     // Only zero or nonzero counts here: a state of 1 or 3 gives type 0, a state
                     // of 0 gives type 2.
                     return Numbered("LatBuckType", LatBuckState(r) != 0 ? kLatBuckTypeChecked : kLatBuckTypeOff);
                 }>},
    ConditionKey{"LoadL",
                 AnswerOf<[](RES_Results& r) {
                     // The definition's level counts only after a check that ran, so both signs of
                     // a missing check are tested before it is read.
                     const bool off = LatBuckState(r) == 0 || Flag(r, kFlagNoLateralBuckling);
                     return Numbered("LoadLevel", off ? kLevelWithoutLateralBuckling : r.GetMembDef().LoadLevel);
                 }>},
    ConditionKey{"IsVerifLine1", AnswerOf<&codefw::VerifLineShownOf<1>>},
    ConditionKey{"IsVerifLine2", AnswerOf<&codefw::VerifLineShownOf<2>>},
    ConditionKey{"IsVerifLine3", AnswerOf<&codefw::VerifLineShownOf<3>>},
    ConditionKey{"IsVerifLine4", AnswerOf<&codefw::VerifLineShownOf<4>>},
    ConditionKey{"IsVerifLine5", AnswerOf<&codefw::VerifLineShownOf<5>>},
    ConditionKey{"IsVerifLine6", AnswerOf<&codefw::VerifLineShownOf<6>>},
};

}  // namespace
}  // namespace key_conditions

const codefw::ConditionKey* FindConditionKey(std::string_view key)
{
    return modulecore::FindByName<key_conditions::kConditionKeys>(key);
}

}  // namespace steelru
