// Condition, title and count keys of the main report, and the buckling types they show.
#include "modules/woodeu/catalogue/ec5_main_report_keys.h"

#include <string>

#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/tests/main_report_fixture.h"

namespace {

using timberfw::EC5_CalcRecord;

// Every test changes the inherited record_ and definition_ in place and then asks a key through
// context_. The answers follow those changes without the context being built again, so a test may
// change one field between two questions. A condition test checks two results: the returned match,
// and whether the key was emptied, which is how a handled key is told from one the table does not
// know.
class MainReportKeysTest : public timberfwtest::MainReportFixture {
protected:
    // The key has the form name=value. The result is 1 when the value equals the answer for that
    // name, else 0. A key with a known name is emptied in both cases, so callers must fill the
    // string again before the next call.
    int Condition(std::string& key) { return timberfw::ConditionKeysMain(context_, key); }

    // Deflection check of a definition bit and limit divisor, active with a governing case.
    void SwitchOn(SHORT MEMB_Definition::*flags, SHORT bit, double MEMB_Definition::*divisor,
                  std::string timberfw::EC5_Messages::*caseText)
    {
        // OR keeps the bits already set, so checks sharing one flags field can be combined. A
        // caller that wants one check alone must restore the definition first.
        definition_.*flags |= bit;
        definition_.*divisor = 300.0;
        // A case text that is not empty marks the check as made. Flag and divisor alone leave its
        // condition OFF.
        record_.Messages.*caseText = "LC 1";
    }
};

// What the test sets before it asks a key.
using Setup = void (*)(EC5_CalcRecord&, MEMB_Definition&, host::ForceValues&);

struct MainConditionCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and can change only the
    // three objects they are given.
    Setup setup;
    const char* answer;
};

// For rows that ask about the fixture's starting state.
void Nothing(EC5_CalcRecord&, MEMB_Definition&, host::ForceValues&) {}

// Compressed member (SigN0d > 0) with both buckling checks active and support types 1 and 2.
void Compressed(EC5_CalcRecord& r, MEMB_Definition& d, host::ForceValues&)
{
    // Compression is positive here. The two axes get different support types so that an answer
    // taken from the wrong axis would show: BuckTypeY1 against BuckTypeZ2.
    r.SigN0d = 2.0e6;
    d.SuppCondY = 1;
    d.SuppCondZ = 2;
}

// Each row starts from the same restored state, so their order does not matter. The OFF rows of
// the message keys set other bits on purpose: 0x1DFF is 0x1FFF without 0x200, so IsMsgRadius50
// must stay OFF although all the other bits up to 0x1000 are set.
const MainConditionCase kConditionCases[] = {
    {"IsFire", [](EC5_CalcRecord& r, MEMB_Definition&, host::ForceValues&) { r.IsFire = 1; }, "ON"},
    {"IsFire", Nothing, "OFF"},
    {"IsFire", [](EC5_CalcRecord& r, MEMB_Definition&, host::ForceValues&) { r.IsFire = 2; }, "OFF"},
    {"IsMsgRadius50", [](EC5_CalcRecord& r, MEMB_Definition&, host::ForceValues&) { r.CheckFlags = 0x200; }, "ON"},
    {"IsMsgRadius50", [](EC5_CalcRecord& r, MEMB_Definition&, host::ForceValues&) { r.CheckFlags = 0x1DFF; }, "OFF"},
    {"IsMsgKmodForResin", [](EC5_CalcRecord& r, MEMB_Definition&, host::ForceValues&) { r.CheckFlags = 0x1000; }, "ON"},
    {"IsMsgKmodForResin", [](EC5_CalcRecord& r, MEMB_Definition&, host::ForceValues&) { r.CheckFlags = 0x2200; }, "OFF"},
    {"IsMsgNoAddCalcWhenFire", [](EC5_CalcRecord& r, MEMB_Definition&, host::ForceValues&) { r.CheckFlags = 0x2000; },
     "ON"},
    {"IsMsgNoAddCalcWhenFire", [](EC5_CalcRecord& r, MEMB_Definition&, host::ForceValues&) { r.CheckFlags = 0x1200; },
     "OFF"},
    // Buckling: off when neither axis buckles, whatever the flag; else the flag decides.
    {"Buckling", Compressed, "ON"},
    {"Buckling",
     [](EC5_CalcRecord& r, MEMB_Definition& d, host::ForceValues& f) {
         // Compressed alone answers ON, so the flag is what turns the key off here.
         Compressed(r, d, f);
         r.CheckFlags = timberfw::kFlagNoBuckling;
     },
     "OFF"},
    {"Buckling", [](EC5_CalcRecord&, MEMB_Definition& d, host::ForceValues&) { d.SuppCondY = d.SuppCondZ = 1; }, "OFF"},
    {"Buckling",
     [](EC5_CalcRecord& r, MEMB_Definition& d, host::ForceValues& f) {
         // The z axis still buckles, and one axis is enough for ON.
         Compressed(r, d, f);
         r.BuckYActive = 0;
     },
     "ON"},
    {"Buckling",
     [](EC5_CalcRecord& r, MEMB_Definition& d, host::ForceValues& f) {
         Compressed(r, d, f);
         r.BuckYActive = r.BuckZActive = 0;
     },
     "OFF"},
    {"BuckY", Compressed, "BuckTypeY1"},
    {"BuckZ", Compressed, "BuckTypeZ2"},
    // In tension (SigN0d not above 0) no buckling, whatever the support type.
    {"BuckY", [](EC5_CalcRecord&, MEMB_Definition& d, host::ForceValues&) { d.SuppCondY = 1; }, "BuckTypeY6"},
    {"BuckZ",
     [](EC5_CalcRecord& r, MEMB_Definition& d, host::ForceValues&) {
         r.SigN0d = -1.0e6;
         d.SuppCondZ = 2;
     },
     "BuckTypeZ6"},
    {"BuckY",
     [](EC5_CalcRecord& r, MEMB_Definition& d, host::ForceValues& f) {
         // Support type 1 is still stored, but an inactive axis reports 6, the same type as a
         // member in tension.
         Compressed(r, d, f);
         r.BuckYActive = 0;
     },
     "BuckTypeY6"},
    {"BuckZ",
     [](EC5_CalcRecord& r, MEMB_Definition& d, host::ForceValues& f) {
         // Only the value 1 counts as active; 2 gives type 6, just as IsFire = 2 answers OFF.
         Compressed(r, d, f);
         r.BuckZActive = 2;
     },
     "BuckTypeZ6"},
    // A stored type outside the picture tables is shown as it is.
    {"BuckY",
     [](EC5_CalcRecord& r, MEMB_Definition& d, host::ForceValues& f) {
         Compressed(r, d, f);
         d.SuppCondY = 1000;
     },
     "BuckTypeY1000"},
    {"BuckZ",
     [](EC5_CalcRecord& r, MEMB_Definition& d, host::ForceValues& f) {
         Compressed(r, d, f);
         d.SuppCondZ = -7;
     },
     "BuckTypeZ-7"},
    {"LaterBuck", [](EC5_CalcRecord&, MEMB_Definition& d, host::ForceValues&) { d.LaterBuck = 1; }, "ON"},
    {"LaterBuck", [](EC5_CalcRecord&, MEMB_Definition& d, host::ForceValues&) { d.LaterBuck = 2; }, "ON"},
    {"LaterBuck", [](EC5_CalcRecord&, MEMB_Definition& d, host::ForceValues&) { d.LaterBuck = 3; }, "OFF"},
    {"LaterBuck",
     [](EC5_CalcRecord& r, MEMB_Definition& d, host::ForceValues&) {
         // LaterBuck 1 answers ON by itself, so the flag decides. The next row sets
         // kFlagNoBuckling instead, which must not affect this key.
         d.LaterBuck = 1;
         r.CheckFlags = timberfw::kFlagNoLateralBuckling;
     },
     "OFF"},
    {"LaterBuck",
     [](EC5_CalcRecord& r, MEMB_Definition& d, host::ForceValues&) {
         d.LaterBuck = 1;
         r.CheckFlags = timberfw::kFlagNoBuckling;
     },
     "ON"},
    {"LatBT", [](EC5_CalcRecord&, MEMB_Definition& d, host::ForceValues&) { d.LaterBuck = 2; }, "LatBuckType2"},
    {"LatBT", Nothing, "LatBuckType0"},
    {"LatBT",
     [](EC5_CalcRecord& r, MEMB_Definition& d, host::ForceValues&) {
         // The flag replaces the stored type 1 by 3, the type for which LaterBuck answers OFF.
         d.LaterBuck = 1;
         r.CheckFlags = timberfw::kFlagNoLateralBuckling;
     },
     "LatBuckType3"},
    {"Dis_InitDefY", [](EC5_CalcRecord&, MEMB_Definition& d, host::ForceValues&) { d.CodeData.CheckSwitch = 1; }, "ON"},
    {"Dis_InitDefZ", [](EC5_CalcRecord&, MEMB_Definition& d, host::ForceValues&) { d.CodeData.CheckSwitch = 1; }, "ON"},
    {"Dis_InitDefY", Nothing, "OFF"},
    {"Dis_InitDefZ", Nothing, "OFF"},
    {"Dis_InitDefZ", [](EC5_CalcRecord&, MEMB_Definition& d, host::ForceValues&) { d.CodeData.CheckSwitch = -1; }, "ON"},
    // Any force of the point, however small, has a strength line.
    {"isVerifLine1", Nothing, "OFF"},
    {"isVerifLine1", [](EC5_CalcRecord&, MEMB_Definition&, host::ForceValues& f) { f.axial = -1e-9; }, "ON"},
    {"isVerifLine1", [](EC5_CalcRecord&, MEMB_Definition&, host::ForceValues& f) { f.momentY = 5.0; }, "ON"},
    {"isVerifLine1", [](EC5_CalcRecord&, MEMB_Definition&, host::ForceValues& f) { f.momentZ = 5.0; }, "ON"},
    {"isVerifLine1", [](EC5_CalcRecord&, MEMB_Definition&, host::ForceValues& f) { f.shearY = 5.0; }, "ON"},
    {"isVerifLine1", [](EC5_CalcRecord&, MEMB_Definition&, host::ForceValues& f) { f.shearZ = 5.0; }, "ON"},
    {"isVerifLine1", [](EC5_CalcRecord&, MEMB_Definition&, host::ForceValues& f) { f.torsion = 5.0; }, "OFF"},
    {"isVerifLine3", [](EC5_CalcRecord&, MEMB_Definition&, host::ForceValues& f) { f.shearY = 1e-20; }, "ON"},
    {"isVerifLine3", [](EC5_CalcRecord&, MEMB_Definition&, host::ForceValues& f) { f.shearZ = -4.0; }, "ON"},
    {"isVerifLine3",
     [](EC5_CalcRecord&, MEMB_Definition&, host::ForceValues& f) {
         f.axial = 1.0;
         f.momentY = 1.0;
         f.momentZ = 1.0;
     },
     "OFF"},
    // Tapered or curved line: DoVerify 1 and |My| above 1e-12.
    {"isVerifLine4",
     [](EC5_CalcRecord&, MEMB_Definition& d, host::ForceValues& f) {
         // The first of CurveInts is DoVerify. The moment counts by its size: |-2e-12| = 2e-12 is
         // above 1e-12.
         d.CodeData.CurveInts = {1, 2};
         f.momentY = -2e-12;
     },
     "ON"},
    {"isVerifLine4",
     [](EC5_CalcRecord&, MEMB_Definition& d, host::ForceValues& f) {
         // Exactly 1e-12 is not above the limit, so the comparison has to stay strict.
         d.CodeData.CurveInts = {1, 0};
         f.momentY = 1e-12;
     },
     "OFF"},
    {"isVerifLine4",
     [](EC5_CalcRecord&, MEMB_Definition& d, host::ForceValues& f) {
         d.CodeData.CurveInts = {2, 0};
         f.momentY = 5.0;
     },
     "OFF"},
    {"isVerifLine4", [](EC5_CalcRecord&, MEMB_Definition&, host::ForceValues& f) { f.momentY = 5.0; }, "OFF"},
    // A record in its constructed state shows no row.
    {"IsCSLn1", Nothing, "OFF"},
    {"IsCSLn2", Nothing, "OFF"},
    {"IsCSLn3", Nothing, "OFF"},
    {"IsCSLn4", Nothing, "OFF"},
    {"IsCSLn5", Nothing, "OFF"},
    {"IsCSLn6", Nothing, "OFF"},
    {"IsCSLn7", Nothing, "OFF"},
    {"IsCSLn8", Nothing, "OFF"},
    {"IsCoefLn2", Nothing, "OFF"},
};

TEST_F(MainReportKeysTest, EachConditionKeyAnswersExactlyAndIsHandled)
{
    // Copies of the starting state, restored before each row so that no setup leaks into the next
    // one.
    const EC5_CalcRecord record = record_;
    const MEMB_Definition definition = definition_;
    for (const MainConditionCase& c : kConditionCases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.answer);
        record_ = record;
        definition_ = definition;
        host::ForceValues forces;
        c.setup(record_, definition_, forces);
        // The setup writes only to the local forces. They must be handed over before the key is
        // asked, or the isVerifLine rows would be answered from the forces of the row before.
        SetForces(forces);
        std::string key = std::string(c.name) + "=" + c.answer;
        EXPECT_EQ(Condition(key), 1);
        EXPECT_EQ(key, "");
        // A known name matches no other value, and is handled all the same.
        for (const char* other : {"", "on", "X", "ON ", "BuckTypeY"}) {
            // The previous call emptied the key, so it is built anew. The wrong values cover case,
            // a trailing blank and a type without its number: the whole value has to match.
            key = std::string(c.name) + "=" + other;
            EXPECT_EQ(Condition(key), 0) << other;
            EXPECT_EQ(key, "");
        }
    }
}

// isVerifLine2 and the key of no name, by the sign pattern of the forces.
struct ForceCaseAnswer {
    SHORT forceCase;
    const char* line2;
    const char* unnamed;
};

// Neither column follows from the other: cases 4, 5 and 7 answer ON to both keys, cases 2 and 8 to
// neither.
constexpr ForceCaseAnswer kForceCaseAnswers[] = {
    {0, "OFF", "ON"}, {1, "ON", "OFF"},  {2, "OFF", "OFF"}, {3, "ON", "OFF"}, {4, "ON", "ON"},
    {5, "ON", "ON"},  {6, "OFF", "ON"},  {7, "ON", "ON"},   {8, "OFF", "OFF"}, {9, "OFF", "ON"},
};

TEST_F(MainReportKeysTest, ForceCaseKeys)
{
    for (const ForceCaseAnswer& c : kForceCaseAnswers) {
        SCOPED_TRACE(c.forceCase);
        record_.ForceCase = c.forceCase;
        std::string key = std::string("isVerifLine2=") + c.line2;
        EXPECT_EQ(Condition(key), 1);
        EXPECT_EQ(key, "");
        // The key of no name is answered but never reported as handled.
        const std::string unnamed = std::string("=") + c.unnamed;
        key = unnamed;
        EXPECT_EQ(Condition(key), 1);
        EXPECT_EQ(key, unnamed);
        // The opposite value must fail too; otherwise an answer that matches everything would
        // pass.
        const std::string other = std::string("=") + (std::string(c.unnamed) == "ON" ? "OFF" : "ON");
        key = other;
        EXPECT_EQ(Condition(key), 0);
        EXPECT_EQ(key, other);
    }
}

// Each deflection condition follows its own checks: switch one check on at a time.
struct DeflectionCondition {
    const char* check;
    SHORT MEMB_Definition::*flags;
    SHORT bit;
    double MEMB_Definition::*divisor;
    std::string timberfw::EC5_Messages::*caseText;
    // Unused places are nullptr and are skipped when the names are compared.
    const char* on[3];  // the keys that answer ON, the others OFF
};

// Each check switches on its family's key and one of its own. The letters shift for the
// displacements: the one in x is stored in DeflFlagsY and shown by Dis_DisY, the one in y in
// DeflFlagsZ and shown by Dis_DisZ.
const DeflectionCondition kDeflectionConditions[] = {
    {"final y", &MEMB_Definition::DeflFlagsY, 0x1, &MEMB_Definition::FinLimitY, &timberfw::EC5_Messages::CaseTextFinY,
     {"Dis_Def", "Dis_DefY", nullptr}},
    {"final z", &MEMB_Definition::DeflFlagsZ, 0x1, &MEMB_Definition::FinLimitZ, &timberfw::EC5_Messages::CaseTextFinZ,
     {"Dis_Def", "Dis_DefZ", nullptr}},
    {"inst y", &MEMB_Definition::DeflFlagsY, 0x4, &MEMB_Definition::InstLimitY, &timberfw::EC5_Messages::CaseTextInstY,
     {"Dis_Def", "Dis_DefInstY", nullptr}},
    {"inst z", &MEMB_Definition::DeflFlagsZ, 0x4, &MEMB_Definition::InstLimitZ, &timberfw::EC5_Messages::CaseTextInstZ,
     {"Dis_Def", "Dis_DefInstZ", nullptr}},
    {"disp x", &MEMB_Definition::DeflFlagsY, 0x2, &MEMB_Definition::DispLimitX, &timberfw::EC5_Messages::CaseTextDispX,
     {"Dis_Dis", "Dis_DisY", nullptr}},
    {"disp y", &MEMB_Definition::DeflFlagsZ, 0x2, &MEMB_Definition::DispLimitY, &timberfw::EC5_Messages::CaseTextDispY,
     {"Dis_Dis", "Dis_DisZ", nullptr}},
    {"none", nullptr, 0, nullptr, nullptr, {nullptr, nullptr, nullptr}},
};

// All eight keys are asked for every row, so a check that also switched on a neighbour's key would
// be noticed.
constexpr const char* kDeflectionKeys[] = {"Dis_Def",  "Dis_DefInstY", "Dis_DefInstZ", "Dis_DefY",
                                           "Dis_DefZ", "Dis_Dis",      "Dis_DisY",     "Dis_DisZ"};

TEST_F(MainReportKeysTest, DeflectionConditionsFollowTheirChecks)
{
    const MEMB_Definition definition = definition_;
    for (const DeflectionCondition& c : kDeflectionConditions) {
        SCOPED_TRACE(c.check);
        // SwitchOn only adds bits, so without this the checks of earlier rows would stay on. The
        // length is set afterwards because the restore overwrites it.
        definition_ = definition;
        definition_.MemberLength = 4.0;
        // Clears the case text of the row before, which would otherwise still mark that check as
        // made.
        record_.Messages = {};
        // The row "none" has null member pointers, which must not be used; it leaves all the keys
        // OFF.
        if (c.flags != nullptr) SwitchOn(c.flags, c.bit, c.divisor, c.caseText);
        for (const char* name : kDeflectionKeys) {
            bool on = false;
            for (const char* k : c.on) on = on || (k != nullptr && std::string(k) == name);
            std::string key = std::string(name) + (on ? "=ON" : "=OFF");
            EXPECT_EQ(Condition(key), 1) << name;
            EXPECT_EQ(key, "");
        }
    }
}

// A check switched on without a governing case or with n = 0 is not active.
// A check the deflection search did not make is off; one it made without a limit is on, to show
// that it is not checkable.
TEST_F(MainReportKeysTest, DeflectionConditionOfACheckWithoutCaseIsOffWithoutLimitOn)
{
    // Flag and divisor are set but there is no case text yet, so the first answer is OFF. With a
    // case text the key turns ON, and it does so with divisor 0.
    definition_.MemberLength = 4.0;
    definition_.DeflFlagsY = 0x1;
    definition_.FinLimitY = 300.0;
    std::string key = "Dis_DefY=OFF";
    EXPECT_EQ(Condition(key), 1);
    record_.Messages.CaseTextFinY = "LC 1";
    definition_.FinLimitY = 0.0;
    key = "Dis_DefY=ON";
    EXPECT_EQ(Condition(key), 1);
}

// Keys the table does not know are not handled: an empty value part matches the empty answer.
struct UnknownCondition {
    const char* key;
    int match;
};

// An unknown name has the empty answer, so "NoSuchKey=" matches and "NoSuchKey=ON" does not.
// Without an "=" nothing matches. Names are compared exactly, including case and blanks.
constexpr UnknownCondition kUnknownConditions[] = {
    {"NoSuchKey=", 1},      {"NoSuchKey=ON", 0},  {"isfire=ON", 0},  {"IsFire ON", 0}, {"IsFire", 0},
    {"isverifline1=", 1},   {"IsFire =ON", 0},    {"", 0},           {"Wy=", 1},       {"Material=OFF", 0},
};

TEST_F(MainReportKeysTest, UnknownConditionKeysAreNotHandled)
{
    // With fire on, "isfire=ON" or "IsFire =ON" would match if names were compared loosely.
    record_.IsFire = 1;
    for (const UnknownCondition& c : kUnknownConditions) {
        SCOPED_TRACE(c.key);
        std::string key = c.key;
        EXPECT_EQ(Condition(key), c.match);
        // A key that is not handled keeps its text, whether it matched or not.
        EXPECT_EQ(key, c.key);
    }
}

// The value is everything after the first "=", further "=" included.
TEST_F(MainReportKeysTest, ValuePartRunsToTheEndOfTheKey)
{
    record_.IsFire = 1;
    // The value is "ON=", which differs from the answer "ON"; the name is known, so the key is
    // emptied all the same.
    std::string key = "IsFire=ON=";
    EXPECT_EQ(Condition(key), 0);
    EXPECT_EQ(key, "");
    // The name is empty and the value is "=ON". Force case 0 answers ON to the key of no name, so
    // only the extra "=" prevents the match.
    key = "==ON";
    record_.ForceCase = 0;
    EXPECT_EQ(Condition(key), 0);
    EXPECT_EQ(key, "==ON");
}

TEST_F(MainReportKeysTest, BucklingTypes)
{
    // The starting record has no compression, which gives type 6 for both axes.
    EXPECT_EQ(timberfw::GetBucklingTypeY(context_), 6);
    EXPECT_EQ(timberfw::GetBucklingTypeZ(context_), 6);
    EXPECT_EQ(timberfw::GetLateralBucklingType(context_), 0);
    // The stress is compared with 0 without a tolerance.
    record_.SigN0d = 1e-300;  // any compression
    definition_.SuppCondY = 4;
    definition_.SuppCondZ = 5;
    definition_.LaterBuck = 1;
    EXPECT_EQ(timberfw::GetBucklingTypeY(context_), 4);
    EXPECT_EQ(timberfw::GetBucklingTypeZ(context_), 5);
    EXPECT_EQ(timberfw::GetLateralBucklingType(context_), 1);
    record_.CheckFlags = timberfw::kFlagNoLateralBuckling | timberfw::kFlagNoBuckling;
    EXPECT_EQ(timberfw::GetBucklingTypeY(context_), 4);  // the flag switches the key, not the type
    EXPECT_EQ(timberfw::GetLateralBucklingType(context_), 3);
}

// A known title key returns 1 and is replaced by its text; an unknown one returns 0 and stays as
// it was.
TEST_F(MainReportKeysTest, TitleKeys)
{
    std::string key = "Material";
    EXPECT_EQ(timberfw::TitleKeysMain(context_, key), 1);
    EXPECT_EQ(key, "Material");
    key = "MaterialName";
    EXPECT_EQ(timberfw::TitleKeysMain(context_, key), 1);
    EXPECT_EQ(key, "C24");
    for (const char* unknown : {"material", "Name", "", "MatGammaM"}) {
        key = unknown;
        EXPECT_EQ(timberfw::TitleKeysMain(context_, key), 0);
        EXPECT_EQ(key, unknown);
    }
}

// The English text for "Material" is the same word as the key, so only this test shows that the
// key is really replaced. Without the language library it stays known, but its text is empty.
TEST_F(MainReportKeysTest, TitleOfMaterialWithoutLanguageIsEmpty)
{
    timberfw::ThisModule().Language().FreeLibrary();
    std::string key = "Material";
    EXPECT_EQ(timberfw::TitleKeysMain(context_, key), 1);
    EXPECT_EQ(key, "");
}

TEST_F(MainReportKeysTest, NoCountedBlocks)
{
    // The list includes names that the title and condition tables know; here they count 0 as well.
    for (const char* key : {"", "Rows", "Material", "VerifLine1", "IsFire=ON"}) EXPECT_EQ(timberfw::CountKeysMain(key), 0);
}

// A context without record, definition or host data answers every key, as in the constructed
// state: no buckling, no fire, no line.
TEST_F(MainReportKeysTest, ContextWithoutDataAnswersDefined)
{
    const timberfw::EC5_Context empty;
    EXPECT_EQ(timberfw::GetBucklingTypeY(empty), 6);
    EXPECT_EQ(timberfw::GetBucklingTypeZ(empty), 6);
    EXPECT_EQ(timberfw::GetLateralBucklingType(empty), 0);
    // LaterBuck is ON even here, because type 0 is not 3, and "=ON" is the answer of force case 0.
    for (const char* text : {"IsFire=OFF", "Buckling=OFF", "BuckY=BuckTypeY6", "LaterBuck=ON", "Dis_Def=OFF",
                             "isVerifLine1=OFF", "isVerifLine4=OFF", "IsCSLn1=OFF", "=ON"}) {
        std::string key = text;
        EXPECT_EQ(timberfw::ConditionKeysMain(empty, key), 1) << text;
    }
    // The name of the material is empty without data, but the key still counts as known.
    std::string key = "MaterialName";
    EXPECT_EQ(timberfw::TitleKeysMain(empty, key), 1);
    EXPECT_EQ(key, "");
}

}  // namespace
