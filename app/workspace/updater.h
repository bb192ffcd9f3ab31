#pragma once

#include <optional>
#include <string>

#include "base/error.h"

namespace vorn::workspace {

// What the interface shows of the updater.
enum class AutoupdateState {
  NoUpdate,
  Downloading,
  AvailableButNotAuthorized,
  ReadyToInstall,
  Installing
};

// The result of one update check: the version ready to install, if any.
struct UpdateReady {
  std::optional<std::string> version;
};

// The application's self-update; the workspace checks, reads the state and asks to relaunch.
class Updater {
 public:
  virtual ~Updater() = default;
  // Never waits for network or disk.
  virtual AutoupdateState get_update_state() const = 0;
  // Blocking: run on the background pool.
  virtual base::Result<UpdateReady> check_for_update() = 0;
  virtual void relaunch_for_update() = 0;
};

// Installs from a distribution package have no bundle to replace: never an update.
class NoUpdater final : public Updater {
 public:
  AutoupdateState get_update_state() const override { return AutoupdateState::NoUpdate; }
  base::Result<UpdateReady> check_for_update() override { return UpdateReady{}; }
  void relaunch_for_update() override {}
};

}  // namespace vorn::workspace
