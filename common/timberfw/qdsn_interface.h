// The module-wide gateway to the host libraries dsn.dll, dsnd.dll and dsnq2.dll
// (hostapi/host_libs.h). Each library is loaded on the first operation that needs it and held
// until the gateway ends; each export is looked up by name once per loaded library. The
// code-group number is set to the timber modules' 2 immediately before every call into a
// library. The host's default record of each member-service kind is asked once and kept with
// the loaded library.
//
// A library that cannot be loaded at a lookup shows its message and raises
// UDynamicLibrary::Ex_UnableToLoad out of the operation; the next operation tries again. A
// missing export or a null service handle answers the empty result (null, nothing or -1)
// without a message. Lookups and the kept records are locked; the calls into the libraries
// are not (the host's libraries answer for their own tables).
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "common/timberfw/dynamic_library.h"
#include "hostapi/host_libs.h"
#include "hostapi/memb_definition.h"
#include "platform/sync/read_mostly_mutex.h"

namespace timberfw {

// The file names the gateway loads; tests name others.
struct HostLibraryNames {
    std::string dsn = kDsnLibraryName;
    std::string dsnd = kDsndLibraryName;
    std::string dsnq2 = kDsnq2LibraryName;
};

class QDSN_Interface {
public:
    static constexpr SHORT kInitialGroupId = 1;
    static constexpr SHORT kTimberGroupId = 2;

    explicit QDSN_Interface(HostLibraryNames names = {});
    // Frees dsnd.dll, dsnq2.dll, then dsn.dll.
    ~QDSN_Interface();
    QDSN_Interface(const QDSN_Interface&) = delete;
    QDSN_Interface& operator=(const QDSN_Interface&) = delete;

    SHORT GetGroupId() const { return groupId_.load(); }
    // Answers the previous number.
    SHORT SetGroupId(SHORT groupId);

    // Make the library's wrapper (which tries the load): 1 when it exists afterwards, else 0.
    int LoadDsnLibrary() { return HasWrapper(kDsn) ? 1 : 0; }
    int LoadDsndLibrary() { return HasWrapper(kDsnd) ? 1 : 0; }
    int LoadDsnq2Library() { return HasWrapper(kDsnq2) ? 1 : 0; }

    // The export receives the group number before the caller's last argument.
    DSN_MemberService* DSN_CreateMemberService(LPCSTR name, LONG value, MEMB_Definition* definition, CWnd* partner,
                                               SHORT mode, LONG last);
    MEMB_Definition* DSN_GetMemberDefinition(DSN_MemberService* service);
    void DSN_DestroyMemberService(DSN_MemberService* service);
    void* DSND_MemberDefDialog(DSN_MemberService* service);
    // -1 when the library's wrapper cannot be made or the export is missing.
    INT DSNQ2_ManualVerifDialog(CWnd* parent, DSNQ_ManualDataType* data);

    // The host's default record of a member-service kind once it was kept: copied into record,
    // true; false (record untouched) while none is kept.
    bool CopyKeptDefault(SHORT serviceKind, MEMB_Definition& record) const;
    void KeepDefault(SHORT serviceKind, const MEMB_Definition& record);

private:
    enum Library : int { kDsn, kDsnd, kDsnq2, kLibraryCount };

    // Null only when the wrapper cannot be allocated. Called under lock_.
    UDynamicLibrary* Wrapper(Library library);
    bool HasWrapper(Library library);
    // The export of the library, or null; sets the group number for the call that follows.
    template <class Fn>
    Fn Export(Library library, LPCSTR name);

    // Guards the wrappers with their kept exports.
    mutable std::mutex lock_;
    std::array<std::string, kLibraryCount> names_;
    std::array<std::unique_ptr<UDynamicLibrary>, kLibraryCount> libraries_;
    // Guards the kept records, which every results object reads and the first one writes.
    mutable platform::sync::ReadMostlyMutex keptLock_;
    std::vector<std::pair<SHORT, MEMB_Definition>> keptDefaults_;
    std::atomic<SHORT> groupId_ = kInitialGroupId;
};

// The gateway of this module: made on first use, ended when the module unloads; while a
// ScopedGateway lives, the one it names.
QDSN_Interface& TheHostLibraries();

// Puts a gateway in place of the module's for its lifetime, so that what it loads goes with it
// (one thread, as every call of a timber module).
class ScopedGateway {
public:
    explicit ScopedGateway(QDSN_Interface& gateway);
    ~ScopedGateway();
    ScopedGateway(const ScopedGateway&) = delete;
    ScopedGateway& operator=(const ScopedGateway&) = delete;

private:
    QDSN_Interface* previous_;
};

}  // namespace timberfw
