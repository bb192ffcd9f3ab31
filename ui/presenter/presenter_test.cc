/*
 * Exercises the presenter through whole frames, then the event context and the stack context on
 * their own. The presenter tests render views with small lambdas, build frames and check what
 * survives an invalidation: parent links, old trees and the scene count. The context tests build
 * their objects directly, with a null scene, and cover cursor priority, fatal misuse and when
 * saved positions become visible.
 */
#include "ui/presenter/presenter.h"

#include <gtest/gtest.h>

#include "ui/core/test_fixture.h"
#include "ui/elements/child_view.h"
#include "ui/elements/element_test_support.h"
#include "ui/elements/flex.h"

namespace vuvodo {
namespace {

using testing::FrameHarness;
using testing::keep;
using testing::Probe;

TEST(PresenterTest, EmbeddedViewsFormTheAncestorChainAndRemovalCutsIt) {
  FrameHarness harness;
  EntityId middle = EntityId::next();
  EntityId leaf = EntityId::next();
  EntityId stranger = EntityId::next();
  WindowInvalidation invalidation;
  invalidation.updated = {middle, leaf};
  harness.presenter.invalidate(std::move(invalidation),
                               [&](EntityId id) -> base::Result<ElementBox> {
                                 if (id == middle)
                                   return boxed(Flex::column().with_child(ChildView(leaf)));
                                 return boxed(Probe({10, 10}));
                               });
  // Invalidation only stores the two trees; the links from leaf to middle and from middle to the
  // root appear when this frame lays them out.
  harness.frame(boxed(ChildView(middle)));

  EXPECT_EQ(harness.presenter.ancestors(leaf),
            (std::vector<EntityId>{harness.root_id, middle, leaf}));
  EXPECT_EQ(harness.presenter.ancestors(harness.root_id), std::vector<EntityId>{harness.root_id});
  // This id was never rendered or laid out, so it has no parent entry and its chain is the id
  // itself.
  EXPECT_EQ(harness.presenter.ancestors(stranger), std::vector<EntityId>{stranger});

  int renders = 0;
  WindowInvalidation both;
  both.updated = {middle};
  both.removed = {middle};
  harness.presenter.invalidate(std::move(both), [&](EntityId) -> base::Result<ElementBox> {
    ++renders;
    return boxed(Probe({1, 1}));
  });
  EXPECT_EQ(renders, 0);
  // Removing the middle view erases its own link to the root but not the leaf's link to it, so the
  // climb from the leaf now ends one step earlier.
  EXPECT_EQ(harness.presenter.ancestors(leaf), (std::vector<EntityId>{middle, leaf}));
  EXPECT_EQ(harness.presenter.ancestors(middle), std::vector<EntityId>{middle});
}

TEST(PresenterTest, AFailedRenderKeepsThePreviousTreeAndLogs) {
  FrameHarness harness;
  Probe* first = nullptr;
  harness.frame(keep(Probe({10, 10}), first));
  testing::LogCapture capture("vuvodo::presenter");
  WindowInvalidation invalidation;
  invalidation.updated = {harness.root_id};
  harness.presenter.invalidate(std::move(invalidation), [](EntityId) -> base::Result<ElementBox> {
    return tl::unexpected(base::Error("boom"));
  });
  harness.again();
  // The failed render does not stop the next frame: the first frame and the repeated one both
  // count.
  EXPECT_EQ(harness.presenter.scene_count(), 2u);
  EXPECT_TRUE(first->origin()) << "the old tree is painted again";
  ASSERT_EQ(capture.lines().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix check
  // that leaves the error's own text open.
  EXPECT_EQ(capture.lines()[0].rfind("warning View was not rendered, error: ", 0), 0u);
}

TEST(PresenterTest, AWindowWithoutARootGetsAnEmptyRootLayerAndEventsBeforeAFrameSeeNoScene) {
  Presenter presenter(WindowId::next(), nullptr, std::make_shared<fonts::Cache>(nullptr),
                      std::make_shared<assets::Cache>());
  AppContext app(std::make_shared<fonts::Cache>(nullptr));
  // Records whether the event context had a scene.
  struct SceneWitness final : SizedElement {
    Vector2F layout(SizeConstraint, LayoutContext&, const AppContext&) override { return {}; }
    void paint(Vector2F, PaintContext&, const AppContext&) override {}
    bool dispatch_event(const DispatchedEvent&, EventContext& cx, const AppContext&) override {
      *had_scene = cx.scene() != nullptr;
      return false;
    }
    // Shared because the witness is moved into the element box: the copy of the pointer taken
    // before the move still reads what the boxed element writes. The inner optional stays empty
    // until an event arrives, so "never asked" differs from "asked, no scene".
    std::shared_ptr<std::optional<bool>> had_scene = std::make_shared<std::optional<bool>>();
  };
  SceneWitness witness;
  auto had_scene = witness.had_scene;
  EntityId root = EntityId::next();
  WindowInvalidation invalidation;
  invalidation.updated = {root};
  presenter.invalidate(std::move(invalidation), [&](EntityId) -> base::Result<ElementBox> {
    return boxed(std::move(witness));
  });
  // No scene has been built yet, so the element must be reached and must see a null scene; an
  // empty optional would fail the comparison as well.
  presenter.dispatch_event(event::MouseMoved{{1, 1}, false, false}, root, app);
  EXPECT_EQ(*had_scene, false);

  // The view rendered above is still stored, but without a root id nothing is laid out or painted.
  auto scene = presenter.build_scene({100, 100}, 2, fonts::ThinStrokes::Always, std::nullopt, app);
  EXPECT_EQ(scene->layers().size(), 1u);
  EXPECT_TRUE(scene->layers()[0].rects.empty());
  EXPECT_EQ(scene->thin_strokes(), fonts::ThinStrokes::Always);
  EXPECT_EQ(presenter.scene_count(), 1u);
  EXPECT_EQ(presenter.scene(), scene);
}

TEST(EventContextTest, CursorRequestsFromTheHighestLayerWinAndResetNeverUndoesASet) {
  // Plays a list of requests into a fresh context: a number sets a cursor at that layer, an empty
  // entry asks for a reset.
  auto check = [](std::vector<std::optional<uint16_t>> requests) {
    RenderedViews views;
    fonts::Cache fonts(nullptr);
    StackContext stack;
    EventContext cx(nullptr, views, fonts, stack);
    for (auto z : requests) {
      if (z) {
        cx.set_cursor(*z == 3 ? Cursor::PointingHand : Cursor::IBeam, *z);
      } else {
        cx.reset_cursor();
      }
    }
    return cx.take_result().cursor_request;
  };
  auto set = [](const CursorRequest& request) { return std::get_if<SetCursor>(&request); };
  // The request at layer 3 must win whether it comes first or last, so order alone does not
  // decide.
  EXPECT_EQ(set(check({3, 1}))->z_index, 3);
  EXPECT_EQ(set(check({1, 3}))->z_index, 3);
  EXPECT_EQ(set(check({1, 1}))->cursor, Cursor::IBeam);
  EXPECT_EQ(set(check({3, std::nullopt}))->z_index, 3);
  EXPECT_TRUE(std::holds_alternative<ResetCursor>(check({std::nullopt})));
  // No request at all leaves the empty alternative, which callers can tell apart from an explicit
  // reset.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(check({})));
}

TEST(EventContextDeathTest, RequestsOutsideAnyViewStop) {
  RenderedViews views;
  fonts::Cache fonts(nullptr);
  StackContext stack;
  EventContext cx(nullptr, views, fonts, stack);
  // Each death check runs its statement in a child process, so the same context can serve all
  // three.
  EXPECT_DEATH(cx.notify_after(std::chrono::seconds(1), base::Deadline{}),
               "last view id should be defined");
  EXPECT_DEATH(cx.notify(), "current view");
  EXPECT_DEATH(cx.dispatch_typed_action(1), "current view");
}

TEST(StackContextTest, PositionsPublishWhenTheirFrameEndsAndOutliveIt) {
  StackContext stack;
  // No frame is open here, so the position is dropped rather than kept for the next frame.
  stack.cache_position("outside", {{0, 0}, {1, 1}});
  EXPECT_EQ(stack.get_position("outside"), std::nullopt);
  stack.start();
  stack.cache_position("key", {{0, 0}, {2, 2}});
  EXPECT_EQ(stack.get_position("key"), std::nullopt) << "still open";
  stack.end();
  EXPECT_EQ(stack.get_position("key"), (RectF{{0, 0}, {2, 2}}));
  stack.start();
  stack.end();
  EXPECT_EQ(stack.get_position("key"), (RectF{{0, 0}, {2, 2}})) << "kept by a later frame";
  // Both earlier starts are already matched, so this extra end has no frame to close and is fatal.
  EXPECT_DEATH(stack.end(), "mismatched stack start/end");
}

}  // namespace
}  // namespace vuvodo
