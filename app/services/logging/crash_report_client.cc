/*
 * Reports events and crashes to a Sentry service from one background thread. Capturing builds the
 * whole envelope under the mutex and queues it, so breadcrumbs or a user changed later do not
 * alter it. The sender thread takes envelopes in order and posts them with the mutex released, so
 * capturing does not wait for the network. Closing gives the queue a limited time to drain, drops
 * the rest and joins the thread.
 */
#include "app/services/logging/crash_report_client.h"

#include <fmt/format.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>

#include "base/curl_library.h"
#include "base/json_text.h"
#include "base/thread_name.h"

namespace vorn::crash_reporting {
namespace {

// Four 32-bit draws of eight hex digits each make 32 digits. The zero padding keeps that length: a
// draw of 255 gives "000000ff".
std::string event_id() {
  std::random_device random;
  std::string id;
  for (int i = 0; i < 4; ++i) {
    id += fmt::format("{:08x}", random());
  }
  return id;
}

double now_seconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Without a write callback curl prints the response to stdout. Returning less than the full size
// would make curl fail the transfer.
size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

// One POST; true when the service took it. Failures are not logged, as a log record would loop
// back here.
bool post(const Dsn& dsn, const std::string& release, const std::string& body) {
  const base::Result<base::CurlLibrary>& loaded = base::curl_library();
  if (!loaded) return false;
  const base::CurlLibrary& curl = *loaded;
  CURL* easy = curl.easy_init();
  if (easy == nullptr) {
    return false;
  }
  curl_slist* headers = nullptr;
  headers = curl.slist_append(headers, "Content-Type: application/x-sentry-envelope");
  const auto auth = fmt::format(
      "X-Sentry-Auth: Sentry sentry_version=7, sentry_key={}, "
      "sentry_client=vorn/{}",
      dsn.public_key.expose(), release);
  headers = curl.slist_append(headers, auth.c_str());
  curl.easy_setopt(easy, CURLOPT_URL, dsn.envelope_url.c_str());
  curl.easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  // curl does not copy these bytes; `body` outlives the transfer because easy_perform blocks until
  // it is over.
  curl.easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
  curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE, long(body.size()));
  curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, discard);
  // Keeps curl from using signals for its timeouts, which is unfit for a program with several
  // threads.
  curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, 2000L);
  // Bounds the whole transfer, and with it how long close() can be held up joining the sender
  // thread.
  curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, 5000L);
  curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Stays 0 when the transfer fails, which counts as not delivered.
  long status = 0;
  if (curl.easy_perform(easy) == CURLE_OK) curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  curl.slist_free_all(headers);
  curl.easy_cleanup(easy);
  return status >= 200 && status < 300;
}

}  // namespace

// The level's number is its place in the list, so "warning" gives 3. Unknown text counts as
// "error", 4.
int native_level_with_string(std::string_view level) {
  constexpr std::string_view kLevels[] = {"none", "debug", "info", "warning", "error", "fatal"};
  for (int i = 0; i < 6; ++i) {
    if (level == kLevels[i]) {
      return i;
    }
  }
  return 4;
}

// Splits the text at the first "@" and the last "/". After the scheme, "abc:x@host/base/42" gives
// the key "abc", the host and path "host/base" and the project "42", so the envelope path becomes
// "/base/api/42/envelope/".
base::Result<Dsn> parse_dsn(const base::Secret& dsn) {
  const std::string_view text = dsn.expose();
  auto invalid = [] { return base::make_error("invalid value for DSN"); };
  const size_t scheme_end = text.find("://");
  if (scheme_end == std::string_view::npos) {
    return invalid();
  }
  const std::string_view scheme = text.substr(0, scheme_end);
  const std::string_view rest = text.substr(scheme_end + 3);
  const size_t at = rest.find('@');
  const size_t slash = rest.rfind('/');
  // Must come before the substr calls below: with the slash after the "@", slash - at - 1 cannot
  // wrap around.
  if ((scheme != "https" && scheme != "http") || at == std::string_view::npos ||
      slash == std::string_view::npos || slash < at) {
    return invalid();
  }
  const std::string_view user = rest.substr(0, at);
  const std::string_view key = user.substr(0, user.find(':'));
  const std::string_view host_and_path = rest.substr(at + 1, slash - at - 1);
  const std::string_view project = rest.substr(slash + 1);
  // A "?" or "#" in the host part would turn the path appended to it into a query or fragment.
  if (key.empty() || host_and_path.empty() || project.empty() ||
      project.find_first_not_of("0123456789") != std::string_view::npos ||
      host_and_path.find_first_of("?#") != std::string_view::npos) {
    return invalid();
  }
  return Dsn{
      .envelope_url = fmt::format("{}://{}/api/{}/envelope/", scheme, host_and_path, project),
      .public_key = base::Secret(std::string(key)),
  };
}

base::Result<std::shared_ptr<CrashReportClient>> CrashReportClient::start(
    CrashReportOptions options) {
  auto dsn = parse_dsn(options.dsn);
  if (!dsn) {
    return tl::unexpected(std::move(dsn.error()));
  }
  std::shared_ptr<CrashReportClient> client(
      new CrashReportClient(std::move(options), std::move(*dsn)));
  // The thread gets a raw pointer because a shared one would keep the client alive for as long as
  // the thread runs. The destructor joins the thread, so the pointer stays valid.
  client->sender_ = std::thread([raw = client.get()] {
    base::set_thread_name("crash reports");
    raw->run();
  });
  return client;
}

CrashReportClient::CrashReportClient(CrashReportOptions options, Dsn dsn)
    : options_(std::move(options)), dsn_(std::move(dsn)) {}

CrashReportClient::~CrashReportClient() { close(); }

void CrashReportClient::add_breadcrumb(Breadcrumb breadcrumb) {
  std::lock_guard lock(mutex_);
  breadcrumbs_.push_back(std::move(breadcrumb));
  // Drops the oldest first; a limit of 0 keeps none.
  while (breadcrumbs_.size() > options_.breadcrumb_limit) {
    breadcrumbs_.pop_front();
  }
}

void CrashReportClient::set_user(CrashReportUser user) {
  std::lock_guard lock(mutex_);
  user_ = std::move(user);
}

void CrashReportClient::clear_user() {
  std::lock_guard lock(mutex_);
  user_.reset();
}

void CrashReportClient::capture_event(std::string_view level, std::string message,
                                      std::string_view logger) {
  // Held across both calls: envelope() reads the breadcrumbs and the user, queue() changes the
  // queue, and neither locks for itself.
  std::lock_guard lock(mutex_);
  queue(envelope(level, message, logger), nullptr);
}

void CrashReportClient::capture_crash_report(std::string report,
                                             std::function<void()> on_delivered) {
  std::lock_guard lock(mutex_);
  queue(envelope("fatal", report, "crash"), std::move(on_delivered));
}

void CrashReportClient::queue(std::string body, std::function<void()> on_delivered) {
  // When the queue is full the new event is dropped, not an older one, and its on_delivered is
  // never called.
  if (closing_ || queued_.size() >= kMaxQueuedEvents) {
    return;
  }
  queued_.push_back({std::move(body), std::move(on_delivered)});
  changed_.notify_all();
}

std::string CrashReportClient::envelope(std::string_view level, const std::string& message,
                                        std::string_view logger) const {
  const auto id = event_id();
  nlohmann::json crumbs = nlohmann::json::array();
  for (const auto& b : breadcrumbs_) {
    crumbs.push_back({{"timestamp", b.timestamp},
                      {"level", b.level},
                      {"category", b.category},
                      {"message", b.message}});
  }
  nlohmann::json event = {
      {"event_id", id},
      {"timestamp", now_seconds()},
      {"platform", "native"},
      {"level", level},
      {"logger", logger},
      {"release", options_.release},
      {"environment", options_.environment},
      {"message", {{"formatted", message}}},
      {"breadcrumbs", {{"values", crumbs}}},
  };
  if (user_) {
    nlohmann::json user = {{"id", user_->id}};
    if (user_->email) {
      user["email"] = *user_->email;
    }
    // The email stands in for a missing username; with neither, the field is left out.
    if (auto name = user_->username ? user_->username : user_->email) {
      user["username"] = *name;
    }
    event["user"] = user;
    if (user_->display_name) {
      event["extra"] = {{"Display Name", *user_->display_name}};
    }
  }
  const auto payload = base::json_text(event);
  const nlohmann::json header = {{"event_id", id}};
  // The length counts the payload's bytes without the newline that follows it, so the payload is
  // serialised first.
  const nlohmann::json item = {{"type", "event"}, {"length", payload.size()}};
  return base::json_text(header) + "\n" + base::json_text(item) + "\n" + payload + "\n";
}

void CrashReportClient::run() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return closing_ || !queued_.empty(); });
    // Woken with nothing queued, the wait can only have ended because the client is closing.
    if (queued_.empty()) {
      return;
    }
    Queued next = std::move(queued_.front());
    queued_.pop_front();
    // Set before the mutex is released, so that close() does not take an empty queue for finished
    // work while a post is under way.
    sending_ = true;
    lock.unlock();
    // Runs on this thread without the mutex, so the callback can capture further events. A failed
    // post is not retried, as its envelope has already left the queue.
    if (post(dsn_, options_.release, next.body) && next.on_delivered) next.on_delivered();
    lock.lock();
    sending_ = false;
    changed_.notify_all();
  }
}

void CrashReportClient::close() {
  {
    std::unique_lock lock(mutex_);
    // Events captured during this wait are still accepted, since closing_ is set only afterwards.
    changed_.wait_for(lock, options_.shutdown_timeout,
                      [this] { return queued_.empty() && !sending_; });
    closing_ = true;
    queued_.clear();
    changed_.notify_all();
  }
  // False on a second call, such as the destructor's after an explicit close.
  if (sender_.joinable()) {
    sender_.join();
  }
}

base::Result<std::shared_ptr<CrashReportClient>> init_client(bool crash_reporting_enabled,
                                                             CrashReportOptions options) {
  if (!crash_reporting_enabled || options.dsn.empty()) {
    // Reporting that is turned off is a success holding a null client, so callers must test the
    // pointer as well as the result.
    return nullptr;
  }
  fmt::print("initializing crash reporting Some(\"{}\") with tag \"{}\"\n", options.environment,
             options.release);
  std::fflush(stdout);
  return CrashReportClient::start(std::move(options));
}

}  // namespace vorn::crash_reporting
