// The cursor blink: solid after every change, then a flip every 500 ms while the view is focused
// in the key window, for 10 s; then the cursor stays shown until the next change or focus. An
// idle window so draws nothing, as GTK's terminals do after their 10 s blink time-out. Timers
// are never cancelled; an epoch makes the stale ones do nothing.

#include <chrono>

#include "app/editor/view/editor_view.h"
#include "base/delay.h"
#include "ui/core/spawn.h"

namespace vorn::editor {

namespace {
constexpr std::chrono::milliseconds kBlinkInterval{500};
}  // namespace

void EditorView::schedule_blink(std::uint64_t epoch, Cx& cx) {
  cx.spawn_local(base::Delay(kBlinkInterval), [epoch](EditorView& view, base::Elapsed, Cx& cx) {
    view.blink_cursors(epoch, cx);
  });
}

void EditorView::reset_cursor_blink_timer(Cx& cx) {
  cursors_visible_ = true;
  blinks_left_ = kCursorBlinks;
  cx.notify();
  schedule_blink(++blink_epoch_, cx);
}

void EditorView::blink_cursors(std::uint64_t epoch, Cx& cx) {
  if (epoch != blink_epoch_) return;
  if (!lifecycle_active_here() || !is_focused_) return;
  if (blinks_left_ == 0) {
    if (!cursors_visible_) {
      cursors_visible_ = true;
      cx.notify();
    }
    return;
  }
  --blinks_left_;
  cursors_visible_ = !cursors_visible_;
  cx.notify();
  blink_epoch_ = epoch + 1;
  schedule_blink(blink_epoch_, cx);
}

}  // namespace vorn::editor
