#include "modules/steeljp/definition/norm_param_keys.h"

#include <array>

#include "common/modulecore/param_key_access.h"

namespace steeljp {
namespace {

using modulecore::kAnyParamCode;
using modulecore::ParamCodeMap;
using modulecore::ParamCodeRow;
using Binding = modulecore::ParamKeyBinding<MembDefRecord>;

template <auto Field>
constexpr Binding Long(LONG id, const ParamCodeMap* onPut = nullptr, const ParamCodeMap* onGet = nullptr)
{
    return modulecore::LongParam<MembDefRecord, Field>(id, onPut, onGet);
}

template <auto Field>
constexpr Binding Double(LONG id)
{
    return modulecore::DoubleParam<MembDefRecord, Field>(id);
}

// The put maps take the host's whole vocabulary of their key, every value any of its tables
// names; a value outside it is refused. The get maps take any code a record may hold.

// Host support conditions 0..31 onto buckling types; 1000 keeps a host condition that has no
// picture here (22 to 27 and 31).
constexpr ParamCodeRow kSupportCondPut[] = {
    {0, 0},   {1, 0},   {2, 2},   {3, 2},  {4, 2},  {5, 1},   {6, 1},   {7, 1},
    {8, 4},   {9, 4},   {10, 5},  {11, 6}, {12, 7}, {13, 8},  {14, 9},  {15, 10},
    {16, 10}, {17, 11}, {18, 11}, {19, 3}, {20, 3}, {21, 3},  {28, 12}, {29, 13},
    {30, 14},
};
constexpr ParamCodeRow kSupportCondGet[] = {
    {0, 0},  {1, 5},  {2, 2},   {3, 20},  {4, 8},   {5, 10},  {6, 11},  {7, 12},
    {8, 13}, {9, 14}, {10, 16}, {11, 18}, {12, 28}, {13, 29}, {14, 30},
};
constexpr ParamCodeMap kSupportCondOnPut{{0, 31}, kSupportCondPut, 1000};
constexpr ParamCodeMap kSupportCondOnGet{kAnyParamCode, kSupportCondGet, 31};

// Flange length types from host values 0..7; several host values fold onto one type, so a type
// reads back as one representative value.
constexpr ParamCodeRow kFlangePut[] = {{0, 3}, {1, 4}, {2, 4}, {3, 0}, {4, 2}, {5, 4}, {6, 5}, {7, 6}};
constexpr ParamCodeRow kFlangeGet[] = {{0, 3}, {1, 5}, {2, 4}, {3, 0}, {4, 5}, {5, 6}, {6, 7}};
constexpr ParamCodeMap kFlangeOnPut{{0, 7}, kFlangePut, 4};
constexpr ParamCodeMap kFlangeOnGet{kAnyParamCode, kFlangeGet, 6};

// Lateral buckling from host values 0..3: 3 is none.
constexpr ParamCodeRow kLaterBuckPut[] = {{0, 1}, {1, 1}, {2, 1}, {3, 0}};
constexpr ParamCodeRow kLaterBuckGet[] = {{1, 0}};
constexpr ParamCodeMap kLaterBuckOnPut{{0, 3}, kLaterBuckPut, 0};
constexpr ParamCodeMap kLaterBuckOnGet{kAnyParamCode, kLaterBuckGet, 3};

// Load types from host values 0..11.
constexpr ParamCodeRow kLoadPut[] = {{1, 0}, {4, 0}, {10, 0}};
constexpr ParamCodeRow kLoadGet[] = {{0, 1}, {1, 8}};
constexpr ParamCodeMap kLoadOnPut{{0, 11}, kLoadPut, 1};
constexpr ParamCodeMap kLoadOnGet{kAnyParamCode, kLoadGet, 11};

constexpr std::array kBindings = {
    Double<&MembDefRecord::netAreaFactor>(4),
    Long<&MembDefRecord::isPipe>(6),
    Double<&MembDefRecord::buckFactorY>(8),
    Double<&MembDefRecord::buckFactorZ>(9),
    Long<&MembDefRecord::buckTypeY>(11, &kSupportCondOnPut, &kSupportCondOnGet),
    Long<&MembDefRecord::buckTypeZ>(12, &kSupportCondOnPut, &kSupportCondOnGet),
    Long<&MembDefRecord::latBuckType>(15, &kLaterBuckOnPut, &kLaterBuckOnGet),
    Long<&MembDefRecord::loadType>(18, &kLoadOnPut, &kLoadOnGet),
    Long<&MembDefRecord::lowFlangeType>(24, &kFlangeOnPut, &kFlangeOnGet),
    Double<&MembDefRecord::lowFlangeFactor>(25),
    Long<&MembDefRecord::uppFlangeType>(26, &kFlangeOnPut, &kFlangeOnGet),
    Double<&MembDefRecord::uppFlangeFactor>(27),
    Long<&MembDefRecord::eccentricity>(98),
    Double<&MembDefRecord::netModulusFactorY>(170),
    Double<&MembDefRecord::netModulusFactorZ>(171),
};

constexpr modulecore::ParamKeyAccess<MembDefRecord> kAccess{kBindings};

}  // namespace

const modulecore::ParamKeyAccess<MembDefRecord>& MembDefKeys() { return kAccess; }

}  // namespace steeljp
