#include "ui/platform/linux/window/sdl_window.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <span>
#include <tuple>

#include "base/startup_trace.h"
#include "ui/platform/linux/window/minimum_size_hint.h"
#include "ui/platform/linux/window/sticky_panel.h"

namespace vuvodo::linux_platform {
namespace {

constexpr int kDefaultWidth = 1024;
constexpr std::chrono::milliseconds kSyntheticDragInterval(16);

// How far the content sits inside the window manager's decoration. A new window is placed by
// the decoration's corner, so that corner is the window's origin: a frame saved and given back
// at the next start puts the window where it was, not a title bar lower each time.
Vector2I decoration_offset(SDL_Window* window) {
  int top = 0;
  int left = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) != 0) return {0, 0};
  return {left, top};
}
constexpr int kDefaultHeight = 768;

int to_pixels(float points, float scale) { return static_cast<int>(std::lround(points * scale)); }

// The pointer's place in points, as the framework lays out.
Event in_points(Event event, float scale) {
  if (scale == 1.0f) return event;
  std::visit(
      [scale](auto& e) {
        if constexpr (requires { e.position; }) {
          e.position = e.position * (1 / scale);
        } else if constexpr (requires { e.mouse_position; }) {
          e.mouse_position = e.mouse_position * (1 / scale);
        }
      },
      event);
  return event;
}

uint32_t flags_for(platform::WindowStyle style) {
  uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  switch (style) {
    case platform::WindowStyle::Normal:
      return flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN;
    case platform::WindowStyle::Hidden:
      return flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
    case platform::WindowStyle::Pinned:
      // Shown once it is sticky.
      return flags | SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR |
             SDL_WINDOW_HIDDEN;
  }
  return flags;
}

}  // namespace

base::Result<std::unique_ptr<SdlWindow>> SdlWindow::open(WindowSet& windows, WindowId id,
                                                         platform::WindowOptions options) {
  if (!options.font_cache) {
    return base::make_error("a window needs the font cache its scenes' glyphs come from");
  }
  const float scale = windows.app().ui_scale();
  int x = SDL_WINDOWPOS_CENTERED;
  int y = SDL_WINDOWPOS_CENTERED;
  int width = to_pixels(kDefaultWidth, scale);
  int height = to_pixels(kDefaultHeight, scale);
  const Vector2I minimum{to_pixels(options.minimum_size.x, scale),
                         to_pixels(options.minimum_size.y, scale)};
  if (options.bounds) {
    x = to_pixels(options.bounds->min.x, scale);
    y = to_pixels(options.bounds->min.y, scale);
    // Saved bounds smaller than the minimum open at the minimum.
    width = std::max({1, minimum.x, to_pixels(options.bounds->size().x, scale)});
    height = std::max({1, minimum.y, to_pixels(options.bounds->size().y, scale)});
  } else if (options.style == platform::WindowStyle::Normal) {
    // A new window never hides the one opened before it.
    if (auto cascaded = windows.cascade_position(width, height)) std::tie(x, y) = *cascaded;
  }
  SDL_Window* window = SDL_CreateWindow("Vorn", x, y, width, height, flags_for(options.style));
  if (window == nullptr) {
    return base::make_error(std::string("cannot open a window: ") + SDL_GetError());
  }
  base::startup_trace::mark("window");
  if (auto context = windows.context_for(window); !context) {
    SDL_DestroyWindow(window);
    return tl::unexpected(context.error());
  }
  // The window manager keeps a user's resize above it.
  if (minimum.x > 0 && minimum.y > 0) set_minimum_size_hint(window, minimum);
  base::startup_trace::mark("GL context");
  if (options.style == platform::WindowStyle::Normal) {
    SDL_RaiseWindow(window);
  } else if (options.style == platform::WindowStyle::Pinned) {
    make_sticky(window);
    SDL_ShowWindow(window);
    // The panel appears to be typed into: it takes the keyboard as it opens.
    SDL_RaiseWindow(window);
    SDL_SetWindowInputFocus(window);
  }
  return std::unique_ptr<SdlWindow>(
      new SdlWindow(windows, id, window, std::move(options.font_cache), minimum));
}

SdlWindow::SdlWindow(WindowSet& windows, WindowId id, SDL_Window* window,
                     std::shared_ptr<fonts::Cache> fonts, Vector2I minimum)
    : windows_(windows),
      id_(id),
      window_(window),
      fonts_(std::move(fonts)),
      minimum_(minimum),
      input_(windows.key_names()) {
  windows_.add(this);
  windows_.app().set_window_handler(SDL_GetWindowID(window_),
                                    [this](const SDL_Event& event) { handle(event); });
}

SdlWindow::~SdlWindow() {
  // Reported on a later turn: the framework drops windows from inside its own updates.
  if (will_close_callback_) {
    windows_.app().dispatch().run_on_main_thread(std::move(will_close_callback_));
  }
  windows_.app().report_window_closing();
  windows_.app().remove_window_handler(SDL_GetWindowID(window_));
  if (picture_) {
    auto context = windows_.context_for(window_);
    if (!context || SDL_GL_MakeCurrent(window_, *context) != 0) picture_->abandon_gl_objects();
    picture_.reset();
  }
  windows_.remove(this);
  SDL_DestroyWindow(window_);
}

void SdlWindow::on_resize(base::UniqueFunction<void(platform::WindowContext&)> callback) {
  resize_callback_ = std::move(callback);
}
void SdlWindow::on_move(base::UniqueFunction<void(RectF)> callback) {
  move_callback_ = std::move(callback);
}
void SdlWindow::on_standard_action(base::UniqueFunction<void(StandardAction)> callback) {
  standard_action_callback_ = std::move(callback);
}
void SdlWindow::perform(platform::WindowCommand command) {
  const Uint32 flags = SDL_GetWindowFlags(window_);
  switch (command) {
    case platform::WindowCommand::Minimize:
      SDL_MinimizeWindow(window_);
      break;
    case platform::WindowCommand::ToggleMaximized:
      if ((flags & SDL_WINDOW_MAXIMIZED) != 0) {
        SDL_RestoreWindow(window_);
      } else {
        SDL_MaximizeWindow(window_);
      }
      break;
    case platform::WindowCommand::ToggleFullScreen:
      SDL_SetWindowFullscreen(
          window_, (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP
                       ? 0
                       : SDL_WINDOW_FULLSCREEN_DESKTOP);
      break;
    case platform::WindowCommand::Raise:
      SDL_RaiseWindow(window_);
      break;
    case platform::WindowCommand::Hide:
      SDL_HideWindow(window_);
      break;
    case platform::WindowCommand::ShowAndFocus:
      // A minimised window is only shown again by restoring it, which also drops its
      // maximised state: that is put back.
      if ((flags & SDL_WINDOW_MINIMIZED) != 0) {
        SDL_RestoreWindow(window_);
        if ((flags & SDL_WINDOW_MAXIMIZED) != 0) SDL_MaximizeWindow(window_);
      }
      SDL_ShowWindow(window_);
      SDL_RaiseWindow(window_);
      // Without a window manager to honour the raise, nothing would give it the keyboard.
      SDL_SetWindowInputFocus(window_);
      break;
    case platform::WindowCommand::RequestAttention:
      // SDL sets the urgency hint and clears it when the window is focused.
      if ((flags & SDL_WINDOW_INPUT_FOCUS) == 0) SDL_FlashWindow(window_, SDL_FLASH_UNTIL_FOCUSED);
      break;
  }
}

void SdlWindow::set_bounds(RectF bounds) {
  // SDL places the content; the bounds' corner is the decoration's, as `origin` reports it.
  const Vector2I decoration = decoration_offset(window_);
  const float scale = ui_scale();
  SDL_SetWindowPosition(window_, to_pixels(bounds.min.x, scale) + decoration.x,
                        to_pixels(bounds.min.y, scale) + decoration.y);
  SDL_SetWindowSize(window_, std::max(1, to_pixels(bounds.size().x, scale)),
                    std::max(1, to_pixels(bounds.size().y, scale)));
}
void SdlWindow::on_will_close(base::UniqueFunction<void()> callback) {
  will_close_callback_ = std::move(callback);
}
void SdlWindow::on_event(base::UniqueFunction<bool(Event)> callback) {
  event_callback_ = std::move(callback);
}
void SdlWindow::on_frame_drawn(base::UniqueFunction<void()> callback) {
  frame_drawn_callback_ = std::move(callback);
}

bool SdlWindow::dispatch_event(Event event) {
  return event_callback_ ? event_callback_(std::move(event)) : false;
}

Vector2F SdlWindow::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  // Made smaller behind the window manager's back, the window lays out at its minimum and shows
  // the top left of that.
  width = std::max(width, minimum_.x);
  height = std::max(height, minimum_.y);
  return Vector2F{static_cast<float>(width), static_cast<float>(height)} * (1 / ui_scale());
}

Vector2F SdlWindow::origin() const {
  int x = 0;
  int y = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  const Vector2I decoration = decoration_offset(window_);
  return Vector2F{static_cast<float>(x - decoration.x), static_cast<float>(y - decoration.y)} *
         (1 / ui_scale());
}

float SdlWindow::backing_scale_factor() const {
  int window_width = 0;
  int window_height = 0;
  int drawable_width = 0;
  int drawable_height = 0;
  SDL_GetWindowSize(window_, &window_width, &window_height);
  SDL_GL_GetDrawableSize(window_, &drawable_width, &drawable_height);
  const float drawable_scale =
      window_width > 0 ? static_cast<float>(drawable_width) / static_cast<float>(window_width)
                       : 1.0f;
  return drawable_scale * ui_scale();
}

RectF SdlWindow::frame() const { return RectF::from_origin_and_size(origin(), size()); }

void SdlWindow::render_scene(SharedScene scene) { pending_ = std::move(scene); }

Vector2I SdlWindow::drawable_size() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return {width, height};
}

void SdlWindow::show_next_picture(const SharedScene& scene, Vector2I size) {
  Renderer& renderer = windows_.renderer(fonts_);
  const std::vector<ScissorRect> redrawn = renderer.draw_scene_retained(
      scene, {static_cast<float>(size.x), static_cast<float>(size.y)}, *picture_);
  // The screen holds the last picture unless it was uncovered or resized since: then only the
  // redrawn parts need to reach it.
  const bool screen_current = !exposed_ && screen_size_ && screen_size_->x == size.x &&
                              screen_size_->y == size.y &&
                              ScreenPartCopy::refused() == refused_copies_seen_;
  if (picture_in_back_buffer() && screen_current) {
    (*screen_part_copy_)->copy(redrawn, size.y);
    return;
  }
  if (picture_in_back_buffer()) {
    const ScissorRect whole{0, 0, static_cast<uint64_t>(size.x), static_cast<uint64_t>(size.y)};
    (*screen_part_copy_)->copy(std::span(&whole, 1), size.y);
  } else {
    renderer.present(*picture_, 0);
    SDL_GL_SwapWindow(window_);
  }
  // From now on the screen holds the whole picture at this size.
  screen_size_ = size;
  refused_copies_seen_ = ScreenPartCopy::refused();
}

bool SdlWindow::bind_surface(SDL_GLContext context) {
  // The GL driver frees a window's buffers once no context is bound to it (Mesa's GLX does for
  // every window drawable): after another window's surface was current, a picture kept in the
  // back buffer is gone and the next frame draws whole.
  const bool surface_kept =
      SDL_GL_GetCurrentWindow() == window_ && SDL_GL_GetCurrentContext() == context;
  if (SDL_GL_MakeCurrent(window_, context) != 0) return false;
  if (picture_ && picture_in_back_buffer() && !surface_kept) picture_->forget();
  // The GL driver sizes the back buffer from the server only after a swap, and frames that
  // copied parts of it have not swapped: after a resize the buffer would keep its old size and
  // the whole picture land off place in it. The buffer still holds what the screen shows, so
  // swapping it once more changes nothing there; what the swap leaves in it is undefined.
  const Vector2I size = drawable_size();
  if (picture_ && (!screen_size_ || screen_size_->x != size.x || screen_size_->y != size.y)) {
    SDL_GL_SwapWindow(window_);
    if (picture_in_back_buffer()) picture_->forget();
  }
  return true;
}

void SdlWindow::draw_if_pending(SDL_GLContext context) {
  // Uncovered, the window system may have dropped its pixels: the last scene goes to the screen
  // again, whole, drawn again only where the kept picture lacks it.
  const bool uncovered_only = !pending_ && exposed_ && picture_;
  SharedScene scene = std::move(pending_);
  if (uncovered_only) scene = picture_->shown();
  if (!scene) return;
  if (!bind_surface(context)) return;
  if (!screen_part_copy_) screen_part_copy_ = ScreenPartCopy::for_current_surface();
  const Vector2I size = drawable_size();
  // The renderer may have last drawn into an offscreen target.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const bool first = !picture_;
  // Made on the first frame: the scene is drawn once, into the kept picture, which then goes to
  // the screen whole, as every frame after a resize does.
  if (first) {
    picture_ = picture_in_back_buffer() ? std::make_unique<RetainedFrame>(0)
                                        : std::make_unique<RetainedFrame>();
  }
  show_next_picture(scene, size);
  if (first) base::startup_trace::mark("first picture shown");
  exposed_ = false;
  if (uncovered_only) return;
  // Last, as after any frame: what it runs may close the window.
  if (frame_drawn_callback_) {
    frame_drawn_callback_();
  }
}

void SdlWindow::flush_input() {
  if (auto input = input_.flush()) {
    deliver(std::move(*input));
  }
}

void SdlWindow::deliver(ConvertedInput input) {
  input.event = in_points(std::move(input.event), ui_scale());
  if (const auto* drag = std::get_if<event::LeftMouseDragged>(&input.event)) {
    schedule_synthetic_drag(*drag);
  } else if (std::holds_alternative<event::LeftMouseUp>(input.event)) {
    ++synthetic_drag_generation_;
    synthetic_drag_.cancel();
  }
  bool handled = dispatch_event(std::move(input.event));
  if (!handled && !input.text_if_unhandled.empty()) {
    dispatch_event(event::TypedCharacters{std::move(input.text_if_unhandled)});
  }
}

void SdlWindow::schedule_synthetic_drag(event::LeftMouseDragged drag) {
  uint64_t generation = ++synthetic_drag_generation_;
  base::TimerQueue& timers = windows_.app().dispatch().main_thread_timers();
  // The handle dies with the window, so the timer never outlives it.
  synthetic_drag_ =
      timers.schedule(timers.now() + kSyntheticDragInterval, [this, generation, drag] {
        if (generation != synthetic_drag_generation_ || !event_callback_) {
          return;
        }
        schedule_synthetic_drag(drag);
        dispatch_event(drag);
      });
}

void SdlWindow::handle(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) {
    for (ConvertedInput& input : input_.convert(event)) {
      deliver(std::move(input));
    }
    return;
  }
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      screen_size_.reset();
      // Below the minimum the layout stays as it is: no pane gets smaller than it allows.
      if (event.window.data1 < minimum_.x || event.window.data2 < minimum_.y) break;
      // The view lays out again and hands over its scene; it is drawn after this turn.
      if (resize_callback_) {
        resize_callback_(*this);
      }
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      exposed_ = true;
      break;
    case SDL_WINDOWEVENT_MOVED:
      if (move_callback_) {
        move_callback_(frame());
      }
      break;
    case SDL_WINDOWEVENT_CLOSE:
      // The window manager's close button is the Close command; the framework decides.
      if (standard_action_callback_) {
        standard_action_callback_(StandardAction::Close);
      }
      break;
    default:
      break;
  }
}

}  // namespace vuvodo::linux_platform
