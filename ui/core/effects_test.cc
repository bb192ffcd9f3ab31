/*
 * Checks what the flush at the end of the outermost update does with queued effects and released
 * entities. The tests share a pattern: act inside one `update`, let it return so that the flush
 * runs, then look at the store or the log. Looking into the store takes another `update`, whose
 * callback still sees the state left by the previous flush. The log collects the views' callbacks
 * in order, and it is cleared once the setup is done so that the setup's entries do not count.
 */
#include <gtest/gtest.h>

#include "ui/core/mutable_app_context.h"
#include "ui/core/test_fixture.h"

namespace vuvodo {
namespace {

using testing::StoreTest;
using testing::TestModel;
using testing::TestView;

class EffectsTest : public StoreTest {
 protected:
  // Goes through an update of its own, so calling it also causes a flush. The window must be open,
  // since `at` throws for an unknown id.
  std::optional<EntityId> focused(WindowId window_id) {
    return app.update(
        [&](MutableAppContext& store) { return store.windows.at(window_id).focused_view; });
  }
};

TEST_F(EffectsTest, AReleasedModelStaysUntilTheFlushAndLeavesWithItsRecords) {
  auto model = add_model("m");
  auto other = add_model("other");
  EntityId id = model.id();
  app.update([&](MutableAppContext& store) {
    // `other` stays alive throughout, so the records can only disappear because the observed model
    // goes.
    other.update(store, [&](TestModel&, ModelContext<TestModel>& cx) {
      cx.observe(model, [](TestModel&, ModelHandle<TestModel>, ModelContext<TestModel>&) {});
      cx.subscribe(model, [](TestModel&, const std::string&, ModelContext<TestModel>&) {});
    });
  });
  app.update([&](MutableAppContext& store) {
    { auto released = std::move(model); }
    // The handle is already gone here, but the model and its records wait for the flush.
    EXPECT_TRUE(store.models.contains(id));
    EXPECT_TRUE(store.observations.contains(id));
  });
  app.update([&](MutableAppContext& store) {
    EXPECT_FALSE(store.models.contains(id));
    EXPECT_FALSE(store.observations.contains(id));
    EXPECT_FALSE(store.subscriptions.contains(id));
  });
}

// A model that holds another one, so destroying it releases that one.
struct Holder {
  using Event = int;
  std::optional<ModelHandle<TestModel>> held;
};

TEST_F(EffectsTest, HandlesReleasedByDestroyedEntitiesAreRemovedInTheSameFlush) {
  auto inner = add_model("inner");
  // Keeps the id at hand after `inner` is moved away, without keeping the model alive.
  auto inner_weak = inner.downgrade();
  auto outer =
      app.add_model<Holder>([&](ModelContext<Holder>&) { return Holder{std::move(inner)}; });
  { auto released = std::move(outer); }
  // One flush has to do both: removing the outer model destroys its handle, which releases the
  // inner one, and that must be picked up before the flush ends.
  app.update([](MutableAppContext&) {});
  app.update([&](MutableAppContext& store) {
    EXPECT_FALSE(store.models.contains(inner_weak.id()));
    EXPECT_TRUE(store.models.empty());
  });
}

TEST_F(EffectsTest, ReleasingTheFocusedViewMovesFocusToTheRoot) {
  auto window = open_window();
  std::optional<ViewHandle<TestView>> child;
  app.update([&](MutableAppContext& store) {
    child = add_child(store, window.window_id, "child");
    // The focus change is only queued here and takes effect when the outer update ends.
    window.root_view.update(store, [&](TestView&, ViewContext<TestView>& cx) { cx.focus(*child); });
  });
  EntityId child_id = child->id();
  EXPECT_EQ(focused(window.window_id), child_id);
  log->clear();
  // Released outside any update, so nothing happens until the next one flushes.
  child.reset();
  app.update([](MutableAppContext&) {});
  EXPECT_EQ(focused(window.window_id), window.root_view.id());
  // The child is still told of its blur although its last handle is gone, and the root gains focus
  // after that.
  EXPECT_EQ(*log, (std::vector<std::string>{"child blur", "root focus"}));
  EXPECT_FALSE(app.update([&](MutableAppContext& store) {
    return store.windows.at(window.window_id).views.contains(child_id);
  }));
}

TEST_F(EffectsTest, FocusBlursThenClosesTheInputMethodThenFocuses) {
  auto window = open_window();
  auto child = app.update(
      [&](MutableAppContext& store) { return add_child(store, window.window_id, "child"); });
  log->clear();
  // Opening the window may already have closed the input method, so the checks compare with this
  // count.
  size_t ime_before = platform->close_ime_calls();
  app.update([&](MutableAppContext& store) {
    window.root_view.update(store, [&](TestView&, ViewContext<TestView>& cx) {
      cx.focus(child);
      // Neither view has heard of the change yet, as the effect waits for the flush.
      EXPECT_TRUE(log->empty());
    });
  });
  EXPECT_EQ(*log, (std::vector<std::string>{"root blur", "child focus"}));
  EXPECT_EQ(platform->close_ime_calls(), ime_before + 1);

  // Focusing the focused view again does nothing at all.
  log->clear();
  app.update([&](MutableAppContext& store) {
    // The child already has the focus, so this request causes no blur, no focus callback and no
    // further input method call.
    child.update(store, [](TestView&, ViewContext<TestView>& cx) { cx.focus_self(); });
  });
  EXPECT_TRUE(log->empty());
  EXPECT_EQ(platform->close_ime_calls(), ime_before + 1);
}

TEST_F(EffectsTest, FocusOnAViewOfAnotherWindowLeavesTheCallersWindowAlone) {
  auto first = open_window("first");
  auto second = open_window("second");
  auto child = app.update(
      [&](MutableAppContext& store) { return add_child(store, second.window_id, "child"); });
  app.update([&](MutableAppContext& store) {
    // The context belongs to the first window but the view to the second, and it is the view's
    // window that decides where focus moves.
    first.root_view.update(store, [&](TestView&, ViewContext<TestView>& cx) { cx.focus(child); });
  });
  EXPECT_EQ(focused(first.window_id), first.root_view.id());
  EXPECT_EQ(focused(second.window_id), child.id());
}

TEST_F(EffectsTest, FocusIsCheckedAlongTheAncestors) {
  auto window = open_window();
  auto child = app.update(
      [&](MutableAppContext& store) { return add_child(store, window.window_id, "child"); });
  app.update([&](MutableAppContext& store) {
    // The root has the focus, so the check holds for it but not for the child: a focused parent
    // does not count for its children. An unknown window gives false, not an error.
    EXPECT_TRUE(store.check_view_or_child_focused(window.window_id, window.root_view.id()));
    EXPECT_FALSE(store.check_view_or_child_focused(window.window_id, child.id()));
    EXPECT_FALSE(store.check_view_or_child_focused(WindowId{999}, child.id()));
  });
}

TEST_F(EffectsTest, NestedUpdatesRedrawTheWindowOnce) {
  auto window = open_window();
  auto& platform_window = headless(*window.platform_window);
  size_t scenes = platform_window.scene_count();
  log->clear();
  app.update([&](MutableAppContext& store) {
    window.root_view.update(store, [&](TestView&, ViewContext<TestView>& cx) {
      cx.notify();
      cx.notify();
    });
    // The inner update has ended, but only the end of the outer one draws.
    EXPECT_EQ(platform_window.scene_count(), scenes);
  });
  // Two notifications of the same view in one update lead to a single scene and a single render.
  EXPECT_EQ(platform_window.scene_count(), scenes + 1);
  EXPECT_EQ(*log, std::vector<std::string>{"root render"});
}

TEST_F(EffectsTest, AnEmptyFlushStillRemovesReleasedEntities) {
  auto model = add_model("m");
  EntityId id = model.id();
  { auto released = std::move(model); }
  // The callback queues nothing, yet the flush must still collect what was released before it.
  app.update([](MutableAppContext&) {});
  app.update([&](MutableAppContext& store) { EXPECT_FALSE(store.models.contains(id)); });
}

// An argument that logs its destruction.
struct Tracked {
  explicit Tracked(testing::Log log) : log(std::move(log)) {}
  Tracked(Tracked&& other) noexcept : log(std::move(other.log)) {}
  ~Tracked() {
    // An argument may be moved on its way to the handlers. A moved-from one has no log left and
    // stays silent, so each argument is recorded once.
    if (log) log->push_back("argument destroyed");
  }
  testing::Log log;
};

TEST_F(EffectsTest, GlobalActionsRunAfterTheUpdateNewestFirstThenDropTheirArgument) {
  auto window = open_window();
  app.update([&](MutableAppContext& store) {
    for (const char* name : {"first", "second"}) {
      // Registered as "first", then "second"; the expected log has them the other way round.
      store.global_actions["workspace:save_app"].push_back(
          [this, name](AnyRef argument, MutableAppContext&) {
            // Both handlers are given the same argument by reference, so it has to live until the
            // last of them has run.
            EXPECT_NE(argument.downcast<Tracked>(), nullptr);
            log->push_back(name);
          });
    }
  });
  log->clear();
  app.update([&](MutableAppContext& store) {
    window.root_view.update(store, [&](TestView&, ViewContext<TestView>& cx) {
      cx.dispatch_global_action("workspace:save_app", Tracked(log));
      // No handler is registered for this name, but its argument must still be destroyed, which
      // accounts for the second "argument destroyed".
      cx.dispatch_global_action("nobody:listens", Tracked(log));
    });
    EXPECT_TRUE(log->empty());
  });
  EXPECT_EQ(*log, (std::vector<std::string>{"second", "first", "argument destroyed",
                                            "argument destroyed"}));
}

}  // namespace
}  // namespace vuvodo
