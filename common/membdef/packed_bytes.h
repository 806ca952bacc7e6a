// Little-endian fields of a packed block, read and written one by one. A read past the end of
// the block fails and moves nothing.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/com/types.h"

namespace membdef {

class PackedReader {
public:
    explicit PackedReader(std::span<const BYTE> block) : block_(block) {}

    std::size_t Left() const { return block_.size() - at_; }
    bool Long(LONG& value);
    bool Double(double& value);
    // length bytes as a text; fails when fewer are left.
    bool Text(std::size_t length, std::string& text);
    // A count from the block: negative reads as 0; fails when count items of itemSize bytes
    // each cannot be left in the block.
    bool Count(std::size_t itemSize, std::size_t& count);

private:
    bool Bytes(std::size_t size, BYTE* out);
    std::span<const BYTE> block_;
    std::size_t at_ = 0;
};

void AppendLong(std::vector<BYTE>& block, LONG value);
void AppendDouble(std::vector<BYTE>& block, double value);
// A 32-bit length, then the text's bytes.
void AppendText(std::vector<BYTE>& block, const std::string& text);

}  // namespace membdef
