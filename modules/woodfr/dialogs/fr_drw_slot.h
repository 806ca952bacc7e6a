// woodfr's page of openings: the framework's positions and sizes, and woodfr's own shape (round or
// rectangular, with its picture), heights of rectangular openings and end distance.
#pragma once

#include "common/timberfw/drw_slot.h"
#include "platform/ui/cedit.h"

namespace woodfr {

class DRW_Slot : public timberfw::DRW_Slot {
public:
    using timberfw::DRW_Slot::DRW_Slot;

protected:
    // A shape radio reads the page, which enables the heights and shows the shape's picture.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void ShowOwnFields() override;
    void ExchangeOwnFields(CDataExchange* exchange) override;
    void EnableOwnFields(bool on) override;
    // Shown in the length unit its label names, never read back: it is the member's.
    void ExchangeMemberLength(CDataExchange* exchange) override;

private:
    CEdit endDistance_;
    CEdit memberLength_;
};

}  // namespace woodfr
