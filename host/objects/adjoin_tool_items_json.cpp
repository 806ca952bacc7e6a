/*
 * Reads the adjoining-members tool's entries into a map per axis, turning the item names of the
 * file into the codes 1 to 6. ReadItems walks the keys present, so an item the file leaves out has
 * no entry rather than one with default values.
 */
#include "host/objects/adjoin_tool_items_json.h"

#include <string_view>

namespace host {
namespace {

const CodeNames& ItemNames()
{
    static const CodeNames names{{"startBeam1", 1}, {"startBeam2", 2}, {"startColumn", 3},
                                 {"endBeam1", 4},   {"endBeam2", 5},   {"endColumn", 6}};
    return names;
}

double NotNegative(const JsonField& field, std::string_view key)
{
    // Zero is accepted here, unlike the strictly positive stiffness values of the frame section.
    const JsonField value = field.Member(key);
    const double number = value.Number();
    if (number < 0.0) value.Fail("a value below 0");
    return number;
}

AdjoinToolItem ReadItem(const JsonField& field)
{
    field.ExpectObject({"kindA", "farEnd", "length", "inertia"});
    AdjoinToolItem item;
    item.kindA = field.IntegerOr("kindA", item.kindA, 1, 2);
    item.farEnd = field.IntegerOr("farEnd", item.farEnd, 1, 3);
    // Length and inertia have no fallback, whereas kindA and farEnd default to the values in
    // AdjoinToolItem.
    item.length = NotNegative(field, "length");
    item.inertia = NotNegative(field, "inertia");
    return item;
}

AdjoinToolItems ReadItems(const JsonField& field)
{
    field.ExpectObject();
    AdjoinToolItems items;
    for (const auto& [key, value] : field.Value().items()) {
        const JsonField entry = field.Member(key);
        const LONG code = CodeOfKey(entry, key, ItemNames());
        if (code > kToolItemCount) entry.Fail("an item outside 1 to 6");
        // emplace does not overwrite: if two keys yield the same code, it reports false and the
        // second is refused instead of silently replacing the first.
        if (!items.emplace(code, ReadItem(entry)).second) entry.Fail("a second value for one code");
    }
    return items;
}

}  // namespace

AdjoinToolData ReadAdjoinToolData(const JsonField& field)
{
    field.ExpectObject({"y", "z"});
    AdjoinToolData data;
    if (field.Has("y")) data[1] = ReadItems(field.Member("y"));
    if (field.Has("z")) data[2] = ReadItems(field.Member("z"));
    return data;
}

}  // namespace host
