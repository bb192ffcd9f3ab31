#pragma once

// The loopback stand-in for the cloud service, the identity service and the analytics service,
// for tests and local trials. It listens on 127.0.0.1 only, on a port the system picks. Its
// accounts, teams, shared blocks and referral records are state it keeps; each GraphQL
// operation may instead be given a scripted answer. It checks who may do what (only a team's
// creator removes members, only members leave or change a team), so a test never depends on
// the client holding back.

#include <httplib.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "base/loopback_http_server.h"
#include "base/test_http_server.h"

namespace test_service {

using base::http::testing::Answer;
using base::http::testing::RecordedRequest;

struct Account {
  std::int64_t member_id = 0;
  std::string local_id;
  std::string email;
  std::string display_name;
  std::string refresh_token;
  // The id token the identity service hands out for the refresh token.
  std::string id_token;
  // Seconds, as the identity service writes them (a text).
  std::string expires_in = "3600";
  bool is_referred = false;
  std::string referral_code;
  std::int64_t number_claimed = 0;
  // Where the service serves the account's photo ("/photos/ada.png"); none when empty.
  std::string photo_path;
};

// The 16 x 16 PNG picture served as every account's photo.
std::string test_photo_png();

struct TeamRecord {
  std::int64_t id = 0;
  std::string name;
  std::int64_t creator_id = 0;
  std::string invite_code;
  std::vector<std::int64_t> member_ids;
  // Workflow id and its JSON text.
  std::vector<std::pair<std::int64_t, std::string>> workflows;
};

// A block someone shared: the id its link ends in, its owner's member id and the variables of
// the ShareBlock request that made it.
struct SharedBlockRecord {
  std::string id;
  std::int64_t owner = 0;
  nlohmann::json variables;
};

class TestService {
 public:
  TestService() = default;
  TestService(const TestService&) = delete;
  TestService& operator=(const TestService&) = delete;

  // "http://127.0.0.1:<port>": the service root and the identity base alike.
  std::string url() const;
  int port() const { return server_.port(); }

  // The key the identity routes expect in their "key" query member; empty (as an unconfigured
  // build sends) until set.
  void set_api_key(std::string key);
  void add_account(Account account);
  // The account the sign-in pages redirect with; the first one added by default.
  void set_sign_in_account(const std::string& refresh_token);
  // Creates a team; returns its id.
  std::int64_t add_team(TeamRecord team);
  std::optional<TeamRecord> team(std::int64_t id) const;
  // The blocks shared and not unshared, oldest first.
  std::vector<SharedBlockRecord> shared_blocks() const;

  // Serves the files below `directory` at "/releases/...", as the release bucket does: the
  // version list at "/releases/channel_versions.json", and each release's archive, signature and
  // changelog at "/releases/<channel>/<version>/". No path leaves the directory.
  void serve_releases(std::filesystem::path directory);

  // Answers every later request of the GraphQL operation, or of the path, with this instead.
  void script_operation(const std::string& operation_name, Answer answer);
  void script_path(const std::string& path, Answer answer);

  std::vector<RecordedRequest> requests() const;
  // The requests to the path, in order.
  std::vector<RecordedRequest> requests_to(const std::string& path) const;
  // The GraphQL requests of one operation, in order.
  std::vector<RecordedRequest> operation_requests(const std::string& operation_name) const;
  // Bodies of the analytics batches received, in order.
  std::vector<std::string> analytics_batches() const;

 private:
  void handle(const httplib::Request& req, httplib::Response& res);
  Answer answer_identity(const std::string& route, const httplib::Request& req);
  Answer answer_graphql(const httplib::Request& req);
  Answer answer_sign_in(const httplib::Request& req, bool signup);
  const Account* account_for_bearer(const std::string& authorization) const;

  mutable std::mutex mutex_;
  std::string api_key_;
  std::vector<Account> accounts_;
  std::optional<std::string> sign_in_refresh_token_;
  std::map<std::int64_t, TeamRecord> teams_;
  std::int64_t next_team_id_ = 1;
  std::int64_t next_workflow_id_ = 1;
  std::vector<SharedBlockRecord> shared_blocks_;
  std::int64_t next_block_id_ = 1;
  std::optional<std::filesystem::path> releases_;
  std::map<std::string, Answer> scripted_operations_;
  std::map<std::string, Answer> scripted_paths_;
  std::vector<RecordedRequest> requests_;
  // Last, so it stops before what its handler uses goes.
  base::http::testing::LoopbackHttpServer server_{
      [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); }};
};

// Writes the port to the file (through a temporary file and a rename, so a reader never sees a
// part of it).
bool write_port_file(const std::string& path, int port);

}  // namespace test_service
