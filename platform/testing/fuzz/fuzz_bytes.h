// A fuzz input taken from the front: values, runs of bytes and choices from tables. A value the
// input is too short for is filled up with zeros, so every input decodes to something.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace fuzzing {

class FuzzBytes {
public:
    FuzzBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Empty() const { return size_ == 0; }

    // Little-endian on the machines we build for: the bytes of T as they lie in memory.
    template <class T>
    T Take()
    {
        static_assert(std::is_trivially_copyable_v<T>);
        T value{};
        const std::size_t n = sizeof(T) < size_ ? sizeof(T) : size_;
        if (n > 0) std::memcpy(&value, data_, n);
        Skip(n);
        return value;
    }

    std::uint8_t Byte() { return Take<std::uint8_t>(); }

    // Up to count bytes, fewer where the input ends.
    std::string_view Bytes(std::size_t count)
    {
        const std::size_t n = count < size_ ? count : size_;
        const std::string_view bytes = n > 0 ? std::string_view(reinterpret_cast<const char*>(data_), n) : std::string_view{};
        Skip(n);
        return bytes;
    }

    // An entry of a table, chosen by the next byte.
    template <class T, std::size_t N>
    const T& Pick(const T (&table)[N])
    {
        return table[Byte() % N];
    }

private:
    void Skip(std::size_t n)
    {
        data_ += n;
        size_ -= n;
    }

    const std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace fuzzing
