/*
 * Makes and recognises update ids from one shared alphabet and length, so that an id made here
 * passes the check here.
 */
#include "app/services/autoupdate/update_id.h"

#include <random>
#include <string_view>

namespace vorn::autoupdate {

namespace {

constexpr std::string_view kUpdateIdAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kUpdateIdLength = 7;

}  // namespace

std::string make_update_id() {
  // One generator per thread, seeded at its first use, needs no lock.
  thread_local std::mt19937 generator{std::random_device{}()};
  // Both bounds are inclusive, so the 62 characters are picked by 0 to 61.
  std::uniform_int_distribution<size_t> pick(0, kUpdateIdAlphabet.size() - 1);
  std::string id;
  for (size_t i = 0; i < kUpdateIdLength; ++i) id += kUpdateIdAlphabet[pick(generator)];
  return id;
}

bool is_update_id(std::string_view text) {
  return text.size() == kUpdateIdLength &&
         text.find_first_not_of(kUpdateIdAlphabet) == std::string_view::npos;
}

}  // namespace vorn::autoupdate
