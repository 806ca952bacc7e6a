// One-choice pictures of the results dialog: the two bitmaps of one choice shown unselected by
// an icon-menu control on a placeholder of the dialog.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "common/codefw/picture_coefficients.h"
#include "common/moduleui/micm.h"
#include "platform/com/types.h"
#include "platform/ui/cwnd.h"

namespace codefw {

struct ResultPicture {
    int kind = 0;
    int choice = 0;
};

// Loads the choice and attaches control to the dialog's control of that id, its item the
// bitmap size plus grow pixels each way. False, with nothing attached, when a bitmap of the
// choice is missing or the choice is outside its kind.
bool ShowResultPicture(moduleui::MIcm& control, CWnd& dialog, int controlId, const ResultPicture& picture, int grow);

// One picture of a results page over the module's class of lines: the control, the choice it
// shows (none: the control is hidden), the pixels its item grows by, and whether the control is
// made visible once its picture loads.
template <class Lines>
struct ResultPictureRow {
    int control;
    std::optional<ResultPicture> (*choice)(Lines& lines);
    int grow;
    bool shown;
};

// One row on its control: hidden without a choice; a picture that loads only shows the state,
// so its control is disabled; one that does not load leaves the control as the template made it.
void ShowResultPictureRow(moduleui::MIcm& control, CWnd& dialog, int controlId,
                          const std::optional<ResultPicture>& choice, int grow, bool shown);

// The rows in order, row i on picture control i.
template <class Lines>
void ShowResultPictures(CWnd& dialog, Lines& lines, std::span<const ResultPictureRow<Lines>> rows,
                        std::span<moduleui::MIcm> controls)
{
    for (std::size_t i = 0; i < rows.size() && i < controls.size(); ++i)
        ShowResultPictureRow(controls[i], dialog, rows[i].control, rows[i].choice(lines), rows[i].grow, rows[i].shown);
}

// The answer of a state getter of the lines (buckling type, load type, lateral-buckling state),
// which sets its output on every path.
template <auto Getter, class Lines>
SHORT StateOf(Lines& lines)
{
    SHORT state = 0;
    (lines.*Getter)(state);
    return state;
}

// The picture of the choice a state getter answers, of kind Kind; a choice of the no-choice
// index or more shows the single picture of kind NoChoiceKind.
template <auto Getter, int Kind, int NoChoiceKind, class Lines>
std::optional<ResultPicture> ChoicePictureOf(Lines& lines)
{
    const SHORT choice = StateOf<Getter>(lines);
    if (choice >= kNoChoiceIndex) return ResultPicture{NoChoiceKind, 0};
    return ResultPicture{Kind, choice};
}

}  // namespace codefw
