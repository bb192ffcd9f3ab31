/*
 * Reads the JSON text of one shell-hook message into a typed value, or says why it was refused.
 * The text is first built into a JSON tree that rejects repeated keys, then the outer members are
 * checked, then the nonce, and only after that are the hook's own fields read. A message with the
 * wrong nonce is therefore reported as such even if its fields are also bad. Field errors are
 * collected by a reader and turned into a refusal at the end of each hook's branch.
 */
#include "app/terminal/model/hook_message.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <vector>

namespace vorn::terminal {
namespace {

using nlohmann::json;

tl::unexpected<HookError> malformed(std::string message) {
  return tl::unexpected<HookError>(HookError{HookRejection::Malformed, std::move(message)});
}

// Builds a JSON value and rejects an object that names a key twice. Kept local to the hook
// reader: the message format needs nothing else of a JSON reader.
class StrictJsonBuilder : public nlohmann::json_sax<json> {
 public:
  // The root of the tree. The stack below holds pointers into it, so the builder must stay in
  // place while parsing.
  json result;
  std::string error;

  // Scalars go straight to add(). Returning true tells the parser to go on, false makes it stop.
  bool null() override { return add(nullptr); }
  bool boolean(bool v) override { return add(v); }
  bool number_integer(number_integer_t v) override { return add(v); }
  bool number_unsigned(number_unsigned_t v) override { return add(v); }
  bool number_float(number_float_t v, const string_t&) override { return add(v); }
  bool string(string_t& v) override { return add(std::move(v)); }
  // JSON text has no binary values, but the SAX interface requires the handler.
  bool binary(binary_t&) override { return fail("binary values are not JSON"); }
  bool start_object(std::size_t) override {
    if (!add(json::object())) return false;
    // One key set for each open container, so the same key may appear again in a nested object.
    keys_.emplace_back();
    return true;
  }
  bool key(string_t& k) override {
    // Without this check the assignment in add() would silently replace the earlier value:
    // `{"a":1,"a":2}` fails at the second `a`.
    if (!keys_.back().insert(k).second) {
      return fail(fmt::format("duplicate field `{}`", k));
    }
    // One slot is enough for all depths, because a key's value follows at once and add() uses the
    // key before a nested object can overwrite it.
    key_ = k;
    return true;
  }
  bool end_object() override {
    keys_.pop_back();
    stack_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override {
    if (!add(json::array())) return false;
    // An array has no keys; the empty set only keeps keys_ and stack_ at the same depth, so both
    // end handlers pop alike.
    keys_.emplace_back();
    return true;
  }
  bool end_array() override {
    keys_.pop_back();
    stack_.pop_back();
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    return fail(e.what());
  }

 private:
  bool fail(std::string message) {
    // The first message is kept, as it names the original cause.
    if (error.empty()) error = std::move(message);
    return false;
  }
  // Stores `value` where the parser stands; containers become the new place to add into.
  bool add(json value) {
    // Points to where the value ends up inside the tree. Such a pointer stays valid while its
    // container is open, because only the innermost container grows and its parents do not
    // reallocate meanwhile.
    json* placed;
    if (stack_.empty()) {
      result = std::move(value);
      placed = &result;
    } else if (stack_.back()->is_object()) {
      placed = &(*stack_.back())[key_];
      *placed = std::move(value);
    } else {
      stack_.back()->push_back(std::move(value));
      placed = &stack_.back()->back();
    }
    if (placed->is_structured()) stack_.push_back(placed);
    return true;
  }

  std::vector<json*> stack_;
  std::vector<std::set<std::string>> keys_;
  std::string key_;
};

// Decodes one UTF-8 code point at the front (or back) of `s`; returns it and its length.
std::pair<char32_t, size_t> first_code_point(std::string_view s) {
  // `s` must not be empty. The lead byte gives the length and the mask: C2 A0 has length 2, so (C2
  // & 1F) << 6 | (A0 & 3F) is U+00A0. A byte that is no valid lead counts as one code point with
  // its own value, so callers still advance.
  auto b = static_cast<unsigned char>(s[0]);
  size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
  // A sequence cut off by the end of the text is taken as a single byte, which keeps the loop
  // below in bounds.
  if (len > s.size()) len = 1;
  char32_t c = len == 1 ? b : b & (0x7F >> len);
  for (size_t i = 1; i < len; ++i) c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  return {c, len};
}
std::pair<char32_t, size_t> last_code_point(std::string_view s) {
  // Steps back over at most three continuation bytes to find the lead byte; `s` must not be empty.
  size_t start = s.size() - 1;
  while (start > 0 && s.size() - start < 4 &&
         (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) {
    --start;
  }
  auto [c, len] = first_code_point(s.substr(start));
  // The sequence found does not reach the end, so the last byte stands alone: for `a` followed by
  // 80, this returns 80 with length 1.
  if (start + len != s.size()) return {static_cast<unsigned char>(s.back()), 1};
  return {c, len};
}

bool is_white_space(char32_t c) {
  // The code points with Unicode's White_Space property. NUL is not among them, which is why
  // trim_null_byte has a step of its own.
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::string_view trim_white_space(std::string_view s) {
  // Removes whole code points, so a multi-byte space such as U+3000 goes as one. The result is a
  // view into the caller's text and must not outlive it.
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

// Reads the fields of one value record; every accessor records the first error.
class FieldReader {
 public:
  // Keeps a reference, so the object must outlive the reader.
  explicit FieldReader(const json& object) : object_(object) {}

  const std::string& error() const { return error_; }

  // A string field; `required` fields must be present. Absent gives none.
  std::optional<std::string> string(const char* name, bool required) {
    auto it = object_.find(name);
    if (it == object_.end()) {
      if (required) fail(fmt::format("missing field `{}`", name));
      return std::nullopt;
    }
    // A JSON null is not a string either, so it is an error even for a field that may be absent.
    if (!it->is_string()) {
      fail(fmt::format("invalid type for `{}`: expected a string", name));
      return std::nullopt;
    }
    return it->get<std::string>();
  }
  std::optional<std::string> optional_text(const char* name, bool required) {
    // `required` asks only that the field is present; one holding just white space gives none
    // without an error.
    auto s = string(name, required);
    return s ? empty_string_is_none(*s) : std::nullopt;
  }
  // An unsigned integer; `null` is accepted (as none) only when `nullable`.
  std::optional<uint64_t> unsigned_integer(const char* name, bool required, bool nullable) {
    auto it = object_.find(name);
    if (it == object_.end() || (nullable && it->is_null())) {
      if (required) fail(fmt::format("missing field `{}`", name));
      return std::nullopt;
    }
    // Negative numbers and fractions are refused, and so is 1.0, which JSON parsing stores as a
    // float.
    if (!it->is_number_unsigned()) {
      fail(fmt::format("invalid value for `{}`: expected an unsigned integer", name));
      return std::nullopt;
    }
    return it->get<uint64_t>();
  }

 private:
  void fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
  }
  const json& object_;
  std::string error_;
};

// Runs after the fields have been read, so it sees their errors. The zeros and empty strings that
// stand in for failed required fields are dropped here with the value.
template <typename T>
tl::expected<DProtoHook, HookError> finish(FieldReader& fields, T value) {
  if (!fields.error().empty()) return malformed(fields.error());
  return DProtoHook(std::move(value));
}

// `value` must be an object, which parse_hook_json checks first. Members that no branch asks for
// are ignored.
tl::expected<DProtoHook, HookError> read_value(const std::string& hook, const json& value) {
  FieldReader f(value);
  if (hook == "BlockFinished") {
    return finish(f, BlockFinishedValue{f.unsigned_integer("exit_code", true, false).value_or(0)});
  }
  if (hook == "Precmd") {
    PrecmdValue v;
    v.pwd = f.optional_text("pwd", false);
    v.ps1 = f.optional_text("ps1", false);
    v.git_branch = f.optional_text("git_branch", false);
    v.virtual_env = f.optional_text("virtual_env", false);
    v.conda_env = f.optional_text("conda_env", false);
    v.exit_code = f.unsigned_integer("exit_code", true, false).value_or(0);
    v.session_id = f.unsigned_integer("session_id", false, true);
    return finish(f, std::move(v));
  }
  if (hook == "Preexec") return DProtoHook(PreexecValue{});
  if (hook == "PreInteractiveSSHSession") return DProtoHook(PreInteractiveSSHSessionValue{});
  if (hook == "Bootstrapped") {
    BootstrappedValue v;
    v.histfile = f.optional_text("histfile", true);
    v.session_id = SessionId{f.unsigned_integer("session_id", true, false).value_or(0)};
    v.shell = trim_null_byte(f.string("shell", false).value_or(""));
    v.home_dir = f.optional_text("home_dir", true);
    v.path = f.optional_text("path", true);
    v.aliases = f.optional_text("aliases", false);
    v.function_names = f.optional_text("function_names", false);
    v.env_var_names = f.optional_text("env_var_names", false);
    v.shell_version = f.optional_text("shell_version", true);
    // An empty text gives an empty set, while an absent field skips the assignment.
    if (auto options = f.string("shell_options", false)) {
      v.shell_options = parse_shell_options_list(*options);
    }
    return finish(f, std::move(v));
  }
  if (hook == "SSH") {
    SSHValue v;
    // These strings are kept exactly as sent, without trimming, and may be empty.
    v.socket_path = f.string("socket_path", true).value_or("");
    v.user = f.string("user", true).value_or("");
    v.machine = f.string("machine", true).value_or("");
    v.remote_shell = f.string("remote_shell", true).value_or("");
    return finish(f, std::move(v));
  }
  if (hook == "InitShell") {
    return finish(f, InitShellValue{f.string("shell", true).value_or("")});
  }
  return malformed(fmt::format("unknown hook `{}`", hook));
}

// Compares without stopping at the first difference, so timing tells nothing of the nonce.
bool same_nonce(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

}  // namespace

// White space goes first, then NULs, and the order shows: a space before a trailing NUL is
// shielded by it and stays in the result.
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

// Splits at white space; repeated names collapse, so `a  b a` gives `a` and `b`.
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
  // The last name has no white space after it to close it.
  if (!piece.empty()) options.insert(std::move(piece));
  return options;
}

tl::expected<DProtoHook, HookError> parse_hook_json(std::string_view text,
                                                    std::string_view session_nonce) {
  StrictJsonBuilder builder;
  // The final `true` makes the parser refuse anything but white space after the JSON value.
  if (!json::sax_parse(text, &builder, json::input_format_t::json, true)) {
    return malformed(builder.error.empty() ? "invalid JSON" : builder.error);
  }
  const json& message = builder.result;
  if (!message.is_object()) return malformed("expected a JSON object");
  auto hook = message.find("hook");
  if (hook == message.end() || !hook->is_string()) return malformed("missing field `hook`");
  auto value = message.find("value");
  if (value == message.end()) return malformed("missing field `value`");
  if (!value->is_object()) return malformed("invalid type for `value`: expected an object");
  auto nonce = message.find(kHookNonceKey);
  const bool is_init_shell = hook->get_ref<const std::string&>() == "InitShell";
  // With no session nonce even InitShell is refused; otherwise InitShell alone may lack the
  // member.
  if (session_nonce.empty() || (nonce == message.end() && !is_init_shell)) {
    return tl::unexpected<HookError>(
        HookError{HookRejection::WrongNonce, "message without the session's nonce"});
  }
  // A nonce that is present must be a matching string, for InitShell as well.
  if (nonce != message.end() &&
      (!nonce->is_string() || !same_nonce(nonce->get_ref<const std::string&>(), session_nonce))) {
    return tl::unexpected<HookError>(
        HookError{HookRejection::WrongNonce, "message without the session's nonce"});
  }
  auto parsed = read_value(hook->get<std::string>(), *value);
  if (parsed && is_init_shell) {
    // Records whether the nonce was there, so the receiver can tell the two forms of InitShell
    // apart.
    std::get<InitShellValue>(*parsed).has_nonce = nonce != message.end();
  }
  return parsed;
}

}  // namespace vorn::terminal
