// The frame of a module's checks of one point over its results struct: the record is reset with
// no reason before each point, a check that throws makes the point not checkable for the table's
// reason (never a pass on the reset record), and the host's point selection, the governing ratio,
// the flags and the stream come from the struct's field table. A module writes only its check
// of the point (Check).
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "common/codefw/calc/point_selection.h"
#include "common/codefw/check_accessors.h"
#include "common/codefw/code_check.h"
#include "common/codefw/deflection_ratio.h"
#include "common/codefw/not_checkable.h"
#include "common/codefw/result_fields.h"

namespace codefw {

template <class Record>
class RecordCheck : public CodeCheck {
public:
    int CheckMember() final
    {
        fields_->resetFields(result_);
        fields_->setReason(result_, kReasonNone);
        try {
            return Check();
        } catch (...) {
            return MarkNotCheckable(fields_->thrownReason);
        }
    }
    double GoverningRatio() const final { return result_.*(fields_->values[kGoverningRatioValue]); }
    LONG MessageFlags() const final { return result_.*(fields_->flags); }
    LONG NotCheckableText() const final { return fields_->reason(result_); }
    int MarkNotCheckable(LONG reason) final
    {
        fields_->resetFields(result_);
        result_.*(fields_->status) = kMarkedNotCheckable;
        fields_->setReason(result_, reason);
        return kMarkedNotCheckable;
    }
    void SelectPoint(LONG first, LONG second, LONG third, LONG fourth) final
    {
        const PackedSelection packed = PackPointSelection({first, second, third, fourth}, fields_->selectionKept);
        const std::array<double*, 2> kept = fields_->selection(result_);
        *kept[0] = packed.first;
        *kept[1] = packed.second;
    }
    int WriteResults(HostDataStream* stream) const final { return fields_->write(result_, stream); }
    // The deflection values 1 to 4 as the record holds them (0.0 once cleared); none when it holds
    // none.
    std::optional<DeflectionValues> DeflectionResults() const final { return DeflectionsOf(*fields_, result_); }
    // The deflections and their texts; the point selection stays.
    void ClearDeflectionResults() final
    {
        if (!fields_->HoldsDeflections()) return;
        for (std::size_t k = 0; k < fields_->deflections.size(); ++k) {
            *DeflectionField(*fields_, result_, k) = 0.0;
            if (std::string* text = DeflectionTextField(*fields_, result_, k)) text->clear();
        }
    }

    const Record& Result() const { return result_; }

protected:
    // Both outlive the check.
    RecordCheck(CheckAccessors& accessors, const ResultFields<Record>& fields) : in_(accessors), fields_(&fields) {}

    // The module's check of the selected point on the reset record: 1 passed, 0 failed, -1 limit
    // slenderness reached, -2 not checkable (MarkNotCheckable, or status and reason set).
    virtual int Check() = 0;

    CheckAccessors& in_;
    Record result_;

private:
    static constexpr int kMarkedNotCheckable = -2;

    const ResultFields<Record>* fields_;
};

}  // namespace codefw
