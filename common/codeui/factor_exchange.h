// The edit of a factor whose negative value stands for one the checks compute: the number while
// it is 0 or more, a text while it is negative; and the number 1 once the user's factor takes
// over.
#pragma once

#include <string>

#include "common/moduleui/ctrl_cdialog.h"
#include "platform/ui/cedit.h"

namespace codeui {

// 0 or more: exchanged in the edit as a dimensionless unit value; a text that is no finite number
// is refused. Negative: loading shows negativeText (nothing when it is empty) and saving leaves
// the value as it is.
void DDX_NonNegativeFactor(moduleui::CTRL_CDialog& dialog, CDataExchange* exchange, int editId, CEdit& edit,
                           double& value, const std::string& negativeText);

// The user's factor replaces the computed one: value becomes 1.0, and an edit that showed the
// text of a negative factor shows the number, so that it reads back.
void SetUserFactor(moduleui::CTRL_CDialog& dialog, int editId, double& value);

}  // namespace codeui
