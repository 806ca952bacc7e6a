// The pages of the detailed-checks dialog: modeless children of DRW_Main on the framework's
// dialog base. Each edits a local copy of its part of the dialog's working input, shows a
// picture of the module's own, and tells the dialog when its check box changes.
#pragma once

#include <span>

#include "common/moduleui/ctrl_cdialog.h"
#include "common/moduleui/micm_owned_bitmap.h"
#include "platform/ui/cedit.h"
#include "platform/ui/cstatic.h"

namespace timberfw {

class LangDllHolder;

class DRW_OnCalc {
public:
    // Whether the page's check is switched on.
    virtual int IsCalcOn() { return 0; }

protected:
    ~DRW_OnCalc() = default;
};

// A value field of a page: its edit, unit kind, unit label and the field of the part.
template <class Part>
struct DRW_UnitField {
    int edit;
    int kind;
    int label;
    double Part::*field;
};

class DRW_Common : public moduleui::CTRL_CDialog, public DRW_OnCalc {
public:
    // The page shows bitmap bitmapId in its picture control pictureId once initialised.
    DRW_Common(int templateId, CWnd* parent, const LangDllHolder* holder, int pictureId, int bitmapId);
    ~DRW_Common() override;

    // Writes the local copy into the bound part of the working input.
    virtual void StoreData() = 0;
    int IsCalcOn() override { return 0; }
    BOOL OnInitDialog() override;

    // Shows bitmap id of the module's own in the picture control; the page keeps it and lets
    // the one it showed before go.
    void SetPicture(int bitmapId);

protected:
    // The check box: the controls' values into the local copy, then the dialog is told.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void BindPicture(CDataExchange* exchange);
    void EnableControls(std::span<const int> ids, bool enable);

    template <class Part, std::size_t N>
    void RegisterUnitFields(const DRW_UnitField<Part> (&fields)[N])
    {
        for (const auto& f : fields) {
            SetUnitType(f.edit, f.kind);
            SetUnitLabel(f.label, f.kind);
        }
    }
    template <class Part, std::size_t N>
    void ExchangeUnitFields(CDataExchange* exchange, const DRW_UnitField<Part> (&fields)[N], Part& part, CEdit (&edits)[N])
    {
        for (std::size_t i = 0; i < N; ++i) DDX_Control(exchange, fields[i].edit, edits[i]);
        for (const auto& f : fields) DDX_UnitValue(exchange, f.edit, part.*f.field);
    }
    // The check box 2187 as a flag.
    static void ExchangeCheck(CDataExchange* exchange, bool& on);

private:
    int pictureId_;
    int bitmapId_;
    CStatic picture_;
    moduleui::MIcmOwnedBitmap bitmap_;
};

}  // namespace timberfw
