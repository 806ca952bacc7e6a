#include "host/codecheck/read/unit_guess.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/codecheck/read/section_view.h"
#include "platform/text/text.h"

namespace codecheck {
namespace {

// The value read as written in a smaller unit.
struct Reading {
    const SmallerUnit* unit;
    double inMetres;
};

// How far a reading lies from the middle of low to high, on a log scale; 0 for every reading
// where low is 0, which keeps their order.
double Distance(double inMetres, double low, double high)
{
    if (low <= 0.0) return 0.0;
    return std::fabs(std::log(inMetres / std::sqrt(low * high)));
}

// "m⁴", "cm²".
std::string MetreUnit(const char* symbol, int power) { return symbol + std::string(PowerSign(power)); }

}  // namespace

std::string UnitGuess(double value, int power, double low, double high, std::size_t most)
{
    std::vector<Reading> readings;
    for (const SmallerUnit& unit : kSmallerUnits) {
        const double inMetres = value / std::pow(unit.perMetre, power);
        if (inMetres >= low && inMetres <= high) readings.push_back({&unit, inMetres});
    }
    if (readings.empty()) return "the file takes " + MetreUnit("m", power) + "; ";
    std::stable_sort(readings.begin(), readings.end(), [low, high](const Reading& a, const Reading& b) {
        return Distance(a.inMetres, low, high) < Distance(b.inMetres, low, high);
    });
    readings.resize(std::min(readings.size(), most));
    std::string units;
    std::string conversions;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const std::string symbol = MetreUnit(readings[i].unit->symbol, power);
        units += (i > 0 ? " or " : "") + symbol;
        conversions += platform::text::Format("%s%g %s is %g %s", i > 0 ? ", " : "", value, symbol.c_str(),
                                              readings[i].inMetres, MetreUnit("m", power).c_str());
    }
    return "written in " + units + "? " + conversions + "; ";
}

}  // namespace codecheck
