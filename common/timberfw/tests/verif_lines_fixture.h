// The verification lines over a results record filled by hand, the host's forces at one point,
// the module's own units (MPa) shown to four significant digits and a language library whose
// symbol texts name their own number, so that a line with the wrong symbol shows it.
#pragma once

#include <memory>
#include <string>

#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_host_data.h"
#include "modules/woodeu/catalogue/ec5_verification_lines.h"
#include "common/timberfw/tests/language_fixture.h"
#include "host/objects/forces_data.h"
#include "host/objects/member_model.h"
#include "host/objects/unit_service.h"
#include "hostapi/memb_definition.h"

namespace timberfwtest {

inline constexpr const char* kSymbolsScript = R"(RESOURCE-SCRIPT 1
STRINGTABLE
  21145 "T21145"
  21147 "T21147"
  21148 "T21148"
  21149 "T21149"
  21150 "T21150"
  21153 "T21153"
  21154 "T21154"
  21156 "T21156"
  21162 "T21162"
  21172 "T21172"
  21173 "T21173"
  21443 "T21443"
  21445 "T21445"
  21446 "T21446"
  21447 "T21447"
  21448 "T21448"
  21451 "T21451"
  21452 "T21452"
  21454 "T21454"
  21460 "T21460"
  21470 "T21470"
  21471 "T21471"
END
)";

using VerifOperation = void (*)(const timberfw::EC5_Context&, std::string&);

// A case of a bending line: what chooses its head (force case, design situation, N of the point,
// governing combination and its equation, flags, relative slendernesses) over the rest of the
// record as FillRecord leaves it, and the line expected.
struct BendingHeadCase {
    const char* name;
    SHORT forceCase;
    bool fire = false;
    double n = 1000.0;  // N, positive in compression
    double combined = 0.4;
    double combinedBuck = 0.7;
    SHORT combinedIndex = 3;
    SHORT buckIndex = 2;
    SHORT flags = 0;
    double lamRelY = 0.8;
    double lamRelZ = 0.9;
    const char* expected = "";
};

class VerifLinesTest : public LanguageTest {
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        Write("timberfw_001.dll", kSymbolsScript);
        BindHost();
        units_ = host::CreateHostObject<host::UnitService>();
        forces_ = host::CreateHostObject<host::ForcesData>();
        ASSERT_TRUE(units_);
        ASSERT_TRUE(forces_);
        units_->SetUnitMode(0);
        units_->SetDisplayDigits(4);
        hostData_.BindUnits(units_.Get());
        hostData_.BindForces(forces_.Get());
        SetForces({});
        context_.Init(&hostData_, &timberfw::ThisModule().Language(), &record_, &definition_);
        ASSERT_TRUE(context_.BuildLangDllPath(1));
        FillRecord();
    }

    // Every value a line can show differs from the others, so a swapped field shows. Stresses
    // in Pa: 8e6 Pa is shown 8 (MPa).
    void FillRecord()
    {
        record_.SigT0d = 8e6;
        record_.SigN0d = 6e6;
        record_.SigMyd1 = -12e6;
        record_.SigMzd1 = 3e6;
        record_.SigMyGov = 11e6;
        record_.SigMzGov = -2.5e6;
        record_.Ft0d = 16e6;
        record_.Fc0d = 20e6;
        record_.FmYd = 24e6;
        record_.FmZd = 25e6;
        record_.Fvd = 2.7e6;
        record_.TauYd = -1.2e6;
        record_.TauZd = 0.9e6;
        record_.Km = 0.75;
        record_.Kc = 0.6;
        record_.Kcy = 0.8;
        record_.Kcz = 0.6;
        record_.KCrit = 0.9;
        record_.LamRelY = 0.8;
        record_.LamRelZ = 0.9;
        record_.RatioAxial = 0.3;
        record_.RatioCombined = 0.4;
        record_.RatioCombinedBuck = 0.7;
        record_.CombinedIndex = 3;
        record_.CombinedBuckIndex = 2;
        record_.RatioLatBuck = 0.55;
        record_.RatioShearY = 0.25;
        record_.RatioShearZ = 0.35;
        record_.RatioLimit = 1.0;
    }

    // The record and the point's axial force of a bending-line case.
    void SetHeadCase(const BendingHeadCase& c)
    {
        FillRecord();
        record_.ForceCase = c.forceCase;
        record_.IsFire = c.fire ? 1 : 0;
        record_.RatioCombined = c.combined;
        record_.RatioCombinedBuck = c.combinedBuck;
        record_.CombinedIndex = c.combinedIndex;
        record_.CombinedBuckIndex = c.buckIndex;
        record_.CheckFlags = c.flags;
        record_.LamRelY = c.lamRelY;
        record_.LamRelZ = c.lamRelZ;
        SetForces({.axial = c.n});
    }

    // The forces of the selected point, as the host gives them.
    void SetForces(const host::ForceValues& forces)
    {
        auto model = std::make_shared<host::MemberModel>();
        model->points.emplace_back();
        model->points.front().forces = forces;
        forces_->SetModel(std::move(model));
    }

    std::string Line(VerifOperation operation)
    {
        std::string out = "stale";
        operation(context_, out);
        return out;
    }

    platform::ComPtr<host::UnitService> units_;
    platform::ComPtr<host::ForcesData> forces_;
    timberfw::EC5_HostData hostData_;
    timberfw::EC5_CalcRecord record_;
    MEMB_Definition definition_;
    timberfw::EC5_Context context_;
};

}  // namespace timberfwtest
