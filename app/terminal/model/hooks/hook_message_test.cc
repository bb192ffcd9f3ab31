/*
 * Feeds JSON hook messages to parse_hook_json under one fixed nonce and checks which become a
 * DProtoHook and which come back as a HookError. A table covers plain acceptance and the Malformed
 * rejection; the tests after it look at the nonce, then at the fields of single hook kinds, taken
 * out of the variant with std::get. The last test calls the trimming helpers directly, with no
 * JSON around them. The tests share nothing but the nonce and the read helper, so their order does
 * not matter.
 */
#include "app/terminal/model/hooks/hook_message.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace vorn::terminal {
namespace {

// Repeated by hand inside the JSON literals, so the two have to change together.
constexpr std::string_view kNonce = "abc123";

tl::expected<DProtoHook, HookError> read(std::string_view json) {
  return parse_hook_json(json, kNonce);
}

// Every row carries the right nonce, so a refusal has to be Malformed and not WrongNonce. Among
// the refused are a key given twice, exit_code written as -1, 1.5, 1e2 or a string, a null
// git_branch, a missing field, text after the closing brace and a raw tab inside a string. A
// trailing newline, another key order and an unknown field are all accepted.
TEST(HookMessage, AcceptedAndRejectedMessages) {
  struct Case {
    std::string_view json;
    bool accepted;
  } cases[] = {
      {R"({"hook":"Preexec","value":{},"nonce":"abc123"})" "\n", true},
      {R"({"value":{"exit_code":255},"nonce":"abc123","hook":"BlockFinished"})", true},
      {R"({"hook":"Preexec","nonce":"abc123"})", false},
      {R"({"hook":"Nope","value":{},"nonce":"abc123"})", false},
      {R"({"hook":"BlockFinished","value":{"exit_code":-1},"nonce":"abc123"})", false},
      {R"({"hook":"BlockFinished","value":{"exit_code":1.5},"nonce":"abc123"})", false},
      {R"({"hook":"BlockFinished","value":{"exit_code":1e2},"nonce":"abc123"})", false},
      {R"({"hook":"BlockFinished","value":{"exit_code":"1"},"nonce":"abc123"})", false},
      {R"({"hook":"BlockFinished","value":{"exit_code":1,"exit_code":2},"nonce":"abc123"})",
       false},
      {R"({"hook":"Preexec","hook":"Preexec","value":{},"nonce":"abc123"})", false},
      {R"({"hook":"Precmd","value":{"git_branch":null,"exit_code":0},"nonce":"abc123"})", false},
      {R"({"hook":"Precmd","value":{"pwd":"/"},"nonce":"abc123"})", false},
      {R"({"hook":"Bootstrapped","value":{"session_id":1,"home_dir":"/h","path":"/bin",)"
       R"("shell_version":"5"},"nonce":"abc123"})", false},
      {R"({"hook":"Preexec","value":{},"nonce":"abc123"} x)", false},
      {"{\"hook\":\"InitShell\",\"value\":{\"shell\":\"a\tb\"},\"nonce\":\"abc123\"}", false},
      {R"({"hook":"InitShell","value":{"shell":"zsh","extra":[1,{"a":2}]},"nonce":"abc123"})",
       true},
  };
  for (const auto& c : cases) {
    auto result = read(c.json);
    EXPECT_EQ(result.has_value(), c.accepted) << c.json;
    // error() may be called only on a result that holds no value, hence the guard.
    if (!result) {
      EXPECT_EQ(result.error().rejection, HookRejection::Malformed) << c.json;
    }
  }
}

TEST(HookMessage, NonceIsRequired) {
  auto missing = read(R"({"hook":"Preexec","value":{}})");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().rejection, HookRejection::WrongNonce);
  // Wrong in the last character only, then of the wrong JSON type.
  EXPECT_FALSE(read(R"({"hook":"Preexec","value":{},"nonce":"abc124"})"));
  EXPECT_FALSE(read(R"({"hook":"Preexec","value":{},"nonce":7})"));
  // Bypasses read() because that helper can pass no expected nonce but kNonce.
  EXPECT_FALSE(parse_hook_json(R"({"hook":"Preexec","value":{},"nonce":""})", ""));
}

TEST(HookMessage, PrecmdConversions) {
  auto r = read(R"({"hook":"Precmd","nonce":"abc123","value":{"exit_code":0,)"
                R"("git_branch":" \u0000\u0000","pwd":"/tmp","session_id":null}})");
  ASSERT_TRUE(r) << r.error().message;
  // std::get throws when the variant holds another hook kind, so this line also checks the kind.
  auto& v = std::get<PrecmdValue>(*r);
  EXPECT_EQ(v.git_branch, std::nullopt);
  EXPECT_EQ(v.pwd, "/tmp");
  EXPECT_EQ(v.session_id, std::nullopt);
  // 18446744073709551615 is 2^64 - 1. A reader that went through double or a signed 64-bit integer
  // would not give it back exactly.
  auto with_id = read(R"({"hook":"Precmd","nonce":"abc123","value":{"exit_code":0,)"
                      R"("session_id":18446744073709551615}})");
  ASSERT_TRUE(with_id);
  EXPECT_EQ(std::get<PrecmdValue>(*with_id).session_id, UINT64_MAX);
}

TEST(HookMessage, PreexecCarriesTheCommandWhenItReads) {
  const struct {
    // The hook's value object as JSON text. Its literals are raw, so \n here is an escape for the
    // parser, while the expected command holds a real newline.
    std::string_view value;
    std::optional<std::string> command;
  } cases[] = {
      {R"({"command":"ls -l\nwc"})", "ls -l\nwc"},
      {R"({})", std::nullopt},
      // Preexec has no fields of its own: a command that does not read leaves the hook whole.
      {R"({"command":7})", std::nullopt},
      {R"({"command":null,"other":{}})", std::nullopt},
  };
  for (const auto& c : cases) {
    auto r = read(std::string(R"({"hook":"Preexec","nonce":"abc123","value":)") +
                  std::string(c.value) + "}");
    ASSERT_TRUE(r) << c.value << ": " << r.error().message;
    EXPECT_EQ(std::get<PreexecValue>(*r).command, c.command) << c.value;
  }
}

TEST(HookMessage, BootstrappedFields) {
  // The options text "a b  \nc a" has a double space, a newline and a repeated "a", and still
  // comes out as the three names a, b and c. The unknown key is passed over, and aliases, which is
  // not sent, stays none.
  auto r = read(R"({"hook":"Bootstrapped","nonce":"abc123","value":{"histfile":"",)"
                R"("session_id":42,"shell":" zsh\u0000","home_dir":"/home/u","path":"/bin",)"
                R"("shell_version":"5.9","shell_options":"a b  \nc a","unknown":1}})");
  ASSERT_TRUE(r) << r.error().message;
  auto& v = std::get<BootstrappedValue>(*r);
  EXPECT_EQ(v.histfile, std::nullopt);
  EXPECT_EQ(v.session_id, SessionId{42});
  EXPECT_EQ(v.shell, "zsh");
  EXPECT_EQ(v.shell_options, (std::set<std::string>{"a", "b", "c"}));
  EXPECT_EQ(v.aliases, std::nullopt);

  // Leaving out shell or shell_options does not refuse the message, unlike leaving out histfile in
  // the table above. A missing shell still reads as a plain string, a missing shell_options as
  // none.
  auto no_shell = read(R"({"hook":"Bootstrapped","nonce":"abc123","value":{"histfile":"h",)"
                       R"("session_id":1,"home_dir":"/h","path":"/bin","shell_version":"5"}})");
  ASSERT_TRUE(no_shell);
  EXPECT_EQ(std::get<BootstrappedValue>(*no_shell).shell, "");
  EXPECT_EQ(std::get<BootstrappedValue>(*no_shell).shell_options, std::nullopt);
}

TEST(HookMessage, SshAndInitShell) {
  auto ssh = read(R"({"hook":"SSH","nonce":"abc123","value":{"socket_path":"~/.ssh/1",)"
                  R"("user":"u","machine":"m","remote_shell":"bash"}})");
  ASSERT_TRUE(ssh);
  EXPECT_EQ(std::get<SSHValue>(*ssh).machine, "m");
  // One field of several is not enough for SSH, and InitShell is refused without its shell.
  EXPECT_FALSE(read(R"({"hook":"SSH","nonce":"abc123","value":{"user":"u"}})"));
  EXPECT_FALSE(read(R"({"hook":"InitShell","nonce":"abc123","value":{}})"));
}

TEST(HookMessage, TrimmingKeepsWhiteSpaceBeforeNuls) {
  // White space here is more than ASCII: U+00A0 and U+3000 go from the ends too.
  EXPECT_EQ(trim_null_byte("\u00a0x\u3000"), "x");
  // The explicit length of 3 keeps the NUL in the view. The space is not at the end while the NUL
  // follows it, so it survives when the NUL is removed.
  EXPECT_EQ(trim_null_byte(std::string_view("x \0", 3)), "x ");
  // Here the space is at the front as well, so it goes, then the NUL, and nothing is left.
  EXPECT_EQ(empty_string_is_none(std::string_view(" \0", 2)), std::nullopt);
}

}  // namespace
}  // namespace vorn::terminal
