// The host's member-definition dialog object: the name check before a definition is stored,
// and the hand-over of the finished definition.
//
// The module creates a new object for each call, so what the host knows lives in a
// MemberDefLibrary that every object of the class shares: the known names with their replace
// permission, the definitions handed over (kept with a reference, in order), and one call log,
// so that a test can inject a fault before the module makes the object that meets it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/objects/call_log.h"
#include "hostapi/host_member_def_dialog.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

namespace host {

class MemberDefLibrary {
public:
    // A definition of that name is known; mayReplace lets the user replace it.
    void AddName(const std::string& name, bool mayReplace);
    void ClearNames() { names_.clear(); }
    // Null when the name is not known; else its replace permission.
    const bool* FindName(const std::string& name) const;

    // Keeps the definition under its name; a new name becomes known and replaceable.
    void Keep(platform::ComPtr<IQDsnMembDef> definition, const std::string& name);
    const std::vector<platform::ComPtr<IQDsnMembDef>>& Definitions() const { return definitions_; }
    // Lets go of the definitions (a test does so before its module goes).
    void ReleaseDefinitions() { definitions_.clear(); }

    CallLog& Log() { return log_; }

private:
    std::map<std::string, bool> names_;
    std::vector<platform::ComPtr<IQDsnMembDef>> definitions_;
    CallLog log_;
};

class MemberDefDialog : public platform::ComClass<HostMemberDefDialog> {
public:
    using Interface = HostMemberDefDialog;
    enum Slot : int {
        SlotCheckName = 7,
        SlotTakeDefinition,
    };

    // A new object has a library of its own until it is bound to a shared one.
    void Bind(std::shared_ptr<MemberDefLibrary> library) { library_ = std::move(library); }
    MemberDefLibrary& Library() { return *library_; }
    CallLog& Log() { return library_->Log(); }

    // A null name reads as empty; null out pointers answer E_POINTER.
    HRESULT CheckName(BSTR name, LONG* exists, LONG* mayReplace) override;
    // The definition's name is asked of it; a null definition or a failed name answers the
    // failure and keeps nothing. Its pointer is not written into the call log.
    HRESULT TakeDefinition(IQDsnMembDef* definition) override;

private:
    std::shared_ptr<MemberDefLibrary> library_ = std::make_shared<MemberDefLibrary>();
};

}  // namespace host
