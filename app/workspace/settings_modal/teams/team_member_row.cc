/*
 * Builds the rows of the team member list, each with an email and, where the viewer may ask for
 * it, a remove button. render_member_rows makes just the rows of a requested range and passes each
 * one its index in the whole list. A click on the button only dispatches RemoveUserFromTeam; the
 * list is not changed here.
 */
#include "app/workspace/settings_modal/teams/team_member_row.h"

#include <algorithm>

#include "app/settings/theme/element_fill.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/text.h"

namespace vorn::settings_modal {
namespace {

// Compares lengths too, so a mere prefix does not match. Only A to Z are folded, whatever the
// locale; other bytes, such as those of accented letters in UTF-8, must be identical.
bool same_ascii_letters(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

}  // namespace

bool shows_remove_button(const MemberListLook& look, const std::string& member_email) {
  return look.viewer_is_creator && !same_ascii_letters(member_email, look.viewer_email);
}

vuvodo::Container render_member_row(size_t index, const teams::TeamMember& member,
                                    const vuvodo::MouseStateHandle& remove_button,
                                    const MemberListLook& look) {
  vuvodo::Flex row = vuvodo::Flex::row()
                         .with_main_axis_size(vuvodo::MainAxisSize::Max)
                         .with_main_axis_alignment(vuvodo::MainAxisAlignment::SpaceBetween)
                         .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center);
  row.add_child(vuvodo::boxed(vuvodo::Text(member.email, look.font_family, look.font_size)
                                  .with_line_height_ratio(1.2f)
                                  .with_color(look.text_color.into_solid())));
  if (shows_remove_button(look, member.email)) {
    // Both ids are copied into the action, so a later click does not depend on `member` or `look`
    // still existing.
    const TeamsPageAction remove{
        TeamsPageAction::RemoveUserFromTeam{.user_id = member.id, .team_id = look.team_id}};
    row.add_child(vuvodo::boxed(
        look.builder.animated_button(remove_button, "svg/close.svg", std::nullopt, 20)
            .build()
            .on_click([remove](vuvodo::EventContext& cx, const vuvodo::AppContext&,
                               vuvodo::Vector2F) { cx.dispatch_typed_action(remove); })));
  }
  vuvodo::Container container =
      vuvodo::Container(std::move(row)).with_padding(vuvodo::Insets::uniform(10));
  // Uses the index in the whole list, so a row keeps its stripe while scrolling: a range starting
  // at 3 begins with an unstriped row.
  if (index % 2 == 0) {
    container = std::move(container).with_background(theme::to_element_fill(look.stripe));
  }
  return container;
}

std::vector<vuvodo::ElementBox> render_member_rows(
    vuvodo::ItemRange range, const std::vector<teams::TeamMember>& members,
    const std::vector<vuvodo::MouseStateHandle>& remove_buttons, const MemberListLook& look) {
  // With a range of 0 to 10, eight members and six button states, six rows come out. A start at or
  // beyond this end gives an empty result.
  const size_t end = std::min({range.end, members.size(), remove_buttons.size()});
  std::vector<vuvodo::ElementBox> rows;
  for (size_t index = range.start; index < end; ++index) {
    rows.push_back(
        vuvodo::boxed(render_member_row(index, members[index], remove_buttons[index], look)));
  }
  return rows;
}

}  // namespace vorn::settings_modal
