#include "host/codemodules/file_identity.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace codecheck {
namespace {

// 64-bit FNV-1a over the bytes eight at a time, then a murmur-style finish: every byte moves
// every bit of the result.
class Hasher {
public:
    void Add(const char* bytes, std::size_t count)
    {
        std::size_t at = 0;
        for (; at + 8 <= count; at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + at, sizeof word);
            Mix(word);
        }
        for (; at < count; ++at) Mix(static_cast<unsigned char>(bytes[at]));
    }

    std::uint64_t Finish(std::uint64_t size) const
    {
        std::uint64_t h = state_ ^ size;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ULL;
        return h ^ (h >> 33);
    }

private:
    void Mix(std::uint64_t word)
    {
        state_ ^= word;
        state_ *= 0x100000001b3ULL;
        state_ ^= state_ >> 29;
    }

    std::uint64_t state_ = 0xcbf29ce484222325ULL;
};

}  // namespace

std::optional<FileIdentity> ReadFileIdentity(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Whole pieces of eight bytes, so that the words hashed do not depend on the reads.
    std::array<char, 1 << 16> piece{};
    Hasher hasher;
    std::uint64_t size = 0;
    while (in) {
        in.read(piece.data(), piece.size());
        const std::streamsize got = in.gcount();
        if (got <= 0) break;
        hasher.Add(piece.data(), static_cast<std::size_t>(got));
        size += static_cast<std::uint64_t>(got);
    }
    if (in.bad()) return std::nullopt;
    return FileIdentity{size, hasher.Finish(size)};
}

std::string IdentityText(const FileIdentity& identity)
{
    char hash[17] = {};
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(identity.hash));
    return std::to_string(identity.size) + " bytes, hash " + hash;
}

}  // namespace codecheck
