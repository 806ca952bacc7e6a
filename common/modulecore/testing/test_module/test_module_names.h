// The names by which the test module is known to the host.
#pragma once

namespace testmodule {

inline constexpr const char* kCodeName = "Test Module";
inline constexpr const char* kGroupName = "Test Module - Kelvast";
inline constexpr const char* kShortName = "testmodule";

}  // namespace testmodule
