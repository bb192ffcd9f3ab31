/*
 * Runs a TestService in the test process and talks to it over real loopback HTTP, then reads its
 * state back through the accessors to see what a request changed. The fixture builds a new service
 * for each test with three accounts, an identity key and one team, so no test depends on another.
 * Most requests go through the project's own client; the sign-in and release tests use a plain
 * httplib client to look at the raw status and headers.
 */
#include "tools/test_service/test_service.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/http_client.h"
#include "base/test_temp_dir.h"

namespace test_service {
namespace {

using nlohmann::json;

class TestServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Member i has refresh token r<i> and id token t<i>, so "t2" in a test speaks for member 2.
    // Member 3 is left out of the team below and plays the outsider.
    for (int i = 1; i <= 3; ++i) {
      Account account;
      account.member_id = i;
      account.email = fmt::format("m{}@example.com", i);
      account.refresh_token = fmt::format("r{}", i);
      account.id_token = fmt::format("t{}", i);
      service_.add_account(account);
    }
    service_.set_api_key("test-key");
    TeamRecord team;
    team.name = "T";
    team.creator_id = 1;
    team.member_ids = {1, 2};
    // The workflow goes in with id 0; a test that needs its id reads it back through team()
    // instead of assuming a number.
    team.workflows = {{0, R"({"name":"n","command":"c"})"}};
    team_ = service_.add_team(team);
  }

  // Uses EXPECT rather than ASSERT because gtest's ASSERT macros need a function returning void.
  // When nothing comes back, the failure is recorded and a default Response returned, so the
  // caller can still read its status. An empty token still sends the header, with nothing after
  // "Bearer ".
  base::http::Response post(const std::string& path, const std::string& token,
                            const std::string& body) {
    auto response = client_.send(
        {.method = "POST",
         .url = service_.url() + path,
         .headers = {{"Authorization", "Bearer " + token}, {"Content-Type", "application/json"}},
         .body = body});
    EXPECT_TRUE(response);
    return response ? *response : base::http::Response{};
  }

  base::http::Result<base::http::Response> get(const std::string& target) {
    return client_.send(
        {.method = "GET", .url = service_.url() + target, .headers = {}, .body = {}});
  }

  // The query text is sent empty, so operationName alone tells the service which operation is
  // meant. Only the HTTP status comes back; effects are checked through the service's accessors.
  long graphql(const std::string& token, const std::string& operation, json variables) {
    return post("/graphql", token,
                json{{"variables", variables}, {"query", ""}, {"operationName", operation}}.dump())
        .status;
  }

  TestService service_;
  base::http::Client client_{{}};
  std::int64_t team_ = 0;
};

TEST_F(TestServiceTest, OnlyTheRightPeopleMayChangeATeam) {
  struct TeamRuleCase {
    const char* token;
    const char* operation;
    json variables;
    long status;
  };
  const std::int64_t workflow = service_.team(team_)->workflows.at(0).first;
  // The rows run in order against one team. The refusals come first, while members 1 and 2 are
  // both in it: member 2 belongs to the team but did not create it, member 3 is not in it, and
  // "nobody" matches no account, hence 401 and not 403. The last row is the one that succeeds.
  const TeamRuleCase cases[] = {
      {"t2", "RemoveUserFromTeam", {{"userId", 1}, {"teamId", team_}}, 403},
      {"t3", "LeaveTeam", {{"teamID", team_}}, 403},
      {"t3", "DeleteWorkflow", {{"workflowId", workflow}}, 403},
      {"t3", "CreateTeamWorkflow", {{"data", "{}"}, {"teamId", team_}}, 403},
      {"nobody", "GetTeamsForUser", nullptr, 401},
      {"t1", "RemoveUserFromTeam", {{"userId", 2}, {"teamId", team_}}, 200},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(graphql(c.token, c.operation, c.variables), c.status)
        << c.operation << " " << c.token;
  }
  // Member 2 went with the last row and member 1 survived the first. One workflow is left, where a
  // deletion alone would leave 0 and a creation alone 2.
  EXPECT_EQ(service_.team(team_)->member_ids, std::vector<std::int64_t>{1});
  EXPECT_EQ(service_.team(team_)->workflows.size(), 1u);
}

TEST_F(TestServiceTest, OnlyTheOwnerUnsharesABlock) {
  ASSERT_EQ(graphql("t1", "ShareBlock", {{"command", "ls"}}), 200);
  ASSERT_EQ(service_.shared_blocks().size(), 1u);
  // A copy, since shared_blocks() returns a temporary vector that is gone after this statement.
  const SharedBlockRecord shared = service_.shared_blocks()[0];
  EXPECT_EQ(shared.owner, 1);
  EXPECT_EQ(shared.variables.value("command", ""), "ls");
  // Unsharing someone else's block also answers 200, so the status proves nothing here; the size
  // of the list does.
  EXPECT_EQ(graphql("t2", "UnshareBlock", {{"id", shared.id}}), 200);
  EXPECT_EQ(service_.shared_blocks().size(), 1u) << "unshared by another member";
  EXPECT_EQ(graphql("t1", "UnshareBlock", {{"id", shared.id}}), 200);
  EXPECT_TRUE(service_.shared_blocks().empty());
}

TEST_F(TestServiceTest, SignInPagesRedirectToTheSchemeWithTheAccountsRefreshTokenAndTheState) {
  // Picks the second account, as the first one added is the default and would hide a setting that
  // had no effect.
  service_.set_sign_in_account("r2");
  // httplib does not follow redirects unless told to, so the 302 and its Location can be read
  // directly.
  httplib::Client browser("127.0.0.1", service_.port());
  const struct SignInPageCase {
    const char* target;
    int status;
    const char* location;
  } cases[] = {
      {"/login/remote?scheme=vornlocal", 302,
       "vornlocal://auth/desktop_redirect?refresh_token=r2&is_onboarded=true"},
      {"/signup/remote?scheme=vorn&public_beta=true", 302,
       "vorn://auth/desktop_redirect?refresh_token=r2&is_onboarded=true"},
      {"/login/remote?scheme=vornlocal&state=0a1b", 302,
       "vornlocal://auth/desktop_redirect?refresh_token=r2&is_onboarded=true&state=0a1b"},
      {"/login/remote?scheme=x:y", 400, ""},
      {"/signup/remote?scheme=vorn", 400, ""},
  };
  for (const auto& c : cases) {
    auto page = browser.Get(c.target);
    ASSERT_TRUE(page) << c.target;
    EXPECT_EQ(page->status, c.status) << c.target;
    // get_header_value gives an empty text for a missing header, which is what the "" of the 400
    // rows matches.
    EXPECT_EQ(page->get_header_value("Location"), c.location) << c.target;
  }
}

TEST_F(TestServiceTest, IdentityRoutesCheckTheKeyAndTheRefreshToken) {
  // Gives the parsed body whatever the status, so the error answers can be read too. A failed
  // request gives a null json, whose members compare unequal to the expected texts and fail the
  // test.
  auto token = [&](const std::string& path, const std::string& key, const std::string& refresh) {
    auto response =
        client_.send({.method = "POST",
                      .url = service_.url() + path + "?key=" + key,
                      .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                      .body = base::http::form_urlencode(
                          {{"grant_type", "refresh_token"}, {"refresh_token", refresh}})});
    return response ? json::parse(response->body) : json();
  };
  EXPECT_EQ(token("/v1/token", "test-key", "r1")["id_token"], "t1");
  EXPECT_EQ(token("/proxy/token", "test-key", "r2")["id_token"], "t2");
  // Each refusal has one thing wrong: here the key, with a good refresh token, and next a token no
  // account has, with the right key.
  EXPECT_EQ(token("/v1/token", "wrong", "r1")["error"]["message"], "API_KEY_INVALID");
  EXPECT_EQ(token("/v1/token", "test-key", "r9")["error"]["message"], "INVALID_REFRESH_TOKEN");
}

TEST_F(TestServiceTest, AnalyticsBatchesAreRecorded) {
  EXPECT_EQ(post("/v1/batch", "", R"({"batch":[1]})").status, 200);
  EXPECT_EQ(service_.analytics_batches(), std::vector<std::string>{R"({"batch":[1]})"});
}

TEST_F(TestServiceTest, TheReleaseBucketServesFilesOfItsDirectoryOnly) {
  base::TempDir dir;
  // The length is given because the text holds a NUL: 4 + 1 + 5 + 1 = 11 bytes. Without it the
  // string would end after "zstd", and the test could not show that binary files arrive whole.
  const std::string archive("zstd\0bytes\xff", 11);
  dir.write("releases/channel_versions.json", R"({"dev":{}})");
  dir.write("releases/dev/v1/VornDev.tar.zst", archive);
  // Lies next to the served directory, so a single ".." that got through would reach it.
  dir.write("outside.txt", "secret");
  service_.serve_releases(dir.path() / "releases");
  httplib::Client bucket("127.0.0.1", service_.port());
  // A null content type marks the rows where only the status is compared. The doubled slash and
  // the "." rows are 404 although the file they lead to exists.
  const struct ReleaseFileCase {
    const char* target;
    int status;
    std::string body;
    const char* content_type;
  } cases[] = {
      {"/releases/channel_versions.json", 200, R"({"dev":{}})", "application/json"},
      {"/releases/dev/v1/VornDev.tar.zst", 200, archive, "application/octet-stream"},
      {"/releases/dev/v1/VornDev.tar.zst.sig", 404, "", nullptr},
      {"/releases/dev", 404, "", nullptr},
      {"/releases/dev//v1/VornDev.tar.zst", 404, "", nullptr},
      {"/releases/../outside.txt", 404, "", nullptr},
      {"/releases/dev/%2e%2e/%2E%2E/outside.txt", 404, "", nullptr},
      {"/releases/./channel_versions.json", 404, "", nullptr},
  };
  for (const auto& c : cases) {
    auto got = bucket.Get(c.target);
    ASSERT_TRUE(got) << c.target;
    EXPECT_EQ(got->status, c.status) << c.target;
    if (c.content_type == nullptr) continue;
    EXPECT_EQ(got->body, c.body) << c.target;
    EXPECT_EQ(got->get_header_value("Content-Type"), c.content_type) << c.target;
  }
  EXPECT_EQ(service_.requests_to("/releases/channel_versions.json").size(), 1u);
}

}  // namespace
}  // namespace test_service
