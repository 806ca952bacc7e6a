// The lines and report keys of a record filled by the NS check, in the English library: what the
// report shows is what the check found.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/codefw/testing/member_results_host.h"
#include "modules/steelno/calc/ns_check.h"
#include "modules/steelno/calc/testing/ns_members.h"
#include "modules/steelno/results/res_results.h"

namespace ns_check_lines_test {
namespace {

using LinesHost = codefwtest::MemberResultsHost<steelno::RES_Results>;

std::string ValueKey(steelno::RES_Results& results, const char* key)
{
    std::string line = "stale";
    std::string second;
    EXPECT_EQ(results.GetValueKey(key, line, second), 1) << key;
    return line;
}

// IPE 200, S235, no buckling checks: My = 30 kN·m, Vz = 100 kN. Class 1; MdY = 220.6e-6·235e6/1.1
// = 47.1282 kN·m, VdZ = 235e6/sqrt(3)·13.996e-4/1.1 = 172.631 kN; UFS[My] = 30/47.1282 = 0.636562
// governs the bending checks, UFS[My_Vz] = 0.642968 (rho = (2·0.579271 - 1)² = 0.0251353,
// MVdY = 46.6586 kN·m) the shear checks.
TEST(NsCheckLines, BeamInBendingAndShear)
{
    steelno::testing::NsFakeAccessors in;
    steelno::testing::SetIpe200(in);
    in.Values({{1, 30e3}, {4, 100e3}, {33, 1.0}, {34, 1.0}});
    in.memberLength = 3.0;
    steelno::NsCheck check(in, in.def);
    ASSERT_EQ(check.CheckMember(), 1);

    LinesHost host("stno", "stno", steelno::kNsResults);
    ASSERT_TRUE(host.Loaded());
    steelno::RES_Results& results = host.tables;
    results.GetResultRecord() = check.Result();
    results.GetMembDef() = in.def;
    host.Forces().momentY = 30e3;
    host.Forces().shearZ = 100e3;

    const std::vector<std::pair<const char*, const char*>> shown{
        {"VerifLine1", "Mfy/Md,y = 0.636562 < 1   (NS 12.2.4)"},
        {"VerifLine2", "Mfy/(Md,y*(1-(2*Vfz/Vd,z-1)^2)*Av^2/(4*tw*Wy)) = 0.642968 < 1   (NS 12.2.6)"},
        {"VerifLine3", "No check of this kind is required"},
        {"VerifLine4", ""},
        {"ForNf", ""},
        {"MomMfy", "Mf,y = 30 kNm"},
        {"ForVfz", "Vf,z = 100 kN"},
        {"MomMdy", "Md,y = 47.1282 kNm"},
        {"ForVdz", "Vd,z = 172.631 kN"},
        {"SectClass", "Cross-section class = 1"},
        {"SModulusY", "Wpl,y = 220600 mm3"},  // 220.6 cm3
        {"BuckLamby", ""},
        {"LatBuckMcr", ""},
    };
    for (const auto& [key, line] : shown) EXPECT_EQ(ValueKey(results, key), line) << key;

    for (const auto& [given, result] : std::vector<std::pair<std::string, int>>{{"VerifLine1=ON", 1},
                                                                                {"VerifLine2=ON", 1},
                                                                                {"VerifLine4=OFF", 1},
                                                                                {"Buckling=OFF", 1},
                                                                                {"LaterBuck=OFF", 1},
                                                                                {"MsgClass4=OFF", 1}}) {
        std::string text = given;
        EXPECT_EQ(results.GetConditionKey(text), result) << given;
    }
}

}  // namespace
}  // namespace ns_check_lines_test
