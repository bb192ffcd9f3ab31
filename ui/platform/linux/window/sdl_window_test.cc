#include "ui/platform/linux/window/sdl_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "ui/platform/linux/font_store.h"
#include "ui/platform/linux/testing/xvfb_display.h"
#include "ui/platform/linux/window/gl_driver_for_tests.h"

// Last: Xlib's macros clash with gtest's names.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace vuvodo::linux_platform {
namespace {

using std::chrono::milliseconds;

SharedScene small_scene() {
  auto scene = std::make_shared<Scene>(1.0f, fonts::ThinStrokes::Never);
  scene->start_layer(std::nullopt);
  scene->draw_rect({{10, 10}, {50, 40}});
  scene->stop_layer();
  return scene;
}

// A coloured block at 20..80 on the black clear.
SharedScene block_scene(base::ColorU color) {
  auto scene = std::make_shared<Scene>(1.0f, fonts::ThinStrokes::Never);
  scene->start_layer(std::nullopt);
  scene->draw_rect({{20, 20}, {80, 80}}).background = Fill::solid(color);
  scene->stop_layer();
  return scene;
}

// Coloured blocks at 20..80 and, when given, at 120..160, on the black clear.
SharedScene two_blocks_scene(base::ColorU first, std::optional<base::ColorU> second) {
  auto scene = std::make_shared<Scene>(1.0f, fonts::ThinStrokes::Never);
  scene->start_layer(std::nullopt);
  scene->draw_rect({{20, 20}, {80, 80}}).background = Fill::solid(first);
  if (second) scene->draw_rect({{120, 120}, {160, 160}}).background = Fill::solid(*second);
  scene->stop_layer();
  return scene;
}

uint64_t x_window_of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(window, &info) ? info.info.x11.window : 0;
}

// The pixel of the window as the X server shows it, as 0xRRGGBB.
uint32_t screen_pixel(::Display* display, uint64_t window, int x, int y) {
  XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) {
    return 0xdeadbeef;
  }
  uint32_t pixel = static_cast<uint32_t>(XGetPixel(image, 0, 0)) & 0xffffff;
  XDestroyImage(image);
  return pixel;
}

class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    keep_gl_driver_loaded();
    ASSERT_TRUE(xvfb_.ok()) << xvfb_.error();
    xvfb_.select_for_sdl();
    auto app = SdlApp::create();
    ASSERT_TRUE(app) << app.error().message();
    app_ = std::move(*app);
    windows_ = std::make_unique<WindowSet>(*app_);
    guard_ = app_->dispatch().main_thread_timers().schedule(
        std::chrono::steady_clock::now() + std::chrono::seconds(10), [this] {
          ADD_FAILURE() << "the loop did not finish in time";
          app_->terminate();
        });
  }
  void TearDown() override {
    guard_.cancel();
    polls_.clear();
    windows_.reset();
    app_.reset();
  }

  std::unique_ptr<SdlWindow> open(platform::WindowOptions options = {}) {
    if (!options.bounds) {
      options.bounds = RectF{{20, 20}, {320, 220}};
    }
    options.font_cache = fonts_;
    auto window = SdlWindow::open(*windows_, WindowId::next(), std::move(options));
    EXPECT_TRUE(window) << window.error().message();
    return window ? std::move(*window) : nullptr;
  }

  // Runs `step` on the main queue `turns` turns from now.
  void later(int turns, base::UniqueFunction<void()> step) {
    if (turns == 0) {
      step();
      return;
    }
    app_->dispatch().run_on_main_thread(
        [this, turns, step = std::move(step)]() mutable { later(turns - 1, std::move(step)); });
  }

  // Runs `step` on the loop once `done` holds, looking every 20 ms.
  void once(std::function<bool()> done, base::UniqueFunction<void()> step) {
    if (done()) {
      step();
      return;
    }
    polls_.push_back(app_->dispatch().main_thread_timers().schedule(
        std::chrono::steady_clock::now() + milliseconds(20),
        [this, done = std::move(done), step = std::move(step)]() mutable {
          once(std::move(done), std::move(step));
        }));
  }

  // Paints a white mark where no block is drawn, on the server behind the window's back.
  static void mark_white(::Display* display, uint64_t xid) {
    GC gc = XCreateGC(display, xid, 0, nullptr);
    XSetForeground(display, gc, 0xffffff);
    XFillRectangle(display, xid, gc, 240, 20, 20, 20);
    XFreeGC(display, gc);
    XSync(display, False);
  }

  // Exposes the whole window, as a window moved off it would, and runs `then` two turns after
  // the mark is gone (the window showed its picture again), or after two seconds.
  void expose_then(::Display* display, uint64_t xid, base::UniqueFunction<void()> then) {
    XClearArea(display, xid, 0, 0, 0, 0, True);
    XSync(display, False);
    const auto asked = std::chrono::steady_clock::now();
    once(
        [display, xid, asked] {
          return screen_pixel(display, xid, 250, 30) != 0xffffffu ||
                 std::chrono::steady_clock::now() - asked > milliseconds(2000);
        },
        [this, then = std::move(then)]() mutable { later(2, std::move(then)); });
  }

  testing::XvfbDisplay xvfb_;
  std::vector<base::TimerHandle> polls_;
  std::shared_ptr<fonts::Cache> fonts_ =
      std::make_shared<fonts::Cache>(std::make_shared<FontStore>());
  std::unique_ptr<SdlApp> app_;
  std::unique_ptr<WindowSet> windows_;
  base::TimerHandle guard_;
};

TEST_F(SdlWindowTest, AWindowWithoutBoundsIs1024By768) {
  platform::WindowOptions options;
  options.font_cache = fonts_;
  auto window = SdlWindow::open(*windows_, WindowId::next(), std::move(options));
  ASSERT_TRUE(window) << window.error().message();
  EXPECT_EQ((*window)->size(), (Vector2F{1024, 768}));
}

// A window opened without bounds goes down and right of the one opened before it, back to the
// screen's top left when it would leave the 1280 x 800 screen; one with bounds keeps them.
TEST_F(SdlWindowTest, AWindowWithoutBoundsCascadesFromTheLastOne) {
  const auto position = [](const SdlWindow& window) {
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window.sdl_window(), &x, &y);
    return std::pair{x, y};
  };
  const auto open_unplaced = [&] {
    platform::WindowOptions options;
    options.font_cache = fonts_;
    auto window = SdlWindow::open(*windows_, WindowId::next(), std::move(options));
    EXPECT_TRUE(window) << window.error().message();
    return window ? std::move(*window) : nullptr;
  };
  // The first, 1024 x 768, is centred; the next would reach below the screen.
  auto first = open_unplaced();
  auto second = open_unplaced();
  auto third = open_unplaced();
  ASSERT_TRUE(first && second && third);
  EXPECT_EQ(position(*first), (std::pair{128, 16}));
  EXPECT_EQ(position(*second), (std::pair{0, 0}));
  EXPECT_EQ(position(*third), (std::pair{28, 28}));
  platform::WindowOptions with_bounds;
  with_bounds.bounds = RectF{{40, 50}, {340, 250}};
  auto placed = open(std::move(with_bounds));
  ASSERT_TRUE(placed);
  EXPECT_EQ(position(*placed), (std::pair{40, 50}));
}

TEST_F(SdlWindowTest, TwoWindowsEachDrawOneFramePerTurn) {
  auto first = open();
  platform::WindowOptions options;
  options.bounds = RectF{{400, 20}, {600, 300}};
  auto second = open(std::move(options));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->size(), (Vector2F{300, 200}));
  EXPECT_EQ(second->size(), (Vector2F{200, 280}));
  EXPECT_EQ(first->backing_scale_factor(), 1.0f);
  int first_frames = 0;
  int second_frames = 0;
  first->on_frame_drawn([&] { ++first_frames; });
  second->on_frame_drawn([&] { ++second_frames; });
  app_->on_finish_launching([&] {
    // Two scenes in one turn are one frame; the other window draws only what it is given.
    first->render_scene(small_scene());
    first->render_scene(small_scene());
    later(3, [&] {
      EXPECT_EQ(first_frames, 1);
      EXPECT_EQ(second_frames, 0);
      second->render_scene(small_scene());
      later(3, [&] { app_->terminate(); });
    });
  });
  app_->run();
  EXPECT_EQ(first_frames, 1);
  EXPECT_EQ(second_frames, 1);
}

TEST_F(SdlWindowTest, EachWindowShowsItsOwnScene) {
  auto first = open();
  platform::WindowOptions options;
  options.bounds = RectF{{400, 20}, {600, 300}};
  auto second = open(std::move(options));
  ASSERT_TRUE(first && second);
  ::Display* display = XOpenDisplay(xvfb_.name().c_str());
  ASSERT_NE(display, nullptr);
  struct Shot {
    uint32_t inside = 0;
    uint32_t outside = 0;
  };
  std::vector<Shot> shots(2);
  int drawn = 0;
  auto take = [&] {
    // Read back from the server once both frames are swapped.
    if (++drawn < 2) {
      return;
    }
    later(2, [&] {
      SdlWindow* windows[] = {first.get(), second.get()};
      for (int i = 0; i < 2; ++i) {
        uint64_t xid = x_window_of(windows[i]->sdl_window());
        shots[i] = {screen_pixel(display, xid, 50, 50), screen_pixel(display, xid, 90, 90)};
      }
      app_->terminate();
    });
  };
  first->on_frame_drawn(take);
  second->on_frame_drawn(take);
  app_->on_finish_launching([&] {
    first->render_scene(block_scene({230, 40, 40, 255}));
    second->render_scene(block_scene({40, 200, 90, 255}));
  });
  app_->run();
  XCloseDisplay(display);
  EXPECT_EQ(shots[0].inside, 0xe62828u);
  EXPECT_EQ(shots[1].inside, 0x28c85au);
  EXPECT_EQ(shots[0].outside, 0u);
  EXPECT_EQ(shots[1].outside, 0u);
}

TEST_F(SdlWindowTest, ResizeLaysOutAgainAndDrawsOnce) {
  auto window = open();
  ASSERT_TRUE(window);
  std::vector<Vector2F> sizes;
  int frames = 0;
  window->on_resize([&](platform::WindowContext& ctx) {
    sizes.push_back(ctx.size());
    ctx.render_scene(small_scene());
  });
  window->on_frame_drawn([&] { ++frames; });
  app_->on_finish_launching([&] {
    SDL_SetWindowSize(window->sdl_window(), 500, 400);
    later(20, [&] { app_->terminate(); });
  });
  app_->run();
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(sizes.back(), (Vector2F{500, 400}));
  EXPECT_EQ(frames, static_cast<int>(sizes.size()));
}

// A frame after the first brings only what it redrew to the screen, over the whole picture
// shown before: a mark another client paints elsewhere stays. Uncovered, the window shows the
// whole picture again, both frames' parts, from what it kept.
TEST_F(SdlWindowTest, AFrameAddsItsPartsToTheScreenAndUncoveringShowsTheWholePictureAgain) {
  auto window = open();
  ASSERT_TRUE(window);
  ::Display* display = XOpenDisplay(xvfb_.name().c_str());
  ASSERT_NE(display, nullptr);
  const uint64_t xid = x_window_of(window->sdl_window());
  int frames = 0;
  window->on_frame_drawn([&] { ++frames; });
  struct Shot {
    uint32_t first = 0;
    uint32_t second = 0;
    uint32_t mark = 0;
  };
  const auto shoot = [&] {
    return Shot{screen_pixel(display, xid, 50, 50), screen_pixel(display, xid, 140, 140),
                screen_pixel(display, xid, 250, 30)};
  };
  Shot after_second_frame;
  Shot after_uncovering;
  app_->on_finish_launching([&] {
    window->render_scene(two_blocks_scene({230, 40, 40, 255}, std::nullopt));
    once([&] { return frames == 1; },
         [&] {
           mark_white(display, xid);
           window->render_scene(
               two_blocks_scene({230, 40, 40, 255}, base::ColorU{40, 200, 90, 255}));
           once([&] { return frames == 2; },
                [&] {
                  later(2, [&] {
                    after_second_frame = shoot();
                    expose_then(display, xid, [&] {
                      after_uncovering = shoot();
                      app_->terminate();
                    });
                  });
                });
         });
  });
  app_->run();
  XCloseDisplay(display);
  EXPECT_EQ(after_second_frame.first, 0xe62828u);
  EXPECT_EQ(after_second_frame.second, 0x28c85au);
  EXPECT_EQ(after_second_frame.mark, 0xffffffu);
  EXPECT_EQ(after_uncovering.first, 0xe62828u);
  EXPECT_EQ(after_uncovering.second, 0x28c85au);
  EXPECT_EQ(after_uncovering.mark, 0u);
  EXPECT_EQ(frames, 2);
}

// The windows share one GL context, and the driver lets go of a window's back buffer once the
// context is bound to another window's: a window must keep its whole picture anyway. The first
// window draws, the second draws, the first then redraws a part; uncovered, the first shows
// both its blocks, and so does the second.
TEST_F(SdlWindowTest, AnotherWindowsFramesLeaveAWindowsWholePicture) {
  auto first = open();
  platform::WindowOptions options;
  options.bounds = RectF{{400, 20}, {700, 220}};
  auto second = open(std::move(options));
  ASSERT_TRUE(first && second);
  ::Display* display = XOpenDisplay(xvfb_.name().c_str());
  ASSERT_NE(display, nullptr);
  int first_frames = 0;
  int second_frames = 0;
  first->on_frame_drawn([&] { ++first_frames; });
  second->on_frame_drawn([&] { ++second_frames; });
  struct Shot {
    uint32_t first_block = 0;
    uint32_t second_block = 0;
  };
  std::vector<Shot> uncovered;
  // Marks the window white where no block is, exposes it whole and, once the mark is gone (the
  // window showed its picture again), reads both blocks back.
  std::function<void(SdlWindow&, base::UniqueFunction<void()>)> uncover =
      [&](SdlWindow& window, base::UniqueFunction<void()> then) {
        const uint64_t xid = x_window_of(window.sdl_window());
        mark_white(display, xid);
        expose_then(display, xid, [&, xid, then = std::move(then)]() mutable {
          uncovered.push_back(
              {screen_pixel(display, xid, 50, 50), screen_pixel(display, xid, 140, 140)});
          then();
        });
      };
  const base::ColorU red{230, 40, 40, 255};
  const base::ColorU green{40, 200, 90, 255};
  const base::ColorU blue{40, 90, 230, 255};
  app_->on_finish_launching([&] {
    first->render_scene(two_blocks_scene(red, std::nullopt));
    once([&] { return first_frames == 1; },
         [&] {
           second->render_scene(two_blocks_scene(blue, green));
           once([&] { return second_frames == 1; },
                [&] {
                  first->render_scene(two_blocks_scene(red, green));
                  once([&] { return first_frames == 2; },
                       [&] {
                         uncover(*first, [&] { uncover(*second, [&] { app_->terminate(); }); });
                       });
                });
         });
  });
  app_->run();
  XCloseDisplay(display);
  ASSERT_EQ(uncovered.size(), 2u);
  EXPECT_EQ(uncovered[0].first_block, 0xe62828u) << "the first window";
  EXPECT_EQ(uncovered[0].second_block, 0x28c85au) << "the first window";
  EXPECT_EQ(uncovered[1].first_block, 0x285ae6u) << "the second window";
  EXPECT_EQ(uncovered[1].second_block, 0x28c85au) << "the second window";
}

// The X server can be asked for any size behind the window manager's back: below the window's
// minimum the layout is left as it is, and the window reports its minimum; above it again, the
// window lays out at its size.
TEST_F(SdlWindowTest, AResizeBelowTheMinimumIsNotPassedOn) {
  platform::WindowOptions options;
  options.minimum_size = {200, 150};
  auto window = open(std::move(options));
  ASSERT_TRUE(window);
  ::Display* display = XOpenDisplay(xvfb_.name().c_str());
  ASSERT_NE(display, nullptr);
  const uint64_t xid = x_window_of(window->sdl_window());
  std::vector<Vector2F> laid_out;
  window->on_resize([&](platform::WindowContext& ctx) { laid_out.push_back(ctx.size()); });
  Vector2F reported_small;
  const auto server_size_is = [&](int width, int height) {
    int shown_width = 0;
    int shown_height = 0;
    SDL_GetWindowSize(window->sdl_window(), &shown_width, &shown_height);
    return shown_width == width && shown_height == height;
  };
  app_->on_finish_launching([&] {
    // Through a connection of our own, as another client asks.
    XResizeWindow(display, xid, 60, 45);
    XSync(display, False);
    once([&] { return server_size_is(60, 45); },
         [&] {
           reported_small = window->size();
           XResizeWindow(display, xid, 400, 300);
           XSync(display, False);
           once([&] { return server_size_is(400, 300); },
                [&] { later(2, [&] { app_->terminate(); }); });
         });
  });
  app_->run();
  XCloseDisplay(display);
  EXPECT_EQ(reported_small, (Vector2F{200, 150}));
  EXPECT_EQ(laid_out, (std::vector<Vector2F>{{400, 300}}));
}

// The back buffer changes size with the window, and what it held is gone: a resized window
// shows its picture drawn whole at the new size, though the scene is the same.
TEST_F(SdlWindowTest, AResizedWindowShowsItsSceneWholeAtTheNewSize) {
  auto window = open();
  ASSERT_TRUE(window);
  ::Display* display = XOpenDisplay(xvfb_.name().c_str());
  ASSERT_NE(display, nullptr);
  const uint64_t xid = x_window_of(window->sdl_window());
  int frames = 0;
  window->on_frame_drawn([&] { ++frames; });
  window->on_resize([&](platform::WindowContext& ctx) {
    ctx.render_scene(block_scene({230, 40, 40, 255}));
  });
  struct Case {
    Vector2I size;
    // A pixel off the block, inside the new size.
    Vector2I off_block;
    uint32_t block = 0;
    uint32_t beside = 0;
  };
  std::vector<Case> cases = {{{500, 400}, {450, 350}}, {{200, 120}, {150, 100}}};
  size_t next = 0;
  std::function<void()> resize_next = [&] {
    if (next == cases.size()) {
      app_->terminate();
      return;
    }
    Case& shown = cases[next];
    const int frames_before = frames;
    SDL_SetWindowSize(window->sdl_window(), shown.size.x, shown.size.y);
    once(
        [&, frames_before] {
          return window->size() ==
                     Vector2F{static_cast<float>(shown.size.x), static_cast<float>(shown.size.y)} &&
                 frames > frames_before;
        },
        [&] {
          later(2, [&] {
            shown.block = screen_pixel(display, xid, 50, 50);
            shown.beside = screen_pixel(display, xid, shown.off_block.x, shown.off_block.y);
            ++next;
            resize_next();
          });
        });
  };
  app_->on_finish_launching([&] {
    window->render_scene(block_scene({230, 40, 40, 255}));
    once([&] { return frames == 1; }, [&] { resize_next(); });
  });
  app_->run();
  XCloseDisplay(display);
  for (const Case& shown : cases) {
    SCOPED_TRACE(::testing::Message() << shown.size.x << " x " << shown.size.y);
    EXPECT_EQ(shown.block, 0xe62828u);
    EXPECT_EQ(shown.beside, 0u);
  }
}

// The X server can shrink a window before SDL reads the news, and the GL driver sizes its back
// buffer from the server: a frame drawn in between copies parts placed by SDL's stale height,
// which reach outside the driver's buffer. The server refuses that copy; the window must live
// on, and show its picture whole once it learns its size.
TEST_F(SdlWindowTest, AWindowShrunkBeforeSdlKnowsItOutlivesTheFrameDrawnMeanwhile) {
  auto window = open();
  ASSERT_TRUE(window);
  ::Display* display = XOpenDisplay(xvfb_.name().c_str());
  ASSERT_NE(display, nullptr);
  int frames = 0;
  window->on_frame_drawn([&] { ++frames; });
  window->on_resize([&](platform::WindowContext& ctx) {
    ctx.render_scene(block_scene({40, 200, 90, 255}));
  });
  uint32_t shown = 0;
  app_->on_finish_launching([&] {
    window->render_scene(block_scene({230, 40, 40, 255}));
    once([&] { return frames == 1; },
         [&] {
           const uint64_t xid = x_window_of(window->sdl_window());
           // Through a connection of our own, so that SDL has not seen it when it draws next.
           XResizeWindow(display, xid, 300, 40);
           XSync(display, False);
           window->render_scene(block_scene({40, 90, 230, 255}));
           once(
               [&] {
                 return window->size() == Vector2F{300, 40} && frames >= 3;
               },
               [&, xid] {
                 later(2, [&, xid] {
                   shown = screen_pixel(display, xid, 50, 30);
                   app_->terminate();
                 });
               });
         });
  });
  app_->run();
  XCloseDisplay(display);
  EXPECT_EQ(shown, 0x28c85au);
}

TEST_F(SdlWindowTest, WindowManagerCloseIsTheCloseCommand) {
  auto window = open();
  ASSERT_TRUE(window);
  std::vector<StandardAction> actions;
  bool will_close = false;
  window->on_standard_action([&](StandardAction action) {
    actions.push_back(action);
    // The framework closes the window in answer, on a later turn; the close is reported
    // before the quit.
    app_->dispatch().run_on_main_thread([this, &window] {
      window.reset();
      app_->dispatch().run_on_main_thread([this] { app_->terminate(); });
    });
  });
  window->on_will_close([&] { will_close = true; });

  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(window->sdl_window(), &info));
  ::Display* display = XOpenDisplay(xvfb_.name().c_str());
  ASSERT_NE(display, nullptr);
  // What a window manager sends when its close button is pressed.
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = info.info.x11.window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, info.info.x11.window, False, NoEventMask, &event);
  XFlush(display);

  app_->run();
  XCloseDisplay(display);
  EXPECT_EQ(actions, std::vector<StandardAction>{StandardAction::Close});
  EXPECT_TRUE(will_close);
}

// The bell's request: the window manager marks a window without the keyboard until the user
// comes to it; a window that has the keyboard is left alone.
TEST_F(SdlWindowTest, AskingForAttentionMarksTheWindowOnlyUntilItHasTheKeyboard) {
  auto window = open();
  ASSERT_TRUE(window);
  ::Display* display = XOpenDisplay(xvfb_.name().c_str());
  ASSERT_NE(display, nullptr);
  const ::Window xid = x_window_of(window->sdl_window());
  // Another client's window, to give the keyboard to.
  const ::Window other =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 400, 20, 50, 50, 0, 0, 0);
  XMapWindow(display, other);
  XSync(display, False);
  const auto urgent = [&] {
    XSync(display, False);
    XWMHints* hints = XGetWMHints(display, xid);
    const bool marked = hints != nullptr && (hints->flags & XUrgencyHint) != 0;
    if (hints != nullptr) XFree(hints);
    return marked;
  };
  const auto has_keyboard = [&] {
    return (SDL_GetWindowFlags(window->sdl_window()) & SDL_WINDOW_INPUT_FOCUS) != 0;
  };
  const auto focus = [&](::Window target) {
    XSetInputFocus(display, target, RevertToParent, CurrentTime);
    XSync(display, False);
  };
  bool urgent_while_focused = true;
  bool urgent_once_left = false;
  bool urgent_once_back = true;
  app_->on_finish_launching([&] {
    focus(xid);
    once(has_keyboard, [&] {
      window->perform(platform::WindowCommand::RequestAttention);
      later(3, [&] {
        urgent_while_focused = urgent();
        focus(other);
        once([&] { return !has_keyboard(); },
             [&] {
               window->perform(platform::WindowCommand::RequestAttention);
               once(urgent, [&] {
                 urgent_once_left = true;
                 focus(xid);
                 once([&] { return !urgent(); },
                      [&] {
                        urgent_once_back = false;
                        app_->terminate();
                      });
               });
             });
      });
    });
  });
  app_->run();
  XDestroyWindow(display, other);
  XCloseDisplay(display);
  EXPECT_FALSE(urgent_while_focused);
  EXPECT_TRUE(urgent_once_left);
  EXPECT_FALSE(urgent_once_back);
}

}  // namespace
}  // namespace vuvodo::linux_platform
