/*
 * Translates a host profile into section 0 of the library model. FillLibrarySection runs the steps
 * in an order that matters: the type comes first because the radii's fields and the half moduli
 * depend on it, then dimensions, properties and torsion values, and the validity flag near the
 * end. Values taken from the profile pass through one shared HostNarrowing, which records those
 * that do not fit a float. The finished section is then duplicated as the initial section.
 */
#include "modules/steelnl/library_section.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "hostapi/memb_definition.h"
#include "modules/steelnl/checklib/check_lines.h"
#include "modules/steelnl/checklib/nlib_arrays.h"
#include "modules/steelnl/checklib/nlib_messages.h"
#include "modules/steelnl/checklib/nlib_numeric.h"
#include "modules/steelnl/checklib/section_name.h"
#include "modules/steelnl/checklib/section_properties.h"
#include "modules/steelnl/checklib/section_torsion.h"
#include "modules/steelnl/checklib/section_types.h"
#include "modules/steelnl/host_narrowing.h"
#include "modules/steelnl/host_units.h"
#include "modules/steelnl/plastic_moduli.h"

using namespace nenlib;

namespace {

struct ShapeType {
    SHORT shape;
    int16_t type;
};

// Searched from the front for an exact code; several host shapes may share one library type. A
// code that is not listed gets type 0, which FillLibrarySection turns into an invalid section.
constexpr ShapeType kShapeTypes[] = {
    {1, 6},    {2, 6},    {3, 7},    {4, 7},    {10, 3},   {11, 3},   {13, 3},   {15, 3},    {12, 4},
    {14, 5},   {20, 2},   {21, 2},   {22, 2},   {23, 2},   {24, 2},   {30, 2},   {94, 2},    {25, 1},
    {26, 10},  {27, 10},  {28, 10},  {29, 10},  {33, 10},  {96, 10},  {31, 11},  {35, 11},   {47, 11},
    {92, 11},  {1201, 11}, {32, 9},  {36, 12},  {93, 12},  {101, 12}, {103, 12}, {37, 8},    {38, 8},
    {42, 8},   {45, 8},   {97, 8},   {43, 15},  {44, 16},
};

constexpr SHORT kHotRolledHShape = 10;
constexpr int16_t kTypeHD = 17;
constexpr std::string_view kHDPrefix = "HD";

// Both ends belong to the range.
struct ShapeRange {
    SHORT first, last;
};
// 32767 is the largest SHORT, so the last range is open upwards. Shape 47 stands in both lists and
// is welded with shape flag 0, while 1050 is rolled with flag 0 and 1201 welded with flag 1.
constexpr ShapeRange kWeldedShapes[] = {{47, 47}, {201, 1000}, {1101, 32767}};
constexpr ShapeRange kFlatShapes[] = {{47, 47}, {1001, 1100}};

bool InRanges(SHORT shape, std::span<const ShapeRange> ranges)
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [shape](const ShapeRange& r) { return shape >= r.first && shape <= r.last; });
}

// Types whose half plastic moduli are not set by the section steps.
constexpr int16_t kOwnHalfModuli[] = {18, 19, 20, 22, 23, 24, 25};
constexpr int16_t kMinClassPlastic = 1;
constexpr int16_t kMinClassElastic = 3;
// In metres, because ElasticModulus works on host values before they are scaled.
constexpr double kNoDistance = 1e-12;  // m


// Clearing the field and copying at most one byte less than its size keeps the name terminated; a
// longer name is cut off.
void SetName(NLIB_Section& section, const std::string& name)
{
    std::memset(section.Name, 0, sizeof section.Name);
    std::memcpy(section.Name, name.data(), std::min(name.size(), sizeof section.Name - 1));
}

// A host value in the library's unit.
struct Scale {
    // A reference, so that copies of Scale passed by value still report to the caller's object.
    HostNarrowing& narrow;
    // The product is formed in double and narrowed afterwards, so the range test sees the value in
    // library units.
    float operator()(double value, double factor) const { return narrow(value * factor, kMsgSectionOutOfRange); }
};

void SetDimensions(NLIB_Section& s, const PROF_ProfData& p, Scale scaled)
{
    using namespace host_units;
    s.H = scaled(p.Depth, kLength);
    s.B = scaled(p.Width, kLength);
    s.H2 = scaled(p.Depth, kLength);
    s.T1 = scaled(p.WebThickness, kLength);
    s.T2 = scaled(p.FlangeThickness, kLength);
    // A box keeps its two radii one field further on, in R2 and R3 instead of R1 and R2. The
    // references let the same two assignments serve both layouts.
    float& radius1 = s.Type == kTypeBox ? s.R2 : s.R1;
    float& radius2 = s.Type == kTypeBox ? s.R3 : s.R2;
    radius1 = scaled(p.Radius, kLength);
    radius2 = scaled(p.Radius2, kLength);
    s.Area = scaled(p.Area, kArea);
}

// A fibre without a distance gives no modulus, which the input validation then refuses.
double ElasticModulus(double secondMoment, double fibre) { return fibre > kNoDistance ? secondMoment / fibre : 0.0; }

void SetProperties(NLIB_Section& s, const PROF_ProfData& p, Scale scaled)
{
    using namespace host_units;
    // The larger fibre distance gives the smaller modulus, so the first modulus is the governing
    // one. With Iy 8e-5 m⁴ and fibres at 0.1 and 0.2 m, wy1 is 4e-4 m³ and wy2 is 8e-4 m³. Equal
    // distances give equal moduli.
    const double wy1 = ElasticModulus(p.Iy, std::max(p.FibreY1, p.FibreY2));
    const double wy2 = ElasticModulus(p.Iy, std::min(p.FibreY1, p.FibreY2));
    const double wz1 = ElasticModulus(p.Iz, std::max(p.FibreZ1, p.FibreZ2));
    const double wz2 = ElasticModulus(p.Iz, std::min(p.FibreZ1, p.FibreZ2));
    s.EZ = scaled(p.FibreZ1, kLength);
    s.EY = scaled(p.FibreY1, kLength);
    s.Props[kPropIy] = scaled(p.Iy, kSecondMoment);
    s.Props[kPropIz] = scaled(p.Iz, kSecondMoment);
    // The radius of gyration is taken from host values, so the root is in metres and needs only
    // the length factor.
    s.Props[kPropRadiusY] = scaled(std::sqrt(p.Iy / p.Area), kLength);
    s.Props[kPropRadiusZ] = scaled(std::sqrt(p.Iz / p.Area), kLength);
    s.Props[kPropWelY1] = scaled(wy1, kModulus);
    s.Props[kPropWelZ1] = scaled(wz1, kModulus);
    // Only shape codes 1 to 4 get the crossed second moments here; the crossed radii below are set
    // for every shape.
    if (p.ShapeCode >= 1 && p.ShapeCode <= 4) {
        s.Props[kPropIyCrossed] = s.Props[kPropIy];
        s.Props[kPropIzCrossed] = s.Props[kPropIz];
    }
    s.Props[kPropRadiusYCrossed] = s.Props[kPropRadiusY];
    s.Props[kPropRadiusZCrossed] = s.Props[kPropRadiusZ];
    s.Props[kPropIt] = scaled(p.It, kSecondMoment);
    double wplY = 0.0, wplZ = 0.0;
    ComputePlasticModuli(p, p.ShapeCode, &wplY, &wplZ);
    s.Props[kPropWplY] = scaled(wplY, kModulus);
    s.Props[kPropWplZ] = scaled(wplZ, kModulus);
    s.Props[kPropWelY2] = scaled(wy2, kModulus);
    s.Props[kPropWelZ2] = scaled(wz2, kModulus);
    // Computed from the section itself instead of the profile, so it follows the dimensions and
    // properties and takes no host factor.
    s.Props[kPropIw] = SectionWarpingConstant(&s);
}

// On a doubly symmetric section each half contributes equally, so a plastic modulus of 400000 mm³
// gives 200000. For the other types, and those in kOwnHalfModuli, the two fields are left as they
// are.
void SetHalfPlasticModuli(NLIB_Section& s)
{
    if (std::find(std::begin(kOwnHalfModuli), std::end(kOwnHalfModuli), s.Type) != std::end(kOwnHalfModuli)) return;
    if (SectionHasProperty(s.Type, kPropDoublySymmetric) != 1) return;
    s.Props[kPropHalfWplY] = 0.5f * s.Props[kPropWplY];
    s.Props[kPropHalfWplZ] = 0.5f * s.Props[kPropWplZ];
}

}  // namespace

int16_t LibrarySectionType(SHORT shapeCode, std::string_view sectionName)
{
    // Must come before the table, which also lists shape 10. A name such as "HD 400" gives 17,
    // while "HEA 200" falls through to type 3. The comparison is case-sensitive.
    if (shapeCode == kHotRolledHShape && sectionName.starts_with(kHDPrefix)) return kTypeHD;
    const auto entry = std::find_if(std::begin(kShapeTypes), std::end(kShapeTypes),
                                    [shapeCode](const ShapeType& s) { return s.shape == shapeCode; });
    return entry != std::end(kShapeTypes) ? entry->type : 0;
}

int16_t SectionFabrication(SHORT shapeCode)
{
    return InRanges(shapeCode, kWeldedShapes) ? kFabricationWelded : kFabricationRolled;
}

int16_t SectionShapeFlag(SHORT shapeCode) { return InRanges(shapeCode, kFlatShapes) ? 0 : 1; }

void FillLibrarySection(const NLIB_Context* context, const PROF_ProfData& profile, SHORT definitionOptions,
                        HostNarrowing& narrow, NLIB_Model* model)
{
    // Without a model or a section to fill, nothing is written and no message is added.
    if (!model || CountSectionArray(model->Sections) < 1) return;
    NLIB_Section& s = model->Sections[0];
    SetName(s, profile.SectionName);
    s.Axis = 1;
    // The type is derived from the profile's own name, not from the copy that the next line
    // normalizes.
    s.Type = LibrarySectionType(profile.ShapeCode, profile.SectionName);
    NormalizeSectionName(s.Name);
    s.MinClass = (definitionOptions & kOptionPlasticDesign) ? kMinClassPlastic : kMinClassElastic;
    s.Fabrication = SectionFabrication(profile.ShapeCode);
    s.ShapeFlag = SectionShapeFlag(profile.ShapeCode);
    SetDimensions(s, profile, Scale{narrow});
    SetProperties(s, profile, Scale{narrow});
    ComputeTorsionModuli(&s);
    SetHalfPlasticModuli(s);
    // An area too large for a float has been narrowed to 0 by now, so it also makes the section
    // invalid.
    s.Valid = s.Type != 0 && s.Area > 0.0f ? 1 : 0;
    if (!s.Valid) AddMessage(context, &model->CheckLineCount, &model->CheckLines, 0, 0.0f, 0, 0, 0, kMsgInvalidSection);
    // Copied last, so the initial section also carries the torsion values, the half moduli and the
    // validity flag.
    if (CountSectionArray(model->InitialSections) >= 1) model->InitialSections[0] = s;
}
