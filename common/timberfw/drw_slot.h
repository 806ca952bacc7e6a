// The page of openings: their positions, as fractions of the member length or in the length
// unit, and their sizes, each a list of numbers separated by blanks. A module whose openings have
// more (a shape, heights, an end distance) adds its own fields in a subclass.
#pragma once

#include "common/timbercommon/dtr_openings.h"
#include "common/timberfw/drw_common.h"

namespace timberfw {

class DRW_Slot : public DRW_Common {
public:
    DRW_Slot(const LangDllHolder* holder, timbercommon::DTR_Openings* part, CWnd* parent);

    void StoreData() override { *part_ = local_; }
    int IsCalcOn() override { return (local_.Enabled & 0xFF) != 0 ? 1 : 0; }
    BOOL OnInitDialog() override;

protected:
    // A refused value leaves the copy as it was before the exchange.
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // A module's own fields beside the positions and sizes: shown once the page is made,
    // exchanged after the framework's (lists read last) and enabled with them.
    virtual void ShowOwnFields() {}
    virtual void ExchangeOwnFields(CDataExchange*) {}
    virtual void EnableOwnFields(bool) {}
    // The member length, which the page shows disabled. The framework's: a plain number both ways.
    virtual void ExchangeMemberLength(CDataExchange* exchange);
    // Relative positions are plain numbers (kPlainList); positions in metres are lengths.
    int PositionKind(int mode) const;

    timbercommon::DTR_Openings local_;

private:
    void ShowRelativeLabel();
    void ShowMetresLabel();

    timbercommon::DTR_Openings* part_;
};

}  // namespace timberfw
