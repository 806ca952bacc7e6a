// What the dialog base does differently from one framework to another. A framework builds one
// policy and hands it to every dialog it makes.
#pragma once

#include <string>

#include "common/modulecore/unit_kinds.h"

namespace moduleui {

// What a modal run answers.
enum class ModalResult {
    kEndCode,   // the id the dialog ended with
    kPrepared,  // 1 once the dialog could be prepared, however it ended
};

// What ID_HELP opens the help file with.
enum class HelpViewer {
    kHtmlHelp,  // the HTML help viewer, with the failure message when it cannot start
    kWinHelp,   // the application's WinHelp with HELP_CONTEXT
};

struct DialogPolicy {
    // The module icon becomes the dialog's big icon on initialisation.
    bool moduleIcon = false;
    // The caption gets " - <code name>" on initialisation.
    bool codeNameCaption = false;
    ModalResult modalResult = ModalResult::kEndCode;
    // A modeless run fills the controls before it shows the window.
    bool fillBeforeModelessShow = false;
    // Unit-aware entry reads "," as a decimal point.
    bool commaAsDecimalPoint = false;
    // Names the help file that ID_HELP opens; false when it cannot be named. Null: the dialog
    // handles no help of its own, ID_HELP and F1 take the default route.
    bool (*helpFile)(std::string& file) = nullptr;
    // The unit kinds of the dialog's value fields.
    const modulecore::UnitKinds* unitKinds = &modulecore::kUnitKinds;
    // With commaAsDecimalPoint: only the first "," of a typed value reads as a point.
    bool firstCommaOnly = false;
    HelpViewer helpViewer = HelpViewer::kHtmlHelp;
};

}  // namespace moduleui
