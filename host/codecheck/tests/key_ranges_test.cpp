#include "host/memberrun/key_ranges.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace key_ranges_test {

host::DefinitionValues With(host::DefinitionParameter parameter)
{
    host::DefinitionValues values;
    values.parameters.push_back(std::move(parameter));
    return values;
}

std::string RefusalOf(const char* code, host::DefinitionParameter parameter)
{
    return codecheck::KeyRangeRefusal(code, With(std::move(parameter))).value_or("");
}

// Each code's factors of every design strength, and the timber codes' volume factor and fire
// resistance, at the ends of their spans (read) and slipped by a thousand (refused).
TEST(KeyRanges, EachCodeHoldsItsKeysToTheirSpans)
{
    const struct {
        const char* code;
        const char* key;
        double value;
        const char* said;  // empty: read
    } cases[] = {
        {"EC5", "gammaM0", 0.0013, "definition.parameters.gammaM0: a partial factor γM of 0.0013: it takes 1 to 2"},
        {"EC5", "gammaM0", 1.0, ""},
        {"EC5", "gammaM0", 2.0, ""},
        {"EC5 - Finnish NAD", "SystemCoeff", 1000.0,
         "definition.parameters.SystemCoeff: a system strength factor k_ls of 1000: it takes 1 to 2"},
        {"EC5_FR_12_05_2003", "SystemCoeff", 1.1, ""},
        {"EC5_FR_12_05_2003", "CurveKvol", 0.0, ""},  // a single tapered beam reads none
        {"EC5", "CurveKvol", 850.0,
         "definition.parameters.CurveKvol: a volume factor k_vol of 850: it takes 0 (a single tapered beam) or 0.2 "
         "to 2.52"},
        {"EC5", "Fire_resist", 0.0005,
         "definition.parameters.Fire_resist: a fire resistance of 0.0005 h: it takes 0 (no fire design) or 0.1 to "
         "8 h"},
        {"PN-B-03150", "Fire_resist", 0.5, ""},
        {"PN-B-03150", "gammaM0", 1300.0, "definition.parameters.gammaM0: a partial factor γM of 1300: it takes 1 to 2"},
        {"SNiP II-23-81", "gammaM1", 0.75, ""},
        {"SNiP II-23-81", "gammaM0", 0.001,
         "definition.parameters.gammaM0: a working-condition factor γc of 0.001: it takes 0.5 to 1.5"},
        {"NS 3472:2001", "gammaM2", 1.25, ""},
        {"NS 3472:2001", "gammaM1", 1100.0,
         "definition.parameters.gammaM1: a partial factor γM1 of 1100: it takes 1 to 2"},
        // A code that does not read the key holds it to nothing (its echo warns of the key).
        {"AIJ-ASD 05", "gammaM0", 1300.0, ""},
        {"NS 3472:2001", "gammaM0", 1300.0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.key + " " + std::to_string(c.value));
        EXPECT_EQ(RefusalOf(c.code, {c.key, c.value}), c.said);
    }
}

// Values by type are held by each of their doubles; a whole number as the number it is.
TEST(KeyRanges, EveryNumberAKeyHandsTheModuleIsHeld)
{
    EXPECT_EQ(RefusalOf("EC5", {"gammaM0", host::StreamValues{{}, {1.3, 0.0013}}}),
              "definition.parameters.gammaM0: a partial factor γM of 0.0013: it takes 1 to 2");
    EXPECT_EQ(RefusalOf("EC5", {"gammaM0", 1000.0, 1000}), "definition.parameters.gammaM0: a partial factor γM of "
                                                            "1000: it takes 1 to 2");
}

}  // namespace key_ranges_test
