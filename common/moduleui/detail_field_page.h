// A detailed-checks page whose part of the input is a block of values and a switch: it keeps a
// local copy of the part, exchanges the value fields in their units and the check box, and
// writes the copy into the part on demand. Base is the framework's page (a DetailCheckPage).
#pragma once

#include <cstddef>
#include <utility>

#include "common/moduleui/detail_check_page.h"
#include "common/moduleui/kept_on_refusal.h"

namespace moduleui {

template <class Base, class Part, std::size_t N>
class DetailFieldPage : public Base {
public:
    using Fields = DetailUnitField<Part>[N];

    // part and fields outlive the page; the base is made of the remaining arguments.
    template <class... BaseArgs>
    DetailFieldPage(Part* part, const Fields& fields, BaseArgs&&... baseArgs)
        : Base(std::forward<BaseArgs>(baseArgs)...), fields_(fields), local_(*part), part_(part)
    {
    }

    void StoreData() override { *part_ = local_; }
    int IsCalcOn() override { return local_.Enabled ? 1 : 0; }

    BOOL OnInitDialog() override
    {
        const BOOL result = Base::OnInitDialog();
        this->RegisterUnitFields(fields_);
        return result;
    }

protected:
    // The value fields and the check box. finite: a field whose text is no finite number is
    // refused; a refusal leaves the whole copy as it was.
    void ExchangeFields(CDataExchange* exchange, bool finite = false)
    {
        const KeptOnRefusal kept(exchange, local_);
        this->ExchangeUnitFields(exchange, fields_, local_, edits_, finite);
        bool on = local_.Enabled != 0;
        this->ExchangeCheck(exchange, on);
        if (exchange->m_bSaveAndValidate) local_.Enabled = on;
    }

    const Fields& fields_;
    Part local_;

private:
    Part* part_;
    CEdit edits_[N];
};

}  // namespace moduleui
