/*
 * Runs generator scripts on a fixed set of worker threads and gathers their results by batch.
 * Starting a batch queues one job per run; each job reports to the shared batch, and the one that
 * ends last hands all results to the callback. The handle returned to the caller and the queued
 * jobs share the batch, so it outlives a dropped handle until its last job is gone. Dropping the
 * handle raises the batch's stop signal.
 */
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

// The runs started together: what they gave so far, and the stop they share.
class GeneratorBatch {
 public:
  GeneratorBatch(size_t runs, base::UniqueFunction<void(GeneratorResultsByRun)> done)
      : left_(runs), done_(std::move(done)) {}

  // Has to be called exactly once per run, skipped and failed ones included: with three runs
  // `left_` goes 3, 2, 1, 0, and only the third call gets past the check.
  void ended(const GeneratorRun& run, std::optional<GeneratorResults> results) {
    base::UniqueFunction<void(GeneratorResultsByRun)> done;
    {
      std::lock_guard lock(mutex_);
      // A failed run still gets an entry, an empty one, so a later lookup finds it and doesn't
      // take it for a run that is yet to happen.
      given_[run.key()] = std::move(results).value_or(GeneratorResults{});
      if (--left_ > 0 || stop->raised()) return;
      done = std::move(done_);
    }
    // Called without the lock, so the callback can take its time. `given_` needs no guard by now,
    // as no other run is left to write to it.
    done(std::move(given_));
  }

  const std::shared_ptr<base::StopSignal> stop = std::make_shared<base::StopSignal>();

 private:
  std::mutex mutex_;
  size_t left_;
  GeneratorResultsByRun given_;
  base::UniqueFunction<void(GeneratorResultsByRun)> done_;
};

RunningGenerators& RunningGenerators::operator=(RunningGenerators&& other) noexcept {
  // Without this check, assigning a handle to itself would stop its own batch.
  if (this != &other) {
    stop();
    batch_ = std::move(other.batch_);
  }
  return *this;
}

void RunningGenerators::stop() {
  if (batch_) batch_->stop->raise();
  batch_.reset();
}

std::vector<std::string_view> generator_words(const LiteCommand& command) {
  std::vector<std::string_view> words;
  for (const auto& part : command.parts) words.push_back(part.item);
  if (!command.post_whitespace && !words.empty()) words.pop_back();
  return words;
}

// The run must carry a session and a `post_process`, as both are used unchecked.
std::optional<GeneratorResults> run_generator(const GeneratorRun& run,
                                              std::shared_ptr<const base::StopSignal> stop) {
  if (!base::is_valid_utf8(run.working_directory)) return std::nullopt;
  // Scripts and their output are logged in full on two channels only; elsewhere just the
  // generator's name is written.
  const bool texts = shows_texts();
  if (texts) {
    completable_log()->info("Executing command {:?} with name {:?}", run.script, run.name);
  } else {
    completable_log()->info("Executing command for generator {:?}", run.name);
  }
  const auto output =
      run.session->execute_command(run.script, run.working_directory,
                                   {kGeneratorTimeout, kGeneratorMaxOutputBytes, std::move(stop)});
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

// `threads_` is the last member declared, so the mutex, the condition and the queue exist before
// the first worker uses them.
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
  // Workers leave only once the queue is empty, so this waits for jobs still queued as well as
  // those running.
  for (std::thread& thread : threads_) thread.join();
}

RunningGenerators GeneratorRunner::start(std::vector<GeneratorRun> runs,
                                         base::UniqueFunction<void(GeneratorResultsByRun)> done) {
  // An empty batch would never count down to zero, so the callback is called at once, in the
  // calling thread.
  if (runs.empty()) {
    done({});
    return {};
  }
  auto batch = std::make_shared<GeneratorBatch>(runs.size(), std::move(done));
  {
    std::lock_guard lock(mutex_);
    for (GeneratorRun& run : runs) {
      queue_.emplace_back([batch, run = std::move(run)] {
        // A run stopped while waiting skips its script but still reports in.
        batch->ended(run, batch->stop->raised() ? std::nullopt : run_generator(run, batch->stop));
      });
    }
  }
  wake_.notify_all();
  return RunningGenerators(std::move(batch));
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
    // Runs outside the lock, so other workers can take jobs and callers can queue more meanwhile.
    job();
  }
}

GeneratorRunner& GENERATOR_RUNNER() {
  // Never destroyed: a run may still be going on when the process exits.
  static GeneratorRunner* runner = new GeneratorRunner();
  return *runner;
}

}  // namespace vorn::completion
