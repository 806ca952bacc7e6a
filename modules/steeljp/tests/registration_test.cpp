// Registration through the module's own exports, on a fresh registry file each: the registration
// contract of every module over the steeljp facts.
#include "common/modulecore/testing/registration_contract.h"

namespace steeljp_test {
namespace {

using moduletest::ClassKeys;

// Hands the shared registration contract the facts it needs for this module: a table of class ids
// with their versioned and version-independent ProgIDs feeds a constant facts record, a trait type
// exposes that record, and the last statement runs the suite over the trait.
constexpr ClassKeys kClasses[] = {
    {"{C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8}", "AIJ.Code.1", "AIJ.Code"},
    {"{F1DBDC47-7590-48AA-BC0A-EE022248BB6F}", "AIJ.CodeService.1", "AIJ.CodeService"},
    {"{09F345FE-F514-46F2-B9F1-694F6F8658C7}", "AIJ.MembDef.1", "AIJ.MembDef"},
    {"{573CDD6C-B293-4AB0-A9FD-4E958AAA99BB}", "AIJ.MembCalc.1", "AIJ.MembCalc"},
    {"{0C1ADC36-CF4C-431C-9E20-5A00BF9007AD}", "AIJ.MembRes.1", "AIJ.MembRes"},
    {"{D3FFD887-A94E-4C0C-8703-89DFA7F8CD47}", "AIJ.AdjoinService.1", "AIJ.AdjoinService"},
    {"{A2EB0E79-F1EE-4BF4-A06C-FF5DD23D9226}", "AIJ.IntPsEditService.1", "AIJ.IntPsEditService"},
};

// The guid repeats the class id in the first row of kClasses, so the two have to change together.
constexpr moduletest::RegistrationFacts kSteeljpFacts{
    .entry = "SOFTWARE\\Kelvast\\COM Services\\AIJ-ASD 05 - Kelvast 2006",
    .codeName = "AIJ-ASD 05",
    .groupId = 0,
    .guid = "{C175B1A9-5765-4BEB-A2A8-24D76A8E4DD8}",
    .description = "GB50017-2003 code Data Dimensioning Object",
    .typeLibKey = "TypeLib\\{E9296087-759E-42CF-83E4-7BBAADED3349}\\1.0",
    .typeLibName = "NormCodeLib",
    .keepsTypeLib = false,
    .classes = kClasses,
};

// A typed suite receives a type and no object, so everything it reads here is static.
struct SteeljpRegistration {
    static constexpr const char* kName = "steeljp";
    static constexpr const moduletest::RegistrationFacts& kFacts = kSteeljpFacts;
};

}  // namespace
}  // namespace steeljp_test

namespace moduletest {
// Instantiated inside moduletest because the macro builds on names that the suite's registration
// declared in that namespace.
INSTANTIATE_TYPED_TEST_SUITE_P(Steeljp, RegistrationContract, steeljp_test::SteeljpRegistration);
}  // namespace moduletest
