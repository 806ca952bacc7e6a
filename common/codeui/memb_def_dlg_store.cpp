// Ending the member definition dialog: the name check with the host and the hand-over of the
// definition on OK, and the window's end. A name the host refuses, an answer not to replace,
// or a failed hand-over keep the dialog open with the user's entries.
#include "common/codefw/co_norm_code_service_classes.h"
#include "common/codeui/memb_def_dlg.h"
#include "common/modulecore/data_stream_io.h"
#include "common/modulecore/safe_format.h"
#include "common/moduleui/module_ui_identity.h"
#include "hostapi/host_member_def_dialog.h"
#include "platform/com/bstr.h"
#include "platform/com/cocreate.h"

namespace codeui {
namespace {

template <class I>
platform::ComPtr<I> CreateObject(REFCLSID clsid, HRESULT& hr)
{
    platform::ComPtr<I> created;
    hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, I::iid, created.OutVoid());
    if (SUCCEEDED(hr) && !created) hr = E_FAIL;
    if (FAILED(hr)) created.Reset();
    return created;
}

enum class NameCheck { Free, Replaceable, Taken, Failed };

NameCheck AskHost(const std::string& name)
{
    HRESULT hr = S_OK;
    platform::ComPtr<HostMemberDefDialog> host = CreateObject<HostMemberDefDialog>(CLSID_HostMemberDefDialog, hr);
    if (!host) return NameCheck::Failed;
    LONG exists = 0;
    LONG mayReplace = 0;
    platform::BStr text(name);
    if (FAILED(host->CheckName(text.Get(), &exists, &mayReplace))) return NameCheck::Failed;
    if (exists == 0) return NameCheck::Free;
    return mayReplace != 0 ? NameCheck::Replaceable : NameCheck::Taken;
}

}  // namespace

void MembDefDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    TransferData(1);
    if (CheckDefinitionName() != 1) return;
    if (StoreDefinition() != 1) {
        ShowMessage(Text(profile_.notStoredText));
        return;
    }
    EndAndDestroy(IDOK);
}

void MembDefDlg::OnCancel() { EndAndDestroy(IDCANCEL); }

int MembDefDlg::CheckDefinitionName()
{
    const std::string& name = *record_->Parts().name;
    switch (AskHost(name)) {
    case NameCheck::Free: return 1;
    case NameCheck::Replaceable: return ShowMessage(Text(profile_.texts.replaceQuestion), MB_YESNO) == IDYES ? 1 : 0;
    case NameCheck::Taken: ShowMessage(modulecore::SafeFormat(Text(profile_.texts.nameTaken), {name})); return 0;
    case NameCheck::Failed: ShowMessage(Text(profile_.notStoredText)); return 0;  // the user learns why OK did nothing
    }
    return 0;
}

int MembDefDlg::StoreDefinition()
{
    platform::ComPtr<HostDataStream> stream = modulecore::CreateDataStream();
    if (!stream || record_->Write(stream.Get()) == 0) return 0;
    HRESULT hr = S_OK;
    platform::ComPtr<IQDsnMembDef> definition =
        CreateObject<IQDsnMembDef>(codefw::ModuleClassId(codefw::ModuleClass::MembDef), hr);
    if (!definition || FAILED(definition->Load(stream.Get()))) return 0;
    stream.Reset();
    platform::ComPtr<HostMemberDefDialog> host = CreateObject<HostMemberDefDialog>(CLSID_HostMemberDefDialog, hr);
    if (host) hr = host->TakeDefinition(definition.Get());
    return SUCCEEDED(hr) ? 1 : 0;
}

int MembDefDlg::ShowMessage(const std::string& text, UINT type)
{
    return MessageBox(text.c_str(), moduleui::GetCodeName(), type);
}

// A modeless dialog that ends goes: its window is destroyed and the object freed with it. A
// modal run destroys the window itself when it ends.
void MembDefDlg::EndAndDestroy(int result)
{
    EndDialog(result);
    if (!modal_) DestroyWindow();
}

void MembDefDlg::PostNcDestroy()
{
    CTRL_CDialog::PostNcDestroy();
    if (deleteWithWindow_) delete this;
}

}  // namespace codeui
