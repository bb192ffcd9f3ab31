#include "base/strict_json.h"

#include <nlohmann/json.hpp>
#include <unordered_set>

namespace base::strict_json {
namespace {

// Deep enough for any record we store; shallow enough that destroying the tree cannot overflow
// the stack.
constexpr std::size_t kMaxDepth = 128;

// Builds a `Value` from nlohmann's parse events, keeping every object member.
class TreeBuilder {
 public:
  using json = nlohmann::json;

  bool null() { return add(Value(nullptr)); }
  bool boolean(bool v) { return add(Value(v)); }
  bool number_integer(json::number_integer_t v) { return add(Value(std::int64_t{v})); }
  bool number_unsigned(json::number_unsigned_t v) { return add(Value(std::uint64_t{v})); }
  bool number_float(json::number_float_t v, const std::string&) { return add(Value(double{v})); }
  bool string(std::string& v) { return add(Value(std::move(v))); }
  bool binary(json::binary_t&) { return fail("binary values are not JSON"); }
  bool start_object(std::size_t) { return open(Value(Value::Object{})); }
  bool key(std::string& k) {
    std::get<Value::Object>(open_.back()->data()).push_back({std::move(k), Value()});
    return true;
  }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(Value(Value::Array{})); }
  bool end_array() { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    return fail(e.what());
  }

  Result<Value> result() {
    if (!error_.empty()) {
      return make_error(error_);
    }
    return std::move(root_);
  }

 private:
  // Where the next value goes: the root, the end of the open array, or the open object's last
  // member (its key came just before).
  Value* slot() {
    if (open_.empty()) {
      return &root_;
    }
    if (auto* array = std::get_if<Value::Array>(&open_.back()->data())) {
      return &array->emplace_back();
    }
    return &std::get<Value::Object>(open_.back()->data()).back().value;
  }
  bool add(Value v) {
    *slot() = std::move(v);
    return true;
  }
  bool open(Value container) {
    if (open_.size() == kMaxDepth) {
      return fail("nesting too deep");
    }
    Value* s = slot();
    *s = std::move(container);
    open_.push_back(s);
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }
  bool fail(std::string message) {
    if (error_.empty()) {
      error_ = std::move(message);
    }
    return false;
  }

  Value root_;
  std::vector<Value*> open_;
  std::string error_;
};

}  // namespace

std::string_view Value::kind() const {
  constexpr std::array<std::string_view, 8> kKinds = {"null",       "a boolean", "an integer",
                                                      "an integer", "a number",  "a string",
                                                      "an array",   "an object"};
  return kKinds[data_.index()];
}

Result<Value> parse(std::string_view text) {
  TreeBuilder builder;
  nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
  return builder.result();
}

RecordReader::RecordReader(const Value& value, Form form) : members_(value.object()) {
  if (members_ == nullptr && form == Form::kObjectOrArray) {
    positions_ = std::get_if<Value::Array>(&value.data());
    if (positions_ != nullptr) return;
  }
  if (members_ == nullptr) {
    error_ = Error(fmt::format("invalid type: {}, expected an object{}", value.kind(),
                               form == Form::kObjectOrArray ? " or an array" : ""));
    return;
  }
  std::unordered_set<std::string_view> seen;
  for (const auto& member : *members_) {
    if (!seen.insert(member.key).second) {
      error_ = Error(fmt::format("duplicate field `{}`", member.key));
      return;
    }
  }
}

const Value* RecordReader::find(std::string_view key) {
  if (positions_ != nullptr) {
    if (next_position_ >= positions_->size()) return nullptr;
    return &(*positions_)[next_position_++];
  }
  for (const auto& member : *members_) {
    if (member.key == key) {
      return &member.value;
    }
  }
  return nullptr;
}

Result<bool> read_bool(const Value& value) {
  if (const bool* b = std::get_if<bool>(&value.data())) {
    return *b;
  }
  return make_error(fmt::format("invalid type: {}, expected a boolean", value.kind()));
}

Result<std::string> read_string(const Value& value) {
  if (const auto* s = std::get_if<std::string>(&value.data())) {
    return *s;
  }
  return make_error(fmt::format("invalid type: {}, expected a string", value.kind()));
}

Result<std::string_view> read_variant_name(const Value& value) {
  if (const auto* s = std::get_if<std::string>(&value.data())) {
    return std::string_view(*s);
  }
  const Value::Object* members = value.object();
  if (members != nullptr && members->size() == 1 && members->front().value.is_null()) {
    return std::string_view(members->front().key);
  }
  return make_error(
      fmt::format("invalid type: {}, expected a variant name or {{\"Name\":null}}", value.kind()));
}

}  // namespace base::strict_json
