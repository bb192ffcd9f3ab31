#pragma once

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/config/channel.h"
#include "app/editor/view/editor_view.h"
#include "app/services/autoupdate/release_records.h"
#include "app/settings/lifecycle.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "base/error.h"
#include "ui/common/context.h"
#include "ui/core/view_context.h"
#include "ui/elements/clipped_scrollable.h"
#include "ui/elements/mouse_state.h"

namespace vorn::workspace {

enum class ChangelogRequestType { User, Automatic };
enum class ChangelogState { NotLoaded, Fetching, Loaded };

// Shows the running build's changelog under its release tag and date, or, after
// `EnterChangelog`, the same text in an editor where it can be selected and copied.
class ChangelogView {
 public:
  using Cx = vuvodo::ViewContext<ChangelogView>;
  // Reads the running build's changelog; blocks, so it runs on the background pool.
  using Fetch = std::function<base::Result<std::optional<autoupdate::Changelog>>()>;
  struct EnterChangelog {
    friend bool operator==(const EnterChangelog&, const EnterChangelog&) = default;
  };
  using Action = EnterChangelog;
  // The binding of `EnterChangelog`, as binding texts write it.
  static constexpr std::string_view kEnterKeystroke = "cmd-i";
  struct Event {
    bool available = false;
    ChangelogRequestType request = ChangelogRequestType::Automatic;
    // Set when available.
    std::optional<autoupdate::Changelog> changelog = std::nullopt;
  };

  static ChangelogView create(watch::Receiver<settings::Settings> settings,
                              watch::Receiver<settings::Lifecycle> lifecycle, Fetch fetch,
                              channel::Channel channel, std::string release_tag, Cx& cx);

  static std::string_view ui_name() { return "changelog"; }
  vuvodo::Context keymap_context(const vuvodo::AppContext&) const;
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx);
  void handle_action(const EnterChangelog& action, Cx& cx);

  void check_for_changelog(ChangelogRequestType request, Cx& cx);
  void handle_changelog_check(ChangelogRequestType request,
                              base::Result<std::optional<autoupdate::Changelog>> result, Cx& cx);

  ChangelogState changelog_state() const { return state_; }
  const std::optional<autoupdate::Changelog>& changelog() const { return changelog_; }
  bool entered() const { return entered_; }
  const vuvodo::ViewHandle<editor::EditorView>& editor() const { return editor_; }
  // The sections drawn: the Preview channel's own first, then the changelog's.
  std::vector<autoupdate::Section> sections_to_show() const;
  // The release tag, a space and the release date ("September  7, 2022").
  std::string header_text() const;

 private:
  ChangelogView(watch::Receiver<settings::Settings> settings, Fetch fetch, channel::Channel channel,
                std::string release_tag, vuvodo::ViewHandle<editor::EditorView> editor);

  void show_in_editor(Cx& cx);

  watch::Receiver<settings::Settings> settings_;
  Fetch fetch_;
  channel::Channel channel_;
  std::string release_tag_;
  vuvodo::ViewHandle<editor::EditorView> editor_;
  vuvodo::MouseStateHandle link_state_;
  vuvodo::ClippedScrollStateHandle scroll_state_ = std::make_shared<vuvodo::ClippedScrollState>();
  ChangelogState state_ = ChangelogState::NotLoaded;
  std::optional<autoupdate::Changelog> changelog_;
  bool entered_ = false;
};

// A changelog's date in its own UTC offset, as "%B %e, %Y": "September  7, 2022".
std::string changelog_date_text(const autoupdate::Changelog& changelog);

// What the changelog window says when it has no changelog to show: a build without a release
// source has none to read; otherwise the fetch failed.
std::string_view changelog_unavailable_text();

}  // namespace vorn::workspace

template <>
struct fmt::formatter<vorn::workspace::ChangelogView::Event> : fmt::formatter<std::string_view> {
  auto format(const vorn::workspace::ChangelogView::Event& event, format_context& ctx) const {
    return fmt::format_to(
        ctx.out(), "{}({})", event.available ? "ChangelogAvailable" : "NoChangelog",
        event.request == vorn::workspace::ChangelogRequestType::User ? "User" : "Automatic");
  }
};

template <>
struct fmt::formatter<vorn::workspace::ChangelogView::EnterChangelog>
    : fmt::formatter<std::string_view> {
  auto format(const vorn::workspace::ChangelogView::EnterChangelog&, format_context& ctx) const {
    return fmt::format_to(ctx.out(), "EnterChangelog");
  }
};
