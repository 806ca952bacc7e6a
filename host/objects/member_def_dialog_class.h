// The class factory of the host's member-definition dialog objects: every object it makes
// shares its one MemberDefLibrary. A test can make the creations fail. Several threads may
// create through it.
#pragma once

#include <atomic>
#include <memory>

#include "host/objects/member_def_dialog.h"
#include "platform/com/classfactory.h"

namespace host {

class MemberDefDialogClass : public platform::ComClass<IClassFactory> {
public:
    using Interface = IClassFactory;

    MemberDefLibrary& Library() { return *library_; }
    // Every creation answers hr from now on; S_OK makes them succeed again.
    void FailCreations(HRESULT hr) { creationFault_ = hr; }
    int CreatedCount() const { return created_; }

    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    // Host classes count in no module's lock.
    HRESULT LockServer(BOOL) override { return S_OK; }

private:
    std::shared_ptr<MemberDefLibrary> library_ = std::make_shared<MemberDefLibrary>();
    std::atomic<HRESULT> creationFault_ = S_OK;
    std::atomic<int> created_ = 0;
};

}  // namespace host
