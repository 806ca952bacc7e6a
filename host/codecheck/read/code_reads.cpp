/*
 * Answers lookups by code bit and shape index from a fixed table of per-code records, and merges
 * their lists of unread fields. The lookups first find the code's record and then search its runs
 * or lists in order. The table is never changed after it is built, so the lookups can be called in
 * any order.
 */
#include "host/codecheck/read/code_reads.h"

#include <algorithm>
#include <array>

#include "host/codecheck/read/code_reads_lists.h"

namespace codecheck {
namespace {

// The records in the order of the code bits, steelnl's last.
const std::array<const CodeReads*, 9>& Records()
{
    // Built on the first call and kept until the program ends, so the span from CodeRecords stays
    // valid. The order here also sets the order of FieldsNoCheckReads.
    static const std::array<const CodeReads*, 9> records = {
        &code_reads::SteeljpReads(), &code_reads::SteelruReads(), &code_reads::SteelnoReads(),
        &code_reads::SteelukReads(), &code_reads::WoodeuReads(),  &code_reads::WoodfiReads(),
        &code_reads::WoodfrReads(),  &code_reads::WoodpolReads(), &code_reads::SteelnlReads(),
    };
    return records;
}

// Both ends of a run are included and the first match wins, so overlapping runs would hide the
// later one. In steeljp's plates 17 falls in 16 to 19, while 26 falls in none and gives null.
template <typename Run>
const Run* RunOf(std::span<const Run> runs, LONG index)
{
    const auto found =
        std::find_if(runs.begin(), runs.end(), [index](const Run& run) { return index >= run.first && index <= run.last; });
    return found == runs.end() ? nullptr : &*found;
}

}  // namespace

std::span<const CodeReads* const> CodeRecords() { return Records(); }

const CodeReads* ReadsOfCode(unsigned codeBit)
{
    for (const CodeReads* record : Records())
        if (record->codeBit == codeBit) return record;
    return nullptr;
}

const PlateRun* PlateRunOf(unsigned codeBit, LONG shapeIndex)
{
    const CodeReads* record = ReadsOfCode(codeBit);
    return record ? RunOf(record->plates, shapeIndex) : nullptr;
}

// A code without a record and an index without a run give opposite answers: every plate for the
// first, 0 for the second. For steelno, 42 gives kReadsB2AsB and 43 gives 0.
PlateReads PlatesRead(unsigned codeBit, LONG shapeIndex)
{
    if (!ReadsOfCode(codeBit)) return kEveryPlate;
    const PlateRun* run = PlateRunOf(codeBit, shapeIndex);
    return run ? run->reads : 0;
}

std::optional<Side> SideRead(unsigned codeBit, LONG shapeIndex)
{
    const CodeReads* record = ReadsOfCode(codeBit);
    const SideRun* run = record ? RunOf(record->sides, shapeIndex) : nullptr;
    if (!run) return std::nullopt;
    return run->side;
}

std::vector<UnreadByCodes> FieldsNoCheckReads()
{
    std::vector<UnreadByCodes> fields;
    for (const CodeReads* record : Records())
        for (std::span<const UnreadField> list : record->unread)
            for (const UnreadField& field : list) {
                // Entries merge only when pattern and reason both match; the same pattern with
                // another reason stays separate. steeljp and steelno share the adjoining factors'
                // list, so each factor appears once with both bits set.
                const auto same = std::find_if(fields.begin(), fields.end(), [&](const UnreadByCodes& kept) {
                    return kept.pattern == field.pattern && kept.reason == field.reason;
                });
                if (same == fields.end())
                    fields.push_back({field.pattern, record->codeBit, field.reason});
                else
                    same->codes |= record->codeBit;
            }
    return fields;
}

// The pattern is compared as plain text, so a "*" in it matches only another "*". An empty result
// can also mean that the code has no record.
std::optional<std::string_view> NoCheckReads(std::string_view pattern, unsigned codeBit)
{
    const CodeReads* record = ReadsOfCode(codeBit);
    if (!record) return std::nullopt;
    for (std::span<const UnreadField> list : record->unread)
        for (const UnreadField& field : list)
            if (field.pattern == pattern) return field.reason;
    return std::nullopt;
}

}  // namespace codecheck
