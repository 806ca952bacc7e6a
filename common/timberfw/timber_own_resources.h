// The resources that every framework-B module compiles in besides its own.
#pragma once

#include <string>
#include <string_view>

namespace timberfw {

// The module's own resource script followed by the framework's resources: the template of the
// member-definition shell's hidden window (1001), the pictures of the detailed-checks pages
// (11175 to 11177) and the sketches of the results pages.
std::string WithFrameworkResources(std::string_view moduleScript);

}  // namespace timberfw
