/*
 * Makes the wrappers of three host libraries on demand and forwards calls to their exports. A
 * forwarded call goes through Export, which finds or makes the wrapper and looks the function up
 * under lock_, then sets the group number before the caller runs the function. The operations on a
 * service test the wrapper before the handle, so even a null handle gets the library's wrapper
 * made. The kept default records live apart from this, behind their own lock.
 */
#include "common/timberfw/qdsn_interface.h"

#include <new>
#include <shared_mutex>
#include <utility>

namespace timberfw {

QDSN_Interface::QDSN_Interface(HostLibraryNames names)
    : names_{std::move(names.dsn), std::move(names.dsnd), std::move(names.dsnq2)}
{
}

QDSN_Interface::~QDSN_Interface()
{
    // Resetting by hand fixes the order; the array's own destructor would go from the last element
    // to the first and free dsnq2 before dsnd.
    libraries_[kDsnd].reset();
    libraries_[kDsnq2].reset();
    libraries_[kDsn].reset();
}

SHORT QDSN_Interface::SetGroupId(SHORT groupId)
{
    return groupId_.exchange(groupId);
}

UDynamicLibrary* QDSN_Interface::Wrapper(Library library)
{
    std::unique_ptr<UDynamicLibrary>& wrapper = libraries_[library];
    if (!wrapper) {
        try {
            wrapper = std::make_unique<UDynamicLibrary>(names_[library], true, true);
        } catch (const std::bad_alloc&) {
            // The slot stays empty after a failed allocation, so the next call tries again; other
            // exceptions pass through to the caller.
            return nullptr;
        }
    }
    return wrapper.get();
}

bool QDSN_Interface::HasWrapper(Library library)
{
    const std::lock_guard held(lock_);
    return Wrapper(library) != nullptr;
}

template <class Fn>
Fn QDSN_Interface::Export(Library library, LPCSTR name)
{
    Fn function = nullptr;
    {
        // The lock ends with this block, so the host function later runs without it and may call
        // back into the gateway without a deadlock.
        const std::lock_guard held(lock_);
        UDynamicLibrary* wrapper = Wrapper(library);
        if (wrapper == nullptr) return nullptr;
        function = wrapper->GetProc<Fn>(name);
    }
    if (function != nullptr) SetGroupId(kTimberGroupId);
    return function;
}

DSN_MemberService* QDSN_Interface::DSN_CreateMemberService(LPCSTR name, LONG value, MEMB_Definition* definition,
                                                           CWnd* partner, SHORT mode, LONG last)
{
    const auto create = Export<DSN_CreateMemberServiceFn>(kDsn, kDsnCreateMemberServiceExport);
    if (create == nullptr) return nullptr;
    // Export has just set the group number, so GetGroupId() passes 2 here unless something changed
    // it in between.
    return create(name, value, definition, partner, mode, GetGroupId(), last);
}

MEMB_Definition* QDSN_Interface::DSN_GetMemberDefinition(DSN_MemberService* service)
{
    // HasWrapper releases lock_ before Export takes it again, which matters because one thread
    // cannot lock a std::mutex twice.
    if (!HasWrapper(kDsn) || service == nullptr) return nullptr;
    const auto get = Export<DSN_GetMemberDefinitionFn>(kDsn, kDsnGetMemberDefinitionExport);
    return get != nullptr ? get(service) : nullptr;
}

void QDSN_Interface::DSN_DestroyMemberService(DSN_MemberService* service)
{
    if (!HasWrapper(kDsn) || service == nullptr) return;
    const auto destroy = Export<DSN_DestroyMemberServiceFn>(kDsn, kDsnDestroyMemberServiceExport);
    if (destroy != nullptr) destroy(service);
}

void* QDSN_Interface::DSND_MemberDefDialog(DSN_MemberService* service)
{
    if (!HasWrapper(kDsnd) || service == nullptr) return nullptr;
    const auto run = Export<DSND_MemberDefDialogFn>(kDsnd, kDsndMemberDefDialogExport);
    return run != nullptr ? run(service) : nullptr;
}

INT QDSN_Interface::DSNQ2_ManualVerifDialog(CWnd* parent, DSNQ_ManualDataType* data)
{
    const auto run = Export<DSNQ2_ManualVerifDialogFn>(kDsnq2, kDsnq2ManualVerifDialogExport);
    return run != nullptr ? run(parent, GetGroupId(), data) : -1;
}

bool QDSN_Interface::CopyKeptDefault(SHORT serviceKind, MEMB_Definition& record) const
{
    // The copy is made while the shared lock is held, since an emplace_back in KeepDefault may
    // move the elements.
    const std::shared_lock held(keptLock_);
    for (const auto& [kind, kept] : keptDefaults_)
        if (kind == serviceKind) {
            record = kept;
            return true;
        }
    return false;
}

void QDSN_Interface::KeepDefault(SHORT serviceKind, const MEMB_Definition& record)
{
    const std::lock_guard held(keptLock_);
    // The first record of a kind wins: when two threads both found none, the later one meets the
    // kind here and leaves it alone.
    for (const auto& kept : keptDefaults_)
        if (kept.first == serviceKind) return;
    keptDefaults_.emplace_back(serviceKind, record);
}

namespace {

std::atomic<QDSN_Interface*> placedGateway = nullptr;

}  // namespace

QDSN_Interface& TheHostLibraries()
{
    // Made at the first call even while another gateway is placed; its constructor only stores
    // names, so that loads no library.
    static QDSN_Interface gateway;
    QDSN_Interface* placed = placedGateway.load();
    return placed != nullptr ? *placed : gateway;
}

// Nested scopes must end in reverse order, as each puts back the gateway it found: with A, then B
// placed, the end of B restores A.
ScopedGateway::ScopedGateway(QDSN_Interface& gateway) : previous_(placedGateway.exchange(&gateway)) {}

ScopedGateway::~ScopedGateway() { placedGateway.store(previous_); }

}  // namespace timberfw
