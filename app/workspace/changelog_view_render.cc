/*
 * Draws the changelog view from the settings and the state the view already holds; nothing is
 * fetched or changed here. With no sections it is a single message, otherwise a column of header,
 * fixed-height body and link. `entered_` decides whether that body is the editor or the formatted
 * list.
 */
#include <utility>

#include "app/workspace/changelog_view.h"
#include "ui/elements/clipped_scrollable.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/flex.h"
#include "ui/elements/size_constraint.h"
#include "ui/elements/text.h"
#include "ui/ui_components/link.h"

namespace vorn::workspace {
namespace {

constexpr float kChangelogBoxHeight = 400;
constexpr std::string_view kChangelogPage = "https://docs.vorn.dev/help/changelog";

}  // namespace

vuvodo::ElementBox ChangelogView::render(const vuvodo::AppContext&) const {
  const auto snapshot = settings_.read();
  const settings::Settings& current = *snapshot;
  const ui_builder::UiBuilder& builder = current.ui_builder;
  const std::vector<autoupdate::Section> sections = sections_to_show();
  // The message stands alone, without header or link. Preview has a section of its own even with
  // no changelog, so it does not get here.
  if (sections.empty()) {
    return vuvodo::boxed(
        builder
            .paragraph(std::string(changelog_unavailable_text()))
            .build());
  }
  const base::ColorU text_color =
      builder.theme.main_text_color(builder.overlay_background()).into_solid();
  vuvodo::Flex column =
      vuvodo::Flex::column().with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch);
  column.add_child(vuvodo::boxed(
      vuvodo::Container(vuvodo::Text(header_text(), current.ui_font_family, current.ui_font_size)
                            .with_color(text_color)
                            .with_line_height_ratio(1.2f))
          .with_padding(vuvodo::Insets::uniform(8))));

  vuvodo::ElementBox body;
  // The editor's text is not written here; it must already be in place when `entered_` is set.
  if (entered_) {
    body = vuvodo::boxed(builder.text_input(editor_).build());
  } else {
    vuvodo::Flex list =
        vuvodo::Flex::column().with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch);
    for (size_t i = 0; i < sections.size(); ++i) {
      vuvodo::Flex section =
          vuvodo::Flex::column().with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch);
      section.add_child(vuvodo::boxed(builder.paragraph(sections[i].title).build()));
      section.add_child(vuvodo::boxed(builder.list(sections[i].items, true).build()));
      // The first section sits 5 below the top of the list, and later ones are set off by 20.
      list.add_child(vuvodo::boxed(vuvodo::Container(std::move(section))
                                       .with_padding({.top = i == 0 ? 5.0f : 20.0f, .left = 20})));
    }
    // The scroll state belongs to the view, so the position outlasts the element tree, which is
    // built anew on each render.
    body = vuvodo::boxed(vuvodo::ClippedScrollable(scroll_state_, vuvodo::boxed(std::move(list))));
  }
  // Equal minimum and maximum height keep the body at 400 for short and long text alike, so the
  // link stays put when the editor replaces the list.
  column.add_child(vuvodo::boxed(vuvodo::ConstrainedBox(
      {{0, kChangelogBoxHeight}, {vuvodo::kUnbounded, kChangelogBoxHeight}}, std::move(body))));

  const ui_builder::LinkStyles styles = builder.link_styles();
  vuvodo::ui_components::Link link{.text = "View All Changelogs",
                                   .url = std::string(kChangelogPage),
                                   .default_style = styles.normal,
                                   .hovered_style = styles.hovered,
                                   .clicked_style = styles.clicked,
                                   .mouse_state = link_state_};
  column.add_child(vuvodo::boxed(
      vuvodo::Container(std::move(link).build()).with_padding(vuvodo::Insets::uniform(8))));
  return vuvodo::boxed(std::move(column));
}

}  // namespace vorn::workspace
