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
  // Returns at once: the session bus is reached in the background, and the watch subscribes
  // from the default context once it is; with no session bus it never does.
  static std::unique_ptr<AppearanceWatch> start(std::function<void(bool dark)> on_changed);
  ~AppearanceWatch();
  // Whether the watch has reached the bus and hears changes from now on.
  bool subscribed() const;
  AppearanceWatch(const AppearanceWatch&) = delete;
  AppearanceWatch& operator=(const AppearanceWatch&) = delete;

 private:
  AppearanceWatch() = default;
  struct State;
  // Shared with the connect in flight, which finds it gone if the watch went first.
  std::shared_ptr<State> state_;
};

}  // namespace vuvodo::linux_platform
