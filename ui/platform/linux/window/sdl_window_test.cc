#include "ui/platform/linux/window/sdl_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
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

// `background` over `size`, with a square of `corner` in its top left and bottom right corners.
SharedScene corners_scene(base::ColorU background, Vector2F size,
                          base::ColorU corner = {230, 40, 40, 255}) {
  auto scene = std::make_shared<Scene>(1.0f, fonts::ThinStrokes::Never);
  scene->start_layer(std::nullopt);
  scene->draw_rect({{0, 0}, size}).background = Fill::solid(background);
  scene->draw_rect({{0, 0}, {30, 30}}).background = Fill::solid(corner);
  scene->draw_rect({size - Vector2F{30, 30}, size}).background = Fill::solid(corner);
  scene->stop_layer();
  return scene;
}

// The window's pixels as the X server shows them, near its corners and in its middle, at the
// size the server has for it.
struct Shot {
  uint32_t top_left = 0;
  uint32_t middle = 0;
  uint32_t bottom_right = 0;
  friend bool operator==(const Shot&, const Shot&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Shot& shot) {
    return out << std::hex << "{" << shot.top_left << ", " << shot.middle << ", "
               << shot.bottom_right << "}" << std::dec;
  }
};

Shot shoot(::Display* display, uint64_t window) {
  ::Window root = 0;
  int x = 0;
  int y = 0;
  unsigned int width = 0;
  unsigned int height = 0;
  unsigned int border = 0;
  unsigned int depth = 0;
  XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth);
  const auto w = static_cast<int>(width);
  const auto h = static_cast<int>(height);
  return {screen_pixel(display, window, 5, 5), screen_pixel(display, window, w / 2, h / 2),
          screen_pixel(display, window, w - 5, h - 5)};
}

// Stands in for a window manager that is slow to make the resizes asked of it: through a
// connection of its own, it takes the requests to configure the root's windows, and makes them
// only when told.
class LateWindowManager {
 public:
  explicit LateWindowManager(::Display* display) : display_(display) {
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureRedirectMask);
    XSync(display_, False);
  }
  ~LateWindowManager() {
    XSelectInput(display_, DefaultRootWindow(display_), NoEventMask);
    XSync(display_, False);
  }
  LateWindowManager(const LateWindowManager&) = delete;
  LateWindowManager& operator=(const LateWindowManager&) = delete;

  // Makes the resizes asked for so far.
  void grant() {
    XSync(display_, False);
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      const XConfigureRequestEvent& request = event.xconfigurerequest;
      if (event.type == ConfigureRequest && (request.value_mask & (CWWidth | CWHeight)) != 0) {
        XResizeWindow(display_, request.window, request.width, request.height);
      }
    }
    XSync(display_, False);
  }

 private:
  ::Display* display_;
};

class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    keep_gl_driver_loaded();
    ASSERT_TRUE(xvfb_.ok()) << xvfb_.error();
    ::setenv("DISPLAY", xvfb_.name().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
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

  // A second window, to the right of the first and of another size: 200 x 280.
  std::unique_ptr<SdlWindow> open_beside() {
    platform::WindowOptions options;
    options.bounds = RectF{{400, 20}, {600, 300}};
    return open(std::move(options));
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

TEST_F(SdlWindowTest, TwoWindowsEachDrawOneFramePerTurn) {
  auto first = open();
  auto second = open_beside();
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
  auto second = open_beside();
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
           once([&] { return window->size() == Vector2F{300, 40} && frames >= 3; },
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

// Each window keeps its picture in its own back buffer, and the GL driver looks at a window's
// size again whenever the context comes to it from another: frames that redraw a part of one
// window, then of the other, leave the rest of each picture in place.
TEST_F(SdlWindowTest, TwoWindowsKeepTheirPicturesThroughEachOthersFrames) {
  auto first = open();
  auto second = open_beside();
  ASSERT_TRUE(first && second);
  ::Display* display = XOpenDisplay(xvfb_.name().c_str());
  ASSERT_NE(display, nullptr);
  int frames = 0;
  first->on_frame_drawn([&] { ++frames; });
  second->on_frame_drawn([&] { ++frames; });
  std::vector<Shot> shots;
  app_->on_finish_launching([&] {
    first->render_scene(corners_scene({40, 80, 220, 255}, {300, 200}));
    second->render_scene(corners_scene({40, 200, 90, 255}, {200, 280}));
    once([&] { return frames == 2; },
         [&] {
           first->render_scene(corners_scene({40, 80, 220, 255}, {300, 200}, {40, 200, 90, 255}));
           second->render_scene(corners_scene({40, 200, 90, 255}, {200, 280}, {40, 80, 220, 255}));
           once([&] { return frames == 4; },
                [&] {
                  later(2, [&] {
                    for (SdlWindow* window : {first.get(), second.get()}) {
                      shots.push_back(shoot(display, x_window_of(window->sdl_window())));
                    }
                    app_->terminate();
                  });
                });
         });
  });
  app_->run();
  XCloseDisplay(display);
  EXPECT_EQ(shots, (std::vector<Shot>{{0x28c85au, 0x2850dcu, 0x28c85au},
                                      {0x2850dcu, 0x28c85au, 0x2850dcu}}));
}

// A window the server shrank before SDL heard of it gets a back buffer of the new size when the
// context comes to it from another window, and the parts placed by SDL's height reach outside
// of it: the server refuses their copy. The window lives on, and shows its picture whole once
// SDL hears of its size.
TEST_F(SdlWindowTest, AWindowShrunkBeforeSdlKnowsItOutlivesACopyRefusedAfterAnotherWindowDrew) {
  auto first = open();
  auto second = open_beside();
  ASSERT_TRUE(first && second);
  ::Display* display = XOpenDisplay(xvfb_.name().c_str());
  ASSERT_NE(display, nullptr);
  const uint64_t xid = x_window_of(first->sdl_window());
  const uint64_t refused_before = ScreenPartCopy::refused();
  int frames = 0;
  first->on_frame_drawn([&] { ++frames; });
  second->on_frame_drawn([&] { ++frames; });
  first->on_resize([&](platform::WindowContext& ctx) {
    ctx.render_scene(corners_scene({40, 80, 220, 255}, ctx.size()));
  });
  Shot shown;
  app_->on_finish_launching([&] {
    first->render_scene(corners_scene({40, 80, 220, 255}, {300, 200}));
    second->render_scene(corners_scene({40, 200, 90, 255}, {200, 280}));
    once([&] { return frames == 2; },
         [&] {
           // Through a connection of our own, so that SDL has not seen it when it draws next;
           // the second window drew last, so the context comes to the first again.
           XResizeWindow(display, xid, 300, 40);
           XSync(display, False);
           first->render_scene(corners_scene({40, 200, 90, 255}, {300, 200}));
           once(
               [&] {
                 return first->size() == Vector2F{300, 40} && frames >= 4;
               },
               [&] {
                 later(2, [&] {
                   shown = shoot(display, xid);
                   app_->terminate();
                 });
               });
         });
  });
  app_->run();
  XCloseDisplay(display);
  EXPECT_GT(ScreenPartCopy::refused(), refused_before);
  EXPECT_EQ(shown, (Shot{0xe62828u, 0x2850dcu, 0xe62828u}));
}

// A window that grew shows its picture over all of its new size, and a later frame's change in
// the new part reaches the screen too.
TEST_F(SdlWindowTest, AGrownWindowShowsItsChangesOverItsNewSize) {
  auto window = open();
  ASSERT_TRUE(window);
  ::Display* display = XOpenDisplay(xvfb_.name().c_str());
  ASSERT_NE(display, nullptr);
  const auto scene_with_corner = [](base::ColorU corner) {
    auto scene = std::make_shared<Scene>(1.0f, fonts::ThinStrokes::Never);
    scene->start_layer(std::nullopt);
    scene->draw_rect({{0, 0}, {500, 400}}).background = Fill::solid({40, 80, 220, 255});
    scene->draw_rect({{420, 320}, {480, 380}}).background = Fill::solid(corner);
    scene->stop_layer();
    return scene;
  };
  int frames = 0;
  window->on_frame_drawn([&] { ++frames; });
  window->on_resize([&](platform::WindowContext& ctx) {
    ctx.render_scene(scene_with_corner({230, 40, 40, 255}));
  });
  uint32_t middle = 0;
  uint32_t corner = 0;
  app_->on_finish_launching([&] {
    window->render_scene(scene_with_corner({230, 40, 40, 255}));
    once([&] { return frames == 1; }, [&] { SDL_SetWindowSize(window->sdl_window(), 500, 400); });
    once(
        [&] {
          return frames >= 2 && window->size() == Vector2F{500, 400};
        },
        [&] {
          const int resized_frames = frames;
          window->render_scene(scene_with_corner({40, 200, 90, 255}));
          once([&, resized_frames] { return frames > resized_frames; },
               [&] {
                 later(2, [&] {
                   const uint64_t xid = x_window_of(window->sdl_window());
                   middle = screen_pixel(display, xid, 250, 150);
                   corner = screen_pixel(display, xid, 450, 350);
                   app_->terminate();
                 });
               });
        });
  });
  app_->run();
  XCloseDisplay(display);
  EXPECT_EQ(middle, 0x2850dcu);
  EXPECT_EQ(corner, 0x28c85au);
}

struct LateResize {
  const char* name;
  // Asked of a window of 300 x 200.
  Vector2F size;
  // The window before the window manager makes the resize, once it has, and after a new scene.
  Shot meanwhile;
  Shot made;
  Shot redrawn;
  friend void PrintTo(const LateResize& resize, std::ostream* out) { *out << resize.name; }
};

class SdlWindowLateResizeTest : public SdlWindowTest,
                                public ::testing::WithParamInterface<LateResize> {};

// SDL takes a size it asks for as the window's at once; the GL driver sizes the back buffer from
// the X server, which has the old size until the window manager makes the resize, and SDL hears
// no news then, as it had the size already. The picture must be drawn at the size the server
// has, and start over once that changes, with the last scene where no new one comes: drawn at
// SDL's, its parts land where the driver's buffer does not have them.
TEST_P(SdlWindowLateResizeTest, TheWindowShowsItsPictureAtTheSizeTheServerHas) {
  auto window = open();
  ASSERT_TRUE(window);
  ::Display* display = XOpenDisplay(xvfb_.name().c_str());
  ASSERT_NE(display, nullptr);
  ::Display* manager_display = XOpenDisplay(xvfb_.name().c_str());
  ASSERT_NE(manager_display, nullptr);
  const uint64_t xid = x_window_of(window->sdl_window());
  const uint64_t refused_before = ScreenPartCopy::refused();
  int frames = 0;
  window->on_frame_drawn([&] { ++frames; });
  window->on_resize([&](platform::WindowContext& ctx) {
    ctx.render_scene(corners_scene({40, 80, 220, 255}, ctx.size()));
  });
  std::optional<LateWindowManager> manager;
  Shot meanwhile;
  Shot made;
  Shot redrawn;
  app_->on_finish_launching([&] {
    window->render_scene(corners_scene({40, 80, 220, 255}, {300, 200}));
    once([&] { return frames == 1; },
         [&] {
           manager.emplace(manager_display);
           SDL_SetWindowSize(window->sdl_window(), static_cast<int>(GetParam().size.x),
                             static_cast<int>(GetParam().size.y));
           once(
               [&] { return frames == 2; },
               [&] {
                 later(2, [&] {
                   meanwhile = shoot(display, xid);
                   manager->grant();
                   // The resize uncovers the window, which draws its last scene again.
                   once(
                       [&] { return frames == 3; },
                       [&] {
                         later(2, [&] {
                           made = shoot(display, xid);
                           window->render_scene(corners_scene({40, 200, 90, 255}, GetParam().size));
                           once([&] { return frames == 4; },
                                [&] {
                                  later(2, [&] {
                                    redrawn = shoot(display, xid);
                                    app_->terminate();
                                  });
                                });
                         });
                       });
                 });
               });
         });
  });
  app_->run();
  manager.reset();
  XCloseDisplay(manager_display);
  XCloseDisplay(display);
  EXPECT_EQ(meanwhile, GetParam().meanwhile);
  EXPECT_EQ(made, GetParam().made);
  EXPECT_EQ(redrawn, GetParam().redrawn);
  EXPECT_EQ(ScreenPartCopy::refused(), refused_before);
}

INSTANTIATE_TEST_SUITE_P(Resizes, SdlWindowLateResizeTest,
                         ::testing::Values(LateResize{"Grows",
                                                      {500, 400},
                                                      {0xe62828u, 0x2850dcu, 0x2850dcu},
                                                      {0xe62828u, 0x2850dcu, 0xe62828u},
                                                      {0xe62828u, 0x28c85au, 0xe62828u}},
                                           LateResize{"Shrinks",
                                                      {200, 120},
                                                      {0xe62828u, 0x2850dcu, 0u},
                                                      {0xe62828u, 0x2850dcu, 0xe62828u},
                                                      {0xe62828u, 0x28c85au, 0xe62828u}}),
                         [](const ::testing::TestParamInfo<LateResize>& info) {
                           return info.param.name;
                         });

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
