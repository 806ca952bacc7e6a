// Whether a code (a shape, group, family or force case) is one of a set of codes.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <type_traits>

namespace modulecore {

// The set takes the code's type, so a set of literals fits a 16-bit code.
template <class Code>
constexpr bool IsOneOf(Code code, std::initializer_list<std::type_identity_t<Code>> set)
{
    return std::find(set.begin(), set.end(), code) != set.end();
}

}  // namespace modulecore
