#include "common/modulecore/stream_fields.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "common/modulecore/counted_list.h"

namespace modulecore {
namespace {

bool Finite(double value) { return std::isfinite(value); }
bool Finite(const PointPair& pair) { return std::isfinite(pair.position) && std::isfinite(pair.value); }

}  // namespace

void WriteField(StreamWriter& writer, ConstFieldRef field)
{
    std::visit(
        [&](const auto* value) {
            using V = std::remove_cvref_t<decltype(*value)>;
            if constexpr (std::is_same_v<V, double>)
                writer.Double(*value);
            else if constexpr (std::is_same_v<V, std::string>)
                writer.String(*value);
            else if constexpr (std::is_same_v<V, std::vector<LONG>>)
                WriteLongList(writer, *value);
            else if constexpr (std::is_same_v<V, std::vector<double>>)
                WriteDoubleList(writer, *value);
            else if constexpr (std::is_same_v<V, PointList>)
                WritePointList(writer, *value);
            else
                writer.Long(static_cast<LONG>(*value));  // sign-extended
        },
        field);
}

void ReadField(StreamReader& reader, FieldRef field)
{
    std::visit(
        [&](auto* value) {
            using V = std::remove_cvref_t<decltype(*value)>;
            if constexpr (std::is_same_v<V, double>)
                reader.Double(*value);
            else if constexpr (std::is_same_v<V, std::string>)
                reader.String(*value);
            else if constexpr (std::is_same_v<V, std::vector<LONG>>)
                ReadLongList(reader, *value);
            else if constexpr (std::is_same_v<V, std::vector<double>>)
                ReadDoubleList(reader, *value);
            else if constexpr (std::is_same_v<V, PointList>)
                ReadPointList(reader, *value);
            else if constexpr (std::is_same_v<V, LONG>)
                reader.Long(*value);
            else {
                LONG read = 0;
                reader.Long(read);
                if (reader.ok()) *value = static_cast<V>(read);  // its low 16 or 8 bits
            }
        },
        field);
}

bool IsFieldFinite(ConstFieldRef field)
{
    return std::visit(
        [](const auto* value) {
            using V = std::remove_cvref_t<decltype(*value)>;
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
