#pragma once

#include <pthread.h>

#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>

#include "app/services/server/offset_date_time.h"
#include "app/services/server/user.h"
#include "app/services/telemetry/telemetry_api.h"
#include "app/services/telemetry/telemetry_event.h"
#include "base/error.h"
#include "base/http_client.h"

namespace vorn::server {

// The service's clock as learned once.
struct ServerTime {
  std::chrono::steady_clock::time_point fetched_at;
  OffsetDateTime time;

  // The service's present time: the received time plus what has passed since, in its offset.
  OffsetDateTime current_time() const;
};

// One GraphQL operation as the envelope sends it.
struct GraphqlOperation {
  std::string_view query;
  std::string_view operation_name;
  // An object, or null for an operation without variables; members are sent in this order.
  nlohmann::ordered_json variables;
  // Logged at debug level on success; "<name> request to /graphql succeeded." when empty.
  std::string success_text;
  // None: "posting to server failed for <name>, error: <quoted error>". Otherwise the prefix
  // followed by the error as it came.
  std::optional<std::string> failure_prefix;
  // False: the body of a 200 answer is not read, and the data returned is null.
  bool reads_data = true;
};

// A read-write lock on which a waiting writer holds back new readers.
class WriterFairLock {
 public:
  WriterFairLock();
  ~WriterFairLock();
  WriterFairLock(const WriterFairLock&) = delete;
  WriterFairLock& operator=(const WriterFairLock&) = delete;
  void lock() { pthread_rwlock_wrlock(&lock_); }
  void unlock() { pthread_rwlock_unlock(&lock_); }
  void lock_shared() { pthread_rwlock_rdlock(&lock_); }
  void unlock_shared() { pthread_rwlock_unlock(&lock_); }

 private:
  pthread_rwlock_t lock_;
};

// The one client of the cloud service: the signed-in user, a blocking HTTP client, the usage
// uploader, the service's clock and the anonymous id of a signed-out run. Network operations
// block; call them off the main thread.
class ServerApi {
 public:
  ServerApi();
  explicit ServerApi(base::http::Client::Options options);

  // Authenticates and stores the result as the current user; a failure signs out.
  std::optional<User> login(AuthResult auth);
  // Authenticates again with the stored refresh token; on success replaces the current user,
  // unless it was signed out or replaced meanwhile, which fails the refresh.
  FetchResult<User> refresh_user();
  std::optional<User> user() const;
  void set_user(std::optional<User> user);
  std::optional<std::string> username_for_display() const;
  std::optional<std::string> user_photo_url() const;
  // The signed-in user's id, or this run's anonymous id.
  std::string user_id() const;

  // Sends one usage event at once, outside the queue.
  base::Result<void> send_telemetry_sync(telemetry::TelemetryEvent event) const;
  base::Result<ServerTime> server_time() const;
  // The data member of the answer.
  base::Result<nlohmann::json> graphql_request(const GraphqlOperation& operation) const;

  const telemetry::TelemetryApi& telemetry_api() const { return telemetry_api_; }

 private:
  base::http::Client client_;
  telemetry::TelemetryApi telemetry_api_;
  mutable std::mutex server_time_mutex_;
  mutable std::optional<ServerTime> server_time_cache_;
  mutable WriterFairLock user_lock_;
  std::optional<User> current_user_;
  std::string anonymous_id_;
};

}  // namespace vorn::server
