#include "host/objects/forces_data.h"

#include <algorithm>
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

constexpr LONG kSimpleLoadCase = 1;
constexpr LONG kCodeThirdAlong = 0;          // slot 42
constexpr LONG kCodeMiddleThirdLargest = 4;  // slot 44
constexpr LONG kCodeMiddleThirdSmallest = 5;
constexpr double kThird = 1.0 / 3.0;

// The in-plane segment of an axis is that of buckling about it; the out-of-plane one is that of
// subject 6 for My and 5 for Mz.
LONG InPlaneSubject(LONG axis) { return axis; }
LONG OutOfPlaneSubject(LONG axis) { return axis == 1 ? 6 : 5; }

constexpr const char* kSubjectTexts[kSubjectCount] = {
    "the segment of buckling about y", "the segment of buckling about z", "the segment of the upper flange",
    "the segment of the lower flange", "the segment held out of the plane of Mz",
    "the segment held out of the plane of My"};
}  // namespace

void ForcesData::SetModel(std::shared_ptr<const MemberModel> model)
{
    model_ = std::move(model);
    point_ = 0;
    selected_ = model_ && !model_->points.empty() ? &model_->points.front() : nullptr;
    ForgetSegments();
    notGiven_.clear();
}

bool ForcesData::SelectPoint(std::size_t index)
{
    if (!model_ || index >= model_->points.size()) return false;
    point_ = index;
    selected_ = &model_->points[index];
    ForgetSegments();
    notGiven_.clear();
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

void ForcesData::NoteNotGiven(LONG subject, const char* what)
{
    // In a simple load case the checks take the single moment; the moments of the segments are
    // those of a combination.
    if (model_->calcParams && model_->calcParams->kind == kSimpleLoadCase) return;
    std::string note = std::string("no moments given for ") +
                       kSubjectTexts[static_cast<std::size_t>(subject - 1)] + ": " + what + " taken as 0";
    if (std::find(notGiven_.begin(), notGiven_.end(), note) == notGiven_.end()) notGiven_.push_back(std::move(note));
}

template <class Pick>
HRESULT ForcesData::DerivedMoment(LONG subject, const char* what, const Pick& pick, double* value)
{
    HRESULT hr = S_OK;
    const SegmentValues* segment = Segment(subject, hr);
    if (!segment) return hr;
    if (!segment->momentsGiven) NoteNotGiven(subject, what);
    *value = pick(*segment);
    return S_OK;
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

HRESULT ForcesData::AxisMoment(int slot, LONG axis, bool inPlane, const char* what,
                               double (*of)(const SegmentValues&), double* value)
{
    return log_.Serve(slot, [&] {
        if (!value) return E_POINTER;
        if (!Point()) return E_FAIL;
        if (!IsAxis(axis)) return E_INVALIDARG;
        return DerivedMoment(inPlane ? InPlaneSubject(axis) : OutOfPlaneSubject(axis), what, of, value);
    }, axis);
}

HRESULT ForcesData::GetAxisStartMoment(LONG axis, double* value)
{
    return AxisMoment(SlotGetAxisStartMoment, axis, true, "the end moment Ma",
                      [](const SegmentValues& s) { return s.startMoment; }, value);
}

HRESULT ForcesData::GetAxisEndMoment(LONG axis, double* value)
{
    return AxisMoment(SlotGetAxisEndMoment, axis, true, "the end moment Mb",
                      [](const SegmentValues& s) { return s.endMoment; }, value);
}

HRESULT ForcesData::GetOutOfPlaneSmallestMoment(LONG axis, double* value)
{
    return AxisMoment(SlotGetOutOfPlaneSmallestMoment, axis, false, "the smallest moment", &SmallestMoment, value);
}

HRESULT ForcesData::GetOutOfPlaneLargestMoment(LONG axis, double* value)
{
    return AxisMoment(SlotGetOutOfPlaneLargestMoment, axis, false, "the largest moment", &LargestMoment, value);
}

HRESULT ForcesData::GetSingleMoment(LONG axis, double* value)
{
    return log_.Serve(SlotGetSingleMoment, [&] {
        if (!value) return E_POINTER;
        const PointValues* point = Point();
        if (!point) return E_FAIL;
        if (!IsAxis(axis)) return E_INVALIDARG;
        *value = axis == 1 ? point->forces.momentY : point->forces.momentZ;
        return S_OK;
    }, axis);
}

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

HRESULT ForcesData::GetAxisMomentByCode(LONG axis, LONG code, double* value)
{
    return log_.Serve(SlotGetAxisMomentByCode, [&] {
        if (!value) return E_POINTER;
        if (!Point()) return E_FAIL;
        if (!IsAxis(axis) || code != kCodeThirdAlong) return E_INVALIDARG;
        return DerivedMoment(InPlaneSubject(axis), "the moment a third along it",
                             [](const SegmentValues& s) { return MomentAlong(s, kThird); }, value);
    }, axis, code);
}

HRESULT ForcesData::GetSegmentMiddleThirdMoment(LONG subject, LONG code, double* value)
{
    return log_.Serve(SlotGetSegmentMiddleThirdMoment, [&] {
        if (!value) return E_POINTER;
        if (!Point()) return E_FAIL;
        if (!IsSubject(subject) || (code != kCodeMiddleThirdLargest && code != kCodeMiddleThirdSmallest))
            return E_INVALIDARG;
        if (code == kCodeMiddleThirdLargest)
            return DerivedMoment(subject, "the largest moment in its middle third",
                                 [](const SegmentValues& s) { return LargestMomentBetween(s, kThird, 2.0 * kThird); },
                                 value);
        return DerivedMoment(subject, "the smallest moment in its middle third",
                             [](const SegmentValues& s) { return SmallestMomentBetween(s, kThird, 2.0 * kThird); },
                             value);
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
