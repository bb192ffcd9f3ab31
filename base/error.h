#pragma once

#include <string>
#include <utility>
#include <vector>

#include <tl/expected.hpp>

namespace base {

// An error message with the chain of contexts it travelled through, outermost first.
class Error {
 public:
  explicit Error(std::string message) : message_(std::move(message)) {}

  const std::string& message() const { return message_; }
  const std::vector<std::string>& contexts() const { return contexts_; }

  // Adds an outer context, as a caller does when it passes the error on.
  Error&& context(std::string what) && {
    contexts_.insert(contexts_.begin(), std::move(what));
    return std::move(*this);
  }
  Error& context(std::string what) & {
    contexts_.insert(contexts_.begin(), std::move(what));
    return *this;
  }

  // "outer: inner: message"
  std::string to_string() const;

  friend bool operator==(const Error& a, const Error& b) = default;

 private:
  std::string message_;
  std::vector<std::string> contexts_;
};

template <typename T>
using Result = tl::expected<T, Error>;

inline tl::unexpected<Error> make_error(std::string message) {
  return tl::unexpected<Error>(Error(std::move(message)));
}

// Wraps a failed result's error in one more context; a success passes through.
template <typename T>
Result<T> with_context(Result<T> result, std::string what) {
  if (!result) {
    result.error().context(std::move(what));
  }
  return result;
}

}  // namespace base
