// The member definitions of the manual verification: the host's list in combo 1192, the
// chosen definition read into the record by stream, and the record written back.
#include <string>

#include "common/codeui/manual_veriv_dlg.h"
#include "common/modulecore/data_stream_io.h"
#include "platform/com/bstr.h"

namespace codeui {
namespace {

// Negative buckling lengths stay member-length factors.
constexpr double kKeepLengthFactors = -1.0;

}  // namespace

int ManualVerivDlg::FillDefinitionList()
{
    if (hostObject_ == nullptr) return 0;
    LONG count = 0;
    LONG current = 0;
    if (FAILED(hostObject_->GetDefinitionCount(&count)) || FAILED(hostObject_->GetCurrentDefinition(&current)))
        return 0;
    currentDefinition_ = current;
    int chosen = 0;
    for (LONG i = 1; i <= count; ++i) {
        LONG id = 0;
        LONG number = 0;
        platform::BStr name;
        if (FAILED(hostObject_->GetDefinitionId(i, &id)) || FAILED(hostObject_->GetDefinitionName(id, name.Out())) ||
            FAILED(hostObject_->GetDefinitionNumber(id, &number)))
            return 0;
        const std::string text = std::to_string(number) + " " + name.ToUtf8();
        const LRESULT entry =
            SendDlgItemMessage(kDefinitionCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        SendDlgItemMessage(kDefinitionCombo, CB_SETITEMDATA, static_cast<WPARAM>(entry), static_cast<LPARAM>(id));
        if (id == currentDefinition_) chosen = static_cast<int>(i - 1);
    }
    SendDlgItemMessage(kDefinitionCombo, CB_SETCURSEL, static_cast<WPARAM>(chosen));
    return 1;
}

int ManualVerivDlg::LoadDefinition(IQDsnMembDefData* data)
{
    if (data == nullptr) return 0;
    platform::ComPtr<HostDataStream> stream = modulecore::CreateDataStream();
    if (!stream || FAILED(data->Save(stream.Get()))) return 0;
    const codefw::TextSource texts = context_ ? codefw::ContextTexts(*context_) : codefw::TextSource{};
    return record_->Read(stream.Get(), kKeepLengthFactors, texts);
}

// A record that could not be written whole is not handed to the host's definition.
int ManualVerivDlg::StoreDefinitionData()
{
    if (!definitionData_) return 0;
    platform::ComPtr<HostDataStream> stream = modulecore::CreateDataStream();
    if (!stream || record_->Write(stream.Get()) != 1) return 0;
    return SUCCEEDED(definitionData_->Load(stream.Get())) ? 1 : 0;
}

void ManualVerivDlg::OnDefinitionSelected()
{
    const LRESULT selected = SendDlgItemMessage(kDefinitionCombo, CB_GETCURSEL);
    if (selected < 0) return;
    const auto id =
        static_cast<LONG>(SendDlgItemMessage(kDefinitionCombo, CB_GETITEMDATA, static_cast<WPARAM>(selected)));
    if (id == currentDefinition_) return;
    // A force refused keeps the shown definition, so nothing typed is lost.
    if (!UpdateData(TRUE)) {
        SelectShownEntry();
        return;
    }
    const bool afterLoad = profile_.showsOnlyLoadedChoice;
    if (!afterLoad) currentDefinition_ = id;
    platform::ComPtr<IQDsnMembDefData> data;
    if (hostObject_ == nullptr || FAILED(hostObject_->GetDefinition(id, data.Out())) || !data ||
        LoadDefinition(data.Get()) != 1) {
        if (afterLoad) SelectShownEntry();
        return;
    }
    currentDefinition_ = id;
    // Every picture follows the new definition, not only its load type.
    for (const VerifPicture& picture : profile_.pictures) RefreshPicture(picture.id);
    UpdateData(FALSE);
}

void ManualVerivDlg::SelectShownEntry()
{
    const auto count = static_cast<int>(SendDlgItemMessage(kDefinitionCombo, CB_GETCOUNT));
    for (int i = 0; i < count; ++i) {
        const auto id = static_cast<LONG>(SendDlgItemMessage(kDefinitionCombo, CB_GETITEMDATA, static_cast<WPARAM>(i)));
        if (id != currentDefinition_) continue;
        SendDlgItemMessage(kDefinitionCombo, CB_SETCURSEL, static_cast<WPARAM>(i));
        return;
    }
}

}  // namespace codeui
