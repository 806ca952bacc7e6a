/*
 * Resets, writes and reads a results record by walking the tables of a RecordLayout: each block
 * names a run of the field list, and the write and read orders list the blocks. The overloads
 * without a layout look up the module's own and hand over to those that take one. With none to be
 * found, a reset still gives the record its initial values.
 */
#include "common/timberfw/ec5_calc_record_stream.h"

#include <utility>

#include "common/timberfw/timber_module.h"

namespace timberfw {
namespace {

std::span<const RecordField> FieldsOf(const RecordLayout& layout, RecordBlock block)
{
    return layout.fields.subspan(block.first, block.count);
}

// The layout of the module's definition; a module without one writes and reads no record.
const RecordLayout* ModuleLayout() { return ThisModuleDefinition().recordLayout; }

// The reset of a layout with kept fields: each takes back what it held before.
void ResetKeeping(const RecordLayout& layout, EC5_CalcRecord& record)
{
    const EC5_CalcRecord before = record;
    // The copy with an empty kept list sends ResetRecord down its plain path; passing the layout
    // itself would call back here without end.
    RecordLayout withoutKept = layout;
    withoutKept.kept = {};
    ResetRecord(withoutKept, record);
    for (const RecordKept& kept : layout.kept) {
        if (kept.number != nullptr) record.*kept.number = before.*kept.number;
        if (kept.whole != nullptr) record.*kept.whole = before.*kept.whole;
    }
}

}  // namespace

void ResetRecord(const RecordLayout& layout, EC5_CalcRecord& record)
{
    if (!layout.kept.empty()) return ResetKeeping(layout, record);
    record.Reset();
    // Starts go on after the full reset, so they override the initial values of the fields they
    // name.
    for (const RecordStart& start : layout.starts) record.*start.field = start.value;
}

int WriteResultsRecord(const RecordLayout& layout, const EC5_CalcRecord& record, HostDataStream* stream)
{
    modulecore::StreamWriter writer(stream);
    for (RecordBlock block : layout.writeOrder) modulecore::WriteFields(writer, record, FieldsOf(layout, block));
    return writer.ok() ? 1 : 0;
}

int ReadResultsRecord(const RecordLayout& layout, HostDataStream* stream, EC5_CalcRecord& record)
{
    modulecore::StreamReader reader(stream);
    // Reading fills a fresh record, so a field that no block of readOrder covers ends at its
    // initial value, not at the caller's old one or the layout's start.
    EC5_CalcRecord read;
    for (RecordBlock block : layout.readOrder) modulecore::ReadFields(reader, read, FieldsOf(layout, block));
    if (!reader.ok()) return 0;
    record = std::move(read);
    return 1;
}

void ResetRecord(EC5_CalcRecord& record)
{
    const RecordLayout* layout = ModuleLayout();
    if (layout != nullptr) return ResetRecord(*layout, record);
    record.Reset();
}

int WriteResultsRecord(const EC5_CalcRecord& record, HostDataStream* stream)
{
    const RecordLayout* layout = ModuleLayout();
    return layout != nullptr ? WriteResultsRecord(*layout, record, stream) : 0;
}

int ReadResultsRecord(HostDataStream* stream, EC5_CalcRecord& record)
{
    const RecordLayout* layout = ModuleLayout();
    return layout != nullptr ? ReadResultsRecord(*layout, stream, record) : 0;
}

}  // namespace timberfw
