#include "host/codemodules/file_identity.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/registry/unique_fd.h"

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
    const platform::registry::UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.Valid()) return std::nullopt;
    return ReadFileIdentity(file.Get());
}

std::optional<FileIdentity> ReadFileIdentity(int descriptor)
{
    // Whole pieces, so that the words hashed do not depend on how the reads come back.
    std::array<char, 1 << 16> piece{};
    Hasher hasher;
    std::uint64_t size = 0;
    for (bool end = false; !end;) {
        std::size_t filled = 0;
        while (filled < piece.size()) {
            const ssize_t got = ::pread(descriptor, piece.data() + filled, piece.size() - filled,
                                        static_cast<off_t>(size + filled));
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return std::nullopt;
            if (got == 0) {
                end = true;
                break;
            }
            filled += static_cast<std::size_t>(got);
        }
        hasher.Add(piece.data(), filled);
        size += filled;
    }
    return FileIdentity{size, hasher.Finish(size)};
}

std::string IdentityText(const FileIdentity& identity)
{
    char hash[17] = {};
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(identity.hash));
    return std::to_string(identity.size) + " bytes, hash " + hash;
}

}  // namespace codecheck
