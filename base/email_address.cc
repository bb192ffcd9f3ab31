/*
 * Splits an address at its last "@" and checks both halves with plain character rules, without any
 * lookup. The local part has to be ASCII from a fixed set. The domain is tried as a bracketed
 * address literal first, then as dot-separated labels, after conversion to ASCII if it holds any
 * other byte.
 */
#include "base/email_address.h"

#include <arpa/inet.h>
#include <idn2.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace base {
namespace {

// Compares explicit ranges, so the result ignores the locale and bytes from 0x80 up are never
// letters.
bool email_is_alnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool email_is_valid_local_part(std::string_view local) {
  constexpr std::string_view kSpecials = ".!#$%&'*+/=?^_`{|}~-";
  return !local.empty() && std::all_of(local.begin(), local.end(), [&](char c) {
    return email_is_alnum(c) || kSpecials.find(c) != std::string_view::npos;
  });
}

// A letter or digit at each end, hyphens allowed between, at most 63 characters.
bool email_is_valid_label(std::string_view label) {
  if (label.empty() || label.size() > 63) return false;
  if (!email_is_alnum(label.front()) || !email_is_alnum(label.back())) return false;
  return std::all_of(label.begin(), label.end(),
                     [](char c) { return email_is_alnum(c) || c == '-'; });
}

bool email_is_valid_ascii_domain(std::string_view domain) {
  for (;;) {
    const std::size_t dot = domain.find('.');
    // Without a dot, find gives npos and substr takes the whole rest. A trailing dot, as in
    // "example.com.", leaves an empty last label, which fails.
    if (!email_is_valid_label(domain.substr(0, dot))) return false;
    if (dot == std::string_view::npos) return true;
    domain.remove_prefix(dot + 1);
  }
}

// "[192.0.2.1]", "[IPv6:2001:db8::1]" or "[2001:db8::1]".
bool email_is_address_literal(std::string_view domain) {
  if (domain.size() < 3 || domain.front() != '[' || domain.back() != ']') return false;
  // A copy, because inet_pton needs a terminated string and a view does not promise one.
  std::string inside(domain.substr(1, domain.size() - 2));
  // Sized for the larger of the two address forms, so the IPv4 result fits as well.
  unsigned char buffer[sizeof(in6_addr)];
  if (inet_pton(AF_INET, inside.c_str(), buffer) == 1) return true;
  if (inside.rfind("IPv6:", 0) == 0) inside.erase(0, 5);
  return inet_pton(AF_INET6, inside.c_str(), buffer) == 1;
}

bool email_is_valid_domain(std::string_view domain) {
  // Comes first because brackets and colons would fail the label rules.
  if (email_is_address_literal(domain)) return true;
  const bool ascii = std::all_of(domain.begin(), domain.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) return email_is_valid_ascii_domain(domain);
  char* converted = nullptr;
  const std::string text(domain);
  if (idn2_to_ascii_8z(text.c_str(), &converted, IDN2_NONTRANSITIONAL) != IDN2_OK) return false;
  // The converted string belongs to the caller, so this frees it on return. Its labels are
  // measured after conversion, so the 63 limit applies to the ASCII form.
  const std::unique_ptr<char, decltype(&idn2_free)> owned(converted, &idn2_free);
  return email_is_valid_ascii_domain(converted);
}

}  // namespace

bool is_valid_email_address(std::string_view address) {
  // In "user@@example.com" the local part becomes "user@", which is refused because "@" is not
  // among its characters.
  const std::size_t at = address.rfind('@');
  if (at == std::string_view::npos) return false;
  return email_is_valid_local_part(address.substr(0, at)) &&
         email_is_valid_domain(address.substr(at + 1));
}

}  // namespace base
