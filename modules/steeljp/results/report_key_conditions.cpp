// Condition keys: the answers that switch blocks of the report template on or off.
#include <array>
#include <optional>
#include <initializer_list>

#include "common/modulecore/name_index.h"
#include "modules/steeljp/results/report_keys.h"

namespace steeljp {

namespace {

using LineOp = void (RES_Results::*)(std::string&);

using codefw::BuckTypeY;
using codefw::BuckTypeZ;
using codefw::LoadTypeY;
using codefw::LoadTypeZ;
using codefw::OnOff;

constexpr SHORT kBuckTypeNone = 11;     // the definition's "no buckling about this axis"
constexpr SHORT kBuckTypeNoLoad = 13;

bool AnyLine(RES_Results& results, std::initializer_list<LineOp> ops)
{
    std::string line;
    for (LineOp op : ops) {
        (results.*op)(line);
        if (!line.empty()) return true;
    }
    return false;
}

// Nor does a point not checkable make one.
bool NoFlexuralBuckling(const RES_Results& results)
{
    return (results.GetResultRecord().flags & kFlagNoFlexuralBuckling) != 0 || !codefw::HoldsWorkedValues(results);
}

bool LateralBuckling(const RES_Results& results)
{
    SHORT off = 1;
    results.IsLatBuckOff(off);
    return off == 0;
}

template <LineOp op>
std::string LineShown(RES_Results& results)
{
    return OnOff(AnyLine(results, {op}));
}

constexpr std::array kConditionKeys{
    ConditionKey{"IsWebCtrl", AnswerOf<[](RES_Results& r) { return OnOff(r.GetResultRecord().webCheck > 0.0); }>},
    ConditionKey{"IsFlangeCtrl",
                 AnswerOf<[](RES_Results& r) { return OnOff(r.GetResultRecord().flangeCheck > 0.0); }>},
    ConditionKey{"IsOmegaCalc", AnswerOf<[](RES_Results&) { return OnOff(false); }>},
    ConditionKey{"Buckling",
                 AnswerOf<[](RES_Results& r) {
                     const bool none = BuckTypeY(r) == kBuckTypeNone && BuckTypeZ(r) == kBuckTypeNone;
                     return OnOff(!none && !NoFlexuralBuckling(r));
                 }>},
    ConditionKey{"BuckY", AnswerOf<[](RES_Results& r) { return "BuckTypeY" + std::to_string(BuckTypeY(r)); }>},
    ConditionKey{"BuckZ", AnswerOf<[](RES_Results& r) { return "BuckTypeZ" + std::to_string(BuckTypeZ(r)); }>},
    ConditionKey{"LoadCaseY",
                 AnswerOf<[](RES_Results& r) {
                     return OnOff(BuckTypeY(r) != kBuckTypeNoLoad && !NoFlexuralBuckling(r));
                 }>},
    ConditionKey{"LoadY", AnswerOf<[](RES_Results& r) { return "LoadTypeY" + std::to_string(LoadTypeY(r)); }>},
    ConditionKey{"LoadCaseZ",
                 AnswerOf<[](RES_Results& r) {
                     return OnOff(BuckTypeZ(r) != kBuckTypeNoLoad && !NoFlexuralBuckling(r));
                 }>},
    ConditionKey{"LoadZ", AnswerOf<[](RES_Results& r) { return "LoadTypeZ" + std::to_string(LoadTypeZ(r)); }>},
    ConditionKey{"LaterBuck", AnswerOf<[](RES_Results& r) { return OnOff(LateralBuckling(r)); }>},
    ConditionKey{"LatBT",
                 AnswerOf<[](RES_Results& r) {
                     return std::string(LateralBuckling(r) ? "LatBuckType1" : "LatBuckType0");
                 }>},
    ConditionKey{"LoadType",
                 AnswerOf<[](RES_Results& r) {
                     return std::string(r.GetMembDef().loadType != 0 ? "LType2" : "LType1");
                 }>},
    ConditionKey{"StrIsLine1",
                 AnswerOf<[](RES_Results& r) {
                     return OnOff(AnyLine(r, {&RES_Results::GetLineSigc, &RES_Results::GetLinecSigby,
                                              &RES_Results::GetLineItem53, &RES_Results::GetLineItem55}));
                 }>},
    ConditionKey{"StrIsLine2",
                 AnswerOf<[](RES_Results& r) {
                     return OnOff(AnyLine(
                         r, {&RES_Results::GetLineItem52, &RES_Results::GetLineItem54, &RES_Results::GetLineItem56}));
                 }>},
    ConditionKey{"StrIsLine3",
                 AnswerOf<[](RES_Results& r) {
                     return OnOff(AnyLine(r, {&RES_Results::GetLineItem57, &RES_Results::GetLineSigfl}));
                 }>},
    ConditionKey{"IsFc", AnswerOf<&LineShown<&RES_Results::GetLineItem61>>},
    ConditionKey{"IsVerifLine1", AnswerOf<&codefw::VerifLineShownOf<1>>},
    ConditionKey{"IsVerifLine2", AnswerOf<&codefw::VerifLineShownOf<2>>},
    ConditionKey{"IsVerifLine3", AnswerOf<&codefw::VerifLineShownOf<3>>},
    ConditionKey{"IsVerifLine4", AnswerOf<&codefw::VerifLineShownOf<4>>},
    ConditionKey{"IsVerifLine5", AnswerOf<&codefw::VerifLineShownOf<5>>},
    ConditionKey{"IsVerifLine6", AnswerOf<&codefw::VerifLineShownOf<6>>},
};

}  // namespace

std::span<const ConditionKey> ConditionKeys() { return kConditionKeys; }

const ConditionKey* FindConditionKey(std::string_view key)
{
    static constexpr auto kIndex = modulecore::IndexByName(kConditionKeys);
    const std::optional<std::size_t> found = kIndex.Find(key);
    return found ? &kConditionKeys[*found] : nullptr;
}

}  // namespace steeljp
