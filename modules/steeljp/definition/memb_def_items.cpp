/*
 * Lays out blocks of the member definition stream as constant tables of record fields and walks
 * them for writing and reading. Each block's table is picked at compile time through kItems, so
 * WriteItems and ReadItems of one block pass the same fields in the same order. The stream code
 * calls the blocks in the order of the enum and puts the version mark and the point-list marker
 * between them. Reordering a table changes both directions at once: a round trip still succeeds,
 * but streams stored earlier are misread.
 */
#include "modules/steeljp/definition/memb_def_items.h"

#include "common/modulecore/stream_fields.h"

namespace steeljp {
namespace {

using R = MembDefRecord;

// The path is a member pointer, optionally followed by an entry index: F<&R::limitOn, 2> stands
// for the third entry of limitOn.
template <auto... Path>
constexpr modulecore::RecordField<R> F = modulecore::Field<R, Path...>();

// 16-bit fields travel in the longs channel, doubles in the doubles channel.
constexpr modulecore::RecordField<R> kHeadItems[] = {
    F<&R::name>,
    F<&R::buckLengthY>, F<&R::buckLengthZ>,
    F<&R::limitOn, 0>, F<&R::limitOn, 1>, F<&R::limitOn, 2>, F<&R::limitOn, 3>,
    F<&R::limitValue, 0>, F<&R::limitValue, 1>, F<&R::limitValue, 2>, F<&R::limitValue, 3>,
    F<&R::paramInt1>,
    F<&R::buckTypeY>, F<&R::buckTypeZ>, F<&R::paramShort1>, F<&R::paramShort2>,
    F<&R::buckFactorY>, F<&R::buckFactorZ>,
    F<&R::loadType>, F<&R::paramShort3>, F<&R::loadLevel>,
    F<&R::paramDouble1>,
    F<&R::latBuckType>, F<&R::varForceOnY>, F<&R::varForceOnZ>, F<&R::lbmType1>, F<&R::lbmType2>,
    F<&R::uppFlangeType>, F<&R::lowFlangeType>,
    F<&R::uppFlangeFactor>, F<&R::lowFlangeFactor>, F<&R::netAreaFactor>, F<&R::netModulusFactorY>,
    F<&R::netModulusFactorZ>,
    F<&R::eccentricity>, F<&R::stiffenerMode>,
    F<&R::deflOption>, F<&R::isPipe>, F<&R::deflCheckOn>, F<&R::deflCheckExtra>,
    F<&R::deflValue1>, F<&R::deflValue2>,
    F<&R::varForceCaseY>, F<&R::varForceCaseZ>, F<&R::paramShort5>, F<&R::paramShort6>, F<&R::pointFlags>,
};

constexpr modulecore::RecordField<R> kEditModeItems[] = {
    F<&R::pointEditMode, 0>, F<&R::pointEditMode, 1>, F<&R::pointEditMode, 2>, F<&R::pointEditMode, 3>,
};

// paramShort4 follows the lists here; in the layout without a marker it comes before them, and
// ReadPointLists then sets it without this table.
constexpr modulecore::RecordField<R> kPointListItems[] = {
    F<&R::points, 0>, F<&R::points, 1>, F<&R::points, 2>, F<&R::points, 3>, F<&R::paramShort4>,
};

// ReadHead resolves relative buckling lengths only after this block succeeded, so a failure here
// leaves them as stored.
constexpr modulecore::RecordField<R> kParamListItems[] = {F<&R::paramList1>, F<&R::paramList2>};

constexpr modulecore::RecordField<R> kStiffenerItems[] = {F<&R::stiffenersRelative>, F<&R::stiffenerPositions>};

// The name and items 3 to 17 of the layout: 30 longs and 16 doubles.
static_assert(modulecore::CountInChannel<R>(kHeadItems, STREAM_CHANNEL_LONGS) == 30);
// Two buckling lengths, four limit values, two buckling factors, paramDouble1, five flange and net
// section factors and two deflection values.
static_assert(modulecore::CountInChannel<R>(kHeadItems, STREAM_CHANNEL_DOUBLES) == 16);
// The counts catch a field added or dropped, but not two fields of one channel changing places.
static_assert(modulecore::CountInChannel<R>(kHeadItems, STREAM_CHANNEL_STRINGS) == 1);

// The table of each block: the head by default, the others as named.
template <MembDefItems Items>
constexpr const auto& kItems = kHeadItems;
// A block without a specialisation falls back to the head table without an error, so a new
// enumerator needs its own here.
template <>
constexpr const auto& kItems<MembDefItems::kEditModes> = kEditModeItems;
template <>
constexpr const auto& kItems<MembDefItems::kPointLists> = kPointListItems;
template <>
constexpr const auto& kItems<MembDefItems::kParamLists> = kParamListItems;
template <>
constexpr const auto& kItems<MembDefItems::kStiffeners> = kStiffenerItems;

}  // namespace

template <MembDefItems Items>
void WriteItems(modulecore::StreamWriter& writer, const MembDefRecord& record)
{
    modulecore::WriteFieldsOf<kItems<Items>>(writer, record);
}

// On a failure the fields already read keep their new values and the later ones keep what the
// record held before the call.
template <MembDefItems Items>
void ReadItems(modulecore::StreamReader& reader, MembDefRecord& record)
{
    modulecore::ReadFieldsOf<kItems<Items>>(reader, record);
}

// The templates are defined only in this file, so a block called from elsewhere links only if it
// is instantiated here, once for writing and once for reading.
template void WriteItems<MembDefItems::kHead>(modulecore::StreamWriter&, const MembDefRecord&);
template void WriteItems<MembDefItems::kEditModes>(modulecore::StreamWriter&, const MembDefRecord&);
template void WriteItems<MembDefItems::kPointLists>(modulecore::StreamWriter&, const MembDefRecord&);
template void WriteItems<MembDefItems::kParamLists>(modulecore::StreamWriter&, const MembDefRecord&);
template void WriteItems<MembDefItems::kStiffeners>(modulecore::StreamWriter&, const MembDefRecord&);
template void ReadItems<MembDefItems::kHead>(modulecore::StreamReader&, MembDefRecord&);
template void ReadItems<MembDefItems::kEditModes>(modulecore::StreamReader&, MembDefRecord&);
template void ReadItems<MembDefItems::kPointLists>(modulecore::StreamReader&, MembDefRecord&);
template void ReadItems<MembDefItems::kParamLists>(modulecore::StreamReader&, MembDefRecord&);
template void ReadItems<MembDefItems::kStiffeners>(modulecore::StreamReader&, MembDefRecord&);

}  // namespace steeljp
