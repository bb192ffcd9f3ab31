/*
 * Finds which candidate path names something real, away from the thread that asks. search() puts
 * the newest request in a slot shared with one background thread, which takes it, checks the
 * candidates and sends the result, tagged with its generation, through the channel. The mutex
 * guards the slot and the running flag. The thread clears that flag under the same lock in which
 * it finds the slot empty, so a new request is either picked up or starts a new thread.
 */
#include "app/terminal/view/file_link_worker.h"

#include <pthread.h>

#include <filesystem>
#include <system_error>
#include <thread>

#include "app/terminal/file_links/file_link.h"
#include "app/terminal/view/view_log.h"
#include "base/utf8.h"

namespace vorn::terminal {

std::optional<HighlightedLink> compute_file_link(const std::vector<FileLinkCandidate>& candidates,
                                                 const std::string& working_directory) {
  for (const FileLinkCandidate& candidate : candidates) {
    file_links::CleanedPath cleaned{candidate.path, std::nullopt};
    if (candidate.line)
      cleaned.line_and_column = file_links::LineAndColumn{*candidate.line, candidate.column};
    // Only under the session's directory: a relative path looked up under our own working
    // directory would name some file of ours.
    if (!file_links::FilePathType::from_cleaned_path(cleaned, working_directory)) {
      // A folder has no lines: "dir:12" is no link, not even its shorter candidate "dir".
      std::error_code error;
      if (candidate.line && std::filesystem::is_directory(
                                std::filesystem::path(working_directory) / candidate.path, error)) {
        return std::nullopt;
      }
      continue;
    }
    return HighlightedLink{
        HighlightedFile{candidate.range, true,
                        FileLink{working_directory, base::utf8_lossy(candidate.path),
                                 candidate.line, candidate.column}}};
  }
  return std::nullopt;
}

FileLinkWorker::FileLinkWorker() {
  auto [sender, receiver] = base::make_channel<FileLinkResult>();
  shared_ = std::make_shared<Shared>(std::move(sender));
  results_.emplace(std::move(receiver));
}

FileLinkWorker::~FileLinkWorker() {
  // Null after a move, when the new owner holds the shared state.
  if (!shared_) return;
  std::lock_guard lock(shared_->mutex);
  shared_->waiting.reset();
}

uint64_t FileLinkWorker::search(std::vector<FileLinkCandidate> candidates,
                                std::string working_directory) {
  const uint64_t generation = ++generation_;
  std::lock_guard lock(shared_->mutex);
  shared_->waiting = Request{generation, std::move(candidates), std::move(working_directory)};
  if (shared_->running) return generation;
  try {
    // The detached thread has its own reference to the shared state, so it may outlive the worker.
    std::thread(run, shared_).detach();
    // Set after the start, so a failed start leaves it false and the next search tries again. The
    // lock held here keeps the thread from touching the flag before that.
    shared_->running = true;
  } catch (const std::system_error& error) {
    view_log().error("Unable to spawn thread {}", error.what());
    shared_->waiting.reset();
  }
  return generation;
}

void FileLinkWorker::run(std::shared_ptr<Shared> shared) {
  char name[16] = {};
  // Copies 15 bytes, "Compute file pa", and keeps the final zero; pthread_setname_np refuses
  // longer names.
  std::char_traits<char>::copy(name, kThreadName, sizeof name - 1);
  pthread_setname_np(pthread_self(), name);
  while (true) {
    Request request;
    {
      std::lock_guard lock(shared->mutex);
      if (!shared->waiting) {
        shared->running = false;
        return;
      }
      // Taken out under the lock so that the filesystem work below runs without it and search()
      // need not wait.
      request = std::move(*shared->waiting);
      shared->waiting.reset();
    }
    FileLinkResult result{request.generation,
                          compute_file_link(request.candidates, request.working_directory)};
    // A closed channel means the view has gone; nothing is left to tell.
    [[maybe_unused]] auto sent = shared->results.send(std::move(result));
  }
}

}  // namespace vorn::terminal
