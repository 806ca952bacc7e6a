/*
 * Puts the records of a model into their starting state: each is cleared as a whole, then the few
 * non-zero defaults are written. Records that own arrays have these freed before the clearing, so
 * their pointers must already be null or come from the array functions; an uninitialised record
 * must not be passed in. Sections and materials are filled one slot at a time in arrays resized
 * beforehand, and sections take their factors from the settings, which therefore have to be set
 * first.
 */
#include "modules/steelnl/checklib/nlib_defaults.h"

#include <algorithm>
#include <cstring>

#include "modules/steelnl/checklib/nlib_arrays.h"
#include "modules/steelnl/checklib/steel_grades.h"

namespace nenlib {
namespace {

constexpr int16_t kModelHeader[kHeaderCount] = {3, 1, 1, 2, 2, 4, 4, 3, 3, 3, 11};
constexpr int16_t kFallbackHeader[kHeaderCount] = {5, 2, 1, 2, 2, 6, 7, 3, 4, 5, 0};

// Equal to 78.5 kN/m³.
constexpr float kUnitWeightSteel = 7.85e-5f;  // N/mm³
constexpr float kNominalThickness = 40.0f;
constexpr float kDefaultLoadLevel = 50.0f;

}  // namespace

void InitModelHeader(const NLIB_Context* /*context*/, NLIB_Model* model)
{
    if (model) {
        std::copy(std::begin(kModelHeader), std::end(kModelHeader), model->Header);
    }
}

void InitDefaultHeader(const NLIB_Context* /*context*/, int16_t header[kHeaderCount])
{
    // The parameter is a plain pointer, so the caller must provide room for kHeaderCount entries.
    if (header) {
        std::copy(std::begin(kFallbackHeader), std::end(kFallbackHeader), header);
    }
}

void InitLibrarySettings(const NLIB_Context* /*context*/, NLIB_Settings* settings)
{
    if (!settings) {
        return;
    }
    *settings = NLIB_Settings{};
    settings->E = 210000.0f;
    settings->Fy = 235.0f;
    settings->Options[0] = 1;
    settings->Options[1] = 3;
    settings->Options[2] = 1;
    settings->SectionFactor1 = 1.5f;
    settings->SectionFactor2 = 2.5f;
    settings->Option4 = 1;
    settings->StandardId = 1;
    settings->Option5 = 1;
    settings->LoadFactor = 1.1f;
}

void InitGeometry(const NLIB_Context* /*context*/, int16_t flag, int16_t mode, NLIB_Geometry* geometry)
{
    if (!geometry) {
        return;
    }
    // Must precede the clearing below, which overwrites both pointers and would leak their blocks.
    FreeSegmentArray(&geometry->Segments);
    FreePointArray(&geometry->Points);
    *geometry = NLIB_Geometry{};
    geometry->Lead[0] = 1;
    geometry->Lead[1] = 1;
    geometry->Lead[2] = -1;
    geometry->Flags[0] = 1;
    geometry->Flags[kFlagMomentShapeY] = 1;
    geometry->Flags[kFlagMomentShapeZ] = 2;
    geometry->Flags[kFlagScaleEndForces] = flag;
    geometry->Flags[kFlagForceMode] = mode;
}

void InitMemberData(const NLIB_Context* /*context*/, NLIB_Model* /*model*/, NLIB_MemberData* member,
                    NLIB_ForceActivity* activity)
{
    // Handled before the member's null test, so either record can be reset without the other.
    if (activity) {
        FreePointFlagArray(&activity->PointLoaded);
        *activity = NLIB_ForceActivity{};
    }
    if (!member) {
        return;
    }
    // Freed while the pointer is still there; the next assignment sets it to null.
    FreeForceArray(&member->Forces);
    *member = NLIB_MemberData{};
    member->StandardId = 1;
    member->StandardOption = 1;
    member->LoadLevelFactor = 1.0f;
    member->EndFlag[0] = 1;
    member->EndFlag[1] = 1;
    member->Work[kWorkLoadLevel] = kDefaultLoadLevel;
    member->Work[kWorkLtbFactorMin] = 1.0f;
}

int16_t InitSectionRecord(const NLIB_Context* /*context*/, int16_t index, NLIB_Section* sections,
                          NLIB_Section* initialSections, const NLIB_Settings* settings)
{
    // The index is 0-based. A null array counts 0 records, so this test also turns away null
    // sections.
    if (index < 0 || index >= CountSectionArray(sections)) {
        return 0;
    }
    NLIB_Section& section = sections[index];
    section = NLIB_Section{};
    // Fills all 48 characters, leaving no terminating zero, so the name must be read by length.
    std::memset(section.Name, ' ', sizeof section.Name);
    section.Class = 3;
    section.Axis = 1;
    section.SectionOption = 1;
    section.Fabrication = kFabricationRolled;
    section.ShapeFlag = 1;
    // Without settings both factors stay 0 from the clearing.
    if (settings) {
        section.Factor1 = settings->SectionFactor1;
        section.Factor2 = settings->SectionFactor2;
    }
    // Copied last so that the slot receives the finished defaults. A null or shorter initial array
    // is skipped without affecting the result.
    if (index < CountSectionArray(initialSections)) {
        initialSections[index] = section;
    }
    return 1;
}

int16_t InitMaterialRecord(const NLIB_Context* context, int16_t index, NLIB_Material* materials, float fy,
                           float E)
{
    if (!IsNenVariant(context) || index < 0 || index >= CountMaterialArray(materials)) {
        return 0;
    }
    // Zeroed so that a value the lookup does not set reads as 0.
    NLIB_GradeValues grade{};
    SteelGradeProperties(fy, 1.0f, kNominalThickness, kGradeCodeNen, &grade);
    NLIB_Material& material = materials[index];
    material = NLIB_Material{};
    material.E = E;
    material.Nu = grade.Nu;
    material.UnitWeight = kUnitWeightSteel;
    material.G = ShearModulus(E, grade.Nu);
    // The lower of the requested and the tabulated strength: a grade missing from the table has 0
    // there, so a request of 300 is stored as 0 and not as an unsupported 300.
    material.Fy = std::min(fy, grade.Fy);
    material.Fu = grade.Fu;
    material.FyNominal = material.Fy;
    material.GradeClass = GradeClassOfStrength(material.Fy);
    return 1;
}

void InitMemberResults(const NLIB_Context* /*context*/, NLIB_MemberResults* results)
{
    // The results own no arrays, so they can be cleared without freeing anything.
    if (!results) {
        return;
    }
    *results = NLIB_MemberResults{};
    results->BucklingCurve[0] = 1;
    results->BucklingCurve[1] = 1;
    results->LtbCurve = 1;
}

}  // namespace nenlib
