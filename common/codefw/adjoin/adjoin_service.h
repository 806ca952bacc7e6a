// Buckling length factor of a member about one axis from the stiffness of the members that
// adjoin its ends: end stiffness ratios read on one of four design charts.
//
// Ratio path (no AdjoinData; the module's types from the buckling-axis block): the ratios come
// from the six items of `block` (two beams and a column beyond each end, as the user entered
// them) and from the member's own length and second moment. Geometric path (AdjoinData
// attached; the module's type from the host's model): the ratios come from the host's model of
// the members adjoining each end node.
//
// The module's type table says which types pin or fix the column's far end on the ratio path;
// its formulas give the restraint of each far-end code, the column factor and the ratios of a
// fixed end. A module whose factor follows other formulas overrides RatioPathFactor and
// FactorFromEnds and keeps the walk of the adjoining members; a module whose walk differs hooks
// into it: the stiffness of each element (SegmentInertia), the switches the walk sets
// (StartSwitches, OnParallelMember) and the adjustment of each computed end ratio
// (AdjustEndRatio). The defaults are the chart formulas' walk.
//
// From real members the computation always gives a finite factor: a chart value, or a fixed
// value of the geometric path when neither end has a computed ratio. Made-up member values
// (usable_values.h) give no factor (NaN, which the adjoin service object never hands on).
#pragma once

#include <span>
#include <vector>

#include "common/codefw/adjoin/adjoin_formulas.h"
#include "common/codefw/adjoin_computation.h"
#include "common/codefw/adjoining_types.h"

namespace codefw {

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

// What a module's walk may set while it runs, read by its own hooks; the chart formulas' walk
// sets and reads none of it.
struct WalkSwitches {
    bool frame = true;     // the adjoining members are taken as one frame
    double spans = 1.0;    // number of spans of the frame
    int endMarker = 0;     // the end being evaluated: 0 the start, 1 the end
    bool supportedEnd = false;  // an end of the column is held by its support alone
    int endCode = 0;       // the module's code of how the column's ends are counted
};

// State of an end on the geometric path: its ratio is computed, or it is pinned, fixed, or
// could not be resolved.
enum class EndState { Failed = -1, Computed = 0, Pinned = 1, Fixed = 2 };

// One end of the member on the geometric path: its state and the ratio that stands for it.
struct MemberEnd {
    EndState state = EndState::Computed;
    double ratio = 0.0;
    int support = 0;  // the node's support code
};

class ADJOIN_Service : public AdjoinComputation {
public:
    // Neither table is copied: both outlive the service (a module's tables are static).
    explicit ADJOIN_Service(const AdjoiningTypes& types,
                            const AdjoinFormulas& formulas = kChartFormulas);
    ~ADJOIN_Service() override;

    // The geometric path when a model is attached, else the ratio path; NaN when their values
    // are made up.
    double ComputeBucklingFactor() const override;

    // Stiffness coefficient of a beam by the condition of its far end (kFarEnd* codes).
    double EndRestraintFactor(SHORT code) const;

    // Chart lookups: r1 on the column grid, r2 on the row grid; ratios outside the charts are
    // clamped, so any argument (negative, infinite, NaN) gives a chart value.
    static double ChartSwayPinned(double r1, double r2);
    static double ChartSwayFixed(double r1, double r2);
    static double ChartBraced(double r1, double r2);
    static double ChartSwayGeneral(double r1, double r2);

    // Direction tests within a tolerance angle in degrees; false when either vector is null.
    static bool IsParallel(double ax, double ay, double bx, double by, double toleranceDeg);
    static bool IsPerpendicular(double ax, double ay, double bx, double by, double toleranceDeg);

    // Over the entries 0 to last (within both arrays): total length and length-weighted mean;
    // a mean of 0.0 when the total length is not above the comparison tolerance.
    static WeightedMeanResult WeightedMean(std::span<const double> lengths,
                                           std::span<const double> values, int last);

    // The ratio path without a model; the charts by the module's types unless overridden.
    virtual double RatioPathFactor() const;
    double ChartBucklingFactor() const;

    double GeometricBucklingFactor(const AdjoinData& data) const;
    // The factor from the two ends of the geometric path; the fixed factors and the charts
    // unless overridden.
    virtual double FactorFromEnds(MemberEnd start, MemberEnd end, const WalkSwitches& switches) const;
    // The fixed factor of two ends neither of which has a computed ratio, by the sum of their
    // states; a combination without one gives the unresolved factor.
    static double FixedEndsFactor(MemberEnd start, MemberEnd end, bool sway);

    // Each without switches walks with the default ones.
    EndRatio EndStiffnessRatio(const std::vector<AdjoinChain>& members, int release, int support,
                               PlaneVector node, const MemberFrame& member) const;
    EndRatio EndStiffnessRatio(const std::vector<AdjoinChain>& members, int release, int support,
                               PlaneVector node, const MemberFrame& member, WalkSwitches& switches) const;
    Contribution MemberContribution(const AdjoinChain& chain, PlaneVector node,
                                    const MemberFrame& member) const;
    Contribution MemberContribution(const AdjoinChain& chain, PlaneVector node, const MemberFrame& member,
                                    WalkSwitches& switches) const;
    double RatioFromSums(double sumBeam, double sumColumn, EndFixity fixity) const;
    // The ratio of an end from its sums; by default the fixed or pinned ratio, or beams over
    // columns adjusted (AdjustEndRatio) and cut at the cap.
    virtual double RatioFromSums(double sumBeam, double sumColumn, EndFixity fixity,
                                 const WalkSwitches& switches) const;

    // Hooks of the walk.
    // The switches a geometric computation starts with.
    virtual WalkSwitches StartSwitches(const AdjoinData&) const { return {}; }
    // The second moment an element adds to its stiffness group, its length beside it; by
    // default scaled by its modulus against the member's.
    virtual double SegmentInertia(const AdjoinElement& element, double length, const MemberFrame& member) const;
    // Called once an adjoining member is found to continue the column.
    virtual void OnParallelMember(WalkSwitches&) const {}
    // A computed end ratio (beams over columns) before the cap; by default as it is.
    virtual double AdjustEndRatio(double ratio, const WalkSwitches&) const { return ratio; }

    const AdjoiningTypes& Types() const { return types_; }
    const AdjoinFormulas& Formulas() const { return formulas_; }

private:
    const AdjoiningTypes& types_;
    const AdjoinFormulas& formulas_;
};

}  // namespace codefw
