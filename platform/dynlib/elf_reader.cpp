#include "platform/dynlib/elf_reader.h"

#include <limits>

namespace platform::dynlib {

ElfReader::ElfReader(const std::string& path) : in_(path, std::ios::binary | std::ios::ate)
{
    const std::streamoff end = in_ ? static_cast<std::streamoff>(in_.tellg()) : -1;
    size_ = end < 0 ? 0 : static_cast<std::uint64_t>(end);
    open_ = in_ && end >= 0;
}

bool ElfReader::Read(std::uint64_t offset, void* into, std::uint64_t bytes)
{
    if (!Holds(offset, bytes)) return false;
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(offset));
    in_.read(static_cast<char*>(into), static_cast<std::streamsize>(bytes));
    return in_.gcount() == static_cast<std::streamsize>(bytes);
}

std::string ElfReader::CutShort(const std::string& what, std::uint64_t offset, std::uint64_t bytes) const
{
    const std::uint64_t end = offset > std::numeric_limits<std::uint64_t>::max() - bytes
                                  ? std::numeric_limits<std::uint64_t>::max()
                                  : offset + bytes;
    return "the file ends at byte " + std::to_string(size_) + ", but " + what + " runs to byte " +
           std::to_string(end) + ": the file is cut short or damaged";
}

}  // namespace platform::dynlib
