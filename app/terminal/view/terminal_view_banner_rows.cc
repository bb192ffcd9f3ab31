// What the view draws of its banners: the inline rows between blocks and the notice banner
// above the block list.

#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "app/terminal/elements/block_list_element.h"
#include "app/terminal/view/block_label.h"
#include "app/terminal/view/block_list_composition.h"
#include "app/terminal/view/block_prompt.h"
#include "app/terminal/view/bookmark_button.h"
#include "app/terminal/view/inline_banner_contents.h"
#include "app/terminal/view/terminal_view.h"
#include "ui/core/action_registry.h"

namespace vorn::terminal {
namespace {

constexpr std::string_view kKnownIssuesPage = "https://docs.vorn.dev/help/known-issues";
constexpr std::string_view kSshTroubleshootingPage = "https://docs.vorn.dev/help/known-issues#ssh";

}  // namespace

// Makes both notice views and keeps their handles in notify_, each with a subscription that clears
// the condition behind it. Making them shows nothing: render_notice_banner draws a notice only
// while its own flag is set, so the handles can sit here unused for as long as the shell behaves.
void TerminalView::create_notice_banners(Cx& cx) {
  const auto make = [&](std::string text, std::string_view url) {
    auto banner = cx.add_typed_action_view<banner::Banner>(
        [&](vuvodo::ViewContext<banner::Banner>& banner_cx) {
          // The text is moved and the link copied into a string of its own, so the banner holds no
          // view into this function's arguments.
          return banner::Banner::create(settings_,
                                        {banner::BannerItem::text(std::move(text)),
                                         banner::BannerItem::link("More info", std::string(url))},
                                        banner_cx);
        });
    return banner;
  };
  notify_.slow_start_banner =
      make("Seems like your shell is taking a while to start...", kKnownIssuesPage);
  notify_.completions_banner =
      make("Seems like your completions are not working...", kSshTroubleshootingPage);
  // Closing a notice hides it until the condition comes again.
  cx.subscribe_to_view(*notify_.slow_start_banner,
                       [](TerminalView& view, const auto&, const banner::BannerAction&, Cx& cx) {
                         // The handler does not look at which action arrived: whatever the banner
                         // emits clears the flag. The view stays in notify_, so setting the flag
                         // again is enough to bring the same notice back.
                         view.bootstrap_slow_banner_pending_ = false;
                         cx.notify();
                       });
  cx.subscribe_to_view(*notify_.completions_banner,
                       [](TerminalView& view, const auto&, const banner::BannerAction&, Cx& cx) {
                         view.notify_.control_master_error = false;
                         cx.notify();
                       });
}

// Shows at most one notice, the slow start before the completions one. With both flags set, the
// second appears on the render after the first is closed. The handle checks cover a render that
// comes before create_notice_banners has run.
std::optional<vuvodo::ElementBox> TerminalView::render_notice_banner() const {
  if (bootstrap_slow_banner_pending_ && notify_.slow_start_banner) {
    return notify_.slow_start_banner->child_view();
  }
  if (notify_.control_master_error && notify_.completions_banner) {
    return notify_.completions_banner->child_view();
  }
  return std::nullopt;
}

// Gathers the rows by banner id, the key under which the block list holds each banner's place.
// State in notify_ may outlive its place in the list; such a banner is left out here without being
// removed from notify_.
std::map<uint64_t, vuvodo::ElementBox> TerminalView::render_inline_banners(
    const settings::Settings& settings) const {
  std::map<uint64_t, vuvodo::ElementBox> rows;
  // Only banners the block list still holds are drawn; a clear takes them all. The model is
  // locked only when there is a banner to look for.
  std::optional<std::map<uint64_t, size_t>> shown;
  // The first call fills the position map and later calls reuse it, so one render looks up the
  // list at most once. The lock is a temporary that ends with its statement, so the row itself is
  // built without holding the model.
  const auto add = [&](uint64_t id, InlineBannerKind kind, InlineBannerContent content) {
    if (!shown) shown = model_->lock()->block_list().banner_positions();
    if (!shown->contains(id)) return;
    rows.insert_or_assign(id, render_inline_block_list_banner(kind, std::move(content), settings));
  };
  if (const auto* discovery = std::get_if<DiscoveryBannerShown>(&notify_.discovery)) {
    add(discovery->banner_id, InlineBannerKind::Prominent,
        discovery_banner_content(*discovery, settings));
  }
  if (const auto* error = std::get_if<ErrorBannerShown>(&notify_.error)) {
    // There are three cases: no pending error gives false, a pending error holding a value gives
    // false, and a pending entry with nothing inside gives true. Testing only the outer optional
    // would merge the last two.
    const bool permission_lost =
        notify_.pending_notification_error && !notify_.pending_notification_error->has_value();
    add(error->banner_id, InlineBannerKind::Warning,
        error_banner_content(*error, permission_lost, settings));
  }
  for (const auto& [id, ssh] : notify_.ssh_banners) {
    add(id, ssh_banner_kind(ssh), ssh_banner_content(ssh, settings));
  }
  for (const auto& [id, correction] : notify_.correction_banners) {
    add(id, InlineBannerKind::Quiet, correction_banner_content(correction, settings));
  }
  return rows;
}

// Builds the element first and locks the model for composing afterwards. The order matters because
// render_inline_banners takes the same lock for itself while the element is being built.
vuvodo::ElementBox TerminalView::render_block_list_element(const TerminalViewRenderContext& context,
                                                           const settings::Settings& settings,
                                                           const vuvodo::AppContext&) const {
  auto element = std::make_unique<BlockListElement>(with_block_hover(
      BlockListElement(
          model_, context, block_list_mouse_states_, settings,
          // Blocks without the shell's own prompt show the built-in one, a single line, in
          // the rows their height keeps for it.
          [settings = settings_.read(), sessions = sessions_, padding = size_info_.padding_x](
              const std::vector<BlockIndex>& indices, const BlockListMouseStates&,
              const TerminalModel& model, const vuvodo::AppContext& app) {
            // One label is pushed for each index, in the order given, so the result lines up with
            // the indices. The model comes in as an argument, so this callback must read it from
            // there and not lock it again.
            std::vector<vuvodo::ElementBox> labels;
            labels.reserve(indices.size());
            const BlockList& blocks = model.block_list();
            for (const BlockIndex index : indices) {
              labels.push_back(render_label_element(
                  index, blocks, block_prompt(blocks, app.model(sessions), index), std::nullopt,
                  *settings, padding));
            }
            return labels;
          },
          [bookmarked = bookmarks_.indices(), settings = settings_.read()](
              const std::vector<BlockIndex>& indices, std::optional<BlockIndex> hovered,
              const BlockListMouseStates& states) {
            // The bookmarks and settings are those captured when this element was built. A later
            // toggle shows only after another render, which is why bookmark changes end with a
            // notify.
            return render_bookmark_elements(indices, hovered, states, bookmarked, *settings);
          },
          screen_layout_channel_.sender())
          .with_inline_banners(render_inline_banners(settings))));
  // The frame holds a pointer to bookmarks_ instead of a copy, so it must not outlive this view;
  // here it lives only for the call below.
  const BlockListFrame frame{visible_height_, size_info_.cell_height, &bookmarks_,
                             block_list_scroll_state_};
  return compose_block_list(std::move(element), model_->lock()->block_list(), frame, settings);
}

}  // namespace vorn::terminal
