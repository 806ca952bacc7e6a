// A page of a timber module's detailed-checks tab dialog: a modeless child on the dialog base
// that edits a local copy of its part of the dialog's working input. It shows a picture from
// the module's own file, switches its check with a check box and tells the parent dialog when
// that box changes, so that the dialog can enable its calculate button.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "common/moduleui/ctrl_cdialog.h"
#include "common/moduleui/micm_owned_bitmap.h"
#include "platform/ui/cedit.h"
#include "platform/ui/cstatic.h"
#include "platform/ui/messages.h"

namespace moduleui {

// A page tells its dialog that its check box changed (no parameters).
inline constexpr UINT kDetailPageChanged = WM_USER + 1000;

// A value field of a page: its edit, unit kind, unit label (0: none) and the field of the part.
template <class Part>
struct DetailUnitField {
    int edit;
    int kind;
    int label;
    double Part::*field;
};

class DetailCheckPage : public CTRL_CDialog {
public:
    // checkId switches the page's check; the page shows bitmapId in pictureId once initialised.
    DetailCheckPage(int templateId, CWnd* parent, const modulecore::LanguageLibrary* library, const DialogPolicy& policy,
                    int checkId, int pictureId, int bitmapId);
    ~DetailCheckPage() override;

    // Whether the page's check is switched on.
    virtual int IsCalcOn() = 0;
    // Writes the local copy into the bound part of the working input.
    virtual void StoreData() = 0;
    BOOL OnInitDialog() override;

    // Shows bitmap id of the module's own file in the picture control; the page keeps it and
    // lets the one it showed before go.
    void SetPicture(int bitmapId);

protected:
    // The check box: the controls' values into the local copy, then the parent is told.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The module file the pictures come from.
    virtual HINSTANCE PictureModule() const;
    void BindPicture(CDataExchange* exchange);
    void EnableControls(std::span<const int> ids, bool enable);
    // The check box as a flag.
    void ExchangeCheck(CDataExchange* exchange, bool& on) const;
    // A list of values as an edit shows it, separated by one blank: in the unit of kind through
    // the unit service; as stored for a kind below 0 (kPlainList) or without a unit service.
    std::string ValueListText(const std::vector<double>& values, int kind);
    // A list of plain numbers: no unit, not even the dimensionless kind's format.
    static constexpr int kPlainList = -1;
    // The numbers of an edit's list as ReadNumberList reads them, each times what 1 of kind is
    // stored as (1 for kDimensionless, kPlainList or a unit the host cannot scale). A token that
    // is no number to its end or gives no finite value refuses the exchange, the edit having the
    // focus.
    std::vector<double> ReadValueList(CDataExchange* exchange, int edit, int kind);

    template <class Part, std::size_t N>
    void RegisterUnitFields(const DetailUnitField<Part> (&fields)[N])
    {
        for (const auto& f : fields) {
            SetUnitType(f.edit, f.kind);
            if (f.label > 0) SetUnitLabel(f.label, f.kind);
        }
    }
    // finite: a text that is no finite number is refused and the field keeps its value.
    template <class Part, std::size_t N>
    void ExchangeUnitFields(CDataExchange* exchange, const DetailUnitField<Part> (&fields)[N], Part& part,
                            CEdit (&edits)[N], bool finite = false)
    {
        for (std::size_t i = 0; i < N; ++i) DDX_Control(exchange, fields[i].edit, edits[i]);
        for (const auto& f : fields) {
            if (finite)
                DDX_FiniteUnitValue(exchange, f.edit, part.*f.field);
            else
                DDX_UnitValue(exchange, f.edit, part.*f.field);
        }
    }

private:
    int checkId_;
    int pictureId_;
    int bitmapId_;
    CStatic picture_;
    MIcmOwnedBitmap bitmap_;
};

}  // namespace moduleui
