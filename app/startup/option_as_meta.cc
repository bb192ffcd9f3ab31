#include "app/startup/option_as_meta.h"

#include <utility>

#include "base/logging.h"

namespace vorn::startup {

bool treat_option_as_meta(vuvodo::event::Event& event, const settings::ExtraMetaKeys& keys) {
  auto* key_down = std::get_if<vuvodo::event::KeyDown>(&event);
  if (key_down == nullptr) return false;
  const bool as_meta = (key_down->details.left_alt && keys.left_alt) ||
                       (key_down->details.right_alt && keys.right_alt);
  if (!as_meta) return false;
  base::logger("vorn")->info("Treating option as meta");
  key_down->keystroke.alt = false;
  key_down->keystroke.meta = true;
  return true;
}

void install_option_as_meta(const vuvodo::App& app, watch::Receiver<settings::Settings> settings) {
  app.set_event_munger([settings = std::move(settings)](vuvodo::event::Event& event) {
    treat_option_as_meta(event, settings.read_with([](const settings::Settings& current) {
      return current.extra_meta_keys;
    }));
  });
}

}  // namespace vorn::startup
