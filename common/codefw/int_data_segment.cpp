// The stretch between stiffeners that holds the current point.
#include "common/codefw/int_data.h"

namespace codefw {

namespace {
constexpr LONG kItemPointCount = 6;
constexpr LONG kItemPointIndex = 7;
constexpr int kErrIdPosition = 66;
// Stiffeners this close to a member end stand on the support and bound no stretch.
constexpr double kNearStart = 1e-6;
constexpr double kNearEnd = 0.999999;
constexpr double kTinyDivisor = 1e-12;
}  // namespace

HRESULT INT_Data::ReadPointPlace(HostForcesData& forces, double& place)
{
    double x = 0.0;
    HRESULT hr = forces.GetPointPosition(&x);
    if (FAILED(hr)) return hr;
    place = x;
    if (x >= 0.0) return hr;
    // The host has no position: place the point among equally spaced points.
    LONG count = 3;
    LONG index = 1;
    if (FAILED(hr = forces.GetPointInfo(kItemPointCount, &count))) return hr;
    if (FAILED(hr = forces.GetPointInfo(kItemPointIndex, &index))) return hr;
    // A single point has no spacing; it stands at the start.
    place = count - 1 < 1 ? 0.0 : static_cast<double>(index - 1) / static_cast<double>(count - 1);
    return hr;
}

std::optional<double> INT_Data::PointPlace()
{
    double x = 0.0;
    if (FAILED(ReadPointPlace(*forces_.Get(), x))) {
        SetError(kErrForces, kErrIdPosition);
        return std::nullopt;
    }
    return x;
}

double INT_Data::GetSegmentLength()
{
    if (!forces_) return 0.0;
    const double length = memberLength_;
    const std::optional<double> place = PointPlace();
    if (!place) return length;
    const double x = *place;
    const std::vector<double>* positions = parts_->stiffenerPositions;
    const double divisor = parts_->stiffenersRelative && *parts_->stiffenersRelative ? 1.0 : length;
    double lastAccepted = 0.0;
    double previous = 0.0;
    // No stiffener stands on a member without length: the whole member is one stretch.
    if (positions && divisor > kTinyDivisor) {
        for (double position : *positions) {
            const double a = position / divisor;
            if (a >= kNearStart && a <= kNearEnd) {
                if (x <= a) return (a - previous) * length;
                lastAccepted = a;
            }
            previous = a;
        }
    }
    return (1.0 - lastAccepted) * length;
}

}  // namespace codefw
