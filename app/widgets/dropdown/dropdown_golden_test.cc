/*
 * Opens a dropdown in a host view and hands the drawn frame to expect_frame, once for each theme
 * in kGoldenThemes. The host's builder creates the dropdown and keeps its handle, through which
 * the test then fills and opens it by direct calls instead of clicks.
 */
#include <gtest/gtest.h>

#include "app/widgets/dropdown/dropdown.h"
#include "app/widgets/testing/golden_fixture.h"

namespace vorn::dropdown {
namespace {

using widget_testing::Host;
using widget_testing::Pick;
using PickDropdown = Dropdown<Pick>;
using DropdownHost = Host<PickDropdown, Pick>;

class DropdownGoldenTest : public widget_testing::WidgetGoldenTest {};

TEST_P(DropdownGoldenTest, OpenWithAChoice) {
  use_theme();
  std::optional<vuvodo::ViewHandle<PickDropdown>> dropdown;
  open_host<PickDropdown, Pick>(
      [&](vuvodo::ViewContext<DropdownHost>& cx) {
        dropdown = cx.add_typed_action_view<PickDropdown>(
            [&](PickDropdown::Cx& dcx) { return PickDropdown::create(settings.receiver, dcx); });
        return *dropdown;
      },
      {220, 200}, {12, 12, 0, 0});
  app.update([&](vuvodo::MutableAppContext& store) {
    dropdown->update(store, [](PickDropdown& d, PickDropdown::Cx& cx) {
      std::vector<DropdownItem<Pick>> items;
      for (const char* label : {"Never", "On low-DPI displays", "Always", "Sometimes", "Rarely"}) {
        items.push_back({label, Pick{label}, std::nullopt});
      }
      // set_items clears the menu's selection, so the index is set after it. Index 1 puts "On
      // low-DPI displays" in the top bar and selects the same row in the menu.
      d.set_items(std::move(items), cx);
      d.set_selected_by_index(1, cx);
      d.handle_action({PickDropdown::Action::ToggleExpanded{}}, cx);
    });
  });
  expect_frame("widgets/dropdown", "dropdown_open");
}

INSTANTIATE_TEST_SUITE_P(Themes, DropdownGoldenTest,
                         ::testing::ValuesIn(widget_testing::kGoldenThemes),
                         widget_testing::theme_param_name);

}  // namespace
}  // namespace vorn::dropdown
