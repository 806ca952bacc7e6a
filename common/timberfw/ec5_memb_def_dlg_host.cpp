// The shell's answers to the host dialog: the name check and the hand-over of the definition.
#include <string>

#include "common/modulecore/data_stream_io.h"
#include "common/timberfw/co_eu5_memb_def.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/member_data_stream.h"
#include "common/timberfw/qdsn_interface.h"
#include "common/timberfw/timber_module.h"
#include "common/timberfw/ec5_memb_def_dlg.h"
#include "hostapi/host_member_def_dialog.h"
#include "platform/com/bstr.h"
#include "platform/com/cocreate.h"
#include "platform/ui/cwinapp.h"

namespace timberfw {
namespace {

platform::ComPtr<HostMemberDefDialog> CreateHostDialogObject()
{
    platform::ComPtr<HostMemberDefDialog> created;
    const HRESULT hr = CoCreateInstance(CLSID_HostMemberDefDialog, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                        HostMemberDefDialog::iid, created.OutVoid());
    if (FAILED(hr)) created.Reset();
    return created;
}

// A new definition object of the module holding record; null at any failure.
platform::ComPtr<IQDsnMembDef> DefinitionObjectOf(const MEMB_Definition& record)
{
    platform::ComPtr<HostDataStream> stream = modulecore::CreateDataStream();
    if (!stream || MemberDataToHost(record, stream.Get()) != 1) return {};
    platform::ComPtr<IQDsnMembDef> definition;
    if (FAILED(platform::ComObject<CoEu5MembDef>::Create(&ThisModule().Com(), definition.Out())) || !definition)
        return {};
    if (FAILED(definition->Load(stream.Get()))) return {};
    return definition;
}

}  // namespace

LRESULT WOODEU_MembDefDlg::OnConfirmName(WPARAM, LPARAM lParam)
{
    const auto* name = reinterpret_cast<const CString*>(lParam);
    const platform::BStr text(name != nullptr ? name->Str() : std::string());
    platform::ComPtr<HostMemberDefDialog> host = CreateHostDialogObject();
    if (!host) return 0;
    LONG exists = 0;
    LONG mayReplace = 0;
    const HRESULT hr = host->CheckName(text.Get(), &exists, &mayReplace);
    host.Reset();
    if (FAILED(hr)) return 0;
    if (exists == 0) return 1;
    if (mayReplace == 0) return -1;
    return AskReplace();
}

LRESULT WOODEU_MembDefDlg::AskReplace() const
{
    EC5_Context texts = EC5_Context::ForTexts();
    texts.BuildLangDllPath(language_);
    const std::string question = texts.LoadResText(kReplaceQuestion);
    return AfxMessageBox(question.c_str(), MB_YESNO) == IDYES ? 1 : 0;
}

LRESULT WOODEU_MembDefDlg::OnApplyDefinition(WPARAM, LPARAM)
{
    MemberDefShellState& state = ThisModule().MemberDefShell();
    QDSN_Interface& gateway = TheHostLibraries();
    gateway.SetGroupId(QDSN_Interface::kTimberGroupId);
    const MEMB_Definition* record = gateway.DSN_GetMemberDefinition(state.service);
    if (record == nullptr) return 1;
    platform::ComPtr<IQDsnMembDef> definition = DefinitionObjectOf(*record);
    if (!definition) return 1;
    platform::ComPtr<HostMemberDefDialog> host = CreateHostDialogObject();
    if (!host) return 1;
    return SUCCEEDED(host->TakeDefinition(definition.Get())) ? 0 : 1;
}

}  // namespace timberfw
