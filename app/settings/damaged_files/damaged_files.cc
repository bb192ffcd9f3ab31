/*
 * Logs each report as it arrives and queues the ones not seen before, until one call turns the
 * queue into a single line for the user. Both report methods claim a key in a set under the mutex
 * and, if it is new, hand an entry to `keep`, which queues it and wakes the listener. Taking the
 * queue empties it but leaves the sets alone, so a key once told stays told for the life of the
 * object.
 */
#include "app/settings/damaged_files/damaged_files.h"

#include <fmt/format.h>

#include <utility>

#include "base/control_pictures.h"

namespace vorn::settings {

DamagedFiles& DamagedFiles::of_process() {
  static DamagedFiles files;
  return files;
}

void DamagedFiles::report(spdlog::logger& log, const std::filesystem::path& file,
                          std::string_view message) {
  std::string printable = base::printable_text(message);
  log.warn("{}", printable);
  {
    std::lock_guard lock(mutex_);
    if (!reported_.insert(file).second) return;
  }
  // The lock above has to be released by now: `keep` takes the same mutex, which is not recursive.
  keep({file.string(), false, std::move(printable)});
}

void DamagedFiles::report_value(spdlog::logger& log, const std::filesystem::path& file,
                                std::string_view subject, std::string_view message) {
  std::string printable = base::printable_text(message);
  log.warn("{}", printable);
  {
    std::lock_guard lock(mutex_);
    // The printable message is part of the key, so a subject that fails with new wording is queued
    // again, while an exact repeat is not.
    if (!reported_values_.emplace(file, subject, printable).second) return;
  }
  keep(subject.empty() ? Untold{file.string(), false, std::move(printable)}
                       : Untold{std::string(subject), true, std::move(printable)});
}

void DamagedFiles::keep(Untold untold) {
  std::function<void()> wake;
  {
    std::lock_guard lock(mutex_);
    untold_.push_back(std::move(untold));
    wake = wake_;
  }
  // Runs a copy with the mutex free, so a callback that calls `take_untold` or `on_kept` does not
  // deadlock.
  if (wake) wake();
}

std::optional<std::string> DamagedFiles::take_untold() {
  std::vector<Untold> untold;
  {
    std::lock_guard lock(mutex_);
    untold = std::exchange(untold_, {});
  }
  if (untold.empty()) return std::nullopt;
  if (untold.size() == 1) return std::move(untold.front().message);
  std::string names;
  bool values = false;
  for (const Untold& each : untold) {
    if (!names.empty()) names += ", ";
    names += base::printable_text(each.what);
    // One value among the entries is enough to change the wording to "files or settings".
    values = values || each.is_value;
  }
  return fmt::format("Could not read {} {}: {}", untold.size(),
                     values ? "files or settings" : "files", names);
}

void DamagedFiles::on_kept(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  wake_ = std::move(wake);
}

void report_unreadable_config_file(spdlog::logger& log, const std::filesystem::path& file,
                                   const base::Error& error) {
  DamagedFiles::of_process().report(
      log, file,
      fmt::format("Failed to parse config file at \"{}\" with error: {}", file.string(),
                  error.to_string()));
}

void report_ignored_values(spdlog::logger& log, const std::filesystem::path& file,
                           const IgnoredValues& ignored) {
  for (const IgnoredValue& value : ignored) {
    DamagedFiles::of_process().report_value(
        log, file, value.key, fmt::format("{} {} (in {})", value.key, value.what, file.string()));
  }
}

}  // namespace vorn::settings
