// Window, bitmap and icon handles: 32-bit ids issued by platform/ui, so that they fit where an
// interface or a record keeps them in a 32-bit long. Id 0 is the null handle.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::ui {

template <class Tag>
class HandleId {
public:
    constexpr HandleId() = default;
    constexpr HandleId(std::nullptr_t) {}
    constexpr explicit HandleId(std::uint32_t id) : id_(id) {}

    constexpr std::uint32_t Id() const { return id_; }
    constexpr explicit operator bool() const { return id_ != 0; }
    friend constexpr bool operator==(const HandleId&, const HandleId&) = default;

private:
    std::uint32_t id_ = 0;
};

}  // namespace platform::ui
