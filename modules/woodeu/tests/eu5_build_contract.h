// The contract of a build of the Eurocode 5 module through its real file and exports, on a fresh
// registry file each test: its classes are made by the identifiers of its table, its member
// definitions carry its code GUID text, the host's dialogs get its code id, and its results
// dialogs show the pictures of its own resources. A build's tests instantiate it with the
// contracts of every module through EU5_BUILD_CONTRACTS (below).
#pragma once

#include <string>
#include <vector>

#include "common/modulecore/testing/code_object_contract.h"
#include "common/modulecore/testing/registration_contract.h"
#include "common/moduleui/testing/refused_numbers.h"
#include "host/libs/host_libraries.h"
#include "host/objects/manual_verification.h"
#include "hostapi/iqdsn_code_service.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "hostapi/iqdsn_memb_def.h"
#include "hostapi/iqdsn_memb_res.h"
#include "modules/woodeu/tests/eu5_builds.h"
#include "platform/com/bstr.h"
#include "platform/com/classfactory.h"
#include "platform/resources/resources.h"
#include "platform/testing/test_paths.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/cdialog.h"
#include "platform/ui/gdi.h"
#include "platform/ui/scripted_user.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/ui_records.h"
#include "platform/ui/win_types.h"
#include "platform/ui/window_api.h"

namespace moduletest {

template <class Build>
class Eu5BuildContract : public CodeObjectTest<Build> {
protected:
    static constexpr const eu5_test::BuildFacts& kBuild = Build::kBuild;
    enum Role { kCode, kCodeService, kMembDef, kMembCalc, kMembRes };

    void TearDown() override
    {
        service_.Reset();
        this->code_.Reset();
        CodeObjectTest<Build>::TearDown();
    }

    // An object of a class of the build, made by its class factory.
    template <class Interface>
    platform::ComPtr<Interface> Made(Role role)
    {
        CLSID clsid{};
        EXPECT_TRUE(platform::ParseGuid(kBuild.clsids[role], clsid));
        platform::ComPtr<IClassFactory> factory;
        EXPECT_EQ(this->getClassObject_(clsid, IClassFactory::iid, factory.OutVoid()), S_OK);
        platform::ComPtr<Interface> made;
        if (factory) {
            EXPECT_EQ(factory->CreateInstance(nullptr, Interface::iid, made.OutVoid()), S_OK);
        }
        return made;
    }

    // The code service of the code object the host found, bound to a host client whose language
    // libraries lie in the bin folder.
    IQDsnCodeService* Service()
    {
        this->site_->SetLanguageDirectory(test_paths::BinDir());
        EXPECT_EQ(this->code_->SetHost(this->site_.Get()), S_OK);
        EXPECT_EQ(this->code_->CreateCodeService(service_.Out()), S_OK);
        return service_.Get();
    }

    platform::ComPtr<IQDsnMembDef> NewDefinition()
    {
        platform::ComPtr<IQDsnMembDef> definition;
        if (Service()) {
            EXPECT_EQ(service_->CreateMemberDefinition(1, definition.Out()), S_OK);
        }
        return definition;
    }

    platform::ComPtr<IQDsnCodeService> service_;
};

TYPED_TEST_SUITE_P(Eu5BuildContract);

// A results object, made by its class factory or handed over by a calculation object of the
// build's class, answers as the results of a member that was not calculated: passed, with
// details, ratio limit 1.
TYPED_TEST_P(Eu5BuildContract, TheResultsClassIsMadeByItsFactoryAndByTheCalculation)
{
    const auto calc = this->template Made<IQDsnMembCalc>(TestFixture::kMembCalc);
    ASSERT_TRUE(calc);
    LONG can = 0;
    EXPECT_EQ(calc->CanCalculate(&can), S_OK);
    EXPECT_EQ(can, 1);
    platform::ComPtr<IQDsnMembRes> handedOver;
    EXPECT_EQ(calc->CreateResults(handedOver.Out()), S_OK);
    for (const auto& results : {this->template Made<IQDsnMembRes>(TestFixture::kMembRes), handedOver}) {
        ASSERT_TRUE(results);
        LONG has = 0, status = 99;
        EXPECT_EQ(results->HasDetails(&has), S_OK);
        EXPECT_EQ(has, 1);
        EXPECT_EQ(results->GetStatus(0, &status), S_OK);
        EXPECT_EQ(status, 1);
        double limit = 0.0;
        EXPECT_EQ(results->GetResultValue(3, &limit), S_OK);
        EXPECT_EQ(limit, 1.0);  // the record's ratio limit before any run
    }
}

// Made by its class factory or by the code service, a member definition answers slot 50 with the
// code GUID text as stored definitions carry it, not as the CLSID is registered.
TYPED_TEST_P(Eu5BuildContract, MemberDefinitionsCarryTheCodeGuidTextAsStored)
{
    for (const auto& definition : {this->template Made<IQDsnMembDef>(TestFixture::kMembDef), this->NewDefinition()}) {
        ASSERT_TRUE(definition);
        platform::BStr guid;
        ASSERT_EQ(definition->GetCodeGuid(guid.Out()), S_OK);
        EXPECT_EQ(guid.ToUtf8(), this->kBuild.codeGuidText);
        EXPECT_NE(guid.ToUtf8(), this->kBuild.clsids[TestFixture::kCode]);
    }
}

TYPED_TEST_P(Eu5BuildContract, TheHostsDefinitionDialogGetsTheCodeId)
{
    host::libs::ScopedHostLibraries libraries;
    const auto definition = this->NewDefinition();
    ASSERT_TRUE(definition);
    SHORT seen = -1;
    host::libs::ScopedDefinitionDialogScript script([&](host::libs::DefinitionDialogRun& run) {
        seen = run.Record()->CodeId;
        return true;
    });
    EXPECT_EQ(this->service_->EditMemberDefinition(1, 4, 0, definition.Get()), S_OK);
    EXPECT_EQ(seen, this->kBuild.codeId);
}

TYPED_TEST_P(Eu5BuildContract, TheHostsManualVerificationDialogGetsTheCodeId)
{
    host::libs::ScopedHostLibraries libraries;
    const auto definition = this->NewDefinition();
    ASSERT_TRUE(definition);
    auto verification = host::CreateHostObject<host::ManualVerification>();
    ASSERT_TRUE(verification);
    verification->SetDefinitionData(platform::ComPtr<IQDsnMembDefData>(definition.Get()));
    SHORT seen = -1;
    host::libs::ScopedManualVerifScript script([&](host::libs::ManualVerifRun& run) {
        seen = run.Data().Definition.CodeId;
        return 1;
    });
    LONG result = 0;
    EXPECT_EQ(this->service_->ManualVerification(0, verification.Get(), &result), S_OK);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(seen, this->kBuild.codeId);
}

// The results dialogs take their pictures from the resources of the module they run in, found
// through its own handle, not by a file name: the same pictures whether or not a module named
// "woodeu.dll" is loaded (the Finnish-annex build alone, in its test).
TYPED_TEST_P(Eu5BuildContract, ResultsDialogsShowThePicturesOfTheModulesOwnResources)
{
    if (std::string(this->kBuild.name) != "woodeu") {
        EXPECT_EQ(GetModuleHandle("woodeu.dll"), nullptr);
    }
    platform::ComPtr<IQDsnMembCalc> calc;
    ASSERT_TRUE(this->Service());
    ASSERT_EQ(this->service_->CreateMemberCalc(calc.Out()), S_OK);
    platform::ComPtr<IQDsnMembRes> results;
    ASSERT_EQ(calc->CreateResults(results.Out()), S_OK);
    LONG answer = 0;
    ASSERT_EQ(results->ShowDialog(0, 0, &answer), S_OK);
    const HWND window = platform::ui::HwndFromParam(static_cast<ULONG>(answer));
    ASSERT_TRUE(IsWindow(window));
    for (const int control : {1005, 1006, 1007}) {
        const HWND picture = platform::ui::driver::DialogDriver(window).Item(control);
        const auto shown = HBITMAP(static_cast<std::uint32_t>(SendMessage(picture, STM_GETIMAGE, IMAGE_BITMAP, 0)));
        const auto resource = platform::ui::BitmapResource(shown);
        ASSERT_TRUE(resource) << control;
        EXPECT_GE(resource->id, 1002) << control;
    }
    DestroyWindow(window);
}

// The detailed checks of the build's own dialog: a value its compression page refuses ("abc" for
// l) shows the framework's message once on Calculate and once on OK, and neither runs, stores or
// closes; the host is never told of new results.
TYPED_TEST_P(Eu5BuildContract, DetailedChecksStopAtARefusedValue)
{
    constexpr int kCheckOn = 2187, kContactLength = 2350, kStore = 2338, kClose = 2339, kCalculate = 2341;
    platform::ComPtr<IQDsnMembCalc> calc;
    ASSERT_TRUE(this->Service());
    ASSERT_EQ(this->service_->CreateMemberCalc(calc.Out()), S_OK);
    platform::ComPtr<IQDsnMembRes> results;
    ASSERT_EQ(calc->CreateResults(results.Out()), S_OK);
    bool shown = false;
    std::vector<std::string> messages;
    {
        const platform::ui::ScopedScriptedUser user([&](CDialog& dialog) {
            shown = true;
            const platform::ui::driver::DialogDriver main(dialog);
            HWND compression{};
            for (const auto& child : main.Controls())
                if (platform::ui::driver::DialogDriver(child.window).Has(kContactLength)) compression = child.window;
            const platform::ui::driver::DialogDriver page(compression);
            ASSERT_TRUE(page.SetCheck(kCheckOn, BST_CHECKED));
            ASSERT_TRUE(page.Type(kContactLength, "abc"));
            platform::ui::ClearUiRecords();
            for (const int command : {kCalculate, kStore}) {
                EXPECT_TRUE(main.Press(command)) << command;
                EXPECT_TRUE(platform::ui::driver::Visible(main.Dialog())) << command;
            }
            messages = moduleuitest::ShownMessages();
            EXPECT_TRUE(main.Press(kClose));
        });
        LONG window = 0;
        results->ShowDialog(2, 0, &window);
    }
    EXPECT_TRUE(shown);
    const std::string refused = moduleuitest::RefusedNumberText();
    EXPECT_EQ(messages, (std::vector<std::string>{refused, refused}));
    EXPECT_EQ(this->site_->TakenResults(), nullptr);
}

REGISTER_TYPED_TEST_SUITE_P(Eu5BuildContract, TheResultsClassIsMadeByItsFactoryAndByTheCalculation,
                            MemberDefinitionsCarryTheCodeGuidTextAsStored, TheHostsDefinitionDialogGetsTheCodeId,
                            TheHostsManualVerificationDialogGetsTheCodeId,
                            ResultsDialogsShowThePicturesOfTheModulesOwnResources, DetailedChecksStopAtARefusedValue);

}  // namespace moduletest

// The contracts of every module and of every Eurocode 5 build over one build, in one line of its
// tests: EU5_BUILD_CONTRACTS(Woodfi, eu5_test::Woodfi).
#define EU5_BUILD_CONTRACTS(Prefix, BuildType)                                 \
    namespace moduletest {                                                     \
    INSTANTIATE_TYPED_TEST_SUITE_P(Prefix, RegistrationContract, BuildType);  \
    INSTANTIATE_TYPED_TEST_SUITE_P(Prefix, CodeObjectContract, BuildType);    \
    INSTANTIATE_TYPED_TEST_SUITE_P(Prefix, Eu5BuildContract, BuildType);      \
    }
