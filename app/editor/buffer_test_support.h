#pragma once

// Helpers shared by the buffer's tests.

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/editor/buffer.h"
#include "app/editor/buffer_chars.h"
#include "app/editor/buffer_event.h"
#include "app/editor/display_map.h"
#include "base/sum_tree/cursor.h"
#include "ui/core/app.h"
#include "ui/core/model_context.h"
#include "ui/platform/headless/headless_platform.h"

namespace vorn::editor::testing {

inline const vuvodo::TextStyle kRed{base::ColorU{255, 0, 0, 255}, std::nullopt};
inline const vuvodo::TextStyle kBlue{base::ColorU{0, 0, 255, 255}, std::nullopt};

// The ids of the fragments in document order, deleted ones included.
inline std::vector<std::vector<std::uint16_t>> fragment_ids(const Buffer& buffer) {
  std::vector<std::vector<std::uint16_t>> ids;
  auto cursor = buffer.fragments().cursor<base::sum_tree::Empty, base::sum_tree::Empty>();
  while (const Fragment* fragment = cursor.next_item()) ids.push_back(fragment->id.digits());
  return ids;
}

inline std::u32string chars_of_buffer(const Buffer& buffer) {
  std::u32string text;
  CharsWithStyle chars = buffer.stylized_chars_at(0);
  while (std::optional<StylizedChar> c = chars.next()) text += c->character;
  return text;
}

inline std::string text_of(const Buffer& buffer) {
  std::string text;
  TextStyleRuns runs = buffer.text_style_runs();
  while (std::optional<TextRun> run = runs.next()) text += run->text;
  return text;
}

// A buffer model and its display map model in an App on the headless platform, with a model
// that observes and subscribes to the buffer and records what reaches it, in order.
class EditorModels {
 public:
  explicit EditorModels(std::string text, std::uint32_t tab_size = 4)
      : buffer(app.add_model<Buffer>(
            [&](vuvodo::ModelContext<Buffer>&) { return Buffer(0, std::move(text)); })),
        display_map(app.add_model<DisplayMap>([&](vuvodo::ModelContext<DisplayMap>& cx) {
          return DisplayMap(cx, buffer, tab_size);
        })),
        recorder_(app.add_model<Recorder>([&](vuvodo::ModelContext<Recorder>& cx) {
          cx.observe(buffer,
                     [this](Recorder&, const vuvodo::ModelHandle<Buffer>&,
                            vuvodo::ModelContext<Recorder>&) { calls.push_back("notify"); });
          cx.subscribe(buffer, [this](Recorder&, const Buffer::Event& event,
                                      vuvodo::ModelContext<Recorder>&) {
            calls.push_back("emit");
            events.push_back(event);
          });
          return Recorder{};
        })) {}
  EditorModels(const EditorModels&) = delete;
  EditorModels& operator=(const EditorModels&) = delete;

  // `f(Buffer&, ModelContext<Buffer>&)` as one update of the buffer.
  template <typename F>
  decltype(auto) update_buffer(F&& f) {
    return app.update([&](vuvodo::MutableAppContext& store) -> decltype(auto) {
      return buffer.update(store, std::forward<F>(f));
    });
  }

  // One update of the buffer running an edit with its model context.
  template <typename NewText>
  base::Result<std::vector<Operation>> edit(std::span<const CharRange> ranges, NewText new_text,
                                            bool forwarded_flag) {
    return update_buffer([&](Buffer& value, vuvodo::ModelContext<Buffer>& cx) {
      return value.edit(ranges, std::move(new_text), forwarded_flag, &cx);
    });
  }

  // `f(const Buffer&, const DisplayMap&, const AppContext&)` with both models in place.
  template <typename F>
  decltype(auto) read(F&& f) {
    return app.update([&](vuvodo::MutableAppContext& cx) -> decltype(auto) {
      return f(cx.model(buffer), cx.model(display_map), cx);
    });
  }

  std::string text() {
    return read([](const Buffer& value, const DisplayMap&, const vuvodo::AppContext&) {
      return text_of(value);
    });
  }

  // Folds or unfolds as the display map's owner does: in an update of the display map model.
  base::Result<void> fold(std::vector<PointRange> ranges) { return change_folds(ranges, true); }
  base::Result<void> unfold(std::vector<PointRange> ranges) { return change_folds(ranges, false); }

  vuvodo::App app = *vuvodo::App::create(std::make_shared<vuvodo::headless::HeadlessPlatform>(
      vuvodo::headless::HeadlessClock::kManual));
  vuvodo::ModelHandle<Buffer> buffer;
  vuvodo::ModelHandle<DisplayMap> display_map;
  // "notify" and "emit" as the buffer's observer and subscriber saw them, and the events.
  std::vector<std::string> calls;
  std::vector<Event> events;

 private:
  struct Recorder {
    using Event = std::monostate;
  };

  base::Result<void> change_folds(std::vector<PointRange> ranges, bool fold) {
    return app.update([&](vuvodo::MutableAppContext& store) {
      return display_map.update(store, [&](DisplayMap& map, vuvodo::ModelContext<DisplayMap>& cx) {
        const Buffer& text = cx.model(buffer);
        base::Result<void> result = fold ? map.fold_map().fold(text, std::move(ranges))
                                         : map.fold_map().unfold(text, std::move(ranges));
        cx.notify();
        return result;
      });
    });
  }

  vuvodo::ModelHandle<Recorder> recorder_;
};

}  // namespace vorn::editor::testing
