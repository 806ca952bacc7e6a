// woodfr's lines over a results record: the framework's fixture (a record filled by hand, the
// host's forces at one point, stresses in MPa to four significant digits, symbol texts that name
// their own number) with the texts of a stopped run and of the deflection lines; and the record
// of a real woodfr check of a member file, run as the calculation object runs it.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/testing/member_check_setup.h"
#include "common/timberfw/tests/host_data_fixture.h"
#include "common/timberfw/tests/verif_lines_fixture.h"
#include "modules/woodfr/fr_engine_profile.h"

namespace woodfrtest {

inline constexpr const char* kFrLineTextsScript = R"fr(
STRINGTABLE
  21770 "%s: not checkable (%s)"
  21771 "host data could not be read"
  21772 "member data not valid"
  21773 "design data not valid"
  21181 "passed"
  21182 "failed"
  21183 "not analysed"
  21791 "Not checkable: %s"
  21792 "n above 0 (%s)"
  21006 "u fin,y = %s %s  %c  u fin,max,y = L/%s = %s %s"
  21005 "u inst,y = %s %s  %c  u inst,max,y = L/%s = %s %s"
END
)fr";

class FrLinesTest : public timberfwtest::VerifLinesTest {
protected:
    void SetUp() override
    {
        VerifLinesTest::SetUp();
        Write("timberfw_001.dll", std::string(timberfwtest::kSymbolsScript) + kFrLineTextsScript);
        timberfw::ThisModule().Language().FreeLibrary();
        ASSERT_TRUE(context_.BuildLangDllPath(1));
    }

    // Runs woodfr's engine over the member file with the definition, its deflections over the
    // load cases when asked, and takes its record and definition as the lines' own.
    void RunFrCheck(const char* file, const MEMB_Definition& definition, bool deflections = false)
    {
        RunFrCheck(timberfwtest::LoadTestMember(file), definition, deflections);
    }
    // The same over a member file's model a test changed.
    void RunFrCheck(std::shared_ptr<const host::MemberModel> model, const MEMB_Definition& definition,
                    bool deflections = false)
    {
        definition_ = definition;
        timberfw::EC5_CalcEngine engine(&woodfr::FrEngineProfile());
        const host::MemberHostObjects objects = host::CreateMemberHostObjects(std::move(model));
        timberfwtest::BindMemberObjects(engine, objects);
        engine.BindUnits(units_.Get());
        engine.BindMemberRecord(&definition_);
        engine.CalcEngine_Run();
        if (deflections) engine.RecalcForCase();
        record_ = engine.GetResultsRecord();
    }
};

}  // namespace woodfrtest
