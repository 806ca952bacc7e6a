/*
 * Lays out the stream form of a member definition as four constant tables, where an entry names
 * one field or one array element. The stream code reads and writes through the same tables, so
 * entry order is wire order: moving, adding or dropping an entry changes both directions together
 * and misreads streams written before. The list marker is not in a table; the stream code handles
 * it between the head and the point lists.
 */
#include "common/timberfw/member_data_items.h"

namespace timberfw {

namespace {

using modulecore::Field;
using D = MEMB_Definition;
using C = MEMB_CodeData;

// An array takes one entry per element, so LengthFactor fills items 2 to 5. The 61 entries here
// make the marker item 62 and the first point list item 63. Both layouts share this table, since
// the reader learns which one it has from the value after it.
constexpr modulecore::RecordField<D> kHead[] = {
    Field<D, &D::Name>(),
    Field<D, &D::LengthFactor, 0>(), Field<D, &D::LengthFactor, 1>(),
    Field<D, &D::LengthFactor, 2>(), Field<D, &D::LengthFactor, 3>(),
    Field<D, &D::SuppCondY>(), Field<D, &D::SuppCondZ>(), Field<D, &D::SuppCond3>(), Field<D, &D::SuppCond4>(),
    Field<D, &D::DeflFlagsY>(), Field<D, &D::DeflFlagsZ>(),
    Field<D, &D::DispLimitX>(), Field<D, &D::DispLimitY>(), Field<D, &D::FinLimitY>(), Field<D, &D::FinLimitZ>(),
    Field<D, &D::AuxShortsA, 0>(), Field<D, &D::AuxShortsA, 1>(),
    Field<D, &D::AuxShortsA, 2>(), Field<D, &D::AuxShortsA, 3>(),
    Field<D, &D::CoefY>(), Field<D, &D::CoefZ>(), Field<D, &D::AuxDoublesA, 0>(), Field<D, &D::AuxDoublesA, 1>(),
    Field<D, &D::LaterBuck>(), Field<D, &D::AuxShortB>(),
    Field<D, &D::AuxDoubleB>(),
    Field<D, &D::LowFlange>(), Field<D, &D::UppFlange>(),
    Field<D, &D::LowFlangeCoef>(), Field<D, &D::UppFlangeCoef>(),
    Field<D, &D::AuxShortC>(), Field<D, &D::LoadY>(), Field<D, &D::LoadYAux>(),
    Field<D, &D::AuxShortsD, 0>(), Field<D, &D::AuxShortsD, 1>(), Field<D, &D::AuxShortsD, 2>(),
    Field<D, &D::NetSectionFactor>(), Field<D, &D::gammaM0>(), Field<D, &D::DistXY>(),
    Field<D, &D::InstLimitY>(), Field<D, &D::InstLimitZ>(), Field<D, &D::Fire_speedval>(),
    Field<D, &D::Fire_resist>(),
    Field<D, &D::TimbClass>(), Field<D, &D::AuxShortE>(), Field<D, &D::FourrTypeBits>(),
    Field<D, &D::LEffectBits>(), Field<D, &D::FireBits>(), Field<D, &D::FireSideBits>(), Field<D, &D::MoisFull>(),
    Field<D, &D::CodeData, &C::CheckSwitch>(), Field<D, &D::CodeData, &C::Option1>(),
    Field<D, &D::CodeData, &C::CheckOption2>(),
    Field<D, &D::CodeData, &C::InitDeflY>(), Field<D, &D::CodeData, &C::InitDeflZ>(),
    Field<D, &D::CodeData, &C::IsPipe>(),
    Field<D, &D::CodeData, &C::PointFlags>(),
    Field<D, &D::CodeData, &C::AuxShortsF, 0>(), Field<D, &D::CodeData, &C::AuxShortsF, 1>(),
    Field<D, &D::CodeData, &C::AuxShortsF, 2>(), Field<D, &D::CodeData, &C::AuxShortsF, 3>(),
};

// Read through this table only when the marker was found; the older layout interleaves single
// pairs, one per list in each round.
constexpr modulecore::RecordField<D> kPointLists[] = {
    Field<D, &D::CodeData, &C::PointLists, 0>(), Field<D, &D::CodeData, &C::PointLists, 1>(),
    Field<D, &D::CodeData, &C::PointLists, 2>(), Field<D, &D::CodeData, &C::PointLists, 3>(),
};

// Kept apart because older streams carry this value in the marker's place, and the reader then
// takes it from there and skips this table.
constexpr modulecore::RecordField<D> kIntBracesBits[] = {Field<D, &D::CodeData, &C::IntBracesBits>()};

// Read in both layouts, after the point lists and the brace bits.
constexpr modulecore::RecordField<D> kLists[] = {
    Field<D, &D::CodeData, &C::IntBracesY>(), Field<D, &D::CodeData, &C::IntBracesZ>(),
    Field<D, &D::CodeData, &C::CurveInts>(), Field<D, &D::CodeData, &C::CurveValues>(),
};

}  // namespace

MemberDataItems HeadItems() { return kHead; }
MemberDataItems PointListItems() { return kPointLists; }
MemberDataItems IntBracesBitsItem() { return kIntBracesBits; }
MemberDataItems ListItems() { return kLists; }

}  // namespace timberfw
