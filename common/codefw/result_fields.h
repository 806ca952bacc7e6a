// A module's results struct described once for framework A: where its status, message flags and
// the four values the host asks for lie, how it resets, streams and keeps the reason of a point
// not checked and the host's point selection. The check base (record_check.h) and the results
// object's record (results/results_record_of.h) both work from this one table.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>

#include "common/codefw/calc/point_selection.h"
#include "common/codefw/results/code_result_text.h"
#include "hostapi/host_data_stream.h"
#include "platform/com/types.h"

namespace codefw {

// Which of the four values is the governing ratio.
inline constexpr int kGoverningRatioValue = 2;

template <class Result>
struct ResultFields {
    LONG Result::*status = nullptr;
    LONG Result::*flags = nullptr;  // the message flag word
    // 0 slenderness y, 1 slenderness z, 2 governing ratio, 3 limit ratio.
    std::array<double Result::*, 4> values{};
    // The fields to their start values before each point; the texts stay.
    void (*resetFields)(Result&) = nullptr;
    // The texts and the values that travel with them (what resetFields keeps) to their defaults.
    void (*clearTexts)(Result&) = nullptr;
    LONG (*reason)(const Result&) = nullptr;  // why the point was not checkable; 0 when it was
    void (*setReason)(Result&, LONG) = nullptr;
    // The two doubles whose storage keeps the host's point selection (calc/point_selection.h).
    std::array<double*, 2> (*selection)(Result&) = nullptr;
    // Which of the host's four integers they keep.
    SelectionKept selectionKept = SelectionKept::allFour;
    // 1 done; a failed read leaves the record as it was.
    int (*read)(HostDataStream*, Result&) = nullptr;
    int (*write)(const Result&, HostDataStream*) = nullptr;
    // The reason of a point whose check threw: it never stands as a pass.
    LONG thrownReason = 0;
    // The deflections of the four deflection checks and their texts, in check order; none (null)
    // in a module whose record holds none.
    std::array<double Result::*, 4> deflections{};
    std::array<std::string Result::*, 4> deflectionTexts{};
    // Or a record that keeps them in its text block: textValue3..6 and text1..4.
    CODE_ResultText Result::*deflectionBlock = nullptr;

    bool HoldsDeflections() const { return deflections[0] != nullptr || deflectionBlock != nullptr; }
};

// Where the record keeps deflection k (0..3) and its text; null for none.
template <class Record, class Result = std::remove_const_t<Record>>
auto* DeflectionField(const ResultFields<Result>& fields, Record& record, std::size_t k)
{
    static constexpr double CODE_ResultText::*kBlockValues[] = {
        &CODE_ResultText::textValue3, &CODE_ResultText::textValue4, &CODE_ResultText::textValue5,
        &CODE_ResultText::textValue6};
    if (fields.deflectionBlock) return &(record.*(fields.deflectionBlock).*kBlockValues[k]);
    return fields.deflections[k] ? &(record.*(fields.deflections[k])) : nullptr;
}
template <class Record, class Result = std::remove_const_t<Record>>
auto* DeflectionTextField(const ResultFields<Result>& fields, Record& record, std::size_t k)
{
    static constexpr std::string CODE_ResultText::*kBlockTexts[] = {&CODE_ResultText::text1, &CODE_ResultText::text2,
                                                                    &CODE_ResultText::text3, &CODE_ResultText::text4};
    if (fields.deflectionBlock) return &(record.*(fields.deflectionBlock).*kBlockTexts[k]);
    return fields.deflectionTexts[k] ? &(record.*(fields.deflectionTexts[k])) : nullptr;
}

// The deflections of the four checks as the record holds them; none when it holds none.
template <class Result>
std::optional<std::array<double, 4>> DeflectionsOf(const ResultFields<Result>& fields, const Result& record)
{
    if (!fields.HoldsDeflections()) return std::nullopt;
    std::array<double, 4> values{};
    for (std::size_t k = 0; k < values.size(); ++k) values[k] = *DeflectionField(fields, record, k);
    return values;
}

}  // namespace codefw
