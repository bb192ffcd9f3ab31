/*
 * Runs the save dialog inside the widget harness against a temporary folder and checks its state,
 * status text, events and the files it writes. The fixture feeds the dialog a fixed layout through
 * the callback given to create. A test calls open first, then usually prepare_to_open to take the
 * snapshot, and then save_as, which types a name and sends Enter. Leaving out the middle step is
 * itself a tested case.
 */
#include "app/workspace/launch_config_save/launch_config_save_modal.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/settings/launch_config/launch_config_file.h"
#include "app/widgets/testing/widget_fixture.h"
#include "app/workspace/launch_config_save/launch_config_from_snapshot.h"
#include "base/test_temp_dir.h"
#include "ui/core/action_registry.h"

namespace vorn::launch_config_save {
namespace {

using widget_testing::Pick;
namespace as = app_state;

// An empty cwd stands for a pane whose directory is unknown.
as::PaneNodeSnapshot leaf(std::optional<std::string> cwd) {
  return {as::PaneLeafSnapshot{{}, std::move(cwd), false}};
}

// Two windows, one with a split tab, and the hotkey window, which is never saved.
as::AppState layout() {
  // The outer split has /srv/app first and a nested vertical split second. The nested one holds
  // /tmp and a pane with no directory, so both nesting and the unknown case go through the save.
  as::PaneBranchSnapshot split{
      as::Axis::Horizontal,
      {{{}, leaf("/srv/app")},
       {{}, {as::PaneBranchSnapshot{as::Axis::Vertical, {{{}, leaf("/tmp")}, {{}, leaf({})}}}}}}};
  as::AppState state;
  // The middle window, the one with true as its last value, is the hotkey window. Three windows go
  // in and the saved file must hold two.
  state.windows = {{std::nullopt,
                    {{"Build", {split}, theme::AnsiColorIdentifier::Red}, {{}, leaf("/home"), {}}}},
                   {std::nullopt, {{{}, leaf("/var"), {}}}, 0, true},
                   {std::nullopt, {{{}, leaf("/etc"), {}}}}};
  return state;
}

// A file that can't be opened gives the same empty text as an empty file, so checks that nothing
// was written use exists instead.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class LaunchConfigSaveModalTest : public ::testing::Test, public widget_testing::WidgetHarness {
 protected:
  using View = LaunchConfigSaveModal;

  // Shows the dialog without calling prepare_to_open, so no snapshot has been taken yet. It must
  // run before update, read or save_as, which all dereference modal.
  void open() {
    open_host<View, Pick>(
        [&](vuvodo::ViewContext<widget_testing::Host<View, Pick>>& cx) {
          auto view = cx.template add_typed_action_view<View>([&](View::Cx& vcx) {
            return View::create(
                settings.receiver, lifecycle.receiver, std::make_shared<server::ServerApi>(),
                [](vuvodo::MutableAppContext&) { return layout(); }, paths, vcx);
          });
          modal = view;
          return view;
        },
        {800, 600});
  }
  // Drains the platform's queue after the change, so work started by a save has finished before a
  // test looks at the state or the disk.
  template <typename F>
  void update(F&& f) {
    app.update([&](vuvodo::MutableAppContext& store) { modal->update(store, std::forward<F>(f)); });
    platform->run_until_idle();
  }
  template <typename F>
  decltype(auto) read(F&& f) {
    return app.update(
        [&](vuvodo::MutableAppContext& store) -> decltype(auto) { return f(store.view(*modal)); });
  }
  // The text is set in one update and Enter sent in a second, so the effects of the edit have
  // settled before the save begins. Enter goes straight to the view's handler, with no simulated
  // key press.
  void save_as(std::string typed) {
    update([&](View& view, View::Cx& cx) {
      cx.update_view(view.editor(), [&](editor::EditorView& editor, editor::EditorView::Cx& ecx) {
        editor.set_buffer_text(typed, ecx);
      });
    });
    update([](View& view, View::Cx& cx) {
      view.handle_editor_event(editor::view_event::Enter{}, cx);
    });
  }
  LaunchConfigSaveState state() {
    return read([](const View& view) { return view.state(); });
  }

  // Must be declared before paths, whose initializer calls dir.path(); members are initialized in
  // the order of declaration.
  base::TempDir dir;
  user_config::ConfigPaths paths{dir.path() / ".vorn"};
  watch::Channel<settings::Lifecycle> lifecycle = watch::channel(settings::Lifecycle{});
  std::optional<vuvodo::ViewHandle<View>> modal;
};

TEST_F(LaunchConfigSaveModalTest, SavesTheLayoutUnderTheTypedNameWithTheHeader) {
  open();
  update([](View& view, View::Cx& cx) { view.prepare_to_open(cx); });
  save_as("my_dev_box");
  ASSERT_EQ(state(), LaunchConfigSaveState::Success);
  EXPECT_EQ(read([](const View& view) { return view.status_text(); }),
            "Saved successfully to my_dev_box.yaml");
  const std::string text = read_file(paths.launch_configs / "my_dev_box.yaml");
  EXPECT_TRUE(text.starts_with(launch_config::kLaunchConfigHeader));
  auto config = launch_config::read_launch_config(text);
  ASSERT_TRUE(config) << config.error().to_string();
  // The typed name serves twice: my_dev_box stays as it is for the file name, while the
  // configuration inside gets the title "My Dev Box".
  EXPECT_EQ(*config, launch_config_from_snapshot("My Dev Box", layout()));
  ASSERT_EQ(config->windows.size(), 2u) << "the hotkey window is left out";
  const auto& build = config->windows[0].tabs[0];
  EXPECT_EQ(build.title, "Build");
  EXPECT_EQ(build.color, theme::AnsiColorIdentifier::Red);
  // std::get throws if the node is a leaf, so a lost split fails the test here.
  const auto& branch = std::get<launch_config::PaneBranchTemplate>(build.layout.node);
  EXPECT_EQ(branch.split_direction, launch_config::SplitDirection::Horizontal);
  const auto& inner = std::get<launch_config::PaneBranchTemplate>(branch.panes[1].node);
  EXPECT_EQ(inner.split_direction, launch_config::SplitDirection::Vertical);
  EXPECT_EQ(std::get<launch_config::PaneTemplate>(inner.panes[1].node).cwd, "")
      << "an unknown directory is saved empty";

  // Saving under the same name again replaces the file, and says so.
  save_as("my_dev_box.yaml");
  // The typed extension is not doubled, so this name meets the file from the first save. No new
  // prepare_to_open is needed, which shows that the snapshot outlives a successful save.
  EXPECT_EQ(state(), LaunchConfigSaveState::Success);
  EXPECT_EQ(read([](const View& view) { return view.status_text(); }),
            "Saved successfully to my_dev_box.yaml (replaced the existing file)");

  // A name with a "/" saves into a folder of the configurations folder.
  save_as("team/dev");
  EXPECT_EQ(state(), LaunchConfigSaveState::Success);
  EXPECT_TRUE(read_file(paths.launch_configs / "team" / "dev.yaml")
                  .starts_with(launch_config::kLaunchConfigHeader));
}

TEST_F(LaunchConfigSaveModalTest, RefusedNamesEndInTheFailureStateAndWriteNothing) {
  open();
  // Covers blank names, a bare extension, absolute paths, paths that climb out with "..", and an
  // embedded NUL. The last needs its explicit length of 8 (3 + 1 + 4), or the string would end at
  // "nul".
  for (const std::string& typed : std::vector<std::string>{
           "", "   ", ".yaml", "../keybindings.yaml", "/tmp/evil.yaml", "a/../../b", "..", " .. ",
           "/sub/dir", std::string("nul\0name", 8)}) {
    SCOPED_TRACE(typed);
    // A fresh snapshot for each name makes sure the failure comes from the name and not from a
    // missing layout.
    update([](View& view, View::Cx& cx) { view.prepare_to_open(cx); });
    save_as(typed);
    EXPECT_EQ(state(), LaunchConfigSaveState::Failure);
    EXPECT_EQ(read([](const View& view) { return view.status_text(); }),
              "An issue was encountered while saving");
  }
  EXPECT_FALSE(std::filesystem::exists(paths.config_dir / "keybindings.yaml"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "b.yaml"));
}

// The name is valid here, so the missing snapshot is the only reason for the failure. Closing must
// then return the state to NotSaved and leave no snapshot behind.
TEST_F(LaunchConfigSaveModalTest, WithoutASnapshotSavingFailsAndClosingStartsOver) {
  open();
  save_as("never");
  EXPECT_EQ(state(), LaunchConfigSaveState::Failure);
  EXPECT_FALSE(std::filesystem::exists(paths.launch_configs / "never.yaml"));
  EXPECT_EQ(logged([&] {
              update([](View& view, View::Cx& cx) {
                view.handle_action(LaunchConfigSaveAction{save_action::OpenFile{}}, cx);
              });
            }),
            std::vector<std::string>{"event Close"})
      << "open-file outside Success only closes";
  EXPECT_EQ(state(), LaunchConfigSaveState::NotSaved);
  EXPECT_FALSE(read([](const View& view) { return view.snapshot().has_value(); }));
}

// The documentation link opens its page through the platform's URL opener, before and after a
// save, and leaves the dialog open; a failed save shows no link.
TEST_F(LaunchConfigSaveModalTest, TheDocumentationLinkOpensItsPageInTheBrowser) {
  open();
  update([](View& view, View::Cx& cx) { view.prepare_to_open(cx); });
  const std::vector<std::string> page = {
      std::string(kLaunchConfigurationsDocumentationUrl)};
  // An empty log means the click emitted no event, so nothing told the host to close the dialog.
  EXPECT_TRUE(logged([&] { click_saved("save_modal:documentation_link"); }).empty());
  EXPECT_EQ(platform->opened_urls(), page);

  save_as("documented");
  ASSERT_EQ(state(), LaunchConfigSaveState::Success);
  platform->run_until_idle();
  EXPECT_TRUE(logged([&] { click_saved("save_modal:documentation_link"); }).empty());
  // The opener's list adds up over the whole test: one page from before the save and one from
  // after it.
  EXPECT_EQ(platform->opened_urls().size(), 2u);
  EXPECT_EQ(state(), LaunchConfigSaveState::Success) << "the link closed the dialog";

  // Goes from Success straight to Failure, the state whose layout has no link.
  save_as("../outside");
  ASSERT_EQ(state(), LaunchConfigSaveState::Failure);
  platform->run_until_idle();
  // Where the link was, nothing opens any more.
  click_saved("save_modal:documentation_link");
  EXPECT_EQ(platform->opened_urls().size(), 2u);
}

}  // namespace
}  // namespace vorn::launch_config_save
