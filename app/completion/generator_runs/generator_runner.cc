#include "app/completion/generator_runs/generator_runner.h"

#include <fmt/format.h>

#include "app/config/channel_state.h"
#include "base/logging.h"
#include "base/thread_name.h"
#include "base/utf8.h"

namespace vorn::completion {
namespace {

auto& completable_log() {
  static const auto logger = base::logger("vorn::completer::completable");
  return logger;
}

bool shows_texts() {
  const channel::Channel current = channel::ChannelState::channel();
  return current == channel::Channel::Integration || current == channel::Channel::Local;
}

}  // namespace

std::vector<std::string_view> generator_words(const LiteCommand& command) {
  std::vector<std::string_view> words;
  for (const auto& part : command.parts) words.push_back(part.item);
  if (!command.post_whitespace && !words.empty()) words.pop_back();
  return words;
}

std::optional<GeneratorResults> run_generator(const GeneratorRun& run) {
  if (!base::is_valid_utf8(run.working_directory)) return std::nullopt;
  const bool texts = shows_texts();
  if (texts) {
    completable_log()->info("Executing command {:?} with name {:?}", run.script, run.name);
  } else {
    completable_log()->info("Executing command for generator {:?}", run.name);
  }
  const auto output = run.session->execute_command(run.script, run.working_directory,
                                                   {kGeneratorTimeout, kGeneratorMaxOutputBytes});
  if (!output) return std::nullopt;
  if (!output->succeeded()) {
    if (texts) {
      completable_log()->info("Executing command {:?} failed with stdout {:?} and stderr {:?}",
                              run.script, base::utf8_lossy(output->stdout_bytes),
                              base::utf8_lossy(output->stderr_bytes));
    } else {
      completable_log()->info("Executing generator command for generator {:?} failed", run.name);
    }
    return std::nullopt;
  }
  return run.post_process(base::utf8_lossy(output->stdout_bytes));
}

GeneratorRunner::GeneratorRunner(size_t threads) {
  for (size_t i = 0; i < threads; ++i) {
    threads_.emplace_back([this] {
      base::set_thread_name("generator");
      work();
    });
  }
}

GeneratorRunner::~GeneratorRunner() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

std::future<std::optional<GeneratorResults>> GeneratorRunner::run(GeneratorRun run) {
  auto promise = std::make_shared<std::promise<std::optional<GeneratorResults>>>();
  auto future = promise->get_future();
  {
    std::lock_guard lock(mutex_);
    queue_.emplace_back(
        [promise, run = std::move(run)] { promise->set_value(run_generator(run)); });
  }
  wake_.notify_one();
  return future;
}

void GeneratorRunner::work() {
  while (true) {
    base::UniqueFunction<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    job();
  }
}

GeneratorRunner& GENERATOR_RUNNER() {
  // Never destroyed: a run may still be going on when the process exits.
  static GeneratorRunner* runner = new GeneratorRunner();
  return *runner;
}

}  // namespace vorn::completion
