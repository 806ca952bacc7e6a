// The host's forces and point data of one member at the current calculation point and load case.
// Bound to a member calculation (IQDsnMembCalc slot 15) and a member results object, which the
// module calls for the selected point; the host keeps it alive while bound. Every slot returns
// an HRESULT; negative is failure.
//
// Forces in N, moments in N*m, positions relative to the member length (0 start, 1 end).
// Axes: 1 y, 2 z. Subjects, numbered as the point lists: 1 buckling about y, 2 buckling about z,
// 3 lateral buckling of the upper flange, 4 of the lower flange, 5 and 6 the stretches held
// against displacement out of the plane of Mz (5) and of My (6). A segment of a subject is the
// stretch between its supports that holds the current point; its moments are those the subject
// bends under (My for 1, 3, 4 and 6, Mz for 2 and 5). The segment of buckling about an axis is
// the axis's in-plane segment.
#pragma once

#include "platform/com/unknown.h"

struct HostForcesData : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{EDA70D2F-EA37-41BC-B78E-ED9C32CE058C}");
    using base_interface = IDispatch;

    // 7: axial force N, positive in compression.
    virtual HRESULT GetAxialForce(double* value) = 0;
    // 8, 9: shear forces Vy and Vz.
    virtual HRESULT GetShearForceY(double* value) = 0;
    virtual HRESULT GetShearForceZ(double* value) = 0;
    // 10: torsion moment Mx.
    virtual HRESULT GetTorsionMoment(double* value) = 0;
    // 11, 12: bending moments My and Mz.
    virtual HRESULT GetMomentY(double* value) = 0;
    virtual HRESULT GetMomentZ(double* value) = 0;
    virtual HRESULT Reserved13() = 0;
    virtual HRESULT Reserved14() = 0;
    // 15: relative position of the point along the member; negative when the host has none.
    virtual HRESULT GetPointPosition(double* position) = 0;
    virtual HRESULT Reserved16() = 0;
    // 17: an integer of the point: 3 member number, 6 number of calculation points, 7 1-based
    // index of the point, 8 load-duration class of the load case, 9 number of the host item that
    // warnings list (the member's bar number); 5 and 10 the host's, passed on to its force
    // calculator (host_application.h); others as the host has.
    virtual HRESULT GetPointInfo(LONG item, LONG* value) = 0;
    virtual HRESULT Reserved18() = 0;
    virtual HRESULT Reserved19() = 0;
    // 20, 21: the end moments Ma, Mb about an axis: the bending moments at the start and at the
    // end of the axis's in-plane segment.
    virtual HRESULT GetAxisStartMoment(LONG axis, double* value) = 0;
    virtual HRESULT GetAxisEndMoment(LONG axis, double* value) = 0;
    virtual HRESULT Reserved22() = 0;
    virtual HRESULT Reserved23() = 0;
    // 24, 25: the algebraically smallest and largest bending moment about an axis along its
    // out-of-plane segment (subject 6 for y, 5 for z).
    virtual HRESULT GetOutOfPlaneSmallestMoment(LONG axis, double* value) = 0;
    virtual HRESULT GetOutOfPlaneLargestMoment(LONG axis, double* value) = 0;
    // 26: the single moment of a simple load case: the bending moment about an axis at the point
    // (My for 1, Mz for 2).
    virtual HRESULT GetSingleMoment(LONG axis, double* value) = 0;
    virtual HRESULT Reserved27() = 0;
    virtual HRESULT Reserved28() = 0;
    virtual HRESULT Reserved29() = 0;
    // 30: the segment of a subject: relative start and end, and its length factor (0 or less:
    // the host has none). Fails when no segment of the subject holds the point. Timber modules
    // call subjects 1 to 4 force sets 1 to 4 (buckling y, z; lateral buckling upper, lower edge).
    virtual HRESULT GetSegment(LONG subject, double* from, double* to, double* factor) = 0;
    virtual HRESULT Reserved31() = 0;
    // 32, 33: bending moment at the start and at the end of the segment of a subject.
    virtual HRESULT GetSegmentStartMoment(LONG subject, double* value) = 0;
    virtual HRESULT GetSegmentEndMoment(LONG subject, double* value) = 0;
    // 34: end-moment ratio psi of that segment: the end moment of smaller magnitude over the one
    // of larger magnitude, signed (1 uniform moment, -1 equal end moments of opposite sign; 1 when neither end carries
    // a moment).
    virtual HRESULT GetSegmentEndMomentRatio(LONG subject, double* value) = 0;
    virtual HRESULT Reserved35() = 0;
    // 36, 37: algebraically largest and smallest bending moment along that segment.
    virtual HRESULT GetSegmentLargestMoment(LONG subject, double* value) = 0;
    virtual HRESULT GetSegmentSmallestMoment(LONG subject, double* value) = 0;
    // 38: bending moment at mid-length of that segment.
    virtual HRESULT GetSegmentMidMoment(LONG subject, double* value) = 0;
    // 39, 40: bending moments at a quarter and at three quarters of that segment.
    virtual HRESULT GetSegmentQuarterMoment(LONG subject, double* value) = 0;
    virtual HRESULT GetSegmentThreeQuarterMoment(LONG subject, double* value) = 0;
    virtual HRESULT Reserved41() = 0;
    // 42: a moment about an axis by code. Code 0: the bending moment a third of the axis's
    // in-plane segment from its start (of a cantilever fixed at its start, the moment a third of
    // its length from the fixing). Any other code is E_INVALIDARG.
    virtual HRESULT GetAxisMomentByCode(LONG axis, LONG code, double* value) = 0;
    virtual HRESULT Reserved43() = 0;
    // 44: a moment in the middle third of the segment of a subject, by code: 4 the
    // algebraically largest, 5 the smallest. Any other code is E_INVALIDARG.
    virtual HRESULT GetSegmentMiddleThirdMoment(LONG subject, LONG code, double* value) = 0;

protected:
    ~HostForcesData() = default;
};
