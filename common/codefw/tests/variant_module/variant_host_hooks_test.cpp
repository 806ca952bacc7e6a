// Where the variant departs from the first module as a module whose host computes the factors from
// the adjoining members: each calculation takes the host's factor (case real 3 about y, 4 about z)
// into the definition for the types 4, 5, 6 and 10 and slot 17 computes nothing; it keeps no
// calculation configuration; its results object answers no status 2 and an empty report template
// name as an empty text.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "common/codefw/co_norm_code_service.h"
#include "common/codefw/co_norm_code_service_config.h"
#include "common/codefw/code_service_dialogs.h"
#include "common/codefw/co_norm_memb_calc.h"
#include "common/codefw/co_norm_memb_def.h"
#include "common/codefw/co_norm_memb_res.h"
#include "common/codefw/code_module.h"
#include "common/codefw/module_record.h"
#include "common/codefw/not_checkable.h"
#include "common/codefw/testing/variant_module/variant_record.h"
#include "common/codefw/testing/variant_module/variant_results.h"
#include "common/modulecore/tests/host_exchange_fixture.h"
#include "host/objects/calc_config.h"
#include "host/objects/data_stream.h"
#include "hostapi/host_calc_params.h"
#include "platform/com/bstr.h"
#include "platform/com/classfactory.h"
#include "platform/com/cocreate.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

namespace {

using platform::ComPtr;

// The host's case values: reals by number, a number that fails, and the calls for the module's
// own configuration data.
class CaseValuesStub : public platform::ComClass<HostCalcParams> {
public:
    using Interface = HostCalcParams;

    std::map<LONG, double> reals{{2, 1.0}};
    std::set<LONG> failing;
    int moduleDataCalls = 0;

    HRESULT Reserved7() override { return E_NOTIMPL; }
    HRESULT GetCaseInt(LONG, LONG* value) override
    {
        *value = 0;
        return S_OK;
    }
    HRESULT Reserved9() override { return E_NOTIMPL; }
    HRESULT GetCaseKind(LONG* kind) override
    {
        *kind = 1;
        return S_OK;
    }
    HRESULT Reserved11() override { return E_NOTIMPL; }
    HRESULT GetCaseReal(LONG number, double* value) override
    {
        if (failing.contains(number)) return E_FAIL;
        const auto found = reals.find(number);
        *value = found == reals.end() ? 0.0 : found->second;
        return S_OK;
    }
    HRESULT Reserved13() override { return E_NOTIMPL; }
    HRESULT GetModuleData(HostDataStream*) override
    {
        ++moduleDataCalls;
        return E_FAIL;
    }
};

class VariantHostHooks : public hostexchange::HostExchangeTest {
protected:
    void SetUp() override
    {
        HostExchangeTest::SetUp();
        ASSERT_EQ(platform::ComObject<codefw::CoNormMembDef>::Create(nullptr, def_.Out()), S_OK);
        ASSERT_EQ(platform::ComObject<codefw::CoNormMembCalc>::Create(nullptr, calc_.Out()), S_OK);
        ASSERT_EQ(platform::ComObject<CaseValuesStub>::Create(nullptr, params_.Out()), S_OK);
        Record().name = "C1";
    }
    variantmodule::VariantRecord& Record()
    {
        return codefw::RecordAs<variantmodule::VariantRecord>(static_cast<codefw::CoNormMembDef*>(def_.Get())->Record());
    }
    CaseValuesStub& Params() { return *static_cast<CaseValuesStub*>(params_.Get()); }
    // Binds the definition afresh (the record is read whole) and calculates one point.
    LONG Calculate(bool withParams = true)
    {
        EXPECT_EQ(calc_->SetDefinition(def_.Get()), S_OK);
        EXPECT_EQ(calc_->BindCalcParams(withParams ? params_.Get() : nullptr), S_OK);
        LONG status = -7;
        EXPECT_EQ(calc_->Calculate(&status), S_OK);
        return status;
    }
    double Ratio()
    {
        double ratio = -1.0;
        EXPECT_EQ(calc_->GetRatio(&ratio), S_OK);
        return ratio;
    }

    ComPtr<IQDsnMembDef> def_;
    ComPtr<IQDsnMembCalc> calc_;
    ComPtr<HostCalcParams> params_;
};

// The variant's ratio is half the factor about y the point used.
TEST_F(VariantHostHooks, EachCalculationTakesTheHostsFactorsOfItsTypes)
{
    struct Case {
        SHORT suppCondY;
        double hostY;  // case real 3
        double ratio;  // 0.5 times the factor taken
    } cases[] = {
        {4, 1.7, 0.85},   // 0.5 x 1.7
        {5, 2.4, 1.2},    // 0.5 x 2.4: fails against 1.0
        {6, 0.7, 0.35},
        {10, 1.2, 0.6},
        {3, 1.7, 0.4},    // not a type of the host's factors: the record's 0.8 stands, 0.5 x 0.8
        {7, 1.7, 0.4},    // an adjoining type of the service, not of the host's factors
    };
    for (const Case& c : cases) {
        Record().suppCondY = c.suppCondY;
        Record().coefY = 0.8;
        Params().reals[3] = c.hostY;
        const LONG status = Calculate();
        EXPECT_DOUBLE_EQ(Ratio(), c.ratio) << c.suppCondY;
        EXPECT_EQ(status, c.ratio <= 1.0 ? 1 : 0) << c.suppCondY;
    }
}

TEST_F(VariantHostHooks, TheZAxisTakesCaseRealFour)
{
    Record().suppCondZ = 10;
    Record().coefZ = 1.0;
    Params().reals[4] = 2.1;
    ASSERT_EQ(Calculate(), 1);
    // The results object is made by its class, as the host's process finds it.
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(platform::CreateHostClassFactory<codefw::CoNormMembRes>(factory.Out()), S_OK);
    DWORD cookie = 0;
    ASSERT_EQ(CoRegisterClassObject(codefw::ThisModule().ClassId(modulecore::ClassRole::MembRes), factory.Get(),
                                    CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie),
              S_OK);
    ComPtr<IQDsnMembRes> results;
    const HRESULT created = calc_->CreateResults(results.Out());
    CoRevokeClassObject(cookie);
    ASSERT_EQ(created, S_OK);
    double factorZ = 0.0;
    ASSERT_EQ(results->GetResultValue(1, &factorZ), S_OK);  // slenderness z keeps the factor z
    EXPECT_DOUBLE_EQ(factorZ, 2.1);
}

// A factor the host did not compute never switches buckling off, and a failed read decides nothing;
// without calculation parameters the record's factor stands.
TEST_F(VariantHostHooks, NoUsableHostFactorMakesThePointNotCheckable)
{
    Record().suppCondY = 4;
    Record().coefY = 0.8;
    for (double host : {0.0, -1.0, 1e-7, std::numeric_limits<double>::quiet_NaN()}) {
        Params().reals[3] = host;
        EXPECT_EQ(Calculate(), -2) << host;
        EXPECT_EQ(Ratio(), 0.0) << host;
    }
    Params().reals[3] = 1.7;
    Params().failing = {3};
    EXPECT_EQ(Calculate(), -2);

    EXPECT_EQ(Calculate(false), 1);
    EXPECT_DOUBLE_EQ(Ratio(), 0.4);  // 0.5 x the record's 0.8
}

TEST_F(VariantHostHooks, SlotSeventeenComputesNothing)
{
    Record().suppCondY = 4;  // an adjoining type: the first module would need its adjoin service
    Record().suppCondZ = 7;
    ASSERT_EQ(calc_->SetDefinition(def_.Get()), S_OK);
    EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), S_OK);
    // The host computes the factor and hands it to each calculation: the object reports none of
    // its own, so a caller shows none.
    double factor = -1.0;
    EXPECT_EQ(static_cast<codefw::CoNormMembCalc*>(calc_.Get())->GetAdjoiningFactor(1, &factor), E_NOTIMPL);
    EXPECT_EQ(factor, 0.0);
}

// Slot 11 of the code service reads and writes nothing of the host's configuration and answers 0;
// the check's own configuration items are never asked of the host.
TEST_F(VariantHostHooks, WithoutACalculationConfigurationNothingIsExchanged)
{
    ComPtr<IQDsnCodeService> service;
    ASSERT_EQ(platform::ComObject<codefw::CoNormCodeService>::Create(nullptr, service.Out()), S_OK);
    ComPtr<HostCalcConfig> config;
    ASSERT_EQ(platform::ComObject<host::CalcConfig>::Create(nullptr, config.Out()), S_OK);
    LONG written = -7;
    EXPECT_EQ(service->EditCalcConfiguration(0, config.Get(), &written), S_OK);
    EXPECT_EQ(written, 0);
    EXPECT_TRUE(static_cast<host::CalcConfig*>(config.Get())->Log().Calls().empty());

    codefw::INT_ForCalculate data(codefw::ThisModuleDefinition().hostValues, nullptr,
                                  codefw::ThisModuleDefinition().calcConfig);
    data.SetCaseData(params_.Get());
    EXPECT_EQ(data.GetConfigInt(0), 0);
    EXPECT_EQ(data.GetConfigReal(1), 0.0);
    EXPECT_EQ(Params().moduleDataCalls, 0);
    EXPECT_FALSE(data.GetError());
}

// What a module's own configuration exchange was handed, and what it answers.
struct OwnExchangeSeen {
    int calls = 0;
    HWND parent;
    HostCalcConfig* config = nullptr;
    HostDataStream* stream = nullptr;
    codefw::ModuleContext* context = nullptr;
    LONG answer = 1;
};
OwnExchangeSeen g_ownExchange;

LONG OwnExchange(HWND parent, HostCalcConfig* config, HostDataStream* stream, codefw::ModuleContext& context)
{
    g_ownExchange = {g_ownExchange.calls + 1, parent, config, stream, &context, g_ownExchange.answer};
    return g_ownExchange.answer;
}

INT_PTR FrameworkDialog(HWND, codefw::CalcConfigRecord&, codefw::ModuleContext&) { return 1; }

// A module's own configuration record takes slot 11's exchange whole: its function is handed the
// host's object, the stream and the context, and only its 1 reads as written. A module that keeps
// no configuration hands it nothing.
TEST_F(VariantHostHooks, AnOwnConfigurationRecordTakesTheExchange)
{
    ComPtr<HostCalcConfig> config;
    ASSERT_EQ(platform::ComObject<host::CalcConfig>::Create(nullptr, config.Out()), S_OK);
    ComPtr<HostDataStream> stream;
    ASSERT_EQ(platform::ComObject<host::DataStream>::Create(nullptr, stream.Out()), S_OK);
    codefw::ModuleContext context;
    const codefw::CodeServiceDialogs dialogs{.runCalcConfiguration = &FrameworkDialog};
    const HWND parent = platform::ui::HwndFromParam(41);

    const codefw::CalcConfigTable own{.editOwn = &OwnExchange};
    g_ownExchange = {};
    EXPECT_EQ(codefw::ExchangeCalcConfig(own, &dialogs, parent, config.Get(), stream.Get(), context), 1);
    EXPECT_EQ(g_ownExchange.calls, 1);
    EXPECT_EQ(g_ownExchange.parent, parent);
    EXPECT_EQ(g_ownExchange.config, config.Get());
    EXPECT_EQ(g_ownExchange.stream, stream.Get());
    EXPECT_EQ(g_ownExchange.context, &context);
    EXPECT_TRUE(static_cast<host::CalcConfig*>(config.Get())->Log().Calls().empty());  // nothing of the framework's

    g_ownExchange.answer = 2;
    EXPECT_EQ(codefw::ExchangeCalcConfig(own, nullptr, parent, config.Get(), stream.Get(), context), 0);
    EXPECT_EQ(g_ownExchange.calls, 2);

    const codefw::CalcConfigTable notKept{.kept = false, .editOwn = &OwnExchange};
    EXPECT_EQ(codefw::ExchangeCalcConfig(notKept, &dialogs, parent, config.Get(), stream.Get(), context), 0);
    EXPECT_EQ(codefw::ExchangeCalcConfig(own, &dialogs, parent, nullptr, stream.Get(), context), 0);
    EXPECT_EQ(g_ownExchange.calls, 2);
    // Without an own record and without the module's dialog nothing is read.
    EXPECT_EQ(codefw::ExchangeCalcConfig(codefw::kNoCalcConfig, nullptr, parent, config.Get(), stream.Get(), context), 0);
}

// What the member-definition dialogs of the test were opened with: run mode (-1 for the plain
// dialog, which takes none) and dialog value.
std::vector<std::pair<LONG, LONG>> g_memberDialogs;

bool PlainMemberDialog(LONG value, HWND, const codefw::DefinitionRecord&, codefw::ModuleContext&)
{
    g_memberDialogs.emplace_back(-1, value);
    return true;
}

bool MemberDialogInMode(LONG runMode, LONG value, HWND, const codefw::DefinitionRecord&, codefw::ModuleContext&)
{
    g_memberDialogs.emplace_back(runMode, value);
    return runMode != 3;
}

// Slot 8 opens the module's dialog in the host's run mode where it takes one, in place of the
// plain one; the plain one never sees the run mode.
TEST_F(VariantHostHooks, AMemberDefinitionDialogInTheRunModeTakesSlotEightsFirstArgument)
{
    const auto record = variantmodule::CreateVariantRecord();
    codefw::ModuleContext context;
    const HWND parent = platform::ui::HwndFromParam(3);
    g_memberDialogs.clear();
    const codefw::CodeServiceDialogs plain{.openMemberDefinition = &PlainMemberDialog};
    const codefw::CodeServiceDialogs inMode{.openMemberDefinition = &PlainMemberDialog,
                                            .openMemberDefinitionInMode = &MemberDialogInMode};
    EXPECT_TRUE(codefw::OpenMemberDefinition(plain, 2, 7, parent, *record, context));
    EXPECT_TRUE(codefw::OpenMemberDefinition(inMode, 2, 7, parent, *record, context));
    EXPECT_FALSE(codefw::OpenMemberDefinition(inMode, 3, 8, parent, *record, context));
    EXPECT_FALSE(codefw::OpenMemberDefinition(codefw::CodeServiceDialogs{}, 2, 7, parent, *record, context));
    EXPECT_EQ(g_memberDialogs, (std::vector<std::pair<LONG, LONG>>{{-1, 7}, {2, 7}, {3, 8}}));
}

// The results object over a context of the test's own, whose report template name starts empty.
class OwnContextResults : public codefw::CoNormMembRes {
public:
    static codefw::ModuleContext* context;
    HRESULT FinalConstruct()
    {
        return Construct({&variantmodule::CreateVariantMemberResults, context, "fwvariant", "fwvariant",
                          codefw::ThisModuleDefinition().resultsObject});
    }
};
codefw::ModuleContext* OwnContextResults::context = nullptr;

TEST_F(VariantHostHooks, TheResultsObjectAnswersNoStatusTwoAndAnEmptyTemplateName)
{
    codefw::ModuleContext context;
    OwnContextResults::context = &context;
    ComPtr<IQDsnMembRes> results;
    ASSERT_EQ(platform::ComObject<OwnContextResults>::Create(nullptr, results.Out()), S_OK);

    LONG status = -7;
    EXPECT_EQ(results->GetStatus(2, &status), E_FAIL);
    EXPECT_EQ(results->GetStatus(1, &status), S_OK);
    EXPECT_EQ(status, 1);

    platform::BStr name;
    EXPECT_EQ(results->GetReportTemplate(name.Out()), S_OK);
    ASSERT_NE(name.Get(), nullptr);
    EXPECT_EQ(name.ToUtf8(), "");
    context.SetResourceNames("fwvariant", "fwvariant", 1);
    platform::BStr named;
    EXPECT_EQ(results->GetReportTemplate(named.Out()), S_OK);
    EXPECT_EQ(named.ToUtf8(), "fwvariant.rtf");
    results.Reset();
    OwnContextResults::context = nullptr;
}

}  // namespace
