// woodfr's main report over a member woodfr's engine checked: a member file of the tests' data and
// a definition, run as the calculation object runs it, the record it leaves (as final results)
// and the host data of
// its one point in a context, with the module's own units (cm, kN, MPa) at four significant digits
// and a language library whose texts say which text they are.
#pragma once

#include <memory>
#include <string>

#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/module_catalogues.h"
#include "common/timberfw/testing/member_check_setup.h"
#include "common/timberfw/tests/host_data_fixture.h"
#include "common/timberfw/tests/language_fixture.h"
#include "common/timberfw/tests/main_report_fixture.h"
#include "common/timberfw/tests/whole_check_fixture.h"
#include "host/objects/unit_service.h"
#include "hostapi/memb_definition.h"
#include "modules/woodfr/fr_engine_profile.h"

namespace woodfrtest {

// The main report's texts with the annex's title of the initial deflections.
inline std::string FrMainReportScript()
{
    std::string script = timberfwtest::kMainReportScript;
    script.insert(script.rfind("END"), "  24616 \"Initial FR\"\n");
    return script;
}

class FrMainReportFixture : public timberfwtest::LanguageTest {
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        Write(std::string(timberfw::ThisModuleDefinition().languageName) + "_001.dll", FrMainReportScript());
        BindHost();
        units_->SetUnitMode(0);
        units_->SetDisplayDigits(4);
    }

    // Checks the first point of the model with the definition and keeps the record it leaves.
    void Run(std::shared_ptr<host::MemberModel> model, const MEMB_Definition& definition)
    {
        definition_ = definition;
        objects_ = host::CreateMemberHostObjects(std::move(model));
        ASSERT_TRUE(objects_.forces->SelectPoint(0));
        timberfwtest::BindMemberObjects(engine_, objects_);
        engine_.BindUnits(units_.Get());
        engine_.BindMemberRecord(&definition_);
        status_ = engine_.CalcEngine_Run();
        record_ = engine_.GetResultsRecord();
        // The host's final results: the calculation object's reset before the message lists.
        record_.FinalResults = 1;
        context_.Init(&engine_, &timberfw::ThisModule().Language(), &record_, &definition_);
        ASSERT_TRUE(context_.BuildLangDllPath(1));
    }
    void Run(const std::string& file, const MEMB_Definition& definition)
    {
        Run(timberfwtest::LoadTestMember(file), definition);
    }

    // The line of a value key; "unhandled" when the key is not known.
    std::string Value(const std::string& key)
    {
        std::string first = "unhandled";
        std::string second = "untouched";
        const int known = timberfw::ThisCatalogues().mainReport.Value(context_, key, first, second);
        EXPECT_EQ(second, "untouched") << key;
        EXPECT_EQ(known == 1, first != "unhandled") << key;
        return first;
    }

    // The answer to "Name=Value" and whether the name was known (the key text emptied).
    struct ConditionAnswer {
        int answer;
        bool known;
    };
    ConditionAnswer Condition(const std::string& key)
    {
        std::string text = key;
        const int answer = timberfw::ThisCatalogues().mainReport.Condition(context_, text);
        return {answer, text.empty()};
    }

    MEMB_Definition definition_;
    host::MemberHostObjects objects_;
    platform::ComPtr<host::UnitService> units_ = host::MakeHostObject<host::UnitService>();
    timberfw::EC5_CalcEngine engine_{&woodfr::FrEngineProfile()};
    int status_ = 0;
    timberfw::EC5_CalcRecord record_;
    timberfw::EC5_Context context_;
};

}  // namespace woodfrtest
