// A section's values as the bounds of the door read them: each view of a member file's section
// (the constant section's, a variable section's, a steelnl profile) by quantity, with the names
// the file gives them.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "host/codecheck/read/section_quantities.h"
#include "host/codecheck/read/shape_kinds.h"
#include "host/objects/material_values.h"
#include "host/objects/member_model.h"

namespace codecheck {

// Room for values rounded as section tables print them: a solid rectangle's area and a round
// bar's torsion constant reach their bounds, and a rectangle's b·h its area.
inline constexpr double kRoundingRoom = 1.05;

// One view of a section as the file gives it; a value it does not give is 0.
struct SectionView {
    std::string path;  // "section.properties."
    const char* const* names;  // by quantity; empty for one the format does not have
    std::array<double, kQuantityCount> values{};
    LONG shapeIndex = 0;  // the host's shape index, or steelnl's shape code
    ShapeKind kind;       // what its plates are, by its shape (shape_kinds.h)
    unsigned codeBit = 0;  // the code whose module reads it (CodeBits); 0 for the shapes' own reading
    // Whether the file writes the value: one it leaves out reads as 0 too.
    std::array<bool, kQuantityCount> written{};

    bool Is(FamilySet families) const { return (Bit(kind.family) & families) != 0; }
};

// The host's code of a quantity's field of the COM path: its name's, or the number it is.
LONG PropertyCode(std::size_t quantity);

// The material a section's bounds hold for: steel or timber as the code is, else as the file's
// material values show it (material_values.h: a file that gives a value only steel has and none
// only timber has is steel); a steelnl member is steel.
using SectionMaterial = host::MaterialKind;
SectionMaterial SectionMaterialOf(const host::MemberModel& model, unsigned codeBit);

// Each view of the member's section, its kind as the modules of the material read its shape (of a
// material not known, as steel's) and as the code reads it (codeBit: CodeBits, 0 for the shape's
// own reading): a steelnl profile, else the constant section and each view of a variable section.
std::vector<SectionView> SectionViews(const host::MemberModel& model,
                                      SectionMaterial material = SectionMaterial::Either, unsigned codeBit = 0);

// 1 for a length, 2 for an area, 3 for a modulus, 4 for a second moment (section_quantities.h).
constexpr int PowerOfMetre(std::size_t quantity) { return kQuantities[quantity].power; }

// What real sections of the material span of a quantity, as the door's table has it: the smallest
// real value (which only orders the units a refusal names) and the largest the table allows, 0 for
// none.
struct RealSpan {
    double smallest = 0.0;
    double largest = 0.0;
};
RealSpan RealSpanOf(std::size_t quantity, SectionMaterial material);

// "²", "⁴": the superscript of a power up to 4; empty for 1.
const char* PowerSign(int power);

// "m⁴", "cm²": symbol to the quantity's power.
std::string Unit(const char* symbol, std::size_t quantity);

// Zero, negative and values that are not finite go to the module, whose check of them is not
// checkable.
bool Usable(double value);

// The quantity where usable, else fallback (a second flange's thickness that of the first).
double ValueOr(const SectionView& view, std::size_t quantity, double fallback);

// A plate written twice: its twin's value as the file types it, within 0.1 %.
bool Repeats(double value, double twin);

// A second flange (an I's, a channel's, a box's) as the code's module reads it (kind.reads): b2
// and tf2 where it reads them and the file gives them, else the first flange's b and tf.
double SecondWidth(const SectionView& view);
double SecondThickness(const SectionView& view);

// A tee's plate b2 × tf2 at its stem's tip, as its module reads it: both given and read, and not
// its flange written twice.
bool PlateAtTip(const SectionView& view);

// Those of quantities the file gives usable, in order: the values a refusal names.
std::vector<std::size_t> GivenOf(const SectionView& view, std::initializer_list<std::size_t> quantities);

// "section.properties.ez1 = 0.15 m"; with more digits where the bound beside it needs them
// (digits_apart.h).
std::string ValueText(const SectionView& view, std::size_t quantity, int digits = 6);

// "section.properties.ez1 = 0.15 m and section.properties.ez2 = 0.15 m": each by its field, in
// order, as a change to any of them may be the slip.
std::string ValuesText(const SectionView& view, const std::vector<std::size_t>& quantities);

// A quantity, or the sum of two (second kNone: the first alone): "section.properties.h = 0.3 m",
// "section.properties.ez1 = 0.15 m and section.properties.ez2 = 0.15 m: ez1 + ez2 = 0.3 m".
std::string SumText(const SectionView& view, std::size_t first, std::size_t second, double sum, int digits = 6);

}  // namespace codecheck
