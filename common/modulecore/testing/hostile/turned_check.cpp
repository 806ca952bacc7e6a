/*
 * Compares two check runs of one member, as written and turned over, and words each difference as
 * a fault. A turned run that exits with kExitError gives none; otherwise both outputs must parse
 * to objects with equally many points, which are then paired by index.
 */
#include "common/modulecore/testing/hostile/turned_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "host/testing/turned_over.h"

namespace hostile {
namespace {

std::string Shown(const Json& point)
{
    const Json ratio = point.value("ratio", Json());
    char text[32] = "none";
    if (ratio.is_number()) std::snprintf(text, sizeof text, "%.6g", ratio.get<double>());
    return std::string(text) + " (" + point.value("verdict", std::string("?")) + ")";
}

bool Alike(const Json& a, const Json& b)
{
    const Json ra = a.value("ratio", Json()), rb = b.value("ratio", Json());
    // Two points without a status count as equal, both reading -9; a ratio on one side only is a
    // difference.
    if (a.value("status", -9) != b.value("status", -9) || ra.is_number() != rb.is_number()) return false;
    if (!ra.is_number()) return true;
    const double x = ra.get<double>(), y = rb.get<double>();
    // The values a file gives are rounded as tables print them: turned over, a module may reach a
    // value by another sum of them.
    return std::fabs(x - y) <= 1e-5 * std::max(1.0, std::fabs(x));
}

}  // namespace

std::vector<std::string> TurnedOverFaults(const Json& member, const CheckRun& asWritten, const CheckRun& turned)
{
    if (turned.exitCode == kExitError) return {};
    // With exceptions off, unreadable text gives a discarded value, which fails the object test
    // below.
    const Json written = Json::parse(asWritten.out, nullptr, false);
    const Json other = Json::parse(turned.out, nullptr, false);
    if (!written.is_object() || !other.is_object()) return {"turned over: no printout to hold against as written"};
    const Json& points = written.value("points", Json::array());
    const Json& turnedPoints = other.value("points", Json::array());
    if (points.size() != turnedPoints.size()) return {"turned over: another count of points"};
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The member needs forces at each printed index: const access adds no missing entry.
        if (codecheck_test::LaidOtherwiseUnderAxialForce(member, member["points"][i]["forces"])) continue;
        if (!Alike(points[i], turnedPoints[i]))
            faults.push_back("turned over, point " + std::to_string(i + 1) + ": ratio " + Shown(turnedPoints[i]) +
                             ", as written " + Shown(points[i]));
    }
    return faults;
}

}  // namespace hostile
