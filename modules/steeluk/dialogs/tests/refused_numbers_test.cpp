// steeluk's dialogs refuse, in every numeric edit, a text that is no number: the deflection limits
// and camber, the stiffener positions, the extended definition's ratios and factors, the lateral-
// torsional-buckling factor, the member definition's lengths and factors, and the manual
// verification's fifteen forces, two signed end moments and three moment factors.
#include <memory>

#include <gtest/gtest.h>

#include "common/codefw/module_record.h"
#include "common/codefw/testing/manual_forces_cases.h"
#include "common/codefw/testing/manual_verification_test.h"
#include "common/codefw/testing/refused_numbers_test.h"
#include "modules/steeluk/definition/steeluk_record.h"
#include "modules/steeluk/dialogs/dfldlg_defl_disp_dlg.h"
#include "modules/steeluk/dialogs/extdlg_ext_def_dlg.h"
#include "modules/steeluk/dialogs/buckling_dialogs.h"
#include "modules/steeluk/dialogs/stfdlg_stiffeners_dlg.h"
#include "modules/steeluk/dialogs/tests/buckling_dialog_fixture.h"
#include "modules/steeluk/dialogs/tests/memb_def_dialog_fixture.h"
#include "modules/steeluk/tests/code_service_fixture.h"

namespace steeluk_test {
namespace {

using codefwtest::DialogNumbers;
using codefwtest::DialogScript;
using codefwtest::ExpectNoNumberRefused;
using codefwtest::ScriptedDialogs;
using steeluk::MembDefRecord;

constexpr int kNrCamberSwitch = 2169;
constexpr SHORT kNrBeamUserCase = 15;  // its factor edit is open

class UkRefusedNumbers : public UkDialogTest {
protected:
    void SetUp() override
    {
        UkDialogTest::SetUp();
        definition_ = steeluk::CreateDefinitionRecord();
        Record().params.LaterBuck = 0;
        Record().params.UppFlange = kNrBeamUserCase;
        Record().params.UppFlangeCoef = 1.25;
        // The user's moment factors: a focus on their edits changes no case.
        Record().params.TypCoefmY = Record().params.TypCoefmZ = steeluk::kNoMomentFactorCase;
        Record().params.CoefmY = Record().params.CoefmZ = 0.9;
        before_ = Record();
    }

    MembDefRecord& Record() { return codefw::RecordAs<MembDefRecord>(*definition_); }

    // A dialog on the definition record, as the member-definition dialog opens it.
    template <class Dialog>
    void RunOnRecord(const DialogScript& script)
    {
        const ScriptedDialogs user({script});
        Dialog dialog(nullptr, definition_.get(), &context_);
        dialog.Run(1);
    }

    void ExpectRecordKept() { EXPECT_EQ(Record(), before_); }

    std::unique_ptr<codefw::DefinitionRecord> definition_;
    MembDefRecord before_;
};

TEST_F(UkRefusedNumbers, EveryParameterDialogRefusesWhatIsNoNumber)
{
    const auto kept = [this] { ExpectRecordKept(); };
    const DialogNumbers dialogs[] = {
        {"deflection limits", [this](const DialogScript& s) { RunOnRecord<steeluk::DPLDLG_DeflDispDlg>(s); },
         {2163, 2166, 2154, 2157, 2172, 2175}, kept,
         [](const DialogDriver& d) { EXPECT_TRUE(d.SetCheck(kNrCamberSwitch, BST_CHECKED)); }},
        // An empty list is no stiffener.
        {"stiffeners", [this](const DialogScript& s) { RunOnRecord<steeluk::STFFDLG_StiffenersDlg>(s); }, {2147},
         kept, {}, IDOK, codefwtest::kNoNumberListTexts},
        {"extended definition",
         [this](const DialogScript& s) {
             const ScriptedDialogs user({s});
             steeluk::EXTDLG_ExtDefDlg dialog(nullptr, &Record(), &context_);
             dialog.Run(1);
         },
         {1259, 1262, 2105, 1971}, kept},
        {"lateral-torsional-buckling length",
         [this](const DialogScript& s) {
             const ScriptedDialogs user({s});
             steeluk::RunLatBuckLengthDialog(31, nullptr, 0, &Record(), &context_);
         },
         {1024}, kept},
    };
    for (const DialogNumbers& d : dialogs) ExpectNoNumberRefused(d);
}

using UkManualVerificationBase =
    codefwtest::ManualVerificationTest<CodeServiceTest, MembDefRecord, &LoadRecord<IQDsnMembDef>>;

class UkRefusedForces : public UkManualVerificationBase {
protected:
    void SetUp() override
    {
        UkManualVerificationBase::SetUp();
        if (HasFatalFailure()) return;
        own_.Name = "Verified";
        verification_->SetDefinitionData(DefinitionData(own_));
        verification_->Definitions() = {{11, 1, "Beam B1", DefinitionData(own_)}};
        verification_->Current() = 11;
        Forces() = codefwtest::DistinctManualForces();
        CountWindows();
    }

    MembDefRecord own_;
};

// The framework's eleven force edits, the four further forces, the two signed end moments and
// the three moment factors: the host's forces, definition and current id stay as they were.
TEST_F(UkRefusedForces, EveryForceAndFactorRefusesWhatIsNoNumber)
{
    const auto untouched = [&] {
        codefwtest::ExpectVerificationUntouched(*verification_.Get(), codefwtest::DistinctManualForces());
    };
    ExpectNoNumberRefused({"manual verification", [this](const DialogScript& s) { Verify({s}); },
                           {1193, 1194, 1195, 1196, 1197, 1198, 1199, 1200, 1201, 1202, 1203, 1205, 1209, 1208, 1210,
                            1211, 1212, 1032, 1028, 1030},
                           untouched});
}

using UkRefusedDefinition = UkMembDefDialogTest;

// The lengths and factors of the member definition: the host gets no definition.
TEST_F(UkRefusedDefinition, LengthsAndFactorsRefuseWhatIsNoNumber) { ExpectNumbersRefused(17, {kUkMomentFactorLT}); }

}  // namespace
}  // namespace steeluk_test
