// The manual verification as the host runs it: the code service's slot 10 over the reference
// host's verification object, which offers three member definitions made by the module, keeps
// the verification's own definition, its forces and its calculation configuration. A scripted
// user plays the dialogs in the order they are shown; a dialog without a script is cancelled.
// Units are system 1: forces in kN, moments in kNm.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/objects/manual_verification.h"
#include "modules/steeljp/definition/memb_def_record.h"
#include "modules/steeljp/tests/code_service_fixture.h"
#include "modules/steeljp/tests/dialog_test_support.h"
#include "modules/steeljp/tests/memb_def_stream_support.h"

namespace steeljp_test {

inline constexpr int kDefinitionCombo = 1192;
inline constexpr int kMyEdit = 1193;
inline constexpr int kTorsionButton = 1045;
inline constexpr int kStoreButton = 1901;
inline constexpr int kConfigButton = 1973;
inline constexpr int kTorsionMomentEdit = 1047;
inline constexpr int kTorsionValue1Edit = 1049;
inline constexpr int kTorsionValue2Edit = 1052;

// A definition record that tells the definitions apart.
inline steeljp::MembDefRecord NamedRecord(const std::string& name, SHORT loadType, SHORT loadLevel)
{
    steeljp::MembDefRecord record;
    steeljp::InitMembDefRecord(2, record, {});
    record.name = name;
    record.loadType = loadType;
    record.loadLevel = loadLevel;
    return record;
}

class ManualVerificationTest : public CodeServiceTest {
protected:
    void SetUp() override
    {
        CodeServiceTest::SetUp();
        verification_ = host::CreateHostObject<host::ManualVerification>();
        ASSERT_TRUE(verification_);
        own_ = NamedRecord("Verified", 0, 0);
        verification_->SetDefinitionData(Definition(own_));
        verification_->Definitions() = {
            {11, 1, "Beam B1", Definition(NamedRecord("B1", 0, 0))},
            {12, 2, "Column C1", Definition(NamedRecord("C1", 1, 0))},
            {15, 5, "Rafter R3", Definition(NamedRecord("R3", 1, 1))},
        };
        verification_->Current() = 12;
        windowsBefore_ = StartWindowCount();
    }

    void TearDown() override
    {
        ExpectNoWindowsLeft(windowsBefore_);
        verification_.Reset();
        CodeServiceTest::TearDown();
    }

    // A definition of the module holding record.
    platform::ComPtr<IQDsnMembDefData> Definition(const steeljp::MembDefRecord& record)
    {
        platform::ComPtr<IQDsnMembDef> created;
        EXPECT_EQ(service_->CreateMemberDefinition(2, created.Out()), S_OK);
        LoadRecord(created.Get(), record);
        platform::ComPtr<IQDsnMembDefData> data;
        EXPECT_EQ(created.As(data), S_OK);
        return data;
    }

    // The record a definition holds now.
    static steeljp::MembDefRecord Stored(IQDsnMembDefData* data) { return SavedRecord(data); }

    steeljp::MembDefRecord StoredOwn()
    {
        platform::ComPtr<IQDsnMembDefData> data;
        EXPECT_EQ(verification_->GetDefinitionData(data.Out()), S_OK);
        verification_->Log().Clear();
        return Stored(data.Get());
    }

    // Slot 10 with the scripted user playing the dialogs in turn. The out value; hr gets the
    // slot's answer.
    LONG Verify(const std::vector<DialogScript>& scripts, HRESULT* hr = nullptr)
    {
        shown_ = 0;
        platform::ui::ScopedScriptedUser user([&](CDialog& dialog) {
            const DialogDriver driver(dialog.m_hWnd);
            const std::size_t turn = shown_++;
            turn < scripts.size() ? scripts[turn](driver) : static_cast<void>(driver.Cancel());
        });
        LONG result = -7;
        const HRESULT answer = service_->ManualVerification(0, verification_.Get(), &result);
        if (hr) *hr = answer;
        return result;
    }

    static DialogScript Press(int button)
    {
        return [button](const DialogDriver& dialog) { EXPECT_TRUE(dialog.Press(button)); };
    }

    host::ManualForces::Values& Forces() { return verification_->Forces()->Data(); }
    host::CalcConfig::State& Config() { return verification_->Config()->Data(); }

    platform::ComPtr<host::ManualVerification> verification_;
    steeljp::MembDefRecord own_;
    std::size_t shown_ = 0;
    std::size_t windowsBefore_ = 0;
};

}  // namespace steeljp_test
