// The input validation: each fault of a built model gives its error code, the first in order.
#include <gtest/gtest.h>

#include <functional>

#include "modules/steelnl/checklib/tests/test_model.h"
#include "modules/steelnl/checklib/validate_input.h"

namespace {

using namespace nenlib;

// Passes the parts of the test model one by one, as the library's caller would, and gives back the
// error code, 0 for a model that can be checked.
int16_t Validate(TestModel& t)
{
    NLIB_Model& m = t.model;
    return ValidateLibraryInput(&t.context, m.Header, m.Sections, m.InitialSections, m.Materials, &m.Geometry,
                                &m.Member);
}

// One row of the table below: an edit that spoils a freshly built model, and the code the
// validation must then return.
struct ErrorCase {
    // Becomes the test's name through the generator at the end of the table, so it must be unique
    // and hold only letters, digits and underscores.
    const char* name;
    // Changes the model in place; the empty function of the "valid" case leaves it as built, which
    // shows that the model passes before anything is spoiled.
    std::function<void(TestModel&)> fault;
    // 0 stands for a model that passes, used by the cases just on a limit and by those where a
    // test does not apply to the axis, force mode or section type.
    int16_t error;
};

// Carries no fixture state: the model is made inside the test body, so a fault cannot leak from
// one case into the next.
class ValidateInput : public testing::TestWithParam<ErrorCase> {};

// Builds, spoils and validates once per row. A failure names the row, because the generator takes
// the test name from it.
TEST_P(ValidateInput, TheFirstFaultGivesItsCode)
{
    TestModel t;
    GetParam().fault(t);
    EXPECT_EQ(Validate(t), GetParam().error);
}

// Each case also holds the faults of every later code, so that only the order can give the
// expected one.
INSTANTIATE_TEST_SUITE_P(Cases, ValidateInput, testing::Values(
    ErrorCase{"valid", [](TestModel&) {}, 0},
    ErrorCase{"fy_and_e_0_give_37", [](TestModel& t) { t.Material().Fy = 0.0f; t.Material().E = 0.0f; }, 37},
    ErrorCase{"fy_0_99_gives_37", [](TestModel& t) { t.Material().Fy = 0.99f; }, 37},
    ErrorCase{"e_below_1_gives_36", [](TestModel& t) { t.Material().E = 0.5f; t.model.Member.Length = 0.5f; }, 36},
    ErrorCase{"length_0_5_before_any_section",
              [](TestModel& t) { t.model.Member.Length = 0.5f; t.Section().Valid = 0; }, 21},
    ErrorCase{"buckling_length_y_9_8",
              [](TestModel& t) { t.model.Member.BucklingLengthY = 9.8f; t.model.Member.Length2 = 0.0f; }, 22},
    ErrorCase{"buckling_length_y_9_9_passes", [](TestModel& t) { t.model.Member.BucklingLengthY = 9.9f; }, 0},
    ErrorCase{"length_z_0", [](TestModel& t) { t.model.Member.Length2 = 0.0f; t.Section().Valid = 0; }, 21},
    ErrorCase{"buckling_length_z_0", [](TestModel& t) { t.model.Member.BucklingLengthZ = 0.0f; t.Section().Valid = 0; }, 22},
    ErrorCase{"unchecked_axes_have_no_22",
              [](TestModel& t) {
                  // The length alone would not switch the test off. The validation looks at
                  // BucklingUnchecked, which must be 1 for the axis, so both are set here as the
                  // input builder sets them.
                  t.model.Member.BucklingLengthY = t.model.Member.BucklingLengthZ = kUncheckedBucklingLength;
                  // The flags lift only the buckling length test (22); Length and Length2 are
                  // still tested for both axes.
                  t.model.Member.BucklingUnchecked[0] = t.model.Member.BucklingUnchecked[1] = 1;
              }, 0},
    ErrorCase{"section_not_valid", [](TestModel& t) { t.Section().Valid = 0; t.Section().Class = 0; }, 24},
    ErrorCase{"class_0_in_force_mode_64", [](TestModel& t) { t.Section().Class = 0; t.Section().Type = 0; }, 25},
    ErrorCase{"class_5_in_force_mode_64", [](TestModel& t) { t.Section().Class = 5; }, 25},
    ErrorCase{"class_0_in_another_mode",
              [](TestModel& t) { t.Section().Class = 0; t.model.Geometry.Flags[kFlagForceMode] = 0; }, 0},
    ErrorCase{"type_0", [](TestModel& t) { t.Section().Type = 0; t.Section().H = 0.0f; }, 26},
    ErrorCase{"type_26_not_accepted", [](TestModel& t) { t.Section().Type = 26; }, 26},
    ErrorCase{"height", [](TestModel& t) { t.Section().H = 0.9f; t.Section().B = 0.0f; }, 27},
    ErrorCase{"width", [](TestModel& t) { t.Section().B = 0.9f; t.Section().T1 = 0.0f; }, 28},
    ErrorCase{"web", [](TestModel& t) { t.Section().T1 = 0.9f; t.Section().T2 = 0.0f; }, 29},
    ErrorCase{"flange", [](TestModel& t) { t.Section().T2 = 0.9f; t.Section().Area = 0.0f; }, 30},
    // 0.4 + 0.3 + 0.3 = 1.0: the further plates count with the flange
    ErrorCase{"flange_with_further_plates",
              [](TestModel& t) {
                  // On its own a T2 of 0.4 is below 1 and would give 30. The sum with the two
                  // further plates reaches the limit, and a value on the limit passes because the
                  // test is for less than 1.
                  t.Section().T2 = 0.4f;
                  t.Section().ExtraPlateThickness[0] = t.Section().ExtraPlateThickness[1] = 0.3f;
              }, 0},
    ErrorCase{"tube_has_no_flange_test", [](TestModel& t) { t.Section().Type = 12; t.Section().T2 = 0.0f; }, 0},
    ErrorCase{"round_bar_has_no_plate_tests",
              [](TestModel& t) { t.Section().Type = 16; t.Section().T1 = t.Section().T2 = 0.0f; }, 0},
    ErrorCase{"area", [](TestModel& t) { t.Section().Area = 0.9f; t.Section().Props[kPropIy] = 0.0f; }, 31},
    ErrorCase{"iy", [](TestModel& t) { t.Section().Props[kPropIy] = 0.9f; t.Section().Props[kPropWelY1] = 0.0f; }, 32},
    ErrorCase{"wel_y1", [](TestModel& t) { t.Section().Props[kPropWelY1] = 0.0f; t.Section().Props[kPropWelY2] = 0.0f; }, 33},
    ErrorCase{"wel_y2", [](TestModel& t) { t.Section().Props[kPropWelY2] = 0.0f; t.Section().Props[kPropWplY] = 0.0f; }, 34},
    ErrorCase{"wpl_y", [](TestModel& t) { t.Section().Props[kPropWplY] = 0.0f; t.Section().Props[kPropIz] = 0.0f; }, 35},
    ErrorCase{"iz", [](TestModel& t) { t.Section().Props[kPropIz] = 0.0f; t.model.Geometry.Segments[0].Lead[1] = -1; }, 32},
    ErrorCase{"wel_z1", [](TestModel& t) { t.Section().Props[kPropWelZ1] = 0.0f; }, 33},
    ErrorCase{"wel_z2", [](TestModel& t) { t.Section().Props[kPropWelZ2] = 0.0f; }, 34},
    ErrorCase{"wpl_z", [](TestModel& t) { t.Section().Props[kPropWplZ] = 0.0f; }, 35},
    ErrorCase{"segment_undefined", [](TestModel& t) { t.model.Geometry.Segments[0].Lead[1] = -1; }, 38}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
