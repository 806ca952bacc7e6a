/*
 * Resolves a field reference to a pointer of the field's own type and hands the value to the
 * WriteValue, ReadValue or finiteness code for that type. The stream calls return nothing; whether
 * they worked is asked of the writer or reader.
 */
#include "common/modulecore/stream_fields.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace modulecore {
namespace {

bool Finite(double value) { return std::isfinite(value); }
bool Finite(const PointPair& pair) { return std::isfinite(pair.position) && std::isfinite(pair.value); }

}  // namespace

void WriteField(StreamWriter& writer, ConstFieldRef field)
{
    std::visit([&](const auto* value) { WriteValue(writer, *value); }, field);
}

void ReadField(StreamReader& reader, FieldRef field)
{
    std::visit([&](auto* value) { ReadValue(reader, *value); }, field);
}

bool IsFieldFinite(ConstFieldRef field)
{
    return std::visit(
        [](const auto* value) {
            using V = std::remove_cvref_t<decltype(*value)>;
            // Only doubles and lists made of them can fail. An empty list passes, as all_of over
            // no elements is true.
            if constexpr (std::is_same_v<V, double>)
                return Finite(*value);
            else if constexpr (std::is_same_v<V, std::vector<double>> || std::is_same_v<V, PointList>)
                return std::all_of(value->begin(), value->end(), [](const auto& element) { return Finite(element); });
            else
                return true;
        },
        field);
}

}  // namespace modulecore
