// The main report's keys over a results record and member definition filled by the test, the
// forces of a beam of the reference host (A = 0.02 m2) at its one point, the module's own units
// (cm, kN, MPa) shown with four significant digits, and a language library whose texts say
// which text they are.
#pragma once

#include <memory>
#include <string>

#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_host_data.h"
#include "modules/woodeu/catalogue/ec5_main_report_keys.h"
#include "common/timberfw/testing/member_check_setup.h"
#include "common/timberfw/tests/host_data_fixture.h"
#include "common/timberfw/tests/language_fixture.h"
#include "host/objects/unit_service.h"
#include "hostapi/memb_definition.h"

namespace timberfwtest {

inline constexpr const char* kMainReportScript = R"rc(RESOURCE-SCRIPT 1
STRINGTABLE
  21194 "Material"
  21195 "Stresses"
  21196 "Design strengths"
  21197 "A"
  21198 "Wy"
  21199 "Wz"
  21221 "Case:"
  21227 "Service class"
  21348 "Fire"
  21281 "Coefficients"
  21422 "radius limited"
  21424 "hardwood rule"
  21425 "no taper in fire"
  21440 "Wy,r"
  21441 "Wz,r"
  21442 "Ar"
  21476 "moist"
  21477 "dry"
  21478 "top;"
  21479 "bottom;"
  21480 "left;"
  21481 "right;"
  21482 "Protected"
  21483 "none"
  24580 "Initial"
  21204 "u0,y"
  21205 "u0,z"
  21181 "passed"
  21182 "failed"
  21183 "not analysed"
  21005 "IY %s %s %c L/%s = %s %s"
  21006 "FY %s %s %c L/%s = %s %s"
  21007 "IZ %s %s %c L/%s = %s %s"
  21008 "FZ %s %s %c L/%s = %s %s"
  21009 "DX %s %s %c L/%s = %s %s"
  21010 "DY %s %s %c L/%s = %s %s"
  21802 "point fails"
  21801 "point passes"
  21791 "not checkable: %s"
  21800 "no search"
  21771 "host data"
  21775 "section gone"
  21023 "N"
  21024 "My"
  21025 "Mz"
  21035 "sc"
  21036 "st"
  21037 "smy"
  21038 "smz"
  21176 "ty"
  21177 "tz"
  21428 "smy,fi"
  21429 "smz,fi"
  21430 "sc,fi"
  21431 "st,fi"
  21432 "ty,fi"
  21433 "tz,fi"
  21111 "1"
  21112 "2"
  21113 "3"
  21352 "Method"
  21353 "reduced section"
  21235 "fm,k"
  21115 "kh"
  21117 "kmod"
  21389 "kfi"
  21391 "kmod,fi,c"
  21770 "%s: not checkable (%s)"
  21772 "member data not valid"
  21773 "design data not valid"
  21093 "km"
  21099 "bc"
END
)rc";

class MainReportFixture : public LanguageTest {
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        Write("timberfw_001.dll", kMainReportScript);
        BindHost();
        model_ = LoadTestMember("core_beam.json");
        units_ = host::CreateHostObject<host::UnitService>();
        ASSERT_TRUE(units_);
        units_->SetUnitMode(0);
        units_->SetDisplayDigits(4);
        SetForces({});
        context_.Init(&hostData_, &timberfw::ThisModule().Language(), &record_, &definition_);
        ASSERT_TRUE(context_.BuildLangDllPath(1));
    }

    // The forces of the point, bound afresh.
    void SetForces(const host::ForceValues& forces)
    {
        model_->points.at(0).forces = forces;
        objects_ = host::CreateMemberHostObjects(model_);
        ASSERT_TRUE(objects_.forces->SelectPoint(0));
        BindMemberObjects(hostData_, objects_);
        hostData_.BindUnits(units_.Get());
    }

    // A residual fire section whose moduli are, over the larger fibre distance,
    // y: 3.2e-5 m4 / max(0.08, 0.06) m = 4e-4 m3 = 400 cm3 (the smaller distance would give 533.3),
    // z: 9e-6 m4 / max(0.03, 0.05) m = 1.8e-4 m3 = 180 cm3 (the smaller: 300).
    void SetFireSection()
    {
        record_.FireIy1 = 3.2e-5;
        record_.FireEy1a = 0.08;
        record_.FireEy1b = 0.06;
        record_.FireIz1 = 9e-6;
        record_.FireEz1a = 0.03;
        record_.FireEz1b = 0.05;
    }

    // The line of a value key; "unhandled" when the key is not known.
    std::string Value(const std::string& key)
    {
        std::string first = "unhandled";
        std::string second = "untouched";
        const int known = timberfw::FillReportKeys(context_, key, first, second);
        EXPECT_EQ(second, "untouched") << key;
        EXPECT_EQ(known == 1, first != "unhandled") << key;
        return first;
    }

    std::shared_ptr<host::MemberModel> model_;
    host::MemberHostObjects objects_;
    platform::ComPtr<host::UnitService> units_;
    timberfw::EC5_HostData hostData_;
    timberfw::EC5_CalcRecord record_;
    MEMB_Definition definition_;
    timberfw::EC5_Context context_;
};

}  // namespace timberfwtest
