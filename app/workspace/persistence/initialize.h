#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/workspace/persistence/read_state.h"
#include "app/workspace/persistence/writer.h"
#include "base/error.h"

namespace vorn::sqlite {

// Records a usage event (its name and its payload as JSON text) without delaying the caller.
using RecordUsageEvent = std::function<void(std::string_view name, std::string payload)>;

struct InitializeArgs {
  // The application data directory, or why there is none.
  base::Result<std::filesystem::path> data_directory;
  RecordUsageEvent record_usage_event;
  RestoreSessionFlag restore_session;
};

struct Initialized {
  std::optional<SqliteData> data;
  std::optional<WriterHandles> writer;
  // Why nothing, or not everything, is being saved, from the start on.
  watch::Receiver<SavingProblem> saving_problem;
};

// `$XDG_DATA_HOME/vorn`, created 0700 when missing.
base::Result<std::filesystem::path> application_data_directory();

// Opens and migrates `vorn.sqlite` in the data directory, reads the saved state and starts the
// writer. Failures are logged and recorded as usage events; the application then runs without
// restored state or without saving, and says why in `saving_problem`.
Initialized initialize(InitializeArgs args);

}  // namespace vorn::sqlite
