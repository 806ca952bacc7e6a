// The page of openings: their positions, as fractions of the member length or in the length
// unit, and their sizes, each a list of numbers separated by blanks.
#pragma once

#include <string>
#include <vector>

#include "common/timbercommon/dtr_openings.h"
#include "common/timberfw/drw_common.h"

namespace timberfw {

class DRW_Slot : public DRW_Common {
public:
    DRW_Slot(const LangDllHolder* holder, timbercommon::DTR_Openings* part, CWnd* parent);

    void StoreData() override { *part_ = local_; }
    int IsCalcOn() override { return (local_.Enabled & 0xFF) != 0 ? 1 : 0; }
    BOOL OnInitDialog() override;

    // The values in the unit of kind joined with one blank; a negative kind shows them plain.
    std::string FormatValue(const std::vector<double>& values, int kind);
    // The two edits into the positions and sizes of the local copy, in its position mode.
    void ReadLists();

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // Relative positions are plain numbers; positions in metres and sizes are lengths.
    int PositionKind(int mode) const;
    std::vector<double> ReadList(int edit, int kind);
    void ShowRelativeLabel();
    void ShowMetresLabel();

    timbercommon::DTR_Openings local_;
    timbercommon::DTR_Openings* part_;
};

}  // namespace timberfw
