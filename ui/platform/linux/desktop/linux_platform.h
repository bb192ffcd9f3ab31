#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/unique_function.h"
#include "ui/platform/linux/accessibility/announcer.h"
#include "ui/platform/linux/app/sdl_app.h"
#include "ui/platform/linux/app/system_opener.h"
#include "ui/platform/linux/app/system_theme.h"
#include "ui/platform/linux/app/termination_signals.h"
#include "ui/platform/linux/clipboard/clipboard.h"
#include "ui/platform/linux/cursors/cursor_shapes.h"
#include "ui/platform/linux/font_store.h"
#include "ui/platform/linux/hotkeys/global_hotkeys.h"
#include "ui/platform/linux/instance/instance_listener.h"
#include "ui/platform/linux/notifications/desktop_notifier.h"
#include "ui/platform/linux/window/window_set.h"
#include "ui/platform/platform.h"
#include "ui/scene/bitmap.h"

namespace vuvodo::linux_platform {

// The desktop platform the application runs on: the SDL loop and its windows, with the
// desktop's services (notifications, global hotkeys, clipboard, pointer shapes, announcements)
// wired into that loop. Services that talk to other processes connect on first use, so start-up
// pays only for the window.
class LinuxPlatform final : public platform::Platform {
 public:
  // Starts SDL on the calling thread, which becomes the main thread; `window_class` as in
  // `SdlApp::create`.
  static base::Result<std::shared_ptr<LinuxPlatform>> create(std::string app_name,
                                                             std::string_view window_class = {});
  ~LinuxPlatform() override;

  // platform::DispatchDelegate
  bool is_main_thread() const override { return app_->dispatch().is_main_thread(); }
  void run_on_main_thread(base::UniqueFunction<void()> task) override;
  base::TimerQueue& main_thread_timers() override { return app_->dispatch().main_thread_timers(); }

  // platform::Delegate
  base::Result<std::unique_ptr<platform::Window>> open_window(
      WindowId id, platform::WindowOptions options) override;
  void close_ime_async() override;
  bool is_ime_open() const override;
  void set_cursor_shape(Cursor cursor) override { cursors_.set(cursor); }
  void set_accessibility_contents(AccessibilityContent content) override;
  base::Result<platform::ClipboardContent> read_from_clipboard() override {
    return read_selection(Selection::Clipboard);
  }
  void write_to_clipboard(std::string_view text) override { clipboard().write(text); }
  base::Result<platform::ClipboardContent> read_from_primary_selection() override {
    return read_selection(Selection::Primary);
  }
  void write_to_primary_selection(std::string_view text) override {
    clipboard().write(text, Selection::Primary);
  }
  using platform::Delegate::open_file_path;
  using platform::Delegate::open_url;
  base::Result<void> open_url(std::string_view url,
                              platform::LateOpenFailure on_late_failure) override {
    return opener_.open_url(url, std::move(on_late_failure));
  }
  base::Result<void> open_file_path(std::string_view path,
                                    platform::LateOpenFailure on_late_failure) override {
    return opener_.open_file_path(path, std::move(on_late_failure));
  }
  std::optional<WindowId> active_window_id() const override;
  RectF active_display_bounds() const override;
  std::optional<RectF> bounds_for_display(size_t index) const override;
  size_t display_count() const override;
  void register_global_shortcut(const Keystroke& keystroke) override;
  void unregister_global_shortcut(const Keystroke& keystroke) override;
  void send_desktop_notification(
      platform::UserNotification notification,
      base::UniqueFunction<void(platform::NotificationSendError)> on_error) override;
  void request_desktop_notification_permissions(
      base::UniqueFunction<void(platform::RequestPermissionsOutcome)> on_outcome) override;
  std::shared_ptr<fonts::FontPlatform> font_platform() const override { return font_store_; }
  std::shared_ptr<text_layout::LayoutPlatform> layout_platform() const override {
    return font_store_;
  }

  // platform::App
  void terminate() override { app_->terminate(); }
  // Also starts what reports the rest: the appearance watch, and the termination signals, which
  // quit through the loop so that will-terminate runs. A new-window request comes only from a
  // later launch without arguments (see `listen_for_other_launches`).
  void set_callbacks(platform::AppCallbacks callbacks) override;

  // The loop and its lifecycle callbacks; `run` returns once the application quits.
  SdlApp& app() { return *app_; }
  void run() { app_->run(); }
  // Runs after a window became or stopped being key; composition in the old one has ended.
  void on_active_window_changed(base::UniqueFunction<void()> callback);
  // The core's handling of a pressed system-wide shortcut.
  void on_global_shortcut(base::UniqueFunction<void(const Keystroke&)> callback);
  void on_notification_clicked(base::UniqueFunction<void(platform::NotificationResponse)> callback);
  // What the launcher handed over: URLs (the `vorn:` scheme among them) and files.
  void on_open_urls(base::UniqueFunction<void(std::vector<std::string>)> callback);
  void on_open_files(base::UniqueFunction<void(std::vector<std::string>)> callback);
  // Sorts launch arguments into URLs and files and hands each list over on a later turn;
  // arguments that are not UTF-8 are logged and skipped.
  void open_arguments(const std::vector<std::string>& arguments);
  // Lets later launches hand their arguments to this instance (which the `scheme` URLs and
  // directories of them reach through `open_arguments`) instead of starting a second one; a
  // launch without any asks for a new window. An error, with the reason, when this instance
  // has to run alone: no private runtime directory, or another instance already listens.
  base::Result<void> listen_for_other_launches(std::string name, std::string scheme);

  // The picture window managers show for every window opened from now on.
  void set_application_icon(SharedBitmap icon) { icon_ = std::move(icon); }

  Clipboard& clipboard();
  const Announcer& announcer() const { return announcer_; }

 private:
  LinuxPlatform(std::unique_ptr<SdlApp> app, std::string app_name);
  base::Result<platform::ClipboardContent> read_selection(Selection selection);
  GlobalHotkeys& hotkeys();
  DesktopNotifier& notifier();
  SdlWindow* key_window() const;
  void report_active_window_changed();

  std::unique_ptr<SdlApp> app_;
  std::string app_name_;
  std::string display_name_;
  WindowSet windows_;
  std::shared_ptr<FontStore> font_store_ = std::make_shared<FontStore>();
  CursorShapes cursors_;
  Announcer announcer_;
  SystemOpener opener_;
  std::once_flag clipboard_once_;
  std::unique_ptr<Clipboard> clipboard_;
  std::unique_ptr<GlobalHotkeys> hotkeys_;
  std::unique_ptr<DesktopNotifier> notifier_;
  std::unique_ptr<AppearanceWatch> appearance_;
  std::unique_ptr<TerminationSignals> termination_signals_;

  base::UniqueFunction<void()> active_window_changed_;
  base::UniqueFunction<void(const Keystroke&)> global_shortcut_;
  base::UniqueFunction<void(platform::NotificationResponse)> notification_clicked_;
  base::UniqueFunction<void(std::vector<std::string>)> open_urls_;
  base::UniqueFunction<void(std::vector<std::string>)> open_files_;
  base::UniqueFunction<void()> new_window_;
  SharedBitmap icon_;
  // Last, so it stops before what its deliveries reach goes.
  std::unique_ptr<InstanceListener> instance_listener_;
};

}  // namespace vuvodo::linux_platform
