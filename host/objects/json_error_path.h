// Where in a JSON text the parser gave up, as a field path ("points[1].forces.My"), for error
// messages about text that is not valid JSON.
#pragma once

#include <string>
#include <string_view>

namespace host {

// The path of the value being read when parsing failed; empty when the failure is outside any
// field (or when the text parses).
std::string JsonErrorPath(std::string_view text);

}  // namespace host
