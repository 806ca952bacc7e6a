// A text made in place, of at most N - 1 characters, cut where it would run over: what the reaper
// writes once its run has ended, when nothing may allocate (the run may have died holding the
// allocator's lock in the memory they share).
#pragma once

#include <cstddef>

namespace codecheck {

template <std::size_t N>
class FixedText {
public:
    FixedText& operator<<(const char* text)
    {
        while (text && *text && size_ + 1 < N) data_[size_++] = *text++;
        data_[size_] = '\0';
        return *this;
    }

    FixedText& operator<<(long number)
    {
        char digits[24];
        std::size_t count = 0;
        unsigned long magnitude = number < 0 ? 0UL - static_cast<unsigned long>(number) : number;
        do {
            digits[count++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude > 0);
        if (number < 0) digits[count++] = '-';
        while (count > 0 && size_ + 1 < N) data_[size_++] = digits[--count];
        data_[size_] = '\0';
        return *this;
    }

    FixedText& operator<<(int number) { return *this << static_cast<long>(number); }

    const char* Data() const { return data_; }
    std::size_t Size() const { return size_; }

private:
    char data_[N] = {};
    std::size_t size_ = 0;
};

}  // namespace codecheck
