// The banner of a tab whose launch configuration names folders that do not exist.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/workspace/pane_group/pane_group.h"
#include "base/logging.h"

namespace vorn::pane_group {
namespace {

// Picks singular or plural wording by the count: for /a and /b the text starts "The folders /a, /b
// do not exist". The caller adds a folder first, so the list holds at least one.
std::string missing_folders_text(const std::vector<std::filesystem::path>& directories) {
  std::vector<std::string> names;
  names.reserve(directories.size());
  for (const auto& directory : directories) names.push_back(directory.string());
  if (names.size() == 1) {
    return fmt::format(
        "The folder {} does not exist: its pane opened in the home folder and ran none of its "
        "commands.",
        names.front());
  }
  return fmt::format(
      "The folders {} do not exist: their panes opened in the home folder and ran none of their "
      "commands.",
      fmt::join(names, ", "));
}

}  // namespace

void PaneGroup::tell_missing_directory(const std::filesystem::path& directory, Cx& cx) {
  static const auto logger = base::logger("vorn::pane_group");
  logger->warn("The launch configuration's folder {} does not exist; its commands do not run",
               directory.string());
  // Recorded before the banner is built, because its text is made from the whole list: a second
  // missing folder gives a banner naming both.
  missing_directories_.push_back(directory);
  auto banner =
      cx.add_typed_action_view<banner::Banner>([&](vuvodo::ViewContext<banner::Banner>& bcx) {
        return banner::Banner::create(
            resources_.settings,
            {banner::BannerItem::text(missing_folders_text(missing_directories_))}, bcx);
      });
  // Whatever action the banner reports dismisses it. The list of folders is kept, so a later
  // banner names the earlier ones again.
  cx.subscribe_to_view(banner, [](PaneGroup& group, const vuvodo::ViewHandle<banner::Banner>&,
                                  const banner::BannerAction&, Cx& cx) {
    group.missing_folder_banner_.reset();
    cx.notify();
  });
  // The group holds one banner at a time; a new one takes the old one's place.
  missing_folder_banner_ = std::move(banner);
  cx.notify();
}

}  // namespace vorn::pane_group
