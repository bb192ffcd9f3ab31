#pragma once

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

// Strict reading of YAML records: a key given twice in one mapping is an error (the parser
// itself keeps both), a missing required key is an error naming it, unknown keys are skipped,
// and every error carries the line and column where it was found.
namespace base::yaml {

// Files larger than this are refused before parsing.
inline constexpr std::size_t kMaxDocumentBytes = 4 * 1024 * 1024;

// No bound of our own on nesting: the parser's own applies.
inline constexpr std::size_t kUnboundedDepth = std::numeric_limits<std::size_t>::max();

// What a document may stand for, one per node plus the bytes of its scalars with each alias
// counted as all it names: ten times its text, and 64 KiB for any text. Aliases share their
// nodes, but the readers copy what they read, so a few kilobytes of aliases could otherwise
// stand for gigabytes.
inline constexpr std::uint64_t kExpansionFactor = 10;
inline constexpr std::uint64_t kMinExpansion = 64 * 1024;
std::uint64_t max_expansion_of(std::size_t text_bytes);

// What is left of a bound on what several documents stand for together, such as a folder's
// files.
struct ExpansionAllowance {
  std::uint64_t left = 0;
  // A document was refused because what was left ran out.
  bool spent = false;
};

// Parses a text that must hold exactly one document, whose collections nest at most
// `max_depth` deep (a top-level mapping is 1), whose aliases never name a node that holds them,
// and that stands for no more than `max_expansion_of` its size, nor more than what is left of
// `shared`, which it then takes. The bounds are checked while the text is read.
base::Result<YAML::Node> parse_document(std::string_view text,
                                        std::size_t max_depth = kUnboundedDepth,
                                        ExpansionAllowance* shared = nullptr);

// "message at line L column C" (both counted from 1), or the bare message for a node that
// has no place in the text.
base::Error error_at(const YAML::Mark& mark, std::string_view message);
base::Error error_at(const YAML::Node& node, std::string_view message);

// "a string", "a sequence"...: for error messages.
std::string_view kind_of(const YAML::Node& node);

// Reads a mapping, or the sequence of its values in `fields` order where `fields` is given,
// as a record, keeping the first error:
//   RecordReader record(node, "Workflow");
//   record.required("name", out.name, read_text);
//   return record.finish(std::move(out));
class RecordReader {
 public:
  // `fields`, when not empty, lets the record be written as a sequence of that many values.
  RecordReader(const YAML::Node& node, std::string_view record_name,
               std::span<const std::string_view> fields = {});

  template <typename T, typename Read>
  void required(std::string_view key, T& out, Read read) {
    if (error_) return;
    if (auto member = find(key)) {
      store(read(*member), out);
    } else {
      error_ = error_at(node_, fmt::format("{}: missing field `{}`", record_name_, key));
    }
  }

  // A missing key and null both read as absent.
  template <typename T, typename Read>
  void optional(std::string_view key, std::optional<T>& out, Read read) {
    out.reset();
    if (error_) return;
    if (auto member = find(key); member && !member->IsNull()) {
      store(read(*member), out.emplace());
    }
  }

  // A missing key leaves `out` as it was (its default).
  template <typename T, typename Read>
  void defaulted(std::string_view key, T& out, Read read) {
    if (error_) return;
    if (auto member = find(key)) {
      store(read(*member), out);
    }
  }

  template <typename T>
  base::Result<T> finish(T value) {
    if (error_) return tl::unexpected(std::move(*error_));
    return value;
  }

 private:
  std::optional<YAML::Node> find(std::string_view key) const;

  template <typename T>
  void store(base::Result<T> read, T& out) {
    if (read) {
      out = std::move(*read);
    } else {
      error_ = std::move(read.error());
    }
  }

  YAML::Node node_;
  std::string_view record_name_;
  std::span<const std::string_view> fields_;
  std::optional<base::Error> error_;
};

// A scalar as written (a number or a boolean gives its text); null and collections fail.
base::Result<std::string> read_text(const YAML::Node& node);

// A plain decimal integer within `U`'s range.
template <std::unsigned_integral U>
base::Result<U> read_unsigned(const YAML::Node& node) {
  if (!node.IsScalar() || node.Tag() != "?") {
    return tl::unexpected(
        error_at(node, fmt::format("invalid type: {}, expected an integer", kind_of(node))));
  }
  const std::string& text = node.Scalar();
  bool digits = !text.empty() && text.size() <= 19 &&
                text.find_first_not_of("0123456789") == std::string::npos;
  unsigned long long value = digits ? std::stoull(text) : 0;
  if (!digits || value > std::numeric_limits<U>::max()) {
    return tl::unexpected(
        error_at(node, fmt::format("invalid value: {}, expected an integer from 0 to {}", text,
                                   std::numeric_limits<U>::max())));
  }
  return static_cast<U>(value);
}

// A sequence whose items each read with `read`; nothing is kept if one fails.
template <typename Read>
auto read_sequence(const YAML::Node& node, Read read)
    -> base::Result<std::vector<typename decltype(read(node))::value_type>> {
  using T = typename decltype(read(node))::value_type;
  if (!node.IsSequence()) {
    return tl::unexpected(
        error_at(node, fmt::format("invalid type: {}, expected a sequence", kind_of(node))));
  }
  std::vector<T> items;
  for (const YAML::Node& item : node) {
    auto value = read(item);
    if (!value) return tl::unexpected(std::move(value.error()));
    items.push_back(std::move(*value));
  }
  return items;
}

// The error of a word that names no variant: "unknown variant `x`, expected `a` or `b`".
base::Error unknown_variant(const YAML::Node& node, std::string_view word,
                            std::span<const std::string_view> variants);

}  // namespace base::yaml
