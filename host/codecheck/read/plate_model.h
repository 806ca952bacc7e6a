// A section as the door describes it from its plates: rectangles added or taken out and small
// areas at points (a fillet, a weld, a rounded corner), and what they make: the area, the
// centroid's place (so the four fibre distances), the second moments and the plastic moduli's
// bound. y runs along the width, its + side the ey2 fibre's; z along the depth, its + side the
// ez1 fibre's (host/codecheck/read/shape_kinds.h). Fixed room, no allocation: the door describes
// every member's section. A model given more than its room describes nothing, never a section of
// fewer pieces than it was given.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace codecheck {

struct Rect {
    double y0;
    double y1;
    double z0;
    double z1;
};

// A small area at a point, taken out where below 0; its own second moments are left out.
struct Spot {
    double y;
    double z;
    double area;
};

// A fillet of radius r fills (1 − π/4)·r² of the corner between two faces, its centroid
// (10 − 3π)/(12 − 3π)·r = 0.2234·r from each; a weld of leg s fills s²/2, s/3 from each.
inline constexpr double kFilletArea = 0.21460183660255172;
inline constexpr double kFilletArm = 0.22337;

struct PlateProperties {
    double area = 0.0;
    double iy = 0.0;  // about the centroid's y axis (∫ z² dA)
    double iz = 0.0;
    // ∫ |z − zc| dA and ∫ |y − yc| dA about the centroid: no plastic modulus lies above them (the
    // plastic neutral axis, halving the area, is where ∫ |z − a| dA is least).
    double wplyBound = 0.0;
    double wplzBound = 0.0;
    // From the centroid to the extreme fibres: y− (ey1), y+ (ey2), z+ (ez1), z− (ez2).
    std::array<double, 4> fibres{};
};

class PlateModel {
public:
    void Add(const Rect& rect) { Push(rect, 1.0); }
    void Take(const Rect& rect) { Push(rect, -1.0); }
    void AddSpot(const Spot& spot);
    // None where the plates have no area or give a value that is not finite, or where more pieces
    // or spots were given than the model has room for.
    std::optional<PlateProperties> Properties() const;
    bool Overflowed() const { return overflowed_; }

private:
    struct Piece {
        Rect rect;
        double sign;
    };
    void Push(const Rect& rect, double sign);
    std::array<Piece, 40> pieces_{};
    std::size_t pieceCount_ = 0;
    std::array<Spot, 16> spots_{};
    std::size_t spotCount_ = 0;
    bool overflowed_ = false;
};

}  // namespace codecheck
