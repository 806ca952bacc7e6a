// Where in a JSON text the parser gave up, as a field path ("points[1].forces.My"), for error
// messages about text that is not valid JSON; and where an object gives a key twice.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace host {

// The longest path or parser message an error names whole; a longer one keeps its start and
// end with "..." between, so that the error of a deeply nested file stays one short line.
inline constexpr std::size_t kErrorTextLimit = 200;

// text cut to limit characters in the middle, or text itself when it is no longer.
std::string ShortenedInMiddle(std::string_view text, std::size_t limit = kErrorTextLimit);

// The path of the value being read when parsing failed, shortened; empty when the failure is
// outside any field (or when the text parses).
std::string JsonErrorPath(std::string_view text);

// "<path>: the key \"<key>\" is given twice" for the first object of text that gives a key
// twice (path and key shortened; "document" for the top-level object); empty when none does.
std::string JsonRepeatedKey(std::string_view text);

}  // namespace host
