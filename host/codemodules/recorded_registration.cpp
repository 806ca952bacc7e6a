#include "host/codemodules/recorded_registration.h"

#include <algorithm>

#include "host/codemodules/module_record.h"
#include "host/codemodules/registry_snapshot.h"
#include "platform/registry/transaction.h"

namespace codecheck {
namespace {

// The keys this registration added, and those an earlier one of the same file added that are
// still there (a module registered again adds nothing new), each with its digest now.
ModuleRecord RecordOf(const std::string& path, const FileIdentity& identity, const RegistrySnapshot& before,
                      const RegistrySnapshot& after)
{
    ModuleRecord record{identity, AddedKeys(before, after)};
    if (const std::optional<ModuleRecord> earlier = ReadModuleRecord(path)) {
        for (const auto& kept : earlier->keys) {
            const bool listed = std::ranges::any_of(record.keys, [&](const auto& key) { return key.first == kept.first; });
            const auto now = after.find(kept.first);
            if (!listed && now != after.end()) record.keys.emplace_back(kept.first, now->second);
        }
    }
    return record;
}

}  // namespace

HRESULT RunRecordedRegistration(const std::string& path, const FileIdentity& identity, DllRegisterServerFn run)
{
    platform::registry::Transaction change;
    const RegistrySnapshot before = TakeRegistrySnapshot();
    const HRESULT hr = run();
    if (FAILED(hr)) return hr;  // the change ends unwritten
    const RegistrySnapshot after = TakeRegistrySnapshot();
    if (const long r = WriteModuleRecord(path, RecordOf(path, identity, before, after)); r != ERROR_SUCCESS)
        return HRESULT_FROM_WIN32(r);
    const LONG written = change.Commit();
    return written == ERROR_SUCCESS ? hr : HRESULT_FROM_WIN32(written);
}

HRESULT RunRecordedUnregistration(const std::string& path, DllRegisterServerFn run)
{
    platform::registry::Transaction change;
    const HRESULT hr = run();
    if (FAILED(hr)) return hr;
    if (const long r = DeleteModuleRecord(path); r != ERROR_SUCCESS) return HRESULT_FROM_WIN32(r);
    const LONG written = change.Commit();
    return written == ERROR_SUCCESS ? hr : HRESULT_FROM_WIN32(written);
}

}  // namespace codecheck
