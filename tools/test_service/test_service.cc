/*
 * Answers HTTP requests from in-memory accounts, teams and shared blocks, standing in for the
 * backend a client talks to. Tests fill that state through the setters, and handle records each
 * request, then picks an answer: a scripted path first, then the built-in routes for GraphQL,
 * identity, sign-in, photos and releases. One mutex guards the state; handle holds it while the
 * answer helpers run, so those helpers do not lock. Reading release files and delaying an answer
 * happen after it is released. Tests then inspect the recorded requests or the changed records,
 * which are returned as copies.
 */
#include "tools/test_service/test_service.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <thread>

namespace test_service {
namespace {

using nlohmann::json;

Answer json_answer(int status, const json& body) {
  return Answer{.status = status, .body = body.dump()};
}

// The error is a plain string here, unlike the nested object that the identity routes return.
Answer client_error(int status, const std::string& message) {
  return json_answer(status, json{{"error", message}});
}

// Identity failures share HTTP status 400, so a client has to tell them apart by the message, such
// as INVALID_REFRESH_TOKEN.
Answer identity_error(const std::string& message) {
  return json_answer(400, json{{"error", {{"code", 400}, {"message", message}}}});
}

// Joins the team's member ids with the accounts to find their emails. An id with no account is
// left out of the members, though it still counts as a member for is_member.
json team_entry(const TeamRecord& team, const std::vector<Account>& accounts) {
  json members = json::array();
  for (std::int64_t id : team.member_ids) {
    for (const auto& account : accounts) {
      if (account.member_id == id) {
        members.push_back({{"id", id}, {"email", account.email}});
      }
    }
  }
  // The workflow's id is the map from a client's DeleteWorkflow to a record, but it is not sent
  // here; the entry holds just the data.
  json workflows = json::array();
  for (const auto& [id, data] : team.workflows) {
    workflows.push_back({{"data", data}});
  }
  return {{"id", team.id},
          {"name", team.name},
          {"creatorId", team.creator_id},
          {"inviteCode", {{"id", team.id}, {"code", team.invite_code}}},
          {"members", members},
          {"workflows", workflows}};
}

bool is_member(const TeamRecord& team, std::int64_t member_id) {
  return std::find(team.member_ids.begin(), team.member_ids.end(), member_id) !=
         team.member_ids.end();
}

// Keeps letters, digits and "-_.~", and writes each other byte as a percent sign and two hex
// digits. For "a/b" the slash is 0x2F, so its halves 2 and 15 give "a%2Fb".
std::string percent_encode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // The bytes must be unsigned: a negative char would make the shift below index before the digit
  // table and is not a valid argument for isalnum.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// Accepts lowercase letters alone, so "vorn" passes while "Vorn" and "vorn2" do not. The empty
// check is needed because all_of is true for an empty range.
bool is_scheme_name(const std::string& scheme) {
  return !scheme.empty() && std::all_of(scheme.begin(), scheme.end(),
                                        [](unsigned char c) { return std::islower(c) != 0; });
}

constexpr std::string_view kReleasesPrefix = "/releases/";

// The file a request below "/releases/" names in the release directory; none for a path with
// an empty, "." or ".." part.
std::optional<std::filesystem::path> release_file(const std::filesystem::path& releases,
                                                  std::string_view path) {
  // The caller must already have checked that the path starts with the prefix, since remove_prefix
  // does no check of its own.
  path.remove_prefix(kReleasesPrefix.size());
  std::filesystem::path file = releases;
  while (true) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    // "/releases/" leaves one empty part and "/releases/a//b" has one in the middle, so both give
    // nullopt, as does a trailing slash.
    if (part.empty() || part == "." || part == "..") return std::nullopt;
    // A part holds no slash, so it is appended; an absolute path given to this operator would
    // replace the release directory instead.
    file /= part;
    if (slash == std::string_view::npos) return file;
    path.remove_prefix(slash + 1);
  }
}

Answer file_answer(const std::filesystem::path& file) {
  std::error_code error;
  // Directories and missing files both answer 404. The error_code overload keeps a failed lookup
  // from throwing.
  if (!std::filesystem::is_regular_file(file, error)) return client_error(404, "not found");
  // Release archives run to hundreds of megabytes: read at once, not a character at a time.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  // The stream was opened at its end, so tellg gives the file's size and the buffer is allocated
  // once.
  std::string bytes(in ? static_cast<size_t>(in.tellg()) : 0, '\0');
  // The seek back to the start is needed because the stream still stands at the end. A file that
  // shrinks after it was measured makes the read fail and answers 500.
  if (!in || !in.seekg(0) || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    return client_error(500, "cannot read " + file.filename().string());
  }
  return Answer{.status = 200,
                .body = std::move(bytes),
                .content_type =
                    file.extension() == ".json" ? "application/json" : "application/octet-stream"};
}

}  // namespace

std::string test_photo_png() {
  static constexpr char kPng[] =
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x10\x00\x00\x00"
      "\x10\x08\x02\x00\x00\x00\x90\x91\x68\x36\x00\x00\x00\x3c\x49\x44\x41\x54\x78\xda\x63\xf8\xb0"
      "\xca\x86\x24\xc4\x30\x70\x1a\x34\xa2\x4e\x10\xab\x01\xa8\x14\x19\x51\x5b\x03\x9a\x6a\x4c\x3d"
      "\xf4\x77\x12\x39\xa1\x44\x6c\x3c\x60\xf5\x2e\xa6\xdb\x18\x88\x54\x0d\xd7\x43\x96\x06\x22\x55"
      "\x43\x10\xc9\x1a\x00\x0a\xd1\xa1\x90\xa8\x2b\xb1\x21\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42"
      "\x60\x82";
  // The length is passed because the data contains zero bytes, at which a plain C string
  // conversion would stop; the 1 taken off is the literal's own terminator.
  return std::string(kPng, sizeof kPng - 1);
}

std::string TestService::url() const { return server_.url(); }

void TestService::set_api_key(std::string key) {
  std::lock_guard lock(mutex_);
  api_key_ = std::move(key);
}

// Order matters: when no sign-in account is chosen, the first account added is the one that signs
// in.
void TestService::add_account(Account account) {
  std::lock_guard lock(mutex_);
  accounts_.push_back(std::move(account));
}

// Selects by refresh token and does not check that an account has it; if none does when a sign-in
// arrives, the answer is 404.
void TestService::set_sign_in_account(const std::string& refresh_token) {
  std::lock_guard lock(mutex_);
  sign_in_refresh_token_ = refresh_token;
}

// Ids already set in the record are overwritten. Workflow ids come from a counter shared by all
// teams, which lets DeleteWorkflow find a workflow without being told its team.
std::int64_t TestService::add_team(TeamRecord team) {
  std::lock_guard lock(mutex_);
  team.id = next_team_id_++;
  for (auto& workflow : team.workflows) {
    workflow.first = next_workflow_id_++;
  }
  const std::int64_t id = team.id;
  teams_[id] = std::move(team);
  return id;
}

// Returns a copy taken under the lock, so a test can examine it while further requests change the
// team. An unknown id gives nullopt.
std::optional<TeamRecord> TestService::team(std::int64_t id) const {
  std::lock_guard lock(mutex_);
  auto it = teams_.find(id);
  return it == teams_.end() ? std::nullopt : std::optional<TeamRecord>(it->second);
}

std::vector<SharedBlockRecord> TestService::shared_blocks() const {
  std::lock_guard lock(mutex_);
  return shared_blocks_;
}

// Until this is called, requests below "/releases/" are not served from a directory and fall
// through to the later routes.
void TestService::serve_releases(std::filesystem::path directory) {
  std::lock_guard lock(mutex_);
  releases_ = std::move(directory);
}

// The answer is returned for each later call of the operation, not just the next, and scripting
// the same name again replaces it. It is given before the bearer token is checked.
void TestService::script_operation(const std::string& operation_name, Answer answer) {
  std::lock_guard lock(mutex_);
  scripted_operations_[operation_name] = std::move(answer);
}

// Takes precedence over the built-in routes for any HTTP method. The path is compared without its
// query.
void TestService::script_path(const std::string& path, Answer answer) {
  std::lock_guard lock(mutex_);
  scripted_paths_[path] = std::move(answer);
}

std::vector<RecordedRequest> TestService::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

// Filters the copy that requests() makes, so the entries can be moved out and the lock is not held
// while comparing. A query string does not affect the match.
std::vector<RecordedRequest> TestService::requests_to(const std::string& path) const {
  std::vector<RecordedRequest> out;
  for (auto& request : requests()) {
    if (request.path == path) {
      out.push_back(std::move(request));
    }
  }
  return out;
}

std::vector<RecordedRequest> TestService::operation_requests(
    const std::string& operation_name) const {
  std::vector<RecordedRequest> out;
  for (auto& request : requests_to("/graphql")) {
    // Parsing without exceptions turns a malformed body into a discarded value, which is not an
    // object and is skipped by the next test.
    const json body = json::parse(request.body, nullptr, false);
    if (body.is_object() && body.value("operationName", "") == operation_name) {
      out.push_back(std::move(request));
    }
  }
  return out;
}

std::vector<std::string> TestService::analytics_batches() const {
  std::vector<std::string> out;
  for (auto& request : requests_to("/v1/batch")) {
    out.push_back(std::move(request.body));
  }
  return out;
}

void TestService::handle(const httplib::Request& req, httplib::Response& res) {
  Answer answer;
  // Read after the lock is given back: an archive may be large.
  std::optional<std::filesystem::path> served_file;
  {
    // Held while the answer is chosen, as the helpers read and change shared records and some use
    // pointers into them.
    std::lock_guard lock(mutex_);
    // The query is kept as it was sent, without decoding: "/a?x=%20" records "x=%20", and a target
    // with no question mark records an empty query.
    const auto mark = req.target.find('?');
    RecordedRequest recorded{req.method,
                             req.path,
                             mark == std::string::npos ? "" : req.target.substr(mark + 1),
                             {},
                             req.body};
    for (const auto& [name, value] : req.headers) {
      recorded.headers.emplace(name, value);
    }
    // Recorded before routing, so requests that end in an error answer are listed too.
    requests_.push_back(std::move(recorded));
    if (auto it = scripted_paths_.find(req.path); it != scripted_paths_.end()) {
      answer = it->second;
    } else if (req.path == "/graphql" && req.method == "POST") {
      answer = answer_graphql(req);
    } else if (req.path == "/v1/token" || req.path == "/proxy/token") {
      answer = answer_identity("token", req);
    } else if (req.path == "/v1/accounts:lookup" || req.path == "/proxy/identity") {
      answer = answer_identity("lookup", req);
    } else if (req.path == "/login/remote" || req.path == "/signup/remote") {
      answer = answer_sign_in(req, req.path == "/signup/remote");
    } else if (req.path == "/v1/batch" && req.method == "POST") {
      // The batch is only acknowledged; analytics_batches later reads its body from the recorded
      // requests.
      answer = json_answer(200, json::object());
    } else if (auto photo = std::find_if(accounts_.begin(), accounts_.end(),
                                         [&](const Account& a) {
                                           return !a.photo_path.empty() && a.photo_path == req.path;
                                         });
               photo != accounts_.end()) {
      answer = Answer{.status = 200, .body = test_photo_png(), .content_type = "image/png"};
    } else if (releases_ && req.method == "GET" && req.path.starts_with(kReleasesPrefix)) {
      // Just the file's path is worked out under the lock; the contents are read once it is
      // released.
      served_file = release_file(*releases_, req.path);
      if (!served_file) answer = client_error(404, "not found");
    } else if (req.path == "/current_time") {
      answer = json_answer(200, json{{"current_time", "2026-01-01T00:00:00+00:00"}});
    } else if (req.path == "/generate_command_with_natural_language" && req.method == "POST") {
      answer = account_for_bearer(req.get_header_value("Authorization")) == nullptr
                   ? client_error(401, "unauthorized")
                   : json_answer(200, json{{"response", "find . -size +1G"}});
    } else {
      answer = client_error(404, "not found");
    }
  }
  if (served_file) answer = file_answer(*served_file);
  // The wait comes after the lock is released, so one slow answer does not hold up other requests
  // or a test's calls.
  if (answer.delay.count() > 0) {
    std::this_thread::sleep_for(answer.delay);
  }
  res.status = answer.status;
  // For a redirect the answer's body carries the target address, which goes into the Location
  // header and is not sent as content.
  if (answer.status == 302) {
    res.set_header("Location", answer.body);
    return;
  }
  res.set_content(answer.body, answer.content_type.c_str());
}

// The returned pointer refers into accounts_ and is good only while the caller holds the lock,
// since adding an account may move the elements.
const Account* TestService::account_for_bearer(const std::string& authorization) const {
  constexpr std::string_view kBearer = "Bearer ";
  // Searching backwards from position 0 can match only at the start, so this tests for the prefix.
  if (authorization.rfind(kBearer, 0) != 0) {
    return nullptr;
  }
  const std::string token = authorization.substr(kBearer.size());
  for (const auto& account : accounts_) {
    // Without the empty check, a header of "Bearer " alone would match an account that has no id
    // token.
    if (!token.empty() && account.id_token == token) {
      return &account;
    }
  }
  return nullptr;
}

// The key is checked before anything else. Any route other than "token" is treated as a lookup by
// id token.
Answer TestService::answer_identity(const std::string& route, const httplib::Request& req) {
  if (req.get_param_value("key") != api_key_) {
    return identity_error("API_KEY_INVALID");
  }
  if (route == "token") {
    if (req.get_param_value("grant_type") != "refresh_token") {
      return identity_error("INVALID_GRANT_TYPE");
    }
    const std::string refresh = req.get_param_value("refresh_token");
    for (const auto& account : accounts_) {
      if (!refresh.empty() && account.refresh_token == refresh) {
        // The refresh token goes back unchanged and stays usable, so a client can repeat the
        // exchange with the same one.
        return json_answer(200, json{{"expires_in", account.expires_in},
                                     {"token_type", "Bearer"},
                                     {"refresh_token", refresh},
                                     {"id_token", account.id_token},
                                     {"user_id", account.local_id}});
      }
    }
    return identity_error("INVALID_REFRESH_TOKEN");
  }
  const std::string id_token = req.get_param_value("id_token");
  for (const auto& account : accounts_) {
    if (!id_token.empty() && account.id_token == id_token) {
      json user = {{"localId", account.local_id},
                   {"email", account.email},
                   {"displayName", account.display_name},
                   {"providerUserInfo", json::array()}};
      // The stored path is joined to this server's own address, giving the client a full URL to
      // fetch.
      if (!account.photo_path.empty()) user["photoUrl"] = url() + account.photo_path;
      return json_answer(200, json{{"users", json::array({user})}});
    }
  }
  return identity_error("INVALID_ID_TOKEN");
}

Answer TestService::answer_sign_in(const httplib::Request& req, bool signup) {
  const std::string scheme = req.get_param_value("scheme");
  if (!is_scheme_name(scheme) || (signup && req.get_param_value("public_beta") != "true")) {
    return client_error(400, "bad sign-in request");
  }
  const Account* account = nullptr;
  for (const auto& candidate : accounts_) {
    // With no sign-in token set, the first account matches at once; otherwise the loop goes on to
    // the account holding that token.
    if (!sign_in_refresh_token_ || candidate.refresh_token == *sign_in_refresh_token_) {
      account = &candidate;
      break;
    }
  }
  if (account == nullptr) {
    return client_error(404, "no account to sign in");
  }
  // The state the page was opened with comes back unchanged, as the real service's does.
  std::string redirect =
      scheme + "://auth/desktop_redirect?refresh_token=" + percent_encode(account->refresh_token) +
      "&is_onboarded=true";
  if (req.has_param("state")) redirect += "&state=" + percent_encode(req.get_param_value("state"));
  return Answer{.status = 302, .body = std::move(redirect)};
}

Answer TestService::answer_graphql(const httplib::Request& req) {
  const json request = json::parse(req.body, nullptr, false);
  if (!request.is_object() || !request.contains("operationName") ||
      !request["operationName"].is_string()) {
    return client_error(400, "not a GraphQL request");
  }
  const std::string operation = request["operationName"];
  // Comes before authorization, so a scripted operation answers even a caller with no valid token.
  if (auto it = scripted_operations_.find(operation); it != scripted_operations_.end()) {
    return it->second;
  }
  const Account* caller = account_for_bearer(req.get_header_value("Authorization"));
  if (caller == nullptr) {
    return client_error(401, "unauthorized");
  }
  // Missing variables become a JSON null, which is why the code below tests is_object before
  // reading fields.
  const json variables = request.value("variables", json());
  auto data = [](json value) { return json_answer(200, json{{"data", std::move(value)}}); };
  // Gives nullopt for a missing field and for a value of another type, so "5" as a string or 5.0
  // does not count as an id.
  auto integer = [&](const char* name) -> std::optional<std::int64_t> {
    if (variables.is_object() && variables.contains(name) && variables[name].is_number_integer()) {
      return variables[name].get<std::int64_t>();
    }
    return std::nullopt;
  };
  // Points at the stored team, so changes made through it persist. A missing id and an unknown one
  // both give null.
  auto find_team = [&](std::optional<std::int64_t> id) -> TeamRecord* {
    auto it = id ? teams_.find(*id) : teams_.end();
    return it == teams_.end() ? nullptr : &it->second;
  };

  if (operation == "GetTeamsForUser") {
    json teams = json::array();
    for (const auto& [id, team] : teams_) {
      if (is_member(team, caller->member_id)) {
        teams.push_back(team_entry(team, accounts_));
      }
    }
    return data({{"user", {{"teams", teams}}}});
  }
  if (operation == "CreateTeam") {
    if (!variables.is_object() || !variables.contains("name") || !variables["name"].is_string()) {
      return client_error(400, "a team needs a name");
    }
    // The creator is also the first member, so the new team shows up in that caller's next
    // GetTeamsForUser.
    TeamRecord team{next_team_id_++, variables["name"],   caller->member_id,
                    "invite",        {caller->member_id}, {}};
    teams_[team.id] = team;
    return data({{"createTeam", team_entry(team, accounts_)}});
  }
  if (operation == "LeaveTeam") {
    // JSON keys are case-sensitive: this operation reads "teamID", while the other team operations
    // read "teamId".
    TeamRecord* team = find_team(integer("teamID"));
    if (team == nullptr || !is_member(*team, caller->member_id)) {
      return client_error(403, "not a member of the team");
    }
    // The team stays in teams_ even when its last member leaves, so a test can still fetch it.
    std::erase(team->member_ids, caller->member_id);
    return data({{"leaveTeam", true}});
  }
  if (operation == "RemoveUserFromTeam") {
    TeamRecord* team = find_team(integer("teamId"));
    const auto user = integer("userId");
    if (team == nullptr || team->creator_id != caller->member_id) {
      return client_error(403, "only the team's creator may remove members");
    }
    // A user who is not in the team is reported as false in a successful answer, not as an error.
    if (!user || !is_member(*team, *user)) {
      return data({{"removeUserFromTeam", false}});
    }
    std::erase(team->member_ids, *user);
    return data({{"removeUserFromTeam", true}});
  }
  if (operation == "DeleteWorkflow") {
    const auto workflow = integer("workflowId");
    // The request names no team, so every team is searched and membership is checked once the
    // owner is found. An id that no team has yields false instead of an error.
    for (auto& [id, team] : teams_) {
      auto it = std::find_if(team.workflows.begin(), team.workflows.end(),
                             [&](const auto& w) { return workflow && w.first == *workflow; });
      if (it != team.workflows.end()) {
        if (!is_member(team, caller->member_id)) {
          return client_error(403, "not a member of the team");
        }
        // The iterator is invalid after this, so the function returns without continuing the loop.
        team.workflows.erase(it);
        return data({{"deleteWorkflow", true}});
      }
    }
    return data({{"deleteWorkflow", false}});
  }
  if (operation == "CreateTeamWorkflow") {
    TeamRecord* team = find_team(integer("teamId"));
    if (team == nullptr || !is_member(*team, caller->member_id)) {
      return client_error(403, "not a member of the team");
    }
    // A team was found above, which required an integer "teamId", so variables is known to be an
    // object here.
    if (!variables.contains("data") || !variables["data"].is_string()) {
      return client_error(400, "a workflow needs its data");
    }
    team->workflows.emplace_back(next_workflow_id_++, variables["data"]);
    return data({{"createWorkflow", true}});
  }
  if (operation == "ShareBlock") {
    if (!variables.is_object() || !variables.contains("command")) {
      return client_error(400, "a block needs its command");
    }
    // Keeps the variables whole, so a test can inspect everything that was sent and
    // GetBlocksForUser can read its fields back. Ids are "b" followed by a running number.
    SharedBlockRecord block{"b" + std::to_string(next_block_id_++), caller->member_id, variables};
    shared_blocks_.push_back(block);
    return data({{"shareBlock", "/block/" + block.id}});
  }
  if (operation == "GetBlocksForUser") {
    json blocks = json::array();
    for (const auto& block : shared_blocks_) {
      // A caller sees just their own blocks; fields left out when sharing come back as empty
      // strings.
      if (block.owner == caller->member_id) {
        blocks.push_back({{"id", block.id},
                          {"timeStartedTerm", block.variables.value("time_started_term", "")},
                          {"timeCompletedTerm", block.variables.value("time_completed_term", "")},
                          {"command", block.variables.value("command", "")}});
      }
    }
    return data({{"user", {{"blocks", blocks}}}});
  }
  if (operation == "UnshareBlock") {
    const std::string id = variables.is_object() ? variables.value("id", "") : "";
    // The owner has to match too, so another account's block is left in place and reported as
    // false, the same as an unknown id.
    const auto removed = std::erase_if(shared_blocks_, [&](const SharedBlockRecord& block) {
      return block.id == id && block.owner == caller->member_id;
    });
    return data({{"unshareBlock", removed > 0}});
  }
  if (operation == "IsUserReferred") {
    return data({{"isUserReferred", caller->is_referred}});
  }
  if (operation == "GetReferralStatus") {
    return data(
        {{"referralStatus",
          {{"referralCode", caller->referral_code}, {"numberClaimed", caller->number_claimed}}}});
  }
  if (operation == "SendInvite") {
    // Echoes the recipients as sent and stores nothing; without an array of them the answer is an
    // empty list.
    json sent = json::array();
    if (variables.is_object() && variables.contains("recipient_emails") &&
        variables["recipient_emails"].is_array()) {
      sent = variables["recipient_emails"];
    }
    return data({{"sendInvite", sent}});
  }
  return client_error(400, "unknown operation " + operation);
}

// Writes to a neighbouring temporary name and renames it, so a process waiting for the file at
// path does not see it half written.
bool write_port_file(const std::string& path, int port) {
  const std::string temporary = path + ".partial";
  {
    // The stream closes at the end of this block, which puts the buffered text into the file
    // before the rename.
    std::ofstream out(temporary, std::ios::trunc);
    out << port << '\n';
    if (!out) {
      return false;
    }
  }
  return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace test_service
