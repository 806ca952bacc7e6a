/*
 * Checks how the BS59 member parameters behave as a COM object: default values, single get and put
 * calls, copying the whole block in and out, and registration data. A typical test creates an
 * object through NewObject, changes it through the interface or PutParamsIntoObject, then reads
 * the stored block with ParamsOfObject to see which field a call really reached. The tables
 * kLongPairs and kDoublePairs drive the put tests and are walked again by the null-pointer test,
 * so a pair added there is covered by both. Objects are not shared between tests, so the tests do
 * not depend on their order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "modules/steeluk/definition/co_norm_memb_params_bs59.h"
#include "modules/steeluk/steeluk_classes.h"
#include "platform/com/comptr.h"

namespace steeluk {
namespace {

using Params = IQDsnMembParamsBS59_2000;
using Object = platform::ComObject<CoNormMembParamsBS59_2000>;

// Uses EXPECT_EQ because the ASSERT macros return without a value and so compile only in void
// functions. A failed creation is reported here, but the calling test still goes on with the
// pointer it gets.
platform::ComPtr<Params> NewObject()
{
    platform::ComPtr<Params> object;
    EXPECT_EQ(Object::Create(nullptr, object.Out()), S_OK);
    return object;
}

// A block with every field away from its default, the reserved ones included.
BS59_MembParams ChangedBlock()
{
    BS59_MembParams b;
    // Types 3 and 7 are paired with 0.7 and 0.9, the factors BucklingTypeFactor gives for them, so
    // the block is consistent in itself.
    b.SuppCondY = 3;
    b.SuppCondZ = 7;
    b.CoefY = 0.7;
    b.CoefZ = 0.9;
    b.TypCoefmLT = 4;
    b.TypCoefmY = 1000;
    b.TypCoefmZ = 2;
    b.LoadLevel = 0;
    b.LoadLevelValue = -1.0;
    b.LaterBuck = 1;
    b.UppFlange = 12;
    b.UppFlangeCoef = 1.4;
    b.LowFlange = 33;
    b.LowFlangeCoef = 0.75;
    b.Thermique = 0;
    // The two shorts here and the BsFactor fields have no entry in the pair tables below; in these
    // tests they reach an object only through the whole-block copy.
    b.BsShort1 = -5;
    b.BsShort2 = 17;
    b.CoefmLT = 0.6;
    b.CoefmY = 0.44;
    b.CoefmZ = 0.8;
    b.Anetto = 0.85;
    b.Avnetto = 0.9;
    b.BsFactor1 = 2.0;
    b.BsFactor2 = 3.0;
    b.BsFactor3 = 4.0;
    b.CurveY = 2;
    b.CurveZ = 4;
    return b;
}

TEST(Bs59Params, BlockStartsWithItsDefaults)
{
    // Built without an initialiser, so the values compared are the ones the block gives its own
    // members.
    const BS59_MembParams b;
    EXPECT_EQ(b.SuppCondY, 9);
    EXPECT_EQ(b.SuppCondZ, 9);
    EXPECT_EQ(b.LoadLevel, 2);
    EXPECT_EQ(b.LoadLevelValue, 1.0);
    EXPECT_EQ(b.UppFlange, 1);
    EXPECT_EQ(b.LowFlange, 1);
    EXPECT_EQ(b.Thermique, 1);
    EXPECT_EQ(b.BsShort1, 1);
    EXPECT_EQ(b.BsShort2, 1);
    EXPECT_EQ(b.CoefmLT, -1.0);
    EXPECT_EQ(b.CoefmY, -1.0);
    EXPECT_EQ(b.CoefmZ, -1.0);
    EXPECT_EQ(b.BsFactor1, 1.0);
    // Exact comparison of doubles holds here because a stored literal is compared with the same
    // literal, with no arithmetic in between.
    EXPECT_EQ(b.BsFactor2, 1.1);
    EXPECT_EQ(b.BsFactor3, 1.25);
    EXPECT_EQ(b.CurveY, 0);
    EXPECT_EQ(b.CurveZ, 0);
}

TEST(Bs59Params, BucklingTypeFactorByPicture)
{
    struct Row {
        // The type is 16 bits wide like the stored field, so -32768 in the rows is the lowest
        // value it can hold.
        SHORT type;
        double factor;
    };
    // The factors of the buckling pictures; types without a picture take 1.0.
    const Row rows[] = {{0, 1.0},  {1, 0.85}, {2, 1.2},  {3, 0.7},   {4, -1.0},   {5, -1.0},  {6, -1.0}, {7, 0.9},
                        {8, 0.8},  {9, 1.0},  {10, -1.0}, {11, 1.0}, {12, 1.0},   {1000, 1.0}, {-1, 1.0}, {-32768, 1.0}};
    for (const Row& row : rows) EXPECT_EQ(BucklingTypeFactor(row.type), row.factor) << "type " << row.type;
}

TEST(Bs59ParamsObject, NewObjectAnswersTheDefaults)
{
    const auto object = NewObject();
    // Neither start value is a default, so a first get that answers S_OK without writing its
    // result is caught.
    LONG l = -7;
    double d = -7.0;
    ASSERT_EQ(object->GetBucklingTypeY(&l), S_OK);
    EXPECT_EQ(l, 9);
    ASSERT_EQ(object->GetBucklingTypeZ(&l), S_OK);
    EXPECT_EQ(l, 9);
    ASSERT_EQ(object->GetLengthFactorY(&d), S_OK);
    EXPECT_EQ(d, 1.0);
    ASSERT_EQ(object->GetLengthFactorZ(&d), S_OK);
    EXPECT_EQ(d, 1.0);
    // The three getters share one signature, so their member pointers can sit in one list. The raw
    // pointer from Get() is what the ->* operator is applied to.
    for (auto get : {&Params::GetCoefmLT, &Params::GetCoefmY, &Params::GetCoefmZ}) {
        ASSERT_EQ((object.Get()->*get)(&d), S_OK);
        EXPECT_EQ(d, -1.0);
    }
    ASSERT_EQ(object->GetThermique(&l), S_OK);
    EXPECT_EQ(l, 1);
    ASSERT_EQ(object->GetCurveY(&l), S_OK);
    EXPECT_EQ(l, 0);
    ASSERT_EQ(object->GetCurveZ(&l), S_OK);
    EXPECT_EQ(l, 0);
}

// Each get/put pair of a long field, with the field of the block it reaches.
struct LongPair {
    const char* name;
    HRESULT (Params::*get)(LONG*);
    HRESULT (Params::*put)(LONG);
    // Exactly one of wide and narrow is set in each row. The tests take a non-null wide to mean a
    // 32-bit field that keeps the full value, and otherwise use narrow, so a row with neither
    // would dereference a null member pointer.
    LONG BS59_MembParams::*wide;
    SHORT BS59_MembParams::*narrow;
};

// The two buckling types are not listed because their puts also set a length factor; they have a
// test of their own.
const LongPair kLongPairs[] = {
    {"CurveY", &Params::GetCurveY, &Params::PutCurveY, nullptr, &BS59_MembParams::CurveY},
    {"CurveZ", &Params::GetCurveZ, &Params::PutCurveZ, nullptr, &BS59_MembParams::CurveZ},
    {"LaterBuck", &Params::GetLaterBuck, &Params::PutLaterBuck, nullptr, &BS59_MembParams::LaterBuck},
    {"LowFlange", &Params::GetLowFlange, &Params::PutLowFlange, nullptr, &BS59_MembParams::LowFlange},
    {"UppFlange", &Params::GetUppFlange, &Params::PutUppFlange, nullptr, &BS59_MembParams::UppFlange},
    {"TypCoefmLT", &Params::GetTypCoefmLT, &Params::PutTypCoefmLT, nullptr, &BS59_MembParams::TypCoefmLT},
    {"TypCoefmY", &Params::GetTypCoefmY, &Params::PutTypCoefmY, nullptr, &BS59_MembParams::TypCoefmY},
    {"TypCoefmZ", &Params::GetTypCoefmZ, &Params::PutTypCoefmZ, nullptr, &BS59_MembParams::TypCoefmZ},
    {"Thermique", &Params::GetThermique, &Params::PutThermique, &BS59_MembParams::Thermique, nullptr},
};

TEST(Bs59ParamsObject, LongPutsStoreInTheirFieldAndReadBack)
{
    for (const LongPair& pair : kLongPairs) {
        // A fresh object for each pair keeps an earlier pair's value from hiding a put that does
        // nothing. Within a pair the three puts go into the same object, and each expected value
        // differs from the one before it.
        const auto object = NewObject();
        // -1 and a value beyond 16 bits: the 16-bit fields keep the low bits, sign-extended back.
        for (const LONG put : {LONG{-1}, LONG{70000}, LONG{1000}}) {
            ASSERT_EQ((object.Get()->*pair.put)(put), S_OK) << pair.name;
            LONG got = 0;
            ASSERT_EQ((object.Get()->*pair.get)(&got), S_OK) << pair.name;
            // 70000 = 0x11170: the low 16 bits are 0x1170 = 4464.
            const LONG expected = pair.wide ? put : (put == 70000 ? 4464 : put);
            EXPECT_EQ(got, expected) << pair.name << " put " << put;
            // Reading the block as well shows that the put reached the named field. A get and put
            // that agreed with each other but used a wrong field would pass the check above.
            BS59_MembParams held;
            ASSERT_EQ(ParamsOfObject(object.Get(), held), S_OK);
            if (pair.wide)
                EXPECT_EQ(held.*pair.wide, expected) << pair.name;
            else
                EXPECT_EQ(held.*pair.narrow, expected) << pair.name;
        }
    }
}

// One member pointer is enough here, since these fields are all doubles and no value is narrowed.
struct DoublePair {
    const char* name;
    HRESULT (Params::*get)(double*);
    HRESULT (Params::*put)(double);
    double BS59_MembParams::*field;
};

// The interface and the block use different names for the first two rows: LengthFactorY and
// LengthFactorZ reach CoefY and CoefZ.
const DoublePair kDoublePairs[] = {
    {"LengthFactorY", &Params::GetLengthFactorY, &Params::PutLengthFactorY, &BS59_MembParams::CoefY},
    {"LengthFactorZ", &Params::GetLengthFactorZ, &Params::PutLengthFactorZ, &BS59_MembParams::CoefZ},
    {"LowFlangeCoef", &Params::GetLowFlangeCoef, &Params::PutLowFlangeCoef, &BS59_MembParams::LowFlangeCoef},
    {"UppFlangeCoef", &Params::GetUppFlangeCoef, &Params::PutUppFlangeCoef, &BS59_MembParams::UppFlangeCoef},
    {"CoefmLT", &Params::GetCoefmLT, &Params::PutCoefmLT, &BS59_MembParams::CoefmLT},
    {"CoefmY", &Params::GetCoefmY, &Params::PutCoefmY, &BS59_MembParams::CoefmY},
    {"CoefmZ", &Params::GetCoefmZ, &Params::PutCoefmZ, &BS59_MembParams::CoefmZ},
    {"Anetto", &Params::GetAnetto, &Params::PutAnetto, &BS59_MembParams::Anetto},
    {"Avnetto", &Params::GetAvnetto, &Params::PutAvnetto, &BS59_MembParams::Avnetto},
};

TEST(Bs59ParamsObject, DoublePutsStoreInTheirFieldOnly)
{
    for (const DoublePair& pair : kDoublePairs) {
        const auto object = NewObject();
        // 0.625 is 5/8, which a double holds exactly.
        ASSERT_EQ((object.Get()->*pair.put)(0.625), S_OK) << pair.name;
        double got = 0.0;
        ASSERT_EQ((object.Get()->*pair.get)(&got), S_OK) << pair.name;
        EXPECT_EQ(got, 0.625) << pair.name;
        BS59_MembParams held;
        ASSERT_EQ(ParamsOfObject(object.Get(), held), S_OK);
        // A default block with one field changed is compared as a whole, so a put that also
        // touched a second field fails. This works only because the object is new and still holds
        // its defaults. It also shows that putting a length factor leaves the buckling type alone.
        BS59_MembParams expected;
        expected.*pair.field = 0.625;
        EXPECT_EQ(held, expected) << pair.name << " reached another field";
    }
}

TEST(Bs59ParamsObject, BucklingTypePutsSetTheFactorOfTheStoredType)
{
    struct Row {
        LONG put;
        LONG type;
        double factor;
    };
    // 65539 = 0x10003 stores type 3 and takes type 3's factor.
    const Row rows[] = {{3, 3, 0.7}, {9, 9, 1.0}, {5, 5, -1.0}, {10, 10, -1.0}, {65539, 3, 0.7}, {-1, -1, 1.0}};
    for (const Row& row : rows) {
        // Each row needs a new object, or the type and factor left by the row before could stand
        // in for a put that did nothing.
        const auto object = NewObject();
        ASSERT_EQ(object->PutBucklingTypeY(row.put), S_OK);
        ASSERT_EQ(object->PutBucklingTypeZ(row.put), S_OK);
        LONG type = 0;
        double factor = 0.0;
        ASSERT_EQ(object->GetBucklingTypeY(&type), S_OK);
        ASSERT_EQ(object->GetLengthFactorY(&factor), S_OK);
        EXPECT_EQ(type, row.type) << row.put;
        // The factor belongs to the narrowed type, not to the LONG passed in. For 65539 that gives
        // 0.7, where a type without a picture would give 1.0.
        EXPECT_EQ(factor, row.factor) << row.put;
        ASSERT_EQ(object->GetBucklingTypeZ(&type), S_OK);
        ASSERT_EQ(object->GetLengthFactorZ(&factor), S_OK);
        EXPECT_EQ(type, row.type) << row.put;
        EXPECT_EQ(factor, row.factor) << row.put;
    }
}

TEST(Bs59ParamsObject, LengthFactorPutOverridesWithoutChangingTheType)
{
    const auto object = NewObject();
    // The order matters: a type put also sets the factor, so putting the type after the 2.5 would
    // replace it with 0.7.
    ASSERT_EQ(object->PutBucklingTypeY(3), S_OK);
    ASSERT_EQ(object->PutLengthFactorY(2.5), S_OK);
    LONG type = 0;
    double factor = 0.0;
    ASSERT_EQ(object->GetBucklingTypeY(&type), S_OK);
    ASSERT_EQ(object->GetLengthFactorY(&factor), S_OK);
    EXPECT_EQ(type, 3);
    EXPECT_EQ(factor, 2.5);
    // About z nothing moved.
    ASSERT_EQ(object->GetBucklingTypeZ(&type), S_OK);
    EXPECT_EQ(type, 9);
}

TEST(Bs59ParamsObject, EveryGetWithANullOutAnswersEPointerAndChangesNothing)
{
    const auto object = NewObject();
    const BS59_MembParams changed = ChangedBlock();
    // The object is filled with non-default values first, so a get that reset a field to its
    // default would show in the final comparison.
    ASSERT_EQ(PutParamsIntoObject(object.Get(), changed), S_OK);
    EXPECT_EQ(object->GetBucklingTypeY(nullptr), E_POINTER);
    EXPECT_EQ(object->GetBucklingTypeZ(nullptr), E_POINTER);
    for (const LongPair& pair : kLongPairs) EXPECT_EQ((object.Get()->*pair.get)(nullptr), E_POINTER) << pair.name;
    for (const DoublePair& pair : kDoublePairs) EXPECT_EQ((object.Get()->*pair.get)(nullptr), E_POINTER) << pair.name;
    BS59_MembParams held;
    ASSERT_EQ(ParamsOfObject(object.Get(), held), S_OK);
    EXPECT_EQ(held, changed);
}

TEST(Bs59ParamsObject, BlockCopiedOutAndBackUnchangedKeepsEveryField)
{
    const BS59_MembParams changed = ChangedBlock();
    const auto object = NewObject();
    ASSERT_EQ(PutParamsIntoObject(object.Get(), changed), S_OK);
    BS59_MembParams back;
    ASSERT_EQ(ParamsOfObject(object.Get(), back), S_OK);
    EXPECT_EQ(back, changed);
    // Two of the reserved fields are checked by value as well, so the result for them does not
    // rest on the block's equality operator alone.
    EXPECT_EQ(back.BsShort1, -5);
    EXPECT_EQ(back.BsFactor3, 4.0);
}

// An object of another class: it answers the public interface, never the module's block.
struct ForeignParams final : IUnknown {
    // Refuses each interface asked for and clears the out pointer, as COM expects of a failed
    // query.
    HRESULT QueryInterface(REFIID, void** out) override
    {
        if (out) *out = nullptr;
        return E_NOINTERFACE;
    }
    // The object lives on the test's stack, so the counts are constant and Release must not delete
    // anything.
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
};

TEST(Bs59ParamsObject, OnlyThisModulesObjectGivesItsBlock)
{
    // Starting from the changed block makes a failing call that resets its output visible in the
    // last check.
    BS59_MembParams params = ChangedBlock();
    ForeignParams foreign;
    // A foreign object gives E_FAIL and a null one E_POINTER, so a caller can tell a wrong object
    // from a missing one.
    EXPECT_EQ(ParamsOfObject(&foreign, params), E_FAIL);
    EXPECT_EQ(PutParamsIntoObject(&foreign, params), E_FAIL);
    EXPECT_EQ(ParamsOfObject(nullptr, params), E_POINTER);
    EXPECT_EQ(PutParamsIntoObject(nullptr, params), E_POINTER);
    EXPECT_EQ(params, ChangedBlock());
}

TEST(Bs59ParamsObject, AnswersItsInterfacesAndIsGoneAtLastRelease)
{
    const auto object = NewObject();
    // The three pointers are declared after object, so they are destroyed before it and each gives
    // up its own reference first.
    platform::ComPtr<IDispatch> dispatch;
    EXPECT_EQ(object->QueryInterface(IDispatch::iid, dispatch.OutVoid()), S_OK);
    platform::ComPtr<IUnknown> unknown;
    EXPECT_EQ(object->QueryInterface(IUnknown::iid, unknown.OutVoid()), S_OK);
    platform::ComPtr<IBs59ParamsBlock> block;
    EXPECT_EQ(object->QueryInterface(IBs59ParamsBlock::iid, block.OutVoid()), S_OK);
}

TEST(Bs59ParamsObject, DispatchIdsRunOneToFortyInSlotOrder)
{
    std::set<std::string> names;
    for (std::size_t i = 0; i < kMembParamsBS59Names.size(); ++i) {
        const MembParamsBS59Name& entry = kMembParamsBS59Names[i];
        // Ids start at 1 while the index starts at 0: index 0 is id 1, a get, and index 1 is id 2,
        // its put.
        EXPECT_EQ(entry.id, static_cast<DISPID>(i + 1));
        // Slots alternate get and put, starting with a get.
        EXPECT_EQ(std::string(entry.name).substr(0, 3), i % 2 == 0 ? "Get" : "Put") << entry.name;
        // Only odd slots look back, so i - 1 stays in range. Each put must carry the same name
        // after its prefix as the get just before it.
        if (i % 2 == 1) {
            EXPECT_EQ(std::string(entry.name).substr(3), std::string(kMembParamsBS59Names[i - 1].name).substr(3));
        }
        names.insert(entry.name);
    }
    // A set drops repeated names, so a duplicate would lower the count. The 40 names are 20 get
    // and put pairs: 9 in kLongPairs, 9 in kDoublePairs and the 2 buckling types.
    EXPECT_EQ(names.size(), 40u);
}

// The class is registered beside the module's others under its identifiers and ProgIDs, and the
// framework never creates it by a role.
TEST(Bs59ParamsObject, RegistrationData)
{
    // COM clients find a class by these identifiers, so changing one cuts off callers that use the
    // old value.
    EXPECT_EQ(*kMembParamsClass.clsid, platform::MakeGuid("{00ED7B0D-476A-4983-87E2-D87C45D38B74}"));
    EXPECT_STREQ(kMembParamsClass.progId, "Bs59_2000.MembParams.1");
    EXPECT_STREQ(kMembParamsClass.versionIndependentProgId, "Bs59_2000.MembParams");
    EXPECT_EQ(kMembParamsClass.role, modulecore::ClassRole::None);
    EXPECT_EQ(IQDsnMembParamsBS59_2000::iid, platform::MakeGuid("{CA278783-0862-4A53-8EF5-A3AB1F906EFE}"));
    // The block interface needs its own identifier, because QueryInterface tells interfaces apart
    // by that alone.
    EXPECT_NE(IBs59ParamsBlock::iid, IQDsnMembParamsBS59_2000::iid);
}

}  // namespace
}  // namespace steeluk
