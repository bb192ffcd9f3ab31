#include "ui/platform/linux/app/sdl_app.h"

#include <glib.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "ui/platform/linux/app/x11_press_time.h"
#include "ui/platform/linux/app/x11_ui_scale.h"

namespace vuvodo::linux_platform {
namespace {

std::shared_ptr<spdlog::logger> logger() {
  static auto log = [] {
    auto existing = spdlog::get("vuvodo::platform::linux::app");
    return existing ? existing : spdlog::default_logger()->clone("vuvodo::platform::linux::app");
  }();
  return log;
}

constexpr const char* kX11ClassVariable = "SDL_VIDEO_X11_WMCLASS";

void run_if_set(base::UniqueFunction<void()>& callback) {
  if (callback) {
    callback();
  }
}

}  // namespace

base::Result<std::unique_ptr<SdlApp>> SdlApp::create(std::string_view window_class) {
  // Closing the last window is the framework's Close command, not a quit.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // SDL holds off the screen saver by default, as a game would; a terminal left open must not
  // keep the screen from blanking and locking.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // By default the class is the executable's name, which a bundle names after its channel, so
  // its windows would not match their desktop entry. SDL reads it from the environment when
  // video starts; it is taken out again so that programs run in the shells keep their own. A
  // class the user set wins.
  const bool sets_class = !window_class.empty() && std::getenv(kX11ClassVariable) == nullptr;
  if (sets_class) ::setenv(kX11ClassVariable, std::string(window_class).c_str(), 0);
  const int started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (sets_class) ::unsetenv(kX11ClassVariable);
  if (started != 0) {
    return base::make_error(std::string("cannot start SDL: ") + SDL_GetError());
  }
  // The X server's events, for the time each click happened.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  // With no display SDL falls back to a driver that shows nothing; unless that driver was asked
  // for, a program started so would wait forever with no window.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && (requested == nullptr || *requested == 0)) {
    SDL_Quit();
    return base::make_error(
        "no display to open windows on: DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) is not set");
  }
  // An X11 desktop gives its scale as a resource, not through the window sizes SDL reports.
  const float ui_scale = driver == "x11" ? x11_ui_scale() : 1.0f;
  if (ui_scale != 1.0f) logger()->info("UI scale {} from the X resource Xft.dpi", ui_scale);
  return std::unique_ptr<SdlApp>(new SdlApp(ui_scale));
}

SdlApp::SdlApp(float ui_scale) : dispatch_(std::make_unique<MainDispatch>()), ui_scale_(ui_scale) {}

SdlApp::~SdlApp() {
  dispatch_.reset();
  SDL_Quit();
}

SdlApp& SdlApp::on_finish_launching(base::UniqueFunction<void()> callback) {
  finish_launching_ = std::move(callback);
  return *this;
}
SdlApp& SdlApp::on_become_active(base::UniqueFunction<void()> callback) {
  become_active_ = std::move(callback);
  return *this;
}
SdlApp& SdlApp::on_resign_active(base::UniqueFunction<void()> callback) {
  resign_active_ = std::move(callback);
  return *this;
}
SdlApp& SdlApp::on_will_terminate(base::UniqueFunction<void()> callback) {
  will_terminate_ = std::move(callback);
  return *this;
}
SdlApp& SdlApp::on_active_window_changed(base::UniqueFunction<void()> callback) {
  active_window_changed_ = std::move(callback);
  return *this;
}
SdlApp& SdlApp::on_screen_changed(base::UniqueFunction<void()> callback) {
  screen_changed_ = std::move(callback);
  return *this;
}

SdlApp& SdlApp::on_window_will_close(base::UniqueFunction<void()> callback) {
  window_will_close_ = std::move(callback);
  return *this;
}
SdlApp& SdlApp::on_window_moved(base::UniqueFunction<void()> callback) {
  window_moved_ = std::move(callback);
  return *this;
}
SdlApp& SdlApp::on_window_resized(base::UniqueFunction<void()> callback) {
  window_resized_ = std::move(callback);
  return *this;
}

void SdlApp::set_callbacks(platform::AppCallbacks callbacks) {
  on_finish_launching(std::move(callbacks.on_finish_launching));
  on_become_active(std::move(callbacks.on_become_active));
  on_screen_changed(std::move(callbacks.on_screen_changed));
  on_resign_active(std::move(callbacks.on_resign_active));
  on_will_terminate(std::move(callbacks.on_will_terminate));
  on_active_window_changed(std::move(callbacks.on_active_window_changed));
  on_window_will_close(std::move(callbacks.on_window_will_close));
  on_window_moved(std::move(callbacks.on_window_moved));
  on_window_resized(std::move(callbacks.on_window_resized));
}

void SdlApp::set_window_handler(uint32_t sdl_window_id, WindowEventHandler handler) {
  window_handlers_[sdl_window_id] = std::move(handler);
}

void SdlApp::remove_window_handler(uint32_t sdl_window_id) {
  window_handlers_.erase(sdl_window_id);
  if (focused_ == sdl_window_id) {
    focused_.reset();
  }
}

void SdlApp::watch_descriptor(int fd, std::function<void()> on_readable) {
  unwatch_descriptor(fd);
  watched_.emplace_back(fd, std::move(on_readable));
}

void SdlApp::unwatch_descriptor(int fd) {
  std::erase_if(watched_, [fd](const auto& entry) { return entry.first == fd; });
}

void SdlApp::terminate() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

void SdlApp::run() {
  quitting_ = false;
  if (auto callback = std::move(finish_launching_)) {
    logger()->info("application did finish launching");
    callback();
  }
  GMainContext* glib = g_main_context_default();
  // Another thread owning the default context keeps its sources to itself.
  bool owns_glib = g_main_context_acquire(glib) != FALSE;
  if (!watch_) {
    watch_ = std::make_unique<DescriptorWatch>([wake_type = dispatch_->wake_event_type()] {
      SDL_Event wake{};
      wake.type = wake_type;
      SDL_PushEvent(&wake);
    });
  }
  while (!quitting_) {
    turn();
    dispatch_->run_pending();
    finish_turn();
    if (after_turn_) {
      after_turn_();
    }
  }
  if (owns_glib) {
    g_main_context_release(glib);
  }
  logger()->info("application will terminate");
  run_if_set(will_terminate_);
}

void SdlApp::turn() {
  GMainContext* glib = g_main_context_default();
  bool owns_glib = g_main_context_is_owner(glib) != FALSE;
  gint priority = 0;
  int glib_timeout = -1;
  std::vector<GPollFD> glib_fds(8);
  if (owns_glib) {
    if (g_main_context_prepare(glib, &priority)) {
      glib_timeout = 0;
    }
    int timeout = -1;
    for (;;) {
      int count = g_main_context_query(glib, priority, &timeout, glib_fds.data(),
                                       static_cast<int>(glib_fds.size()));
      bool fits = count <= static_cast<int>(glib_fds.size());
      glib_fds.resize(static_cast<size_t>(count));
      if (fits) {
        break;
      }
    }
    if (glib_timeout != 0) {
      glib_timeout = timeout;
    }
  } else {
    glib_fds.clear();
  }
  std::vector<pollfd> fds;
  for (const GPollFD& fd : glib_fds) {
    fds.push_back({fd.fd, static_cast<short>(fd.events), 0});
  }
  for (const auto& [fd, callback] : watched_) {
    fds.push_back({fd, POLLIN, 0});
  }
  watch_->arm(std::move(fds));

  int timeout = dispatch_->wait_timeout_ms();
  if (glib_timeout >= 0 && (timeout < 0 || glib_timeout < timeout)) {
    timeout = glib_timeout;
  }
  SDL_Event event;
  bool got = timeout < 0 ? SDL_WaitEvent(&event) != 0 : SDL_WaitEventTimeout(&event, timeout) != 0;
  while (got) {
    handle(event);
    got = SDL_PollEvent(&event) != 0;
  }

  fds = watch_->disarm();
  for (size_t i = 0; i < glib_fds.size() && i < fds.size(); ++i) {
    glib_fds[i].revents = static_cast<gushort>(fds[i].revents);
  }
  if (owns_glib &&
      g_main_context_check(glib, priority, glib_fds.data(), static_cast<int>(glib_fds.size()))) {
    g_main_context_dispatch(glib);
  }
  // A copy: a callback may change what is watched.
  auto watched = watched_;
  for (size_t i = 0; i < watched.size(); ++i) {
    size_t at = glib_fds.size() + i;
    if (at < fds.size() && fds[at].revents != 0) {
      watched[i].second();
    }
  }
}

void SdlApp::handle(const SDL_Event& received) {
  // SDL sends the server's event just before the button event it makes of it.
  if (received.type == SDL_SYSWMEVENT) {
    press_time_ = x11_button_press_time(received);
    return;
  }
  SDL_Event event = received;
  if (auto press_time = std::exchange(press_time_, std::nullopt);
      press_time && event.type == SDL_MOUSEBUTTONDOWN) {
    event.button.timestamp = *press_time;
  }
  switch (event.type) {
    case SDL_QUIT:
      quitting_ = true;
      return;
    case SDL_DISPLAYEVENT:
      screens_changed_ = true;
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        focused_ = event.window.windowID;
      } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST &&
                 focused_ == event.window.windowID) {
        focused_.reset();
      }
      break;
    default:
      break;
  }
  uint32_t window_id = 0;
  switch (event.type) {
    case SDL_WINDOWEVENT:
      window_id = event.window.windowID;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      window_id = event.key.windowID;
      break;
    case SDL_TEXTINPUT:
      window_id = event.text.windowID;
      break;
    case SDL_TEXTEDITING:
      window_id = event.edit.windowID;
      break;
    case SDL_MOUSEMOTION:
      window_id = event.motion.windowID;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      window_id = event.button.windowID;
      break;
    case SDL_MOUSEWHEEL:
      window_id = event.wheel.windowID;
      break;
    case SDL_DROPBEGIN:
    case SDL_DROPFILE:
    case SDL_DROPTEXT:
    case SDL_DROPCOMPLETE:
      window_id = event.drop.windowID;
      break;
    default:
      return;
  }
  if (auto found = window_handlers_.find(window_id); found != window_handlers_.end()) {
    // A copy: the handler may remove itself (a window closing).
    auto handler = found->second;
    handler(event);
  }
  if (event.type == SDL_WINDOWEVENT) {
    report_window_event(event.window.event);
  }
  // SDL hands over the dropped text; nothing keeps a pointer to it past the handler.
  if (event.type == SDL_DROPFILE || event.type == SDL_DROPTEXT) {
    SDL_free(event.drop.file);
  }
}

void SdlApp::report_window_closing() {
  dispatch_->run_on_main_thread([this] { run_if_set(window_will_close_); });
}

void SdlApp::report_window_event(uint8_t window_event) {
  switch (window_event) {
    case SDL_WINDOWEVENT_MOVED:
      run_if_set(window_moved_);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      run_if_set(window_resized_);
      break;
    default:
      break;
  }
}

void SdlApp::finish_turn() {
  if (focused_ != reported_focus_) {
    reported_focus_ = focused_;
    logger()->info("active window changed");
    run_if_set(active_window_changed_);
  }
  if (is_active() != was_active_) {
    was_active_ = is_active();
    logger()->info(was_active_ ? "application did become active" : "application did resign active");
    run_if_set(was_active_ ? become_active_ : resign_active_);
  }
  if (screens_changed_) {
    screens_changed_ = false;
    logger()->info("screens changed");
    run_if_set(screen_changed_);
  }
}

}  // namespace vuvodo::linux_platform
