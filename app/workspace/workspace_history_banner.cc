// The banner that tells the user their history is not being saved, and why.

#include <fmt/format.h>

#include "app/workspace/workspace.h"

namespace vorn::workspace {

void Workspace::watch_saving_problem(Cx& cx) {
  // Subscribed before the read, so no change falls between the two.
  cx.spawn_stream_local(
      resources_.saving_problem.subscribe(),
      [](Workspace& self, const watch::ValueChange<sqlite::SavingProblem>& change, Cx& cx) {
        self.show_saving_problem(*change.next, cx);
      },
      [](Workspace&, Cx&) {});
  show_saving_problem(*resources_.saving_problem.read(), cx);
}

void Workspace::show_saving_problem(const sqlite::SavingProblem& problem, Cx& cx) {
  history_banner_.reset();
  cx.notify();
  if (!problem) return;
  auto banner =
      cx.add_typed_action_view<banner::Banner>([&](vuvodo::ViewContext<banner::Banner>& bcx) {
        return banner::Banner::create(
            resources_.settings.receiver,
            {banner::BannerItem::text(fmt::format("History is not being saved: {}", *problem))},
            bcx);
      });
  // Closed, it stays away until the problem changes.
  cx.subscribe_to_view(banner,
                       [](Workspace& self, const auto&, const banner::BannerAction&, Cx& cx) {
                         self.history_banner_.reset();
                         cx.notify();
                       });
  history_banner_ = std::move(banner);
}

}  // namespace vorn::workspace
