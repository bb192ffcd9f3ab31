/*
 * Fetches the changelog for this release, shows it in an embedded editor and reports the outcome
 * through events. A request moves the state from not loaded to fetching, and the result moves it
 * to loaded or back to not loaded, so a failure can be retried while a success is kept and reused.
 * Focus passes between the view and its editor: the enter action goes in, and Escape comes back
 * out. What is announced on focus depends on the same state.
 */
#include "app/workspace/changelog_view.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "app/config/channel_state.h"
#include "app/editor/buffer.h"
#include "base/logging.h"
#include "ui/common/keystroke.h"
#include "ui/core/spawn.h"
#include "ui/ui_components/accessibility_announcement.h"

namespace vorn::workspace {
namespace {

using vuvodo::ui_components::AccessibilityRole;
using vuvodo::ui_components::internal_accessibility_content;


// The static holds the logger's shared pointer for the rest of the program, which keeps the
// returned reference valid.
spdlog::logger& changelog_view_log() {
  static const auto logger = base::logger("vorn::changelog_view");
  return *logger;
}

}  // namespace

std::string_view changelog_unavailable_text() {
  // An empty versions address means a retry could not help, so the text does not suggest one.
  if (channel::ChannelState::channel_versions_url().empty()) {
    return "This build has no release source to read a changelog from.";
  }
  return "Sorry, we weren't able to fetch the latest changelog. Please try again with an internet "
         "connection.";
}

std::string changelog_date_text(const autoupdate::Changelog& changelog) {
  static constexpr std::array<std::string_view, 12> kMonthNames = {
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  // The wall-clock day in the offset the date was written in.
  const auto day =
      std::chrono::floor<std::chrono::days>(changelog.date.instant + changelog.date.offset);
  const std::chrono::year_month_day date{day};
  // Months count from 1 and the array from 0, hence the subtraction. The day is padded to two
  // places, so the 5th is printed with an extra space before it.
  return fmt::format("{} {:>2}, {}", kMonthNames[static_cast<unsigned>(date.month()) - 1],
                     static_cast<unsigned>(date.day()), static_cast<int>(date.year()));
}

ChangelogView::ChangelogView(watch::Receiver<settings::Settings> settings, Fetch fetch,
                             channel::Channel channel, std::string release_tag,
                             vuvodo::ViewHandle<editor::EditorView> editor)
    : settings_(std::move(settings)),
      fetch_(std::move(fetch)),
      channel_(channel),
      release_tag_(std::move(release_tag)),
      editor_(std::move(editor)) {}

ChangelogView ChangelogView::create(watch::Receiver<settings::Settings> settings,
                                    watch::Receiver<settings::Lifecycle> lifecycle, Fetch fetch,
                                    channel::Channel channel, std::string release_tag, Cx& cx) {
  // `settings` is used here and by the editor closure below, so it may be moved into the view only
  // at the end.
  settings.notify_view_on_change(cx);
  auto buffer = cx.add_model<editor::Buffer>(
      [](vuvodo::ModelContext<editor::Buffer>&) { return editor::Buffer(0, ""); });
  auto editor = cx.add_typed_action_view<editor::EditorView>([&](editor::EditorView::Cx& ecx) {
    return editor::EditorView::for_buffer(buffer, std::nullopt, settings, lifecycle, false, ecx);
  });
  // Escape in the changelog's text hands the focus back to the changelog.
  cx.subscribe_to_view(editor, [](ChangelogView&, const auto&,
                                  const editor::EditorViewEvent& event, Cx& cx) {
    if (std::holds_alternative<editor::view_event::Escape>(event)) cx.focus_self();
  });
  return ChangelogView(std::move(settings), std::move(fetch), channel, std::move(release_tag),
                       std::move(editor));
}

vuvodo::Context ChangelogView::keymap_context(const vuvodo::AppContext&) const {
  vuvodo::Context context;
  context.set.insert("changelog");
  return context;
}

// Starts a fetch only from the not-loaded state. A loaded changelog is reported again at once with
// the new request's type. A request made during a fetch returns without an event of its own; the
// event that follows carries the type of the request that began the fetch.
void ChangelogView::check_for_changelog(ChangelogRequestType request, Cx& cx) {
  switch (state_) {
    case ChangelogState::Fetching:
      return;
    case ChangelogState::Loaded:
      cx.notify();
      cx.emit(Event{true, request, changelog_});
      return;
    case ChangelogState::NotLoaded:
      break;
  }
  // Set before the spawn, so that a further request finds the fetch under way and does not start a
  // second one.
  state_ = ChangelogState::Fetching;
  // The task gets a copy of `fetch_`, which leaves the view's own in place for a later retry.
  cx.spawn([fetch = fetch_] { return fetch(); },
           [request](ChangelogView& self, base::Result<std::optional<autoupdate::Changelog>> result,
                     Cx& cx) { self.handle_changelog_check(request, std::move(result), cx); });
}

void ChangelogView::handle_changelog_check(
    ChangelogRequestType request, base::Result<std::optional<autoupdate::Changelog>> result,
    Cx& cx) {
  // Two outcomes count as not loaded: the fetch failed, or it succeeded but found no changelog.
  // They differ only in the log level; the event is the same for both.
  if (!result || !*result) {
    state_ = ChangelogState::NotLoaded;
    changelog_.reset();
    if (!result) {
      changelog_view_log().warn("Error checking for changelog {}", result.error().to_string());
    } else {
      changelog_view_log().info("No changelog found for current version and channel");
    }
    cx.notify();
    cx.emit(Event{false, request, std::nullopt});
    return;
  }
  state_ = ChangelogState::Loaded;
  // The first dereference opens the result and the second the optional, both known to hold a value
  // after the check above. The editor is filled from `changelog_`, so this assignment has to come
  // before `show_in_editor`.
  changelog_ = std::move(**result);
  show_in_editor(cx);
  cx.notify();
  cx.emit(Event{true, request, changelog_});
}

void ChangelogView::show_in_editor(Cx& cx) {
  // Without a changelog the text is empty, so the editor is left blank.
  const std::string text = changelog_ ? autoupdate::changelog_text(*changelog_) : std::string();
  cx.update_view(editor_, [&](editor::EditorView& editor, editor::EditorView::Cx& ecx) {
    editor.clear_buffer(ecx);
    editor.set_buffer_text(text, ecx);
  });
}

void ChangelogView::handle_action(const EnterChangelog&, Cx& cx) {
  entered_ = true;
  // Refills the editor from the stored changelog, so each entry starts from the full text, with
  // the cursor then put at its beginning.
  if (state_ == ChangelogState::Loaded) show_in_editor(cx);
  cx.update_view(editor_, [](editor::EditorView& editor, editor::EditorView::Cx& ecx) {
    editor.move_cursor_to_point({0, 0}, ecx);
  });
  cx.focus(editor_);
  cx.notify();
}

void ChangelogView::on_focus(Cx& cx) {
  // Focus on the view itself means the reader is no longer inside the text, so this undoes what
  // `EnterChangelog` set.
  entered_ = false;
  cx.notify();
  if (state_ == ChangelogState::Loaded) {
    // The keys as this keyboard presses them ("Ctrl+Shift+I"), not as the binding writes them.
    cx.app().announce_action(internal_accessibility_content(
        "What's new in Vorn?",
        fmt::format("Press {} to inspect the changelog, escape to close it.",
                    vuvodo::Keystroke::parse(kEnterKeystroke)->displayed()),
        AccessibilityRole::Help));
  } else {
    cx.app().announce_action(internal_accessibility_content(
        changelog_unavailable_text(), "Press escape to close.", AccessibilityRole::Help));
  }
}

// The Preview section comes first and does not depend on a fetch, so on that channel the list is
// non-empty even before a changelog has loaded.
std::vector<autoupdate::Section> ChangelogView::sections_to_show() const {
  std::vector<autoupdate::Section> sections;
  if (channel_ == channel::Channel::Preview) {
    sections.push_back(
        {"Preview-exclusive features",
         {"SSH wrapper banner: A small banner will appear when running SSH through Vorn's SSH "
          "wrapper to clarify that SSH is not being invoked directly.",
          "Tab-completion icons: Items in the tab completion dialog now include icons to "
          "highlight the item type (e.g.: command-line flag, git branch)."}});
  }
  if (changelog_) {
    sections.insert(sections.end(), changelog_->sections.begin(), changelog_->sections.end());
  }
  return sections;
}

// The tag is known from construction, so the header has text before any changelog arrives; the
// date joins it once one is loaded.
std::string ChangelogView::header_text() const {
  return release_tag_ + " " + (changelog_ ? changelog_date_text(*changelog_) : std::string());
}

}  // namespace vorn::workspace
