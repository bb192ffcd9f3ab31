/*
 * Builds a full set of application handles for tests that need them but not the services behind
 * them. The caller supplies the settings channel and may supply the lifecycle one, while the
 * models are created in the given app's store and so belong to that app.
 */
#pragma once

#include <memory>
#include <utility>

#include "app/workspace/resources/global_resource_handles.h"
#include "base/path.h"
#include "ui/core/app.h"

namespace vorn::testing {

// Handles over the given channels and new models in `app`, with no server, no session
// database and nothing written to user defaults.
inline GlobalResourceHandles global_resource_handles(
    const vuvodo::App& app, watch::Channel<settings::Settings> settings,
    watch::Channel<settings::Lifecycle> lifecycle = watch::channel(settings::Lifecycle{})) {
  return app.update([&](vuvodo::MutableAppContext& store) {
    auto server_api = std::make_shared<server::ServerApi>();
    // Made before server_api is moved into the result below, so that both handles share one
    // ServerApi.
    auto teams_api = std::make_shared<teams::TeamsApi>(server_api);
    // Fields not named here keep the struct's defaults, such as the NoUpdater and the null user
    // defaults.
    return GlobalResourceHandles{
        .server_api = std::move(server_api),
        .teams_api = std::move(teams_api),
        .settings = std::move(settings),
        .lifecycle = std::move(lifecycle),
        .model_event_sender = std::nullopt,
        .tips_completed =
            store.add_model<tips::TipsCompleted>([](auto&) { return tips::TipsCompleted{}; }),
        .referral_theme_status = store.add_model<referral::ReferralThemeStatus>(
            [](auto&) { return referral::ReferralThemeStatus::create(nullptr); }),
        .banner_state = store.add_model<pane_group::ShellBannerState>(
            [](auto&) { return pane_group::ShellBannerState{}; }),
        .history = store.add_model<terminal::History>(
            [](auto&) { return terminal::History(base::HOME_DIR()); }),
    };
  });
}

}  // namespace vorn::testing
