// The plate width-to-thickness ratios of the BS classification, by shape code and axis.
#include <algorithm>

#include "common/modulecore/physical_range.h"
#include "modules/steeluk/calc/bs_classification.h"
#include "modules/steeluk/calc/bs_reasons.h"

namespace steeluk {
namespace {

using steelsect::SectionData;

// Holds the section by reference, so it must not outlive the point it was built from; PlateRatios
// makes one on the stack for each call.
struct PlateInputs {
    const SectionData& s;
    double w14;  // section value 14, deducted from the width
    double k;    // corner allowance of a hollow section: 3 hot-finished, 5 cold-formed
};

using RatioFormula = double (*)(const PlateInputs&);

// Thicknesses a row divides by.
enum Divisor : unsigned {
    // Single bits, so that a row can join several with | and DivisorsPositive can test each on its
    // own.
    kByWeb = 1u,
    kByFlange = 2u,
    kBySecondFlange = 4u,
};

// One set of shapes with its two formulas. The divisors must name every thickness that either
// formula divides by, because the formulas themselves divide unchecked.
struct RatioRow {
    ShapeSpan spans[6];
    RatioFormula flange;
    RatioFormula web;
    unsigned divisors;
    bool swapsOnAxisZ = false;  // about z the web is the compressed flange and the flange the web
};

constexpr double BOverT(const PlateInputs& x) { return x.s.b / x.s.tf; }
constexpr double HOverTw(const PlateInputs& x) { return x.s.h / x.s.tw; }
constexpr double HalfBOverT(const PlateInputs& x) { return x.s.b / (2.0 * x.s.tf); }
// Takes both flanges and both root radii off the depth: h = 300, tf = 10, r = 15 and tw = 8 give
// (300 - 20 - 30) / 8 = 31.25.
constexpr double ClearWebRatio(const PlateInputs& x) { return (x.s.h - 2.0 * x.s.tf - 2.0 * x.s.r) / x.s.tw; }
// Divides by tw although it measures a flange, so the rows using it ask for kByWeb alone.
constexpr double DeductedBOverTwoTw(const PlateInputs& x) { return (x.s.b - x.w14) / (2.0 * x.s.tw); }
constexpr double DeductedBOverTwoT(const PlateInputs& x) { return (x.s.b - x.w14) / (2.0 * x.s.tf); }
// With b = 100 and tf = 5 the allowance of 3 gives (100 - 15) / 5 = 17, and that of 5 gives (100 -
// 25) / 5 = 15.
constexpr double HollowFlangeRatio(const PlateInputs& x) { return (x.s.b - x.k * x.s.tf) / x.s.tf; }
constexpr double HollowWebRatio(const PlateInputs& x) { return (x.s.h - x.k * x.s.tw) / x.s.tw; }
constexpr double WeldedFlange(const PlateInputs& x) { return (x.s.b - x.s.tw) / (2.0 * x.s.tf); }

// The listed spans do not overlap, so the order of the rows does not decide which one a shape
// gets.
constexpr RatioRow kRatioRows[] = {
    {{{1, 4}}, BOverT, HOverTw, kByWeb | kByFlange},
    {{{5, 5}, {7, 7}, {84, 84}}, DeductedBOverTwoTw,
     [](const PlateInputs& x) { return (x.s.h - x.w14) / (2.0 * x.s.tw); }, kByWeb},
    {{{6, 6}, {8, 9}, {82, 83}}, DeductedBOverTwoTw, HOverTw, kByWeb},
    {{{10, 15}, {20, 25}, {30, 30}}, HalfBOverT, ClearWebRatio, kByWeb | kByFlange},
    {{{16, 19}, {77, 77}}, [](const PlateInputs& x) { return (x.s.b - x.w14) / (4.0 * x.s.tf); }, ClearWebRatio,
     kByWeb | kByFlange},
    {{{26, 29}, {32, 33}, {49, 49}}, HalfBOverT, HOverTw, kByWeb | kByFlange},
    {{{31, 31}, {35, 35}, {60, 60}, {75, 75}}, HollowFlangeRatio, HollowWebRatio, kByWeb | kByFlange, true},
    {{{34, 34}, {36, 36}, {46, 46}, {54, 54}, {57, 57}, {61, 61}}, HOverTw, HOverTw, kByWeb},
    {{{37, 38}, {50, 50}, {52, 52}, {58, 59}}, BOverT, ClearWebRatio, kByWeb | kByFlange},
    {{{39, 40}, {76, 76}}, DeductedBOverTwoT, ClearWebRatio, kByWeb | kByFlange},
    {{{42, 42}, {44, 44}, {53, 53}}, [](const PlateInputs& x) { return (x.s.b - 2.0 * x.s.tw - 2.0 * x.s.r) / x.s.tf; },
     ClearWebRatio, kByWeb | kByFlange, true},
    {{{47, 47}}, WeldedFlange, [](const PlateInputs& x) { return (x.s.h - 2.0 * x.s.tf) / x.s.tw; },
     kByWeb | kByFlange},
    {{{48, 48}}, WeldedFlange, [](const PlateInputs& x) { return (x.s.h - x.s.tf - x.s.tf2) / x.s.tw; },
     kByWeb | kByFlange | kBySecondFlange},
};

constexpr double kHotFinishedAllowance = 3.0;
constexpr double kColdFormedAllowance = 5.0;

// The pointer leads into the constant table and stays valid; null means that no row lists the
// shape.
const RatioRow* RatioRowOf(SHORT shape)
{
    for (const RatioRow& row : kRatioRows)
        if (IsShapeIn(shape, row.spans)) return &row;
    return nullptr;
}

// A thickness whose bit is not set is not looked at, so a section may have tf = 0 where its row
// divides by tw alone.
bool DivisorsPositive(unsigned divisors, const SectionData& s)
{
    const auto positive = modulecore::IsPositiveQuantity;
    return (!(divisors & kByWeb) || positive(s.tw)) && (!(divisors & kByFlange) || positive(s.tf)) &&
           (!(divisors & kBySecondFlange) || positive(s.tf2));
}

}  // namespace

// Both ends of a span belong to it, so {5, 5} matches just shape 5; an empty list matches nothing.
bool IsShapeIn(SHORT shape, std::span<const ShapeSpan> spans)
{
    return std::any_of(spans.begin(), spans.end(),
                       [shape](const ShapeSpan& s) { return shape >= s.first && shape <= s.last; });
}

bool IsBoxShape(SHORT shape)
{
    // These are the shapes of the two rows with swapsOnAxisZ; a change to one list has to be made
    // in the other.
    return IsShapeIn(shape, {{31, 31}, {35, 35}, {42, 42}, {44, 44}, {53, 53}, {60, 60}, {75, 75}});
}

// Needs the shape and the section values already in the point. For rows that swap, the record then
// holds the ratios of the given axis, which is why RectangularHollow calls this for each axis and
// classifies the section again at the end.
void PlateRatios(BsPoint& p, int axis)
{
    CODE_Result& r = p.r;
    const RatioRow* row = RatioRowOf(p.shape);
    if (!row) {
        // No plates to measure: no previous point's ratios stand for this one.
        r.WebRatio = 0.0;
        r.Element3Ratio = 0.0;
        return;
    }
    // Has to come before the formulas run; on refusal the ratios in the record are left as they
    // were.
    if (!DivisorsPositive(row->divisors, p.sec)) {
        p.Refuse(kReasonInvalidSection);
        return;
    }
    const PlateInputs x{p.sec, p.deductedWidth, p.def.Thermique != 0 ? kHotFinishedAllowance : kColdFormedAllowance};
    // A box with b = 100, h = 200, tw = tf = 5 and k = 3 has 17 for the flange and 37 for the web;
    // about z FlangeRatio becomes 37 and WebRatio 17.
    const bool swap = row->swapsOnAxisZ && axis == kAxisZ;
    r.FlangeRatio = swap ? row->web(x) : row->flange(x);
    r.WebRatio = swap ? row->flange(x) : row->web(x);
    r.Element3Ratio = p.shape == kUnequalFlangesShape ? (p.sec.b2 - p.sec.tw) / (2.0 * p.sec.tf2) : 0.0;
    // A plate of no width (or of a width below what the formula deducts) was made up: its ratio
    // would class it plastic.
    const bool second = p.shape == kUnequalFlangesShape;
    // Catches what positive thicknesses cannot: b = 20, tf = 5 and k = 5 give (20 - 25) / 5 = -1.
    // Element3Ratio is tested for the one shape that has it, since its 0 would refuse all others.
    if (!modulecore::IsPositiveQuantity(r.FlangeRatio) || !modulecore::IsPositiveQuantity(r.WebRatio) ||
        (second && !modulecore::IsPositiveQuantity(r.Element3Ratio)))
        p.Refuse(kReasonInvalidSection);
}

}  // namespace steeluk
