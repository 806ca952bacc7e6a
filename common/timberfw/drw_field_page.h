// A page whose part of the input is a block of values and a switch: the compression and notch
// pages. It keeps a local copy of the part, exchanges the value fields in their units and the
// check box, and writes the copy into the part on demand.
#pragma once

#include <cstddef>

#include "common/timberfw/drw_common.h"

namespace timberfw {

template <class Part, std::size_t N>
class DRW_FieldPage : public DRW_Common {
public:
    using Fields = DRW_UnitField<Part>[N];

    DRW_FieldPage(int templateId, CWnd* parent, const LangDllHolder* holder, int pictureId, int bitmapId, Part* part,
                  const Fields& fields)
        : DRW_Common(templateId, parent, holder, pictureId, bitmapId), fields_(fields), local_(*part), part_(part)
    {
    }

    void StoreData() override { *part_ = local_; }
    int IsCalcOn() override { return local_.Enabled ? 1 : 0; }

    BOOL OnInitDialog() override
    {
        const BOOL result = DRW_Common::OnInitDialog();
        RegisterUnitFields(fields_);
        return result;
    }

protected:
    // The value fields and the check box; the page then enables its controls.
    void ExchangeFields(CDataExchange* exchange)
    {
        ExchangeUnitFields(exchange, fields_, local_, edits_);
        ExchangeCheck(exchange, local_.Enabled);
    }

    const Fields& fields_;
    Part local_;

private:
    Part* part_;
    CEdit edits_[N];
};

}  // namespace timberfw
