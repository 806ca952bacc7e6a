#include "common/steelsect/flange_sides.h"

#include <cmath>

#include "common/codefw/calc/check_arithmetic.h"
#include "common/steelsect/section_groups.h"

namespace steelsect {

FlangePlate SecondFlange(const SectionData& s, SHORT shape)
{
    if (shape == kUnequalFlangesShape) return {s.b2, s.tf2};
    return {s.b, s.tf};
}

namespace {

// Above the force cases' zero and not below the noise share of the plastic moment; a plastic
// moment that is no positive number leaves the zero alone.
bool LaysOutASide(double moment, double plastic)
{
    const bool scaled = std::isfinite(plastic) && plastic > 0.0;
    return codefw::IsPresent(moment) && !(scaled && std::fabs(moment) < kLayoutMomentShare * plastic);
}

}  // namespace

PlasticMoments PlasticMomentsOf(const SectionModuli& plastic, const SectionModuli& elastic, double fy)
{
    return {std::fmax(plastic.y, elastic.y) * fy, std::fmax(plastic.z, elastic.z) * fy};
}

bool MomentCompressesASide(double My, double Mz, const PlasticMoments& plastic)
{
    return LaysOutASide(My, plastic.y) || LaysOutASide(Mz, plastic.z);
}

std::optional<bool> NearerFibreOnTop(const SectionData& s)
{
    const bool told = s.d18 > codefw::kMinDivisor && s.d19 > codefw::kMinDivisor &&
                      std::fabs(s.d18 - s.d19) > codefw::kMinDivisor;
    if (!told) return std::nullopt;
    return s.d18 < s.d19;
}

bool TeeFlangeOnTop(const SectionData& s, SHORT shape)
{
    return NearerFibreOnTop(s).value_or(shape != 32 && shape != 33);
}

double PlateStart(double extent, double nearPlate, double farPlate, double depth)
{
    return nearPlate + (extent - nearPlate - farPlate - depth) / 2.0;
}

double PlateStartFromSide(const SectionData& s, SHORT shape, double beside)
{
    if (shape == kWeldedIShape || shape == kUnequalFlangesShape) return SecondFlange(s, shape).t + s.tw;
    if (IsInternalFlangeFamily(MapShapeToFamily(shape))) return beside + s.r;
    return s.tf + s.r;
}

}  // namespace steelsect
