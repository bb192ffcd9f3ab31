#include "ui/common/alternative_name.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "ui/common/action.h"

namespace vuvodo::sample {

struct Close {};
template <typename T>
struct Select {
  T value;
};
namespace nested {
struct Click {
  int row = 0;
};
}  // namespace nested
using PanelAction = std::variant<Close, Select<int>, nested::Click>;

}  // namespace vuvodo::sample

template <>
struct fmt::formatter<vuvodo::sample::PanelAction>
    : vuvodo::AlternativeNameFormatter<vuvodo::sample::PanelAction> {};

namespace vuvodo {
namespace {

// An action type formatted this way is logged by the name of what it holds, never by its
// mangled type name.
TEST(AlternativeNameTest, AVariantIsNamedByItsAlternativeWithoutNamespaces) {
  const struct {
    sample::PanelAction action;
    const char* name;
  } cases[] = {
      {sample::Close{}, "Close"},
      {sample::Select<int>{3}, "Select<int>"},
      {sample::nested::Click{2}, "Click"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(share_action(test.action)->debug_text(), test.name);
  }
  EXPECT_EQ(short_type_name(typeid(int)), "int");
}

}  // namespace
}  // namespace vuvodo
