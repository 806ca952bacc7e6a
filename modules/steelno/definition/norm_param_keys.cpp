#include "modules/steelno/definition/norm_param_keys.h"

#include <array>

namespace steelno {
namespace {

using modulecore::kAnyParamCode;
using modulecore::ParamCodeMap;
using modulecore::ParamCodeRow;
using NsBinding = modulecore::ParamKeyBinding<MembDefRecord>;

// The keyed fields all lie in the code parameters of the record.
template <auto Field>
constexpr NsBinding NsLong(LONG id, const ParamCodeMap* onPut = nullptr, const ParamCodeMap* onGet = nullptr)
{
    return modulecore::LongParamIn<MembDefRecord, &MembDefRecord::params, Field>(id, onPut, onGet);
}

template <double NS_MembParams::*Field>
constexpr NsBinding NsDouble(LONG id)
{
    return modulecore::DoubleParamIn<MembDefRecord, &MembDefRecord::params, Field>(id);
}

// The put maps take the host's whole vocabulary of their key; a value of it without a row takes
// the map's fallback, a value outside it is refused. The get maps take any code a record holds.

// Host support conditions 0..31 onto buckling types; 1000 keeps a condition without a type
// (19 to 27 and 31).
constexpr ParamCodeRow kNsSupportCondPut[] = {
    {0, 0},   {1, 0},   {2, 2},   {3, 2},   {4, 2},   {5, 1},   {6, 1},   {7, 1},   {8, 3},   {9, 3},   {10, 4},
    {11, 5},  {12, 6},  {13, 7},  {14, 8},  {15, 9},  {16, 9},  {17, 10}, {18, 10}, {28, 11}, {29, 12}, {30, 13},
};
constexpr ParamCodeRow kNsSupportCondGet[] = {
    {0, 0}, {1, 5}, {2, 2}, {3, 8}, {4, 10}, {5, 11}, {6, 12}, {7, 13}, {8, 14}, {9, 15}, {10, 17}, {11, 28},
    {12, 29}, {13, 30},
};
constexpr ParamCodeMap kNsSupportCondOnPut{{0, 31}, kNsSupportCondPut, kUnknownBuckType};
constexpr ParamCodeMap kNsSupportCondOnGet{kAnyParamCode, kNsSupportCondGet, 31};

// Lateral buckling from host values 0..3: 3 is none.
constexpr ParamCodeRow kNsLaterBuckPut[] = {{0, 1}, {1, 1}, {2, 1}};
constexpr ParamCodeRow kNsLaterBuckGet[] = {{1, 0}};
constexpr ParamCodeMap kNsLaterBuckOnPut{{0, 3}, kNsLaterBuckPut, 0};
constexpr ParamCodeMap kNsLaterBuckOnGet{kAnyParamCode, kNsLaterBuckGet, 3};

// Load levels 0..4 both ways; a stored level outside them reads as 2.
constexpr ParamCodeRow kNsLoadLevel[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
constexpr ParamCodeMap kNsLoadLevelOnPut{{0, 4}, kNsLoadLevel, 0};
constexpr ParamCodeMap kNsLoadLevelOnGet{kAnyParamCode, kNsLoadLevel, 2};

// Load types from host values 0..11.
constexpr ParamCodeRow kNsLoadPut[] = {{0, 1}, {1, 0}, {2, 2}, {3, 2}, {4, 1}, {5, 1},
                                       {6, 3}, {7, 2}, {8, 1}, {9, 1}, {10, 0}};
constexpr ParamCodeRow kNsLoadGet[] = {{0, 1}, {1, 0}, {2, 2}, {3, 6}};
constexpr ParamCodeMap kNsLoadOnPut{{0, 11}, kNsLoadPut, 1};
constexpr ParamCodeMap kNsLoadOnGet{kAnyParamCode, kNsLoadGet, 11};

// Flange length types from host values 0..7.
constexpr ParamCodeRow kNsFlangePut[] = {{0, 0}, {1, 3}, {2, 3}, {3, 1}, {4, 2}, {6, 4}, {7, 5}};
constexpr ParamCodeRow kNsFlangeGet[] = {{0, 0}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}};
constexpr ParamCodeMap kNsFlangeOnPut{{0, 7}, kNsFlangePut, kFlangeTypeUser};
constexpr ParamCodeMap kNsFlangeOnGet{kAnyParamCode, kNsFlangeGet, 6};

constexpr std::array kNsBindings = {
    NsDouble<&NS_MembParams::Anetto>(4),
    NsLong<&NS_MembParams::Thermique>(7),
    NsDouble<&NS_MembParams::CoefY>(8),
    NsDouble<&NS_MembParams::CoefZ>(9),
    NsLong<&NS_MembParams::SuppCondY>(11, &kNsSupportCondOnPut, &kNsSupportCondOnGet),
    NsLong<&NS_MembParams::SuppCondZ>(12, &kNsSupportCondOnPut, &kNsSupportCondOnGet),
    NsLong<&NS_MembParams::LaterBuck>(15, &kNsLaterBuckOnPut, &kNsLaterBuckOnGet),
    NsLong<&NS_MembParams::LoadLevel>(16, &kNsLoadLevelOnPut, &kNsLoadLevelOnGet),
    NsDouble<&NS_MembParams::LoadLevelValue>(17),
    NsLong<&NS_MembParams::LoadY>(18, &kNsLoadOnPut, &kNsLoadOnGet),
    NsLong<&NS_MembParams::LoadZ>(19, &kNsLoadOnPut, &kNsLoadOnGet),
    NsLong<&NS_MembParams::LowFlange>(24, &kNsFlangeOnPut, &kNsFlangeOnGet),
    NsDouble<&NS_MembParams::LowFlangeCoef>(25),
    NsLong<&NS_MembParams::UppFlange>(26, &kNsFlangeOnPut, &kNsFlangeOnGet),
    NsDouble<&NS_MembParams::UppFlangeCoef>(27),
    NsDouble<&NS_MembParams::gammaM1>(51),
    NsDouble<&NS_MembParams::gammaM2>(52),
};

constexpr modulecore::ParamKeyAccess<MembDefRecord> kNsAccess{kNsBindings};

}  // namespace

const modulecore::ParamKeyAccess<MembDefRecord>& MembDefKeys() { return kNsAccess; }

}  // namespace steelno
