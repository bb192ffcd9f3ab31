#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "app/config/channel.h"
#include "base/error.h"
#include "base/secret.h"

namespace vorn::crash_reporting {

// The native SDK's breadcrumb level number of a level text: "none" 0, "debug" 1, "info" 2,
// "warning" 3, "error" 4, "fatal" 5, anything else 4.
int native_level_with_string(std::string_view level);

// Where a DSN ("https://<key>@<host>/<project>") sends envelopes, and the key they present.
struct Dsn {
  std::string envelope_url;
  base::Secret public_key;
};
// Fails with "invalid value for DSN".
base::Result<Dsn> parse_dsn(const base::Secret& dsn);

struct CrashReportOptions {
  base::Secret dsn;
  std::string release;
  std::string environment;
  std::size_t breadcrumb_limit = 100;
  std::chrono::milliseconds shutdown_timeout{2000};
};

struct Breadcrumb {
  std::string level;  // "info", "warning", ...
  std::string category;
  std::string message;
  double timestamp = 0;  // seconds since the Unix epoch
};

struct CrashReportUser {
  std::string id;
  std::optional<std::string> email;
  std::optional<std::string> username;
  std::optional<std::string> display_name;
};

// The in-process crash-report client: keeps the newest breadcrumbs and the user, and posts each
// event, as an envelope with those breadcrumbs, from a thread of its own. Never blocks a caller
// on the network.
class CrashReportClient {
 public:
  // Fails when the DSN does not parse.
  static base::Result<std::shared_ptr<CrashReportClient>> start(CrashReportOptions options);
  ~CrashReportClient();
  CrashReportClient(const CrashReportClient&) = delete;
  CrashReportClient& operator=(const CrashReportClient&) = delete;

  void add_breadcrumb(Breadcrumb breadcrumb);
  void capture_event(std::string_view level, std::string message, std::string_view logger);
  // A crash report an earlier run left on disk, sent as a fatal event; `on_delivered` runs on
  // the client's thread once the service has taken it.
  void capture_crash_report(std::string report, std::function<void()> on_delivered);
  void set_user(CrashReportUser user);
  // After a sign-out: later reports name nobody.
  void clear_user();

  // Sends what is still queued within the shutdown time-out, then stops; later events are
  // dropped.
  void close();

 private:
  // Events waiting beyond this many are dropped, so a storm of errors cannot grow without bound.
  static constexpr std::size_t kMaxQueuedEvents = 30;

  CrashReportClient(CrashReportOptions options, Dsn dsn);
  void run();
  void queue(std::string body, std::function<void()> on_delivered);
  std::string envelope(std::string_view level, const std::string& message,
                       std::string_view logger) const;

  const CrashReportOptions options_;
  const Dsn dsn_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Breadcrumb> breadcrumbs_;
  std::optional<CrashReportUser> user_;
  struct Queued {
    std::string body;
    std::function<void()> on_delivered;
  };
  std::deque<Queued> queued_;
  bool sending_ = false;
  bool closing_ = false;
  std::thread sender_;
};

// Starts the client when crash reporting is switched on and an endpoint is configured; prints
// which environment and release it reports as. Null otherwise.
base::Result<std::shared_ptr<CrashReportClient>> init_client(bool crash_reporting_enabled,
                                                             CrashReportOptions options);

}  // namespace vorn::crash_reporting
