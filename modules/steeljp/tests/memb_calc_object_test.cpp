// The member calculation object of the module, made by its code service: its fixed answers, null
// pointers, the reading of the definition, the adjoining-members slot and the messages. The member
// is the reference host's beam_column_h300.json at its first point: N = 200 kN on H-300x150x6.5x9,
// A = 4.678e-3 m², Iz = 5.08e-6 m⁴, F = 235 N/mm², Lambda = 119.789.
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "common/codefw/definition_record_read.h"
#include "common/codefw/module_record.h"
#include "host/objects/call_log.h"
#include "host/objects/client_site.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_classes.h"
#include "host/objects/host_object.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/member_json.h"
#include "host/objects/section_data.h"
#include "hostapi/iqdsn_client.h"
#include "modules/steeljp/definition/steeljp_record.h"
#include "modules/steeljp/steeljp_classes.h"
#include "modules/steeljp/tests/code_service_fixture.h"
#include "modules/steeljp/tests/fake_steeljp_memb_def.h"
#include "platform/com/bstr.h"
#include "platform/com/comptr.h"

namespace steeljp_test {
namespace {

using platform::BStr;
using platform::ComPtr;

// sigC = 200e3 / 4.678e-3 = 42.7533 N/mm². About z, 2 m between the braces:
// iz = sqrt(5.08e-6 / 4.678e-3) = 0.0329535 m, lamZ = 60.6916, (lamZ / Lambda)² = 0.256700,
// nu = 1.67113, fcZ = (1 - 0.4 · 0.256700) · 235 / 1.67113 = 126.184 N/mm²:
// ufbN = 42.7533 / 126.184 = 0.338817 (the section ratio 42.7533 / 156.667 = 0.272893 is less).
constexpr double kRatioAtFoot = 0.338817;
// With the buckling length about z twice the member length, lkZ = 0.5 · 8 m = 4 m:
// lamZ = 121.383 > Lambda, fcZ = 0.277 · 235 / 1.02679 = 63.3966 N/mm², ufbN = 0.674379.
constexpr double kRatioAtFootLongerZ = 0.674379;

class MembCalcObject : public CodeServiceTest {
protected:
    void SetUp() override
    {
        CodeServiceTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(service_->CreateMemberCalc(calc_.Out()), S_OK);
    }

    void TearDown() override
    {
        calc_.Reset();
        def_.Reset();
        CodeServiceTest::TearDown();
    }

    // The file's definition made through the code service, as the host hands it over.
    void MakeDefinition()
    {
        ASSERT_EQ(service_->CreateMemberDefinition(model_->definition.memberType, def_.Out()), S_OK);
        ASSERT_EQ(def_->PutName(BStr(model_->definition.name).Get()), S_OK);
        ASSERT_EQ(def_->PutMemberLength(model_->definition.memberLength), S_OK);
        ASSERT_EQ(def_->PutLengthFactor(1, model_->definition.bucklingLengthY), S_OK);
        ASSERT_EQ(def_->PutLengthFactor(2, model_->definition.bucklingLengthZ), S_OK);
        for (const auto& [key, value, whole, typed] : model_->definition.parameters)
            ASSERT_EQ(PutKey(key.c_str(), LONG(value)), S_OK);
    }

    HRESULT PutKey(const char* key, LONG value)
    {
        ComPtr<host::DataStream> stream = host::CreateHostObject<host::DataStream>();
        stream->WriteLong(value);
        return def_->ParamByName(BStr(key).Get(), 1, stream.Get());
    }

    void BindHostData()
    {
        ASSERT_EQ(calc_->BindMember(objects_.member.Get()), S_OK);
        ASSERT_EQ(calc_->BindSection(objects_.section.Get()), S_OK);
        ASSERT_EQ(calc_->BindForces(objects_.forces.Get()), S_OK);
        ASSERT_EQ(calc_->BindCalcParams(objects_.calcParams.Get()), S_OK);
    }

    // The file's definition and the host data bound, the forces at the member's foot.
    void BindAtFoot()
    {
        ASSERT_NO_FATAL_FAILURE(MakeDefinition());
        ASSERT_NO_FATAL_FAILURE(BindHostData());
        ASSERT_EQ(calc_->SetDefinition(def_.Get()), S_OK);
        ASSERT_TRUE(objects_.forces->SelectPoint(0));
    }

    static int PropertyReads(host::SectionData& section)
    {
        return section.Log().CountOf(host::SectionData::SlotGetProperty);
    }

    // The ratio of one calculation and how many host streams it made (one per definition read).
    struct Calculated {
        LONG status;
        double ratio;
        std::size_t streams;
    };
    Calculated Calculate()
    {
        const std::size_t before = hostClasses_->StreamsCreated();
        Calculated c{99, -1.0, 0};
        EXPECT_EQ(calc_->Calculate(&c.status), S_OK);
        EXPECT_EQ(calc_->GetRatio(&c.ratio), S_OK);
        c.streams = hostClasses_->StreamsCreated() - before;
        return c;
    }

    // A definition object of another implementation holding the file's definition (made
    // first), as stored: the module reads it through a host stream.
    ComPtr<steeljp_test::FakeMembDef> ForeignDefinition()
    {
        auto foreign = host::CreateHostObject<steeljp_test::FakeMembDef>();
        const ComPtr<codefw::IDefinitionRecordSource> source = codefw::RecordSourceOf(def_.Get());
        const std::unique_ptr<codefw::DefinitionRecord> copy = steeljp::CreateDefinitionRecord();
        EXPECT_TRUE(source && SUCCEEDED(source->CopyRecord(copy.get())));
        foreign->record = codefw::RecordAs<steeljp::MembDefRecord>(*copy);
        foreign->memberLength = model_->definition.memberLength;
        return foreign;
    }

    ComPtr<IQDsnMembCalc> calc_;
    ComPtr<IQDsnMembDef> def_;
};

TEST_F(MembCalcObject, FixedAnswers)
{
    const struct {
        std::function<HRESULT(LONG*)> slot;
        LONG value;
    } cases[] = {
        {[&](LONG* v) { return calc_->CanCalculate(v); }, 1},   {[&](LONG* v) { return calc_->CanUseAdjoining(v); }, 1},
        {[&](LONG* v) { return calc_->CanGroupDesign(v); }, 1}, {[&](LONG* v) { return calc_->CanOptimise(v); }, 1},
        {[&](LONG* v) { return calc_->CanReport(v); }, 1},      {[&](LONG* v) { return calc_->GetNeedsForces(v); }, 0},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        LONG value = 99;
        EXPECT_EQ(cases[i].slot(&value), S_OK) << i;
        EXPECT_EQ(value, cases[i].value) << i;
    }
    LONG kind = 0;
    EXPECT_EQ(calc_->GetMessageKind(3, &kind), S_OK);
    EXPECT_EQ(kind, 1);
    // Slots the framework does not use leave their out values alone.
    LONG result = 7;
    double ratio = 7.0;
    EXPECT_EQ(calc_->CheckSection(nullptr, &result), S_OK);
    EXPECT_EQ(calc_->CheckDeflections(1.0, 2.0, &result), S_OK);
    EXPECT_EQ(calc_->GetDeflectionRatio(&ratio), S_OK);
    EXPECT_EQ(result, 7);
    EXPECT_EQ(ratio, 7.0);
    EXPECT_EQ(calc_->UpdateMessages(0), S_OK);
    EXPECT_EQ(calc_->UpdateMessages(2), S_OK);
    EXPECT_EQ(calc_->SelectPoint(1, 2, 3, 4), S_OK);
}

TEST_F(MembCalcObject, NullOutPointersAreRefused)
{
    const std::vector<std::function<HRESULT()>> slots = {
        [&] { return calc_->CanCalculate(nullptr); },
        [&] { return calc_->CanUseAdjoining(nullptr); },
        [&] { return calc_->CanGroupDesign(nullptr); },
        [&] { return calc_->CanOptimise(nullptr); },
        [&] { return calc_->CanReport(nullptr); },
        [&] { return calc_->Calculate(nullptr); },
        [&] { return calc_->GetRatio(nullptr); },
        [&] { return calc_->GetNeedsForces(nullptr); },
        [&] { return calc_->CheckSection(nullptr, nullptr); },
        [&] { return calc_->CheckDeflections(0.0, 0.0, nullptr); },
        [&] { return calc_->GetDeflectionRatio(nullptr); },
        [&] { return calc_->CreateResults(nullptr); },
        [&] { return calc_->GetMessageCount(nullptr); },
        [&] { return calc_->GetMessageText(1, 1, nullptr); },
        [&] { return calc_->GetMessageKind(1, nullptr); },
    };
    for (std::size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(slots[i](), E_POINTER) << "case " << i;
}

TEST_F(MembCalcObject, WithoutHostDataNothingIsCheckable)
{
    const Calculated c = Calculate();
    EXPECT_EQ(c.status, -2);
    EXPECT_EQ(c.ratio, 0.0);
    LONG count = -1;
    EXPECT_EQ(calc_->GetMessageCount(&count), S_OK);
    EXPECT_EQ(count, 0);
    BStr text;
    EXPECT_EQ(calc_->GetMessageText(1, 1, text.Out()), E_FAIL);
    EXPECT_EQ(text.Get(), nullptr);
}

// The module's own definition object hands its record over without a host stream; what a full
// read takes shows in the ratio. An absolute length about z of 8 m is twice the member length.
TEST_F(MembCalcObject, DefinitionIsReadOnceWhileItsNameStays)
{
    ASSERT_NO_FATAL_FAILURE(BindAtFoot());
    Calculated c = Calculate();
    EXPECT_EQ(c.status, 1);
    EXPECT_NEAR(c.ratio, kRatioAtFoot, 1e-6);
    EXPECT_EQ(c.streams, 0u);

    // Under the same name only relative buckling lengths are taken again.
    ASSERT_EQ(def_->PutLengthFactor(2, 8.0), S_OK);
    EXPECT_NEAR(Calculate().ratio, kRatioAtFoot, 1e-6);
    ASSERT_EQ(def_->PutLengthFactor(2, -2.0), S_OK);
    EXPECT_NEAR(Calculate().ratio, kRatioAtFootLongerZ, 1e-6);
    ASSERT_EQ(def_->PutLengthFactor(2, 4.0), S_OK);
    EXPECT_NEAR(Calculate().ratio, kRatioAtFootLongerZ, 1e-6);

    // Collected messages, another name or another binding read it whole again.
    ASSERT_EQ(calc_->UpdateMessages(1), S_OK);
    EXPECT_NEAR(Calculate().ratio, kRatioAtFoot, 1e-6);
    ASSERT_EQ(def_->PutLengthFactor(2, 8.0), S_OK);
    ASSERT_EQ(def_->PutName(BStr("C2").Get()), S_OK);
    EXPECT_NEAR(Calculate().ratio, kRatioAtFootLongerZ, 1e-6);
    ASSERT_EQ(def_->PutLengthFactor(2, 4.0), S_OK);
    ASSERT_EQ(calc_->SetDefinition(def_.Get()), S_OK);
    c = Calculate();
    EXPECT_NEAR(c.ratio, kRatioAtFoot, 1e-6);
    EXPECT_EQ(c.streams, 0u);
}

// A definition object of another implementation is read through a host stream, as often.
TEST_F(MembCalcObject, AnotherDefinitionObjectIsReadThroughOneStreamPerRead)
{
    ASSERT_NO_FATAL_FAILURE(BindAtFoot());
    const ComPtr<steeljp_test::FakeMembDef> foreign = ForeignDefinition();
    ASSERT_EQ(calc_->SetDefinition(foreign.Get()), S_OK);
    Calculated c = Calculate();
    EXPECT_NEAR(c.ratio, kRatioAtFoot, 1e-6);
    EXPECT_EQ(c.streams, 1u);
    EXPECT_EQ(Calculate().streams, 0u);
    foreign->record.buckLengthZ = -2.0;
    c = Calculate();
    EXPECT_EQ(c.streams, 0u);
    EXPECT_NEAR(c.ratio, kRatioAtFootLongerZ, 1e-6);

    foreign->record.name = "C2";
    EXPECT_EQ(Calculate().streams, 1u);
    EXPECT_EQ(Calculate().streams, 0u);
    ASSERT_EQ(calc_->UpdateMessages(1), S_OK);
    EXPECT_EQ(Calculate().streams, 1u);
    ASSERT_EQ(calc_->SetDefinition(foreign.Get()), S_OK);
    EXPECT_EQ(Calculate().streams, 1u);
    EXPECT_EQ(foreign->saves, 4);
}

TEST_F(MembCalcObject, AFailedReadMakesThePointNotCheckable)
{
    ASSERT_NO_FATAL_FAILURE(BindAtFoot());
    const ComPtr<steeljp_test::FakeMembDef> foreign = ForeignDefinition();
    ASSERT_EQ(calc_->SetDefinition(foreign.Get()), S_OK);
    EXPECT_NEAR(Calculate().ratio, kRatioAtFoot, 1e-6);

    // Without a host stream the renamed definition cannot be read: the record held before is not
    // the member's, so the point is not checked on it, and the next calculation tries again.
    foreign->record.buckLengthZ = -2.0;
    foreign->record.name = "C2";
    hostClasses_.reset();
    LONG status = 0;
    double ratio = 1.0;
    EXPECT_EQ(calc_->Calculate(&status), S_OK);
    EXPECT_EQ(status, -2);
    EXPECT_EQ(calc_->GetRatio(&ratio), S_OK);
    EXPECT_EQ(ratio, 0.0);
    hostClasses_ = std::make_unique<host::HostClasses>();
    const Calculated c = Calculate();
    EXPECT_EQ(c.streams, 1u);
    EXPECT_NEAR(c.ratio, kRatioAtFootLongerZ, 1e-6);
}

// The section of the example is constant (kind 0): its values are asked of the host once while
// the same section object stays bound, and afresh when a section object is bound again.
TEST_F(MembCalcObject, AConstantSectionIsReadOnceWhileTheSameObjectIsBound)
{
    ASSERT_NO_FATAL_FAILURE(BindAtFoot());
    host::SectionData& section = *objects_.section.Get();

    EXPECT_NEAR(Calculate().ratio, kRatioAtFoot, 1e-6);
    const int firstPoint = PropertyReads(section);
    EXPECT_GT(firstPoint, 0);
    section.Log().Clear();
    EXPECT_NEAR(Calculate().ratio, kRatioAtFoot, 1e-6);
    ASSERT_EQ(calc_->UpdateMessages(1), S_OK);
    EXPECT_NEAR(Calculate().ratio, kRatioAtFoot, 1e-6);
    EXPECT_EQ(PropertyReads(section), 0);

    ASSERT_EQ(calc_->BindSection(objects_.section.Get()), S_OK);
    EXPECT_NEAR(Calculate().ratio, kRatioAtFoot, 1e-6);
    EXPECT_EQ(PropertyReads(section), firstPoint);

    const host::MemberHostObjects other = host::CreateMemberHostObjects(model_);
    ASSERT_EQ(calc_->BindSection(other.section.Get()), S_OK);
    EXPECT_NEAR(Calculate().ratio, kRatioAtFoot, 1e-6);
    EXPECT_NEAR(Calculate().ratio, kRatioAtFoot, 1e-6);
    EXPECT_EQ(PropertyReads(*other.section.Get()), firstPoint);
}

// A variable section (kind 1) with the example's values in every view is asked at every point.
TEST_F(MembCalcObject, AVariableSectionIsReadAtEveryPoint)
{
    ASSERT_NO_FATAL_FAILURE(MakeDefinition());
    ASSERT_NO_FATAL_FAILURE(BindHostData());
    auto variable = std::make_shared<host::MemberModel>(*model_);
    variable->section.kind = 1;
    for (LONG mode = 2; mode <= 7; ++mode) variable->section.properties[mode] = variable->section.properties[1];
    const host::MemberHostObjects objects = host::CreateMemberHostObjects(variable);
    ASSERT_EQ(calc_->BindSection(objects.section.Get()), S_OK);
    ASSERT_EQ(calc_->SetDefinition(def_.Get()), S_OK);
    ASSERT_TRUE(objects_.forces->SelectPoint(0));

    EXPECT_NEAR(Calculate().ratio, kRatioAtFoot, 1e-6);
    const int firstPoint = PropertyReads(*objects.section.Get());
    EXPECT_GT(firstPoint, 0);
    for (int point = 2; point <= 3; ++point) {
        objects.section->Log().Clear();
        EXPECT_NEAR(Calculate().ratio, kRatioAtFoot, 1e-6) << point;
        EXPECT_EQ(PropertyReads(*objects.section.Get()), firstPoint) << point;
    }
}

// A section call that fails makes the point not checkable, kept values or not, and the next point
// asks the host again.
TEST_F(MembCalcObject, AFailedSectionReadMakesThePointNotCheckable)
{
    ASSERT_NO_FATAL_FAILURE(BindAtFoot());
    host::SectionData& section = *objects_.section.Get();
    EXPECT_NEAR(Calculate().ratio, kRatioAtFoot, 1e-6);
    const int firstPoint = PropertyReads(section);

    const struct {
        const char* what;
        int slot;
        int nth;
    } cases[] = {{"the kind", host::SectionData::SlotGetSectionKind, 1},
                 {"the first property", host::SectionData::SlotGetProperty, 1},
                 {"the last property", host::SectionData::SlotGetProperty, firstPoint}};
    for (const auto& c : cases) {
        ASSERT_EQ(calc_->BindSection(objects_.section.Get()), S_OK);
        section.Log().Clear();
        section.Log().FailCall(c.slot, c.nth, E_FAIL);
        const Calculated failed = Calculate();
        EXPECT_EQ(failed.status, -2) << c.what;
        EXPECT_EQ(failed.ratio, 0.0) << c.what;
        section.Log().ClearFaults();
        section.Log().Clear();
        const Calculated next = Calculate();
        EXPECT_EQ(next.status, 1) << c.what;
        EXPECT_NEAR(next.ratio, kRatioAtFoot, 1e-6) << c.what;
        EXPECT_EQ(PropertyReads(section), firstPoint) << c.what;
    }
}

// The host as codecheck runs it: objects made without logging keep no calls, the stream factory
// only counts, and every stream the module made is released by the module itself.
TEST_F(MembCalcObject, AfterTheModuleReleasedItsObjectsTheHostHoldsNothing)
{
    host::CallLog::SetLoggingByDefault(false);  // the fixture's scope gives the earlier default back
    hostClasses_ = std::make_unique<host::HostClasses>();
    objects_ = host::CreateMemberHostObjects(model_);
    ASSERT_NO_FATAL_FAILURE(BindAtFoot());
    ComPtr<steeljp_test::FakeMembDef> foreign = ForeignDefinition();
    ASSERT_EQ(calc_->SetDefinition(foreign.Get()), S_OK);

    // One definition read through a stream per name: B1 (the file's), then C2; the second
    // calculation reads none.
    EXPECT_EQ(Calculate().streams, 1u);
    EXPECT_EQ(Calculate().streams, 0u);
    foreign->record.name = "C2";
    EXPECT_EQ(Calculate().streams, 1u);
    EXPECT_TRUE(hostClasses_->Streams().empty());  // counted above, none kept
    for (const host::CallLog* log : {&objects_.forces->Log(), &objects_.section->Log(), &objects_.member->Log(),
                                     &objects_.calcParams->Log()})
        EXPECT_FALSE(log->Logging());

    // Kept from here on, the streams show that the module lets go of each one.
    hostClasses_->KeepCreated();
    foreign->record.name = "C3";
    EXPECT_EQ(Calculate().streams, 1u);
    foreign->record.name = "C4";
    EXPECT_EQ(Calculate().streams, 1u);
    calc_.Reset();
    def_.Reset();
    foreign.Reset();
    const std::vector<ComPtr<host::DataStream>> kept = hostClasses_->Streams();
    ASSERT_EQ(kept.size(), 2u);
    for (const ComPtr<host::DataStream>& stream : kept) {
        EXPECT_EQ(stream->AddRef(), 3u);  // the factory's, the copy in kept and this one: none of the module
        stream->Release();
    }
}

TEST_F(MembCalcObject, AdjoiningMembersOnlyWhereAnAxisNeedsThem)
{
    // No definition bound: the default record's buckling type 7 takes its length from the adjoining
    // members, for which this host offers no buckling data.
    EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), E_FAIL);
    // The member types' definitions need none.
    ASSERT_NO_FATAL_FAILURE(MakeDefinition());
    ASSERT_EQ(calc_->SetDefinition(def_.Get()), S_OK);
    EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), S_OK);
    // "SuppCondY" 10 is buckling type 5 about y.
    ASSERT_EQ(PutKey("SuppCondY", 10), S_OK);
    ASSERT_EQ(def_->PutName(BStr("C3").Get()), S_OK);
    EXPECT_EQ(calc_->ComputeAdjoiningBuckling(), E_FAIL);
}

TEST_F(MembCalcObject, MessageListsShowTenNumbersAtMost)
{
    // The foot of the member has no bending: lateral-torsional buckling (switched on by the file's
    // "LaterBuck" 0) is not checked there, which raises message list 1.
    ASSERT_NO_FATAL_FAILURE(MakeDefinition());
    ASSERT_EQ(calc_->SetDefinition(def_.Get()), S_OK);
    std::vector<host::MemberHostObjects> items;
    for (LONG item = 1; item <= 12; ++item) {
        host::MemberModel model = *model_;
        model.itemNumber = 100 + item;
        items.push_back(host::CreateMemberHostObjects(std::make_shared<const host::MemberModel>(model)));
        objects_ = items.back();
        ASSERT_NO_FATAL_FAILURE(BindHostData());
        ASSERT_TRUE(objects_.forces->SelectPoint(0));
        EXPECT_EQ(Calculate().status, 1);
        ASSERT_EQ(calc_->UpdateMessages(1), S_OK);
        ASSERT_EQ(calc_->UpdateMessages(1), S_OK);  // the same item again adds nothing
    }
    LONG count = 0;
    EXPECT_EQ(calc_->GetMessageCount(&count), S_OK);
    EXPECT_EQ(count, 1);
    BStr text;
    EXPECT_EQ(calc_->GetMessageText(1, 1, text.Out()), S_OK);
    EXPECT_EQ(text.ToUtf8(), "Lateral-torsional buckling was not checked for: "
                             "101, 102, 103, 104, 105, 106, 107, 108, 109, 110 ... ");
    EXPECT_EQ(calc_->GetMessageText(2, 1, text.Out()), E_FAIL);
    EXPECT_EQ(calc_->GetMessageText(0, 1, text.Out()), E_FAIL);
    objects_ = {};
}

// A point without a section area is not checked, and the message of its item names the reason.
TEST_F(MembCalcObject, APointNotCheckedIsListedWithItsReason)
{
    ASSERT_NO_FATAL_FAILURE(MakeDefinition());
    ASSERT_EQ(calc_->SetDefinition(def_.Get()), S_OK);
    host::MemberModel model = *model_;
    model.section.properties[1][23] = 0.0;  // A
    objects_ = host::CreateMemberHostObjects(std::make_shared<const host::MemberModel>(model));
    ASSERT_NO_FATAL_FAILURE(BindHostData());
    ASSERT_TRUE(objects_.forces->SelectPoint(0));
    const Calculated c = Calculate();
    EXPECT_EQ(c.status, -2);
    EXPECT_EQ(c.ratio, 0.0);
    ASSERT_EQ(calc_->UpdateMessages(1), S_OK);
    LONG count = 0;
    EXPECT_EQ(calc_->GetMessageCount(&count), S_OK);
    EXPECT_EQ(count, 1);
    BStr text;
    EXPECT_EQ(calc_->GetMessageText(1, 1, text.Out()), S_OK);
    EXPECT_EQ(text.ToUtf8(), "Not checkable because the section area is not above 0: 12");
    objects_ = {};
}

TEST_F(MembCalcObject, NoResultsWithoutAHostStream)
{
    hostClasses_.reset();
    ComPtr<IQDsnMembRes> res;
    EXPECT_EQ(calc_->CreateResults(res.Out()), E_FAIL);
    EXPECT_FALSE(res);
    hostClasses_ = std::make_unique<host::HostClasses>();
}

}  // namespace
}  // namespace steeljp_test
