#include "modules/woodfr/fr_dialog_policy.h"

#include "common/modulecore/unit_kinds.h"
#include "common/timberfw/timber_module.h"
#include "platform/text/text.h"

namespace woodfr {
namespace {

constexpr const char* kFrHelpName = "woodfr";

// 1 for a modal run however it ended, kind 10 force per length, as woodeu's dialogs.
constexpr moduleui::DialogPolicy kFrDialogPolicy{.modalResult = moduleui::ModalResult::kPrepared,
                                                 .commaAsDecimalPoint = true,
                                                 .helpFile = &FrHelpFile,
                                                 .unitKinds = &modulecore::kUnitKindsWithForcePerLength,
                                                 .firstCommaOnly = true,
                                                 .helpViewer = moduleui::HelpViewer::kWinHelp};

}  // namespace

bool FrHelpFile(std::string& file)
{
    const timberfw::HostClient& host = timberfw::ThisModule().Host();
    LONG language = 0;
    std::string directory;
    // An empty directory names no place of the host's help.
    if (!host.GetLanguage(&language) || !host.GetHelpDirectory(directory) || directory.empty()) return false;
    file = platform::text::Format("%s%s_%03d.hlp", directory.c_str(), kFrHelpName, static_cast<int>(language));
    return true;
}

const moduleui::DialogPolicy& FrDialogPolicy() { return kFrDialogPolicy; }

}  // namespace woodfr
