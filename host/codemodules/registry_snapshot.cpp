#include "host/codemodules/registry_snapshot.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/registry/reg_key.h"

namespace codecheck {
namespace {

constexpr std::array<const char*, 2> kRootNames = {"HKCR", "HKLM"};

HKEY RootKey(const std::string& name) { return name == "HKCR" ? HKEY_CLASSES_ROOT : HKEY_LOCAL_MACHINE; }

// Names compare case-insensitively: a path is kept lowercased for comparison.
std::string Lowered(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

class Digest {
public:
    void Add(const void* data, std::size_t count)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < count; ++i) {
            state_ ^= bytes[i];
            state_ *= 0x100000001b3ULL;
        }
        // The length too, so that "ab"+"c" and "a"+"bc" differ.
        const std::uint64_t n = count;
        for (int i = 0; i < 8; ++i) {
            state_ ^= (n >> (8 * i)) & 0xff;
            state_ *= 0x100000001b3ULL;
        }
    }
    void Add(const std::string& text) { Add(text.data(), text.size()); }
    std::uint64_t Value() const { return state_; }

private:
    std::uint64_t state_ = 0xcbf29ce484222325ULL;
};

std::vector<std::string> SubkeyNames(HKEY key)
{
    std::vector<std::string> names;
    for (DWORD index = 0;; ++index) {
        std::array<char, 512> name{};
        DWORD length = name.size();
        if (RegEnumKeyEx(key, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        names.emplace_back(name.data(), length);
    }
    return names;
}

void AddValues(HKEY key, Digest& digest)
{
    for (DWORD index = 0;; ++index) {
        std::array<char, 512> name{};
        DWORD length = name.size();
        DWORD type = 0;
        DWORD size = 0;
        if (RegEnumValue(key, index, name.data(), &length, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) break;
        std::vector<BYTE> data(size);
        if (size != 0 && RegQueryValueEx(key, name.data(), nullptr, &type, data.data(), &size) != ERROR_SUCCESS)
            size = 0;
        digest.Add(Lowered(std::string(name.data(), length)));
        digest.Add(&type, sizeof type);
        digest.Add(data.data(), std::min<std::size_t>(size, data.size()));
    }
}

// The key's digest, adding it and every key under it to the snapshot when one is given.
std::uint64_t Walk(HKEY parent, const std::string& name, const std::string& path, RegistrySnapshot* snapshot)
{
    platform::RegKey key;
    if (key.Open(parent, name, KEY_READ) != ERROR_SUCCESS) return 0;
    Digest digest;
    AddValues(key.Get(), digest);
    for (const std::string& sub : SubkeyNames(key.Get())) {
        digest.Add(Lowered(sub));
        const std::uint64_t inner = Walk(key.Get(), sub, path + "\\" + sub, snapshot);
        digest.Add(&inner, sizeof inner);
    }
    if (snapshot) (*snapshot)[path] = digest.Value();
    return digest.Value();
}

// "HKCR\a\b" -> root name and the path below it.
std::pair<std::string, std::string> Split(const std::string& fullPath)
{
    const std::size_t sep = fullPath.find('\\');
    if (sep == std::string::npos) return {fullPath, {}};
    return {fullPath.substr(0, sep), fullPath.substr(sep + 1)};
}

}  // namespace

RegistrySnapshot TakeRegistrySnapshot()
{
    RegistrySnapshot snapshot;
    for (const char* root : kRootNames) {
        for (const std::string& sub : SubkeyNames(RootKey(root)))
            Walk(RootKey(root), sub, std::string(root) + "\\" + sub, &snapshot);
    }
    return snapshot;
}

std::optional<std::uint64_t> KeyDigest(const std::string& fullPath)
{
    const auto [root, path] = Split(fullPath);
    platform::RegKey key;
    if (path.empty() || key.Open(RootKey(root), path, KEY_READ) != ERROR_SUCCESS) return std::nullopt;
    return Walk(RootKey(root), path, fullPath, nullptr);
}

std::vector<std::pair<std::string, std::uint64_t>> AddedKeys(const RegistrySnapshot& before,
                                                            const RegistrySnapshot& after)
{
    std::map<std::string, bool> had;
    for (const auto& entry : before) had[Lowered(entry.first)] = true;
    std::vector<std::pair<std::string, std::uint64_t>> added;
    for (const auto& [path, digest] : after)
        if (!had.contains(Lowered(path))) added.emplace_back(path, digest);
    return added;
}

long DeleteKeyTree(const std::string& fullPath)
{
    const auto [root, path] = Split(fullPath);
    if (path.empty()) return ERROR_INVALID_PARAMETER;
    return RegDeleteTree(RootKey(root), path.c_str());
}

}  // namespace codecheck
