/*
 * Draws one menu holding every kind of row and compares the frame with a stored image, once for
 * each golden theme. The menu is built inside its host, then a row is selected through the kept
 * handle, and only then is the frame checked.
 */
#include <gtest/gtest.h>

#include "app/widgets/menu/menu.h"
#include "app/widgets/testing/golden_fixture.h"

namespace vorn::menu {
namespace {

using widget_testing::Host;
using widget_testing::Pick;
using PickMenu = Menu<Pick>;
using MenuHost = Host<PickMenu, Pick>;

MenuItemFields<Pick> golden_entry(const char* label) {
  return MenuItemFields<Pick>::create(label).with_on_select_action(Pick{label});
}

MenuItemFields<Pick> swatch(base::ColorU color) {
  auto cell = MenuItemFields<Pick>::create_with_icon("svg/ellipse.svg", theme::Fill::solid(color))
                  .with_on_select_action(Pick{"colour"});
  // Selects the black overlay in highlight_fill; on the accent a coloured cell would be harder to
  // tell apart from its highlight.
  cell.accent_highlight = false;
  return cell;
}

class MenuGoldenTest : public widget_testing::WidgetGoldenTest {};

TEST_P(MenuGoldenTest, ADisabledRowAndASelectedRow) {
  use_theme();
  auto shortcut = golden_entry("New tab");
  shortcut.key_shortcut = "ctrl-T";
  auto disabled = golden_entry("Close tab");
  disabled.disabled = true;
  // Filled while the host is being built and needed again afterwards, when the selection is made
  // from outside.
  std::optional<vuvodo::ViewHandle<PickMenu>> menu;
  open_host<PickMenu, Pick>(
      [&](vuvodo::ViewContext<MenuHost>& cx) {
        menu = cx.add_typed_action_view<PickMenu>([&](vuvodo::ViewContext<PickMenu>& mcx) {
          PickMenu made = PickMenu(settings.receiver, 186, mcx).with_outline_border();
          made.set_items(
              {MenuItem<Pick>::item(shortcut), MenuItem<Pick>::separator(),
               MenuItem<Pick>::item(disabled), MenuItem<Pick>::item(golden_entry("Rename tab")),
               MenuItem<Pick>::items_row({swatch({220, 60, 60, 255}), swatch({60, 180, 90, 255}),
                                          swatch({60, 110, 220, 255}),
                                          swatch({230, 190, 50, 255})})});
          return made;
        });
        return *menu;
      },
      {210, 168}, {12, 12, 0, 0});
  // Rows count separators and disabled entries too: 0 is "New tab", 1 the separator, 2 "Close
  // tab", so 3 is "Rename tab", an enabled row that shows the accent highlight.
  app.update([&](vuvodo::MutableAppContext& store) {
    menu->update(store, [](PickMenu& m, PickMenu::Cx& cx) { m.select(SelectIndex{3, 0}, cx); });
  });
  expect_frame("widgets/menu", "menu");
}

INSTANTIATE_TEST_SUITE_P(Themes, MenuGoldenTest, ::testing::ValuesIn(widget_testing::kGoldenThemes),
                         widget_testing::theme_param_name);

}  // namespace
}  // namespace vorn::menu
