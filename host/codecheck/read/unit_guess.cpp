#include "host/codecheck/read/unit_guess.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/codecheck/read/section_view.h"
#include "platform/text/text.h"

namespace codecheck {
namespace {

struct SmallerUnit {
    const char* symbol;
    double perMetre;
};
constexpr SmallerUnit kSmallerUnits[] = {{"cm", 100.0}, {"mm", 1000.0}};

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

}  // namespace

std::string UnitGuess(double value, std::size_t quantity, double low, double high, std::size_t most)
{
    std::vector<Reading> readings;
    for (const SmallerUnit& unit : kSmallerUnits) {
        const double inMetres = value / std::pow(unit.perMetre, PowerOfMetre(quantity));
        if (inMetres >= low && inMetres <= high) readings.push_back({&unit, inMetres});
    }
    if (readings.empty()) return "the file takes " + Unit("m", quantity) + "; ";
    std::stable_sort(readings.begin(), readings.end(), [low, high](const Reading& a, const Reading& b) {
        return Distance(a.inMetres, low, high) < Distance(b.inMetres, low, high);
    });
    readings.resize(std::min(readings.size(), most));
    std::string units;
    std::string conversions;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const std::string symbol = Unit(readings[i].unit->symbol, quantity);
        units += (i > 0 ? " or " : "") + symbol;
        conversions += platform::text::Format("%s%g %s is %g %s", i > 0 ? ", " : "", value, symbol.c_str(),
                                              readings[i].inMetres, Unit("m", quantity).c_str());
    }
    return "written in " + units + "? " + conversions + "; ";
}

}  // namespace codecheck
