#include "app/startup/option_as_meta.h"

#include <string_view>
#include <unordered_set>
#include <utility>

#include "base/logging.h"

namespace vorn::startup {
namespace {

// Keys whose Alt form has an encoding and bindings of its own (xterm's modifier parameter, the
// editor's word moves, the bookmark keys): they keep Alt.
bool keeps_alt(const vuvodo::Keystroke& keystroke) {
  static const std::unordered_set<std::string_view> kNavigation = {
      "up", "down", "left", "right", "home", "end", "pageup", "pagedown", "insert", "delete"};
  const std::string& key = keystroke.key;
  bool function_key = key.size() > 1 && key[0] == 'f' && key[1] >= '1' && key[1] <= '9';
  // With Ctrl the keys are one of the program's Ctrl+Alt bindings.
  return keystroke.ctrl || function_key || kNavigation.contains(key);
}

}  // namespace

bool treat_option_as_meta(vuvodo::event::Event& event, const settings::ExtraMetaKeys& keys) {
  auto* key_down = std::get_if<vuvodo::event::KeyDown>(&event);
  if (key_down == nullptr) return false;
  const bool as_meta = (key_down->details.left_alt && keys.left_alt) ||
                       (key_down->details.right_alt && keys.right_alt);
  if (!as_meta || !key_down->keystroke.alt || keeps_alt(key_down->keystroke)) return false;
  base::logger("vorn")->debug("Treating option as meta");
  key_down->keystroke.alt = false;
  key_down->keystroke.meta = true;
  return true;
}

void install_option_as_meta(const vuvodo::App& app, watch::Receiver<settings::Settings> settings) {
  app.set_event_munger([settings = std::move(settings)](vuvodo::event::Event& event) {
    treat_option_as_meta(event, settings.read()->extra_meta_keys);
  });
}

}  // namespace vorn::startup
