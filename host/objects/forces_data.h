// The host's forces and point data over a member model, at the point the host selected.
//
// Without a model or a point every slot answers E_FAIL; an axis outside 1..2, a subject outside
// 1..6, an item below 1 or a code below 0 answers E_INVALIDARG; null out pointers E_POINTER; reserved slots
// E_NOTIMPL. Point items: 3 the member number, 6 the number of points, 7 the 1-based index of
// the selected point, 9 the item number, others from the model's point info (0 when absent).
// A segment is the model's segment of the subject that holds the point (slot 30 fails when none
// does); its extremes and end-moment ratio are derived from its five moments (segment_moments.h).
// The moments about an axis come from the point's forces (the single moment) and from the
// moments of the segments; a code without a meaning answers E_INVALIDARG.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "host/objects/call_log.h"
#include "host/objects/member_model.h"
#include "hostapi/host_forces_data.h"
#include "platform/com/comobject.h"

namespace host {

class ForcesData : public platform::ComClass<HostForcesData> {
public:
    using Interface = HostForcesData;
    enum Slot : int {
        SlotGetAxialForce = 7,
        SlotGetShearForceY,
        SlotGetShearForceZ,
        SlotGetTorsionMoment,
        SlotGetMomentY,
        SlotGetMomentZ,
        SlotReserved13,
        SlotReserved14,
        SlotGetPointPosition,
        SlotReserved16,
        SlotGetPointInfo,
        SlotReserved18,
        SlotReserved19,
        SlotGetAxisStartMoment,
        SlotGetAxisEndMoment,
        SlotReserved22,
        SlotReserved23,
        SlotGetOutOfPlaneSmallestMoment,
        SlotGetOutOfPlaneLargestMoment,
        SlotGetSingleMoment,
        SlotReserved27,
        SlotReserved28,
        SlotReserved29,
        SlotGetSegment,
        SlotReserved31,
        SlotGetSegmentStartMoment,
        SlotGetSegmentEndMoment,
        SlotGetSegmentEndMomentRatio,
        SlotReserved35,
        SlotGetSegmentLargestMoment,
        SlotGetSegmentSmallestMoment,
        SlotGetSegmentMidMoment,
        SlotGetSegmentQuarterMoment,
        SlotGetSegmentThreeQuarterMoment,
        SlotReserved41,
        SlotGetAxisMomentByCode,
        SlotReserved43,
        SlotGetSegmentMiddleThirdMoment,
    };

    CallLog& Log() { return log_; }

    // The host's choices; not calls of the module, so not logged. Setting a model selects its
    // first point; SelectPoint answers false for an index beyond the points.
    void SetModel(std::shared_ptr<const MemberModel> model);
    bool SelectPoint(std::size_t index);
    std::size_t SelectedPoint() const { return point_; }
    // What a check asked of the selected point in a load combination that the member file does
    // not give (a derived moment of a segment without moments), each once, in the order asked:
    // "no moments given for the segment of buckling about y: the end moment Mb taken as 0".
    const std::vector<std::string>& NotGiven() const { return notGiven_; }

    HRESULT GetAxialForce(double* value) override;
    HRESULT GetShearForceY(double* value) override;
    HRESULT GetShearForceZ(double* value) override;
    HRESULT GetTorsionMoment(double* value) override;
    HRESULT GetMomentY(double* value) override;
    HRESULT GetMomentZ(double* value) override;
    HRESULT Reserved13() override;
    HRESULT Reserved14() override;
    HRESULT GetPointPosition(double* position) override;
    HRESULT Reserved16() override;
    HRESULT GetPointInfo(LONG item, LONG* value) override;
    HRESULT Reserved18() override;
    HRESULT Reserved19() override;
    HRESULT GetAxisStartMoment(LONG axis, double* value) override;
    HRESULT GetAxisEndMoment(LONG axis, double* value) override;
    HRESULT Reserved22() override;
    HRESULT Reserved23() override;
    HRESULT GetOutOfPlaneSmallestMoment(LONG axis, double* value) override;
    HRESULT GetOutOfPlaneLargestMoment(LONG axis, double* value) override;
    HRESULT GetSingleMoment(LONG axis, double* value) override;
    HRESULT Reserved27() override;
    HRESULT Reserved28() override;
    HRESULT Reserved29() override;
    HRESULT GetSegment(LONG subject, double* from, double* to, double* factor) override;
    HRESULT Reserved31() override;
    HRESULT GetSegmentStartMoment(LONG subject, double* value) override;
    HRESULT GetSegmentEndMoment(LONG subject, double* value) override;
    HRESULT GetSegmentEndMomentRatio(LONG subject, double* value) override;
    HRESULT Reserved35() override;
    HRESULT GetSegmentLargestMoment(LONG subject, double* value) override;
    HRESULT GetSegmentSmallestMoment(LONG subject, double* value) override;
    HRESULT GetSegmentMidMoment(LONG subject, double* value) override;
    HRESULT GetSegmentQuarterMoment(LONG subject, double* value) override;
    HRESULT GetSegmentThreeQuarterMoment(LONG subject, double* value) override;
    HRESULT Reserved41() override;
    HRESULT GetAxisMomentByCode(LONG axis, LONG code, double* value) override;
    HRESULT Reserved43() override;
    HRESULT GetSegmentMiddleThirdMoment(LONG subject, LONG code, double* value) override;

private:
    // The selected point, or null without a model or point.
    const PointValues* Point() const { return selected_; }
    // The segment of subject at the selected point; hr says why there is none.
    const SegmentValues* Segment(LONG subject, HRESULT& hr);
    void ForgetSegments();
    LONG PointInfo(LONG item) const;

    HRESULT Force(int slot, double ForceValues::*field, double* value);
    // A moment the host derives from the segment of subject: pick reads it from the segment;
    // what names it for the note when the file gives the segment no moments.
    template <class Pick>
    HRESULT DerivedMoment(LONG subject, const char* what, const Pick& pick, double* value);
    void NoteNotGiven(LONG subject, const char* what);
    // A moment about axis from its in-plane segment (inPlane) or its out-of-plane one.
    HRESULT AxisMoment(int slot, LONG axis, bool inPlane, const char* what, double (*of)(const SegmentValues&),
                       double* value);
    HRESULT SegmentMoment(int slot, LONG subject, double (*of)(const SegmentValues&), double* value);
    HRESULT Reserved(int slot);

    std::shared_ptr<const MemberModel> model_;
    std::size_t point_ = 0;
    const PointValues* selected_ = nullptr;  // point_ of the model, or null
    // The segment of each subject at the selected point once looked up (null: none holds the
    // point): the module asks for the segments of a point several times.
    std::array<const SegmentValues*, kSubjectCount> segments_{};
    std::array<bool, kSubjectCount> segmentKnown_{};
    std::vector<std::string> notGiven_;
    CallLog log_;
};

}  // namespace host
