#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace base {

// Text that must never reach a log, a crash report or a screen, such as a key or a URL that
// carries one. Every printed form is masked; `expose` hands the text to the one place that sends
// it.
class Secret {
 public:
  Secret() = default;
  explicit Secret(std::string text) : text_(std::move(text)) {}

  std::string_view expose() const { return text_; }
  bool empty() const { return text_.empty(); }

  friend bool operator==(const Secret&, const Secret&) = default;

  // An empty secret prints as "", so a log still shows that one is missing.
  std::string_view masked() const { return text_.empty() ? "\"\"" : "<masked>"; }

 private:
  std::string text_;
};

inline std::ostream& operator<<(std::ostream& out, const Secret& secret) {
  return out << secret.masked();
}

}  // namespace base

template <>
struct fmt::formatter<base::Secret> : fmt::formatter<std::string_view> {
  auto format(const base::Secret& secret, fmt::format_context& ctx) const {
    return fmt::formatter<std::string_view>::format(secret.masked(), ctx);
  }
};
