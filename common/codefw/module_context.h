// The one module-global object of a framework-A module: the host client, the language
// library with its name, and the report template name. The host may call a module's objects
// from any thread: each of these is set under a lock and read as a copy, and texts are read
// from the library a caller holds (Library().Resources(), or a LanguageView).
#pragma once

#include <string>

#include "common/modulecore/host_client_holder.h"
#include "common/modulecore/module_language.h"
#include "platform/sync/read_mostly_mutex.h"
#include "platform/ui/win_types.h"

class CWnd;

namespace codefw {

using modulecore::DialogTemplate;

class ModuleContext {
public:
    ModuleContext();

    int SetHostClient(HostClientSite* client) { return host_.SetHostClient(client); }
    // Borrowed; HostClient gives the caller a reference of its own, safe while another thread
    // replaces the client.
    HostClientSite* GetHostClient() const { return host_.GetHostClient(); }
    platform::ComPtr<HostClientSite> HostClient() const { return host_.HostClient(); }
    int GetLanguage(LONG& language) const { return host_.GetLanguage(language); }
    int GetHostDirectory(std::string& directory) const { return host_.GetHostDirectory(directory); }
    int GetHelpDirectory(std::string& directory) const { return host_.GetHelpDirectory(directory); }

    // Host client slot 16, code 1: the object (as IDispatch), for the host to show it again.
    // S_FALSE without a host client (nothing notified), E_POINTER for no object; an object without
    // IDispatch or a host that fails answers its failure.
    HRESULT NotifyHost(IUnknown* object) const;
    // Host client slot 16, code 2: a new host stream holding the window's handle as one long
    // (none for no window, or when no stream can be made). S_FALSE without a host client; a
    // failed write (then nothing is handed) or a host that fails answers its failure.
    HRESULT NotifyHostWindow(HWND window) const;

    // Language library "<short>_<language %03d>.dll" and report template "<report>.rtf"; a
    // language of 0 or less is asked of the host (kept as given when the host cannot answer).
    void SetResourceNames(const std::string& shortName, const std::string& reportName, LONG language);
    // Loads the language library from the host's language directory: 0 loaded, 1 failed.
    int LoadLanguageLibrary();
    // Names the library for a language (0: the host's) and loads it unless one is held; true
    // when one is held afterwards.
    bool EnsureLanguageLibrary(const std::string& shortName, const std::string& reportName, LONG language = 0);
    // SetResourceNames and LoadLanguageLibrary as one step, so that threads switching at once
    // each load the library they named; the library already held stays loaded. True when one
    // is held afterwards.
    bool SwitchLanguage(const std::string& shortName, const std::string& reportName, LONG language);

    bool IsLoaded() const { return Library().IsLoaded(); }
    std::string GetLanguageDllName() const { return language_.Name(); }
    HMODULE GetLanguageDll() const { return Library().Handle(); }
    std::string GetReportTemplateName() const;
    void FreeLibrary() { language_.Library().Free(); }
    // The library the dialogs run from; it outlives every load and free.
    const modulecore::LanguageLibrary& Library() const { return language_.Library(); }

    int FindDialogTemplate(const char* name, const DialogTemplate** found) const
    {
        return Library().FindDialogTemplate(name, found);
    }
    int GetDialogTemplate(int id, const DialogTemplate** found) const { return Library().GetDialogTemplate(id, found); }
    // Template id of the loaded library; null without a library or without that template.
    const DialogTemplate* DialogTemplateOf(int id) const
    {
        const DialogTemplate* found = nullptr;
        return GetDialogTemplate(id, &found) == 0 ? found : nullptr;
    }
    int FindStoredTemplate(const char* name) { return language_.Library().FindStoredTemplate(name); }
    int GetStoredTemplate(int id) { return language_.Library().GetStoredTemplate(id); }
    const DialogTemplate* GetLastTemplate() const { return Library().LastTemplate(); }
    // Runs a plain modal dialog of the last stored template with parent as its owner: the
    // dialog's result, -1 when no template is stored or the dialog could not be shown.
    INT_PTR ShowStoredTemplate(CWnd* parent) const;
    int LoadResString(UINT id, std::string& text) const { return Library().LoadResString(id, text); }

private:
    void SetReportTemplateName(const std::string& reportName);

    // Every results object names the template and reads it back; it seldom changes.
    mutable platform::sync::ReadMostlyMutex reportMutex_;
    std::string reportTemplateName_;
    modulecore::ModuleLanguage language_;
    modulecore::HostClientHolder host_;
};

// 0 when source is empty; else copies it into target and answers 1.
int CopyIfNotEmpty(const std::string& source, std::string& target);

}  // namespace codefw
