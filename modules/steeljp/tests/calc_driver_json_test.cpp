// The AIJ-ASD 05 whole checks through the calculation driver, over the reference host's objects
// of the member files examples/steeljp/aij_*.json: each file holds the member of one whole check
// of calc_whole_check_test.cpp, and the driver must find what that check finds there, by the
// same hand-worked numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/codefw/mcal_norm.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_classes.h"
#include "host/objects/host_object.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/member_json.h"
#include "hostapi/iqdsn_memb_def.h"
#include "modules/steeljp/calc/code_calc.h"
#include "modules/steeljp/calc/testing/expect_near.h"
#include "modules/steeljp/calc/testing/fake_check_accessors.h"
#include "modules/steeljp/calc/testing/sample_members.h"
#include "modules/steeljp/definition/memb_def_stream.h"
#include "modules/steeljp/steeljp_classes.h"
#include "modules/steeljp/tables/steeljp_tables.h"
#include "modules/steeljp/tests/module_fixture.h"
#include "platform/com/bstr.h"
#include "platform/com/comptr.h"
#include "platform/testing/test_paths.h"
#include "common/codefw/module_record.h"
#include "modules/steeljp/definition/steeljp_record.h"

namespace steeljp_test {
namespace {

using codefw::MCAL_Norm;
using platform::ComPtr;
using steeljp::CODE_Result;
using steeljp::CODE_ResultFields;
using steeljp::testing::FakeCheckAccessors;
using steeljp::testing::Near;

const fs::path kExamples = fs::path(test_paths::FromBin(STEELJP_EXAMPLES_DIR));

// What Calculate answers. The results record has its own scale: a driver status of 2 goes with
// record status 0 and a driver status of 3 with record status 1.
constexpr SHORT kDriverFailed = 2;
constexpr SHORT kDriverPassed = 3;

// A hand-worked value of the results record.
struct Worked {
    // Only labels a failed comparison; the value is found through the member pointer.
    const char* name;
    // A pointer to member lets one loop compare a different set of fields for each case. Only
    // fields of type double can be listed.
    double CODE_ResultFields::*field;
    double value;
};

// Ties a member file to the fake accessors that describe the same member. The first test uses the
// expected numbers, the second only the file and the fake.
struct MemberCase {
    const char* file;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*checkLevel)(FakeCheckAccessors&);  // the whole check's fake accessors
    SHORT driverStatus;
    LONG status;
    // Compared with both the driver's ratio and the governing ratio of the results record, which
    // have to agree.
    double ratio;
    // Message bits. Each message list of the module has one flag bit, and the bits set here decide
    // which lists receive the member.
    LONG flags;
    SHORT stressState;
    std::vector<Worked> worked;
};

// Expected numbers: the hand-worked values of calc_whole_check_test.cpp, case by case.
const MemberCase kCases[] = {
    // HSectionBeamColumnUnderNAndMy: the member ratio 0.845133 governs.
    {"aij_beam_column_h400.json",
     [](FakeCheckAccessors& a) {
         // Value 0 is the axial force and value 2 the moment: 200e3 over an area of 0.008337 gives
         // sigN, and 40e3 over a modulus of 0.001175 gives sigBy1. The governing ratio adds both
         // parts, each over its own buckling limit: 23.9894 / 54.1526 + 34.0426 / 84.6544 = 0.4430
         // + 0.4021 = 0.8451. The weaker axis supplies the first limit, as fcZ is below fcY.
         steeljp::testing::SetH400(a);
         a.Values({{0, 200e3}, {2, 40e3}});
     },
     kDriverPassed, 1, 0.845133, 0, 5,
     {{"sigN", &CODE_ResultFields::sigN, 23.9894e6},
      {"sigBy1", &CODE_ResultFields::sigBy1, 34.0426e6},
      {"ufsNMy", &CODE_ResultFields::ufsNMy, 0.370417},
      {"lamY", &CODE_ResultFields::lamY, 35.7373},
      {"lamZ", &CODE_ResultFields::lamZ, 131.335},
      {"fcY", &CODE_ResultFields::fcY, 145.340e6},
      {"fcZ", &CODE_ResultFields::fcZ, 54.1526e6},
      {"Me", &CODE_ResultFields::Me, 251767.0},
      {"fbY", &CODE_ResultFields::fbY, 84.6544e6},
      {"ufbNcMy1", &CODE_ResultFields::ufbNcMy1, 0.845133},
      {"webCheck", &CODE_ResultFields::webCheck, 0.603090},
      {"flangeCheck", &CODE_ResultFields::flangeCheck, 0.491403}}},
    // BeamWithMomentGradientFailsInLateralTorsionalBuckling: lb = 10 m, C = 1.3.
    {"aij_beam_lateral_buckling_h400.json",
     [](FakeCheckAccessors& a) {
         steeljp::testing::SetH400(a);
         a.memberLength = 10.0;
         a.def.loadType = 0;
         // The end moments 120e3 and 60e3 have the ratio 0.5, which lowers C to 1.75 - 1.05 * 0.5
         // + 0.3 * 0.25 = 1.3 and pLamB to 0.6 - 0.3 * 0.5 = 0.45. The bending stress 120e3 /
         // 0.001175 = 102.128e6 passes the strength check with 0.652 but is 1.6595 times fbY, so
         // lateral buckling alone fails the member.
         a.Values({{2, 120e3}, {40, 120e3}, {44, 60e3}});
     },
     kDriverFailed, 0, 1.65950, 0, 1,
     {{"lb", &CODE_ResultFields::lb, 10.0},
      {"C", &CODE_ResultFields::C, 1.3},
      {"pLamB", &CODE_ResultFields::pLamB, 0.45},
      {"Me", &CODE_ResultFields::Me, 156915.0},
      {"lamB", &CODE_ResultFields::lamB, 1.32654},
      {"fbY", &CODE_ResultFields::fbY, 61.5412e6},
      {"ufsMy", &CODE_ResultFields::ufsMy, 0.651879},
      {"ufbMy", &CODE_ResultFields::ufbMy, 1.65950}}},
    // TensionMemberWithNetAreaFactor: 141.114 N/mm² on the net area.
    {"aij_tension_net_area_h400.json",
     [](FakeCheckAccessors& a) {
         steeljp::testing::SetH400(a);
         // The factor reduces the area for the stress: 119.947e6 / 0.85 = 141.114e6, the value of
         // sigT, while sigNt stays on the full area.
         a.def.netAreaFactor = 0.85;
         // A negative force is tension. It shows up in sigNt, and the compression stress sigN
         // remains 0.
         a.Value(0, -1000e3);
     },
     kDriverPassed, 1, 0.900730, 0x1 | 0x2, 0,
     {{"sigNt", &CODE_ResultFields::sigNt, -119.947e6},
      {"sigN", &CODE_ResultFields::sigN, 0.0},
      {"ufsNt", &CODE_ResultFields::ufsNt, 0.900730},
      {"sigT", &CODE_ResultFields::sigT, 141.114e6}}},
    // AngleOverItsWidthThicknessLimit: the flexural buckling ratio governs, flag 0x8000 warns.
    {"aij_angle_l100_width_thickness.json",
     [](FakeCheckAccessors& a) {
         steeljp::testing::SetAngle100(a);
         // The width-thickness ratio 14.2857 exceeds its limit 12.9956, a check value of 1.09927.
         // It only raises a flag: the member still passes, and the governing ratio stays at the
         // 0.300332 of flexural buckling.
         a.Value(0, 50e3);
     },
     kDriverPassed, 1, 0.300332, 0x8000 | 0x2, 4,
     {{"ufsNc", &CODE_ResultFields::ufsNc, 0.234324},
      {"fc", &CODE_ResultFields::fc, 122.234e6},
      {"ufbN", &CODE_ResultFields::ufbN, 0.300332},
      {"flangeRatio", &CODE_ResultFields::flangeRatio, 14.2857},
      {"flangeRatioMax", &CODE_ResultFields::flangeRatioMax, 12.9956},
      {"flangeCheck", &CODE_ResultFields::flangeCheck, 1.09927}}},
};

// One value a check read, by accessor and argument.
struct Read {
    // The accessor name with its arguments, such as "GetValue(2)", so that two reads match only
    // when they asked for the same thing.
    std::string what;
    double value;

    // Compares the doubles exactly, without a tolerance: the host objects must deliver the same
    // numbers as the fake, not merely close ones.
    bool operator==(const Read&) const = default;
};

// Lets a failed EXPECT_EQ print the read as text. It has to stay in the namespace of Read to be
// found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Read& read)
{
    return out << read.what << " = " << read.value;
}

// The definition fields the checks read. Of a buckling type they only ask whether it is 11 (no
// flexural buckling): the files choose type 0 (factor 1), as the fake's default type 7 would
// send the member calculation to the adjoining members for its factor.
struct DefinitionField {
    const char* name;
    double (*get)(const steeljp::MembDefRecord&);
};

// The integer fields need the explicit double return type, since a lambda returning an integer
// type does not convert to the function pointer in DefinitionField. A field the checks start to
// read has to be added here, or a difference in it goes unnoticed.
const DefinitionField kDefinitionFields[] = {
    {"buckTypeY is 11", [](const steeljp::MembDefRecord& d) -> double { return d.buckTypeY == 11; }},
    {"buckTypeZ is 11", [](const steeljp::MembDefRecord& d) -> double { return d.buckTypeZ == 11; }},
    {"buckFactorY", [](const steeljp::MembDefRecord& d) { return d.buckFactorY; }},
    {"buckFactorZ", [](const steeljp::MembDefRecord& d) { return d.buckFactorZ; }},
    {"loadType", [](const steeljp::MembDefRecord& d) -> double { return d.loadType; }},
    {"latBuckType", [](const steeljp::MembDefRecord& d) -> double { return d.latBuckType; }},
    {"uppFlangeType", [](const steeljp::MembDefRecord& d) -> double { return d.uppFlangeType; }},
    {"uppFlangeFactor", [](const steeljp::MembDefRecord& d) { return d.uppFlangeFactor; }},
    {"lowFlangeType", [](const steeljp::MembDefRecord& d) -> double { return d.lowFlangeType; }},
    {"lowFlangeFactor", [](const steeljp::MembDefRecord& d) { return d.lowFlangeFactor; }},
    {"netAreaFactor", [](const steeljp::MembDefRecord& d) { return d.netAreaFactor; }},
    {"netModulusFactorY", [](const steeljp::MembDefRecord& d) { return d.netModulusFactorY; }},
    {"netModulusFactorZ", [](const steeljp::MembDefRecord& d) { return d.netModulusFactorZ; }},
    {"eccentricity", [](const steeljp::MembDefRecord& d) -> double { return d.eccentricity; }},
};

// Passes every accessor call on and keeps what it answered.
class RecordingAccessors final : public codefw::CheckAccessors {
public:
    // Keeps only a reference, so the source must outlive the recorder.
    explicit RecordingAccessors(codefw::CheckAccessors& source) : in_(source) {}

    const std::vector<Read>& Reads() const { return reads_; }

    // The checks read the fields straight from the returned record, where no accessor call could
    // be seen. The listed fields are therefore recorded each time the definition is handed out,
    // after a 1 or 0 for whether there is one. The record must be the module's own type for
    // RecordAs to be valid.
    const codefw::DefinitionRecord* GetDefinition() override
    {
        const codefw::DefinitionRecord* held = in_.GetDefinition();
        Keep("GetMembDef", held != nullptr ? 1.0 : 0.0);
        if (held != nullptr)
            for (const DefinitionField& f : kDefinitionFields)
                Keep(std::string("def.") + f.name, f.get(codefw::RecordAs<steeljp::MembDefRecord>(*held)));
        return held;
    }
    // The source answers first and the answer is then recorded. Calls the source makes on itself
    // do not pass through here, so the list holds only what the check asked for.
    double GetValue(int id) override { return Keep("GetValue", id, in_.GetValue(id)); }
    SHORT GetSectionShape() override { return Keep("GetSectionShape", in_.GetSectionShape()); }
    int GetSectionKind() override { return Keep("GetSectionKind", in_.GetSectionKind()); }
    double GetSectionValue(int id, int flag) override
    {
        return Keep("GetSectionValue", id, flag, in_.GetSectionValue(id, flag));
    }
    double GetSectionAxisValue(int id, int axis) override
    {
        return Keep("GetSectionAxisValue", id, axis, in_.GetSectionAxisValue(id, axis));
    }
    double GetMaterialValue(int item) override { return Keep("GetMaterialValue", item, in_.GetMaterialValue(item)); }
    bool HasCaseData() override { return Keep("HasCaseData", in_.HasCaseData()); }
    double GetCaseReal2() override { return Keep("GetCaseReal2", in_.GetCaseReal2()); }
    double GetCaseReal1() override { return Keep("GetCaseReal1", in_.GetCaseReal1()); }
    int GetCaseInt1() override { return Keep("GetCaseInt1", in_.GetCaseInt1()); }
    int GetCaseInt2() override { return Keep("GetCaseInt2", in_.GetCaseInt2()); }
    SHORT GetPointListCount(int list) override { return Keep("GetPointListCount", list, in_.GetPointListCount(list)); }
    SHORT IsPointListValid(int list) override { return Keep("IsPointListValid", list, in_.IsPointListValid(list)); }
    int GetConfigInt0() override { return Keep("GetConfigInt0", in_.GetConfigInt0()); }
    int GetConfigInt1() override { return Keep("GetConfigInt1", in_.GetConfigInt1()); }
    int GetConfigInt(int index) override { return Keep("GetConfigInt", index, in_.GetConfigInt(index)); }
    double GetConfigReal(int index) override { return Keep("GetConfigReal", index, in_.GetConfigReal(index)); }
    double GetSegmentLength() override { return Keep("GetSegmentLength", in_.GetSegmentLength()); }
    double GetValue2() override { return Keep("GetValue2", in_.GetValue2()); }
    int IsCaseKind1() override { return Keep("IsCaseKind1", in_.IsCaseKind1()); }
    double GetMemberLength() override { return Keep("GetMemberLength", in_.GetMemberLength()); }

private:
    // Returns the value in its own type, so the check sees the same bool, SHORT, int or double as
    // without the recorder. Only the stored copy becomes a double, which holds these integer types
    // exactly.
    template <class T>
    T Keep(const std::string& what, T value)
    {
        reads_.push_back({what, static_cast<double>(value)});
        return value;
    }
    // The number of arguments picks the overload, and both longer ones end in the two-argument
    // form that does the storing.
    template <class T>
    T Keep(const std::string& what, int arg, T value)
    {
        return Keep(what + "(" + std::to_string(arg) + ")", value);
    }
    template <class T>
    T Keep(const std::string& what, int arg1, int arg2, T value)
    {
        return Keep(what + "(" + std::to_string(arg1) + ", " + std::to_string(arg2) + ")", value);
    }

    codefw::CheckAccessors& in_;
    // In call order and never cleared, so one recorder serves one run of a check.
    std::vector<Read> reads_;
};

// Sets up a driver over host objects made from a member file. Each test loads the model, creates
// the host objects, constructs a driver and calls BindMember, which attaches the objects, passes
// the definition through BindDefinition and selects the first point. Only then can the driver
// answer a check.
class CalcDriverJson : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // The driver makes its own host stream for the configuration data.
        hostClasses_ = std::make_unique<host::HostClasses>();
        ASSERT_EQ(hostClasses_->Status(), S_OK);
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp, so the host classes are gone before the base
        // fixture cleans up.
        hostClasses_.reset();
        ModuleTest::TearDown();
    }

    // The host's definition of the file made through the module's own definition object, saved,
    // and loaded into the driver with the member length, as the member calculation reads it.
    // The files give every parameter the checks read, whatever the member type's defaults.
    void BindDefinition(MCAL_Norm& driver, const host::DefinitionValues& values)
    {
        ComPtr<IClassFactory> factory;
        // The definition object comes from the module's class object function, as it would for a
        // host, and not from a direct constructor call.
        ASSERT_EQ(getClassObject_(steeljp::CLSID_NormMembDef, IClassFactory::iid, factory.OutVoid()), S_OK);
        ComPtr<IQDsnMembDef> def;
        ASSERT_EQ(factory->CreateInstance(nullptr, IQDsnMembDef::iid, def.OutVoid()), S_OK);
        ASSERT_EQ(def->PutName(platform::BStr(values.name).Get()), S_OK);
        ASSERT_EQ(def->PutMemberLength(values.memberLength), S_OK);
        ASSERT_EQ(def->PutLengthFactor(1, values.bucklingLengthY), S_OK);
        ASSERT_EQ(def->PutLengthFactor(2, values.bucklingLengthZ), S_OK);
        ComPtr<host::DataStream> stream = host::CreateHostObject<host::DataStream>();
        ASSERT_TRUE(stream);
        for (const auto& [key, value, whole, typed] : values.parameters) {
            // The value as a long and as a double: the key reads the one of its kind.
            stream->Reset();
            // A whole value is written in both forms, so 11 gives the long 11 and the double 11.0,
            // while 0.85 gives the double only. The range test comes before the cast because
            // converting a double outside the range of LONG is undefined behaviour.
            if (value == std::trunc(value) && std::fabs(value) <= std::numeric_limits<LONG>::max())
                stream->WriteLong(static_cast<LONG>(value));
            stream->WriteDouble(value);
            ASSERT_EQ(def->ParamByName(platform::BStr(key).Get(), 1, stream.Get()), S_OK) << key;
        }
        ASSERT_EQ(def->Save(stream.Get()), S_OK);
        // Asks the definition object for the length instead of reusing the file's value, so the
        // driver works with what the module actually kept.
        double length = 0.0;
        ASSERT_EQ(def->GetMemberLength(&length), S_OK);
        // Read reports success as 1, not as an HRESULT.
        ASSERT_EQ(driver.Definition()->Read(stream.Get(), length, {}), 1);
        driver.SetMemberLength(length);
    }

    // The driver over the host's objects of the file, at its first point.
    void BindMember(MCAL_Norm& driver, const host::MemberHostObjects& objects, const host::MemberModel& model)
    {
        // The driver gets plain pointers from the ComPtr members of objects, which belong to the
        // caller and have to stay alive while the driver is used.
        driver.SetPointData(objects.forces.Get());
        driver.SetSection(objects.section.Get());
        driver.SetMaterial(objects.member.Get());
        driver.SetCaseData(objects.calcParams.Get());
        // A failed ASSERT in BindDefinition only leaves that function. This wrapper stops here as
        // well, so no point is selected on a driver with half a definition.
        ASSERT_NO_FATAL_FAILURE(BindDefinition(driver, model.definition));
        // The point is chosen in the forces object by an index from 0, and afterwards in the
        // driver.
        ASSERT_TRUE(objects.forces->SelectPoint(0));
        driver.SelectPoint(1, 1, 0, 0);
    }

    // Shared because the host objects are created from the same model whose definition and item
    // number the tests still read.
    static std::shared_ptr<const host::MemberModel> Load(const char* file)
    {
        return std::make_shared<const host::MemberModel>(host::LoadMemberFile(kExamples / file));
    }

    std::unique_ptr<host::HostClasses> hostClasses_;
};

// Runs the complete path from file to result and compares it at three levels: the driver's status
// and ratio, the results record of its check, and the message lists.
TEST_F(CalcDriverJson, DriverFindsTheWholeCheckResultsOfEachMemberFile)
{
    for (const MemberCase& c : kCases) {
        SCOPED_TRACE(c.file);
        const auto model = Load(c.file);
        // Declared before the driver, so that the driver is destroyed first and never outlives the
        // objects it points to.
        const host::MemberHostObjects objects = host::CreateMemberHostObjects(model);
        // A new driver for each file, so no result or message list carries over from the case
        // before.
        MCAL_Norm driver(&steeljp::CreateAijCheck, &steeljp::CreateDefinitionRecord, steeljp::kMessageLists,
                         steeljp::kHostValues);
        ASSERT_NO_FATAL_FAILURE(BindMember(driver, objects, *model));

        // Has to come first: the ratio, the check and its results record read below are those of
        // this calculation.
        EXPECT_EQ(driver.Calculate(), c.driverStatus);
        EXPECT_TRUE(Near(driver.GetRatio(), c.ratio));
        // Fatal, since the next lines dereference the check.
        ASSERT_NE(driver.GetCheck(), nullptr);
        EXPECT_EQ(driver.GetCheck()->MessageFlags(), c.flags);
        // The cast is not verified at run time. It relies on CreateAijCheck, passed to the driver
        // above, producing a CODE_Calc.
        const CODE_Result& r = static_cast<const steeljp::CODE_Calc&>(*driver.GetCheck()).Result();
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(Near(r.governingRatio, c.ratio));
        EXPECT_EQ(r.flags, c.flags);
        EXPECT_EQ(r.stressState, c.stressState);
        for (const Worked& w : c.worked) EXPECT_TRUE(Near(r.*w.field, w.value)) << w.name;
        // Every host call the checks made was answered.
        EXPECT_EQ(driver.GetError(), 0);

        // Each raised flag puts the member's item into its message list, and no other list.
        driver.CollectMessages();
        // Walks all lists, not only the raised ones. For the angle, 0x8000 | 0x2 puts the item
        // number into the lists with those bits and must leave the others empty; for the two cases
        // with flags 0 every list stays empty.
        for (std::size_t list = 0; list < steeljp::kMessageLists.lists.size(); ++list) {
            const bool raised = (c.flags & steeljp::kMessageLists.lists[list].flagBit) != 0;
            // Exactly one entry, so an item collected twice would fail as well.
            const std::vector<LONG> expected = raised ? std::vector<LONG>{model->itemNumber} : std::vector<LONG>{};
            EXPECT_EQ(driver.GetMessageLists()[list], expected) << "list " << list;
        }
    }
}

// The file gives the checks through the driver exactly what the whole check's fake accessors
// give them: every accessor call, with its arguments and its answer, in the same order.
TEST_F(CalcDriverJson, ChecksReadTheWholeCheckValuesFromEachMemberFile)
{
    for (const MemberCase& c : kCases) {
        SCOPED_TRACE(c.file);
        FakeCheckAccessors fake;
        // Fills the fake before the check runs; the recorder only refers to it and sees these
        // values.
        c.checkLevel(fake);
        RecordingAccessors fromFake(fake);
        steeljp::CODE_Calc checkLevel(fromFake);
        // Runs the check directly, without a driver, to obtain the reference list of reads.
        checkLevel.CheckMember();

        const auto model = Load(c.file);
        const host::MemberHostObjects objects = host::CreateMemberHostObjects(model);
        MCAL_Norm driver(&steeljp::CreateAijCheck, &steeljp::CreateDefinitionRecord, steeljp::kMessageLists,
                         steeljp::kHostValues);
        ASSERT_NO_FATAL_FAILURE(BindMember(driver, objects, *model));
        // The driver is itself a source of accessors, so the recorder can sit between it and a
        // check made by the test. Calculate is not called here; the driver is only bound and
        // asked.
        RecordingAccessors fromHost(driver);
        steeljp::CODE_Calc overHost(fromHost);
        overHost.CheckMember();

        // Two empty lists would match, so the comparison means something only if the check read at
        // least one value.
        ASSERT_FALSE(fromFake.Reads().empty());
        const std::vector<Read>& want = fromFake.Reads();
        const std::vector<Read>& got = fromHost.Reads();
        // Not fatal, so that with lists of different length the loop below still shows where they
        // part.
        EXPECT_EQ(got.size(), want.size());
        // Stops at the shorter list. The first mismatch is the one to look at, because a check may
        // branch on a value it read and then ask for different things.
        for (std::size_t i = 0; i < want.size() && i < got.size(); ++i) EXPECT_EQ(got[i], want[i]) << "read " << i;
        EXPECT_EQ(driver.GetError(), 0);
    }
}

}  // namespace
}  // namespace steeljp_test
