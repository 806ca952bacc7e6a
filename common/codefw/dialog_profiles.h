// The module's profile of each dialog the framework shares among its modules: the template, the
// controls, the picture kind it chooses from. Plain data the module puts into its definition.
#pragma once

#include <span>

#include "common/modulecore/unit_kinds.h"
#include "platform/com/types.h"

namespace codefw {

class DefinitionRecord;
struct CalcConfigRecord;

// A picture-choice dialog's window: CaptionOnly takes the code name into the caption and no
// module icon; DefaultHandling leaves F1 to the default handling, not the module's help.
enum class ChoiceDecoration { IconAndCaption, CaptionOnly };
enum class ChoiceHelp { ModuleHelp, DefaultHandling };

// One value of a member definition chosen from a picture menu.
struct PictureChoiceProfile {
    int templateId;
    int menuControl;
    int pictureKind;
    ChoiceDecoration decoration;
    ChoiceHelp help;
};

// The buckling case of one axis from a picture menu, and the braced flag where the module has
// one. The case that takes the axis's point list and the adjoining-members cases are the
// record's and the module's (RecordParts::pointsChoices, AdjoiningTypes).
struct BucklingProfile {
    int templateId;
    int menuControl;
    int bracedRadio;  // first of: may sway, braced; 0: no braced group
    int pictureKind;
    // Where the module codes a case without a fixed factor by a pair of buttons instead: first
    // of the pair, whose first button stores -2.0 and second -1.0; 0: no such pair.
    int factorRadio = 0;
    // The cases that hand the axis to the host's adjoining-members tool; empty: every adjoining
    // type of the module but the one taken from the model. A module whose host computes some
    // adjoining cases without the tool names the tool's cases here.
    std::span<const SHORT> toolTypes{};
};

// The lateral-buckling length of one flange: a case from a picture menu, or a typed factor for
// the case whose coefficient is the user-factor marker.
struct FlangeLengthProfile {
    int templateId;
    int menuControl;
    int factorEdit;
    int pictureKind;
};

// The deflection limits L / n of the record's subjects, each with its switch and divisor, and the
// absolute deflection check with its option, its choice of two and two values.
struct DeflectionLimitControls {
    int subject;  // 1..4
    int check;
    int edit;
};
struct DeflectionProfile {
    int templateId;
    std::span<const DeflectionLimitControls> limits;  // in exchange order
    int checkSwitch;   // the absolute check
    int optionCheck;   // the host's option 1; 0: none
    int choiceRadio;   // first of two
    int value1;
    int unit1;
    int value2;
    int unit2;
    int displacementPicture;  // picture buttons and their bitmaps
    UINT displacementBitmap;
    int deflectionPicture;
    UINT deflectionBitmap;
    std::span<const int> absoluteCheckControls;  // enabled with the absolute check
};

// The framework's deflection template: the absolute check on 2169 with its option on 2159, its
// choice on 2170/2171, its values on 2172 and 2175 with their units on 2173 and 2176, the two
// sketches on 2152 and 2161, and the controls enabled with the check.
inline constexpr int kDeflectionAbsoluteCheckControls[] = {2170, 2171, 2172, 2173, 2174, 2175, 2176, 2177, 2203};
// The template's limits in the exchange order of the ends (subjects 3, 4) before the axes (1, 2).
inline constexpr DeflectionLimitControls kDeflectionLimitsEndsFirst[] = {
    {3, 2155, 2154}, {4, 2158, 2157}, {1, 2164, 2163}, {2, 2167, 2166}};

// The profile of the framework's deflection template under a module's template number, in the
// module's order of limits, with its sketch bitmaps (0: no picture).
constexpr DeflectionProfile DeflectionTemplateProfile(int templateId, std::span<const DeflectionLimitControls> limits,
                                                      UINT displacementBitmap, UINT deflectionBitmap)
{
    return {.templateId = templateId, .limits = limits, .checkSwitch = 2169, .optionCheck = 2159,
            .choiceRadio = 2170, .value1 = 2172, .unit1 = 2173, .value2 = 2175, .unit2 = 2176,
            .displacementPicture = 2152, .displacementBitmap = displacementBitmap, .deflectionPicture = 2161,
            .deflectionBitmap = deflectionBitmap, .absoluteCheckControls = kDeflectionAbsoluteCheckControls};
}

// The stiffeners: their positions as one line of numbers, lengths or relative positions, and the
// module's stiffener option where it has one.
struct StiffenersProfile {
    int templateId;
    int lengthsRadio;  // first of the group; relativeRadio the second
    int relativeRadio;
    int positionsEdit;
    int unitLabel;
    int optionCheck;  // 0: none
    // The option's field in a record of the module; null: none.
    SHORT* (*option)(DefinitionRecord& record) = nullptr;
    // false: lengths are exchanged as typed, not in the display length unit.
    bool lengthsInDisplayUnit = true;
    // false: the caption stays as the template has it.
    bool codeNameInCaption = true;
};

// The framework's stiffeners template (radios 2142/2143, positions 2147, unit label 1026) under a
// module's template number: no stiffener option, the positions passed as typed, the caption the
// template's.
constexpr StiffenersProfile TypedStiffenersProfile(int templateId)
{
    return {.templateId = templateId, .lengthsRadio = 2142, .relativeRadio = 2143, .positionsEdit = 2147,
            .unitLabel = 1026, .optionCheck = 0, .option = nullptr, .lengthsInDisplayUnit = false,
            .codeNameInCaption = false};
}

// The calculation configuration: the module's on-off options as check boxes, the report options
// (exchanged last) apart, and the controls of the point count, the two values, the two-way
// choice, the host's entries and the calculation-points button.
struct CalcConfigCheck {
    int controlId;
    bool required;      // the data exchange fails without it
    bool reportOption;  // exchanged after the others
    LONG& (*field)(CalcConfigRecord& record);
};
struct CalcConfigProfile {
    int templateCalculation;   // opened by the code service
    int templateVerification;  // opened from the manual verification
    std::span<const CalcConfigCheck> checks;  // in the order of the data exchange
    int countSpin;
    int countEdit;
    int value2Edit;
    int value1Edit;
    int choiceRadio;
    int entryCombo;
    int pointsButton;
    // The field value1Edit shows; null: value1.
    double& (*value1Field)(CalcConfigRecord& record) = nullptr;
};

// The internal-point layouts the points editor shows: lists 1 and 2 (about y and z), 3 and 4
// (the flanges).
struct PointsEditProfile {
    int axisKind;
    int flangeKind;
};

// Null where the module has no such dialog.
struct DialogProfiles {
    const BucklingProfile* buckling = nullptr;
    const FlangeLengthProfile* flangeLength = nullptr;
    const DeflectionProfile* deflection = nullptr;
    const StiffenersProfile* stiffeners = nullptr;
    const CalcConfigProfile* calcConfig = nullptr;
    const PointsEditProfile* pointsEdit = nullptr;
    // The unit kinds of every dialog's value fields; null: the framework's (modulecore::kUnitKinds).
    const modulecore::UnitKinds* unitKinds = nullptr;
};

}  // namespace codefw
