// The definition record of a made-up framework-A module that differs from steeljp: a head of
// twenty code parameters, the points part, the name with four lengths and their deflection
// checks and limits, and the two buckling blocks. Data only (struct, field tables, defaults,
// codes and keys): it shows that the framework's definition object takes any module's record.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "common/codefw/buck_axis_block.h"
#include "common/codefw/definition_record.h"
#include "common/modulecore/point_lists.h"
#include "platform/com/types.h"

namespace variantmodule {

struct VariantParams {
    SHORT suppCondY = 11;  // buckling types 0..13; 11 no buckling check, 13 lengths from points
    SHORT suppCondZ = 11;
    double coefY = 1.0;
    double coefZ = 1.0;
    SHORT loadY = 0;  // load types 0..3
    SHORT loadZ = 0;
    SHORT loadLevel = 2;  // 0..4
    double loadLevelValue = 1.0;
    SHORT laterBuck = 0;  // nonzero: lateral-torsional buckling checked
    SHORT uppFlange = 1;  // flange length types 0..5; 5 lengths from points
    double uppFlangeCoef = 1.0;
    SHORT lowFlange = 1;
    double lowFlangeCoef = 1.0;
    LONG thermal = 0;
    SHORT extraFlag1 = 1;
    SHORT extraFlag2 = 1;
    double netAreaFactor = 1.0;
    double extraFactor = 1.0;
    double gammaM1 = 1.1;
    double gammaM2 = 1.25;

    bool operator==(const VariantParams&) const = default;
};

struct VariantPoints : VariantParams {
    LONG optionFlag = 0;
    LONG checkModeOn = 0;
    LONG checkModeSecond = 0;
    double modeValue1 = 0.0;
    double modeValue2 = 0.0;
    LONG pointFlags = 255;
    std::array<SHORT, modulecore::kPointListCount> pointShorts{0, 0, 0, 0};
    std::array<modulecore::PointList, modulecore::kPointListCount> points{};

    bool operator==(const VariantPoints&) const = default;
};

struct VariantRecord : VariantPoints {
    std::string name;
    // y, z and the two flanges; -f: f times the member length.
    std::array<double, codefw::kSubjectCount> lengths{-1.0, -1.0, 1.0, 1.0};
    std::array<LONG, codefw::kSubjectCount> deflCheck{0, 0, 0, 0};
    std::array<double, codefw::kSubjectCount> deflLimit{150.0, 150.0, 200.0, 200.0};
    LONG lastInt = 0;
    codefw::BuckAxisBlock buckAxisY;
    codefw::BuckAxisBlock buckAxisZ;

    bool operator==(const VariantRecord&) const = default;
};

// Replaces record with the defaults of a member type (3, 4, any other); the name from texts.
void InitVariantRecord(LONG memberType, VariantRecord& record, const codefw::TextSource& texts);

// A new record with the defaults of the struct.
std::unique_ptr<codefw::DefinitionRecord> CreateVariantRecord();

}  // namespace variantmodule
