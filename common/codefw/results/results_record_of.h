// A module's results struct as the framework's results hold it, from its field table: a module
// names ResultsRecordOf<its struct>.
#pragma once

#include "common/codefw/result_fields.h"
#include "common/codefw/results/results_record.h"
#include "common/codefw/results/tab_record.h"

namespace codefw {

template <class Result>
class ResultsRecordOf : public ResultsRecord {
public:
    // The table outlives the record.
    explicit ResultsRecordOf(const ResultFields<Result>& fields) : fields_(&fields) {}

    // Another module's record, even one of the same struct name, is refused.
    bool CopyFrom(const ResultsRecord& other) override
    {
        const auto* same = dynamic_cast<const ResultsRecordOf*>(&other);
        if (same == nullptr) return false;
        value = same->value;
        return true;
    }
    void ResetFields() override { fields_->resetFields(value); }
    int Read(HostDataStream* stream) override { return fields_->read(stream, value); }
    int Write(HostDataStream* stream) const override { return fields_->write(value, stream); }
    LONG Status() const override { return value.*(fields_->status); }
    LONG NotCheckableReason() const override { return fields_->reason ? fields_->reason(value) : 0; }
    // Any other than 0..3 is 0.0.
    double Value(int which) const override
    {
        return which >= 0 && which < 4 ? value.*(fields_->values[static_cast<std::size_t>(which)]) : 0.0;
    }
    void ClearTexts() override { fields_->clearTexts(value); }
    std::optional<std::array<double, 4>> Deflections() const override { return DeflectionsOf(*fields_, value); }
    std::string DeflectionText(int check) const override
    {
        const std::string* text =
            check >= 0 && check < 4 ? DeflectionTextField(*fields_, value, static_cast<std::size_t>(check)) : nullptr;
        return text ? *text : std::string{};
    }

    Result value;

private:
    const ResultFields<Result>* fields_;
};

// The module's struct behind any of its results objects.
template <class Result>
Result& ResultOf(TAB_Record& results)
{
    return static_cast<ResultsRecordOf<Result>&>(results.Record()).value;
}
template <class Result>
const Result& ResultOf(const TAB_Record& results)
{
    return static_cast<const ResultsRecordOf<Result>&>(results.Record()).value;
}

}  // namespace codefw
