// steeluk's profiles of the framework's buckling and picture-choice dialogs, and the runs of its
// buckling dialogs.
#include "modules/steeluk/dialogs/buckling_dialogs.h"

#include "modules/steeluk/dialogs/bckdlg_buck_dlg.h"
#include "modules/steeluk/dialogs/lbldlg_lat_buck_len_dlg.h"
#include "modules/steeluk/dialogs/lbtdlg_lat_buck_type_dlg.h"
#include "modules/steeluk/tables/picture_kind.h"

namespace steeluk {
namespace {

// The support conditions whose factor the user takes from the host's adjoining-members tool.
constexpr SHORT kBsAdjoinToolConditions[] = {4, 5, 6};

}  // namespace

constinit const codefw::BucklingProfile kBucklingProfile{
    .templateId = 11981,
    .menuControl = 1469,
    .bracedRadio = 0,
    .pictureKind = kPictureBuckling,
    .factorRadio = 2008,
    .toolTypes = kBsAdjoinToolConditions,
};

constinit const codefw::PictureChoiceProfile kLatBuckTypeChoice{11988, 1672, kPictureLatBuckType,
                                                                codefw::ChoiceDecoration::CaptionOnly,
                                                                codefw::ChoiceHelp::DefaultHandling};

int RunBucklingDialog(int ownerId, CWnd* parent, SHORT axis, MembDefRecord* record, codefw::ModuleContext* context)
{
    BCKDLG_BuckDlg dialog(ownerId, parent, axis, record, context);
    return dialog.Run(1);
}

int RunLatBuckTypeDialog(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context)
{
    LBTDLG_LatBuckTypeDlg dialog(parent, record, context);
    return dialog.RunModal();
}

int RunLatBuckLengthDialog(int ownerId, CWnd* parent, int flange, MembDefRecord* record,
                           codefw::ModuleContext* context)
{
    LBLDLG_LatBuckLenDlg dialog(ownerId, parent, flange, record, context);
    return dialog.Run(1);
}

}  // namespace steeluk
