// CArchive: the MFC archive of a record, over a byte buffer in memory. A storing archive
// appends to its buffer; a loading archive reads a buffer it was given. Shorts, longs and
// doubles travel little-endian (2, 4 and 8 bytes), as the original archive wrote them on x86.
//
// Nothing is thrown: a read past the end of the buffer, or any operation of the wrong
// direction, puts the archive into its failed state, after which every read answers zero and
// reads nothing. A record reads into a temporary and keeps it only while IsGood() holds.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/com/types.h"

class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    // A storing archive with an empty buffer.
    CArchive();
    // A loading archive over a copy of the bytes.
    explicit CArchive(std::span<const BYTE> bytes);

    bool IsStoring() const { return mode_ == store; }
    bool IsLoading() const { return mode_ == load; }
    // False once a read ran short or an operation did not fit the direction.
    bool IsGood() const { return good_; }

    CArchive& operator<<(SHORT value);
    CArchive& operator<<(LONG value);
    CArchive& operator<<(double value);
    CArchive& operator>>(SHORT& value);
    CArchive& operator>>(LONG& value);
    CArchive& operator>>(double& value);

    // Raw blocks: Write appends count bytes; Read copies up to count bytes and answers how many
    // it copied (a short read fails the archive).
    void Write(const void* data, UINT count);
    UINT Read(void* data, UINT count);

    // The bytes stored so far, or the whole buffer being loaded.
    const std::vector<BYTE>& Bytes() const { return bytes_; }
    // Bytes a loading archive has not read yet.
    std::size_t Remaining() const { return bytes_.size() - position_; }

private:
    Mode mode_;
    bool good_ = true;
    std::vector<BYTE> bytes_;
    std::size_t position_ = 0;
};
