#include "host/codemodules/module_record.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "host/codemodules/registry_snapshot.h"
#include "platform/registry/reg_key.h"

namespace codecheck {
namespace {

constexpr const char* kRecordsKey = "Software\\codecheck\\Module Files";

std::string Hex(std::uint64_t value)
{
    char text[17] = {};
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::optional<std::uint64_t> FromHex(const std::string& text)
{
    if (text.size() != 16) return std::nullopt;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 16);
    return end == text.c_str() + text.size() ? std::optional<std::uint64_t>(value) : std::nullopt;
}

// One key per file, named by a hash of its path (a path may hold the key separator).
std::string RecordKey(const std::string& recordedPath)
{
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : recordedPath) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return std::string(kRecordsKey) + "\\" + Hex(h);
}

std::string KeyValueName(std::size_t index) { return "Key " + std::to_string(index + 1); }

std::optional<FileIdentity> ReadIdentity(const platform::RegKey& key)
{
    const std::optional<std::string> size = key.QueryString("Size");
    const std::optional<std::string> hash = key.QueryString("Hash");
    if (!size || !hash || size->empty() || size->find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const std::optional<std::uint64_t> value = FromHex(*hash);
    if (!value) return std::nullopt;
    return FileIdentity{std::strtoull(size->c_str(), nullptr, 10), *value};
}

}  // namespace

std::string RecordedPath(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path : canonical.string();
}

std::optional<ModuleRecord> ReadModuleRecord(const std::string& path)
{
    std::optional<ModuleRecord> record;
    FindModuleRecord(path, record);
    return record;
}

long FindModuleRecord(const std::string& path, std::optional<ModuleRecord>& record)
{
    record.reset();
    const std::string recorded = RecordedPath(path);
    platform::RegKey key;
    if (const LONG r = key.Open(HKEY_LOCAL_MACHINE, RecordKey(recorded), KEY_READ); r != ERROR_SUCCESS)
        return r == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : r;
    if (key.QueryString("File") != recorded) return ERROR_SUCCESS;
    const std::optional<FileIdentity> identity = ReadIdentity(key);
    if (!identity) return ERROR_SUCCESS;
    record.emplace(ModuleRecord{*identity, {}});
    for (std::size_t i = 0;; ++i) {
        const std::optional<std::string> entry = key.QueryString(KeyValueName(i).c_str());
        if (!entry) break;
        const std::optional<std::uint64_t> digest = FromHex(entry->substr(0, 16));
        if (!digest || entry->size() < 18 || (*entry)[16] != ' ') break;
        record->keys.emplace_back(entry->substr(17), *digest);
    }
    return ERROR_SUCCESS;
}

long WriteModuleRecord(const std::string& path, const ModuleRecord& record)
{
    const std::string recorded = RecordedPath(path);
    const std::string keyPath = RecordKey(recorded);
    RegDeleteTree(HKEY_LOCAL_MACHINE, keyPath.c_str());
    platform::RegKey key;
    if (const LONG r = key.Create(HKEY_LOCAL_MACHINE, keyPath); r != ERROR_SUCCESS) return r;
    if (const LONG r = key.SetString("File", recorded); r != ERROR_SUCCESS) return r;
    if (const LONG r = key.SetString("Size", std::to_string(record.identity.size)); r != ERROR_SUCCESS) return r;
    if (const LONG r = key.SetString("Hash", Hex(record.identity.hash)); r != ERROR_SUCCESS) return r;
    for (std::size_t i = 0; i < record.keys.size(); ++i) {
        const std::string entry = Hex(record.keys[i].second) + " " + record.keys[i].first;
        if (const LONG r = key.SetString(KeyValueName(i).c_str(), entry); r != ERROR_SUCCESS) return r;
    }
    return ERROR_SUCCESS;
}

long DeleteModuleRecord(const std::string& path)
{
    const std::string keyPath = RecordKey(RecordedPath(path));
    const LONG r = RegDeleteTree(HKEY_LOCAL_MACHINE, keyPath.c_str());
    return r == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : r;
}

long RemoveRecordedRegistration(const std::string& path, const ModuleRecord& record)
{
    // A key before the keys under it: one that another registration wrote into since (a shared
    // parent) stays, and its own keys under it are looked at one by one.
    std::vector<std::pair<std::string, std::uint64_t>> keys = record.keys;
    std::ranges::stable_sort(keys, {}, [](const auto& key) { return std::ranges::count(key.first, '\\'); });
    for (const auto& [keyPath, digest] : keys) {
        if (KeyDigest(keyPath) != digest) continue;
        if (const long r = DeleteKeyTree(keyPath); r != ERROR_SUCCESS) return r;
    }
    return DeleteModuleRecord(path);
}

std::string ChangeSinceRegistered(const std::string& path, const ModuleRecord& record)
{
    return ChangeFromRecord(ReadFileIdentity(path), record);
}

std::string ChangeFromRecord(const std::optional<FileIdentity>& now, const ModuleRecord& record)
{
    if (!now) return "cannot be read";
    if (*now == record.identity) return {};
    return "changed since it was registered (" + IdentityText(record.identity) + " then, " + IdentityText(*now) +
           " now)";
}

}  // namespace codecheck
