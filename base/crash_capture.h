#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace base {

// Once installed, a crash of this process (a fatal signal, `std::terminate`, `base::fatal`)
// writes a report to a 0600 file of `folder` at once, before the process ends, so that the next
// start can send it. What a signal writes is async-signal-safe. The first report of a process
// wins: `fatal` and `std::terminate` write theirs before the abort that follows them.
// An error when `folder` cannot be made.
Result<void> install_crash_capture(const std::filesystem::path& folder);

// Writes `reason` and the calling thread's backtrace as this process's report; nothing when
// capture is not installed or a report was written already.
void write_crash_report(std::string_view reason);

// A report an earlier run left.
struct CrashReport {
  std::filesystem::path file;
  std::string text;
};
// The reports of other runs in `folder`, oldest first; those beyond the `keep` newest are
// removed unread.
std::vector<CrashReport> pending_crash_reports(const std::filesystem::path& folder,
                                               std::size_t keep = 5);

}  // namespace base
