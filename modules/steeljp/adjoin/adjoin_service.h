// Buckling length factor of a member about one axis from the stiffness of the members that
// adjoin its ends: end stiffness ratios read on one of four design charts.
//
// Chart path (no AdjoinData; buckling types 5 to 9): the ratios come from the six items of
// `block` (two beams and a column beyond each end, as the user entered them) and from the
// member's own length and second moment. Geometric path (AdjoinData attached; type 13): the
// ratios come from the host's model of the members adjoining each end node.
//
// The computation never fails and always gives a finite factor: a chart value, or a fixed
// value of the geometric path when neither end has a computed ratio.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "common/codefw/adjoin_computation.h"

namespace steeljp {

using codefw::ADJOIN_Input;
using codefw::AdjoinChain;
using codefw::AdjoinData;
using codefw::AdjoinElement;

// A point or a vector in the plane of the buckling axis.
struct PlaneVector {
    double x = 0.0;
    double y = 0.0;
};

// The member as the ends of the geometric path see it.
struct MemberFrame {
    PlaneVector d;         // from the start node to the end node
    double kc = 0.0;       // own stiffness, second moment / length
    double modulus = 0.0;  // modulus of elasticity of the member
};

// The restraint that the adjoining members give at one end of the member.
struct EndRatio {
    bool success = false;  // false: the end has neither adjoining stiffness nor a support
    double ratio = 0.0;
};

// Beam and column stiffness that one adjoining member adds at a node.
struct Contribution {
    double beam = 0.0;
    double column = 0.0;
};

struct WeightedMeanResult {
    double mean = 0.0;   // length-weighted mean of the values
    double total = 0.0;  // sum of the lengths
};

enum class EndFixity { Computed, Pinned, Fixed };

// The module's computation; without an attached model (GetAdjoinData) the chart path applies.
class ADJOIN_Service : public codefw::AdjoinComputation {
public:
    ADJOIN_Service();
    ~ADJOIN_Service() override;

    // The geometric path when a model is attached, else the chart path.
    double ComputeBucklingFactor() const override;

    // Stiffness coefficient of a beam by the condition of its far end (kFarEnd* codes).
    double EndRestraintFactor(SHORT code) const;

    // Chart lookups: r1 on the column grid, r2 on the row grid; ratios outside the charts are
    // clamped, so any argument (negative, infinite, NaN) gives a chart value.
    static double ChartSwayPinned(double r1, double r2);
    static double ChartSwayFixed(double r1, double r2);
    static double ChartBraced(double r1, double r2);
    static double ChartSwayGeneral(double r1, double r2);

    // The value at x on the line through (x1, y1) and (x2, y2); y1 when x1 and x2 coincide.
    static double Interpolate(double y1, double y2, double x1, double x2, double x);

    // Direction tests within a tolerance angle in degrees; false when either vector is null.
    static bool IsParallel(double ax, double ay, double bx, double by, double toleranceDeg);
    static bool IsPerpendicular(double ax, double ay, double bx, double by, double toleranceDeg);

    // Over the entries 0 to last (within both arrays): total length and length-weighted mean;
    // a mean of 0.0 when the total length is not above the comparison tolerance.
    static WeightedMeanResult WeightedMean(std::span<const double> lengths,
                                           std::span<const double> values, int last);

    double ChartBucklingFactor() const;
    double GeometricBucklingFactor(const AdjoinData& data) const;
    EndRatio EndStiffnessRatio(const std::vector<AdjoinChain>& members, int release, int support,
                               PlaneVector node, const MemberFrame& member) const;
    Contribution MemberContribution(const AdjoinChain& chain, PlaneVector node,
                                    const MemberFrame& member) const;
    static double RatioFromSums(double sumBeam, double sumColumn, EndFixity fixity);
};

// The module's computation for its adjoin service object.
std::unique_ptr<codefw::AdjoinComputation> CreateAdjoinService();

}  // namespace steeljp
