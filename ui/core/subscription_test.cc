/*
 * Checks when events and notifications are delivered, in what order, and how long the records
 * behind them live. Work done inside app.update only queues its effects; they are delivered by the
 * time the outermost update returns, so the tests act in one closure and read the log after it.
 * Records are kept in the store under the id of the entity being watched, and several tests look
 * at those lists directly.
 */
#include "ui/core/subscription.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ui/core/test_fixture.h"

namespace vuvodo {
namespace {

using testing::StoreTest;
using testing::TestModel;
using testing::TestView;

class SubscriptionTest : public StoreTest {
 protected:
  // The event has been delivered when this returns, as the flush belongs to the app.update call
  // around the emit.
  void emit_from(const ViewHandle<TestView>& view, std::string event) {
    app.update([&](MutableAppContext& store) {
      view.update(store, [&](TestView&, ViewContext<TestView>& cx) { cx.emit(event); });
    });
  }
  void emit_from(const ModelHandle<TestModel>& model, std::string event) {
    app.update([&](MutableAppContext& store) {
      model.update(store, [&](TestModel&, ModelContext<TestModel>& cx) { cx.emit(event); });
    });
  }
  // The subscriber logs "<its name> got <event>".
  void subscribe(const ViewHandle<TestView>& subscriber, const ViewHandle<TestView>& emitter) {
    app.update([&](MutableAppContext& store) {
      subscriber.update(store, [&](TestView&, ViewContext<TestView>& cx) {
        cx.subscribe_to_view(emitter, [](TestView& self, ViewHandle<TestView>,
                                         const std::string& event, ViewContext<TestView>&) {
          // The callback keeps no reference to locals of this helper, which have gone by the time
          // an event arrives; it reaches the log through the subscriber itself.
          self.log->push_back(self.name + " got " + event);
        });
      });
    });
  }
};

TEST_F(SubscriptionTest, ADoubleRegistrationDeliversTwice) {
  auto window = open_window();
  auto emitter = app.update(
      [&](MutableAppContext& store) { return add_child(store, window.window_id, "emitter"); });
  subscribe(window.root_view, emitter);
  // Repeats the call above on purpose: equal registrations aren't merged, so one event makes two
  // entries.
  subscribe(window.root_view, emitter);
  // Drops whatever the set-up logged, so the comparison below sees deliveries only.
  log->clear();
  emit_from(emitter, "x");
  EXPECT_EQ(*log, (std::vector<std::string>{"root got x", "root got x"}));
}

TEST_F(SubscriptionTest, AViewSubscribedToItselfIsSkippedAndKeepsItsRecord) {
  auto window = open_window();
  subscribe(window.root_view, window.root_view);
  log->clear();
  emit_from(window.root_view, "x");
  EXPECT_TRUE(log->empty());
  EXPECT_TRUE(app.update([&](MutableAppContext& store) {
    // The skipped delivery must not cost the view its record. Indexing creates an empty list if
    // there is none, so a lost record shows up as size 0 and fails the check.
    return store.subscriptions[window.root_view.id()].size() == 1;
  }));
}

TEST_F(SubscriptionTest, AModelSubscribedToItselfReceives) {
  auto model = add_model("m");
  app.update([&](MutableAppContext& store) {
    model.update(store, [&](TestModel&, ModelContext<TestModel>& cx) {
      // A model, unlike a view, does receive its own events. This callback is given no handle to
      // the emitter.
      cx.subscribe(model, [](TestModel& self, const std::string& event, ModelContext<TestModel>&) {
        self.log->push_back(self.name + " got " + event);
      });
    });
  });
  emit_from(model, "x");
  EXPECT_EQ(*log, std::vector<std::string>{"m got x"});
}

TEST_F(SubscriptionTest, ARecordAddedDuringADeliveryRunsFromTheNextEventFirst) {
  auto window = open_window();
  auto emitter = app.update(
      [&](MutableAppContext& store) { return add_child(store, window.window_id, "emitter"); });
  auto late = app.update(
      [&](MutableAppContext& store) { return add_child(store, window.window_id, "late"); });
  // The callback runs for both events; without this flag the second would subscribe "late" again.
  // It is captured by reference, so it has to outlive the deliveries.
  bool added = false;
  app.update([&](MutableAppContext& store) {
    window.root_view.update(store, [&](TestView&, ViewContext<TestView>& cx) {
      cx.subscribe_to_view(emitter, [&](TestView& self, ViewHandle<TestView>,
                                        const std::string& event, ViewContext<TestView>& cx) {
        self.log->push_back(self.name + " got " + event);
        if (!added) {
          added = true;
          // Uses the context of the running callback, because the store is already being updated
          // at this point.
          late.update(cx, [&](TestView&, ViewContext<TestView>& late_cx) {
            late_cx.subscribe_to_view(emitter, [](TestView& late_self, ViewHandle<TestView>,
                                                  const std::string& e, ViewContext<TestView>&) {
              late_self.log->push_back(late_self.name + " got " + e);
            });
          });
        }
      });
    });
  });
  log->clear();
  emit_from(emitter, "1");
  emit_from(emitter, "2");
  // Event 1 misses "late", which subscribes while it is being delivered. For event 2 the new
  // record comes before the older one, so "late" logs ahead of "root".
  EXPECT_EQ(*log, (std::vector<std::string>{"root got 1", "late got 2", "root got 2"}));
}

TEST_F(SubscriptionTest, AnEventEmittedBySubscriberIsDeliveredInTheSameFlushAfterQueuedOnes) {
  auto window = open_window();
  auto emitter = app.update(
      [&](MutableAppContext& store) { return add_child(store, window.window_id, "emitter"); });
  auto relay = app.update(
      [&](MutableAppContext& store) { return add_child(store, window.window_id, "relay"); });
  app.update([&](MutableAppContext& store) {
    relay.update(store, [&](TestView&, ViewContext<TestView>& cx) {
      cx.subscribe_to_view(emitter, [](TestView& self, ViewHandle<TestView>,
                                       const std::string& event, ViewContext<TestView>& cx) {
        self.log->push_back("relay got " + event);
        // Emitted in the middle of a delivery, so it joins the queue behind "b", which is already
        // waiting.
        cx.emit("relayed " + event);
      });
    });
  });
  // The root watches both views, so it logs the originals and the relayed copies. The relay
  // subscribed to the emitter earlier, which puts its entry first for each original event.
  subscribe(window.root_view, relay);
  subscribe(window.root_view, emitter);
  log->clear();
  app.update([&](MutableAppContext& store) {
    emitter.update(store, [](TestView&, ViewContext<TestView>& cx) {
      cx.emit("a");
      cx.emit("b");
    });
    // Still inside the update, so neither event may have been delivered yet.
    EXPECT_TRUE(log->empty());
  });
  // The queue holds a, b; delivering a appends relayed a, and delivering b appends relayed b. All
  // four are gone through before update returns.
  EXPECT_EQ(*log,
            (std::vector<std::string>{"relay got a", "root got a", "relay got b", "root got b",
                                      "root got relayed a", "root got relayed b"}));
}

TEST_F(SubscriptionTest, ADroppedEmittersPendingEventReachesNobody) {
  auto window = open_window();
  auto model = add_model("m");
  app.update([&](MutableAppContext& store) {
    window.root_view.update(store, [&](TestView&, ViewContext<TestView>& cx) {
      cx.subscribe_to_model(
          model, [](TestView& self, ModelHandle<TestModel>, const std::string& event,
                    ViewContext<TestView>&) { self.log->push_back("root got " + event); });
      cx.observe(model, [](TestView& self, ModelHandle<TestModel>, ViewContext<TestView>&) {
        self.log->push_back("root saw a notification");
      });
    });
  });
  log->clear();
  app.update([&](MutableAppContext& store) {
    model.update(store, [](TestModel&, ModelContext<TestModel>& cx) {
      cx.emit("x");
      cx.notify();
    });
    // Moves the test's handle into a local that dies with this closure. The model is thus released
    // after the event and the notification are queued, but before they would be delivered.
    auto released = std::move(model);
  });
  EXPECT_TRUE(log->empty());
}

TEST_F(SubscriptionTest, ObserversReceiveAHandleThatTheyMayKeep) {
  auto window = open_window();
  auto model = add_model("m");
  // A weak handle doesn't keep the model alive, so it can show later whether something else does.
  auto weak = model.downgrade();
  std::optional<ModelHandle<TestModel>> kept;
  app.update([&](MutableAppContext& store) {
    window.root_view.update(store, [&](TestView&, ViewContext<TestView>& cx) {
      cx.observe(model, [&](TestView&, ModelHandle<TestModel> observed, ViewContext<TestView>&) {
        // Stores the handle beyond the callback, which makes it a second owner of the model.
        kept = std::move(observed);
      });
    });
  });
  app.update([&](MutableAppContext& store) {
    model.update(store, [](TestModel&, ModelContext<TestModel>& cx) { cx.notify(); });
  });
  ASSERT_TRUE(kept.has_value());
  { auto released = std::move(model); }
  // The original handle has been dropped, so only the one kept from the callback can make this
  // upgrade succeed.
  app.update([&](MutableAppContext& store) { EXPECT_TRUE(weak.upgrade(store).has_value()); });
}

TEST_F(SubscriptionTest, ARemovedSubscribersRecordGoesAtTheNextDelivery) {
  auto window = open_window();
  auto emitter = app.update(
      [&](MutableAppContext& store) { return add_child(store, window.window_id, "emitter"); });
  auto subscriber = app.update(
      [&](MutableAppContext& store) { return add_child(store, window.window_id, "sub"); });
  subscribe(subscriber, emitter);
  { auto released = std::move(subscriber); }
  log->clear();
  // The subscriber's handle is gone by now, so this delivery finds nobody to call and the list for
  // the emitter must end up empty.
  emit_from(emitter, "x");
  EXPECT_TRUE(log->empty());
  EXPECT_TRUE(app.update(
      [&](MutableAppContext& store) { return store.subscriptions[emitter.id()].empty(); }));
}

// A holder that goes takes its records off a model that lives on and never emits or notifies
// again (as the settings or the theme may not for a whole run), and with them what their
// callbacks hold: otherwise each closed tab's views would leave theirs behind for good.
TEST_F(SubscriptionTest, AReleasedHoldersRecordsGoWithItFromAModelThatNeverDeliversAgain) {
  enum class Holder { kView, kModel };
  enum class Record { kSubscription, kObservation };
  const std::pair<Holder, Record> cases[] = {{Holder::kView, Record::kSubscription},
                                             {Holder::kView, Record::kObservation},
                                             {Holder::kModel, Record::kSubscription},
                                             {Holder::kModel, Record::kObservation}};
  auto window = open_window();
  auto lasting = add_model("lasting");
  // Counts the subscriptions and observations on the lasting model together, so one number serves
  // all four cases. It uses find, so counting doesn't add an empty list to the store.
  const auto records_on_lasting = [&] {
    return app.update([&](MutableAppContext& store) {
      const auto count = [&](const auto& lists) {
        const auto list = lists.find(lasting.id());
        return list == lists.end() ? size_t{0} : list->second.size();
      };
      return count(store.subscriptions) + count(store.observations);
    });
  };
  // The cases share one lasting model. Each has to leave it without records, or the count of 1
  // expected in the next case would be wrong.
  for (const auto& one_case : cases) {
    // Named copies: lambdas below capture them, which clang takes of no structured binding.
    const auto holder = one_case.first;
    const auto record = one_case.second;
    SCOPED_TRACE(::testing::Message() << "holder " << static_cast<int>(holder) << ", record "
                                      << static_cast<int>(record));
    // Stands for whatever a callback captures. The callbacks below copy this pointer, and the weak
    // one shows when the last copy is gone without prolonging its life.
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watched = held;
    const auto on_view = [&](ViewContext<TestView>& cx) {
      if (record == Record::kSubscription) {
        cx.subscribe_to_model(lasting, [held](TestView&, ModelHandle<TestModel>, const std::string&,
                                              ViewContext<TestView>&) {});
      } else {
        cx.observe(lasting, [held](TestView&, ModelHandle<TestModel>, ViewContext<TestView>&) {});
      }
    };
    const auto on_model = [&](ModelContext<TestModel>& cx) {
      if (record == Record::kSubscription) {
        cx.subscribe(lasting, [held](TestModel&, const std::string&, ModelContext<TestModel>&) {});
      } else {
        cx.observe(lasting,
                   [held](TestModel&, ModelHandle<TestModel>, ModelContext<TestModel>&) {});
      }
    };
    // Only the one that fits the case is filled. Optionals let the handle be dropped at a chosen
    // moment instead of at the end of the loop body.
    std::optional<ViewHandle<TestView>> view;
    std::optional<ModelHandle<TestModel>> model;
    if (holder == Holder::kView) {
      view = app.update(
          [&](MutableAppContext& store) { return add_child(store, window.window_id, "holder"); });
      app.update([&](MutableAppContext& store) {
        view->update(store, [&](TestView&, ViewContext<TestView>& cx) { on_view(cx); });
      });
    } else {
      model = add_model("holder");
      app.update([&](MutableAppContext& store) {
        model->update(store, [&](TestModel&, ModelContext<TestModel>& cx) { on_model(cx); });
      });
    }
    // Leaves the registered callback as sole owner. This must come after the registration, or the
    // callback would copy a null pointer and the expiry check would prove nothing.
    held.reset();
    // Confirms that there was a record to remove; otherwise the 0 expected below could come from a
    // registration that never happened.
    ASSERT_EQ(records_on_lasting(), 1U);
    // Drops the holder's handle; the reset for the other kind does nothing, since that optional is
    // empty.
    view.reset();
    model.reset();
    // An empty update gives the store a chance to handle the release, while the lasting model
    // neither emits nor notifies. A clean-up tied to its next delivery would leave the record in
    // place and fail here.
    app.update([](MutableAppContext&) {});
    EXPECT_EQ(records_on_lasting(), 0U);
    // Goes further than the count: the callback itself must have been destroyed, not just moved
    // out of the lists.
    EXPECT_TRUE(watched.expired()) << "the callback's captures outlived its holder";
  }
}

}  // namespace
}  // namespace vuvodo
