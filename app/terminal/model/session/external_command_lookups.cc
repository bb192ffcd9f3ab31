/*
 * Runs each lookup on its own std::jthread, held in a mutex-guarded list that is swept whenever
 * another starts.
 */
#include "app/terminal/model/session/external_command_lookups.h"

#include <utility>

#include "base/thread_name.h"

namespace vorn::terminal {

ExternalCommandLookups& ExternalCommandLookups::shared() {
  static ExternalCommandLookups lookups;
  return lookups;
}

void ExternalCommandLookups::start(base::UniqueFunction<void(std::stop_token)> lookup) {
  std::lock_guard lock(mutex_);
  // Removing an entry joins its thread; `ended` is set last, so that wait is short.
  lookups_.remove_if([](const Lookup& done) { return done.ended->load(); });
  Lookup& started = lookups_.emplace_back();
  try {
    started.thread = std::jthread(
        [lookup = std::move(lookup), ended = started.ended](std::stop_token stop) mutable {
          base::set_thread_name("External Command Resolver");
          lookup(std::move(stop));
          ended->store(true);
        });
  } catch (...) {
    // With no thread to set `ended`, the entry would never be swept.
    lookups_.pop_back();
    throw;
  }
}

}  // namespace vorn::terminal
