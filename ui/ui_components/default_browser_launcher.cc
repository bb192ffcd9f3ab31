/*
 * Holds one launcher for the whole process, empty until set; the getter returns a reference to
 * that slot, so a later set shows through it.
 */
#include "ui/ui_components/default_browser_launcher.h"

#include <utility>

namespace vuvodo::ui_components {
namespace {

BrowserLauncher& default_launcher_slot() {
  static BrowserLauncher launcher;
  return launcher;
}

}  // namespace

void set_default_browser_launcher(BrowserLauncher launcher) {
  default_launcher_slot() = std::move(launcher);
}

const BrowserLauncher& default_browser_launcher() { return default_launcher_slot(); }

}  // namespace vuvodo::ui_components
