#include "modules/woodpol/definition/pn_param_keys.h"

#include <array>
#include <limits>

namespace woodpol {
namespace {

using modulecore::BitParam;
using modulecore::DoubleParam;
using modulecore::kAnyParamCode;
using modulecore::LongParam;
using modulecore::ParamCodeMap;
using modulecore::ParamCodeRow;
using modulecore::ParamValue;
using modulecore::SetFlagBits;
using PnRec = MembDefRecord;
using PnBinding = modulecore::ParamKeyBinding<PnRec>;

// The put maps take the host's whole vocabulary of their key; a value of it without a row takes
// the map's fallback, a value outside it is refused. The get maps take any code a record holds.

// Host support conditions 0..31 onto buckling types; 1000 keeps a condition without a type (the
// user's coefficient).
constexpr ParamCodeRow kPnSupportCondPut[] = {
    {0, 0}, {1, 0}, {2, 2}, {3, 2}, {4, 2}, {5, 1}, {6, 1}, {7, 1}, {8, 4}, {9, 4},
    {15, 5}, {16, 5}, {17, 6}, {18, 6}, {19, 3}, {20, 3}, {21, 3}, {28, 7}, {30, 8},
};
constexpr ParamCodeRow kPnSupportCondGet[] = {
    {0, 0}, {1, 7}, {2, 4}, {3, 21}, {4, 8}, {5, 16}, {6, 17}, {7, 28}, {8, 30},
};
constexpr ParamCodeMap kPnSupportCondOnPut{{0, 31}, kPnSupportCondPut, kUserCoefficientType};
constexpr ParamCodeMap kPnSupportCondOnGet{kAnyParamCode, kPnSupportCondGet, 31};

// Lateral buckling from host values 0..3: 3 is none.
constexpr ParamCodeRow kPnLaterBuckPut[] = {{0, 1}, {1, 1}, {2, 1}};
constexpr ParamCodeRow kPnLaterBuckGet[] = {{1, 0}};
constexpr ParamCodeMap kPnLaterBuckOnPut{{0, 3}, kPnLaterBuckPut, 0};
constexpr ParamCodeMap kPnLaterBuckOnGet{kAnyParamCode, kPnLaterBuckGet, 3};

// Load levels from host values 0..4: the compressed edge, the centroid, the tensioned edge.
constexpr ParamCodeRow kPnLoadLevelPut[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}};
constexpr ParamCodeRow kPnLoadLevelGet[] = {{0, 0}, {1, 2}, {2, 4}};
constexpr ParamCodeMap kPnLoadLevelOnPut{{0, 4}, kPnLoadLevelPut, 1};
constexpr ParamCodeMap kPnLoadLevelOnGet{kAnyParamCode, kPnLoadLevelGet, 2};

// Flange length types from host values 0..7.
constexpr ParamCodeRow kPnFlangePut[] = {{0, 2}, {1, 2}, {2, 1}, {3, 0}, {4, 0}, {5, 3}, {6, 4}, {7, 5}};
constexpr ParamCodeRow kPnFlangeGet[] = {{0, 3}, {1, 2}, {2, 0}, {3, 5}, {4, 6}, {5, 7}};
constexpr ParamCodeMap kPnFlangeOnPut{{0, 7}, kPnFlangePut, kFlangeTypeUser};
constexpr ParamCodeMap kPnFlangeOnGet{kAnyParamCode, kPnFlangeGet, 6};

// Switches kept as given: 0 or 1.
constexpr ParamCodeRow kPnSwitch[] = {{0, 0}, {1, 1}};
constexpr ParamCodeMap kPnSwitchOnPut{{0, 1}, kPnSwitch, 0};

// Tapered-beam kinds: 0 and 1 as given, any larger value of the field's 16 bits 0; a negative one
// is no kind.
constexpr ParamCodeMap kPnCurveTypeOnPut{{0, std::numeric_limits<SHORT>::max()}, kPnSwitch, 0};

// Service classes 1..3 as given.
constexpr ParamCodeRow kPnServiceClass[] = {{1, 1}, {2, 2}, {3, 3}};
constexpr ParamCodeMap kPnServiceClassOnPut{{1, 3}, kPnServiceClass, 1};

// Connector codes of a built-up member, 0..2: 1 and 2 are one bit each of LEffect per axis.
constexpr ParamCodeRow kPnConnectorCode[] = {{0, 0}, {1, 1}, {2, 2}};
constexpr ParamCodeMap kPnConnectorCodeOnPut{{0, 2}, kPnConnectorCode, 0};

// LEffect: y code 1 bit 1, code 2 bit 4; z code 1 bit 2, code 2 bit 8. Code 0 clears both bits;
// bit 1 reads before bit 4 when a record holds both.
template <LONG CodeOne, LONG CodeTwo>
constexpr PnBinding PnConnectorCode(LONG id)
{
    return {id, modulecore::ParamValueKind::Long,
            [](const PnRec& record, ParamValue& value) {
                value.asLong = (record.LEffect & CodeOne) ? 1 : (record.LEffect & CodeTwo) ? 2 : 0;
                return true;
            },
            [](PnRec& record, const ParamValue& value) {
                SetFlagBits(record.LEffect, CodeOne, value.asLong == 1);
                SetFlagBits(record.LEffect, CodeTwo, value.asLong == 2);
                return true;
            },
            &kPnConnectorCodeOnPut};
}

constexpr std::array kPnBindings = {
    DoubleParam<PnRec, &PnRec::Anetto>(4),
    LongParam<PnRec, &PnRec::IsPipe>(6),
    DoubleParam<PnRec, &PnRec::CoefY>(8),
    DoubleParam<PnRec, &PnRec::CoefZ>(9),
    LongParam<PnRec, &PnRec::SuppCondY>(11, &kPnSupportCondOnPut, &kPnSupportCondOnGet),
    LongParam<PnRec, &PnRec::SuppCondZ>(12, &kPnSupportCondOnPut, &kPnSupportCondOnGet),
    LongParam<PnRec, &PnRec::LaterBuck>(15, &kPnLaterBuckOnPut, &kPnLaterBuckOnGet),
    LongParam<PnRec, &PnRec::LoadLevel>(16, &kPnLoadLevelOnPut, &kPnLoadLevelOnGet),
    LongParam<PnRec, &PnRec::LowFlange>(24, &kPnFlangeOnPut, &kPnFlangeOnGet),
    DoubleParam<PnRec, &PnRec::LowFlangeCoef>(25),
    LongParam<PnRec, &PnRec::UppFlange>(26, &kPnFlangeOnPut, &kPnFlangeOnGet),
    DoubleParam<PnRec, &PnRec::UppFlangeCoef>(27),
    DoubleParam<PnRec, &PnRec::gammaM0>(50),
    BitParam<PnRec, &PnRec::FireFlags, kComposeY>(147),
    BitParam<PnRec, &PnRec::FireFlags, kComposeZ>(148),
    BitParam<PnRec, &PnRec::FireSides, 1>(149),
    BitParam<PnRec, &PnRec::FireSides, 2>(150),
    BitParam<PnRec, &PnRec::FireSides, 4>(151),
    BitParam<PnRec, &PnRec::FireSides, 8>(152),
    DoubleParam<PnRec, &PnRec::Fire_resist>(155),
    LongParam<PnRec, &PnRec::MoisFull>(156, &kPnSwitchOnPut),
    LongParam<PnRec, &PnRec::DoVerify>(176, &kPnSwitchOnPut),
    LongParam<PnRec, &PnRec::CurveType>(177, &kPnCurveTypeOnPut),
    DoubleParam<PnRec, &PnRec::CurveAngle>(178),
    LongParam<PnRec, &PnRec::TimbClass>(183, &kPnServiceClassOnPut),
    BitParam<PnRec, &PnRec::FireFlags, kFireMethod>(184),
    BitParam<PnRec, &PnRec::FireFlags, kFireCarbon>(185),
    BitParam<PnRec, &PnRec::FireFlags, kFireSpeed>(186),
    DoubleParam<PnRec, &PnRec::Fire_speedval>(187),
    BitParam<PnRec, &PnRec::FourrType, 1>(188),
    BitParam<PnRec, &PnRec::FourrType, 2>(189),
    PnConnectorCode<1, 4>(190),
    PnConnectorCode<2, 8>(191),
    modulecore::CountedDoublesThenBitParam<PnRec, &PnRec::IntBracesY, &PnRec::IntBracesFlags, 1>(193),
    modulecore::CountedDoublesThenBitParam<PnRec, &PnRec::IntBracesZ, &PnRec::IntBracesFlags, 2>(194),
    modulecore::DoubleThenLongParam<PnRec, &PnRec::DeflInstYLimit, &PnRec::DeflInstYOn>(208),
    modulecore::DoubleThenLongParam<PnRec, &PnRec::DeflInstZLimit, &PnRec::DeflInstZOn>(209),
};
static_assert(kPnBindings.size() == 37);

constexpr modulecore::ParamKeyAccess<PnRec> kPnAccess{kPnBindings};

}  // namespace

const modulecore::ParamKeyAccess<MembDefRecord>& MembDefKeys() { return kPnAccess; }

}  // namespace woodpol
