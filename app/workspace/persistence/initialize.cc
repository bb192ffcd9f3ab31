#include "app/workspace/persistence/initialize.h"

#include <nlohmann/json.hpp>

#include "app/workspace/persistence/database.h"
#include "base/logging.h"
#include "base/private_files.h"

namespace vorn::sqlite {
namespace {

void fail(const InitializeArgs& args, std::string_view message, std::string_view event,
          const base::Error& error) {
  base::logger("vorn::sqlite")->error("{}{}", message, error.to_string());
  args.record_usage_event(event, nlohmann::json(error.to_string()).dump());
}

}  // namespace

base::Result<std::filesystem::path> application_data_directory() {
  auto base_dir = base::xdg_directory("XDG_DATA_HOME", ".local/share");
  if (!base_dir) {
    return base_dir;
  }
  auto dir = *base_dir / "vorn";
  if (auto created = base::create_private_directory(dir); !created) {
    return tl::unexpected(std::move(created.error()));
  }
  return dir;
}

Initialized initialize(InitializeArgs args) {
  if (!args.data_directory) {
    base::logger("vorn::sqlite")
        ->error("Failed to get the user application data directory {}",
                args.data_directory.error().to_string());
    return {};
  }
  auto db = open_database(*args.data_directory / "vorn.sqlite");
  if (!db) {
    fail(args, "Failed to initialize sqlite ", "Database Startup Error", db.error());
    return {};
  }
  Initialized result;
  if (auto data = read_sqlite_data(**db)) {
    result.data = std::move(*data);
  } else {
    fail(args, "Failed to read app state: ", "Database Read Error", data.error());
  }
  if (auto writer = start_writer(std::move(*db), std::move(args.restore_session))) {
    result.writer.emplace(std::move(*writer));
  } else {
    fail(args, "Failed to start writer ", "Database Write Error", writer.error());
  }
  return result;
}

}  // namespace vorn::sqlite
