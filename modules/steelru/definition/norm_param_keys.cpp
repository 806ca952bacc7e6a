#include "modules/steelru/definition/norm_param_keys.h"

#include <array>
#include <cmath>

namespace steelru {
namespace {

using modulecore::kAnyParamCode;
using modulecore::ParamCodeDomain;
using modulecore::ParamCodeMap;
using modulecore::ParamCodeRow;
using modulecore::ParamValue;
using KeyRecord = MembDefRecord;
using RuBinding = modulecore::ParamKeyBinding<KeyRecord>;

template <auto Field>
constexpr RuBinding RuLong(LONG id, const ParamCodeMap* onPut = nullptr, const ParamCodeMap* onGet = nullptr)
{
    return modulecore::LongParam<KeyRecord, Field>(id, onPut, onGet);
}

template <auto Field>
constexpr RuBinding RuDouble(LONG id)
{
    return modulecore::DoubleParam<KeyRecord, Field>(id);
}

// The put maps take the host's whole vocabulary of their key; a value of it without a row takes
// the map's fallback, a value outside it is refused. The get maps take any code a record holds.

// Host support conditions 0..31 onto buckling types; 1000 keeps a condition without a picture
// (23 to 27 and 31).
constexpr ParamCodeRow kRuSupportCondPut[] = {
    {0, 0},   {1, 0},   {2, 1},   {3, 1},   {4, 1},   {5, 2},   {6, 2},  {7, 2},  {8, 3},   {9, 7},
    {10, 8},  {11, 9},  {12, 8},  {13, 9},  {14, 10}, {15, 11}, {16, 11}, {17, 12}, {18, 12}, {19, 4},
    {20, 4},  {21, 4},  {22, 5},  {28, 13}, {29, 14}, {30, 15},
};
constexpr ParamCodeRow kRuSupportCondGet[] = {
    {0, 0},  {1, 2},  {2, 5},   {3, 8},   {4, 20},  {5, 22},  {6, 1},   {7, 9},
    {8, 12}, {9, 13}, {10, 14}, {11, 15}, {12, 17}, {13, 28}, {14, 29}, {15, 30},
};
constexpr ParamCodeMap kRuSupportCondOnPut{{0, 31}, kRuSupportCondPut, kUnknownBuckType};
constexpr ParamCodeMap kRuSupportCondOnGet{kAnyParamCode, kRuSupportCondGet, 31};

// Lateral buckling from host values 0..3: 3 is none.
constexpr ParamCodeRow kRuLaterBuckPut[] = {{0, 1}, {1, 1}, {2, 1}};
constexpr ParamCodeRow kRuLaterBuckGet[] = {{1, 0}};
constexpr ParamCodeMap kRuLaterBuckOnPut{{0, 3}, kRuLaterBuckPut, 0};
constexpr ParamCodeMap kRuLaterBuckOnGet{kAnyParamCode, kRuLaterBuckGet, 3};

// Load levels from host values 0..4.
constexpr ParamCodeRow kRuLoadLevelPut[] = {{3, 1}, {4, 1}};
constexpr ParamCodeRow kRuLoadLevelGet[] = {{0, 0}, {1, 4}};
constexpr ParamCodeMap kRuLoadLevelOnPut{{0, 4}, kRuLoadLevelPut, 0};
constexpr ParamCodeMap kRuLoadLevelOnGet{kAnyParamCode, kRuLoadLevelGet, 2};

// Load types from host values 0..11.
constexpr ParamCodeRow kRuLoadPut[] = {{2, 1}, {3, 1}, {4, 5}, {7, 2}};
constexpr ParamCodeRow kRuLoadGet[] = {{0, 0}, {1, 2}, {2, 7}, {5, 4}};
constexpr ParamCodeMap kRuLoadOnPut{{0, 11}, kRuLoadPut, 0};
constexpr ParamCodeMap kRuLoadOnGet{kAnyParamCode, kRuLoadGet, 11};

// Flange length types from host values 0..7.
constexpr ParamCodeRow kRuFlangePut[] = {{3, 0}, {6, 2}, {7, 3}};
constexpr ParamCodeRow kRuFlangeGet[] = {{0, 3}, {1, 5}, {2, 6}, {3, 7}};
constexpr ParamCodeMap kRuFlangeOnPut{{0, 7}, kRuFlangePut, 1};
constexpr ParamCodeMap kRuFlangeOnGet{kAnyParamCode, kRuFlangeGet, 6};

// Moment-diagram codes 0..4, which the host gives as a double and the record keeps truncated
// toward zero; a value whose whole part is no code is refused, never clamped.
constexpr ParamCodeDomain kMomentDiagramCodes{0, 4};

bool AdmitsMomentDiagram(const ParamValue& value)
{
    const double whole = std::trunc(value.asDouble);
    return whole >= kMomentDiagramCodes.lowest && whole <= kMomentDiagramCodes.highest;
}

template <SHORT KeyRecord::*Field>
constexpr RuBinding MomentDiagramCode(LONG id)
{
    RuBinding binding{id, modulecore::ParamValueKind::Double,
                      [](const KeyRecord& record, ParamValue& value) {
                          value.asDouble = record.*Field;
                          return true;
                      },
                      [](KeyRecord& record, const ParamValue& value) {
                          record.*Field = static_cast<SHORT>(std::trunc(value.asDouble));
                          return true;
                      }};
    binding.admits = &AdmitsMomentDiagram;
    return binding;
}

constexpr std::array kRuBindings = {
    RuDouble<&KeyRecord::Anetto>(4),
    RuLong<&KeyRecord::IsPipe>(6),
    RuDouble<&KeyRecord::CoefY>(8),
    RuDouble<&KeyRecord::CoefZ>(9),
    RuLong<&KeyRecord::BuckTypeY>(11, &kRuSupportCondOnPut, &kRuSupportCondOnGet),
    RuLong<&KeyRecord::BuckTypeZ>(12, &kRuSupportCondOnPut, &kRuSupportCondOnGet),
    RuLong<&KeyRecord::LaterBuck>(15, &kRuLaterBuckOnPut, &kRuLaterBuckOnGet),
    RuLong<&KeyRecord::LoadLevel>(16, &kRuLoadLevelOnPut, &kRuLoadLevelOnGet),
    RuLong<&KeyRecord::LoadY>(18, &kRuLoadOnPut, &kRuLoadOnGet),
    RuLong<&KeyRecord::LowFlange>(24, &kRuFlangeOnPut, &kRuFlangeOnGet),
    RuDouble<&KeyRecord::LowFlangeCoef>(25),
    RuLong<&KeyRecord::UppFlange>(26, &kRuFlangeOnPut, &kRuFlangeOnGet),
    RuDouble<&KeyRecord::UppFlangeCoef>(27),
    modulecore::Unlisted(RuDouble<&KeyRecord::gammaM0>(50)),
    modulecore::Unlisted(RuDouble<&KeyRecord::gammaM1>(51)),
    RuDouble<&KeyRecord::ShearAlfa>(204),
    MomentDiagramCode<&KeyRecord::CoeffNoY>(205),
    MomentDiagramCode<&KeyRecord::CoeffNoZ>(206),
    modulecore::CountedDoublesThenLongParam<KeyRecord, &KeyRecord::StiffenerList, &KeyRecord::StiffenerCode>(207),
};

constexpr modulecore::ParamKeyAccess<KeyRecord> kRuAccess{kRuBindings};

}  // namespace

const modulecore::ParamKeyAccess<MembDefRecord>& MembDefKeys() { return kRuAccess; }

}  // namespace steelru
