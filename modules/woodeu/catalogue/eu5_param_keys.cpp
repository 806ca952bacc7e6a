/*
 * Builds, at compile time, the table that ties each host key number to a field of the member
 * definition through a getter, a setter and optional code maps for either direction. Fields of the
 * nested CodeData part are first bound to that part and then lifted to the whole definition, so
 * one table serves both. Put maps are attached last, where the table is composed, and decide which
 * host values reach a setter. Both public functions expose this same constant table, one for
 * access by key and one as plain rows.
 */
#include "modules/woodeu/catalogue/eu5_param_keys.h"

#include <array>

namespace timberfw {
namespace {

using modulecore::kAnyParamCode;
using modulecore::ParamCodeMap;
using modulecore::ParamCodeRow;
using modulecore::ParamValue;
using Def = MEMB_Definition;
using C = MEMB_CodeData;
using Binding = modulecore::ParamKeyBinding<Def>;
using CodeBinding = modulecore::ParamKeyBinding<C>;

// A binding of a field of the code-parameter part, as a binding of the definition.
template <const CodeBinding& Key>
constexpr Binding InCodeData()
{
    // The inner getter's and setter's result is passed on, so a list element that does not exist
    // still fails through the outer binding. Maps already on Key are carried over too.
    return {Key.id, Key.kind, [](const Def& record, ParamValue& value) { return Key.get(record.CodeData, value); },
            [](Def& record, const ParamValue& value) { return Key.set(record.CodeData, value); }, Key.onPut, Key.onGet};
}

// Lateral-buckling directions of a built-up column: 1 and 2 choose one of two bits, any other
// value clears both; the bits read back as 1, 2 or 0.
template <SHORT First, SHORT Second>
constexpr Binding LEffect(LONG id)
{
    return {id, modulecore::ParamValueKind::Long,
            [](const Def& record, ParamValue& value) {
                // First is tested first, so a record with both bits set reads as 1. With bits 0x1
                // and 0x4, a stored 0x5 gives 1, 0x4 gives 2, and 0x2 gives 0 because it belongs
                // to the other direction.
                value.asLong = (record.LEffectBits & First) ? 1 : (record.LEffectBits & Second) ? 2 : 0;
                return true;
            },
            [](Def& record, const ParamValue& value) {
                // Both bits are written on each put, so choosing one direction drops the other.
                // Putting 2 through key 190 on stored 0x3 clears 0x1 and sets 0x4, giving 0x6; key
                // 191's 0x2 stays.
                modulecore::SetFlagBits(record.LEffectBits, First, value.asLong == 1);
                modulecore::SetFlagBits(record.LEffectBits, Second, value.asLong == 2);
                return true;
            }};
}

// Put maps take the host's vocabulary of their key and refuse a value outside it; get maps take
// any code a record may hold.

// Host support conditions 0..31 onto support types; 1000 keeps one without a type here.
constexpr ParamCodeRow kSupportPut[] = {{0, 0}, {1, 0},  {2, 2},  {3, 2},  {4, 2},  {5, 1},  {6, 1},  {7, 1},
                                        {8, 3}, {9, 3}, {15, 4}, {16, 4}, {17, 5}, {18, 5}, {28, 6}, {30, 7}};
// One host condition stands for each type, so a put followed by a get may return another number: 6
// is stored as type 1 and reads back as 5.
constexpr ParamCodeRow kSupportGet[] = {{0, 0}, {1, 5}, {2, 2}, {3, 8}, {4, 15}, {5, 17}, {6, 28}, {7, 30}};
constexpr ParamCodeMap kSupportOnPut{{0, 31}, kSupportPut, 1000};
// The kept 1000 has no row here and reads as 31: host 10 goes in as 1000 and comes back as 31.
constexpr ParamCodeMap kSupportOnGet{kAnyParamCode, kSupportGet, 31};

// Lateral buckling 0..3: 3 is not checked.
constexpr ParamCodeRow kLaterBuck[] = {{0, 0}, {1, 1}, {2, 2}};
constexpr ParamCodeMap kLaterBuckOnPut{{0, 3}, kLaterBuck, 3};
// The rows leave out 3, so any stored code other than 0, 1 or 2 reads as not checked.
constexpr ParamCodeMap kLaterBuckOnGet{kAnyParamCode, kLaterBuck, 3};

// Load types from host values 0..11.
constexpr ParamCodeRow kLoadPut[] = {{0, 1}, {1, 0}, {2, 2}, {3, 2}, {4, 1}, {5, 1},
                                     {6, 1}, {7, 2}, {8, 1}, {9, 1}, {10, 0}};
constexpr ParamCodeRow kLoadGet[] = {{0, 1}, {1, 0}, {2, 2}};
constexpr ParamCodeMap kLoadOnPut{{0, 11}, kLoadPut, 1};
// A stored code without a row reads as 11, which a later put turns into type 1.
constexpr ParamCodeMap kLoadOnGet{kAnyParamCode, kLoadGet, 11};

// Edge lateral-buckling types from host values 0..7; several fold onto one type.
constexpr ParamCodeRow kFlangePut[] = {{0, 0}, {1, 3}, {2, 3}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 5}};
// The numbers differ by direction: host 1 is stored as 3 and reads back as 5, which is stored as 3
// again.
constexpr ParamCodeRow kFlangeGet[] = {{0, 0}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}};
constexpr ParamCodeMap kFlangeOnPut{{0, 7}, kFlangePut, 3};
constexpr ParamCodeMap kFlangeOnGet{kAnyParamCode, kFlangeGet, 6};

// Switches take 0 or 1; service classes 1 to 3; a built-up column's direction 0 to 2. Any other
// value is refused at the door, so no check is switched off or clamped by a value out of range.
constexpr ParamCodeRow kSwitchRows[] = {{0, 0}, {1, 1}};
// The rows change nothing; the range does the refusing. Widening it without adding rows would
// store the fallback for the new values instead of refusing them.
constexpr ParamCodeMap kSwitchOnPut{{0, 1}, kSwitchRows, 0};
constexpr ParamCodeRow kServiceClassRows[] = {{1, 1}, {2, 2}, {3, 3}};
constexpr ParamCodeMap kServiceClassOnPut{{1, 3}, kServiceClassRows, 1};
constexpr ParamCodeRow kLEffectRows[] = {{0, 0}, {1, 1}, {2, 2}};
// Needed because the setter of LEffect would take a 3 as a request to clear both bits.
constexpr ParamCodeMap kLEffectOnPut{{0, 2}, kLEffectRows, 0};

constexpr Binding WithCodes(Binding binding, const ParamCodeMap* onPut)
{
    binding.onPut = onPut;
    return binding;
}

// These stay named constants at namespace scope because InCodeData takes each by reference as a
// template argument.
constexpr CodeBinding kIsPipe = modulecore::LongParam<C, &C::IsPipe>(6);
constexpr CodeBinding kIsDrectSolid = modulecore::LongParam<C, &C::IsDrectSolid>(158);
// Element numbers do not follow the keys: 178 to 182 use CurveValues elements 0, 2, 1, 3 and 4,
// and 175 uses element 5.
constexpr CodeBinding kSystemCoeff = modulecore::ElementParam<C, &C::CurveValues, 5>(175);
// The short-results page reads this element and the next: its tapered or curved line stays empty
// unless element 0 is 1.
constexpr CodeBinding kDoVerify = modulecore::ElementParam<C, &C::CurveInts, 0>(176);
constexpr CodeBinding kCurveType = modulecore::ElementParam<C, &C::CurveInts, 1>(177);
constexpr CodeBinding kCurveAngle = modulecore::ElementParam<C, &C::CurveValues, 0>(178);
constexpr CodeBinding kCurveHap = modulecore::ElementParam<C, &C::CurveValues, 2>(179);
constexpr CodeBinding kCurveRayon = modulecore::ElementParam<C, &C::CurveValues, 1>(180);
constexpr CodeBinding kCurveLamThick = modulecore::ElementParam<C, &C::CurveValues, 3>(181);
constexpr CodeBinding kCurveKvol = modulecore::ElementParam<C, &C::CurveValues, 4>(182);
// Both directions share IntBracesBits, so their masks must stay distinct.
constexpr CodeBinding kIntBracesY =
    modulecore::CountedDoublesThenBitParam<C, &C::IntBracesY, &C::IntBracesBits, 0x1>(193);
constexpr CodeBinding kIntBracesZ =
    modulecore::CountedDoublesThenBitParam<C, &C::IntBracesZ, &C::IntBracesBits, 0x2>(194);

template <auto Field>
constexpr Binding Long(LONG id, const ParamCodeMap* onPut = nullptr, const ParamCodeMap* onGet = nullptr)
{
    return modulecore::LongParam<Def, Field>(id, onPut, onGet);
}

template <auto Field>
constexpr Binding Double(LONG id)
{
    return modulecore::DoubleParam<Def, Field>(id);
}

template <auto Field, LONG Mask>
constexpr Binding Bit(LONG id)
{
    return WithCodes(modulecore::BitParam<Def, Field, Mask>(id), &kSwitchOnPut);
}

// Several keys share one bit field, such as 147, 148 and 184 to 186 in FireBits, so a new key
// needs a mask not yet taken.
constexpr std::array kBindings = {
    WithCodes(InCodeData<kIsPipe>(), &kSwitchOnPut),
    Double<&Def::CoefY>(8),
    Double<&Def::CoefZ>(9),
    Long<&Def::SuppCondY>(11, &kSupportOnPut, &kSupportOnGet),
    Long<&Def::SuppCondZ>(12, &kSupportOnPut, &kSupportOnGet),
    Long<&Def::LaterBuck>(15, &kLaterBuckOnPut, &kLaterBuckOnGet),
    Long<&Def::LoadY>(18, &kLoadOnPut, &kLoadOnGet),
    Double<&Def::DistXY>(20),
    Long<&Def::LowFlange>(24, &kFlangeOnPut, &kFlangeOnGet),
    Double<&Def::LowFlangeCoef>(25),
    Long<&Def::UppFlange>(26, &kFlangeOnPut, &kFlangeOnGet),
    Double<&Def::UppFlangeCoef>(27),
    Double<&Def::gammaM0>(50),
    Bit<&Def::FireBits, 0x8>(147),
    Bit<&Def::FireBits, 0x10>(148),
    Bit<&Def::FireSideBits, 0x1>(149),
    Bit<&Def::FireSideBits, 0x2>(150),
    Bit<&Def::FireSideBits, 0x4>(151),
    Bit<&Def::FireSideBits, 0x8>(152),
    Double<&Def::Fire_resist>(155),
    Long<&Def::MoisFull>(156, &kSwitchOnPut),
    Double<&Def::Fire_surfprot>(157),
    WithCodes(InCodeData<kIsDrectSolid>(), &kSwitchOnPut),
    modulecore::NoValueParam<Def>(165),
    modulecore::NoValueParam<Def>(166),
    InCodeData<kSystemCoeff>(),
    WithCodes(InCodeData<kDoVerify>(), &kSwitchOnPut),
    InCodeData<kCurveType>(),
    InCodeData<kCurveAngle>(),
    InCodeData<kCurveHap>(),
    InCodeData<kCurveRayon>(),
    InCodeData<kCurveLamThick>(),
    InCodeData<kCurveKvol>(),
    Long<&Def::TimbClass>(183, &kServiceClassOnPut),
    Bit<&Def::FireBits, 0x4>(184),
    Bit<&Def::FireBits, 0x2>(185),
    Bit<&Def::FireBits, 0x1>(186),
    Double<&Def::Fire_speedval>(187),
    Bit<&Def::FourrTypeBits, 0x1>(188),
    Bit<&Def::FourrTypeBits, 0x2>(189),
    WithCodes(LEffect<0x1, 0x4>(190), &kLEffectOnPut),
    WithCodes(LEffect<0x2, 0x8>(191), &kLEffectOnPut),
    WithCodes(InCodeData<kIntBracesY>(), &kSwitchOnPut),
    WithCodes(InCodeData<kIntBracesZ>(), &kSwitchOnPut),
    WithCodes(modulecore::DoubleThenBitParam<Def, &Def::InstLimitY, &Def::DeflFlagsY, 0x4>(208), &kSwitchOnPut),
    WithCodes(modulecore::DoubleThenBitParam<Def, &Def::InstLimitZ, &Def::DeflFlagsZ, 0x4>(209), &kSwitchOnPut),
};
static_assert(kBindings.size() == 46);

constexpr modulecore::ParamKeyAccess<Def> kAccess{kBindings};

}  // namespace

const modulecore::ParamKeyAccess<MEMB_Definition>& ParamKeys() { return kAccess; }

// The span views the constant table, which lasts as long as the program; a caller that alters rows
// must copy them first.
std::span<const modulecore::ParamKeyBinding<MEMB_Definition>> Eu5KeyBindings() { return kBindings; }

}  // namespace timberfw
