#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/completion/generator_runs/session_ext.h"
#include "app/completion/parser/lite_command.h"
#include "app/completion/signatures/generator.h"
#include "base/unique_function.h"

namespace vorn::completion {

// A generator never holds completion up for long nor floods it.
inline constexpr std::chrono::milliseconds kGeneratorTimeout{5'000};
inline constexpr size_t kGeneratorMaxOutputBytes = 4 << 20;
inline constexpr size_t kGeneratorThreads = 4;

// One generator to run: its script already built from the typed words.
struct GeneratorRun {
  std::string name;
  std::string script;
  GeneratorResults (*post_process)(std::string_view output) = nullptr;
  std::shared_ptr<const SessionExt> session;
  std::string working_directory;
};

// The words a dynamic script is built from: all of them when a new word is being started,
// else all but the one being typed.
std::vector<std::string_view> generator_words(const LiteCommand& command);

// Runs a generator in the calling thread: the script in the session's directory, bounded in
// time and output; the post-processed results, or nothing when it failed.
std::optional<GeneratorResults> run_generator(const GeneratorRun& run);

// Runs generators on threads of its own, a few at once, so that a slow one never takes a
// thread of the shared pool nor the main thread.
class GeneratorRunner {
 public:
  explicit GeneratorRunner(size_t threads = kGeneratorThreads);
  ~GeneratorRunner();
  GeneratorRunner(const GeneratorRunner&) = delete;
  GeneratorRunner& operator=(const GeneratorRunner&) = delete;

  std::future<std::optional<GeneratorResults>> run(GeneratorRun run);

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
