#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace base::startup_trace {

// Where start-up spends its time on the way to the first prompt on screen: each step is marked
// with the milliseconds since the process began (exec, as the kernel counts it), from any thread.
// The steps are written to the debug log once start-up is over (`finish`), so the trace costs a
// few clock reads when nobody asks for it.
struct Step {
  std::string name;
  std::chrono::milliseconds since_exec;
};

void mark(std::string_view step);

// The steps marked so far, in the order marked.
std::vector<Step> steps();

// Marks `step` as the last one and writes every step to the "vorn::startup" logger at debug
// level; marks after it are ignored. Only the first call writes.
void finish(std::string_view step);

}  // namespace base::startup_trace
