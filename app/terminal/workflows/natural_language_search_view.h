#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/editor/view/editor_view_event.h"
#include "app/services/server/natural_language_request.h"
#include "app/services/server/server_api.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "ui/common/accessibility_content.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::workflows::natural_language_search_view {

namespace stage {
struct Initial {
  friend bool operator==(const Initial&, const Initial&) = default;
};
struct Generating {
  std::string prompt;
  friend bool operator==(const Generating&, const Generating&) = default;
};
struct Generated {
  std::string prompt;
  std::string command;
  friend bool operator==(const Generated&, const Generated&) = default;
};
struct Error {
  std::string message;
  friend bool operator==(const Error&, const Error&) = default;
};
}  // namespace stage

// Where a search stands.
using NaturalLanguageSearchStage =
    std::variant<stage::Initial, stage::Generating, stage::Generated, stage::Error>;

// What the announcement of a stage says; the same text the screen reader gets on focus.
vuvodo::AccessibilityContent stage_accessibility_contents(const NaturalLanguageSearchStage& stage);

// The message shown for a failed request, the log record written for it and whether it timed
// out.
struct NaturalLanguageFailure {
  std::string message;
  std::string log_record;
  bool timed_out = false;
};
NaturalLanguageFailure describe_failure(const server::NaturalLanguageRequestError& error);

enum class NaturalLanguageSearchViewAction : std::uint8_t {
  Close = 0,
  InputCommand = 1,
  // The info icon: the feature's documentation page in the browser.
  LearnMore = 2,
};
std::string_view debug_text(NaturalLanguageSearchViewAction action);

namespace event {
struct Close {};
struct InputCommand {
  std::string command;
};
}  // namespace event
using NaturalLanguageSearchEvent = std::variant<event::Close, event::InputCommand>;

// The panel feature that turns a sentence typed into the panel's query into a shell command by
// asking the service; the command goes to the input only when the user inserts it.
class NaturalLanguageSearchView {
 public:
  using Event = NaturalLanguageSearchEvent;
  using Action = NaturalLanguageSearchViewAction;
  using Cx = vuvodo::ViewContext<NaturalLanguageSearchView>;

  NaturalLanguageSearchView(watch::Receiver<settings::Settings> settings,
                            std::shared_ptr<const server::ServerApi> server_api)
      : settings(std::move(settings)), server_api(std::move(server_api)) {}

  // View.
  static std::string_view ui_name() { return "NaturalLanguageSearchView"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx);
  vuvodo::AccessibilityContent accessibility_contents() const;
  void handle_action(NaturalLanguageSearchViewAction action, Cx& cx);

  static std::string_view placeholder_editor_text() { return " What do you need to do?"; }
  void handle_editor_event(const editor::EditorViewEvent& event, std::string_view text, Cx& cx);
  void handle_settings_update(const settings::Settings& next, const settings::Settings& previous,
                              Cx& cx);
  void close(Cx& cx);

  // The answer to request `request`; any other than the latest one is dropped.
  void on_command_generated(std::uint64_t request,
                            tl::expected<std::string, server::NaturalLanguageRequestError> result,
                            Cx& cx);

  watch::Receiver<settings::Settings> settings;
  std::shared_ptr<const server::ServerApi> server_api;
  NaturalLanguageSearchStage stage = stage::Initial{};
  vuvodo::MouseStateHandle input_button_mouse_state;
  vuvodo::MouseStateHandle learn_more_mouse_state;
  // Counts requests and closes: an answer belongs to the search it was asked in.
  std::uint64_t request_generation = 0;

 private:
  void start_request(std::string prompt, Cx& cx);
  void insert_command(bool from_keyboard, Cx& cx);
};

}  // namespace vorn::workflows::natural_language_search_view

template <>
struct fmt::formatter<
    vorn::workflows::natural_language_search_view::NaturalLanguageSearchViewAction>
    : fmt::formatter<std::string_view> {
  auto format(vorn::workflows::natural_language_search_view::NaturalLanguageSearchViewAction action,
              format_context& cx) const {
    return fmt::formatter<std::string_view>::format(
        vorn::workflows::natural_language_search_view::debug_text(action), cx);
  }
};
