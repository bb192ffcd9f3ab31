#pragma once

#include <functional>
#include <memory>

namespace vuvodo::linux_platform {

enum class SystemTheme { Light, Dark };

// Asks the desktop portal for its colour-scheme setting on the session bus, without waiting:
// `answered` runs once, from GLib's default context, which the main loop iterates each turn, with
// the portal's answer, or light when there is no bus or no portal.
void read_system_theme(std::function<void(SystemTheme)> answered);

// Reports each change of the portal's colour-scheme (true = dark). Its callback runs from GLib's
// default context, which the main loop iterates each turn. The bus is reached in the background;
// without one, nothing is reported.
class AppearanceWatch {
 public:
  static std::unique_ptr<AppearanceWatch> start(std::function<void(bool dark)> on_changed);
  ~AppearanceWatch();
  AppearanceWatch(const AppearanceWatch&) = delete;
  AppearanceWatch& operator=(const AppearanceWatch&) = delete;

 private:
  AppearanceWatch() = default;
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vuvodo::linux_platform
