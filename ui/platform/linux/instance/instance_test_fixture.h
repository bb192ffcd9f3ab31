/*
 * Gives listener tests an isolated environment and a hand-driven main thread. SetUp points the
 * runtime directory and display at test values, start_listener wires the callbacks to this
 * fixture, and tasks the listener posts wait in a queue until run_main_tasks. Tests then inspect
 * opened_ and reopened_. The callbacks capture the fixture, so a listener must not outlive it.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/test_temp_dir.h"
#include "base/unique_function.h"
#include "ui/platform/linux/instance/instance_listener.h"

namespace vuvodo::linux_platform {

// For tests: a private runtime directory of our own as `$XDG_RUNTIME_DIR`, and a listener whose
// main-thread tasks queue up until the test runs them, as the main loop would.
class InstanceTest : public ::testing::Test {
 protected:
  static constexpr const char* kName = "test";
  static constexpr const char* kScheme = "vorn";

  // The instance's display, which its socket's name carries.
  static constexpr const char* kDisplay = ":7";

  void SetUp() override {
    ::setenv("XDG_RUNTIME_DIR", runtime_.path().c_str(), 1);
    // Copied before the variable is overwritten, because getenv returns a pointer into the
    // environment itself.
    if (const char* display = std::getenv("DISPLAY")) saved_display_ = display;
    ::setenv("DISPLAY", kDisplay, 1);
  }
  void TearDown() override {
    ::unsetenv("XDG_RUNTIME_DIR");
    // An unset variable is told apart from an empty one, so a display that was absent is removed
    // again.
    if (saved_display_) {
      ::setenv("DISPLAY", saved_display_->c_str(), 1);
    } else {
      ::unsetenv("DISPLAY");
    }
  }

  base::Result<std::unique_ptr<InstanceListener>> start_listener(
      InstanceListener::PeerUid peer_uid = &InstanceListener::peer_credentials_uid) {
    InstanceListener::Callbacks callbacks;
    // May be called off the test's thread, hence the lock around the queue.
    callbacks.run_on_main_thread = [this](base::UniqueFunction<void()> task) {
      std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
    };
    callbacks.on_open_urls = [this](std::vector<std::string> urls) {
      opened_.push_back(std::move(urls));
    };
    callbacks.on_reopen = [this] { ++reopened_; };
    return InstanceListener::start(kName, kScheme, std::move(callbacks), std::move(peer_uid));
  }

  // Tasks run after the lock is released, so a task may post another without deadlocking. The new
  // one waits for the next call.
  void run_main_tasks() {
    std::vector<base::UniqueFunction<void()>> tasks;
    {
      std::lock_guard lock(mutex_);
      tasks.swap(tasks_);
    }
    for (auto& task : tasks) {
      task();
    }
  }

  base::TempDir runtime_;
  std::vector<std::vector<std::string>> opened_;
  int reopened_ = 0;

 private:
  std::optional<std::string> saved_display_;
  std::mutex mutex_;
  std::vector<base::UniqueFunction<void()>> tasks_;
};

}  // namespace vuvodo::linux_platform
