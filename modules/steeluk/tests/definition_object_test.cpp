// steeluk's member definition object: the factors a changed definition takes from its picture
// choices on save, the flanges' table by LaterBuck, the point counts, the slots that describe the
// axes taking their factors from the adjoining members, and the BS parameter object.
#include "common/codefw/co_norm_adjoin_service.h"
#include "hostapi/iqdsn_memb_params_bs59.h"
#include "modules/steeluk/tests/uk_objects_fixture.h"

namespace steeluk_test {
namespace {

using platform::ComPtr;
using steeluk::MembDefRecord;

class UkDefinitionObject : public UkObjectsTest {
protected:
    void SetUp() override
    {
        UkObjectsTest::SetUp();
        def_ = MakeDefinition();
        ASSERT_TRUE(def_);
    }
    void TearDown() override
    {
        def_.Reset();
        UkObjectsTest::TearDown();
    }
    MembDefRecord& Record() { return RecordOf(def_); }

    ComPtr<IQDsnMembDef> def_;
};

// A keyed put marks the definition changed; its save sets the factors of the choices. The stored
// factors start at 0.65 so that a factor kept shows.
TEST_F(UkDefinitionObject, SaveAfterAPutByNameTakesTheChoicesFactor)
{
    using P = steeluk::BS59_MembParams;
    const struct {
        const char* key;
        LONG hostCode;
        double P::*field;
        double expected;
    } cases[] = {
        // support condition 1: 0.85; 4 (adjoining members, -1.0) and 1000 (no picture) keep the
        // factor; 9: 1.0
        {"SuppCondY", 2, &P::CoefY, 0.85},
        {"SuppCondY", 10, &P::CoefY, 0.65},
        {"SuppCondY", 8, &P::CoefY, 0.65},
        {"SuppCondZ", 28, &P::CoefZ, 1.0},
        // moment-factor case 3 of mLT 0.925, of m 0.95; case 4 of m 0.8; case 5 -1.0 (from the
        // moments); case 0 and the user's 1000 keep the factor
        {"TypCoefmLT", 6, &P::CoefmLT, 0.925},
        {"TypCoefmY", 6, &P::CoefmY, 0.95},
        {"TypCoefmZ", 7, &P::CoefmZ, 0.8},
        {"TypCoefmLT", 8, &P::CoefmLT, -1.0},
        {"TypCoefmLT", 1, &P::CoefmLT, 0.65},
        {"TypCoefmLT", 11, &P::CoefmLT, 0.65},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.key << " " << c.hostCode);
        def_ = MakeDefinition();
        P& p = Record().params;
        p.CoefY = p.CoefZ = p.CoefmLT = p.CoefmY = p.CoefmZ = 0.65;
        ASSERT_EQ(PutLongKey(def_.Get(), c.key, c.hostCode), S_OK);
        ASSERT_EQ(Save(*def_.Get()), S_OK);
        EXPECT_EQ(Record().params.*c.field, c.expected);
    }
}

// The load level's value: level 0 is 1.0, 2 is 0.0, 4 is -1.0 and a level beyond the list 1.0;
// the user's levels 1 and 3 keep the value typed. An unchanged definition saves as it stands.
TEST_F(UkDefinitionObject, TheLoadLevelsValueIsSetOnSaveUnlessTheUserGivesIt)
{
    const struct {
        SHORT level;
        double value;
    } cases[] = {{0, 1.0}, {1, 0.4}, {2, 0.0}, {3, 0.4}, {4, -1.0}, {7, 1.0}};
    for (const auto& c : cases) {
        Record().params.LoadLevel = c.level;
        Record().params.LoadLevelValue = 0.4;
        ASSERT_EQ(PutLongKey(def_.Get(), "CurveY", 0), S_OK);
        ASSERT_EQ(Save(*def_.Get()), S_OK);
        EXPECT_EQ(Record().params.LoadLevelValue, c.value) << c.level;
    }
    Record().params.LoadLevel = 2;
    Record().params.LoadLevelValue = 0.4;
    Record().params.TypCoefmLT = 3;
    Record().params.CoefmLT = 0.5;
    ASSERT_EQ(Save(*def_.Get()), S_OK);
    EXPECT_EQ(Record().params.LoadLevelValue, 0.4);
    EXPECT_EQ(Record().params.CoefmLT, 0.5);
}

// The flanges' cases are the beam table's for LaterBuck 0 (host 0 or 1) and the cantilever
// table's for any other (host 2): a case's factor on save (beam case 7: 1.4, case 2: 1.0;
// cantilever case 16: 7.5), the points' and the user's cases keeping the factor typed.
TEST_F(UkDefinitionObject, TheFlangesFactorComesFromTheTableOfLaterBuck)
{
    const struct {
        LONG laterBuckHost;
        LONG flangeHost;  // case k is host code k + 8, the points 7, the user's factor 5
        SHORT flangeCase;
        double factor;
    } cases[] = {
        {0, 15, 7, 1.4}, {1, 3, 2, 1.0},  {0, 7, 14, 0.65}, {0, 5, 15, 0.65},
        {2, 24, 16, 7.5}, {2, 8, 0, 3.0}, {2, 7, 32, 0.65}, {2, 5, 33, 0.65},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "LaterBuck " << c.laterBuckHost << " flange " << c.flangeHost);
        Record().params.UppFlangeCoef = Record().params.LowFlangeCoef = 0.65;
        ASSERT_EQ(PutLongKey(def_.Get(), "LaterBuck", c.laterBuckHost), S_OK);
        ASSERT_EQ(PutLongKey(def_.Get(), "UppFlange", c.flangeHost), S_OK);
        ASSERT_EQ(PutLongKey(def_.Get(), "LowFlange", c.flangeHost), S_OK);
        ASSERT_EQ(Save(*def_.Get()), S_OK);
        EXPECT_EQ(Record().params.UppFlange, c.flangeCase);
        EXPECT_EQ(Record().params.UppFlangeCoef, c.factor);
        EXPECT_EQ(Record().params.LowFlangeCoef, c.factor);
    }
}

// Slot 28 counts a list's points (pairs minus the end pair) where its length choice takes them:
// support condition 11 about y and z; the flanges' case 14 of a beam (LaterBuck 0) and 32 of a
// cantilever (LaterBuck 1 or 2). Any other choice counts none.
TEST_F(UkDefinitionObject, PointCountsFollowTheChoiceThatTakesTheList)
{
    for (modulecore::PointList& list : Record().Points) list = {{0.25, 1.0}, {0.5, 1.0}, {-1.0, 1.0}};
    const struct {
        SHORT suppCondZ;
        SHORT laterBuck;
        SHORT lowFlange;
        LONG z, lower;
    } cases[] = {
        {9, 0, 14, 0, 2}, {11, 0, 32, 2, 0}, {11, 1, 32, 2, 2}, {9, 2, 32, 0, 2}, {11, 1, 14, 2, 0},
    };
    for (const auto& c : cases) {
        Record().params.SuppCondZ = c.suppCondZ;
        Record().params.LaterBuck = c.laterBuck;
        Record().params.LowFlange = c.lowFlange;
        LONG count = -1;
        EXPECT_EQ(def_->GetPointCount(2, &count), S_OK);
        EXPECT_EQ(count, c.z) << c.suppCondZ;
        EXPECT_EQ(def_->GetPointCount(4, &count), S_OK);
        EXPECT_EQ(count, c.lower) << c.laterBuck << " " << c.lowFlange;
    }
}

// The support conditions 4, 5, 6 and 10 take the factor from the adjoining members: slot 56
// answers 1 and slot 54 0 for them, the flanges never; slot 57 gives 3 and the kinds 3, 4, 5, 6
// of y's and z's conditions, leaving the out of any other; slot 44 whether the axis's factor is
// given (not exactly -1.0).
TEST_F(UkDefinitionObject, TheAxesTakingTheAdjoiningMembersAreDescribed)
{
    const struct {
        SHORT condition;
        LONG uses;
        LONG kind;  // slot 57; -7: left as it was
    } cases[] = {{0, 0, -7}, {4, 1, 3}, {5, 1, 4}, {6, 1, 5}, {10, 1, 6}, {9, 0, -7}, {11, 0, -7}, {1000, 0, -7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        Record().params.SuppCondY = c.condition;
        Record().params.SuppCondZ = c.condition == 4 ? 10 : 0;
        LONG uses = -1, applies = -1;
        EXPECT_EQ(def_->GetUsesAdjoining(1, &uses), S_OK);
        EXPECT_EQ(uses, c.uses);
        EXPECT_EQ(def_->GetAxisApplies(1, &applies), S_OK);
        EXPECT_EQ(applies, 1 - c.uses);
        LONG first = -7, second = -7, third = -7;
        EXPECT_EQ(def_->Reserved57(&first, &second, &third), S_OK);
        EXPECT_EQ(first, 3);
        EXPECT_EQ(second, c.kind);
        EXPECT_EQ(third, c.condition == 4 ? 6 : -7);
    }
    for (LONG flange : {3, 4}) {
        LONG uses = -1, applies = -1;
        EXPECT_EQ(def_->GetUsesAdjoining(flange, &uses), S_OK);
        EXPECT_EQ(uses, 0);
        EXPECT_EQ(def_->GetAxisApplies(flange, &applies), S_OK);
        EXPECT_EQ(applies, 1);
    }
    LONG out = 0;
    EXPECT_EQ(def_->Reserved57(&out, nullptr, &out), E_POINTER);

    const struct {
        double coefY, coefZ;
        LONG which;
        LONG given;
    } factors[] = {{-1.0, 1.0, 1, 0}, {-1.0000001, -1.0, 1, 1}, {1.0, -1.0, 2, 0},
                   {-1.0, 0.7, 2, 1}, {0.7, -1.0, 0, 1},        {-1.0, 0.7, 3, 0}};
    for (const auto& f : factors) {
        Record().params.CoefY = f.coefY;
        Record().params.CoefZ = f.coefZ;
        LONG given = -1;
        EXPECT_EQ(def_->Reserved44(f.which, &given), S_OK);
        EXPECT_EQ(given, f.given) << f.coefY << " " << f.coefZ << " which " << f.which;
    }
    EXPECT_EQ(def_->Reserved44(1, nullptr), E_POINTER);
}

// Slot 47 hands out a new BS parameter object with the record's block; slot 48 copies the block
// of this module's object back whole, without marking the definition changed (its save keeps the
// factors as the object had them). Another object and null are refused and change nothing.
TEST_F(UkDefinitionObject, TheBsParameterObjectCarriesTheBlockOutAndBack)
{
    Record().params.CoefY = 0.77;
    Record().params.CurveZ = 3;
    const MembDefRecord before = Record();
    EXPECT_EQ(def_->GetCodeParams(nullptr), E_POINTER);
    ComPtr<IDispatch> params;
    ASSERT_EQ(def_->GetCodeParams(params.Out()), S_OK);
    ASSERT_TRUE(params);
    ComPtr<IQDsnMembParamsBS59_2000> bs;
    ASSERT_EQ(params->QueryInterface(IQDsnMembParamsBS59_2000::iid, bs.OutVoid()), S_OK);
    double factor = 0.0;
    LONG curve = 0;
    EXPECT_EQ(bs->GetLengthFactorY(&factor), S_OK);
    EXPECT_EQ(factor, 0.77);
    EXPECT_EQ(bs->GetCurveZ(&curve), S_OK);
    EXPECT_EQ(curve, 3);
    EXPECT_EQ(def_->PutCodeParams(params.Get()), S_OK);
    EXPECT_EQ(Record(), before);

    EXPECT_EQ(bs->PutCurveY(2), S_OK);
    EXPECT_EQ(bs->PutTypCoefmLT(3), S_OK);
    EXPECT_EQ(bs->PutCoefmLT(0.5), S_OK);
    EXPECT_EQ(def_->PutCodeParams(params.Get()), S_OK);
    EXPECT_EQ(Record().params.CurveY, 2);
    EXPECT_EQ(Record().params.CoefY, 0.77);
    ASSERT_EQ(Save(*def_.Get()), S_OK);
    EXPECT_EQ(Record().params.CoefmLT, 0.5);  // case 3 would give 0.925 to a changed definition

    const MembDefRecord kept = Record();
    ComPtr<IQDsnAdjoinService> other;
    ASSERT_EQ(platform::ComObject<codefw::CoNormAdjoinService>::Create(nullptr, other.Out()), S_OK);
    EXPECT_EQ(def_->PutCodeParams(other.Get()), E_FAIL);
    EXPECT_EQ(def_->PutCodeParams(nullptr), E_POINTER);
    EXPECT_EQ(Record(), kept);
}

// Slot 60 lists the module's keys; slot 61 refuses a value outside a key's host vocabulary
// (E_INVALIDARG), stores nothing and leaves the definition unchanged for its save.
TEST_F(UkDefinitionObject, KeysRefuseValuesOutsideTheirVocabulary)
{
    auto names = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(def_->GetParamNames(names.Get()), S_OK);
    EXPECT_EQ(def_->GetParamNames(nullptr), E_FAIL);
    Record().params.TypCoefmLT = 3;
    Record().params.CoefmLT = 0.5;
    const MembDefRecord before = Record();
    const struct {
        const char* key;
        LONG hostCode;
    } refused[] = {{"SuppCondY", 32}, {"LaterBuck", 4}, {"TypCoefmLT", 12}, {"UppFlange", 40}, {"CurveY", -1}};
    for (const auto& r : refused) {
        EXPECT_EQ(PutLongKey(def_.Get(), r.key, r.hostCode), E_INVALIDARG) << r.key;
        EXPECT_EQ(Record(), before) << r.key;
    }
    ASSERT_EQ(Save(*def_.Get()), S_OK);
    EXPECT_EQ(Record().params.CoefmLT, 0.5);
}

}  // namespace
}  // namespace steeluk_test
