/*
 * Builds each parameter dialog on the stack, runs it over the given record and returns the result
 * of the run. The choice dialogs get a pointer to a single SHORT field, the buckling and
 * flange-length dialogs the whole record. The buckling factor is looked up in the module
 * definition's coefficient lists, with the stored factor as the fallback.
 */
#include "modules/steelru/dialogs/parameter_dialogs.h"

#include "common/codefw/code_module.h"
#include "common/codeui/picture_choice_dlg.h"
#include "modules/steelru/dialogs/bckdlg_buck_dlg.h"
#include "modules/steelru/dialogs/lbldlg_lat_buck_len_dlg.h"

namespace steelru {
namespace {

SHORT* MomentFactorField(int index, MembDefRecord* record)
{
    // A missing record or an index other than 0 and 1 gives no field, so nothing outside the two
    // codes can be addressed.
    if (record == nullptr || (index != 0 && index != 1)) return nullptr;
    return index == 0 ? &record->CoeffNoY : &record->CoeffNoZ;
}

// The buckling case's factor; false for a type without a picture.
bool CaseFactor(SHORT type, double& factor)
{
    for (const codefw::PictureCoefficientList& list : codefw::ThisModuleDefinition().pictureCoefficients.lists) {
        if (list.kind != kBucklingProfile.pictureKind) continue;
        // The type is the index into the list; with a list of 8 entries, type 1000 or -1 has no
        // factor. The first list of the kind decides, and later ones are not searched.
        if (type < 0 || static_cast<std::size_t>(type) >= list.entries.size()) return false;
        factor = list.entries[static_cast<std::size_t>(type)];
        return true;
    }
    return false;
}

}  // namespace

double ShownBucklingFactor(SHORT type, double stored)
{
    double factor = 0.0;
    // An entry of zero or less means no factor of its own, and the stored one stays.
    if (CaseFactor(type, factor) && factor > 0.0) return factor;
    return stored;
}

int RunBucklingDialog(int ownerId, CWnd* parent, SHORT axis, MembDefRecord* record, codefw::ModuleContext* context)
{
    BCKDLG_BuckDlg dialog(ownerId, parent, axis, record, context);
    return dialog.Run(1);
}

int RunFlangeLengthDialog(int ownerId, CWnd* parent, int flange, MembDefRecord* record,
                          codefw::ModuleContext* context)
{
    LBLDLG_LatBuckLenDlg dialog(ownerId, parent, flange, record, context);
    return dialog.Run(1);
}

int RunLoadLevelDialog(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context)
{
    // A null record is passed on as a null field instead of being dereferenced.
    codeui::PictureChoiceDlg dialog(kLoadLevelChoice, record ? &record->LoadLevel : nullptr, parent, context);
    return dialog.RunModal();
}

int RunLoadTypeDialog(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context)
{
    codeui::PictureChoiceDlg dialog(kLoadTypeChoice, record ? &record->LoadY : nullptr, parent, context);
    return dialog.RunModal();
}

int RunMomentFactorDialog(CWnd* parent, int index, MembDefRecord* record, codefw::ModuleContext* context)
{
    codeui::PictureChoiceDlg dialog(kMomentFactorChoice, MomentFactorField(index, record), parent, context);
    return dialog.Run(1);
}

}  // namespace steelru
