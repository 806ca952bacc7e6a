/*
 * Fetches the values of one member check from whichever host interfaces are bound, and turns a
 * failed host call into an error kind and id plus a neutral value. Most accessors pass ReadHost
 * their interface, the error kind, an id and a lambda that makes the call. Point position and
 * force segments also call the host directly, as they need other fallbacks than a plain 0. Section
 * properties first ask whether the member is tapered, which decides the direction read. Since 0
 * can also be a real value, callers have to look at the error flag after reading.
 */
#include "common/timberfw/ec5_host_data.h"

#include <algorithm>

#include "common/timbercommon/tapered_value.h"
#include "common/timberfw/host_read.h"

namespace timberfw {

namespace {
constexpr LONG kInfoPointCount = 6;
constexpr LONG kInfoPointIndex = 7;
constexpr LONG kInfoMemberNumber = 9;
// What the point count and index count as when the host leaves them unset.
constexpr LONG kUnsetPointCount = 3;
constexpr LONG kUnsetPointIndex = 1;
constexpr LONG kDirectionAtPoint = 1;
constexpr LONG kDirectionMidSpan = 3;
constexpr LONG kDirectionEnds = 4;
// The slot numbers serve only as error ids; the call itself is chosen by the method named beside
// them, so the two must be kept in step by hand.
constexpr int kSlotShapeIndex = 7;
constexpr int kSlotTapered = 11;
constexpr int kSlotMaterialName = 9;
constexpr int kSlotPointPosition = 15;
}  // namespace

double EC5_HostData::Force(HRESULT (HostForcesData::*slot)(double*), int slotNumber)
{
    return ReadHost<double>(*this, forces_.Get(), kErrForces, slotNumber,
                            [&](HostForcesData& forces, double& value) { return (forces.*slot)(&value); });
}

double EC5_HostData::GetForceFX() { return Force(&HostForcesData::GetAxialForce, 7); }
double EC5_HostData::GetForceFY() { return Force(&HostForcesData::GetShearForceY, 8); }
double EC5_HostData::GetForceFZ() { return Force(&HostForcesData::GetShearForceZ, 9); }
double EC5_HostData::GetForceMY() { return Force(&HostForcesData::GetMomentY, 11); }
double EC5_HostData::GetForceMZ() { return Force(&HostForcesData::GetMomentZ, 12); }
double EC5_HostData::GetForceMX() { return Force(&HostForcesData::GetTorsionMoment, 10); }

std::optional<double> ReadPointForce(EC5_HostData& host, double (EC5_HostData::*force)())
{
    // Without bound forces the accessor would answer 0 with no error, which would pass for a real
    // zero force.
    if (host.GetForces() == nullptr) return std::nullopt;
    // Drops an error left by an earlier read, so that the test below speaks for this read alone.
    host.Clear();
    const double value = (host.*force)();
    if (host.GetError() != 0) return std::nullopt;
    return value;
}

LONG EC5_HostData::GetForcesInfo(LONG number)
{
    return ReadHost<LONG>(*this, forces_.Get(), kErrForcesInfo, number,
                          [&](HostForcesData& forces, LONG& value) { return forces.GetPointInfo(number, &value); });
}

LONG EC5_HostData::GetMemberNumber() { return GetForcesInfo(kInfoMemberNumber); }

// A point count of 1 or less has no spacing: the point is at the start. A host position beyond
// the member is taken at its end.
double EC5_HostData::GetPointPosition()
{
    if (!forces_) return 0.0;
    const double position = Force(&HostForcesData::GetPointPosition, kSlotPointPosition);
    // A negative position means the host has none, and the equal spacing below is used. A failed
    // read counts as 0 and so returns the start here, with the error flag set.
    if (position >= 0.0) return std::min(position, 1.0);
    // Not GetForcesInfo, which would give 0 on failure: the preset also survives a call that
    // succeeds without writing a value.
    const auto info = [this](LONG number, LONG unset) {
        LONG value = unset;
        if (FAILED(forces_->GetPointInfo(number, &value))) {
            SetError(kErrForcesInfo, number);
            return unset;
        }
        return value;
    };
    const LONG count = info(kInfoPointCount, kUnsetPointCount);
    const LONG index = info(kInfoPointIndex, kUnsetPointIndex);
    if (count <= 1) return 0.0;
    // The index counts from 1: point 2 of 5 gives 1 / 4 = 0.25, and index 0 gives -0.25, clamped
    // to 0. The casts keep the division from truncating to 0.
    return std::clamp(static_cast<double>(index - 1) / static_cast<double>(count - 1), 0.0, 1.0);
}

HRESULT EC5_HostData::ForceSet(LONG set, double& start, double& end, double& coefficient)
{
    start = end = coefficient = 0.0;
    // Fails without setting the error flag, so an unbound interface can be told from a failed
    // call.
    if (!forces_) return E_FAIL;
    const HRESULT hr = forces_->GetSegment(set, &start, &end, &coefficient);
    if (FAILED(hr)) {
        SetError(kErrForceSet, set);
        // Zeroed again because the host may have written some of the outputs before it failed.
        start = end = coefficient = 0.0;
    }
    return hr;
}

double EC5_HostData::GetMemberDouble(LONG datum)
{
    return ReadHost<double>(*this, member_.Get(), kErrMemberDouble, datum,
                            [&](HostMemberData& member, double& value) { return member.GetMaterialReal(datum, &value); });
}

LONG EC5_HostData::GetMemberInt(LONG datum)
{
    return ReadHost<LONG>(*this, member_.Get(), kErrMemberInt, datum,
                          [&](HostMemberData& member, LONG& value) { return member.GetMaterialInt(datum, &value); });
}

std::string EC5_HostData::GetMaterialName()
{
    return ReadHost<std::string>(*this, member_.Get(), kErrMaterialName, kSlotMaterialName,
                                 [](HostMemberData& member, std::string& text) {
                                     return ReadHostText(text, [&](BSTR* name) { return member.GetMaterialName(name); });
                                 });
}

LONG EC5_HostData::GetSectionKind()
{
    // The shape index is the section kind here; the host's own GetSectionKind is what IsTapered
    // reads. Both share one error kind and differ by id.
    return ReadHost<LONG>(*this, section_.Get(), kErrSectionKind, kSlotShapeIndex,
                          [](HostSectionData& section, LONG& kind) { return section.GetShapeIndex(&kind); });
}

bool EC5_HostData::IsTapered()
{
    // A read that fails counts as not tapered, so callers go on with the direction 1 value while
    // the error flag stays set.
    return ReadHost<LONG>(*this, section_.Get(), kErrSectionKind, kSlotTapered,
                          [](HostSectionData& section, LONG& tapered) { return section.GetSectionKind(&tapered); }) != 0;
}

double EC5_HostData::SectionProperty(LONG direction, LONG property)
{
    return ReadHost<double>(*this, section_.Get(), kErrSectionProperty, property,
                            [&](HostSectionData& section, double& value) {
                                return section.GetProperty(direction, property, &value);
                            });
}

double EC5_HostData::GetMemberProperty(LONG direction, LONG property)
{
    if (!section_) return 0.0;
    return SectionProperty(IsTapered() ? direction : kDirectionAtPoint, property);
}

double EC5_HostData::GetTaperedProperty(double x, LONG property)
{
    if (!section_) return 0.0;
    if (!IsTapered()) return SectionProperty(kDirectionAtPoint, property);
    const double ends = SectionProperty(kDirectionEnds, property);
    // The end value goes first, the mid-span value second. If either read failed, its 0 still
    // enters the result, and only the error flag tells.
    return timbercommon::TaperedValue(ends, SectionProperty(kDirectionMidSpan, property), x);
}

LONG EC5_HostData::GetParamIntOf(LONG number)
{
    return ReadHost<LONG>(*this, params_.Get(), kErrParamInt, number,
                          [&](HostCalcParams& params, LONG& value) { return params.GetCaseInt(number, &value); });
}

double EC5_HostData::ParamReal(LONG number)
{
    // Integer and real parameters are numbered separately, so number 1 exists in both and the
    // error kind tells them apart.
    return ReadHost<double>(*this, params_.Get(), kErrParamReal, number,
                            [&](HostCalcParams& params, double& value) { return params.GetCaseReal(number, &value); });
}

}  // namespace timberfw
