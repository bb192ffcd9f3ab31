/*
 * Decodes shell-hook messages and decides whether they belong to the session. hook_may_carry_nonce
 * is a cheap test on the hex text that looks only at its end; parse_hook_json does the full work
 * on the decoded JSON. That function checks the message's outline, then the nonce, then has
 * read_value fill the struct for the named hook. Text fields pass through shared converters, which
 * strip padding and turn blank text into an absent value.
 */
#include "app/terminal/model/hooks/hook_message.h"

#include <fmt/format.h>

#include "base/hex.h"
#include "base/strict_json.h"
#include "base/utf8.h"

namespace vorn::terminal {
namespace {

namespace sj = base::strict_json;

tl::unexpected<HookError> malformed(std::string message) {
  return tl::unexpected<HookError>(HookError{HookRejection::Malformed, std::move(message)});
}

// Decodes one UTF-8 code point at the front (or back) of `s`; returns it and its length.
std::pair<char32_t, size_t> first_code_point(std::string_view s) {
  auto b = static_cast<unsigned char>(s[0]);
  size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
  if (len > s.size()) len = 1;
  char32_t c = len == 1 ? b : b & (0x7F >> len);
  for (size_t i = 1; i < len; ++i) c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  return {c, len};
}
std::pair<char32_t, size_t> last_code_point(std::string_view s) {
  // Looks back at most three bytes, the longest tail a UTF-8 sequence can have.
  size_t start = s.size() - 1;
  while (start > 0 && s.size() - start < 4 && base::is_utf8_continuation(s[start])) {
    --start;
  }
  auto [c, len] = first_code_point(s.substr(start));
  // What starts at the lead byte ends too early, so the final byte is not part of it and is
  // returned by itself. Trimming can then still judge and remove exactly one byte.
  if (start + len != s.size()) return {static_cast<unsigned char>(s.back()), 1};
  return {c, len};
}

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// Both loops shorten the view without copying, so the result lives only as long as the text behind
// `s`.
std::string_view trim_white_space(std::string_view s) {
  while (!s.empty()) {
    auto [c, len] = first_code_point(s);
    if (!is_white_space(c)) break;
    s.remove_prefix(len);
  }
  while (!s.empty()) {
    auto [c, len] = last_code_point(s);
    if (!is_white_space(c)) break;
    s.remove_suffix(len);
  }
  return s;
}

tl::unexpected<HookError> malformed(const base::Error& error) {
  return malformed(error.to_string());
}

// Accepts a value of any type by handing back its address. The nonce is read this way so that one
// of the wrong type ends as WrongNonce rather than Malformed. The pointer is valid while the
// parsed tree lives.
base::Result<const sj::Value*> any_value(const sj::Value& value) { return &value; }

// Checks the type while the outer record is read, so a `value` that is no object is reported as
// Malformed before the nonce is looked at.
base::Result<const sj::Value*> object_value(const sj::Value& value) {
  if (value.object() == nullptr) {
    return base::make_error(fmt::format("invalid type: {}, expected an object", value.kind()));
  }
  return &value;
}

// A text field counts only when it holds more than white space and NULs.
void drop_empty(std::optional<std::string>& text) {
  if (text) text = empty_string_is_none(*text);
}

// Passes the filled struct through the record reader, whose error, if there is one, becomes a
// Malformed refusal. Each known hook ends here, so its branch can read one field after another
// without testing them singly.
template <typename T>
tl::expected<DProtoHook, HookError> finish(sj::RecordReader& record, T value) {
  auto read = record.finish(std::move(value));
  if (!read) return malformed(read.error());
  return DProtoHook(std::move(*read));
}

tl::expected<DProtoHook, HookError> read_value(std::string_view hook, const sj::Value& value) {
  sj::RecordReader r(value);
  if (hook == "BlockFinished") {
    BlockFinishedValue v;
    r.required("exit_code", v.exit_code, sj::read_unsigned<uint64_t>);
    return finish(r, v);
  }
  if (hook == "Precmd") {
    PrecmdValue v;
    r.if_present("pwd", v.pwd, sj::read_string);
    r.if_present("ps1", v.ps1, sj::read_string);
    r.if_present("git_branch", v.git_branch, sj::read_string);
    r.if_present("virtual_env", v.virtual_env, sj::read_string);
    r.if_present("conda_env", v.conda_env, sj::read_string);
    r.required("exit_code", v.exit_code, sj::read_unsigned<uint64_t>);
    r.optional("session_id", v.session_id, sj::read_unsigned<uint64_t>);
    // Blank text becomes absent only after reading: a `git_branch` of two spaces ends as none. The
    // loop holds pointers so that it changes the struct's own members.
    for (auto* text : {&v.pwd, &v.ps1, &v.git_branch, &v.virtual_env, &v.conda_env}) {
      drop_empty(*text);
    }
    return finish(r, std::move(v));
  }
  if (hook == "Preexec") {
    // The command is an addition of our scripts to a hook that has no fields: one that does
    // not read leaves the hook as it is.
    PreexecValue v;
    // Walks the members directly instead of asking `r`, so a command that is a number, say, leaves
    // the field unset and records no error.
    if (const sj::Value::Object* members = value.object()) {
      for (const sj::Value::Member& member : *members) {
        const auto* text = std::get_if<std::string>(&member.value.data());
        if (member.key == "command" && text != nullptr) v.command = *text;
      }
    }
    return finish(r, std::move(v));
  }
  if (hook == "PreInteractiveSSHSession") return finish(r, PreInteractiveSSHSessionValue{});
  if (hook == "Bootstrapped") {
    BootstrappedValue v;
    // Required fields are read into plain strings and converted below. They must be present, yet
    // may be blank: an empty `histfile` is accepted and becomes none.
    std::string histfile, home_dir, path, shell_version;
    std::optional<std::string> shell, shell_options;
    r.required("histfile", histfile, sj::read_string);
    r.required("session_id", v.session_id.value, sj::read_unsigned<uint64_t>);
    r.if_present("shell", shell, sj::read_string);
    r.required("home_dir", home_dir, sj::read_string);
    r.required("path", path, sj::read_string);
    r.if_present("aliases", v.aliases, sj::read_string);
    r.if_present("function_names", v.function_names, sj::read_string);
    r.if_present("env_var_names", v.env_var_names, sj::read_string);
    r.required("shell_version", shell_version, sj::read_string);
    r.if_present("shell_options", shell_options, sj::read_string);
    v.histfile = empty_string_is_none(histfile);
    v.shell = trim_null_byte(shell.value_or(""));
    v.home_dir = empty_string_is_none(home_dir);
    v.path = empty_string_is_none(path);
    v.shell_version = empty_string_is_none(shell_version);
    for (auto* text : {&v.aliases, &v.function_names, &v.env_var_names}) {
      drop_empty(*text);
    }
    // Stays unset when the field is absent; an empty text gives an empty set, so the two cases
    // remain distinct.
    if (shell_options) v.shell_options = parse_shell_options_list(*shell_options);
    return finish(r, std::move(v));
  }
  if (hook == "SSH") {
    SSHValue v;
    // The struct holds a filesystem path, while read_string yields a string, hence the detour.
    std::string socket_path;
    r.required("socket_path", socket_path, sj::read_string);
    r.required("user", v.user, sj::read_string);
    r.required("machine", v.machine, sj::read_string);
    r.required("remote_shell", v.remote_shell, sj::read_string);
    v.socket_path = socket_path;
    return finish(r, std::move(v));
  }
  if (hook == "InitShell") {
    InitShellValue v;
    r.required("shell", v.shell, sj::read_string);
    return finish(r, std::move(v));
  }
  return malformed(fmt::format("unknown hook `{}`", hook));
}

// Compares without stopping at the first difference, so timing tells nothing of the nonce.
bool same_nonce(std::string_view a, std::string_view b) {
  // Only the length check returns early. After it, `diff` gathers the differing bits of every byte
  // pair and is zero only if all of them match.
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

}  // namespace

// A false result is enough to drop the message; a true one says only that the full check is worth
// making. Messages of up to 512 hex digits, 256 bytes, pass unless the session nonce is empty. A
// longer InitShell without a nonce is normally refused here.
bool hook_may_carry_nonce(std::string_view hex, std::string_view session_nonce) {
  // Far more than the start line's InitShell needs.
  constexpr size_t kMaxHexWithoutNonce = 512;
  if (session_nonce.empty()) return false;
  if (hex.size() <= kMaxHexWithoutNonce) return true;
  for (char c : session_nonce) {
    // Escaped in the JSON text, so not comparable byte for byte; the full check decides.
    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return true;
  }
  // Two digits make a byte. An even length also means that the tail cut below starts on a byte
  // boundary.
  if (hex.size() % 2 != 0) return false;
  // Compared byte for byte, so the member must be last in the object and written without spaces.
  // For a nonce `abc` this is the 14 bytes `"nonce":"abc"}`.
  const std::string expected = fmt::format("\"{}\":\"{}\"}}", kHookNonceKey, session_nonce);
  constexpr size_t kTrailingSpace = 8;  // bash and fish end the JSON text with a newline
  // With those 14 bytes the tail is 2 * (14 + 8) = 44 digits, however long the message is. Digits
  // before the tail are not looked at.
  const size_t tail_hex = std::min(hex.size(), 2 * (expected.size() + kTrailingSpace));
  auto tail = base::hex_decode(hex.substr(hex.size() - tail_hex));
  if (!tail) return false;
  std::string_view text = *tail;
  // Removes the white space JSON allows after the object. Up to 8 such bytes still leave the
  // expected text whole inside the tail.
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' ||
                           text.back() == '\t')) {
    text.remove_suffix(1);
  }
  return text.ends_with(expected);
}

// NULs are removed after white space, in a single pass: `ab`, a space and a NUL give `ab` with the
// space kept.
std::string trim_null_byte(std::string_view text) {
  std::string_view s = trim_white_space(text);
  while (!s.empty() && s.back() == '\0') s.remove_suffix(1);
  return std::string(s);
}

std::optional<std::string> empty_string_is_none(std::string_view text) {
  std::string s = trim_null_byte(text);
  if (s.empty()) return std::nullopt;
  return s;
}

// Each run of non-white-space bytes becomes one entry; empty pieces between repeated spaces are
// skipped and duplicates merge.
std::set<std::string> parse_shell_options_list(std::string_view text) {
  std::set<std::string> options;
  std::string piece;
  while (!text.empty()) {
    auto [c, len] = first_code_point(text);
    if (is_white_space(c)) {
      if (!piece.empty()) options.insert(std::exchange(piece, {}));
    } else {
      piece.append(text.substr(0, len));
    }
    text.remove_prefix(len);
  }
  if (!piece.empty()) options.insert(std::move(piece));
  return options;
}

tl::expected<DProtoHook, HookError> parse_hook_json(std::string_view text,
                                                    std::string_view session_nonce) {
  auto parsed = sj::parse(text);
  if (!parsed) return malformed(parsed.error());
  if (parsed->object() == nullptr) return malformed("expected a JSON object");
  // The reader, `value` and `nonce` all refer into `parsed`, which must stay alive until
  // read_value has returned.
  sj::RecordReader message(*parsed);
  std::string hook;
  const sj::Value* value = nullptr;
  std::optional<const sj::Value*> nonce;
  message.required("hook", hook, sj::read_string);
  message.required("value", value, object_value);
  message.if_present(kHookNonceKey, nonce, any_value);
  // The outline has no struct to fill, so `true` is a mere placeholder and only the error matters.
  if (auto read = message.finish(true); !read) return malformed(read.error());

  const bool is_init_shell = hook == "InitShell";
  // Null both when the member is absent and when it is not a string; the test below tells the two
  // apart through `nonce`.
  const auto* nonce_text = nonce ? std::get_if<std::string>(&(*nonce)->data()) : nullptr;
  // Refuses in three cases: the session has no nonce, a hook other than InitShell lacks the
  // member, or the member is present but not the same string. The null test must come before the
  // comparison, which dereferences the text.
  if (session_nonce.empty() || (!nonce && !is_init_shell) ||
      (nonce && (nonce_text == nullptr || !same_nonce(*nonce_text, session_nonce)))) {
    return tl::unexpected<HookError>(
        HookError{HookRejection::WrongNonce, "message without the session's nonce"});
  }
  auto hook_value = read_value(hook, *value);
  if (hook_value && is_init_shell) {
    // read_value gives an InitShellValue for this hook name, so std::get cannot throw.
    std::get<InitShellValue>(*hook_value).has_nonce = nonce.has_value();
  }
  return hook_value;
}

}  // namespace vorn::terminal
