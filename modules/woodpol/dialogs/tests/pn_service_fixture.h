// The registered woodpol module with the reference host in place, as its code-level dialogs are
// opened: the host's classes, its client handed to the code object, and the code service.
#pragma once

#include <string>
#include <vector>

#include "common/codefw/testing/dialog_test_support.h"
#include "common/codefw/testing/scripted_dialogs.h"
#include "common/modulecore/testing/code_service_test.h"
#include "modules/woodpol/woodpol_classes.h"

namespace woodpol_test {

struct PnServiceFile {
    static constexpr const char* kName = "woodpol";
};

using codefwtest::DialogScript;
using codefwtest::ScriptedDialogs;
using platform::ui::driver::DialogDriver;

class PnServiceTest : public moduletest::CodeServiceTest<PnServiceFile, woodpol::CLSID_NormCode> {};

}  // namespace woodpol_test
