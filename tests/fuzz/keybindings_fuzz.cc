// The key-bindings file of a configuration folder, read as at start-up: the file, then each
// stored trigger's keystrokes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/settings/keyboard/custom_keybindings.h"
#include "base/test_temp_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const base::TempDir config_dir;
  config_dir.write(vorn::keyboard::kKeybindingsFileName,
                   std::string_view(reinterpret_cast<const char*>(data), size));
  const auto bindings = vorn::keyboard::KeybindingsFile(config_dir.path()).read();
  if (!bindings) return 0;
  for (const auto& [action, trigger] : *bindings) vorn::keyboard::keystrokes_of(trigger);
  return 0;
}
