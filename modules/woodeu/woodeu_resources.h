// The resources compiled into the woodeu module: its description string and the framework's
// resources.
#pragma once

#include <string_view>

namespace woodeu {

std::string_view OwnResources();

}  // namespace woodeu
