// The unit a section value beyond its bound seems written in: a smaller one than the file takes
// (cm or mm for m) that brings it within what it can be.
#pragma once

#include <cstddef>
#include <string>

namespace codecheck {

// The units smaller than m a section value may be written in, in the order a guess tries them.
struct SmallerUnit {
    const char* symbol;
    double perMetre;
};
inline constexpr SmallerUnit kSmallerUnits[] = {{"cm", 100.0}, {"mm", 1000.0}};

// "written in mm? 400 mm is 0.4 m; ", "written in mm or cm? 300 mm is 0.3 m, 300 cm is 3 m; ": the
// smaller units in which value of a quantity of m to power (1 a length, 2 an area), read as written in them, lies
// within low to high (in the file's unit), the likelier first: nearest the middle of the span on
// a log scale, or cm before mm where low is 0; at most `most` of them. "the file takes m; " where
// none does.
std::string UnitGuess(double value, int power, double low, double high, std::size_t most = 2);

}  // namespace codecheck
