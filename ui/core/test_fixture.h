#pragma once

// Shared by the core's tests: an App on the headless platform, and small views and models.

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/logging.h"
#include "ui/elements/empty.h"
#include "ui/core/app.h"
#include "ui/platform/headless/headless_platform.h"
#include "ui/platform/headless/headless_window.h"

namespace vuvodo::testing {

// What views and models of a test did, in order.
using Log = std::shared_ptr<std::vector<std::string>>;

inline Log make_log() { return std::make_shared<std::vector<std::string>>(); }

// A view that logs its focus changes and renders; holds handles it is given.
struct TestView {
  using Event = std::string;
  static std::string_view ui_name() { return "TestView"; }

  ElementBox render(const AppContext&) const {
    log->push_back(name + " render");
    return std::make_unique<Empty>();
  }
  void on_focus(ViewContext<TestView>&) { log->push_back(name + " focus"); }
  void on_blur(ViewContext<TestView>&) { log->push_back(name + " blur"); }

  std::string name;
  Log log;
  std::vector<ViewHandle<TestView>> children;
};

// A second view type, for type checks.
struct OtherView {
  using Event = int;
  static std::string_view ui_name() { return "OtherView"; }
  ElementBox render(const AppContext&) const { return std::make_unique<Empty>(); }
};

struct TestModel {
  using Event = std::string;
  std::string name;
  Log log;
  int value = 0;
};

struct OtherModel {
  using Event = int;
};

// Captures what one log target writes, as "level message" lines, while it lives.
class LogCapture {
 public:
  explicit LogCapture(std::string_view target)
      : logger_(base::logger(target)),
        sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256)),
        previous_level_(logger_->level()) {
    sink_->set_pattern("%l %v");
    logger_->sinks().push_back(sink_);
    logger_->set_level(spdlog::level::trace);
  }
  ~LogCapture() {
    std::erase(logger_->sinks(), sink_);
    logger_->set_level(previous_level_);
  }

  std::vector<std::string> lines() const {
    std::vector<std::string> lines = sink_->last_formatted();
    for (auto& line : lines) {
      while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
      }
    }
    return lines;
  }

 private:
  std::shared_ptr<spdlog::logger> logger_;
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
  spdlog::level::level_enum previous_level_;
};

class StoreTest : public ::testing::Test {
 protected:
  // The store starts the background pool's threads; a death test forked beside them could
  // inherit a lock one of them holds, so it runs in a fresh process instead.
  StoreTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

  void TearDown() override {
    // Closing drops the callbacks through which each window holds the App.
    for (auto& window : windows_) {
      if (window) {
        headless(*window).close();
      }
    }
  }

  static headless::HeadlessWindow& headless(platform::Window& window) {
    return static_cast<headless::HeadlessWindow&>(window);
  }

  AddedWindow<TestView> open_window(std::string root_name = "root") {
    auto added =
        app.add_window<TestView>(platform::WindowStyle::Normal, [&](ViewContext<TestView>&) {
          return TestView{root_name, log, {}};
        });
    windows_.push_back(added.platform_window);
    return added;
  }

  ViewHandle<TestView> add_child(MutableAppContext& store, WindowId window_id, std::string name) {
    return store.add_view<TestView>(window_id, [&](ViewContext<TestView>&) {
      return TestView{std::move(name), log, {}};
    });
  }

  ModelHandle<TestModel> add_model(std::string name) {
    return app.add_model<TestModel>([&](ModelContext<TestModel>&) {
      return TestModel{std::move(name), log, 0};
    });
  }

  std::shared_ptr<headless::HeadlessPlatform> platform =
      std::make_shared<headless::HeadlessPlatform>(headless::HeadlessClock::kManual);
  App app = *App::create(platform);
  Log log = make_log();

 private:
  std::vector<std::shared_ptr<platform::Window>> windows_;
};

}  // namespace vuvodo::testing
