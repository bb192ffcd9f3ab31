/*
 * Gives a test a working editor model over a buffer, along with shortcuts to change and inspect
 * it. Calls go through the app's update, which hands out the store that models are reached by;
 * update, change and read build on it, and the other helpers on those three. A recorder model
 * subscribes to the editor and the buffer and collects their events into two public lists. Ranges
 * passed in and out are (tail, head) character offsets.
 */
#pragma once

// An editor model over a real buffer in an App on the headless platform, for the editor's tests.

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/editor/buffer.h"
#include "app/editor/view/editor_model.h"
#include "app/editor/view/resolved.h"
#include "ui/core/app.h"
#include "ui/core/model_context.h"
#include "ui/platform/headless/headless_platform.h"

namespace vorn::editor::testing {

// Members are initialized in the order they are declared, and each relies on earlier ones: the app
// needs the platform, the editor needs the buffer, and the recorder needs both models and the
// event lists. Keep that order when adding members.
class EditorFixture {
 public:
  explicit EditorFixture(std::string text, std::uint32_t tab_size = 4)
      : buffer(app.add_model<Buffer>(
            [&](vuvodo::ModelContext<Buffer>&) { return Buffer(0, std::move(text)); })),
        editor(app.add_model<EditorModel>(
            [&](EditorModel::Cx& cx) { return EditorModel::for_buffer(buffer, tab_size, cx); })),
        recorder_(app.add_model<Recorder>([&](vuvodo::ModelContext<Recorder>& cx) {
          cx.subscribe(editor,
                       [this](Recorder&, const EditorModelEvent& event,
                              vuvodo::ModelContext<Recorder>&) { events.push_back(event); });
          cx.subscribe(buffer,
                       [this](Recorder&, const Buffer::Event& event,
                              vuvodo::ModelContext<Recorder>&) { buffer_events.push_back(event); });
          return Recorder{};
        })) {}
  // The subscriptions hold `this`, so the fixture must stay where it was built; deleting the
  // copies also leaves it without moves.
  EditorFixture(const EditorFixture&) = delete;
  EditorFixture& operator=(const EditorFixture&) = delete;

  // `f(EditorModel&, EditorModel::Cx&)` as one update of the editor model.
  template <typename F>
  decltype(auto) update(F&& f) {
    return app.update([&](vuvodo::MutableAppContext& store) -> decltype(auto) {
      return editor.update(store, std::forward<F>(f));
    });
  }
  // `op` as one selection change.
  template <typename F>
  void change(F&& op) {
    // The change runs nested in a model update, so `op` gets the model and context that
    // change_selections hands it.
    update([&](EditorModel& model, EditorModel::Cx& cx) {
      model.change_selections(cx, std::forward<F>(op));
    });
  }
  // `f(const EditorModel&, const AppContext&)`.
  template <typename F>
  decltype(auto) read(F&& f) {
    return app.update([&](vuvodo::MutableAppContext& store) -> decltype(auto) {
      // The store is passed on as const, so `f` can look but not change through it.
      return f(store.model(editor), static_cast<const vuvodo::AppContext&>(store));
    });
  }

  std::string text() {
    return read([](const EditorModel& model, const vuvodo::AppContext& cx) {
      return model.buffer_text(cx);
    });
  }
  // Each selection as (tail, head) character offsets, in list order.
  std::vector<std::pair<std::size_t, std::size_t>> selections() {
    return read([](const EditorModel& model, const vuvodo::AppContext& cx) {
      std::vector<std::pair<std::size_t, std::size_t>> offsets;
      for (const Selection& selection : model.selections()) {
        // to_offset gives the head first, so the pair is swapped here to match what select takes.
        const auto [head, tail] = selection.to_offset(model.buffer(cx));
        offsets.emplace_back(tail, head);
      }
      return offsets;
    });
  }
  std::vector<std::pair<std::size_t, std::size_t>> cursors_at(std::vector<std::size_t> offsets) {
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t offset : offsets) pairs.emplace_back(offset, offset);
    return pairs;
  }
  // Goes from offset to buffer point to display point, so the result follows the current folds.
  // Both lookups are dereferenced without a check: the offset must lie within the text.
  DisplayPoint display_point_at(std::size_t offset) {
    return read([&](const EditorModel& model, const vuvodo::AppContext& cx) {
      return *model.display_map(cx).to_display_point(cx,
                                                     *model.buffer(cx).point_for_offset(offset));
    });
  }
  // Selects (tail, head) character ranges the way a user does, by dragging with the mouse,
  // every range after the first added to the others; each drag is one selection change.
  void select(std::vector<std::pair<std::size_t, std::size_t>> ranges) {
    for (std::size_t i = 0; i < ranges.size(); ++i) {
      const DisplayPoint tail = display_point_at(ranges[i].first);
      const DisplayPoint head = display_point_at(ranges[i].second);
      change([&](EditorModel& model, EditorModel::Cx& cx) {
        // The flag is false for the first range, which therefore replaces the existing selections.
        // An empty list makes no change at all, and a range with its tail after its head is
        // dragged backward.
        model.select(cx, SelectBegin{tail, i > 0});
        model.select(cx, SelectUpdate{head, {}});
        model.select(cx, SelectEnd{});
      });
    }
  }

  // Kept as a member so that tests can read what the platform received, such as accessibility
  // contents.
  std::shared_ptr<vuvodo::headless::HeadlessPlatform> platform =
      std::make_shared<vuvodo::headless::HeadlessPlatform>(
          vuvodo::headless::HeadlessClock::kManual);
  vuvodo::App app = *vuvodo::App::create(platform);
  vuvodo::ModelHandle<Buffer> buffer;
  vuvodo::ModelHandle<EditorModel> editor;
  // Grows in the order events arrive and is not cleared by the fixture, so events from select()
  // stay in it until a test clears them.
  std::vector<EditorModelEvent> events;
  std::vector<Buffer::Event> buffer_events;

 private:
  // Exists to own the subscriptions; it sends no events itself, hence the empty event type.
  struct Recorder {
    using Event = std::monostate;
  };
  vuvodo::ModelHandle<Recorder> recorder_;
};

}  // namespace vorn::editor::testing
