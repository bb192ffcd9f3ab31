#include "app/services/autoupdate/update_id.h"

#include <random>
#include <string_view>

namespace vorn::autoupdate {

std::string make_update_id() {
  static constexpr std::string_view kUpdateIdAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<size_t> pick(0, kUpdateIdAlphabet.size() - 1);
  std::string id;
  for (int i = 0; i < 7; ++i) id += kUpdateIdAlphabet[pick(generator)];
  return id;
}

}  // namespace vorn::autoupdate
