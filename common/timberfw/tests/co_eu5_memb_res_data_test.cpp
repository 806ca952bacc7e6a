// The member results object of the timber module: its record through the host's data stream, the
// definition and the host's data objects it holds, language and units, and a calculation's
// results object.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "common/timberfw/tests/memb_res_object_fixture.h"
#include "common/timberfw/tests/timberfw_test_classes.h"
#include "platform/com/cocreate.h"
#include "platform/testing/ref_count.h"

namespace timberfwtest {
namespace {

using timberfw::EC5_CalcRecord;

constexpr int kSlotWriteDouble = 12;
constexpr int kSlotInit = 7;

// The reference count of an object, read by a balanced AddRef and Release.
using comtest::RefCount;

using MembResData = MembResObjectTest;

TEST_F(MembResData, SaveAndLoadThroughTheHostStream)
{
    EC5_CalcRecord record;
    record.MaxRatio = 0.625;
    record.LambdaY = 48.0;
    record.Messages.CaseTextFinY = "CO3";
    LoadRecord(res_.Get(), record);
    EXPECT_EQ(ResObject().Record().MaxRatio, 0.625);
    EXPECT_EQ(ResObject().Record().Messages.CaseTextFinY, "CO3");

    const auto stream = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(res_->Save(stream.Get()), S_OK);
    platform::ComPtr<IQDsnMembRes> other = NewResults();
    ASSERT_EQ(other->Load(stream.Get()), S_OK);
    const EC5_CalcRecord& copy = static_cast<timberfw::CoEu5MembRes*>(other.Get())->Record();
    EXPECT_EQ(copy.MaxRatio, 0.625);
    EXPECT_EQ(copy.LambdaY, 48.0);
    EXPECT_EQ(copy.Messages.CaseTextFinY, "CO3");
}

TEST_F(MembResData, StreamFailuresAnswerFail)
{
    EXPECT_EQ(res_->Save(nullptr), E_FAIL);
    EXPECT_EQ(res_->Load(nullptr), E_FAIL);
    const auto failing = host::CreateHostObject<host::DataStream>();
    failing->Log().FailCall(kSlotWriteDouble, 3, E_FAIL);
    EXPECT_EQ(res_->Save(failing.Get()), E_FAIL);
}

// A stream that holds no whole record leaves the record as it was.
TEST_F(MembResData, AShortStreamKeepsTheRecord)
{
    EC5_CalcRecord record;
    record.MaxRatio = 0.3;
    LoadRecord(res_.Get(), record);
    const auto empty = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(res_->Load(empty.Get()), E_FAIL);
    EXPECT_EQ(ResObject().Record().MaxRatio, 0.3);
}

// Relative length factors become absolute over L = 4 m; the definition object is held, handed
// out borrowed, and kept when a later definition fails.
TEST_F(MembResData, TheDefinitionIsReadAndHeld)
{
    MEMB_Definition definition = PlainBeamDefinition();
    definition.LengthFactor = {-0.5, 3.0, -1.0, 0.0};
    const ULONG before = RefCount(def_.Get());
    SetDefinition(definition);
    EXPECT_EQ(ResObject().Definition().MemberLength, 4.0);
    EXPECT_EQ(ResObject().Definition().LengthFactor[0], 2.0);  // 0.5 * 4 m
    EXPECT_EQ(ResObject().Definition().LengthFactor[1], 3.0);
    EXPECT_EQ(ResObject().Definition().LengthFactor[2], 4.0);  // 1.0 * 4 m
    EXPECT_EQ(ResObject().Definition().LengthFactor[3], 0.0);
    EXPECT_EQ(RefCount(def_.Get()), before + 1);

    IQDsnMembDef* given = nullptr;
    EXPECT_EQ(res_->GetDefinition(&given), S_OK);
    EXPECT_EQ(given, def_.Get());
    EXPECT_EQ(RefCount(def_.Get()), before + 1);  // borrowed
    EXPECT_EQ(res_->GetDefinition(nullptr), E_POINTER);

    EXPECT_EQ(res_->SetDefinition(nullptr), E_FAIL);
    EXPECT_EQ(res_->GetDefinition(&given), S_OK);
    EXPECT_EQ(given, def_.Get());

    res_.Reset();
    EXPECT_EQ(RefCount(def_.Get()), before);
}

// A definition object that cannot give its member length.
class NoLengthDefinition : public timberfw::CoEu5MembDef {
public:
    HRESULT GetMemberLength(double*) override { return E_FAIL; }
};

// A read that fails half way answers E_FAIL and keeps the definition and the object held before.
TEST_F(MembResData, AFailedDefinitionReadKeepsWhatWasHeld)
{
    SetDefinition(PlainBeamDefinition());
    platform::ComPtr<IQDsnMembDef> other;
    ASSERT_EQ(platform::ComObject<NoLengthDefinition>::Create(nullptr, other.Out()), S_OK);
    static_cast<timberfw::CoEu5MembDef*>(other.Get())->Definition().FinLimitY = 123.0;
    const ULONG before = RefCount(other.Get());
    EXPECT_EQ(res_->SetDefinition(other.Get()), E_FAIL);
    IQDsnMembDef* given = nullptr;
    EXPECT_EQ(res_->GetDefinition(&given), S_OK);
    EXPECT_EQ(given, def_.Get());
    EXPECT_EQ(ResObject().Definition().FinLimitY, PlainBeamDefinition().FinLimitY);
    EXPECT_EQ(ResObject().Definition().MemberLength, 4.0);
    EXPECT_EQ(RefCount(other.Get()), before);  // not held
}

// Each data object is held with one reference while bound, handed out borrowed and released
// with the results object; null binds nothing.
TEST_F(MembResData, DataObjectsAreHeldAndHandedOutBorrowed)
{
    Bind("core_beam.json");
    IUnknown* objects[] = {objects_.member.Get(), objects_.section.Get(), objects_.forces.Get()};
    ULONG before[3];
    for (int i = 0; i < 3; ++i) before[i] = RefCount(objects[i]);
    ASSERT_EQ(res_->BindMember(objects_.member.Get()), S_OK);
    ASSERT_EQ(res_->BindSection(objects_.section.Get()), S_OK);
    ASSERT_EQ(res_->BindForces(objects_.forces.Get()), S_OK);
    HostMemberData* member = nullptr;
    HostSectionData* section = nullptr;
    HostForcesData* forces = nullptr;
    EXPECT_EQ(res_->GetMember(&member), S_OK);
    EXPECT_EQ(res_->GetSection(&section), S_OK);
    EXPECT_EQ(res_->GetForces(&forces), S_OK);
    EXPECT_EQ(member, objects_.member.Get());
    EXPECT_EQ(section, objects_.section.Get());
    EXPECT_EQ(forces, objects_.forces.Get());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(RefCount(objects[i]), before[i] + 1) << i;

    EXPECT_EQ(res_->BindMember(nullptr), E_FAIL);
    EXPECT_EQ(res_->BindSection(nullptr), E_FAIL);
    EXPECT_EQ(res_->BindForces(nullptr), E_FAIL);
    EXPECT_EQ(res_->GetMember(&member), S_OK);
    EXPECT_EQ(member, objects_.member.Get());
    EXPECT_EQ(res_->GetMember(nullptr), E_POINTER);
    EXPECT_EQ(res_->GetSection(nullptr), E_POINTER);
    EXPECT_EQ(res_->GetForces(nullptr), E_POINTER);

    res_.Reset();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(RefCount(objects[i]), before[i]) << i;
}

// The unit service is held, its unit system passed on (its slot 7); a null one binds nothing.
TEST_F(MembResData, UnitServiceHeldAndInitialised)
{
    EXPECT_EQ(res_->InitUnits(1), S_OK);  // none bound: nothing to pass on
    const auto units = host::MakeHostObject<host::UnitService>();
    units->Log().StartLogging();
    const ULONG before = RefCount(units.Get());
    EXPECT_EQ(res_->SetUnitService(nullptr), E_FAIL);
    ASSERT_EQ(res_->SetUnitService(units.Get()), S_OK);
    EXPECT_GT(RefCount(units.Get()), before);
    EXPECT_EQ(res_->InitUnits(2), S_OK);
    EXPECT_EQ(units->Log().ArgsOf(kSlotInit), (std::vector<std::string>{"2"}));
    res_.Reset();
    EXPECT_EQ(RefCount(units.Get()), before);
}

// The number is kept whether or not its library loads.
TEST_F(MembResData, LanguageLoadsItsLibrary)
{
    Write("timberfw_001.dll");
    BindHost();
    EXPECT_EQ(res_->SetLanguage(1), S_OK);
    EXPECT_EQ(ResObject().Language(), 1);
    EXPECT_EQ(res_->SetLanguage(7), E_FAIL);
    EXPECT_EQ(ResObject().Language(), 7);
}

// The calculation's results object, made by the module's results class, loads the calculation's
// record: its status and ratio are the calculation's.
class CalculationResults : public MembCalcObjectTest {
protected:
    void SetUp() override
    {
        MembCalcObjectTest::SetUp();
        platform::ComPtr<IClassFactory> factory;
        ASSERT_EQ(platform::CreateHostClassFactory<timberfw::CoEu5MembRes>(factory.Out()), S_OK);
        ASSERT_EQ(CoRegisterClassObject(timberfw_test::kTestMembResClass, factory.Get(), CLSCTX_INPROC_SERVER,
                                        REGCLS_MULTIPLEUSE, &cookie_),
                  S_OK);
    }
    void TearDown() override
    {
        CoRevokeClassObject(cookie_);
        MembCalcObjectTest::TearDown();
    }
    DWORD cookie_ = 0;
};

TEST_F(CalculationResults, CreateResultsGivesAWorkingResultsObject)
{
    Bind("core_beam.json");
    const LONG status = Calculate();
    const double ratio = Ratio();
    platform::ComPtr<IQDsnMembRes> results;
    ASSERT_EQ(calc_->CreateResults(results.Out()), S_OK);
    ASSERT_TRUE(results);
    LONG answered = 99;
    EXPECT_EQ(results->GetStatus(0, &answered), S_OK);
    EXPECT_EQ(answered, status);
    double value = -1.0;
    EXPECT_EQ(results->GetResultValue(2, &value), S_OK);
    EXPECT_EQ(value, ratio);
    EXPECT_EQ(results->SetDefinition(def_.Get()), S_OK);
    EXPECT_EQ(results->BindMember(objects_.member.Get()), S_OK);
    EXPECT_EQ(static_cast<timberfw::CoEu5MembRes*>(results.Get())->Definition().MemberLength, 4.0);
}

// A stopped run's results say "not checked", as the calculation did.
TEST_F(CalculationResults, AStoppedRunIsNotCheckedInItsResults)
{
    BindChanged("core_beam.json", &RoundSectionInFire);
    EXPECT_EQ(Calculate(), timberfw::kStatusNotChecked);
    platform::ComPtr<IQDsnMembRes> results;
    ASSERT_EQ(calc_->CreateResults(results.Out()), S_OK);
    LONG answered = 99;
    EXPECT_EQ(results->GetStatus(0, &answered), S_OK);
    EXPECT_EQ(answered, -2);
}

// The texts a results object names the case of a cause with: the line's symbol, the nature's
// cause with its case, and the case by its combination or, without one, some case of the set.
constexpr const char* kCauseScript = R"(RESOURCE-SCRIPT 1
STRINGTABLE
  21006 "FY = %s %s %c L/%s = %s %s"
  21767 "nature of %s"
  21793 "case %s in %s"
  21794 "some case"
END
)";

// Every string a data stream holds, in order.
std::vector<std::string> StringsOf(host::DataStream& stream)
{
    LONG count = 0;
    EXPECT_EQ(stream.GetCount(STREAM_CHANNEL_STRINGS, &count), S_OK);
    std::vector<std::string> strings;
    for (LONG i = 0; i < count; ++i) {
        platform::BStr text;
        EXPECT_EQ(stream.ReadString(text.Out()), S_OK);
        strings.push_back(text.ToUtf8());
    }
    return strings;
}

// W, case 3 of the combination G+W, has no nature the host codes; G+Q fails the final deflection
// at 2.0 (64 mm against L/125 = 32 mm of the 4 m beam, the engine's tests work it). The results
// object holds the record, whose texts are cases or nothing, and beside it the case of the cause,
// which names it where the rest of the check was not checked; a results object that loads the
// record alone names some case of the set.
TEST_F(CalculationResults, TheCaseOfACauseGoesBesideTheRecordNeverIntoIt)
{
    Write("timberfw_001.dll", kCauseScript);
    BindHost();
    Bind("defl_part_unread.json");
    HeldDefinition().DeflFlagsY = 0x1;
    HeldDefinition().FinLimitY = 125.0;
    ASSERT_EQ(calc_->SetDefinition(def_.Get()), S_OK);
    Calculate();
    EXPECT_EQ(CheckSection(), 0);
    EXPECT_EQ(CheckDeflections(1.0, 1.0), 0);
    EXPECT_NEAR(DeflectionRatio(), 2.0, 1e-12);
    platform::ComPtr<IQDsnMembRes> results;
    ASSERT_EQ(calc_->CreateResults(results.Out()), S_OK);

    const auto stream = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(results->Save(stream.Get()), S_OK);
    const std::vector<std::string> texts = StringsOf(*stream.Get());
    EXPECT_EQ(texts, (std::vector<std::string>{"1(1+0.6)*1 + 1*2", "", "", "", "", ""}));
    for (const std::string& text : texts)
        EXPECT_TRUE(std::ranges::none_of(text, [](unsigned char c) { return std::iscntrl(c) != 0; })) << text;

    const auto part = [this](IQDsnMembRes& object) {
        EXPECT_EQ(object.SetDefinition(def_.Get()), S_OK);
        EXPECT_EQ(object.SetLanguage(1), S_OK);
        platform::ComPtr<IDeflectionCheckParts> parts;
        EXPECT_EQ(object.QueryInterface(IDeflectionCheckParts::iid, parts.OutVoid()), S_OK);
        platform::BStr text;
        EXPECT_EQ(parts->GetUncheckedPart(0, text.Out()), S_OK);
        return text.ToUtf8();
    };
    EXPECT_EQ(part(*results.Get()), "FY: nature of case 3 in G+W");
    const auto again = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(results->Save(again.Get()), S_OK);
    ASSERT_EQ(results->Load(again.Get()), S_OK);
    EXPECT_EQ(part(*results.Get()), "FY: nature of some case");
}

}  // namespace
}  // namespace timberfwtest
