#include "modules/steeljp/calc/result_stream.h"

#include <string>
#include <type_traits>
#include <utility>

#include "common/modulecore/data_stream_io.h"
#include "modules/steeljp/calc/result_items.h"

namespace steeljp {
namespace {

// Field access of one item, on the record or on its text block.
template <class Record, class Member>
decltype(auto) FieldOf(Record& record, Member CODE_Result::*field)
{
    return record.*field;
}

template <class Record, class Member>
decltype(auto) FieldOf(Record& record, Member CODE_ResultText::*field)
{
    return record.text.*field;
}

void WriteItem(modulecore::StreamWriter& writer, const CODE_Result& record, const ResultItem& item)
{
    std::visit(
        [&](auto field) {
            const auto& value = FieldOf(record, field);
            using V = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_same_v<V, double>)
                writer.Double(value);
            else if constexpr (std::is_same_v<V, std::string>)
                writer.String(value);
            else
                writer.Long(static_cast<LONG>(value));  // sign-extended
        },
        item);
}

void ReadItem(modulecore::StreamReader& reader, CODE_Result& record, const ResultItem& item)
{
    std::visit(
        [&](auto field) {
            auto& value = FieldOf(record, field);
            using V = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_same_v<V, double>)
                reader.Double(value);
            else if constexpr (std::is_same_v<V, std::string>)
                reader.String(value);
            else if constexpr (std::is_same_v<V, LONG>)
                reader.Long(value);
            else {
                LONG read = 0;
                reader.Long(read);
                if (reader.ok()) value = static_cast<V>(read);  // its low 16 or 8 bits
            }
        },
        item);
}

}  // namespace

int WriteResultsRecord(const CODE_Result& record, HostDataStream* stream)
{
    modulecore::StreamWriter writer(stream);
    for (const ResultItem& item : ResultItems()) {
        if (!writer.ok()) break;
        WriteItem(writer, record, item);
    }
    return writer.ok() ? 1 : 0;
}

int ReadResultsRecord(HostDataStream* stream, CODE_Result& record)
{
    CODE_Result read;
    modulecore::StreamReader reader(stream);
    for (const ResultItem& item : ResultItems()) {
        if (!reader.ok()) break;
        ReadItem(reader, read, item);
    }
    if (!reader.ok()) return 0;
    record = std::move(read);
    return 1;
}

}  // namespace steeljp
