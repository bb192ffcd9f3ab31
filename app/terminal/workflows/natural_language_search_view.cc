/*
 * Runs the natural-language command search as a small state machine held in stage: Initial,
 * Generating, then Generated or Error. Enter in the query field starts a request, whose reply
 * comes back to on_command_generated. Accepting a result emits the command and then closes;
 * closing resets the stage and emits Close for the host to act on. request_generation ties replies
 * to requests, so a late answer can't change a search that has moved on.
 */
#include "app/terminal/workflows/natural_language_search_view.h"

#include <utility>

#include "app/config/web_pages.h"
#include "app/services/server/quoted_literal.h"
#include "app/services/server/usage_event.h"
#include "app/services/telemetry/telemetry_event.h"
#include "base/logging.h"
#include "ui/common/linux_key_bindings.h"
#include "ui/ui_components/accessibility_announcement.h"

namespace vorn::workflows::natural_language_search_view {
namespace {

using server::NaturalLanguageRequestError;
using vuvodo::ui_components::AccessibilityRole;
using vuvodo::ui_components::internal_accessibility_content;

// The static keeps the logger alive for the rest of the program, which makes the returned
// reference valid for callers.
spdlog::logger& natural_language_log() {
  static const auto logger = base::logger("vorn::workflows::natural_language_search_view");
  return *logger;
}

vuvodo::AccessibilityContent closed_announcement() {
  return internal_accessibility_content("Closed natural language command generation.", std::nullopt,
                                        AccessibilityRole::Action);
}

// Settings updates redraw the view only when one of these parts differs; a theme part that is to
// affect this view has to be added here.
bool natural_language_theme_differs(const theme::VornTheme& a, const theme::VornTheme& b) {
  return a.background != b.background || a.accent != b.accent || a.foreground != b.foreground ||
         a.background_image != b.background_image || a.details != b.details ||
         a.terminal_colors != b.terminal_colors;
}

}  // namespace

vuvodo::AccessibilityContent stage_accessibility_contents(const NaturalLanguageSearchStage& stage) {
  if (std::holds_alternative<stage::Initial>(stage)) {
    return internal_accessibility_content(
        "Type a command in natural language.",
        "Type in natural language and press enter to begin search. This feature requires "
        "network.",
        AccessibilityRole::MenuItem);
  }
  if (std::holds_alternative<stage::Generating>(stage)) {
    return internal_accessibility_content("Generating command...", std::nullopt,
                                          AccessibilityRole::MenuItem);
  }
  if (const auto* generated = std::get_if<stage::Generated>(&stage)) {
    return internal_accessibility_content(
        "Command generated: " + generated->command,
        "Press " + vuvodo::displayed_binding("cmd-enter") +
            " to enter this command into the input editor or escape to close the view.",
        AccessibilityRole::MenuItem);
  }
  // Only Error is left at this point. std::get throws for any other alternative, so a new stage
  // needs a branch above.
  return internal_accessibility_content(
      "Error occured when generating command: " + std::get<stage::Error>(stage).message,
      std::nullopt, AccessibilityRole::MenuItem);
}

// Splits a failure into the message shown to the user, the record for the log and the timed-out
// flag sent with the usage event. The flag is true only for an HTTP timeout.
NaturalLanguageFailure describe_failure(const NaturalLanguageRequestError& error) {
  if (const auto* http = std::get_if<NaturalLanguageRequestError::Http>(&error.kind)) {
    if (http->error.kind == base::http::Error::Kind::Timeout) {
      return {"Request timed out. Please try again.", "Timed out: " + http->error.message, true};
    }
    // A retry gets the same answer: the refusal is named instead.
    if (http->error.kind == base::http::Error::Kind::TooLarge) {
      return {http->error.message + ".", "Network error: " + http->error.message, false};
    }
    return {"An error occurred when requesting server. Please try again.",
            "Network error: " + http->error.message, false};
  }
  if (const auto* other = std::get_if<NaturalLanguageRequestError::Other>(&error.kind)) {
    // The user gets a fixed sentence; the error's own text goes to the log record alone, passed
    // through quoted_literal.
    return {"An error occurred while trying to generate a command. Please try again.",
            "Error occurred when generating command: " + server::quoted_literal(other->message),
            false};
  }
  return {"Input exceeds character limit. Please try again.",
          "Error occurred when generating command: too many characters", false};
}

std::string_view debug_text(NaturalLanguageSearchViewAction action) {
  switch (action) {
    case NaturalLanguageSearchViewAction::Close:
      return "Close";
    case NaturalLanguageSearchViewAction::InputCommand:
      return "InputCommand";
    case NaturalLanguageSearchViewAction::LearnMore:
      return "LearnMore";
  }
  return "Close";
}

void NaturalLanguageSearchView::on_focus(Cx& cx) {
  cx.app().announce_action(accessibility_contents());
}

vuvodo::AccessibilityContent NaturalLanguageSearchView::accessibility_contents() const {
  return internal_accessibility_content(
      "Natural language command search.",
      "Enter natural language sentences to generate command. For example, you could type "
      "'archive myfolder with tar'. Press enter to proceed to generating command. Press escape to "
      "close.",
      AccessibilityRole::Textarea);
}

void NaturalLanguageSearchView::handle_action(NaturalLanguageSearchViewAction action, Cx& cx) {
  switch (action) {
    case NaturalLanguageSearchViewAction::InputCommand:
      // With from_keyboard false, the command is inserted without the acceptance event and the
      // "Inserted" announcement.
      insert_command(/*from_keyboard=*/false, cx);
      return;
    case NaturalLanguageSearchViewAction::Close:
      // The announcement is made here because close makes none. insert_command also ends in close,
      // and there a "Closed" message would follow the one about the inserted command.
      cx.app().announce_action(closed_announcement());
      close(cx);
      return;
    case NaturalLanguageSearchViewAction::LearnMore: {
      const std::string url =
          std::string(web_pages::kDocumentationUrl) + "features/ai-command-search";
      // A failed launch is only logged; the search keeps its stage either way.
      if (auto opened = cx.app().platform->open_url(url); !opened) {
        natural_language_log().info("Failed to launch web browser {}", opened.error().to_string());
      }
      return;
    }
  }
}

void NaturalLanguageSearchView::handle_editor_event(const editor::EditorViewEvent& event,
                                                    std::string_view text, Cx& cx) {
  namespace view_event = editor::view_event;
  if (std::holds_alternative<view_event::Enter>(event)) {
    // Enter is ignored while a request is under way, so repeated presses don't start a second one.
    if (std::holds_alternative<stage::Generating>(stage)) return;
    // A result for this very prompt is already on show. After generating for "list files", Enter
    // on the same text does nothing, while Enter on "list all files" starts a new request. From
    // Error the same text is sent again, which is how a retry works.
    if (const auto* generated = std::get_if<stage::Generated>(&stage);
        generated != nullptr && generated->prompt == text) {
      return;
    }
    if (text.empty()) return;
    // The stage changes before the announcement, which describes it, and before the request, whose
    // reply takes the prompt from it.
    stage = stage::Generating{std::string(text)};
    cx.app().announce_action(stage_accessibility_contents(stage));
    // text is only a view of the caller's string, so the request gets a copy of its own that can
    // outlive this call.
    start_request(std::string(text), cx);
    server::send_usage_event(telemetry::events::InitiateNaturalLanguageSearch{}, cx, *server_api);
    cx.notify();
  } else if (std::holds_alternative<view_event::Escape>(event)) {
    cx.app().announce_action(closed_announcement());
    close(cx);
  } else if (std::holds_alternative<view_event::CmdEnter>(event)) {
    insert_command(/*from_keyboard=*/true, cx);
  }
}

void NaturalLanguageSearchView::handle_settings_update(const settings::Settings& next,
                                                       const settings::Settings& previous, Cx& cx) {
  if (natural_language_theme_differs(next.theme, previous.theme)) cx.notify();
}

void NaturalLanguageSearchView::close(Cx& cx) {
  server::send_usage_event(telemetry::events::QuitNaturalLanguageSearch{}, cx, *server_api);
  // A request under way answers a search that is over.
  ++request_generation;
  // The reset comes before the event, so a listener that looks at the view finds it back at
  // Initial.
  stage = stage::Initial{};
  cx.notify();
  cx.emit(event::Close{});
}

void NaturalLanguageSearchView::start_request(std::string prompt, Cx& cx) {
  // Each request carries the counter's value at its start. If the first request gets 1 and the
  // search is closed, the counter moves to 2, and the reply carrying 1 is dropped.
  const std::uint64_t request = ++request_generation;
  cx.spawn(
      [api = server_api, prompt = std::move(prompt)]() mutable {
        return server::generate_command_with_natural_language(*api, std::move(prompt));
      },
      [request](NaturalLanguageSearchView& view,
                tl::expected<std::string, NaturalLanguageRequestError> result,
                Cx& view_cx) { view.on_command_generated(request, std::move(result), view_cx); });
}

void NaturalLanguageSearchView::on_command_generated(
    std::uint64_t request, tl::expected<std::string, NaturalLanguageRequestError> result, Cx& cx) {
  // This must come before anything else: a stale reply, failed or not, may not change the stage,
  // be announced or be counted.
  if (request != request_generation) return;
  if (!result) {
    const NaturalLanguageFailure failure = describe_failure(result.error());
    natural_language_log().error("{}", failure.log_record);
    stage = stage::Error{failure.message};
    cx.app().announce_action(stage_accessibility_contents(stage));
    server::send_usage_event(
        telemetry::events::NaturalLanguageSearchRequestFailed{failure.timed_out}, cx, *server_api);
    cx.notify();
    return;
  }
  // The prompt is read from the stage, so a success that finds any other stage is dropped even
  // when its number is current.
  const auto* generating = std::get_if<stage::Generating>(&stage);
  if (generating == nullptr) return;
  // The new stage is built in full, prompt included, before the assignment destroys the Generating
  // that the pointer refers to. The pointer must not be used after this line.
  stage = stage::Generated{generating->prompt, std::move(*result)};
  cx.app().announce_action(stage_accessibility_contents(stage));
  server::send_usage_event(telemetry::events::GenerateNaturalLanguageSearch{}, cx, *server_api);
  cx.notify();
}

void NaturalLanguageSearchView::insert_command(bool from_keyboard, Cx& cx) {
  const auto* generated = std::get_if<stage::Generated>(&stage);
  // Without a generated command this does nothing: no event is emitted and the view stays open.
  if (generated == nullptr) return;
  // Copied out because generated points into stage, which close replaces.
  std::string command = generated->command;
  if (from_keyboard) {
    server::send_usage_event(telemetry::events::AcceptNaturalLanguageSearchResult{}, cx,
                             *server_api);
    cx.app().announce_action(internal_accessibility_content("Inserted " + command, std::nullopt,
                                                            AccessibilityRole::Menu));
  }
  // The command goes out before close emits Close, so the host is given the text first. The quit
  // usage event sent by close therefore also follows an accepted command.
  cx.emit(event::InputCommand{std::move(command)});
  close(cx);
}

}  // namespace vorn::workflows::natural_language_search_view
