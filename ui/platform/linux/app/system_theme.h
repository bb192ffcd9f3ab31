#pragma once

#include <functional>
#include <memory>

namespace vuvodo::linux_platform {

enum class SystemTheme { Light, Dark };

// The desktop portal's colour-scheme setting on the session bus; light when no portal answers.
SystemTheme system_theme();

// Reports each change of the portal's colour-scheme (true = dark). Its callback runs from GLib's
// default context, which the main loop iterates each turn.
class AppearanceWatch {
 public:
  // Null when there is no session bus.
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
