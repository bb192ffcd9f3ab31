#pragma once

// The settings window of the signed-in program.

#include "tests/e2e/vorn_settings_window.h"
#include "tests/e2e/vorn_signed_in_test.h"

namespace vorn::e2e {

class VornSignedInSettingsTest : public VornSettingsWindow<VornSignedInTest> {
 protected:
  using VornSettingsWindow::VornSettingsWindow;
};

}  // namespace vorn::e2e
