// The framework's definition object over woodpol's record and tables: the slots that reach
// woodpol's own fields, its fixed answers, and the factors of the picture choices that Save
// writes after a change by name.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "common/codefw/co_norm_memb_def.h"
#include "modules/woodpol/definition/pn_memb_def_stream.h"
#include "modules/woodpol/definition/tests/pn_sample_record.h"
#include "platform/com/bstr.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

namespace {

using platform::ComPtr;
using woodpol::MembDefRecord;

class PnDefinitionObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(platform::ComObject<codefw::CoNormMembDef>::Create(nullptr, def_.Out()), S_OK);
    }

    // The definition loaded from a stream of record: a change by stream, not by name.
    void Load(const MembDefRecord& record)
    {
        auto stream = host::CreateHostObject<host::DataStream>();
        ASSERT_EQ(woodpol::WriteMemberDefinition(record, stream.Get()), 1);
        ASSERT_EQ(def_->Load(stream.Get()), S_OK);
    }

    // What Save writes, read back.
    MembDefRecord Saved()
    {
        auto stream = host::CreateHostObject<host::DataStream>();
        EXPECT_EQ(def_->Save(stream.Get()), S_OK);
        MembDefRecord record;
        EXPECT_EQ(woodpol::ReadMemberDefinition(stream.Get(), record, -1.0), 1);
        return record;
    }

    HRESULT PutKey(const char* name, LONG value)
    {
        auto stream = host::CreateHostObject<host::DataStream>();
        stream->WriteLong(value);
        return def_->ParamByName(platform::BStr(name).Get(), 1, stream.Get());
    }

    ComPtr<IQDsnMembDef> def_;
};

// Lengths 1 and 2 are the system lengths; 3 and 4 keep none: a put is accepted and ignored, a
// get answers 1.0; 5 is no length.
TEST_F(PnDefinitionObjectTest, LengthFactorsAreTheSystemLengths)
{
    EXPECT_EQ(def_->PutLengthFactor(1, 2.5), S_OK);
    EXPECT_EQ(def_->PutLengthFactor(2, -0.5), S_OK);
    EXPECT_EQ(def_->PutLengthFactor(4, 9.0), S_OK);
    EXPECT_EQ(def_->PutLengthFactor(5, 9.0), E_FAIL);
    double value = 0.0;
    EXPECT_EQ(def_->GetLengthFactor(3, &value), S_OK);
    EXPECT_EQ(value, 1.0);
    EXPECT_EQ(def_->GetLengthFactor(0, &value), E_FAIL);
    EXPECT_EQ(def_->GetLengthFactor(1, nullptr), E_POINTER);
    const MembDefRecord saved = Saved();
    EXPECT_EQ(saved.SystemLengthY, 2.5);
    EXPECT_EQ(saved.SystemLengthZ, -0.5);
    MembDefRecord expected;
    expected.SystemLengthY = 2.5, expected.SystemLengthZ = -0.5;
    EXPECT_EQ(saved, expected);
}

// The host's four limit entries: displacements x and y by axis, final deflections y and z by
// flange; the resultant and the instantaneous deflections are not reached.
TEST_F(PnDefinitionObjectTest, LimitEntriesReachTheDisplacementsAndFinalDeflections)
{
    EXPECT_EQ(def_->PutAxisFlag(1, 1), S_OK);
    EXPECT_EQ(def_->PutAxisValue(2, 175.0), S_OK);
    EXPECT_EQ(def_->PutFlangeFlag(4, 1), S_OK);
    EXPECT_EQ(def_->PutFlangeValue(3, 250.0), S_OK);
    EXPECT_EQ(def_->PutAxisFlag(3, 1), E_FAIL);
    EXPECT_EQ(def_->PutFlangeValue(2, 1.0), E_FAIL);
    EXPECT_EQ(def_->PutFlangeFlag(5, 1), E_FAIL);

    MembDefRecord expected;
    expected.DispXOn = 1, expected.DispYLimit = 175.0, expected.DeflZOn = 1, expected.DeflYLimit = 250.0;
    EXPECT_EQ(Saved(), expected);

    LONG on = -1;
    double value = 0.0;
    EXPECT_EQ(def_->GetAxisFlag(2, &on), S_OK);
    EXPECT_EQ(on, 0);
    EXPECT_EQ(def_->GetFlangeFlag(4, &on), S_OK);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(def_->GetAxisValue(1, &value), S_OK);
    EXPECT_EQ(value, 150.0);
    EXPECT_EQ(def_->GetFlangeValue(4, &value), S_OK);
    EXPECT_EQ(value, 200.0);
    EXPECT_EQ(def_->GetFlangeFlag(1, &on), E_FAIL);
    EXPECT_EQ(def_->GetAxisFlag(1, nullptr), E_POINTER);
}

// The check mode is the camber: 1 none, 2 the given values, 3 the computed ones.
TEST_F(PnDefinitionObjectTest, CheckModeIsTheCamber)
{
    LONG mode = 0;
    EXPECT_EQ(def_->GetCheckMode(&mode), S_OK);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(def_->PutCheckMode(3), S_OK);
    EXPECT_EQ(def_->GetCheckMode(&mode), S_OK);
    EXPECT_EQ(mode, 3);
    EXPECT_EQ(def_->PutModeValue(1, 0.012), S_OK);
    EXPECT_EQ(def_->PutModeValue(2, 0.004), S_OK);
    EXPECT_EQ(def_->PutModeValue(3, 1.0), E_FAIL);
    MembDefRecord saved = Saved();
    EXPECT_EQ(saved.CamberOn, 1);
    EXPECT_EQ(saved.CamberMode, 1);
    EXPECT_EQ(saved.CamberY, 0.012);
    EXPECT_EQ(saved.CamberZ, 0.004);
    EXPECT_EQ(def_->PutCheckMode(2), S_OK);
    EXPECT_EQ(def_->GetCheckMode(&mode), S_OK);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(def_->PutCheckMode(1), S_OK);
    EXPECT_EQ(def_->GetCheckMode(&mode), S_OK);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(Saved().CamberOn, 0);
    EXPECT_EQ(def_->PutCheckMode(4), E_FAIL);
    EXPECT_EQ(def_->GetCheckMode(nullptr), E_POINTER);
}

// A camber beyond any length of a member (1e12 m) or no number at all is refused where it enters,
// and the one held stays.
TEST_F(PnDefinitionObjectTest, ACamberBeyondAnyLengthIsRefused)
{
    ASSERT_EQ(def_->PutModeValue(1, -0.005), S_OK);
    for (double made : {-2.0e12, 2.0e300, std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(def_->PutModeValue(1, made), E_INVALIDARG) << made;
    EXPECT_EQ(Saved().CamberY, -0.005);
    EXPECT_EQ(def_->PutModeValue(2, -1.0e12), S_OK);
}

// A list's intervals count only while its length choice takes the list: buckling type 8 about
// the axes, flange type 5 along the flanges.
TEST_F(PnDefinitionObjectTest, PointCountFollowsTheChoiceOfPoints)
{
    for (LONG i = 1; i <= 3; ++i) ASSERT_EQ(def_->PutPoint(1, i, 0.25 * i, 1.0), S_OK);
    ASSERT_EQ(def_->PutPoint(4, 1, 0.5, 1.0), S_OK);
    ASSERT_EQ(def_->PutPoint(4, 2, -1.0, 1.0), S_OK);
    LONG count = -1;
    EXPECT_EQ(def_->GetPointCount(1, &count), S_OK);
    EXPECT_EQ(count, 0);  // SuppCondY 7
    ASSERT_EQ(PutKey("SuppCondY", 30), S_OK);  // type 8
    EXPECT_EQ(def_->GetPointCount(1, &count), S_OK);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(def_->GetPointCount(4, &count), S_OK);
    EXPECT_EQ(count, 0);  // LowFlange 0
    ASSERT_EQ(PutKey("LowFlange", 7), S_OK);  // type 5
    EXPECT_EQ(def_->GetPointCount(4, &count), S_OK);
    EXPECT_EQ(count, 1);
    ASSERT_EQ(PutKey("SuppCondY", 28), S_OK);  // type 7
    EXPECT_EQ(def_->GetPointCount(1, &count), S_OK);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(def_->GetPointCount(5, &count), E_FAIL);
}

// Option 1 is the deflection option, option 2 the pipe flag; the points editor's selection and
// flags are the record's.
TEST_F(PnDefinitionObjectTest, OptionsAndPointFlagsAreTheRecords)
{
    EXPECT_EQ(def_->PutOption1(1), S_OK);
    EXPECT_EQ(def_->PutOption2(1), S_OK);
    EXPECT_EQ(def_->PutPointsEnabled(2, 0), S_OK);
    EXPECT_EQ(def_->PutPointFlag(3, 2, 1), S_OK);
    LONG value = -1;
    EXPECT_EQ(def_->GetOption2(&value), S_OK);
    EXPECT_EQ(value, 1);
    const MembDefRecord saved = Saved();
    EXPECT_EQ(saved.DeflOption, 1);
    EXPECT_EQ(saved.IsPipe, 1);
    EXPECT_EQ(saved.PointsFlags, (255 & ~2) | (0x100 << 2));
}

// woodpol's fixed answers: no default load, no default positions, timber, every axis applies, no
// load level, no adjoining members, and buckling data exchange as nothing to do.
TEST_F(PnDefinitionObjectTest, FixedAnswersAreWoodpols)
{
    LONG value = -1;
    EXPECT_EQ(def_->GetNonDefaultLoad(&value), S_OK);
    EXPECT_EQ(value, 0);
    double first = 0.0, second = 0.0;
    EXPECT_EQ(def_->GetDefaultPointPositions(&first, &second), S_OK);
    EXPECT_EQ(first, -1.0);
    EXPECT_EQ(second, -1.0);
    EXPECT_EQ(def_->GetMaterialKind(&value), S_OK);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(def_->GetDefinitionVersion(&value), S_OK);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(def_->Reserved44(7, &value), S_OK);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(def_->GetSupportsLoadLevel(1, &value), S_OK);
    EXPECT_EQ(value, 0);
    for (LONG which = 1; which <= 4; ++which) {
        EXPECT_EQ(def_->GetAxisApplies(which, &value), S_OK) << which;
        EXPECT_EQ(value, 1) << which;
        EXPECT_EQ(def_->GetUsesAdjoining(which, &value), S_OK) << which;
        EXPECT_EQ(value, 0) << which;
    }
    EXPECT_EQ(def_->Reserved59(1, &value, 2), S_OK);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(def_->GetNonDefaultLoad(nullptr), E_POINTER);
    EXPECT_EQ(def_->GetDefaultPointPositions(nullptr, &second), E_POINTER);

    const MembDefRecord before = Saved();
    auto object = host::CreateHostObject<host::DataStream>();
    for (LONG which : {1, 2, 3, 4}) {
        EXPECT_EQ(def_->ExportBuckling(which, object.Get()), S_OK) << which;
        EXPECT_EQ(def_->ImportBuckling(which, nullptr), S_OK) << which;
    }
    EXPECT_EQ(Saved(), before);
}

// After a change by name, Save writes the factor of each choice from the picture tables: kind 0
// for the axes (1.0, 0.7, 0.85, 1.5, 2.0, 1.0, 0.8, 1.0, 1.0 by type), kind 2 for the flanges
// (1.0, 0.85, 0.6 for types 0 to 2); the user's choices (axis type 1000, flange type 3) and the
// flange markers (types 4 and 5) keep the factor.
TEST_F(PnDefinitionObjectTest, SaveAfterAChangeByNameTakesThePicturesFactors)
{
    MembDefRecord base;
    base.SuppCondY = base.SuppCondZ = 1000;
    base.UppFlange = base.LowFlange = 3;
    base.CoefY = 2.5, base.CoefZ = 3.5, base.UppFlangeCoef = 0.45, base.LowFlangeCoef = 0.55;
    struct Case {
        const char* key;
        LONG host;
        double coefY, coefZ, upp, low;
    };
    const Case cases[] = {
        // Host code 1 is buckling type 0 (factor 1.0); host code 5 is type 1 (0.7).
        {"SuppCondY", 1, 1.0, 3.5, 0.45, 0.55},
        {"SuppCondY", 5, 0.7, 3.5, 0.45, 0.55},
        {"SuppCondZ", 2, 2.5, 0.85, 0.45, 0.55},   // type 2
        {"SuppCondZ", 19, 2.5, 1.5, 0.45, 0.55},   // type 3
        {"SuppCondY", 8, 2.0, 3.5, 0.45, 0.55},    // type 4
        {"SuppCondY", 15, 1.0, 3.5, 0.45, 0.55},   // type 5
        {"SuppCondZ", 17, 2.5, 0.8, 0.45, 0.55},   // type 6
        {"SuppCondY", 28, 1.0, 3.5, 0.45, 0.55},   // type 7: no flexural buckling
        {"SuppCondY", 30, 1.0, 3.5, 0.45, 0.55},   // type 8: the points
        {"SuppCondY", 12, 2.5, 3.5, 0.45, 0.55},   // 1000: the user's factor stays
        {"UppFlange", 3, 2.5, 3.5, 1.0, 0.55},     // type 0
        {"UppFlange", 2, 2.5, 3.5, 0.85, 0.55},    // type 1
        {"LowFlange", 0, 2.5, 3.5, 0.45, 0.6},     // type 2
        {"LowFlange", 5, 2.5, 3.5, 0.45, 0.55},    // type 3: the user's factor
        {"UppFlange", 6, 2.5, 3.5, 0.45, 0.55},    // type 4: no lateral buckling, a marker
        {"LowFlange", 7, 2.5, 3.5, 0.45, 0.55},    // type 5: the bracing points, a marker
        {"Anetto", 0, 2.5, 3.5, 0.45, 0.55},       // any change by name recomputes; these stay
    };
    for (const Case& c : cases) {
        Load(base);
        if (std::string(c.key) == "Anetto") {
            auto stream = host::CreateHostObject<host::DataStream>();
            stream->WriteDouble(0.9);
            ASSERT_EQ(def_->ParamByName(platform::BStr(c.key).Get(), 1, stream.Get()), S_OK);
        } else {
            ASSERT_EQ(PutKey(c.key, c.host), S_OK) << c.key << " " << c.host;
        }
        const MembDefRecord saved = Saved();
        EXPECT_EQ(saved.CoefY, c.coefY) << c.key << " " << c.host;
        EXPECT_EQ(saved.CoefZ, c.coefZ) << c.key << " " << c.host;
        EXPECT_EQ(saved.UppFlangeCoef, c.upp) << c.key << " " << c.host;
        EXPECT_EQ(saved.LowFlangeCoef, c.low) << c.key << " " << c.host;
    }
}

// Without a change by name Save keeps the factors as loaded, and a refused value changes nothing.
TEST_F(PnDefinitionObjectTest, SaveWithoutAChangeByNameKeepsTheFactors)
{
    MembDefRecord loaded;
    loaded.SuppCondY = 1;  // type 1, whose picture factor is 0.7
    loaded.CoefY = 2.5;
    loaded.UppFlange = 1;  // 0.85
    loaded.UppFlangeCoef = 0.45;
    Load(loaded);
    EXPECT_EQ(Saved(), loaded);
    EXPECT_EQ(PutKey("SuppCondY", 40), E_INVALIDARG);
    EXPECT_EQ(PutKey("NoSuchKey", 1), E_FAIL);
    EXPECT_EQ(Saved(), loaded);
    // The next change by name takes the pictures' factors, and a later save keeps them.
    ASSERT_EQ(PutKey("DoVerify", 1), S_OK);
    MembDefRecord expected = loaded;
    expected.DoVerify = 1, expected.CoefY = 0.7, expected.UppFlangeCoef = 0.85;
    EXPECT_EQ(Saved(), expected);
    Load(loaded);
    EXPECT_EQ(Saved(), loaded);
}

// The key list is the record's; a load that breaks off keeps the definition as it was.
TEST_F(PnDefinitionObjectTest, KeysAndLoads)
{
    auto names = host::CreateHostObject<host::DataStream>();
    names->WriteLong(5);
    ASSERT_EQ(def_->GetParamNames(names.Get()), S_OK);
    const hostexchange::Channels listed = hostexchange::ContentsOf(names.Get());
    EXPECT_TRUE(listed.longs.empty());
    EXPECT_EQ(listed.strings.size(), 38u);

    Load(woodpol_test::SampleRecord());
    auto whole = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(def_->Save(whole.Get()), S_OK);
    hostexchange::Channels cut = hostexchange::ContentsOf(whole.Get());
    cut.longs.pop_back();
    ComPtr<IQDsnMembDef> other;
    ASSERT_EQ(platform::ComObject<codefw::CoNormMembDef>::Create(nullptr, other.Out()), S_OK);
    EXPECT_EQ(other->Load(hostexchange::StreamWith(cut).Get()), E_FAIL);
    BSTR name = nullptr;
    ASSERT_EQ(other->GetName(&name), S_OK);
    EXPECT_EQ(platform::BstrToUtf8(name), "");
    SysFreeString(name);
    EXPECT_EQ(other->Load(whole.Get()), S_OK);
    ASSERT_EQ(other->GetName(&name), S_OK);
    EXPECT_EQ(platform::BstrToUtf8(name), "Purlin P1");
    SysFreeString(name);
}

}  // namespace
