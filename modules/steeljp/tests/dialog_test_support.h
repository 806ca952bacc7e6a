// What the dialog tests share: a scripted user that plays a modal dialog, the check that a test
// leaves no window behind, and the pictures a picture control shows.
#pragma once

#include <functional>

#include "common/codefw/testing/dialog_test_support.h"

namespace steeljp_test {

using codefwtest::DialogDriver;
using codefwtest::ExpectNoWindowsLeft;
using codefwtest::PictureControl;
using codefwtest::PlayedBy;
using codefwtest::ShownPictureIds;
using codefwtest::StartWindowCount;
using codefwtest::UserActions;
// What the user does in one dialog; it ends the dialog itself.
using DialogScript = std::function<void(const DialogDriver& dialog)>;

}  // namespace steeljp_test
