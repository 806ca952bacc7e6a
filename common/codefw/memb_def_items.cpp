/*
 * Walks one table of member pointers in both directions, so writing and reading cannot differ in
 * order or in field. The order of kScalarItems is the stream layout: moving, adding or dropping an
 * entry changes how stored records are read. OnField finds the field in the record, and its type
 * picks the channel at compile time.
 */
#include "common/codefw/memb_def_items.h"

#include <type_traits>
#include <variant>

namespace codefw {

namespace {

using R = MembDefRecord;
template <class T>
using Four = std::array<T, 4>;

// One field; an entry of a four-entry field names its index.
struct ScalarItem {
    std::variant<SHORT R::*, LONG R::*, double R::*, Four<LONG> R::*, Four<double> R::*> field;
    // Ignored for plain fields; for a four-entry field it must be 0 to 3, so {&R::limitValue, 2}
    // reaches record.limitValue[2].
    int index = 0;
};

// 16-bit fields travel in the longs channel, doubles in the doubles channel.
constexpr ScalarItem kScalarItems[] = {
    {&R::buckLengthY}, {&R::buckLengthZ},
    {&R::limitOn, 0}, {&R::limitOn, 1}, {&R::limitOn, 2}, {&R::limitOn, 3},
    {&R::limitValue, 0}, {&R::limitValue, 1}, {&R::limitValue, 2}, {&R::limitValue, 3},
    {&R::paramInt1},
    {&R::buckTypeY}, {&R::buckTypeZ}, {&R::paramShort1}, {&R::paramShort2},
    {&R::buckFactorY}, {&R::buckFactorZ},
    {&R::loadType}, {&R::paramShort3}, {&R::loadLevel},
    {&R::paramDouble1},
    {&R::latBuckType}, {&R::varForceOnY}, {&R::varForceOnZ}, {&R::lbmType1}, {&R::lbmType2},
    {&R::uppFlangeType}, {&R::lowFlangeType},
    {&R::uppFlangeFactor}, {&R::lowFlangeFactor}, {&R::netAreaFactor}, {&R::netModulusFactorY},
    {&R::netModulusFactorZ},
    {&R::eccentricity}, {&R::stiffenerMode},
    {&R::deflOption}, {&R::isPipe}, {&R::deflCheckOn}, {&R::deflCheckExtra},
    {&R::deflValue1}, {&R::deflValue2},
    {&R::varForceCaseY}, {&R::varForceCaseZ}, {&R::paramShort5}, {&R::paramShort6}, {&R::pointFlags},
};

// Calls use with the field of item inside record (const or not).
template <class Record, class Use>
void OnField(const ScalarItem& item, Record& record, const Use& use)
{
    std::visit(
        [&](auto member) {
            auto& field = record.*member;
            // Only the std::array fields are class types, which tells them from SHORT, LONG and
            // double. The reference must be stripped first, as a reference type never counts as a
            // class.
            if constexpr (std::is_class_v<std::remove_cvref_t<decltype(field)>>)
                use(field[item.index]);
            else
                use(field);
        },
        item.field);
}

}  // namespace

void WriteScalarItems(const MembDefRecord& record, modulecore::StreamWriter& writer)
{
    for (const ScalarItem& item : kScalarItems)
        OnField(item, record, [&](auto value) {
            // The value is taken by copy, so its type is plain double even from the const record;
            // a const reference type would fail this test and send doubles to the longs channel.
            if constexpr (std::is_same_v<decltype(value), double>)
                writer.Double(value);
            else
                writer.Long(value);
        });
}

void ReadScalarItems(modulecore::StreamReader& reader, MembDefRecord& record)
{
    for (const ScalarItem& item : kScalarItems)
        OnField(item, record, [&](auto& value) {
            using T = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_same_v<T, double>)
                reader.Double(value);
            else if constexpr (std::is_same_v<T, SHORT>)
                reader.Short(value);
            else
                reader.Long(value);
        });
}

}  // namespace codefw
