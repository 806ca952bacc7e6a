// The resources compiled into the woodfr module: woodeu's (its description string and the
// framework's resources) and the pictures of woodfr's own detailed-checks pages.
#pragma once

#include <string_view>

namespace woodfr {

std::string_view FrOwnResources();

}  // namespace woodfr
