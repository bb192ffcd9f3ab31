/*
 * Implements the application side of the platform on Linux by joining the SDL app object and its
 * windows with services for hotkeys, notifications, the clipboard, appearance, termination signals
 * and later launches. hotkeys(), notifier() and clipboard() create their service at first use,
 * while set_callbacks() starts or replaces the appearance and signal watches. Signal and hotkey
 * descriptors are watched through app_ and unwatched before their services go. Work for the main
 * thread passes through run_on_main_thread(). Handlers are kept in members and looked up when an
 * event comes, so a replaced one takes effect at once.
 */
#include "ui/platform/linux/desktop/linux_platform.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <regex>
#include <utility>

#include "base/logging.h"
#include "base/utf8.h"
#include "ui/platform/linux/app/gio_types.h"
#include "ui/platform/linux/desktop/sdl_displays.h"
#include "ui/platform/linux/window/sdl_window.h"

namespace vuvodo::linux_platform {
namespace {

std::shared_ptr<spdlog::logger> linux_platform_log() {
  return base::logger("vuvodo::platform::linux::app");
}

// "scheme:..." as URLs start; a path never does unless it is relative and odd.
bool looks_like_url(const std::string& argument) {
  // "mailto:x" matches; "/tmp/a:b" does not, because a slash cannot stand before the colon; the
  // relative path "a:b" does. The expression is compiled once.
  static const std::regex scheme("^[A-Za-z][A-Za-z0-9+.-]*:.*");
  return std::regex_match(argument, scheme);
}

}  // namespace

base::Result<std::shared_ptr<LinuxPlatform>> LinuxPlatform::create(std::string app_name,
                                                                   std::string_view window_class) {
  // Before the threads that speak D-Bus: the system theme's read, the keyring's, the watch.
  set_up_gio_types();
  auto app = SdlApp::create(window_class);
  if (!app) {
    return tl::unexpected(app.error());
  }
  return std::shared_ptr<LinuxPlatform>(new LinuxPlatform(std::move(*app), std::move(app_name)));
}

// An unset DISPLAY becomes an empty name, which hotkeys() and clipboard() later pass on as null.
LinuxPlatform::LinuxPlatform(std::unique_ptr<SdlApp> app, std::string app_name)
    : app_(std::move(app)),
      app_name_(std::move(app_name)),
      display_name_(std::getenv("DISPLAY") != nullptr ? std::getenv("DISPLAY") : ""),
      windows_(*app_),
      // The opener goes before the loop's queue, so it never posts to a queue that is gone.
      opener_([this](base::UniqueFunction<void()> task) { run_on_main_thread(std::move(task)); }) {
  // Hooked up here so that focus changes close a composition even before set_callbacks() is
  // called.
  app_->on_active_window_changed([this] { report_active_window_changed(); });
}

void LinuxPlatform::report_active_window_changed() {
  // Uncommitted text stays with the window the user left.
  close_ime_async();
  if (active_window_changed_) {
    active_window_changed_();
  }
}

void LinuxPlatform::set_callbacks(platform::AppCallbacks callbacks) {
  // The caller's handler is moved out before its slot is refilled with our own, since the whole
  // struct goes to app_ at the end; passing it on unchanged would skip closing the composition.
  active_window_changed_ = std::move(callbacks.on_active_window_changed);
  callbacks.on_active_window_changed = [this] { report_active_window_changed(); };
  // Hands the caller just the response's data. The wrapper is always set, so the check for an
  // empty handler sits inside it.
  notification_clicked_ = [clicked = std::move(callbacks.on_notification_clicked)](
                              platform::NotificationResponse response) mutable {
    if (clicked) {
      clicked(std::move(response.data));
    }
  };
  open_urls_ = std::move(callbacks.on_open_urls);
  new_window_ = std::move(callbacks.on_new_window);
  global_shortcut_ = std::move(callbacks.on_global_shortcut);
  // Ends an earlier watch even when the new callbacks have no appearance handler.
  appearance_.reset();
  if (auto changed = std::move(callbacks.on_os_appearance_changed)) {
    // Behind a shared pointer the handler fits in a copyable lambda, whose copies all call the
    // same one.
    appearance_ =
        AppearanceWatch::start([changed = std::make_shared<decltype(changed)>(std::move(changed))](
                                   bool dark) { (*changed)(dark); });
  }
  // Unwatched first, while the descriptor is still open: the watch's lambda dereferences
  // termination_signals_, which the reset empties.
  if (termination_signals_) {
    app_->unwatch_descriptor(termination_signals_->descriptor());
    termination_signals_.reset();
  }
  // Without a handler for termination no signals are taken over here.
  if (callbacks.on_will_terminate) {
    termination_signals_ = TerminationSignals::install();
    if (termination_signals_) {
      app_->watch_descriptor(termination_signals_->descriptor(), [this] {
        if (termination_signals_->take()) {
          linux_platform_log()->info("termination signal received");
          app_->terminate();
        }
      });
    }
  }
  app_->set_callbacks(std::move(callbacks));
}

// The watches capture `this` and use these services, so they are removed while app_ and the
// services still exist.
LinuxPlatform::~LinuxPlatform() {
  if (termination_signals_) {
    app_->unwatch_descriptor(termination_signals_->descriptor());
  }
  // A negative descriptor was never watched, see hotkeys().
  if (hotkeys_ && hotkeys_->descriptor() >= 0) {
    app_->unwatch_descriptor(hotkeys_->descriptor());
  }
}

void LinuxPlatform::run_on_main_thread(base::UniqueFunction<void()> task) {
  app_->dispatch().run_on_main_thread(std::move(task));
}

base::Result<std::unique_ptr<platform::Window>> LinuxPlatform::open_window(
    WindowId id, platform::WindowOptions options) {
  auto window = SdlWindow::open(windows_, id, std::move(options));
  if (!window) {
    return tl::unexpected(window.error());
  }
  // The icon is optional: if its surface cannot be made, the window opens without it.
  if (icon_) {
    // SDL copies the pixels; the surface only borrows them for the call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(icon_->rgba.data()), icon_->size.x, icon_->size.y, 32,
        icon_->size.x * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface != nullptr) {
      SDL_SetWindowIcon((*window)->sdl_window(), surface);
      SDL_FreeSurface(surface);
    }
  }
  return std::unique_ptr<platform::Window>(std::move(*window));
}

// Null when no window has the focus or the focused one is not in windows_; callers must check.
SdlWindow* LinuxPlatform::key_window() const {
  auto focused = app_->focused_window();
  return focused ? windows_.find(*focused) : nullptr;
}

void LinuxPlatform::close_ime_async() {
  // Runs later on the main thread, so on return the composition may still be open. The window is
  // looked up inside the task, which keeps no pointer to one that might close meanwhile.
  run_on_main_thread([this] {
    if (SdlWindow* window = key_window()) {
      SDL_ClearComposition();
      window->end_composition();
    }
  });
}

bool LinuxPlatform::is_ime_open() const {
  SdlWindow* window = key_window();
  return window != nullptr && window->is_composing();
}

void LinuxPlatform::set_accessibility_contents(AccessibilityContent content) {
  announcer_.announce(content, key_window() != nullptr);
}

std::optional<WindowId> LinuxPlatform::active_window_id() const {
  SdlWindow* window = key_window();
  return window != nullptr ? std::optional(window->id()) : std::nullopt;
}

RectF LinuxPlatform::active_display_bounds() const {
  SdlWindow* window = key_window();
  // Without a key window, null is passed and the choice of display is left to the helper.
  return sdl_active_display_bounds(window != nullptr ? window->sdl_window() : nullptr,
                                   app_->ui_scale());
}

std::optional<RectF> LinuxPlatform::bounds_for_display(size_t index) const {
  return sdl_display_bounds(index, app_->ui_scale());
}

size_t LinuxPlatform::display_count() const { return sdl_display_count(); }

GlobalHotkeys& LinuxPlatform::hotkeys() {
  if (!hotkeys_) {
    // The handler is read at each key press, so on_global_shortcut() may set it after the service
    // is opened.
    hotkeys_ = GlobalHotkeys::open(display_name_.empty() ? nullptr : display_name_.c_str(),
                                   [this](const Keystroke& keystroke) {
                                     if (global_shortcut_) {
                                       global_shortcut_(keystroke);
                                     }
                                   });
    // With a negative descriptor there is nothing to watch, but the service is kept, so callers
    // still get a valid reference.
    if (int fd = hotkeys_->descriptor(); fd >= 0) {
      app_->watch_descriptor(fd, [this] { hotkeys_->dispatch(); });
    }
  }
  return *hotkeys_;
}

void LinuxPlatform::register_global_shortcut(const Keystroke& keystroke) {
  // A failure is logged by the hotkey service; the shortcut simply does not fire.
  (void)hotkeys().register_shortcut(keystroke);
}

// Opens the service too if nothing has been registered yet.
void LinuxPlatform::unregister_global_shortcut(const Keystroke& keystroke) {
  hotkeys().unregister_shortcut(keystroke);
}

// Created once, with the app's name; clicks go to whatever notification_clicked_ holds at that
// time.
DesktopNotifier& LinuxPlatform::notifier() {
  if (!notifier_) {
    notifier_ = std::make_unique<DesktopNotifier>(app_name_,
                                                  [this](platform::NotificationResponse response) {
                                                    if (notification_clicked_) {
                                                      notification_clicked_(std::move(response));
                                                    }
                                                  });
  }
  return *notifier_;
}

void LinuxPlatform::send_desktop_notification(
    platform::UserNotification notification,
    base::UniqueFunction<void(platform::NotificationSendError)> on_error) {
  notifier().send(std::move(notification), std::move(on_error));
}

void LinuxPlatform::request_desktop_notification_permissions(
    base::UniqueFunction<void(platform::RequestPermissionsOutcome)> on_outcome) {
  notifier().request_permissions(std::move(on_outcome));
}

// Threads that arrive together at the first use wait for the one that creates it, and then share
// the same object.
Clipboard& LinuxPlatform::clipboard() {
  // Reads come from the background pool as well as the main thread.
  std::call_once(clipboard_once_, [this] {
    clipboard_ =
        std::make_unique<Clipboard>(display_name_.empty() ? nullptr : display_name_.c_str());
  });
  return *clipboard_;
}

// Reads on the calling thread when the clipboard has its own X connection or this is the main
// thread; otherwise the main thread reads and this one waits. The main thread must not take the
// second way: it would wait for a task that it has to run itself.
base::Result<platform::ClipboardContent> LinuxPlatform::read_selection(Selection selection) {
  Clipboard& board = clipboard();
  base::Result<platform::ClipboardContent> content = platform::PlainText{};
  if (board.has_display() || is_main_thread()) {
    content = board.read(selection);
  } else {
    // Without X only SDL reads the clipboard, and only on the main thread.
    auto promise = std::make_shared<std::promise<base::Result<platform::ClipboardContent>>>();
    auto answer = promise->get_future();
    run_on_main_thread([promise, &board, selection] { promise->set_value(board.read(selection)); });
    if (answer.wait_for(std::chrono::seconds(5)) == std::future_status::ready) {
      content = answer.get();
    } else {
      content = base::make_error("the main thread did not read the clipboard in time");
    }
  }
  // Logged here and still returned, so the caller decides what the user sees.
  if (!content) {
    linux_platform_log()->warn("cannot read the clipboard: {}", content.error().message());
  }
  return content;
}

// This setter and those below each replace one handler and leave the watches started by
// set_callbacks() as they are.
void LinuxPlatform::on_active_window_changed(base::UniqueFunction<void()> callback) {
  active_window_changed_ = std::move(callback);
}
void LinuxPlatform::on_global_shortcut(base::UniqueFunction<void(const Keystroke&)> callback) {
  global_shortcut_ = std::move(callback);
}
void LinuxPlatform::on_notification_clicked(
    base::UniqueFunction<void(platform::NotificationResponse)> callback) {
  notification_clicked_ = std::move(callback);
}
void LinuxPlatform::on_open_urls(base::UniqueFunction<void(std::vector<std::string>)> callback) {
  open_urls_ = std::move(callback);
}
// set_callbacks() does not touch this handler, so it has to be set here for files to be opened.
void LinuxPlatform::on_open_files(base::UniqueFunction<void(std::vector<std::string>)> callback) {
  open_files_ = std::move(callback);
}

// Sorts arguments into URLs and files, so {"/tmp/a", "x:y"} gives one of each. An argument that is
// not valid UTF-8 is logged and skipped, and the rest still go through.
void LinuxPlatform::open_arguments(const std::vector<std::string>& arguments) {
  std::vector<std::string> urls;
  std::vector<std::string> files;
  urls.reserve(4);
  files.reserve(4);
  for (const std::string& argument : arguments) {
    bool url = looks_like_url(argument);
    if (!base::is_valid_utf8(argument)) {
      if (url) {
        linux_platform_log()->error("error converting url to string: {}", "invalid UTF-8");
      } else {
        linux_platform_log()->error("error converting path to string: {}", "invalid UTF-8");
      }
      continue;
    }
    (url ? urls : files).push_back(argument);
  }
  // The lists move into the task, which outlives this call. Files are handed over before URLs,
  // each in one call, and a kind without arguments or without a handler is passed over.
  run_on_main_thread([this, urls = std::move(urls), files = std::move(files)]() mutable {
    if (!files.empty() && open_files_) {
      open_files_(std::move(files));
    }
    if (!urls.empty() && open_urls_) {
      open_urls_(std::move(urls));
    }
  });
}

base::Result<void> LinuxPlatform::listen_for_other_launches(std::string name, std::string scheme) {
  InstanceListener::Callbacks callbacks;
  callbacks.run_on_main_thread = [this](base::UniqueFunction<void()> task) {
    run_on_main_thread(std::move(task));
  };
  // Takes the same path as our own arguments, so what another launch sends is sorted into URLs and
  // files too.
  callbacks.on_open_urls = [this](std::vector<std::string> urls) { open_arguments(urls); };
  callbacks.on_reopen = [this] {
    if (new_window_) {
      new_window_();
    }
  };
  auto listener = InstanceListener::start(std::move(name), std::move(scheme), std::move(callbacks));
  // On failure an earlier listener stays in place, as the member is assigned only after success.
  if (!listener) {
    return tl::unexpected(listener.error());
  }
  instance_listener_ = std::move(*listener);
  return {};
}

}  // namespace vuvodo::linux_platform
