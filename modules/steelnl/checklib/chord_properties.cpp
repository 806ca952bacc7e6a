// The compression chord as a tee: the compressed flange with a sixth of the clear web, its
// outline integrated.
#include <array>
#include <cmath>

#include "modules/steelnl/checklib/compression_chord.h"
#include "modules/steelnl/checklib/nlib_arrays.h"
#include "modules/steelnl/checklib/section_outline.h"

namespace nenlib {
namespace {

// Size of both the outline buffer and the contour copied from it, and the limit passed to
// SectionOutline, so the three must stay equal.
constexpr int16_t kOutlineCapacity = 100;
constexpr float kOutlineTolerance = 0.0001f;
constexpr float kWebShare = 1.0f / 6.0f;

}  // namespace

int16_t ChordPolygonProperties(const NLIB_Context* /*context*/, float d, float B, float tw, float tf, float r,
                               NLIB_PolygonProperties* properties)
{
    const OutlineDimensions dims{d, B, 0.0f, tw, tf, r, kOutlineTolerance, kOutlineTolerance};
    std::array<OutlinePoint, kOutlineCapacity> outline{};
    int16_t count = 0;
    // Any result other than 1 ends the work here with properties untouched, so a caller must look
    // at the return value before reading them.
    if (SectionOutline(kOutlineTee, kOutlineAsGiven, dims, outline.data(), kOutlineCapacity, &count, kArcAsChords) != 1)
        return 0;
    std::array<NLIB_ContourPoint, kOutlineCapacity> points{};
    for (int16_t i = 0; i < count; ++i) points[i] = NLIB_ContourPoint{outline[i].x, outline[i].y};
    const NLIB_Contour contour{points.data(), count, 0};
    NLIB_PolygonProperties integrated{};
    // Mode 1 over a single contour. A non-zero code, such as 2 for an area too small to divide by,
    // is turned into the 0 that means failure here.
    if (PolygonSectionProperties(&contour, 1, 1, &integrated) != 0) return 0;
    if (properties) *properties = integrated;
    return 1;
}

void CompressionChordProperties(const NLIB_Context* context, const NLIB_Section* sections, int16_t sectionIndex,
                                int16_t /*part*/, float* extent, float* Ac, float* Ic, float* ic, float* ec)
{
    // Zeros stand until the integration succeeds, so a bad index or a failed outline still
    // overwrites every requested output.
    float values[5] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};  // extent, Ac, Ic, ic, ec
    if (sectionIndex >= 0 && sectionIndex < CountSectionArray(sections)) {
        const NLIB_Section& s = sections[sectionIndex];
        // With H = 300 and T2 = 10 the clear web is 280, so d = 10 + 280 / 6 = 56.7.
        const float d = s.T2 + (s.H - 2.0f * s.T2) * kWebShare;
        const float r = s.Fabrication == kFabricationRolled ? s.R1 : 0.0f;
        NLIB_PolygonProperties p{};
        if (ChordPolygonProperties(context, d, s.B, s.T1, s.T2, r, &p) == 1) {
            // the outline is centred on its depth: the flange's outer face lies at y = -d/2
            values[0] = d;
            values[1] = static_cast<float>(p.Area);
            values[2] = static_cast<float>(p.Iyy);
            // The area cannot be zero here, because a vanishing one has already made
            // ChordPolygonProperties return 0.
            values[3] = static_cast<float>(std::sqrt(p.Iyy / p.Area));
            // Adding d / 2 moves the origin from mid-depth to the outer face: for d = 56 a
            // centroid at y = -20 gives ec = 8.
            values[4] = static_cast<float>(p.CentroidY + d / 2.0);
        }
    }
    float* outputs[5] = {extent, Ac, Ic, ic, ec};
    for (int i = 0; i < 5; ++i) {
        // A caller passes null for the values it does not need, as CheckChord does.
        if (outputs[i]) *outputs[i] = values[i];
    }
}

}  // namespace nenlib
