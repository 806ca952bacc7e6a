#include "common/modulecore/testing/code_object_checks.h"

#include <gtest/gtest.h>

#include "platform/com/bstr.h"

namespace moduletest {

// Factors per SI unit: 1 m2 = 1e4 cm2, 1 m3 = 1e6 cm3, 1 m4 = 1e8 cm4, 1 N = 0.001 kN,
// 1 N*m = 0.001 kN*m, 1 Pa = 1e-6 MPa; kind 7, the deflection, 100 cm per m; kind 1 keeps 10000.
void ExpectCodeUnitTable(IQDsnClient* code)
{
    struct Case {
        LONG kind;
        const char* name;
        double factor;
    } cases[] = {
        {1, "cm", 10000.0}, {2, "cm2", 10000.0}, {3, "cm3", 1e6},    {4, "cm4", 1e8}, {5, "m", 1.0},
        {6, "kN", 0.001},   {7, "cm", 100.0},    {8, "kN*m", 0.001}, {9, "MPa", 1e-6},
        {0, "", 1.0},       {10, "", 1.0},       {-1, "", 1.0},
    };
    for (const Case& c : cases) {
        platform::BStr name;
        double factor = -1.0;
        EXPECT_EQ(code->GetUnitName(c.kind, name.Out()), S_OK);
        EXPECT_EQ(code->GetUnitFactor(c.kind, &factor), S_OK);
        EXPECT_EQ(name.ToUtf8(), c.name) << c.kind;
        EXPECT_DOUBLE_EQ(factor, c.factor) << c.kind;
    }
}

void ExpectNullOutPointersRefused(IQDsnClient* code)
{
    EXPECT_EQ(code->GetUnitName(1, nullptr), E_POINTER);
    EXPECT_EQ(code->GetUnitFactor(1, nullptr), E_POINTER);
    EXPECT_EQ(code->GetModuleKind(nullptr), E_POINTER);
    EXPECT_EQ(code->GetSpecialFlag(nullptr), E_POINTER);
    EXPECT_EQ(code->CreateCodeService(nullptr), E_POINTER);
}

}  // namespace moduletest
