#pragma once

#include <fmt/format.h>

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/enum_names.h"
#include "base/error.h"

// The one reader for stored records: every member of an object is kept, in order and with
// repeated keys, so a record can reject a repeated key while a map lets the later entry win;
// members a record does not name are skipped whatever they hold.
namespace base::strict_json {

class Value {
 public:
  struct Member;
  using Array = std::vector<Value>;
  using Object = std::vector<Member>;
  using Data = std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string,
                            Array, Object>;

  Value() = default;
  // Defined after `Member`: building `Data` needs its destructor, which needs `Member` complete.
  explicit Value(Data data);

  const Data& data() const { return data_; }
  Data& data() { return data_; }
  bool is_null() const { return std::holds_alternative<std::nullptr_t>(data_); }
  // nullptr unless this is an object.
  const Object* object() const { return std::get_if<Object>(&data_); }

  // "a string", "an object"...: for error messages.
  std::string_view kind() const;

 private:
  Data data_;
};

struct Value::Member {
  std::string key;
  Value value;
};

inline Value::Value(Data data) : data_(std::move(data)) {}

// Parses one JSON text; nesting deeper than a sane limit is an error, not a crash.
Result<Value> parse(std::string_view text);

// Parses `text` and reads the value with `read`, a function from `const Value&` to a Result.
template <typename Read>
auto read_text(std::string_view text, Read read) -> decltype(read(std::declval<const Value&>())) {
  auto value = parse(text);
  if (!value) {
    return tl::unexpected(std::move(value.error()));
  }
  return read(*value);
}

// Reads an object as a record, member by member, keeping the first error:
//   RecordReader record(value);
//   record.required("width", out.width, read_unsigned<std::uint8_t>);
//   return record.finish(std::move(out));
// The value must be an object in which no key occurs twice; with `Form::kObjectOrArray` it may
// also be an array of the members' values in the order they are read, as user-edited
// preferences may hold them.
class RecordReader {
 public:
  enum class Form { kObject, kObjectOrArray };
  explicit RecordReader(const Value& value, Form form = Form::kObject);

  // Fails when the member is missing or does not read.
  template <typename T, typename Read>
  void required(std::string_view key, T& out, Read read) {
    if (!error_) {
      if (const Value* member = find(key)) {
        store(read(*member), out);
      } else {
        error_ = Error(fmt::format("missing field `{}`", key));
      }
    }
  }

  // A missing member and null both read as absent.
  template <typename T, typename Read>
  void optional(std::string_view key, std::optional<T>& out, Read read) {
    out.reset();
    if (!error_) {
      if (const Value* member = find(key); member != nullptr && !member->is_null()) {
        store(read(*member), out.emplace());
      }
    }
  }

  // A missing member reads as absent; any value that is there, null included, must read.
  template <typename T, typename Read>
  void if_present(std::string_view key, std::optional<T>& out, Read read) {
    out.reset();
    if (!error_) {
      if (const Value* member = find(key)) {
        store(read(*member), out.emplace());
      }
    }
  }

  // `value`, unless a member failed or an array held more values than members were read.
  template <typename T>
  Result<T> finish(T value) {
    if (!error_ && positions_ != nullptr && next_position_ < positions_->size()) {
      error_ = Error(fmt::format("invalid length {}, expected {} members", positions_->size(),
                                 next_position_));
    }
    if (error_) {
      return tl::unexpected(std::move(*error_));
    }
    return value;
  }

 private:
  // The member named `key`, or in an array the next value; none when missing.
  const Value* find(std::string_view key);

  template <typename T>
  void store(Result<T> read, T& out) {
    if (read) {
      out = std::move(*read);
    } else {
      error_ = std::move(read.error());
    }
  }

  const Value::Object* members_ = nullptr;
  const Value::Array* positions_ = nullptr;
  std::size_t next_position_ = 0;
  std::optional<Error> error_;
};

Result<bool> read_bool(const Value& value);
Result<std::string> read_string(const Value& value);

// Fails for negative numbers, fractions and values above `U`'s range.
template <std::unsigned_integral U>
Result<U> read_unsigned(const Value& value) {
  const auto* number = std::get_if<std::uint64_t>(&value.data());
  if (number == nullptr) {
    if (const auto* negative = std::get_if<std::int64_t>(&value.data())) {
      return make_error(fmt::format("invalid value: {}, expected an unsigned integer", *negative));
    }
    return make_error(fmt::format("invalid type: {}, expected an unsigned integer", value.kind()));
  }
  if (*number > std::numeric_limits<U>::max()) {
    return make_error(fmt::format("invalid value: {}, expected at most {}", *number,
                                  std::numeric_limits<U>::max()));
  }
  return static_cast<U>(*number);
}

// An enumeration value names its variant: "Name", or an object whose one key is the name and
// whose value is null.
Result<std::string_view> read_variant_name(const Value& value);

template <typename E, std::size_t N>
Result<E> read_enum(const Value& value, const std::array<EnumName<E>, N>& names) {
  auto name = read_variant_name(value);
  if (!name) {
    return tl::unexpected(name.error());
  }
  if (auto found = value_named(*name, names)) {
    return *found;
  }
  std::string expected;
  for (const auto& row : names) {
    expected += fmt::format("{}`{}`", expected.empty() ? "" : ", ", row.name);
  }
  return make_error(fmt::format("unknown variant `{}`, expected one of {}", *name, expected));
}

}  // namespace base::strict_json
