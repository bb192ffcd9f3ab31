#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/unique_function.h"
#include "ui/platform/linux/app/descriptor_watch.h"
#include "ui/platform/linux/app/main_dispatch.h"
#include "ui/platform/platform.h"

namespace vuvodo::linux_platform {

// The SDL application: one main loop that sleeps until the next event, timer deadline, GLib
// source or watched descriptor, runs the main queue, dispatches GLib's default context (so bus
// replies and notification clicks arrive), and reports the application's lifecycle.
class SdlApp final : public platform::App {
 public:
  // Initialises SDL's video and event subsystems on the calling thread, the main thread. The
  // windows' X11 class is `window_class`, or the executable's file name when it is empty.
  static base::Result<std::unique_ptr<SdlApp>> create(std::string_view window_class = {});
  ~SdlApp() override;
  SdlApp(const SdlApp&) = delete;
  SdlApp& operator=(const SdlApp&) = delete;

  // Runs once, on the loop's first turn.
  SdlApp& on_finish_launching(base::UniqueFunction<void()> callback);
  // One of our windows gained the keyboard focus while none had it, or the last one lost it.
  SdlApp& on_become_active(base::UniqueFunction<void()> callback);
  SdlApp& on_resign_active(base::UniqueFunction<void()> callback);
  SdlApp& on_will_terminate(base::UniqueFunction<void()> callback);
  // Focus moves within one turn are reported once, after the turn's events.
  SdlApp& on_active_window_changed(base::UniqueFunction<void()> callback);
  SdlApp& on_screen_changed(base::UniqueFunction<void()> callback);
  // Any of our windows was asked to close, moved or was resized; after its own handler.
  SdlApp& on_window_will_close(base::UniqueFunction<void()> callback);
  SdlApp& on_window_moved(base::UniqueFunction<void()> callback);
  SdlApp& on_window_resized(base::UniqueFunction<void()> callback);

  // What window events go to: the handler of the SDL window they name.
  using WindowEventHandler = std::function<void(const SDL_Event&)>;
  void set_window_handler(uint32_t sdl_window_id, WindowEventHandler handler);
  void remove_window_handler(uint32_t sdl_window_id);
  // Runs after each turn's events and tasks: windows draw here.
  void set_after_turn(std::function<void()> callback) { after_turn_ = std::move(callback); }
  // Wakes the sleeping loop when `fd` becomes readable; `on_readable` then runs on the main
  // thread and must read what is waiting without blocking.
  void watch_descriptor(int fd, std::function<void()> on_readable);
  void unwatch_descriptor(int fd);

  MainDispatch& dispatch() { return *dispatch_; }
  // The SDL window that has the keyboard focus, if any.
  std::optional<uint32_t> focused_window() const { return focused_; }
  bool is_active() const { return focused_.has_value(); }
  // How many screen pixels a point of the UI takes: the desktop's scale, read once at start.
  // Every size and position the framework sees is in points.
  float ui_scale() const { return ui_scale_; }

  // Returns once a quit was asked for (terminate, or SDL_QUIT from the system).
  void run();
  void terminate() override;
  // Takes the reports SDL makes (launch, focus, screens, window events, quit); the others are
  // the desktop platform's.
  void set_callbacks(platform::AppCallbacks callbacks) override;
  // A window of ours is going, however it was closed: reported to the application on a later
  // turn (windows are dropped from inside the framework's updates).
  void report_window_closing();

 private:
  explicit SdlApp(float ui_scale);
  void handle(const SDL_Event& received);
  void finish_turn();
  void report_window_event(uint8_t window_event);
  // One sleep until an event, a timer deadline, a GLib source or a watched descriptor, then
  // the turn's events and GLib's ready sources.
  void turn();

  std::unique_ptr<MainDispatch> dispatch_;
  float ui_scale_ = 1.0f;
  base::UniqueFunction<void()> finish_launching_;
  base::UniqueFunction<void()> become_active_;
  base::UniqueFunction<void()> resign_active_;
  base::UniqueFunction<void()> will_terminate_;
  base::UniqueFunction<void()> active_window_changed_;
  base::UniqueFunction<void()> screen_changed_;
  base::UniqueFunction<void()> window_will_close_;
  base::UniqueFunction<void()> window_moved_;
  base::UniqueFunction<void()> window_resized_;
  std::unordered_map<uint32_t, WindowEventHandler> window_handlers_;
  std::function<void()> after_turn_;
  std::vector<std::pair<int, std::function<void()>>> watched_;
  std::unique_ptr<DescriptorWatch> watch_;

  // When the X server saw the press SDL is about to send as a button event.
  std::optional<uint32_t> press_time_;
  std::optional<uint32_t> focused_;
  bool was_active_ = false;
  std::optional<uint32_t> reported_focus_;
  bool screens_changed_ = false;
  bool quitting_ = false;
};

}  // namespace vuvodo::linux_platform
