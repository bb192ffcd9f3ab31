#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/settings/teams/team.h"
#include "app/settings/theme/fill.h"
#include "app/settings/ui_builder/ui_builder.h"
#include "app/workspace/settings_modal/teams/teams_page_action.h"
#include "ui/elements/container.h"
#include "ui/elements/mouse_state.h"
#include "ui/elements/uniform_list.h"
#include "ui/fonts/font_id.h"

namespace vorn::settings_modal {

// What the Teams page fixes for its whole member list at each render.
struct MemberListLook {
  vuvodo::fonts::FamilyId font_family{};
  float font_size = 11.0f;
  theme::Fill text_color = theme::Fill::solid({255, 255, 255, 255});
  bool viewer_is_creator = false;
  std::string viewer_email;
  ui_builder::UiBuilder builder;
  int64_t team_id = 0;
  theme::Fill stripe = theme::Fill::solid({0, 0, 0, 51});
};

// Whether the viewer may ask to remove `member_email`: only the team's creator, never for
// their own address, whatever its letter case. The server still decides.
bool shows_remove_button(const MemberListLook& look, const std::string& member_email);

// The row at `index` of the whole list: the email at the left, the remove button at the right,
// striped when the index is even.
vuvodo::Container render_member_row(size_t index, const teams::TeamMember& member,
                                    const vuvodo::MouseStateHandle& remove_button,
                                    const MemberListLook& look);

// The rows of `range`, stopping where the members or their button states run out.
std::vector<vuvodo::ElementBox> render_member_rows(
    vuvodo::ItemRange range, const std::vector<teams::TeamMember>& members,
    const std::vector<vuvodo::MouseStateHandle>& remove_buttons, const MemberListLook& look);

}  // namespace vorn::settings_modal
