#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "app/completion/generator_runs/generator_run.h"
#include "app/completion/parser/lite_command.h"
#include "base/stop_signal.h"
#include "base/unique_function.h"

namespace vorn::completion {

// A generator never holds completion up for long nor floods it.
inline constexpr std::chrono::milliseconds kGeneratorTimeout{5'000};
inline constexpr size_t kGeneratorMaxOutputBytes = 4 << 20;
inline constexpr size_t kGeneratorThreads = 4;

// The words a dynamic script is built from: all of them when a new word is being started,
// else all but the one being typed.
std::vector<std::string_view> generator_words(const LiteCommand& command);

// Runs a generator in the calling thread: the script in the session's directory, bounded in
// time and output, killed once `stop` is raised; the post-processed results, or nothing when it
// failed.
std::optional<GeneratorResults> run_generator(const GeneratorRun& run,
                                              std::shared_ptr<const base::StopSignal> stop = {});

class GeneratorBatch;

// Runs started together, stopped when this is dropped or assigned over: what runs is killed
// with everything it started, what waits never starts, and their callback is not called.
class RunningGenerators {
 public:
  RunningGenerators() = default;
  explicit RunningGenerators(std::shared_ptr<GeneratorBatch> batch) : batch_(std::move(batch)) {}
  RunningGenerators(RunningGenerators&&) noexcept = default;
  RunningGenerators& operator=(RunningGenerators&& other) noexcept;
  RunningGenerators(const RunningGenerators&) = delete;
  RunningGenerators& operator=(const RunningGenerators&) = delete;
  ~RunningGenerators() { stop(); }

 private:
  void stop();

  std::shared_ptr<GeneratorBatch> batch_;
};

// Runs generators on threads of its own, a few at once, so that a slow one never takes a
// thread of the shared pool nor the main thread.
class GeneratorRunner {
 public:
  explicit GeneratorRunner(size_t threads = kGeneratorThreads);
  ~GeneratorRunner();
  GeneratorRunner(const GeneratorRunner&) = delete;
  GeneratorRunner& operator=(const GeneratorRunner&) = delete;

  // Queues the runs; once the last has ended, `done` gets what they all gave, on the runner's
  // thread that ran it.
  RunningGenerators start(std::vector<GeneratorRun> runs,
                          base::UniqueFunction<void(GeneratorResultsByRun)> done);

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<base::UniqueFunction<void()>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// The process's runner, started on first use.
GeneratorRunner& GENERATOR_RUNNER();

}  // namespace vorn::completion
