/*
 * Draws a small modal over a page of terminal text and checks the frame against a golden one, once
 * for each theme in kGoldenThemes. The page, the body and the modal read the same settings
 * receiver, so the chosen theme reaches all three.
 */
#include <gtest/gtest.h>

#include "app/settings/theme/element_fill.h"
#include "app/widgets/modal/modal.h"
#include "app/widgets/testing/golden_fixture.h"
#include "ui/elements/align.h"
#include "ui/elements/stack.h"

namespace vorn::modal {
namespace {

using widget_testing::Host;

// A line of text in the interface font, as a body shows it.
struct Body {
  using Event = int;
  static std::string_view ui_name() { return "Body"; }
  vuvodo::ElementBox render(const vuvodo::AppContext&) const {
    const auto snapshot = settings.read();
    const settings::Settings& s = *snapshot;
    // The colour is picked for the overlay background, since that is what the modal paints its
    // frame with.
    return vuvodo::boxed(
        vuvodo::Text("Choose what to share.", s.ui_font_family, 14)
            .with_color(s.theme.main_text_color(s.ui_builder.overlay_background()).into_solid()));
  }
  watch::Receiver<settings::Settings> settings;
};

// Window content with the modal laid over it.
struct Page {
  using Event = int;
  static std::string_view ui_name() { return "Page"; }
  vuvodo::ElementBox render(const vuvodo::AppContext&) const {
    const auto snapshot = settings.read();
    const settings::Settings& s = *snapshot;
    vuvodo::Flex lines = vuvodo::Flex::column();
    for (const char* line : {"~/projects/vorn $ ls", "app  base  bench  ui", "~/projects/vorn $"}) {
      lines.add_child(vuvodo::boxed(
          vuvodo::Text(line, s.monospace_font_family, 13).with_color(s.theme.foreground)));
    }
    vuvodo::Stack stack;
    // The stack's children go from back to front: the page first, then the modal, whose backdrop
    // dims it.
    stack.add_child(
        vuvodo::boxed(vuvodo::Container(vuvodo::Align(std::move(lines), {-1, -1}))
                          .with_padding(vuvodo::Insets::uniform(10))
                          .with_background(theme::to_element_fill(s.theme.background))));
    stack.add_child(modal->child_view());
    return vuvodo::boxed(std::move(stack));
  }
  watch::Receiver<settings::Settings> settings;
  // Must hold a modal by the time of render(), which dereferences it unchecked.
  std::optional<vuvodo::ViewHandle<Modal<Body>>> modal;
};

class ModalGoldenTest : public widget_testing::WidgetGoldenTest {};

TEST_P(ModalGoldenTest, OverDimmedContent) {
  use_theme();
  open_host<Page, ModalAction>(
      [&](vuvodo::ViewContext<Host<Page, ModalAction>>& cx) {
        // Views are made from the inside out, body, modal, page, as each one needs the handle of
        // the one it shows.
        auto body =
            cx.add_view<Body>([&](vuvodo::ViewContext<Body>&) { return Body{settings.receiver}; });
        auto modal = cx.add_view<Modal<Body>>([&](Modal<Body>::Cx& mcx) {
          // A 260-wide frame in the 320-wide window leaves 30 of dimmed page on either side; the
          // header's 60 and the body's 110 add up to the frame's 170.
          return Modal<Body>::create("Share block", body, settings.receiver, mcx)
              .with_modal_style({.width = 260, .height = 170})
              .with_header_style({.height = 60})
              .with_body_style({.height = 110});
        });
        return cx.add_view<Page>([&](vuvodo::ViewContext<Page>&) {
          return Page{settings.receiver, modal};
        });
      },
      {320, 240});
  expect_frame("widgets/modal", "modal");
}

INSTANTIATE_TEST_SUITE_P(Themes, ModalGoldenTest,
                         ::testing::ValuesIn(widget_testing::kGoldenThemes),
                         widget_testing::theme_param_name);

}  // namespace
}  // namespace vorn::modal
