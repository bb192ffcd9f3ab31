/*
 * Pins the outward forms of the action types: variant positions, debug texts, independence of
 * copies, and the JSON that telemetry values produce. Expected values are written out literally,
 * so renaming an alternative, reordering a list or changing a text fails here and has to be a
 * deliberate change. The trigger constants are shared between the debug text and JSON tests.
 */
#include "app/terminal/elements/terminal_action.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "app/terminal/elements/visible_rows.h"
#include "app/terminal/model/grid/test_points.h"

namespace vorn::terminal {
namespace {

using testing::at;

namespace ta = terminal_action;
namespace cm = context_menu_action;
using std::chrono::seconds;

// A trigger with a payload; the 90 seconds come out in JSON as secs 90 and nanos 0.
const NotificationsTrigger kFailedAfter90s{
    NotificationsTrigger::LongRunningCommand{false, seconds(90)}};
const NotificationsTrigger kPasswordPrompt{NotificationsTrigger::PasswordPrompt{}};

TEST(TerminalActionTest, VariantsKeepTheirDeclarationOrder) {
  // The indices below act as anchors. An alternative inserted between KeyDown and JumpToBookmark
  // makes the size 63 and moves the last two anchors to 58 and 61, while those up to 36 still
  // hold, so the failing lines show roughly where the list changed.
  EXPECT_EQ(std::variant_size_v<TerminalAction>, 62u);
  EXPECT_EQ(TerminalAction(ta::Scroll{}).index(), 0u);
  EXPECT_EQ(TerminalAction(ta::InsertCommandCorrection{}).index(), 11u);
  EXPECT_EQ(TerminalAction(ta::PageDown{}).index(), 33u);
  EXPECT_EQ(TerminalAction(ta::KeyDown{}).index(), 36u);
  EXPECT_EQ(TerminalAction(ta::JumpToBookmark{}).index(), 57u);
  EXPECT_EQ(TerminalAction(ta::CloseAddTeamWorkflowModal{}).index(), 60u);
  EXPECT_EQ(variant_name(ta::ExpandBlockSelectionBelow{}), "ExpandBlockSelectionBelow");
  EXPECT_EQ(ContextMenuAction(cm::TogglePS1{}).index(), 10u);
}

TEST(TerminalActionTest, DebugTexts) {
  // Shared by the click rows to show how a nested position prints: the screen's name first, then
  // the point inside it.
  const WithinModel<Point> on_alt_screen{WithinModel<Point>::AltScreen{at(2, 5)}};
  const struct {
    TerminalAction action;
    std::string text;
  } cases[] = {
      {ta::Scroll{1.5f}, "Scroll { delta: 1.5 }"},
      {ta::AltScroll{-3}, "AltScroll { delta: -3 }"},
      {ta::JumpToPreviousCommand{7}, "JumpToPreviousCommand { topmost_block: 7 }"},
      {ta::MaybeLinkClick{on_alt_screen, true},
       "MaybeLinkClick { position: AltScreen(Point { row: 2, col: 5 }), cmd_or_middle_click: "
       "true }"},
      {ta::MiddleClick{on_alt_screen},
       "MiddleClick { position: AltScreen(Point { row: 2, col: 5 }) }"},
      {ta::MaybeLinkHover{std::nullopt, FromEditor::Yes},
       "MaybeLinkHover { position: None, from_editor: Yes }"},
      // No blank before the closing brace.
      {ta::MaybeDismissToolTip{true}, "MaybeDismissToolTip { from_keybinding: true}"},
      {ta::InputPromptContextMenu{{4, 12.5f}},
       "InputPromptContextMenu { position_offset_from_prompt: (4, 12.5) }"},
      {ta::BlockSelect{block_select::MouseDown{3}}, "BlockSelect(MouseDown(3))"},
      {ta::BlockHover{}, "BlockHover(Clear)"},
      {ta::ContextMenu{cm::OpenShareModal{4}}, "ContextMenu(OpenShareModal { block_index: 4 })"},
      {ta::ContextMenu{cm::CopyPrompt{prompt_position::Block{2}, PromptPart::GitBranch}},
       "ContextMenu(CopyPrompt { position: Block(2), part: GitBranch })"},
      {ta::ContextMenu{cm::CopyPrompt{prompt_position::Input{}, PromptPart::Pwd}},
       "ContextMenu(CopyPrompt { position: Input, part: Pwd })"},
      {ta::ContextMenu{cm::CopyUrl{"https://example.com"}}, "ContextMenu(CopyUrl)"},
      {ta::NotificationsDiscoveryBanner{
           {NotificationsDiscoveryBannerAction::TurnOn{kPasswordPrompt}}},
       "NotificationsDiscoveryBanner(TurnOn(PasswordPrompt))"},
      {ta::NotificationsDiscoveryBanner{{NotificationsDiscoveryBannerAction::Close{}}},
       "NotificationsDiscoveryBanner(Close)"},
      {ta::NotificationsErrorBanner{NotificationsErrorBannerAction::Close},
       "NotificationsErrorBanner(Close)"},
      {ta::SSHBanner{SSHBannerAction::Settings}, "SSHBanner(Settings)"},
      {ta::BookmarkBlock{2}, "BookmarkBlock(2)"},
      {ta::JumpToBookmark{9}, "JumpToBookmark(9)"},
      // Payloads of texts and bytes never show.
      {ta::KeyDown{"secret"}, "KeyDown"},
      {ta::UserInputSequence{"D"}, "UserInputSequence"},
      {ta::InsertCommandCorrection{"git status"}, "InsertCommandCorrection"},
      {ta::OpenLink{}, "OpenLink"},
      {ta::AddTeamWorkflowButtonClicked{1}, "AddTeamWorkflowButtonClicked"},
      {ta::Paste{}, "Paste"},
  };
  // EXPECT_EQ does not stop the loop, so one run reports every row that differs, and the printed
  // strings identify the row.
  for (const auto& c : cases) {
    EXPECT_EQ(debug_text(c.action), c.text);
  }
}

TEST(TerminalActionTest, VisibleRowsDebugText) {
  // An optional prints as Some(...) or None, so a missing end row stays distinct from row 0.
  EXPECT_EQ(debug_text(VisibleRows{3, std::nullopt}),
            "VisibleRows { start_row: Some(3), end_row: None }");
}

TEST(TerminalActionTest, CopiesOwnTheirTexts) {
  // 64 characters exceed the small-string buffers of the usual standard libraries, so the text
  // lives on the heap, where a copy that merely shared it would be left dangling.
  auto key_down = std::make_unique<TerminalAction>(ta::KeyDown{std::string(64, 'k')});
  auto url = std::make_unique<TerminalAction>(
      ta::ContextMenu{cm::CopyUrl{"https://example.com/" + std::string(64, 'u')}});
  auto file = std::make_unique<TerminalAction>(ta::OpenLink{
      {HighlightedLink::File{{}, false, FileLink{"/tmp/" + std::string(40, 'd'), "a.txt", 3, 4}}}});
  const TerminalAction key_copy = *key_down;
  const TerminalAction url_copy = *url;
  const TerminalAction file_copy = *file;
  // The originals must go before anything is read from the copies; otherwise shared storage would
  // still be alive and the checks below would pass regardless.
  key_down.reset();
  url.reset();
  file.reset();
  EXPECT_EQ(std::get<ta::KeyDown>(key_copy).chars, std::string(64, 'k'));
  EXPECT_EQ(std::get<cm::CopyUrl>(std::get<ta::ContextMenu>(url_copy).action).url,
            "https://example.com/" + std::string(64, 'u'));
  // A reference into file_copy, which lives to the end of the test. Reaching it takes two std::get
  // calls, one for the action and one for the kind of link; a wrong kind throws and fails the
  // test.
  const auto& link = std::get<HighlightedLink::File>(std::get<ta::OpenLink>(file_copy).link.value);
  EXPECT_EQ(link.link.working_directory, "/tmp/" + std::string(40, 'd'));
  EXPECT_EQ(link.link.path, "a.txt");
}

TEST(TerminalActionTest, TelemetryJsonForms) {
  // Checks the exact characters. nlohmann::json sorts object keys by default, so "nanos" comes
  // before "secs" whatever order they were added in.
  EXPECT_EQ(nlohmann::json(kFailedAfter90s).dump(),
            R"({"LongRunningCommand":[false,{"nanos":0,"secs":90}]})");
  // Compares as JSON values, so key order plays no part and the text may put "secs" first.
  EXPECT_EQ(nlohmann::json(kFailedAfter90s),
            nlohmann::json::parse(R"({"LongRunningCommand":[false,{"secs":90,"nanos":0}]})"));
  // An alternative with a payload becomes an object with one key, and one without becomes a bare
  // string; here the second form sits inside the first.
  EXPECT_EQ(nlohmann::json(NotificationsDiscoveryBannerAction{
                NotificationsDiscoveryBannerAction::TurnOn{kPasswordPrompt}}),
            nlohmann::json::parse(R"({"TurnOn":"PasswordPrompt"})"));
  EXPECT_EQ(
      nlohmann::json(telemetry::BlockSelectionDetails{telemetry::BlockSelectionCardinality::One,
                                                      telemetry::BlockSelectionDelta::New, false,
                                                      false}),
      nlohmann::json::parse(
          R"({"cardinality":"One","delta":"New","is_cmd_down":false,"is_shift_down":false})"));
  // nlohmann::json writes an enum as its number unless told otherwise, so this guards the mapping
  // to names.
  EXPECT_EQ(nlohmann::json(PromptPart::CondaContext), "CondaContext");
}

}  // namespace
}  // namespace vorn::terminal
