// The quantities of a section a member file gives, one row each: its power of m, its field in a
// member file of the COM path and in steelnl's profile, whether it is a size within the section,
// and which other quantities a user may write in its place. Every list by quantity (the views'
// names, the profile's fields, the plate sizes, the swaps the door names, the section's rows of
// the door's table) reads this table: a new field is one row here, and its span in the door's
// table (field_rows_section.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "hostapi/fwc/host_records.h"

namespace codecheck {

// Y1, Y2 (Z1, Z2) are the distances from the centroid to the extreme fibres along y (along z):
// the section's extent across z (across y) is their sum. h and b, tw, tf and r are the depth, the
// width, the web and flange thicknesses and the root radius; of some shapes a piece's. The further
// plate sizes: a web's depths (hw, h4), a second flange's width and thickness (b2, tf2), the
// widths of pieces and stiffeners (b6, b8, b9, b14), a further plate (t12), a second root radius
// (steelnl's radius2), the host's plates without a name (32 to 39); and the shear areas.
enum SectionQuantity : std::size_t {
    kArea, kIy, kIz, kIt, kWply, kWplz, kY1, kY2, kZ1, kZ2, kH, kB, kTw, kTf, kR,
    kHw, kH4, kB2, kB6, kB8, kB9, kB14, kT12, kTf2, kR2, kP32, kP33, kP34, kP35, kP36, kP37, kP38, kP39,
    kAvy, kAvz, kQuantityCount
};
constexpr std::size_t kNone = kQuantityCount;

// The values a user may write one for another, in the order the door tries their swaps: areas,
// second moments (a torsion constant among them, m⁴ too), plastic moduli, fibre distances, plate
// thicknesses, sizes across the section (depths, widths, parts), root radii; Count after them.
enum class SwapClass { None, Area, SecondMoment, Modulus, Fibre, Thickness, Size, Radius, Count };

struct QuantityRow {
    SectionQuantity quantity;
    int power;  // of m: 1 a length, 2 an area, 3 a modulus, 4 a second moment
    // Its field in a member file of the COM path, by the host's name (host::SectionPropertyNames)
    // or by the host's number where it has none; empty where the format has none.
    std::string_view property;
    std::string_view profile;  // its field of steelnl's profile; empty: none
    double PROF_ProfData::*profileField;
    bool plate;  // a size within the section: its depth or width, a plate's or a piece's, a radius
    SwapClass swaps;
};

inline constexpr QuantityRow kQuantities[] = {
    {kArea, 2, "section.properties.A", "profile.area", &PROF_ProfData::Area, false, SwapClass::Area},
    {kIy, 4, "section.properties.Iy", "profile.Iy", &PROF_ProfData::Iy, false, SwapClass::SecondMoment},
    {kIz, 4, "section.properties.Iz", "profile.Iz", &PROF_ProfData::Iz, false, SwapClass::SecondMoment},
    {kIt, 4, "section.properties.It", "profile.It", &PROF_ProfData::It, false, SwapClass::SecondMoment},
    {kWply, 3, "section.properties.Wply", "profile.wplY", &PROF_ProfData::WplY, false, SwapClass::Modulus},
    {kWplz, 3, "section.properties.Wplz", "profile.wplZ", &PROF_ProfData::WplZ, false, SwapClass::Modulus},
    // steelnl names its fibre distances by the axis they lie across.
    {kY1, 1, "section.properties.ey1", "profile.fibreZ1", &PROF_ProfData::FibreZ1, false, SwapClass::Fibre},
    {kY2, 1, "section.properties.ey2", "profile.fibreZ2", &PROF_ProfData::FibreZ2, false, SwapClass::Fibre},
    {kZ1, 1, "section.properties.ez1", "profile.fibreY1", &PROF_ProfData::FibreY1, false, SwapClass::Fibre},
    {kZ2, 1, "section.properties.ez2", "profile.fibreY2", &PROF_ProfData::FibreY2, false, SwapClass::Fibre},
    {kH, 1, "section.properties.h", "profile.depth", &PROF_ProfData::Depth, true, SwapClass::Size},
    {kB, 1, "section.properties.b", "profile.width", &PROF_ProfData::Width, true, SwapClass::Size},
    {kTw, 1, "section.properties.tw", "profile.webThickness", &PROF_ProfData::WebThickness, true,
     SwapClass::Thickness},
    {kTf, 1, "section.properties.tf", "profile.flangeThickness", &PROF_ProfData::FlangeThickness, true,
     SwapClass::Thickness},
    {kR, 1, "section.properties.r", "profile.radius", &PROF_ProfData::Radius, true, SwapClass::Radius},
    {kHw, 1, "section.properties.hw", "profile.webDepth", &PROF_ProfData::WebDepth, true, SwapClass::Size},
    {kH4, 1, "section.properties.h4", "", nullptr, true, SwapClass::Size},
    {kB2, 1, "section.properties.b2", "profile.width2", &PROF_ProfData::Width2, true, SwapClass::Size},
    {kB6, 1, "section.properties.b6", "", nullptr, true, SwapClass::Size},
    {kB8, 1, "section.properties.b8", "", nullptr, true, SwapClass::Size},
    {kB9, 1, "section.properties.b9", "", nullptr, true, SwapClass::Size},
    {kB14, 1, "section.properties.b14", "", nullptr, true, SwapClass::Size},
    {kT12, 1, "section.properties.t12", "", nullptr, true, SwapClass::Thickness},
    {kTf2, 1, "section.properties.tf2", "profile.flangeThickness2", &PROF_ProfData::FlangeThickness2, true,
     SwapClass::Thickness},
    {kR2, 1, "", "profile.radius2", &PROF_ProfData::Radius2, true, SwapClass::Radius},
    // The host's plates without a name: a pair's gaps (32, 33), a cruciform's plates (32 to 39).
    {kP32, 1, "section.properties.32", "", nullptr, true, SwapClass::Size},
    {kP33, 1, "section.properties.33", "", nullptr, true, SwapClass::Size},
    {kP34, 1, "section.properties.34", "", nullptr, true, SwapClass::Size},
    {kP35, 1, "section.properties.35", "", nullptr, true, SwapClass::Size},
    {kP36, 1, "section.properties.36", "", nullptr, true, SwapClass::Thickness},
    {kP37, 1, "section.properties.37", "", nullptr, true, SwapClass::Thickness},
    {kP38, 1, "section.properties.38", "", nullptr, true, SwapClass::Thickness},
    {kP39, 1, "section.properties.39", "", nullptr, true, SwapClass::Thickness},
    {kAvy, 2, "section.properties.Avy", "", nullptr, false, SwapClass::Area},
    {kAvz, 2, "section.properties.Avz", "", nullptr, false, SwapClass::Area},
};
static_assert(std::size(kQuantities) == kQuantityCount, "one row for each quantity");

consteval bool RowsInQuantityOrder()
{
    for (std::size_t q = 0; q < kQuantityCount; ++q)
        if (kQuantities[q].quantity != q || kQuantities[q].swaps == SwapClass::Count ||
            kQuantities[q].profile.empty() != !kQuantities[q].profileField)
            return false;
    return true;
}
static_assert(RowsInQuantityOrder(), "row q is of quantity q, its profile field named where it has one");

// "A" of "section.properties.A", "area" of "profile.area": a field's name, as the file writes it
// within its part (a C string: the rest of the literal); "" for none.
constexpr const char* FieldName(std::string_view field)
{
    return field.empty() ? "" : field.data() + field.rfind('.') + 1;
}

// The plate sizes, in the table's order.
consteval std::size_t PlateCount()
{
    std::size_t count = 0;
    for (const QuantityRow& row : kQuantities) count += row.plate ? 1 : 0;
    return count;
}

inline constexpr auto kPlateSizes = [] {
    std::array<std::size_t, PlateCount()> plates{};
    std::size_t count = 0;
    for (const QuantityRow& row : kQuantities)
        if (row.plate) plates[count++] = row.quantity;
    return plates;
}();

}  // namespace codecheck
