// How a framework-B module lays its results record out in a host data stream, and where its
// record starts: the fields in the writer's order, the runs of one channel that the writer and the
// reader walk in turn, the fields whose start value differs from the record's own, and the fields
// a run's reset leaves as the run before left them.
#pragma once

#include <cstddef>
#include <span>

#include "common/modulecore/stream_fields.h"
#include "common/timberfw/ec5_calc_record.h"

namespace timberfw {

using RecordField = modulecore::RecordField<EC5_CalcRecord>;

// A run of the field table in one channel: where it starts and how many fields it holds.
struct RecordBlock {
    std::size_t first;
    std::size_t count;
};

constexpr RecordBlock After(RecordBlock previous, std::size_t count) { return {previous.first + previous.count, count}; }

// A field that a module's checks start from another value than the record's own.
struct RecordStart {
    double EC5_CalcRecord::*field;
    double value;
};

// A field that a module's reset leaves as it was: one of the record's doubles or 16-bit values.
struct RecordKept {
    double EC5_CalcRecord::*number = nullptr;
    SHORT EC5_CalcRecord::*whole = nullptr;
};

struct RecordLayout {
    std::span<const RecordField> fields;
    std::span<const RecordBlock> writeOrder;
    std::span<const RecordBlock> readOrder;
    std::span<const RecordStart> starts;
    // None by default: the reset gives every field its start.
    std::span<const RecordKept> kept = {};
};

// Whether every field of the block travels in the channel of its first.
constexpr bool OneChannel(std::span<const RecordField> fields, RecordBlock block)
{
    for (std::size_t i = block.first; i < block.first + block.count; ++i)
        if (modulecore::ChannelOf(fields[i].kind) != modulecore::ChannelOf(fields[block.first].kind)) return false;
    return true;
}

// Whether the blocks, walked in turn, cover the field table in its order, each in one channel.
constexpr bool BlocksCoverTheTable(std::span<const RecordField> fields, std::span<const RecordBlock> blocks)
{
    std::size_t next = 0;
    for (RecordBlock block : blocks) {
        if (block.first != next || !OneChannel(fields, block)) return false;
        next += block.count;
    }
    return next == fields.size();
}

// The record's own fields and those of its deflection part, as a layout's table names them.
template <auto Member>
inline constexpr RecordField LayoutField = modulecore::Field<EC5_CalcRecord, Member>();
template <auto Member>
inline constexpr RecordField LayoutMessageField = modulecore::Field<EC5_CalcRecord, &EC5_CalcRecord::Messages, Member>();

// The record at its start: every field at its own initial value, then the layout's starts; the
// layout's kept fields hold what they held before.
void ResetRecord(const RecordLayout& layout, EC5_CalcRecord& record);

}  // namespace timberfw
