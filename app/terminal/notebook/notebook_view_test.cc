/*
 * Tests a NotebookView inside a test host, with a recording view in place of a session's input.
 * Most helpers call the notebook's handlers directly, while typing goes through the editor, so its
 * edit events reach the notebook by the real subscription. Every helper that changes something
 * also runs the platform until idle, so assertions see the settled state.
 */
#include "app/terminal/notebook/notebook_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/settings/lifecycle.h"
#include "app/widgets/testing/widget_fixture.h"
#include "ui/core/action_registry.h"

namespace vorn::notebook {
namespace {

using widget_testing::Host;
using widget_testing::Pick;

// Stands in for a session's input: records what it is asked to run.
struct RecordingInput {
  using Event = int;
  static std::string_view ui_name() { return "RecordingInput"; }
  vuvodo::ElementBox render(const vuvodo::AppContext&) const {
    return vuvodo::boxed(vuvodo::Empty());
  }
  void try_execute_command(std::string_view command, vuvodo::ViewContext<RecordingInput>&) {
    ran->push_back(std::string(command));
  }
  // Shared with the fixture, so the record can still be read after this view has been dropped.
  std::shared_ptr<std::vector<std::string>> ran;
};

// Opens the notebook in a 500 by 400 host and creates the recording input beside it. No target is
// set at first; a test that wants one calls `target_the_input`.
class NotebookViewTest : public widget_testing::WidgetTest {
 protected:
  NotebookViewTest() {
    open_host<NotebookView, Pick>(
        [&](vuvodo::ViewContext<Host<NotebookView, Pick>>& cx) {
          auto view = cx.template add_typed_action_view<NotebookView>([&](NotebookView::Cx& n_cx) {
            return NotebookView::create(settings.receiver, lifecycle.receiver, n_cx);
          });
          input.emplace(cx.template add_view<RecordingInput>(
              [&](vuvodo::ViewContext<RecordingInput>&) { return RecordingInput{ran}; }));
          notebook.emplace(view);
          return view;
        },
        {500, 400});
    platform->run_until_idle();
  }

  // Runs `f` on the notebook with its context, then lets pending work finish before returning.
  template <typename F>
  void update(F&& f) {
    app.update(
        [&](vuvodo::MutableAppContext& store) { notebook->update(store, std::forward<F>(f)); });
    platform->run_until_idle();
  }
  // Goes through app.update to get at the store, but does not run the platform afterwards. The
  // return type is forwarded as it is, so a callback that returns a reference must refer to
  // something that outlives the call.
  template <typename F>
  decltype(auto) read(F&& f) {
    return app.update([&](vuvodo::MutableAppContext& store) -> decltype(auto) {
      return f(store.view(*notebook), store);
    });
  }

  // Passes a weak handle, so the target does not keep the input alive once the fixture lets go of
  // it.
  void target_the_input() {
    update([&](NotebookView& view, NotebookView::Cx&) {
      view.set_target_input(
          std::make_unique<ViewCommandTarget<RecordingInput>>(input->downgrade()));
    });
  }
  // Works for both kinds of block because each has a member called `editor`. The index must be in
  // range, as the lookup is unchecked.
  vuvodo::ViewHandle<editor::EditorView> editor_of(size_t index) {
    return read([&](const NotebookView& view, vuvodo::MutableAppContext&) {
      return std::visit([](const auto& block) { return block.editor; }, view.blocks[index]);
    });
  }
  // The editor's events as the notebook's subscription receives them.
  void editor_emits(const vuvodo::ViewHandle<editor::EditorView>& editor,
                    editor::EditorViewEvent event) {
    update([&](NotebookView& view, NotebookView::Cx& cx) {
      view.handle_editor_event(editor, event, cx);
    });
  }
  // Inserts as a user would, which makes the editor emit the edit event that the control picture
  // replacement depends on.
  void type_into(const vuvodo::ViewHandle<editor::EditorView>& editor, std::string_view text) {
    app.update([&](vuvodo::MutableAppContext& store) {
      editor.update(store, [&](editor::EditorView& view, editor::EditorView::Cx& cx) {
        view.user_insert(text, cx);
      });
    });
    platform->run_until_idle();
  }
  std::string text_of(const vuvodo::ViewHandle<editor::EditorView>& editor) {
    return read([&](const NotebookView&, vuvodo::MutableAppContext& store) {
      return store.view(editor).buffer_text(store);
    });
  }
  // Skips the button and hands the action straight to the notebook, so a test can also try indexes
  // that no button would send.
  void play(size_t index) {
    update([&](NotebookView& view, NotebookView::Cx& cx) {
      view.handle_action(NotebookAction{index}, cx);
    });
  }
  // One entry for each block in order, true for a code block and false for documentation.
  std::vector<bool> kinds() {
    return read([](const NotebookView& view, vuvodo::MutableAppContext&) {
      std::vector<bool> code;
      for (const Block& block : view.blocks)
        code.push_back(std::holds_alternative<CodeBlock>(block));
      return code;
    });
  }

  watch::Channel<settings::Lifecycle> lifecycle = watch::channel(settings::Lifecycle{});
  // Initialised before the constructor body runs, which copies it into the recording input.
  std::shared_ptr<std::vector<std::string>> ran = std::make_shared<std::vector<std::string>>();
  std::optional<vuvodo::ViewHandle<NotebookView>> notebook;
  // The strong handle to the recording input; resetting it is how a test makes the target go away.
  std::optional<vuvodo::ViewHandle<RecordingInput>> input;
};

TEST_F(NotebookViewTest, EnterAddsDocumentationAndCmdEnterCodeBlocksAtTheEnd) {
  EXPECT_TRUE(kinds().empty());
  const auto title =
      read([](const NotebookView& view, vuvodo::MutableAppContext&) { return view.title_editor; });
  editor_emits(title, editor::view_event::Enter{});
  editor_emits(title, editor::view_event::CmdEnter{});
  EXPECT_EQ(kinds(), (std::vector<bool>{false, true}));
  // Enter in the first block still appends.
  editor_emits(editor_of(0), editor::view_event::Enter{});
  EXPECT_EQ(kinds(), (std::vector<bool>{false, true, false}));
  // Navigation events come back to the notebook too, and must leave the three blocks as they are.
  editor_emits(title, editor::view_event::Navigate{editor::NavigationKey::Up});
  EXPECT_EQ(kinds().size(), 3u);
}

TEST_F(NotebookViewTest, TheTitleIsLargeAndShowsUntitledWhileEmpty) {
  const auto title =
      read([](const NotebookView& view, vuvodo::MutableAppContext&) { return view.title_editor; });
  const auto ghost = [&] {
    return read([&](const NotebookView&, vuvodo::MutableAppContext& store) {
      const auto& state = store.view(title).autosuggestion_state();
      return state ? state->ghost_text : std::nullopt;
    });
  };
  // 27 is the title's own size, set as an override on its editor.
  EXPECT_EQ(read([&](const NotebookView&, vuvodo::MutableAppContext& store) {
              return store.view(title).font_size_override();
            }),
            27.0f);
  EXPECT_EQ(ghost(), "Untitled");
}

TEST_F(NotebookViewTest, PlayHandsTheBlockTextToTheTargetInput) {
  target_the_input();
  update([](NotebookView& view, NotebookView::Cx& cx) {
    view.add_block(true, cx);
    view.add_block(true, cx);
    view.add_block(false, cx);
  });
  type_into(editor_of(0), "echo hi");
  play(0);
  play(1);  // empty: an empty command
  play(2);  // documentation
  play(7);  // past the end
  // Only the two code blocks reach the input, in the order played. The empty one still counts as a
  // run, while indexes 2 and 7 leave no entry.
  EXPECT_EQ(*ran, (std::vector<std::string>{"echo hi", ""}));
}

// Covers two separate guards: the first play finds no target at all, the second finds a target
// whose weak handle no longer upgrades.
TEST_F(NotebookViewTest, PlayWithoutATargetOrAfterItWentDoesNothing) {
  update([](NotebookView& view, NotebookView::Cx& cx) { view.add_block(true, cx); });
  type_into(editor_of(0), "ls");
  play(0);
  EXPECT_TRUE(ran->empty());
  target_the_input();
  input.reset();
  // The store drops the view at the end of the next update.
  app.update([](vuvodo::MutableAppContext&) {});
  platform->run_until_idle();
  play(0);
  EXPECT_TRUE(ran->empty());
}

TEST_F(NotebookViewTest, CodeBlocksShowAndRunControlCharactersAsPictures) {
  target_the_input();
  update([](NotebookView& view, NotebookView::Cx& cx) {
    view.add_block(true, cx);
    view.add_block(false, cx);
  });
  // The hex escape ends at the bracket, which is not a hex digit, so the text holds one escape
  // character followed by "[2J".
  type_into(editor_of(0), "printf '\x1b[2J'");
  EXPECT_EQ(text_of(editor_of(0)), "printf '\u241b[2J'");
  play(0);
  // The input receives the picture and not the escape character, the same text the editor shows.
  EXPECT_EQ(*ran, (std::vector<std::string>{"printf '\u241b[2J'"}));
}

}  // namespace
}  // namespace vorn::notebook
