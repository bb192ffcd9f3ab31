/*
 * Brings up session storage at startup: it opens the database, reads the saved state, tidies or
 * copies the file, and then hands the connection to the writer. That order matters, because the
 * writer takes the connection over and its saves replace the layout that was read. A failure to
 * find the folder, open the file or start the writer ends the work early with a reason in the
 * saving problem channel, while a failed read only leaves the data empty.
 */
#include "app/workspace/persistence/initialize.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "app/workspace/persistence/database.h"
#include "base/json_text.h"
#include "base/logging.h"
#include "base/private_files.h"

namespace vorn::sqlite {
namespace {

// The message and the error text are joined as they are, so the message must end with its own
// space. The event payload is the error as a JSON string.
void fail(const InitializeArgs& args, std::string_view message, std::string_view event,
          const base::Error& error) {
  base::logger("vorn::sqlite")->error("{}{}", message, error.to_string());
  args.record_usage_event(event, base::json_text(nlohmann::json(error.to_string())));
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
  // Made before anything can fail, so that each return below hands out a receiver.
  watch::Channel<SavingProblem> saving_problem = watch::channel(SavingProblem{});
  Initialized result{.data = {}, .writer = {}, .saving_problem = saving_problem.receiver};
  // Empties `result`, so its value must be returned at once. State already read goes with it: if
  // only the writer fails, the session is still restored.
  const auto not_saving = [&](std::string why) {
    saving_problem.sender.update_without_waiting(
        [&](SavingProblem& problem) { problem = std::move(why); });
    return std::move(result);
  };
  // This failure is logged but, unlike the later ones, not recorded as a usage event.
  if (!args.data_directory) {
    const std::string error = args.data_directory.error().to_string();
    base::logger("vorn::sqlite")
        ->error("Failed to get the user application data directory {}", error);
    return not_saving(fmt::format("there is no folder for application data ({})", error));
  }
  const std::filesystem::path path = *args.data_directory / "vorn.sqlite";
  auto db = open_database(path);
  if (!db) {
    fail(args, "Failed to initialize sqlite ", "Database Startup Error", db.error());
    return not_saving(
        fmt::format("{} could not be opened ({})", path.string(), db.error().to_string()));
  }
  auto data = read_sqlite_data(**db);
  const auto log = base::logger("vorn::sqlite");
  // One unread tab is enough to skip the deletion, since the blocks of its panes could look
  // unreferenced. A failed deletion is only logged and does not stop the start.
  if (data && data->unread_tabs == 0) {
    if (auto deleted = delete_unreferenced_blocks(**db); !deleted) {
      log->error("Failed to delete blocks of panes no longer saved: {}",
                 deleted.error().to_string());
    }
  } else if (auto copy = keep_unreadable_copy(**db, path)) {
    // The next save replaces the layout that did not read, and with it what it held.
    log->error("The saved session did not read in full; kept a copy as {}", copy->string());
  } else {
    log->error("The saved session did not read in full and no copy could be kept: {}",
               copy.error().to_string());
  }
  // A partly read state is still used, and the writer starts even when nothing was read.
  if (data) {
    result.data = std::move(*data);
  } else {
    fail(args, "Failed to read app state: ", "Database Read Error", data.error());
  }
  // `db` is given away here, so all direct use of the connection must come before this. The writer
  // also gets the sender, to report later problems to the same receiver.
  auto writer = start_writer(std::move(*db), std::move(args.restore_session),
                             {.saving_problem = saving_problem.sender});
  if (!writer) {
    fail(args, "Failed to start writer ", "Database Write Error", writer.error());
    return not_saving(fmt::format("the writer could not start ({})", writer.error().to_string()));
  }
  result.writer.emplace(std::move(*writer));
  return result;
}

}  // namespace vorn::sqlite
