// The calculation configuration as the host edits it: the code service's slot 11 over the
// reference host's configuration object, with a scripted user playing the configuration dialog
// and the calculation points dialog it opens. The display length unit of the dialogs can be
// chosen, so that absolute positions are shown in another unit than the stored metre.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/modulecore/unit_basic.h"
#include "host/objects/calc_config.h"
#include "host/objects/unit_service.h"
#include "modules/steeljp/tests/code_service_fixture.h"
#include "modules/steeljp/tests/dialog_test_support.h"
#include "platform/com/classfactory.h"
#include "platform/com/cocreate.h"

namespace steeljp_test {

inline constexpr int kCountSpin = 1097;
inline constexpr int kCountEdit = 1098;
inline constexpr int kValue2Edit = 1007;
inline constexpr int kValue1Edit = 1099;
inline constexpr int kOption13First = 1053;
inline constexpr int kOption13Second = 1054;
inline constexpr int kEntryCombo = 2210;
inline constexpr int kPointsButton = 12066;
inline constexpr int kPositionsEdit = 2194;
inline constexpr int kRelativeRadio = 2195;
inline constexpr int kAbsoluteRadio = 2196;

// The reference host's unit service, with member lengths shown in a unit of the test's choice.
class LengthUnitService : public host::UnitService {
public:
    double metresPerUnit = 0.0;  // 0: the unit system's own

    HRESULT GetFactor(LONG unitCode, double* factor) override
    {
        if (metresPerUnit <= 0.0 || !factor || unitCode != modulecore::HostUnitCode(kMemberLengthKind))
            return UnitService::GetFactor(unitCode, factor);
        *factor = 1.0 / metresPerUnit;
        return S_OK;
    }

private:
    static constexpr int kMemberLengthKind = 5;
};

class LengthUnitServices : public platform::ComClass<IClassFactory> {
public:
    using Interface = IClassFactory;
    double metresPerUnit = 0.0;

    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        platform::ComPtr<LengthUnitService> units = host::CreateHostObject<LengthUnitService>();
        if (!units) return E_OUTOFMEMORY;
        units->metresPerUnit = metresPerUnit;
        return units->QueryInterface(iid, object);
    }
    HRESULT LockServer(BOOL) override { return S_OK; }
};

class CalcConfigTest : public CodeServiceTest {
protected:
    void SetUp() override
    {
        // Registered before the host's classes, so the dialogs get these unit services.
        units_ = host::CreateHostObject<LengthUnitServices>();
        ASSERT_TRUE(units_);
        ASSERT_EQ(CoRegisterClassObject(CLSID_HostUnitService, units_.Get(), CLSCTX_INPROC_SERVER,
                                        REGCLS_MULTIPLEUSE, &unitsCookie_),
                  S_OK);
        CodeServiceTest::SetUp();
        config_ = host::CreateHostObject<host::CalcConfig>();
        ASSERT_TRUE(config_);
        platform::ui::ClearUiRecords();
    }

    void TearDown() override
    {
        config_.Reset();
        CodeServiceTest::TearDown();
        CoRevokeClassObject(unitsCookie_);
        units_.Reset();
    }

    // Slot 11 with the scripted user: config plays the configuration dialog, points the points
    // dialog (Cancel when not given). The out value; -1 when the slot did not answer S_OK.
    LONG Edit(const DialogScript& config, const DialogScript& points = {})
    {
        configRuns_ = pointsRuns_ = 0;
        platform::ui::ScopedScriptedUser user([&](CDialog& dialog) {
            const DialogDriver driver(dialog.m_hWnd);
            if (driver.Has(kPositionsEdit)) {
                ++pointsRuns_;
                points ? points(driver) : static_cast<void>(driver.Cancel());
                return;
            }
            ++configRuns_;
            config(driver);
        });
        LONG written = -1;
        if (service_->EditCalcConfiguration(0, config_.Get(), &written) != S_OK) return -1;
        return written;
    }

    // Opens the points dialog from the configuration dialog, then presses OK or Cancel there.
    static DialogScript OpenPointsThen(bool ok)
    {
        return [ok](const DialogDriver& dialog) {
            EXPECT_TRUE(dialog.Press(kPointsButton));
            EXPECT_TRUE(ok ? dialog.Ok() : dialog.Cancel());
        };
    }

    // Every host call of the given slots, in order, as "slot(args)".
    std::vector<std::string> CallsOf(const std::vector<int>& slots) const
    {
        std::vector<std::string> calls;
        for (const host::Call& call : config_->Log().Calls())
            for (int slot : slots)
                if (call.slot == slot) calls.push_back(std::to_string(call.slot) + "(" + call.args + ")");
        return calls;
    }

    int PutCount() const
    {
        int puts = 0;
        for (int slot : {host::CalcConfig::SlotPutLong, host::CalcConfig::SlotPutPointCount,
                         host::CalcConfig::SlotPutDouble, host::CalcConfig::SlotClearPoints,
                         host::CalcConfig::SlotAppendPoint, host::CalcConfig::SlotPutSelection,
                         host::CalcConfig::SlotPutModuleData})
            puts += config_->Log().CountOf(slot);
        return puts;
    }

    platform::ComPtr<LengthUnitServices> units_;
    DWORD unitsCookie_ = 0;
    platform::ComPtr<host::CalcConfig> config_;
    int configRuns_ = 0;
    int pointsRuns_ = 0;
};

}  // namespace steeljp_test
