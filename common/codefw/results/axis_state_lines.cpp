#include "common/codefw/results/axis_state_lines.h"

#include <array>

namespace codefw {
namespace {

using AxisShortGetter = void (AxisStateLines::*)(SHORT&) const;
using VerifLineGetter = void (AxisStateLines::*)(std::string&);

constexpr std::array<VerifLineGetter, 6> kVerifLineGetters{
    &AxisStateLines::GetVerifLine1, &AxisStateLines::GetVerifLine2, &AxisStateLines::GetVerifLine3,
    &AxisStateLines::GetVerifLine4, &AxisStateLines::GetVerifLine5, &AxisStateLines::GetVerifLine6,
};

SHORT AxisShort(const AxisStateLines& lines, AxisShortGetter get)
{
    SHORT value = 0;
    (lines.*get)(value);
    return value;
}

}  // namespace

std::string OnOff(bool on) { return on ? "ON" : "OFF"; }

std::string Numbered(const char* word, int number) { return word + std::to_string(number); }

SHORT BuckTypeY(const AxisStateLines& lines) { return AxisShort(lines, &AxisStateLines::GetBuckTypeY); }
SHORT BuckTypeZ(const AxisStateLines& lines) { return AxisShort(lines, &AxisStateLines::GetBuckTypeZ); }
int LoadTypeY(const AxisStateLines& lines) { return AxisShort(lines, &AxisStateLines::GetLoadTypeY) + 1; }
int LoadTypeZ(const AxisStateLines& lines) { return AxisShort(lines, &AxisStateLines::GetLoadTypeZ) + 1; }

std::string VerifLineShown(AxisStateLines& lines, int number)
{
    if (number < 1 || number > static_cast<int>(kVerifLineGetters.size())) return OnOff(false);
    std::string line;
    (lines.*kVerifLineGetters[static_cast<std::size_t>(number - 1)])(line);
    return OnOff(!line.empty());
}

}  // namespace codefw
