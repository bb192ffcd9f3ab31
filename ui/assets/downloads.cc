/*
 * Downloads files one after another on a single worker thread. `fetch` records the target path as
 * pending and queues the job; `run` takes it, lets `download` do the transfer and then clears the
 * path, whether or not it succeeded. The queue and the pending set share one mutex, which is not
 * held during a transfer, and one condition variable announces changes to both.
 */
#include "ui/assets/downloads.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/curl_library.h"
#include "base/logging.h"

namespace vuvodo::assets {
namespace {

struct Transfer {
  int fd;
  std::size_t written = 0;
  std::size_t max_bytes;
  bool too_large = false;
  bool write_failed = false;
  const std::stop_token* stop;
};

// Curl's body callback: returning fewer bytes than it was given makes curl end the transfer. A
// chunk that would pass the bound is refused whole, so with 8 of 10 bytes written, a chunk of 4
// writes nothing.
size_t write_body(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  size_t length = size * count;
  if (transfer->written + length > transfer->max_bytes) {
    transfer->too_large = true;
    return 0;
  }
  size_t done = 0;
  // write may take only part of the data, so the rest is offered again.
  while (done < length) {
    ssize_t n = ::write(transfer->fd, data + done, length - done);
    if (n <= 0) {
      transfer->write_failed = true;
      return 0;
    }
    done += static_cast<size_t>(n);
  }
  transfer->written += length;
  return length;
}

// A nonzero result makes curl abort, which is how a stop request reaches a transfer in flight.
int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->stop->stop_requested() ? 1 : 0;
}

// Fetches into a temporary file beside `path` and renames it into place on success.
std::string download(const std::string& url, const std::filesystem::path& path,
                     const Downloads::Options& options, const std::stop_token& stop) {
  const base::Result<base::CurlLibrary>& loaded = base::curl_library();
  if (!loaded) return loaded.error().to_string();
  const base::CurlLibrary& curl = *loaded;
  // mkstemp replaces the six X's in place. Being in the same directory keeps the rename within one
  // file system, where it replaces the target in one step.
  std::string temp = path.string() + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return fmt::format("cannot create a temporary file: {}", std::strerror(errno));
  Transfer transfer{fd, 0, options.max_bytes, false, false, &stop};
  CURL* easy = curl.easy_init();
  curl.easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl.easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  // Keeps curl from using signals for its timeouts, which does not suit a process with several
  // threads.
  curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
  // This acts on a length the server announces; `write_body` counts the bytes that really arrive.
  curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.max_bytes));
  curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, write_body);
  curl.easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl.easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, progress);
  curl.easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
  // Curl calls the progress function only when this is switched off.
  curl.easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  CURLcode code = curl.easy_perform(easy);
  long status = 0;
  curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  curl.easy_cleanup(easy);
  bool closed = ::close(fd) == 0;
  std::string error;
  // The flags are read before curl's code, since a refused chunk reaches curl as a mere write
  // error. The rename comes last in the chain, so it runs only when every earlier check has
  // passed.
  if (transfer.too_large || code == CURLE_FILESIZE_EXCEEDED) {
    error = fmt::format("the response is larger than {} bytes", options.max_bytes);
  } else if (transfer.write_failed || !closed) {
    error = "cannot write the file";
  } else if (code != CURLE_OK) {
    error = curl.easy_strerror(code);
  } else if (status < 200 || status > 299) {
    error = fmt::format("HTTP status {}", status);
  } else if (std::rename(temp.c_str(), path.c_str()) != 0) {
    error = fmt::format("cannot rename the file: {}", std::strerror(errno));
  }
  if (!error.empty()) ::unlink(temp.c_str());
  return error;
}

}  // namespace

Downloads::Downloads(Options options) : options_(options) {
  worker_ = std::jthread([this](std::stop_token stop) { run(stop); });
}

Downloads::~Downloads() {
  worker_.request_stop();
  changed_.notify_all();
}

void Downloads::fetch(std::string url, std::filesystem::path path) {
  {
    std::lock_guard lock(mutex_);
    // A path stays pending until its job ends, so a second URL for the same path is dropped while
    // the first is queued or running.
    if (!pending_.insert(path).second) return;
    queue_.emplace_back(std::move(url), std::move(path));
  }
  changed_.notify_all();
}

bool Downloads::wait_until_idle(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [this] { return pending_.empty(); });
}

void Downloads::run(std::stop_token stop) {
  while (true) {
    std::pair<std::string, std::filesystem::path> job;
    {
      std::unique_lock lock(mutex_);
      // Gives false only when a stop was requested and the queue is empty. Jobs still queued at
      // that point are taken, and `progress` asks curl to abort them.
      if (!changed_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    // The URL may carry a query with secrets, so only the local path is logged.
    std::string error = download(job.first, job.second, options_, stop);
    if (!error.empty()) {
      base::logger("vuvodo::assets")
          ->error("Couldn't download & process file {}, error: {}", job.second.string(), error);
    }
    {
      std::lock_guard lock(mutex_);
      pending_.erase(job.second);
    }
    changed_.notify_all();
  }
}

}  // namespace vuvodo::assets
