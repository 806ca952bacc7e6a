// Condition keys: the answers that keep or drop blocks of the report template.
#include <array>

#include "common/codefw/results/axis_state_lines.h"
#include "common/modulecore/find_by_name.h"
#include "modules/steeluk/results/report_keys.h"

namespace steeluk {
namespace key_conditions {
namespace {

using ConditionKey = codefw::ConditionKey;
using codefw::OnOff;

// Buckling type 12 shows the picture of type 13.
constexpr SHORT kBuckTypeShownAs13 = 12;
constexpr SHORT kBuckType13 = 13;

using codefw::Numbered;

// Turns the getters' output parameter into a return value. The two axis getters are not const
// because they read the host's axial force, so the results must be passed non-const here.
SHORT Getter(RES_Results& results, void (RES_Results::*get)(SHORT&)) { return codefw::ShortState(results, get); }
// When lateral-torsional buckling was not checked this gives 2, so LatBT still answers with a
// number while LaterBuck is off.
SHORT LatBuckType(const RES_Results& results) { return codefw::ShortState(results, &RES_Results::GetLatBuckType); }

// Every type but 12 passes unchanged, including 9 for an axis without a buckling check.
int BuckPicture(SHORT type) { return type == kBuckTypeShownAs13 ? kBuckType13 : type; }

const CODE_Result& Rec(const RES_Results& results) { return results.GetResultRecord(); }

constexpr std::array kConditionKeys{
    ConditionKey{"Buckling",
                 AnswerOf<[](RES_Results& r) {
                     // One checked axis is enough to keep the block: types 1 and 9 give on, 9 and
                     // 9 give off, as with zero or tensile axial force.
                     const bool none = Getter(r, &RES_Results::GetBuckTypeY) == kNoBucklingPicture &&
                                       Getter(r, &RES_Results::GetBuckTypeZ) == kNoBucklingPicture;
                     return OnOff(!none);
                 }>},
    ConditionKey{"LatBT", AnswerOf<[](RES_Results& r) { return Numbered("LatBuckType", LatBuckType(r)); }>},
    ConditionKey{"LaterBuck",
                 AnswerOf<[](RES_Results& r) { return OnOff(LatBuckType(r) != kLaterBuckNotChecked); }>},
    ConditionKey{"BuckY",
                 AnswerOf<[](RES_Results& r) {
                     // A compressed, checked axis with support condition 12 is numbered 13;
                     // without compression it is numbered 9.
                     return Numbered("BuckTypeY", BuckPicture(Getter(r, &RES_Results::GetBuckTypeY)));
                 }>},
    ConditionKey{"BuckZ",
                 AnswerOf<[](RES_Results& r) {
                     return Numbered("BuckTypeZ", BuckPicture(Getter(r, &RES_Results::GetBuckTypeZ)));
                 }>},
    // A point not checkable shows its reason in line 1.
    ConditionKey{"VerifLine1",
                 AnswerOf<[](RES_Results& r) { return OnOff(Rec(r).GoverningUFS != 0 || r.NotCheckable()); }>},
    ConditionKey{"VerifLine2", AnswerOf<[](RES_Results& r) { return OnOff(Rec(r).GoverningShear != 0); }>},
    ConditionKey{"VerifLine3", AnswerOf<[](RES_Results&) { return OnOff(true); }>},
    ConditionKey{"VerifLine4", AnswerOf<[](RES_Results& r) { return OnOff(Rec(r).GoverningLTB != 0); }>},
};
// A key added or removed must change this count too.
static_assert(kConditionKeys.size() == 9);

}  // namespace
}  // namespace key_conditions

const codefw::ConditionKey* FindConditionKey(std::string_view key)
{
    return modulecore::FindByName<key_conditions::kConditionKeys>(key);
}

}  // namespace steeluk
