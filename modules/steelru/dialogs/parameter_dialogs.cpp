// steelru's parameter dialogs on the framework's shared dialogs with steelru's templates, menus
// and picture kinds. The extended definition, the deflection limits and the configuration are
// steelru's own dialogs: until they are linked here their buttons show nothing.
#include "modules/steelru/dialogs/parameter_dialogs.h"

#include "common/codefw/module_record.h"
#include "common/codeui/buckling_dlg.h"
#include "common/codeui/flange_length_dlg.h"
#include "common/codeui/picture_choice_dlg.h"
#include "common/codeui/stiffeners_dlg.h"
#include "modules/steelru/definition/memb_def_record.h"
#include "modules/steelru/tables/picture_kind.h"
#include "modules/steelru/tables/steelru_tables.h"

namespace steelru {
namespace {

using codefw::ChoiceDecoration;
using codefw::ChoiceHelp;
using codefw::PictureChoiceProfile;

constexpr codefw::BucklingProfile kBuckling{.templateId = 11537, .menuControl = 1469, .bracedRadio = 0,
                                            .pictureKind = kPictureBuckling};
constexpr codefw::FlangeLengthProfile kFlangeLength{.templateId = 11506, .menuControl = 1044, .factorEdit = 1046,
                                                    .pictureKind = kPictureFlangeLength};
constexpr PictureChoiceProfile kLoadLevel{11538, 1274, kPictureLoadLevel, ChoiceDecoration::IconAndCaption,
                                          ChoiceHelp::DefaultHandling};
constexpr PictureChoiceProfile kLoadType{11541, 1275, kPictureLoadType, ChoiceDecoration::CaptionOnly,
                                         ChoiceHelp::DefaultHandling};
constexpr PictureChoiceProfile kMomentFactor{1012, 1044, kPictureLatBuckParams, ChoiceDecoration::IconAndCaption,
                                             ChoiceHelp::ModuleHelp};

MembDefRecord& Own(codefw::DefinitionRecord& record) { return codefw::RecordAs<MembDefRecord>(record); }

}  // namespace

int RunBucklingDialog(CWnd* parent, int ownerId, int axis, codefw::DefinitionRecord& record,
                      codefw::ModuleContext* context)
{
    codeui::BucklingDlg dialog(kBuckling, ownerId, parent, static_cast<SHORT>(axis), &record, context);
    return dialog.Run(1);
}

int RunFlangeLengthDialog(CWnd* parent, int ownerId, int flange, codefw::DefinitionRecord& record,
                          codefw::ModuleContext* context)
{
    codeui::FlangeLengthDlg dialog(kFlangeLength, ownerId, parent, flange, &record, context);
    return dialog.Run(1);
}

int RunLoadLevelDialog(CWnd* parent, codefw::DefinitionRecord& record, codefw::ModuleContext* context)
{
    return codeui::PictureChoiceDlg(kLoadLevel, &Own(record).LoadLevel, parent, context).RunModal();
}

int RunLoadTypeDialog(CWnd* parent, codefw::DefinitionRecord& record, codefw::ModuleContext* context)
{
    return codeui::PictureChoiceDlg(kLoadType, &Own(record).LoadY, parent, context).RunModal();
}

int RunMomentFactorDialog(CWnd* parent, int index, codefw::DefinitionRecord& record, codefw::ModuleContext* context)
{
    SHORT& field = index == 0 ? Own(record).CoeffNoY : Own(record).CoeffNoZ;
    return codeui::PictureChoiceDlg(kMomentFactor, &field, parent, context).RunModal();
}

int RunExtendedDialog(CWnd*, codefw::DefinitionRecord&, codefw::ModuleContext*) { return 0; }

int RunDeflectionDialog(CWnd*, codefw::DefinitionRecord&, codefw::ModuleContext*) { return 0; }

int RunStiffenersDialog(CWnd* parent, codefw::DefinitionRecord& record, codefw::ModuleContext* context)
{
    codeui::StiffenersDlg dialog(*kDialogProfiles.stiffeners, parent, &record, context);
    return dialog.RunModal();
}

int RunVerificationConfigDialog(HWND, codefw::CalcConfigRecord&, codefw::ModuleContext*) { return 0; }

}  // namespace steelru
