#include "host/objects/forces_data.h"

#include <utility>

#include "host/objects/segment_moments.h"
#include "host/objects/serve_value.h"

namespace host {

namespace {
constexpr LONG kItemMemberNumber = 3;
constexpr LONG kItemPointCount = 6;
constexpr LONG kItemPointIndex = 7;
constexpr LONG kItemItemNumber = 9;

bool IsAxis(LONG axis) { return axis >= 1 && axis <= kAxisCount; }
bool IsSubject(LONG subject) { return subject >= 1 && subject <= kSubjectCount; }

double CodedValue(const std::map<LONG, double>& values, LONG code)
{
    auto found = values.find(code);
    return found == values.end() ? 0.0 : found->second;
}
}  // namespace

void ForcesData::SetModel(std::shared_ptr<const MemberModel> model)
{
    model_ = std::move(model);
    point_ = 0;
    selected_ = model_ && !model_->points.empty() ? &model_->points.front() : nullptr;
    ForgetSegments();
}

bool ForcesData::SelectPoint(std::size_t index)
{
    if (!model_ || index >= model_->points.size()) return false;
    point_ = index;
    selected_ = &model_->points[index];
    ForgetSegments();
    return true;
}

void ForcesData::ForgetSegments() { segmentKnown_.fill(false); }

const SegmentValues* ForcesData::Segment(LONG subject, HRESULT& hr)
{
    hr = E_FAIL;
    if (!Point()) return nullptr;
    if (!IsSubject(subject)) {
        hr = E_INVALIDARG;
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(subject - 1);
    if (!segmentKnown_[index]) {
        segments_[index] = FindSegment(*model_, subject, PlaceOfPoint(*model_, point_));
        segmentKnown_[index] = true;
    }
    return segments_[index];
}

LONG ForcesData::PointInfo(LONG item) const
{
    if (auto given = model_->pointInfo.find(item); given != model_->pointInfo.end()) return given->second;
    switch (item) {
    case kItemMemberNumber: return model_->memberNumber;
    case kItemPointCount: return static_cast<LONG>(model_->points.size());
    case kItemPointIndex: return static_cast<LONG>(point_ + 1);
    case kItemItemNumber: return model_->itemNumber;
    default: return 0;
    }
}

HRESULT ForcesData::Force(int slot, double ForceValues::*field, double* value)
{
    return ServeFromRecord(log_, slot, value, Point(),
                           [field](const PointValues& point) { return point.forces.*field; });
}

HRESULT ForcesData::AxisReal(int slot, LONG axis, std::size_t index, double* value)
{
    return log_.Serve(slot, [&] {
        if (!value) return E_POINTER;
        const PointValues* point = Point();
        if (!point) return E_FAIL;
        if (!IsAxis(axis)) return E_INVALIDARG;
        *value = point->axes[static_cast<std::size_t>(axis - 1)].reals[index];
        return S_OK;
    }, axis);
}

HRESULT ForcesData::SegmentMoment(int slot, LONG subject, double (*of)(const SegmentValues&), double* value)
{
    return log_.Serve(slot, [&] {
        if (!value) return E_POINTER;
        HRESULT hr = S_OK;
        const SegmentValues* segment = Segment(subject, hr);
        if (!segment) return hr;
        *value = of(*segment);
        return S_OK;
    }, subject);
}

HRESULT ForcesData::Reserved(int slot)
{
    return log_.Serve(slot, [] { return E_NOTIMPL; });
}

HRESULT ForcesData::GetAxialForce(double* value) { return Force(SlotGetAxialForce, &ForceValues::axial, value); }
HRESULT ForcesData::GetShearForceY(double* value) { return Force(SlotGetShearForceY, &ForceValues::shearY, value); }
HRESULT ForcesData::GetShearForceZ(double* value) { return Force(SlotGetShearForceZ, &ForceValues::shearZ, value); }
HRESULT ForcesData::GetTorsionMoment(double* value)
{
    return Force(SlotGetTorsionMoment, &ForceValues::torsion, value);
}
HRESULT ForcesData::GetMomentY(double* value) { return Force(SlotGetMomentY, &ForceValues::momentY, value); }
HRESULT ForcesData::GetMomentZ(double* value) { return Force(SlotGetMomentZ, &ForceValues::momentZ, value); }

HRESULT ForcesData::GetPointPosition(double* position)
{
    return ServeFromRecord(log_, SlotGetPointPosition, position, Point(),
                           [](const PointValues& point) { return point.position; });
}

HRESULT ForcesData::GetPointInfo(LONG item, LONG* value)
{
    return log_.Serve(SlotGetPointInfo, [&] {
        if (!value) return E_POINTER;
        if (!Point()) return E_FAIL;
        if (item < 1) return E_INVALIDARG;
        *value = PointInfo(item);
        return S_OK;
    }, item);
}

HRESULT ForcesData::GetAxisReal1(LONG axis, double* value) { return AxisReal(SlotGetAxisReal1, axis, 0, value); }
HRESULT ForcesData::GetAxisReal2(LONG axis, double* value) { return AxisReal(SlotGetAxisReal2, axis, 1, value); }
HRESULT ForcesData::GetAxisReal3(LONG axis, double* value) { return AxisReal(SlotGetAxisReal3, axis, 2, value); }
HRESULT ForcesData::GetAxisReal4(LONG axis, double* value) { return AxisReal(SlotGetAxisReal4, axis, 3, value); }
HRESULT ForcesData::GetAxisReal5(LONG axis, double* value) { return AxisReal(SlotGetAxisReal5, axis, 4, value); }

HRESULT ForcesData::GetSegment(LONG subject, double* from, double* to, double* factor)
{
    return log_.Serve(SlotGetSegment, [&] {
        if (!from || !to || !factor) return E_POINTER;
        HRESULT hr = S_OK;
        const SegmentValues* segment = Segment(subject, hr);
        if (!segment) return hr;
        *from = segment->from;
        *to = segment->to;
        *factor = segment->factor;
        return S_OK;
    }, subject);
}

HRESULT ForcesData::GetSegmentStartMoment(LONG subject, double* value)
{
    return SegmentMoment(SlotGetSegmentStartMoment, subject, [](const SegmentValues& s) { return s.startMoment; },
                         value);
}
HRESULT ForcesData::GetSegmentEndMoment(LONG subject, double* value)
{
    return SegmentMoment(SlotGetSegmentEndMoment, subject, [](const SegmentValues& s) { return s.endMoment; }, value);
}
HRESULT ForcesData::GetSegmentEndMomentRatio(LONG subject, double* value)
{
    return SegmentMoment(SlotGetSegmentEndMomentRatio, subject, &EndMomentRatio, value);
}
HRESULT ForcesData::GetSegmentLargestMoment(LONG subject, double* value)
{
    return SegmentMoment(SlotGetSegmentLargestMoment, subject, &LargestMoment, value);
}
HRESULT ForcesData::GetSegmentSmallestMoment(LONG subject, double* value)
{
    return SegmentMoment(SlotGetSegmentSmallestMoment, subject, &SmallestMoment, value);
}
HRESULT ForcesData::GetSegmentMidMoment(LONG subject, double* value)
{
    return SegmentMoment(SlotGetSegmentMidMoment, subject, [](const SegmentValues& s) { return s.midMoment; }, value);
}
HRESULT ForcesData::GetSegmentQuarterMoment(LONG subject, double* value)
{
    return SegmentMoment(SlotGetSegmentQuarterMoment, subject, [](const SegmentValues& s) { return s.quarterMoment; },
                         value);
}
HRESULT ForcesData::GetSegmentThreeQuarterMoment(LONG subject, double* value)
{
    return SegmentMoment(SlotGetSegmentThreeQuarterMoment, subject,
                         [](const SegmentValues& s) { return s.threeQuarterMoment; }, value);
}

HRESULT ForcesData::GetAxisCodedReal(LONG axis, LONG code, double* value)
{
    return log_.Serve(SlotGetAxisCodedReal, [&] {
        if (!value) return E_POINTER;
        const PointValues* point = Point();
        if (!point) return E_FAIL;
        if (!IsAxis(axis) || code < 0) return E_INVALIDARG;
        *value = CodedValue(point->axes[static_cast<std::size_t>(axis - 1)].coded, code);
        return S_OK;
    }, axis, code);
}

HRESULT ForcesData::GetSegmentCodedReal(LONG subject, LONG code, double* value)
{
    return log_.Serve(SlotGetSegmentCodedReal, [&] {
        if (!value) return E_POINTER;
        HRESULT hr = S_OK;
        const SegmentValues* segment = Segment(subject, hr);
        if (!segment) return hr;
        if (code < 0) return E_INVALIDARG;
        *value = CodedValue(segment->coded, code);
        return S_OK;
    }, subject, code);
}

HRESULT ForcesData::Reserved13() { return Reserved(SlotReserved13); }
HRESULT ForcesData::Reserved14() { return Reserved(SlotReserved14); }
HRESULT ForcesData::Reserved16() { return Reserved(SlotReserved16); }
HRESULT ForcesData::Reserved18() { return Reserved(SlotReserved18); }
HRESULT ForcesData::Reserved19() { return Reserved(SlotReserved19); }
HRESULT ForcesData::Reserved22() { return Reserved(SlotReserved22); }
HRESULT ForcesData::Reserved23() { return Reserved(SlotReserved23); }
HRESULT ForcesData::Reserved27() { return Reserved(SlotReserved27); }
HRESULT ForcesData::Reserved28() { return Reserved(SlotReserved28); }
HRESULT ForcesData::Reserved29() { return Reserved(SlotReserved29); }
HRESULT ForcesData::Reserved31() { return Reserved(SlotReserved31); }
HRESULT ForcesData::Reserved35() { return Reserved(SlotReserved35); }
HRESULT ForcesData::Reserved41() { return Reserved(SlotReserved41); }
HRESULT ForcesData::Reserved43() { return Reserved(SlotReserved43); }

}  // namespace host
