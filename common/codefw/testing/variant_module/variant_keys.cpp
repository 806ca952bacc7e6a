/*
 * Binds the host's numbered parameters to fields of the variant record. Coded fields go through a
 * pair of maps, one from host code to stored code and one back, each with a code range, rows and a
 * fallback for codes without a row. Several host codes can share one stored code, so a value read
 * back may differ from the one put. VariantKeys hands out the finished table.
 */
#include "common/codefw/testing/variant_module/variant_keys.h"

#include <array>

namespace variantmodule {
namespace {

using modulecore::kAnyParamCode;
using modulecore::ParamCodeMap;
using modulecore::ParamCodeRow;
using R = VariantRecord;

// The field is a template argument, so each binding is a compile-time constant and kBindings can
// be constexpr.
template <auto Field>
constexpr modulecore::ParamKeyBinding<R> LongKey(LONG id, const ParamCodeMap* onPut = nullptr,
                                              const ParamCodeMap* onGet = nullptr)
{
    return modulecore::LongParam<R, Field>(id, onPut, onGet);
}

template <auto Field>
constexpr modulecore::ParamKeyBinding<R> DoubleKey(LONG id)
{
    return modulecore::DoubleParam<R, Field>(id);
}

// Each put map takes the host's vocabulary of its key (a closed range); a value outside it is
// refused. The get maps take any code a record may hold.

// Host support conditions 0..31 onto buckling types; a condition without a row is 1000, a type
// without a host equivalent.
constexpr ParamCodeRow kSupportPut[] = {
    {0, 0},  {1, 0},  {2, 2},  {3, 2},  {4, 2},  {5, 1},   {6, 1},   {7, 1},   {8, 3},   {9, 3},   {10, 4},
    {11, 5}, {12, 6}, {13, 7}, {14, 8}, {15, 9}, {16, 9},  {17, 10}, {18, 10}, {28, 11}, {29, 12}, {30, 13},
};
// Each type reads back as one representative condition: host 6 is stored as 1 and comes back as 5.
constexpr ParamCodeRow kSupportGet[] = {
    {0, 0},  {1, 5},  {2, 2},   {3, 8},   {4, 10},  {5, 11},  {6, 12},
    {7, 13}, {8, 14}, {9, 15},  {10, 17}, {11, 28}, {12, 29}, {13, 30},
};
// Conditions 19 to 27 and 31 have no row and become 1000.
constexpr ParamCodeMap kSupportOnPut{{0, 31}, kSupportPut, 1000};
// The stored 1000 has no row here, so it reads back as 31.
constexpr ParamCodeMap kSupportOnGet{kAnyParamCode, kSupportGet, 31};

constexpr ParamCodeRow kLaterBuckPut[] = {{0, 1}, {1, 1}, {2, 1}};
constexpr ParamCodeRow kLaterBuckGet[] = {{1, 0}};
// Only 3 lacks a row and stores 0; 0, 1 and 2 all store 1 and read back as 0.
constexpr ParamCodeMap kLaterBuckOnPut{{0, 3}, kLaterBuckPut, 0};
constexpr ParamCodeMap kLaterBuckOnGet{kAnyParamCode, kLaterBuckGet, 3};

constexpr ParamCodeRow kLevel[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
constexpr ParamCodeMap kLevelOnPut{{0, 4}, kLevel, 0};
// One table serves both directions, so 0 to 4 come back unchanged; any other stored level reads as
// 2.
constexpr ParamCodeMap kLevelOnGet{kAnyParamCode, kLevel, 2};

constexpr ParamCodeRow kLoadPut[] = {{0, 1}, {1, 0}, {2, 2}, {3, 2}, {4, 1}, {5, 1},
                                     {6, 3}, {7, 2}, {8, 1}, {9, 1}, {10, 0}};
constexpr ParamCodeRow kLoadGet[] = {{0, 1}, {1, 0}, {2, 2}, {3, 6}};
// Host 11 has no row and is stored as 1, which reads back as 0.
constexpr ParamCodeMap kLoadOnPut{{0, 11}, kLoadPut, 1};
constexpr ParamCodeMap kLoadOnGet{kAnyParamCode, kLoadGet, 11};

constexpr ParamCodeRow kFlangePut[] = {{0, 0}, {1, 3}, {2, 3}, {3, 1}, {4, 2}, {6, 4}, {7, 5}};
constexpr ParamCodeRow kFlangeGet[] = {{0, 0}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}};
// Host 5 has no row and takes 3, the same as 1 and 2; all three read back as 5.
constexpr ParamCodeMap kFlangeOnPut{{0, 7}, kFlangePut, 3};
constexpr ParamCodeMap kFlangeOnGet{kAnyParamCode, kFlangeGet, 6};

// Both axes share the support and load maps, and both flanges share theirs, so editing a map
// changes two keys at once.
constexpr std::array kBindings = {
    DoubleKey<&R::netAreaFactor>(4),
    LongKey<&R::thermal>(7),
    DoubleKey<&R::coefY>(8),
    DoubleKey<&R::coefZ>(9),
    LongKey<&R::suppCondY>(11, &kSupportOnPut, &kSupportOnGet),
    LongKey<&R::suppCondZ>(12, &kSupportOnPut, &kSupportOnGet),
    LongKey<&R::laterBuck>(15, &kLaterBuckOnPut, &kLaterBuckOnGet),
    LongKey<&R::loadLevel>(16, &kLevelOnPut, &kLevelOnGet),
    DoubleKey<&R::loadLevelValue>(17),
    LongKey<&R::loadY>(18, &kLoadOnPut, &kLoadOnGet),
    LongKey<&R::loadZ>(19, &kLoadOnPut, &kLoadOnGet),
    LongKey<&R::lowFlange>(24, &kFlangeOnPut, &kFlangeOnGet),
    DoubleKey<&R::lowFlangeCoef>(25),
    LongKey<&R::uppFlange>(26, &kFlangeOnPut, &kFlangeOnGet),
    DoubleKey<&R::uppFlangeCoef>(27),
    DoubleKey<&R::gammaM1>(51),
    DoubleKey<&R::gammaM2>(52),
};

constexpr modulecore::ParamKeyAccess<R> kAccess{kBindings};

}  // namespace

const modulecore::ParamKeyAccess<VariantRecord>& VariantKeys() { return kAccess; }

}  // namespace variantmodule
