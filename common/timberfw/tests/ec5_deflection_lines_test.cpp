// The deflection and displacement lines of the results side and the member's verdict, over a
// results record and member definition filled by hand, the module's own units (cm) and a host
// that shows four significant digits.
#include "common/timberfw/ec5_deflection_lines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_cause_cases.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_deflection_states.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/ec5_stop_reasons.h"
#include "common/timberfw/tests/language_fixture.h"
#include "host/objects/unit_service.h"
#include "hostapi/memb_definition.h"

namespace {

using timberfw::EC5_CalcRecord;
using timberfw::EC5_Context;
using timberfw::EC5_Messages;

// Each line format names its check first, so that a line of the wrong check shows.
constexpr const char* kLinesScript = R"rc(RESOURCE-SCRIPT 1
STRINGTABLE
  21181 "passed"
  21182 "failed"
  21183 "not analysed"
  21204 "u0,y"
  21205 "u0,z"
  21005 "IY = %s %s %c L/%s = %s %s"
  21006 "FY = %s %s %c L/%s = %s %s"
  21007 "IZ = %s %s %c L/%s = %s %s"
  21008 "FZ = %s %s %c L/%s = %s %s"
  21009 "DX = %s %s %c L/%s = %s %s"
  21010 "DY = %s %s %c L/%s = %s %s"
  21802 "point fails"
  21801 "point passes"
  21800 "no search"
  21765 "cases unread"
  21766 "simple case"
  21767 "nature of %s"
  21768 "duration class of %s"
  21769 "psi of %s"
  21770 "%s: not checkable (%s)"
  21771 "host data"
  21773 "design data"
  21777 "no number"
  21778 "no value"
  21784 "length y"
  21791 "not checkable: %s"
  21792 "limit (%s)"
  21793 "case %s in %s"
  21794 "some case"
  21795 "; part: %s"
  21796 ", ratio %s > %s"
END
)rc";

constexpr double kLength = 4.0;  // m

// A check as the definition switches it on and the record holds it, with its line kinds.
struct CheckCase {
    int check;
    SHORT MEMB_Definition::*flags;
    SHORT bit;
    double MEMB_Definition::*divisor;
    double EC5_Messages::*value;
    std::string EC5_Messages::*caseText;
    int ratioKind;
    int caseKind;
    int formulaKind;
    int verdictKind;
    const char* prefix;  // of its line format
    const char* field;   // of its divisor n
};

constexpr CheckCase kCheckCases[] = {
    {0, &MEMB_Definition::DeflFlagsY, 0x1, &MEMB_Definition::FinLimitY, &EC5_Messages::DeflFinY,
     &EC5_Messages::CaseTextFinY, 0, 18, 25, 26, "FY = ", "finalY"},
    {1, &MEMB_Definition::DeflFlagsZ, 0x1, &MEMB_Definition::FinLimitZ, &EC5_Messages::DeflFinZ,
     &EC5_Messages::CaseTextFinZ, 1, 19, 29, 30, "FZ = ", "finalZ"},
    {2, &MEMB_Definition::DeflFlagsY, 0x4, &MEMB_Definition::InstLimitY, &EC5_Messages::DeflInstY,
     &EC5_Messages::CaseTextInstY, 2, 20, 27, 28, "IY = ", "DeflInstY"},
    {3, &MEMB_Definition::DeflFlagsZ, 0x4, &MEMB_Definition::InstLimitZ, &EC5_Messages::DeflInstZ,
     &EC5_Messages::CaseTextInstZ, 3, 21, 31, 32, "IZ = ", "DeflInstZ"},
    {10, &MEMB_Definition::DeflFlagsY, 0x2, &MEMB_Definition::DispLimitX, &EC5_Messages::DispX,
     &EC5_Messages::CaseTextDispX, 10, 22, 34, 35, "DX = ", "displacementX"},
    {11, &MEMB_Definition::DeflFlagsZ, 0x2, &MEMB_Definition::DispLimitY, &EC5_Messages::DispY,
     &EC5_Messages::CaseTextDispY, 11, 23, 36, 37, "DY = ", "displacementY"},
};

class DeflectionLinesTest : public timberfwtest::LanguageTest {
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        Write("timberfw_001.dll", kLinesScript);
        BindHost();
        units_ = host::CreateHostObject<host::UnitService>();
        ASSERT_TRUE(units_);
        units_->SetUnitMode(0);
        units_->SetDisplayDigits(4);
        hostData_.BindUnits(units_.Get());
        context_.Init(&hostData_, &timberfw::ThisModule().Language(), &record_, &definition_);
        ASSERT_TRUE(context_.BuildLangDllPath(1));
        definition_.MemberLength = kLength;
        // Every check but the one a case switches on has its own divisor, value and case, so a
        // line that reads another check's field shows it.
        for (const CheckCase& c : kCheckCases) {
            definition_.*c.divisor = 100.0;
            record_.Messages.*c.value = 0.02;
            record_.Messages.*c.caseText = "other";
        }
    }

    void SwitchOn(const CheckCase& c, double n, double value, const char* caseText = "LC 7")
    {
        definition_.*c.flags |= c.bit;
        definition_.*c.divisor = n;
        record_.Messages.*c.value = value;
        record_.Messages.*c.caseText = caseText;
    }

    std::string Line(int kind, bool* result = nullptr)
    {
        std::string out = "stale";
        const bool active = timberfw::DeflectionLines(context_, kind, out);
        if (result != nullptr) *result = active;
        return out;
    }

    std::string Verdict()
    {
        std::string out = "stale";
        timberfw::MaxDeflectionLine(context_, out);
        return out;
    }

    platform::ComPtr<host::UnitService> units_;
    timberfw::EC5_HostData hostData_;
    EC5_CalcRecord record_;
    MEMB_Definition definition_;
    EC5_Context context_;
};

// The forms of a check's lines. L = 4 m, lengths in cm (factor 100), four significant digits:
// n = 300: L/n = 0.013333 m, shown 1.333; n = 400: L/n = 0.01 m, shown 1.
struct FormCase {
    const char* name;
    double n;
    double value;
    const char* caseText;
    SHORT checkFlags;
    bool active;
    const char* formulaTail;  // after the check's prefix
    const char* verdict;
    const char* ratio;
    bool noLimit = false;  // not checkable: the lines name the field of n
    double ratioLimit = 1.0;
};

constexpr FormCase kForms[] = {
    // 0.012 / 0.013333 = 0.9
    {"passed", 300.0, 0.012, "LC 7", 0, true, "1.2 cm < L/300 = 1.333 cm", "passed", "0.9"},
    // 0.015 / 0.013333 = 1.125
    {"failed", 300.0, 0.015, "LC 7", 0, true, "1.5 cm > L/300 = 1.333 cm", "failed", "1.125"},
    // 0.01 = 4 / 400: passes at equality
    {"equal", 400.0, 0.01, "LC 7", 0, true, "1 cm < L/400 = 1 cm", "passed", "1"},
    // switched on, but no governing case was found
    {"no case", 300.0, 0.012, "", 0, false, "", "", ""},
    // a divisor not above 0 forms no limit: not checkable, naming the field of n
    {"n zero", 0.0, 0.012, "LC 7", 0, true, "", "", "", true},
    {"n negative", -300.0, 0.012, "LC 7", 0, true, "", "", "", true},
    // the strength run stopped: the deflection search is a run of its own, whose lines say what
    // their numbers say
    {"stopped", 300.0, 0.012, "LC 7", timberfw::kFlagFireSectionGone, true, "1.2 cm < L/300 = 1.333 cm", "passed",
     "0.9"},
    {"stopped, failed", 300.0, 0.015, "LC 7", timberfw::kFlagFireSectionGone, true, "1.5 cm > L/300 = 1.333 cm",
     "failed", "1.125"},
    // a divisor beyond a physical magnitude (L/n = 4e-13 m) forms no limit either
    {"vanishing limit", 1e13, 0.012, "LC 7", 0, true, "", "", "", true},
    // the word reads the deflection rule, at or below 1 and the allowed ratio; the formula the
    // value against L/n, and where the allowed ratio alone fails it, the ratio against it
    {"within L/n, above a smaller allowed ratio", 300.0, 0.012, "LC 7", 0, true,
     "1.2 cm < L/300 = 1.333 cm, ratio 0.9 > 0.85", "failed", "0.9", false, 0.85},
    {"within L/n, at the allowed ratio", 300.0, 0.012, "LC 7", 0, true, "1.2 cm < L/300 = 1.333 cm", "passed", "0.9",
     false, 0.9},
    {"beyond L/n, within a larger allowed ratio", 300.0, 0.015, "LC 7", 0, true, "1.5 cm > L/300 = 1.333 cm",
     "failed", "1.125", false, 1.5},
};

TEST_F(DeflectionLinesTest, EachFormOfEachCheck)
{
    const EC5_CalcRecord record = record_;
    const MEMB_Definition definition = definition_;
    for (const CheckCase& c : kCheckCases) {
        for (const FormCase& form : kForms) {
            SCOPED_TRACE(std::string("check ") + std::to_string(c.check) + ", " + form.name);
            record_ = record;
            definition_ = definition;
            SwitchOn(c, form.n, form.value, form.caseText);
            record_.CheckFlags = form.checkFlags;
            record_.RatioLimit = form.ratioLimit;
            EXPECT_EQ(timberfw::IsDeflectionActive(context_, c.check), form.active);
            const std::string noLimit = std::string("limit (") + c.field + ")";
            std::string formula = form.active ? std::string(c.prefix) + form.formulaTail : "";
            if (form.noLimit) formula = std::string(c.prefix).substr(0, 2) + ": not checkable (" + noLimit + ")";
            bool result = !form.active;
            EXPECT_EQ(Line(c.formulaKind, &result), formula);
            EXPECT_EQ(result, form.active);
            EXPECT_EQ(Line(c.verdictKind, &result), form.noLimit ? "not checkable: " + noLimit : form.verdict);
            EXPECT_EQ(result, form.active);
            EXPECT_EQ(Line(c.ratioKind, &result), form.ratio);
            EXPECT_EQ(result, form.active);
            EXPECT_EQ(Line(c.caseKind, &result), form.active ? "LC 7" : "");
            EXPECT_EQ(result, form.active);
        }
    }
}

// A deflection whose ratio to L/n is not a finite number, or that is no number of centimetres,
// cannot be evaluated: its line names the check, "not checkable" and why, never "inf" or "nan",
// and so does its verdict; the member's is not checkable where the ratio cannot be formed, and
// fails where it can (2.5e306).
TEST_F(DeflectionLinesTest, ADeflectionThatIsNoNumberIsNotCheckable)
{
    const struct {
        const char* name;
        double n;
        double value;
        const char* member;
    } cases[] = {
        {"ratio beyond double range", 300.0, 1e308, "not checkable: no number"},  // 1e308 / 0.013333
        {"ratio a number, cm not", 1.0, 1e307, "point fails"},                   // ratio 2.5e306; 1e309 cm
        {"not a number", 300.0, std::numeric_limits<double>::quiet_NaN(), "not checkable: no number"},
    };
    const EC5_CalcRecord record = record_;
    const MEMB_Definition definition = definition_;
    for (const CheckCase& c : kCheckCases) {
        for (const auto& form : cases) {
            SCOPED_TRACE(std::string("check ") + std::to_string(c.check) + ", " + form.name);
            record_ = record;
            definition_ = definition;
            SwitchOn(c, form.n, form.value);
            const std::string symbol = std::string(c.prefix).substr(0, 2);
            EXPECT_EQ(Line(c.formulaKind), symbol + ": not checkable (no number)");
            EXPECT_EQ(Line(c.verdictKind), "not checkable: no number");
            EXPECT_EQ(Verdict(), form.member);
        }
    }
}

// Another direction's or another kind's bit does not switch a check on.
TEST_F(DeflectionLinesTest, OnlyItsOwnBitSwitchesACheckOn)
{
    for (const CheckCase& c : kCheckCases) {
        SCOPED_TRACE(c.check);
        definition_.DeflFlagsY = 0x7;
        definition_.DeflFlagsZ = 0x7;
        definition_.*c.flags = static_cast<SHORT>(0x7 & ~c.bit);
        EXPECT_FALSE(timberfw::IsDeflectionActive(context_, c.check));
        EXPECT_EQ(Line(c.formulaKind), "");
    }
}

TEST_F(DeflectionLinesTest, OtherCheckNumbersAreNeverActive)
{
    definition_.DeflFlagsY = 0x7;
    definition_.DeflFlagsZ = 0x7;
    for (int check : {-1, 4, 5, 9, 12, 18, 25}) EXPECT_FALSE(timberfw::IsDeflectionActive(context_, check)) << check;
}

// With the initial deflection: the deflection without it and the initial deflection as
// magnitudes, '+' when both have one sign, else '-'; the value holds |ul + u0|.
TEST_F(DeflectionLinesTest, LinesWithTheInitialDeflection)
{
    struct InitialCase {
        int check;
        double EC5_Messages::*load;
        double MEMB_CodeData::*initial;
        double ul;
        double u0;
        const char* line;
    };
    // |-0.008 + 0.004| = 0.004 m; |0.006 + 0.002| = 0.008 m; |-0.006 - 0.002| = 0.008 m;
    // |2e-8 + 0.002| = 0.00200002 m, 2e-8 m just above the noise of the limit, 1e-6 x 4 m / 300 =
    // 1.3333e-8 m (a sum below it holds no initial deflection)
    const InitialCase cases[] = {
        {0, &EC5_Messages::DeflFinYLoad, &MEMB_CodeData::InitDeflY, -0.008, 0.004,
         "u fin,y = ut fin,y - u0,y = 0.8 - 0.4 = 0.4 cm  <  u fin,max,y = L/300 = 1.333 cm"},
        {3, &EC5_Messages::DeflInstZLoad, &MEMB_CodeData::InitDeflZ, 0.006, 0.002,
         "u inst,z = ut inst,z + u0,z = 0.6 + 0.2 = 0.8 cm  <  u inst,max,z = L/300 = 1.333 cm"},
        {1, &EC5_Messages::DeflFinZLoad, &MEMB_CodeData::InitDeflZ, -0.006, -0.002,
         "u fin,z = ut fin,z + u0,z = 0.6 + 0.2 = 0.8 cm  <  u fin,max,z = L/300 = 1.333 cm"},
        {2, &EC5_Messages::DeflInstYLoad, &MEMB_CodeData::InitDeflY, 2e-8, 0.002,
         "u inst,y = ut inst,y + u0,y = 2e-06 + 0.2 = 0.2 cm  <  u inst,max,y = L/300 = 1.333 cm"},
    };
    definition_.CodeData.CheckSwitch = 1;
    for (const InitialCase& c : cases) {
        SCOPED_TRACE(c.check);
        const CheckCase& check = *std::find_if(std::begin(kCheckCases), std::end(kCheckCases),
                                               [&](const CheckCase& k) { return k.check == c.check; });
        SwitchOn(check, 300.0, std::fabs(c.ul + c.u0));
        record_.Messages.*c.load = c.ul;
        definition_.CodeData.*c.initial = c.u0;
        EXPECT_EQ(Line(check.formulaKind), c.line);
        EXPECT_EQ(Line(check.verdictKind), "passed");
    }
}

// Displacements have no initial deflection: their lines keep their format with it switched on.
TEST_F(DeflectionLinesTest, DisplacementLinesIgnoreTheInitialDeflection)
{
    definition_.CodeData.CheckSwitch = 1;
    definition_.CodeData.InitDeflY = 0.004;
    definition_.CodeData.InitDeflZ = 0.004;
    SwitchOn(kCheckCases[4], 300.0, 0.012);
    SwitchOn(kCheckCases[5], 300.0, 0.015);
    EXPECT_EQ(Line(34), "DX = 1.2 cm < L/300 = 1.333 cm");
    EXPECT_EQ(Line(36), "DY = 1.5 cm > L/300 = 1.333 cm");
}

// With the host's units in force, lengths take its factor and unit text: 1 m = 1000 mm;
// 0.012 m = 12 mm, L/300 = 13.333 mm shown 13.33.
TEST_F(DeflectionLinesTest, LengthsInTheHostsUnits)
{
    units_->SetUnitMode(1);
    SwitchOn(kCheckCases[0], 300.0, 0.012);
    EXPECT_EQ(Line(25), "FY = 12 mm < L/300 = 13.33 mm");
    EXPECT_EQ(Line(0), "0.9");
}

// Kinds 24 and 33: "not analysed" while none of their group's checks is active.
TEST_F(DeflectionLinesTest, NotAnalysedTextsOfTheGroups)
{
    struct GroupCase {
        int active;  // index into kCheckCases, -1 none
        const char* deflections;
        bool deflectionsResult;
        const char* displacements;
        bool displacementsResult;
    };
    const GroupCase cases[] = {
        {-1, "not analysed", false, "not analysed", false},
        {0, "", true, "not analysed", false},
        {3, "", true, "not analysed", false},
        {4, "not analysed", false, "", true},
        {5, "not analysed", false, "", true},
    };
    const MEMB_Definition definition = definition_;
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.active);
        definition_ = definition;
        if (c.active >= 0) SwitchOn(kCheckCases[c.active], 300.0, 0.012);
        bool result = !c.deflectionsResult;
        EXPECT_EQ(Line(24, &result), c.deflections);
        EXPECT_EQ(result, c.deflectionsResult);
        result = !c.displacementsResult;
        EXPECT_EQ(Line(33, &result), c.displacements);
        EXPECT_EQ(result, c.displacementsResult);
    }
    // Switched on without a governing case is not active.
    definition_ = definition;
    SwitchOn(kCheckCases[1], 300.0, 0.0, "");
    EXPECT_EQ(Line(24), "not analysed");
}

TEST_F(DeflectionLinesTest, KindsWithoutATextAreEmpty)
{
    for (const CheckCase& c : kCheckCases) SwitchOn(c, 300.0, 0.012);
    for (int kind : {4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 38, 40, -1, 65536}) {
        bool result = true;
        EXPECT_EQ(Line(kind, &result), "") << kind;
        EXPECT_FALSE(result) << kind;
    }
}

// The largest ratio by magnitude over the checks switched on. L = 4 m, n = 300: L/n = 0.013333 m.
TEST_F(DeflectionLinesTest, MaxDeflectionRatioTakesTheLargestMagnitude)
{
    EXPECT_DOUBLE_EQ(timberfw::MaxDeflectionRatio(context_), 0.0) << "nothing switched on";
    SwitchOn(kCheckCases[0], 300.0, 0.012);  // 0.9
    EXPECT_DOUBLE_EQ(timberfw::MaxDeflectionRatio(context_), 0.9);
    SwitchOn(kCheckCases[5], 300.0, 0.016);  // 1.2
    SwitchOn(kCheckCases[3], 400.0, 0.011);  // 0.011 / 0.01 = 1.1
    EXPECT_DOUBLE_EQ(timberfw::MaxDeflectionRatio(context_), 1.2);
    SwitchOn(kCheckCases[2], 400.0, -0.013);  // -1.3
    EXPECT_DOUBLE_EQ(timberfw::MaxDeflectionRatio(context_), -1.3);
    SwitchOn(kCheckCases[4], 1e13, 0.012);  // no ratio: left out
    EXPECT_DOUBLE_EQ(timberfw::MaxDeflectionRatio(context_), -1.3);
}

// The member's verdict. RatioLimit 1 unless a case says otherwise; ratios as worked above.
TEST_F(DeflectionLinesTest, MemberVerdict)
{
    struct VerdictCase {
        const char* name;
        int check;  // index into kCheckCases, -1 none
        double n;
        double value;
        double maxRatio;
        double ratioLimit;
        SHORT checkFlags;
        const char* verdict;
        SHORT slendernessExceeded = 0;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const VerdictCase cases[] = {
        {"no deflection check, strength passes", -1, 0.0, 0.0, 0.8, 1.0, 0, "point passes"},
        {"strength ratio at the limit", -1, 0.0, 0.0, 1.0, 1.0, 0, "point passes"},
        {"strength ratio above the limit", -1, 0.0, 0.0, 1.05, 1.0, 0, "point fails"},
        {"deflection passes", 0, 300.0, 0.012, 0.8, 1.0, 0, "point passes"},
        {"displacement alone fails", 5, 300.0, 0.015, 0.5, 1.0, 0, "point fails"},
        {"deflection ratio at the limit", 5, 400.0, 0.01, 0.5, 1.0, 0, "point passes"},
        // The deflection rule: at or below 1 and the allowed ratio, whichever is smaller. 0.015 /
        // (4 / 300) = 1.125 beyond L/n fails within a larger allowed ratio; 0.0126 / 0.013333 =
        // 0.945 within L/n fails above a smaller one.
        {"deflection ratio beyond L/n within a larger allowed ratio", 2, 300.0, 0.015, 0.5, 1.2, 0, "point fails"},
        {"deflection ratio within L/n above a smaller allowed ratio", 0, 300.0, 0.0126, 0.5, 0.9, 0, "point fails"},
        {"negative deflection beyond the limit", 3, 300.0, -0.015, 0.5, 1.0, 0, "point fails"},
        // A check that cannot be evaluated, the others passing: not checkable, and why.
        {"deflection beside a vanishing limit", 1, 1e13, 0.012, 0.5, 1.0, 0, "not checkable: limit (finalZ)"},
        {"deflection not a number", 0, 300.0, nan, 0.5, 1.0, 0, "not checkable: no number"},
        {"deflection not a number beside a failing strength", 0, 300.0, nan, 1.05, 1.0, 0, "point fails"},
        {"strength ratio not a number", -1, 0.0, 0.0, nan, 1.0, 0, "point fails"},
        // A run that stopped is not checkable and says why, whatever its ratio, unless a deflection
        // check made beside it fails (0.015 / 0.013333 = 1.125); a negative allowed ratio (a
        // value that stopped the run) fails no check not made.
        {"run stopped", -1, 0.0, 0.0, 0.5, 1.0, timberfw::kFlagDesignDataInvalid, "not checkable: design data"},
        {"run stopped with a passing deflection", 0, 300.0, 0.012, 0.5, 1.0, timberfw::kFlagHostDataFailed,
         "not checkable: host data"},
        {"run stopped with a failing ratio", -1, 0.0, 0.0, 1.5, 1.0, timberfw::kFlagDesignDataInvalid,
         "not checkable: design data"},
        {"run stopped with a failing deflection", 0, 300.0, 0.015, 0.5, 1.0, timberfw::kFlagDesignDataInvalid,
         "point fails"},
        {"run stopped on a negative allowed ratio", -1, 0.0, 0.0, 0.5, -1.0, timberfw::kFlagDesignDataInvalid,
         "not checkable: design data"},
        // A slenderness that reached the limit slenderness fails the point whatever its ratios
        // (beside them, the rows above within the limit); a run that stopped has none to judge.
        {"limit slenderness reached", -1, 0.0, 0.0, 0.5, 1.0, 0, "point fails", 1},
        {"limit slenderness reached, a passing deflection", 0, 300.0, 0.012, 0.8, 1.0, 0, "point fails", 1},
        {"limit slenderness reached in a run that stopped", -1, 0.0, 0.0, 0.5, 1.0, timberfw::kFlagDesignDataInvalid,
         "not checkable: design data", 1},
    };
    const EC5_CalcRecord record = record_;
    const MEMB_Definition definition = definition_;
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(c.name);
        record_ = record;
        definition_ = definition;
        if (c.check >= 0) SwitchOn(kCheckCases[c.check], c.n, c.value);
        record_.MaxRatio = c.maxRatio;
        record_.RatioLimit = c.ratioLimit;
        record_.CheckFlags = c.checkFlags;
        record_.SlendernessExceeded = c.slendernessExceeded;
        EXPECT_EQ(Verdict(), c.verdict);
    }
    // The reason the run keeps names the field, before the reason of its stopping bit.
    record_ = record;
    timberfw::StopFor(record_, timberfw::kFlagDesignDataInvalid, timberfw::EC5_StopReason::kBucklingLengthY);
    EXPECT_EQ(Verdict(), "not checkable: length y");
}

// A not-a-number deflection is never passed: its check is not checkable.
TEST_F(DeflectionLinesTest, ADeflectionThatIsNotANumberIsNotPassed)
{
    SwitchOn(kCheckCases[0], 300.0, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(Line(26), "not checkable: no number");
    EXPECT_EQ(Line(0), "") << "no ratio";
}

// A check the load cases gave no value shows, whatever sum and case its record holds: no ratio,
// no governing case, not checkable; a failing check beside it fails the member (0.015 against
// L/300 = 0.013333 m: 1.125), else the member is not checkable. A check not switched on is not
// shown, whatever the record says of it.
TEST_F(DeflectionLinesTest, ACheckTheLoadCasesGaveNoValueIsNotCheckable)
{
    const EC5_CalcRecord record = record_;
    const MEMB_Definition definition = definition_;
    for (const CheckCase& c : kCheckCases) {
        for (const char* caseText : {"", "LC 7 partial"}) {
            SCOPED_TRACE(std::string("check ") + std::to_string(c.check) + ", case '" + caseText + "'");
            record_ = record;
            definition_ = definition;
            SwitchOn(c, 300.0, 0.011, caseText);
            timberfw::StoreDeflectionStates(record_, {timberfw::DeflectionCheckBit(c.check), 0});
            EXPECT_TRUE(timberfw::IsDeflectionActive(context_, c.check));
            EXPECT_EQ(Line(c.formulaKind), std::string(c.prefix).substr(0, 2) + ": not checkable (no value)");
            EXPECT_EQ(Line(c.verdictKind), "not checkable: no value");
            EXPECT_EQ(Line(c.ratioKind), "");
            EXPECT_EQ(Line(c.caseKind), "");
            EXPECT_EQ(Verdict(), "not checkable: no value");
            const CheckCase& other = &c == &kCheckCases[0] ? kCheckCases[1] : kCheckCases[0];
            SwitchOn(other, 300.0, 0.015);
            EXPECT_EQ(Verdict(), "point fails");
            definition_.*c.flags = static_cast<SHORT>(definition_.*c.flags & ~c.bit);
            EXPECT_FALSE(timberfw::IsDeflectionActive(context_, c.check));
        }
    }
}

// The causes the record keeps name why a check has no value, each where it concerns the check: a
// simple case and a nature the instantaneous checks, a load-duration class, missing psi factors
// and a nature the final ones, a failed read every check; none that concerns it: no value. A
// record that keeps no case of a cause names some case of the set.
TEST_F(DeflectionLinesTest, ACheckWithoutAValueNamesTheCausesThatConcernIt)
{
    using timberfw::kCauseCombinationFactors;
    using timberfw::kCauseDurationClass;
    using timberfw::kCauseHostRead;
    using timberfw::kCauseNature;
    using timberfw::kCauseSimpleCase;
    const struct {
        const CheckCase& check;
        unsigned causes;
        const char* reason;
    } cases[] = {
        {kCheckCases[0], kCauseDurationClass, "duration class of some case"},
        {kCheckCases[0], kCauseNature | kCauseDurationClass | kCauseSimpleCase,
         "nature of some case; duration class of some case"},
        {kCheckCases[1], kCauseCombinationFactors, "psi of some case"},
        {kCheckCases[2], kCauseSimpleCase | kCauseDurationClass, "simple case"},
        {kCheckCases[3], kCauseNature, "nature of some case"},
        {kCheckCases[4], kCauseHostRead | kCauseNature, "cases unread"},
        {kCheckCases[2], kCauseDurationClass, "no value"},
        {kCheckCases[0], 0u, "no value"},
    };
    const EC5_CalcRecord record = record_;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.check.check) + " " + std::to_string(c.causes));
        record_ = record;
        SwitchOn(c.check, 300.0, 0.011);
        timberfw::StoreDeflectionStates(record_, {timberfw::DeflectionCheckBit(c.check.check), 0, c.causes});
        EXPECT_EQ(Line(c.check.formulaKind),
                  std::string(c.check.prefix).substr(0, 2) + ": not checkable (" + c.reason + ")");
        EXPECT_EQ(Line(c.check.verdictKind), std::string("not checkable: ") + c.reason);
    }
}

// The case of each cause that lies in one, as the results hold it beside the record, named once
// by its number and its combination's name, or its number in the set where the host gave none.
TEST_F(DeflectionLinesTest, ACauseNamesItsCase)
{
    using timberfw::kCauseCombinationFactors;
    using timberfw::kCauseDurationClass;
    using timberfw::kCauseNature;
    timberfw::EC5_CauseCases cases;
    cases.Note(timbercommon::CaseCause::DurationClass, 3, 2);
    cases.Name(2, "CO2");
    cases.Note(timbercommon::CaseCause::CombinationFactors, 4, 5);
    context_.SetCauseCases(&cases);
    const CheckCase& finalY = kCheckCases[0];
    SwitchOn(finalY, 300.0, 0.011, "");
    timberfw::StoreDeflectionStates(record_, {timberfw::DeflectionCheckBit(finalY.check), 0,
                                              kCauseDurationClass | kCauseCombinationFactors | kCauseNature});
    const std::string reason = "nature of some case; duration class of case 3 in CO2; psi of case 4 in 5";
    EXPECT_EQ(Line(finalY.formulaKind), "FY: not checkable (" + reason + ")");
    EXPECT_EQ(Line(finalY.verdictKind), "not checkable: " + reason);
    EXPECT_EQ(Line(finalY.caseKind), "");
    // Results that hold no case (a record loaded on its own) name some case of the set.
    context_.SetCauseCases(nullptr);
    EXPECT_EQ(Line(finalY.verdictKind),
              "not checkable: nature of some case; duration class of some case; psi of some case");
}

// A check some combination could not give its value (case 3 of CO2, of a nature outside the
// codes) holds the largest of the combinations read whole. Where that fails the deflection rule
// the check fails by it, with its value, case and ratio, and says why the rest was not checked;
// where it passes, the rest could fail it: not checkable, no number shown. A record without the
// mark of the part read whole (an older one) holds no such part. L/300 = 0.013333 m.
TEST_F(DeflectionLinesTest, ACheckFailsByTheCombinationsReadWhole)
{
    timberfw::EC5_CauseCases cases;
    cases.Note(timbercommon::CaseCause::Nature, 3, 2);
    cases.Name(2, "CO2");
    context_.SetCauseCases(&cases);
    const struct {
        const char* name;
        double value;
        double ratioLimit;
        bool readPart;
        const char* formulaTail;  // after the prefix; empty: not checkable
        const char* ratio;
    } forms[] = {
        // 0.015 / 0.013333 = 1.125 beyond L/n
        {"beyond L/n", 0.015, 1.0, true, "1.5 cm > L/300 = 1.333 cm", "1.125"},
        // 0.012 / 0.013333 = 0.9 within L/n, beyond the allowed 0.85
        {"beyond the allowed ratio", 0.012, 0.85, true, "1.2 cm < L/300 = 1.333 cm, ratio 0.9 > 0.85", "0.9"},
        {"within both", 0.012, 1.0, true, "", ""},
        {"an older record", 0.015, 1.0, false, "", ""},
    };
    const EC5_CalcRecord record = record_;
    const MEMB_Definition definition = definition_;
    for (std::size_t i = 0; i < 4; ++i) {
        const CheckCase& c = kCheckCases[i];
        for (const auto& form : forms) {
            SCOPED_TRACE(std::string("check ") + std::to_string(c.check) + ", " + form.name);
            record_ = record;
            definition_ = definition;
            SwitchOn(c, 300.0, form.value);
            record_.RatioLimit = form.ratioLimit;
            timberfw::StoreDeflectionStates(record_, {.unfounded = timberfw::DeflectionCheckBit(c.check),
                                                      .causes = timberfw::kCauseNature,
                                                      .readPart = form.readPart});
            const std::string symbol = std::string(c.prefix).substr(0, 2);
            const std::string why = "nature of case 3 in CO2";
            const bool fails = form.formulaTail[0] != '\0';
            EXPECT_EQ(Line(c.formulaKind), fails ? c.prefix + std::string(form.formulaTail)
                                                 : symbol + ": not checkable (" + why + ")");
            EXPECT_EQ(Line(c.verdictKind), fails ? "failed; part: " + why : "not checkable: " + why);
            EXPECT_EQ(Line(c.ratioKind), form.ratio);
            EXPECT_EQ(Line(c.caseKind), fails ? "LC 7" : "");
            EXPECT_EQ(Verdict(), fails ? "point fails" : "not checkable: " + why);
            EXPECT_EQ(timberfw::UncheckedPartText(context_, c.check), fails ? symbol + ": " + why : "");
            const timberfw::EC5_DeflectionRatio ratio = timberfw::DeflectionRatioOf(context_, c.check);
            EXPECT_EQ(ratio.ratio.has_value(), fails);
            EXPECT_DOUBLE_EQ(timberfw::MaxDeflectionRatio(context_), fails ? form.value / (kLength / 300.0) : 0.0);
        }
    }
}

// A record the strength run left, over which the host searched no load cases (it has none): each
// check switched on shows, with no value, no ratio and no case, as not checkable and why; so does
// the point's verdict, unless its strength ratio fails it. A check not switched on stays unshown;
// a search that follows makes the checks what it found, and the reason the run stopped stays.
TEST_F(DeflectionLinesTest, ACheckNoLoadCasesWereSearchedForIsNotCheckable)
{
    const EC5_CalcRecord record = record_;
    const MEMB_Definition definition = definition_;
    for (const CheckCase& c : kCheckCases) {
        SCOPED_TRACE(std::string("check ") + std::to_string(c.check));
        record_ = record;
        definition_ = definition;
        SwitchOn(c, 300.0, 0.0, "");
        record_.MaxRatio = 0.5;
        timberfw::StoreDeflectionsUnsearched(record_);
        EXPECT_TRUE(timberfw::IsDeflectionActive(context_, c.check));
        EXPECT_EQ(Line(c.formulaKind), std::string(c.prefix).substr(0, 2) + ": not checkable (no search)");
        EXPECT_EQ(Line(c.verdictKind), "not checkable: no search");
        EXPECT_EQ(Line(c.ratioKind), "");
        EXPECT_EQ(Line(c.caseKind), "");
        EXPECT_EQ(Line(c.check < 10 ? 24 : 33), "");
        EXPECT_EQ(Verdict(), "not checkable: no search");
        record_.MaxRatio = 1.5;
        EXPECT_EQ(Verdict(), "point fails");
        const CheckCase& other = &c == &kCheckCases[0] ? kCheckCases[1] : kCheckCases[0];
        EXPECT_FALSE(timberfw::IsDeflectionActive(context_, other.check));
        timberfw::StoreDeflectionStates(record_, {});
        EXPECT_FALSE(timberfw::IsDeflectionActive(context_, c.check)) << "searched, no case found";
    }
    record_ = record;
    definition_ = definition;
    timberfw::StopFor(record_, timberfw::kFlagDesignDataInvalid, timberfw::EC5_StopReason::kBucklingLengthY);
    timberfw::StoreDeflectionsUnsearched(record_);
    EXPECT_EQ(Verdict(), "not checkable: length y");
}

TEST_F(DeflectionLinesTest, WithoutRecordOrDefinitionNothingIsActiveAndTheMemberDoesNotPass)
{
    for (const CheckCase& c : kCheckCases) SwitchOn(c, 300.0, 0.012);
    context_.Init(&hostData_, &timberfw::ThisModule().Language(), nullptr, &definition_);
    EXPECT_FALSE(timberfw::IsDeflectionActive(context_, 0));
    EXPECT_EQ(Line(25), "");
    EXPECT_EQ(Line(24), "not analysed");
    EXPECT_DOUBLE_EQ(timberfw::MaxDeflectionRatio(context_), 0.0);
    EXPECT_EQ(Verdict(), "point fails");
    context_.Init(&hostData_, &timberfw::ThisModule().Language(), &record_, nullptr);
    EXPECT_FALSE(timberfw::IsDeflectionActive(context_, 0));
    EXPECT_EQ(Verdict(), "point fails");
}

// A missing format text gives an empty line; the verdict word is still there.
TEST_F(DeflectionLinesTest, AMissingFormatGivesAnEmptyLine)
{
    Write("timberfw_002.dll", "RESOURCE-SCRIPT 1\nSTRINGTABLE\n  21181 \"passed\"\nEND\n");
    ASSERT_TRUE(context_.BuildLangDllPath(2));
    SwitchOn(kCheckCases[0], 300.0, 0.012);
    EXPECT_EQ(Line(25), "");
    EXPECT_EQ(Line(26), "passed");
}

// Format texts are data: a stray conversion takes nothing, "%%" is "%".
TEST_F(DeflectionLinesTest, FormatTextsAreData)
{
    Write("timberfw_003.dll", "RESOURCE-SCRIPT 1\nSTRINGTABLE\n  21006 \"%n%d %s %s %c %s %s %s %s 100%%\"\nEND\n");
    ASSERT_TRUE(context_.BuildLangDllPath(3));
    SwitchOn(kCheckCases[0], 300.0, 0.012);
    EXPECT_EQ(Line(25), "%n1.2 cm < 300 1.333 cm   100%");
}

}  // namespace
