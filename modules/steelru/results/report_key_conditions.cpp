// Condition keys: the answers that keep or drop blocks of the report template.
#include <array>
#include <optional>

#include "common/modulecore/name_index.h"
#include "modules/steelru/results/report_keys.h"
#include "modules/steelru/results/snip_fields.h"

namespace steelru {
namespace key_conditions {
namespace {

using ConditionKey = codefw::ConditionKey;
using LineOp = void (RES_Results::*)(std::string&);

constexpr int kLevelWithoutLateralBuckling = 2;
constexpr int kLatBuckTypeChecked = 0;
constexpr int kLatBuckTypeOff = 2;

std::string OnOff(bool on) { return on ? "ON" : "OFF"; }

bool Flag(const RES_Results& results, LONG flag) { return (results.GetResultRecord().Flags & flag) != 0; }

SHORT BuckTypeY(const RES_Results& results)
{
    SHORT type = 0;
    results.GetBuckTypeY(type);
    return type;
}

SHORT BuckTypeZ(const RES_Results& results)
{
    SHORT type = 0;
    results.GetBuckTypeZ(type);
    return type;
}

// Load types print from 0: -1 (no part) is 0.
int LoadTypeY(const RES_Results& results)
{
    SHORT type = 0;
    results.GetLoadTypeY(type);
    return type + 1;
}

int LoadTypeZ(const RES_Results& results)
{
    SHORT type = 0;
    results.GetLoadTypeZ(type);
    return type + 1;
}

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

template <LineOp op>
std::string LineShown(RES_Results& results)
{
    std::string line;
    (results.*op)(line);
    return OnOff(!line.empty());
}

std::string Numbered(const char* word, int number) { return word + std::to_string(number); }

constexpr std::array kConditionKeys{
    ConditionKey{"IsWebCtrl",
                 AnswerOf<[](RES_Results& r) { return OnOff(snip::LocStabWeb(r.GetResultRecord()) > 0.0); }>},
    ConditionKey{"IsFlangeCtrl",
                 AnswerOf<[](RES_Results& r) {
                     return OnOff(snip::LocStabFlange(r.GetResultRecord()) > 0.0);
                 }>},
    // Handled, but never shown.
    ConditionKey{"IsMsg_5_27_NOCHECK", AnswerOf<[](RES_Results&) { return std::string(); }>},
    ConditionKey{"IsMsg_5_30_NOCHECK", AnswerOf<[](RES_Results&) { return std::string(); }>},
    ConditionKey{"Buckling",
                 AnswerOf<[](RES_Results& r) {
                     const bool none = BuckTypeY(r) == kNoBucklingType && BuckTypeZ(r) == kNoBucklingType;
                     return OnOff(!none && !Flag(r, kFlagNoFlexuralBuckling));
                 }>},
    ConditionKey{"BuckY", AnswerOf<[](RES_Results& r) { return Numbered("BuckTypeY", BuckTypeY(r)); }>},
    ConditionKey{"BuckZ", AnswerOf<[](RES_Results& r) { return Numbered("BuckTypeZ", BuckTypeZ(r)); }>},
    ConditionKey{"LoadCaseY",
                 AnswerOf<[](RES_Results& r) {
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
                     return Numbered("LatBuckType", LatBuckState(r) != 0 ? kLatBuckTypeChecked : kLatBuckTypeOff);
                 }>},
    ConditionKey{"LoadL",
                 AnswerOf<[](RES_Results& r) {
                     const bool off = LatBuckState(r) == 0 || Flag(r, kFlagNoLateralBuckling);
                     return Numbered("LoadLevel", off ? kLevelWithoutLateralBuckling : r.GetMembDef().LoadLevel);
                 }>},
    ConditionKey{"IsVerifLine1", AnswerOf<&LineShown<&RES_Results::GetVerifLine1>>},
    ConditionKey{"IsVerifLine2", AnswerOf<&LineShown<&RES_Results::GetVerifLine2>>},
    ConditionKey{"IsVerifLine3", AnswerOf<&LineShown<&RES_Results::GetVerifLine3>>},
    ConditionKey{"IsVerifLine4", AnswerOf<&LineShown<&RES_Results::GetVerifLine4>>},
    ConditionKey{"IsVerifLine5", AnswerOf<&LineShown<&RES_Results::GetVerifLine5>>},
    ConditionKey{"IsVerifLine6", AnswerOf<&LineShown<&RES_Results::GetVerifLine6>>},
};

}  // namespace
}  // namespace key_conditions

const codefw::ConditionKey* FindConditionKey(std::string_view key)
{
    static constexpr auto kIndex = modulecore::IndexByName(key_conditions::kConditionKeys);
    const std::optional<std::size_t> found = kIndex.Find(key);
    return found ? &key_conditions::kConditionKeys[*found] : nullptr;
}

}  // namespace steelru
