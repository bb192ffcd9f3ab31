/*
 * Checks the store's access to views and models through handles: the fatal message for each kind
 * of misuse, the results callbacks hand back, and the moment at which effects are flushed. The
 * misuse cases are small functions on the store, wrapped where needed so that they run inside an
 * update or after the window has gone. The remaining tests make nested calls and then look at what
 * the store still holds.
 */
#include "ui/core/entity_access.h"

#include <gtest/gtest.h>

#include <functional>

#include "ui/core/test_fixture.h"

namespace vuvodo {
namespace {

using testing::OtherModel;
using testing::OtherView;
using testing::StoreTest;
using testing::TestModel;
using testing::TestView;

// The alias gives the fatal cases a suite name ending in DeathTest, which GoogleTest runs ahead of
// other suites.
class EntityAccessTest : public StoreTest {};
using EntityAccessDeathTest = EntityAccessTest;

// Each way of reaching an entity that is absent, lent out or of the wrong type stops the
// program with the message of its row.
TEST_F(EntityAccessDeathTest, FatalMessages) {
  auto window = open_window();
  auto root = window.root_view;
  auto model = add_model("m");
  // Wraps the root's ids in a handle of another view type. The upgrade does not notice the
  // mismatch; it comes to light when the handle is used, which is what the "wrong type" rows need.
  auto as_other_view = [&](MutableAppContext& store) {
    return *WeakViewHandle<OtherView>(root.window_id(), root.id()).upgrade(store);
  };
  auto as_other_model = [&](MutableAppContext& store) {
    return *WeakModelHandle<OtherModel>(model.id()).upgrade(store);
  };
  // Runs `body` while the root view is lent out to an update. `body` is captured by value because
  // the returned function outlives the parameter.
  auto in_root_update = [&](std::function<void(MutableAppContext&)> body) {
    return [&, body](MutableAppContext& store) {
      root.update(store, [&](TestView&, ViewContext<TestView>& cx) { body(cx.app()); });
    };
  };
  auto in_model_update = [&](std::function<void(MutableAppContext&)> body) {
    return [&, body](MutableAppContext& store) {
      model.update(store, [&](TestModel&, ModelContext<TestModel>& cx) { body(cx.app()); });
    };
  };
  // Removes the window's state first, so the handle `body` uses points into a window that is no
  // longer there.
  auto after_window_closed = [&](std::function<void(MutableAppContext&)> body) {
    return [&, body](MutableAppContext& store) {
      store.clear_window_state(root.window_id());
      body(store);
    };
  };
  // Returning a const reference makes as_ref pick its read-only overload, whose messages differ
  // from those of the mutable one.
  auto read_only = [](MutableAppContext& store) -> const AppContext& { return store; };
  // The callbacks of this helper and the next two are empty, as the program should stop before
  // they are called.
  auto update_root = [&](MutableAppContext& store) {
    root.update(store, [](TestView&, ViewContext<TestView>&) {});
  };
  auto read_root = [&](MutableAppContext& store) {
    root.read(store, [](const TestView&, ViewContext<TestView>&) {});
  };
  auto read_model = [&](MutableAppContext& store) {
    model.read(store, [](const TestModel&, const AppContext&) {});
  };

  struct Row {
    const char* what;
    std::function<void(MutableAppContext&)> run;
    const char* message;
  };
  // The rows go by operation: update, read, lookup and read-only lookup, for views and then for
  // models. Models have no "window absent" rows because they do not belong to a window.
  const Row rows[] = {
      {"view update, window absent", after_window_closed(update_root), "Window does not exist"},
      {"view update, lent out", in_root_update(update_root), "Circular view update"},
      {"view update, wrong type",
       [&](MutableAppContext& s) {
         as_other_view(s).update(s, [](OtherView&, ViewContext<OtherView>&) {});
       },
       "Downcast is type safe"},
      {"view read, window absent", after_window_closed(read_root), "Window does not exist"},
      {"view read, lent out", in_root_update(read_root), "Circular view update"},
      {"view read, wrong type",
       [&](MutableAppContext& s) {
         as_other_view(s).read(s, [](const OtherView&, ViewContext<OtherView>&) {});
       },
       "Downcast is type safe"},
      {"view lookup, window absent", after_window_closed([&](auto& s) { root.as_ref(s); }),
       "Window does not exist"},
      {"view lookup, lent out", in_root_update([&](auto& s) { root.as_ref(s); }),
       "Circular view reference"},
      {"view lookup, wrong type", [&](auto& s) { as_other_view(s).as_ref(s); },
       "Downcast is type safe"},
      {"read-only view lookup, window absent",
       after_window_closed([&](auto& s) { root.as_ref(read_only(s)); }), "window does not exist"},
      {"read-only view lookup, lent out",
       in_root_update([&](auto& s) { root.as_ref(read_only(s)); }), "circular view reference"},
      {"read-only view lookup, wrong type", [&](auto& s) { as_other_view(s).as_ref(read_only(s)); },
       "downcast should be type safe"},
      {"model update, lent out", in_model_update([&](auto& s) {
         model.update(s, [](TestModel&, ModelContext<TestModel>&) {});
       }),
       "Circular model update"},
      {"model update, wrong type",
       [&](MutableAppContext& s) {
         as_other_model(s).update(s, [](OtherModel&, ModelContext<OtherModel>&) {});
       },
       "Downcast is type safe"},
      {"model read, lent out", in_model_update(read_model), "Model does not exist"},
      {"model read, wrong type",
       [&](MutableAppContext& s) {
         as_other_model(s).read(s, [](const OtherModel&, const AppContext&) {});
       },
       "Downcast is type safe"},
      {"model lookup, lent out", in_model_update([&](auto& s) { model.as_ref(s); }),
       "Circular model reference"},
      {"model lookup, wrong type", [&](auto& s) { as_other_model(s).as_ref(s); },
       "Downcast is type safe"},
      {"read-only model lookup, lent out",
       in_model_update([&](auto& s) { model.as_ref(read_only(s)); }), "circular model reference"},
      {"read-only model lookup, wrong type",
       [&](auto& s) { as_other_model(s).as_ref(read_only(s)); }, "downcast should be type safe"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // EXPECT_DEATH runs the statement in a child process, so a row that clears the window leaves
    // it intact for the next row. The message is matched as a case-sensitive pattern, which tells
    // "Window does not exist" from the read-only "window does not exist".
    EXPECT_DEATH(app.update(row.run), row.message);
  }
}

TEST_F(EntityAccessTest, UpdateAndReadReturnTheCallbackResult) {
  auto window = open_window();
  auto model = add_model("m");
  app.update([&](MutableAppContext& store) {
    EXPECT_EQ(
        window.root_view.update(store, [](TestView& v, ViewContext<TestView>&) { return v.name; }),
        "root");
    // The update raises the value from 0 to 1 and returns 1. The read after it sees 1 as well,
    // which shows that the changed model went back into the store.
    EXPECT_EQ(model.update(store, [](TestModel& m, ModelContext<TestModel>&) { return ++m.value; }),
              1);
    EXPECT_EQ(model.read(store, [](const TestModel& m, const AppContext&) { return m.value; }), 1);
  });
}

// During the inner read both views are lent out at once. Had either not been put back, its as_ref
// below would end the program with "Circular view reference".
TEST_F(EntityAccessTest, ReadingAViewInsideTheReadOfAnotherPutsBothBack) {
  auto window = open_window();
  app.update([&](MutableAppContext& store) {
    auto child = add_child(store, window.window_id, "child");
    window.root_view.read(store, [&](const TestView&, ViewContext<TestView>& cx) {
      child.read(cx, [](const TestView&, ViewContext<TestView>&) {});
    });
    EXPECT_EQ(window.root_view.as_ref(store).name, "root");
    EXPECT_EQ(child.as_ref(store).name, "child");
  });
}

TEST_F(EntityAccessTest, NestedUpdatesFlushOnceWhenTheOutermostEnds) {
  auto window = open_window();
  auto model = add_model("m");
  int observed = 0;
  // The subscription is made in an update of its own, so it is complete before the notifications
  // are raised.
  app.update([&](MutableAppContext& store) {
    window.root_view.update(store, [&](TestView&, ViewContext<TestView>& cx) {
      cx.observe(model,
                 [&](TestView&, ModelHandle<TestModel>, ViewContext<TestView>&) { ++observed; });
    });
  });
  app.update([&](MutableAppContext& store) {
    window.root_view.update(store, [&](TestView&, ViewContext<TestView>& cx) {
      // This is the third level of nesting: app.update, the view update and the model update. When
      // it ends, two others are still open and nothing is delivered.
      model.update(cx, [](TestModel&, ModelContext<TestModel>& mcx) {
        mcx.notify();
        mcx.notify();
      });
      EXPECT_EQ(observed, 0);
    });
    // The view update has ended too, but app.update still holds the flush back.
    EXPECT_EQ(observed, 0);
  });
  // Both notifications arrive; two calls to notify within one update are not merged into one.
  EXPECT_EQ(observed, 2);
}

TEST_F(EntityAccessTest, AViewWhoseWindowClosesWhileLentOutIsDroppedAfterTheFlush) {
  auto window = open_window();
  auto weak = window.root_view.downgrade();
  app.update([&](MutableAppContext& store) {
    window.root_view.update(store, [&](TestView&, ViewContext<TestView>& cx) {
      // The window's state goes while its root view is out on loan, so when the update ends there
      // is no window to put the view back into.
      cx.app().clear_window_state(cx.window_id());
    });
    // The strong handle in `window` still exists, yet the upgrade fails: a handle does not keep a
    // view whose window has gone.
    EXPECT_FALSE(weak.upgrade(store).has_value());
  });
}

}  // namespace
}  // namespace vuvodo
