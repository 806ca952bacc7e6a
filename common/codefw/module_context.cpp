/*
 * Keeps what a module shares between its objects: the host client, the language library and the
 * report template name. Naming and loading are separate steps in SetResourceNames and
 * LoadLanguageLibrary, while SwitchLanguage does both and EnsureLanguageLibrary calls it only when
 * a load is needed. The notify calls hold a client reference of their own until the host has
 * answered.
 */
#include "common/codefw/module_context.h"

#include <mutex>
#include <shared_mutex>
#include <string_view>

#include "common/modulecore/data_stream_io.h"
#include "platform/text/text.h"
#include "platform/ui/cdialog.h"

namespace codefw {
namespace {

// The codes of host client slot 16.
constexpr LONG kNotifyResults = 1;
constexpr LONG kNotifyWindow = 2;

// "%03d" in the file name; a library once held is kept until a caller names another.
constexpr modulecore::LanguagePolicy kLanguagePolicy{modulecore::LanguageNumber::kZeroPadded,
                                                     modulecore::LanguageReload::kWhenNotLoaded};

}  // namespace

ModuleContext::ModuleContext() : language_(kLanguagePolicy) {}

HRESULT ModuleContext::NotifyHost(IUnknown* object) const
{
    const platform::ComPtr<HostClientSite> client = HostClient();
    if (!client) return S_FALSE;
    // Tested after the client, so a null object without a host client still gives S_FALSE.
    if (!object) return E_POINTER;
    platform::ComPtr<IDispatch> dispatch;
    const HRESULT hr = object->QueryInterface(IID_IDispatch, dispatch.OutVoid());
    // A query that succeeds but hands back no pointer is answered as E_NOINTERFACE, not as
    // success.
    if (FAILED(hr) || !dispatch) return FAILED(hr) ? hr : E_NOINTERFACE;
    return client->TakeResults(kNotifyResults, dispatch.Get());
}

HRESULT ModuleContext::NotifyHostWindow(HWND window) const
{
    const platform::ComPtr<HostClientSite> client = HostClient();
    if (!client) return S_FALSE;
    platform::ComPtr<HostDataStream> stream;
    if (window) stream = modulecore::CreateDataStream();
    if (stream) {
        // Window handles carry only 32 significant bits, also in 64-bit Windows, so the cast to
        // LONG loses nothing that matters.
        const HRESULT written = stream->WriteLong(static_cast<LONG>(platform::ui::ToParam(window)));
        if (FAILED(written)) return written;
    }
    return client->TakeResults(kNotifyWindow, stream.Get());
}

void ModuleContext::SetResourceNames(const std::string& shortName, const std::string& reportName, LONG language)
{
    // The answer lands in the by-value parameter and must be there before SetName, which takes the
    // language number along with the name.
    if (language <= 0) GetLanguage(language);
    language_.SetName(shortName, language);
    SetReportTemplateName(reportName);
}

void ModuleContext::SetReportTemplateName(const std::string& reportName)
{
    {
        // Named so already: nothing to write.
        const std::string_view report = reportName.c_str();
        // Callers mostly repeat the name already held, so a shared lock is enough for the test;
        // kept views the member itself and is valid only under this lock.
        const std::shared_lock lock(reportMutex_);
        const std::string_view kept = reportTemplateName_;
        // Compares without building the new name: for a report "abc" the kept text must have 3 + 4
        // = 7 characters, start with "abc" and end with ".rtf". The length test rules out anything
        // in between.
        if (kept.size() == report.size() + 4 && kept.starts_with(report) && kept.ends_with(".rtf")) return;
    }
    // Formatted before the exclusive lock is taken, to keep that lock short. The name is compared
    // again below because another thread may have set it between the two locks.
    std::string name = platform::text::Format("%s.rtf", reportName.c_str());
    const std::lock_guard lock(reportMutex_);
    if (name != reportTemplateName_) reportTemplateName_ = std::move(name);
}

std::string ModuleContext::GetReportTemplateName() const
{
    const std::shared_lock lock(reportMutex_);
    return reportTemplateName_;
}

int ModuleContext::LoadLanguageLibrary()
{
    std::string directory;
    if (!GetHostDirectory(directory)) return modulecore::kLoadFailed;
    return language_.Load(directory);
}

bool ModuleContext::SwitchLanguage(const std::string& shortName, const std::string& reportName, LONG language)
{
    if (language <= 0) GetLanguage(language);
    SetReportTemplateName(reportName);
    std::string directory;
    if (!GetHostDirectory(directory)) {
        language_.SetName(shortName, language);  // named as ever; the library held stays
        return IsLoaded();
    }
    return language_.Switch(shortName, language, directory) == modulecore::kResourceDone;
}

bool ModuleContext::EnsureLanguageLibrary(const std::string& shortName, const std::string& reportName, LONG language)
{
    // Named and loaded as one step, as SetLanguage does, so that another thread's switch
    // cannot fall between.
    if (language_.NeedsLoad()) return SwitchLanguage(shortName, reportName, language);
    return IsLoaded();
}

INT_PTR ModuleContext::ShowStoredTemplate(CWnd* parent) const
{
    // The library stays held while its template is shown.
    const modulecore::LanguageLibrary::StoredTemplate stored = Library().LastStoredTemplate();
    if (!stored.dialog) return -1;
    // Declared after stored, so the dialog is destroyed before the hold on its template is
    // released.
    CDialog dialog;
    if (!dialog.InitModalIndirect(stored.dialog, parent)) return -1;
    return dialog.DoModal();
}

int CopyIfNotEmpty(const std::string& source, std::string& target)
{
    if (source.empty()) return 0;
    target = source;
    return 1;
}

}  // namespace codefw
