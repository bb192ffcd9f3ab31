#include "app/startup/run.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <future>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "app/config/assets/asset_provider.h"
#include "app/config/assets/assets.h"
#include "app/config/channel_state.h"
#include "app/config/flag_states.h"
#include "app/config/url_scheme.h"
#include "app/services/autoupdate/make_updater.h"
#include "app/services/autoupdate/relaunch_wait.h"
#include "app/services/hang_detector/beachball_tracking.h"
#include "app/services/logging/crash_report_client.h"
#include "app/services/logging/init_logging.h"
#include "app/services/logging/pending_crash_reports.h"
#include "app/services/metrics_collector/metrics_collector.h"
#include "app/services/server/user_photo.h"
#include "app/settings/config_watcher.h"
#include "app/settings/file_user_defaults.h"
#include "app/settings/fonts/builtin_font_families.h"
#include "app/settings/keyboard/custom_action.h"
#include "app/settings/keyboard/custom_keybindings.h"
#include "app/settings/read_user_defaults.h"
#include "app/settings/settings_setters.h"
#include "app/settings/theme_picture_provider.h"
#include "app/settings/user_config/config_paths.h"
#include "app/settings/user_config/vorn_config.h"
#include "app/settings/user_defaults_watcher.h"
#include "app/settings/workflows/generated_workflows.h"
#include "app/startup/app_menu_host.h"
#include "app/startup/crash_reporting_start.h"
#include "app/startup/damaged_file_toasts.h"
#include "app/startup/desktop_secure_storage.h"
#include "app/startup/first_frame.h"
#include "app/startup/lifecycle/lifecycle_callbacks.h"
#include "app/startup/option_as_meta.h"
#include "app/startup/periodic_telemetry.h"
#include "app/startup/root_view/root_view.h"
#include "app/startup/root_view/root_view_arguments.h"
#include "app/startup/startup_registrations.h"
#include "app/startup/stored_user_restore.h"
#include "app/startup/system_theme_read.h"
#include "app/terminal/tty/process_locale.h"
#include "app/widgets/banner/banner_state.h"
#include "app/workspace/app_menus/menu_bar.h"
#include "app/workspace/persistence/initialize.h"
#include "app/workspace/resources/global_resource_handles.h"
#include "base/crash_capture.h"
#include "base/join_handle.h"
#include "base/logging.h"
#include "base/path.h"
#include "base/startup_trace.h"
#include "ui/assets/image_type.h"
#include "ui/core/action_registry.h"
#include "ui/platform/linux/app/system_theme.h"
#include "ui/platform/linux/instance/instance_forwarding.h"
#include "ui/platform/linux/user_defaults/user_defaults.h"
#include "ui/platform/linux/window/gl_driver_preload.h"
#include "ui/telemetry/telemetry.h"
#include "ui/ui_components/default_browser_launcher.h"
#include "ui/ui_components/platform_browser_launcher.h"

namespace vorn {
namespace {

auto run_log() { return base::logger("vorn"); }

constexpr std::chrono::seconds kThreadExitTimeout{5};

// Uploads what the last run left unsent at quit, off the main thread.
void flush_persisted_events(const vuvodo::App& app,
                            const std::shared_ptr<server::ServerApi>& server_api) {
  app.update([&](vuvodo::MutableAppContext& cx) {
    cx.background->spawn([server_api] {
      if (auto directory = sqlite::application_data_directory()) {
        app_lifecycle::flush_persisted_events(server_api->telemetry_api(), *directory);
      }
    });
  });
}

settings::StartupFacts startup_facts(vuvodo::linux_platform::LinuxPlatform& platform,
                                     const base::Result<std::filesystem::path>& data_directory) {
  settings::StartupFacts facts;
  facts.display_count = platform.display_count();
  if (data_directory) facts.app_data_dir = *data_directory;
  facts.load_font_family = [fonts =
                                platform.font_platform()](const std::vector<std::string>& names) {
    return fonts->load_font_family(names);
  };
  return facts;
}

// Runs `finish`, a wait for one of our threads to end, and gives it a few seconds: the metrics
// collector ends once no sender of its channel remains, and a sender still held somewhere, or an
// upload that hangs, must not keep the process from ending.
// The waiting thread is joined once the wait is over, so it is not still ending while the
// statics are destroyed; only one that timed out is left behind.
void finish_within_timeout(std::string_view thread_name, base::UniqueFunction<void()> finish) {
  auto finished = std::make_shared<std::promise<void>>();
  std::future<void> done = finished->get_future();
  std::thread waiting([finish = std::move(finish), finished]() mutable {
    finish();
    finished->set_value();
  });
  if (done.wait_for(kThreadExitTimeout) == std::future_status::timeout) {
    run_log()->error("The {} did not end within {} s; quitting without it", thread_name,
                     kThreadExitTimeout.count());
    waiting.detach();
    return;
  }
  waiting.join();
}

// What an installation cut short left (as much as a whole bundle) is removed off the main
// thread, beside the start-up; waited for when dropped, at the end of the run.
std::future<void> remove_update_leftovers_early() {
  if (!features::is_enabled(features::FeatureFlag::Autoupdate)) return {};
  return std::async(std::launch::async, [] {
    if (auto removed = autoupdate::remove_update_leftovers(); !removed) {
      std::fprintf(stderr, "Error removing update leftovers: %s\n",
                   removed.error().to_string().c_str());
    }
  });
}

// Every pane's input holds the built-in workflows, read from their YAML once: read them off the
// main thread from before the platform starts, so that the first pane, made some 60 ms later,
// finds them read rather than waits. Waited for when dropped, so an early return never leaves
// the read running into the exit.
std::future<void> read_built_in_workflows_early() {
  return std::async(std::launch::async, [] { workflows::generated_workflows::workflows(); });
}

// With the flag on, frame draw times go to the collector thread, which is kept for the exit.
std::optional<base::JoinHandle> start_frame_time_metrics(
    const vuvodo::App& app, std::shared_ptr<const server::ServerApi> server_api) {
  if (!features::is_enabled(features::FeatureFlag::PerformanceMetrics)) return std::nullopt;
  auto collector = metrics_collector::start_metrics_collector(std::move(server_api));
  if (!collector) return std::nullopt;
  run_log()->info("Performance metrics collector started");
  app.update([&](vuvodo::MutableAppContext& cx) {
    cx.draw_frame_time_sender = std::move(collector->frame_time_sender);
  });
  return std::move(collector->collector_thread);
}

}  // namespace

base::Result<void> run(std::vector<std::string> arguments, const MakeTestDriver& make_test_driver) {
  const auto start_time = std::chrono::steady_clock::now();
  base::startup_trace::mark("main");
  // Started by a relaunch: the old instance still holds the database, the telemetry file, the
  // hotkey and the single-instance socket until it has quit.
  autoupdate::wait_for_relaunching_instance();
  // A second launch hands what it was given to the running instance and is done, before it
  // touches the display.
  const std::string scheme(channel::url_scheme(channel::ChannelState::channel()));
  // Paths given to this launch, relative ones read against the folder it started in, become the
  // file URLs the instance opens.
  arguments = vuvodo::linux_platform::launch_urls(scheme, arguments);
  auto forwarded = vuvodo::linux_platform::forward_to_running_instance(scheme, scheme, arguments);
  if (forwarded && *forwarded == vuvodo::linux_platform::ForwardOutcome::Forwarded) return {};
  if (!forwarded) std::fprintf(stderr, "%s\n", forwarded.error().to_string().c_str());
  // The shells inherit the locale and start in the home folder, whatever folder the launch came
  // from. Before any other thread runs, since it sets environment variables.
  terminal::tty::init_process_locale(base::HOME_DIR().value_or("/"));
  // From here a crash leaves a report on disk, which the next start sends.
  if (auto folder = crash_reporting::crash_report_folder()) {
    if (auto installed = base::install_crash_capture(*folder); !installed) {
      std::fprintf(stderr, "crashes will not be reported: %s\n",
                   installed.error().to_string().c_str());
    }
  }
  features::init_feature_flags();
  const std::future<void> update_leftovers = remove_update_leftovers_early();
  const std::future<void> built_in_workflows = read_built_in_workflows_early();
  // The class the desktop entry names, whatever the executable is called (a bundle's is named
  // after its channel).
  auto platform = vuvodo::linux_platform::LinuxPlatform::create("Vorn", "vorn");
  if (!platform) return tl::unexpected(platform.error());
  base::startup_trace::mark("platform");
  auto app = vuvodo::App::create(*platform);
  if (!app) return tl::unexpected(app.error());
  base::startup_trace::mark("app");
  // After SDL's start, which loads libraries, and the app's worker threads: either would wait
  // for the driver's load.
  vuvodo::linux_platform::preload_gl_driver();
  vuvodo::App::record_last_active_timestamp();
  auto server_api = std::make_shared<server::ServerApi>();
  flush_persisted_events(*app, server_api);
  startup::start_active_usage_telemetry(*app, server_api);
  startup::start_periodic_telemetry(*app, server_api);
  std::optional<vuvodo::integration::TestDriver> test_driver;
  if (make_test_driver) test_driver.emplace(make_test_driver(*app, *platform));
  return run_with_resources(Resources{.app = *app,
                                      .platform = *platform,
                                      .server_api = std::move(server_api),
                                      .start_time = start_time,
                                      .arguments = std::move(arguments),
                                      .test_driver = std::move(test_driver)});
}

base::Result<void> run_with_resources(Resources resources) {
  const vuvodo::App& app = resources.app;
  auto& platform = *resources.platform;
  std::shared_ptr<crash_reporting::CrashReportClient> crash =
      startup::start_crash_reporting(*resources.server_api);

  if (auto logging = init_logging(spdlog::level::info, LogEnvironment::of_process(),
                                  channel::ChannelState::logfile_name(), crash);
      !logging) {
    if (crash) crash->close();
    return logging;
  }
  run_log()->info("Starting vorn with channel state {} and version Some(\"{}\")",
                  channel::ChannelState::debug_str(), channel::ChannelState::release_tag());
  base::startup_trace::mark("logging");
  startup::restore_stored_user(app, resources.server_api, crash);

  // Filled once the user's files may be read; the pictures its themes name are drawn from it.
  auto config = std::make_shared<settings::SharedVornConfig>();
  // Besides the embedded assets and the themes' pictures, the downloaded photos are drawn from
  // their cache folder.
  std::vector<std::filesystem::path> picture_folders;
  if (auto photos = server::user_photo_directory()) picture_folders.push_back(*photos);
  app.update([&](vuvodo::MutableAppContext& cx) {
    cx.assets = std::make_shared<vuvodo::assets::Cache>(
        std::make_unique<settings::ThemePictureProvider>(
            std::make_unique<EmbeddedAssetProvider>(), config, user_config::CONFIG_PATHS().themes),
        std::move(picture_folders));
  });
  // Links open through the desktop's opener unless their view gives one of its own.
  vuvodo::ui_components::set_default_browser_launcher(
      vuvodo::ui_components::platform_browser_launcher(resources.platform));
  auto fonts = load_builtin_font_families(
      *app.update([](vuvodo::MutableAppContext& cx) { return cx.font_cache; }));
  if (!fonts) {
    if (crash) crash->close();
    return tl::unexpected(fonts.error());
  }
  base::startup_trace::mark("fonts");
  // Before the first of the user's files is read.
  startup::tell_damaged_files_as_reported(app);
  // Made (0700) once here; the settings read it and the session database lives in it.
  const base::Result<std::filesystem::path> data_directory = sqlite::application_data_directory();
  auto user_defaults = std::make_shared<settings::FileUserDefaults>(
      vuvodo::linux_platform::UserDefaults::default_path());
  config->config = user_config::VornConfig::load(user_config::CONFIG_PATHS());
  settings::InitializedSettings initialized = settings::read_user_defaults_and_initialize_settings(
      settings::Settings::create({fonts->monospace, fonts->ui, fonts->rubik}, config->config),
      *user_defaults, startup_facts(platform, data_directory));
  user_defaults->tell_ignored(initialized.ignored);
  const watch::Channel<settings::Settings> settings_channel = initialized.channel;
  const bool restore_session = initialized.on_startup.restore_session;
  base::startup_trace::mark("settings");
  auto appearance_changes = std::make_shared<std::uint64_t>(0);
  startup::read_system_theme(
      app, settings_channel,
      [] {
        return vuvodo::linux_platform::system_theme() == vuvodo::linux_platform::SystemTheme::Dark;
      },
      appearance_changes);

  const std::optional<std::string_view> icon_bytes = Assets::get("png/dev_icon.png");
  if (!icon_bytes) {
    if (crash) crash->close();
    return base::make_error("no asset exists at path png/dev_icon.png");
  }
  auto assets = app.update([](vuvodo::MutableAppContext& cx) { return cx.assets; });
  if (auto icon = vuvodo::assets::ImageType::from_bytes("png/dev_icon.png", *icon_bytes, *assets)) {
    if (auto bitmap = (*icon)->to_image({256, 256}, true, false)) {
      platform.set_application_icon(*bitmap);
    }
  }
  startup::install_option_as_meta(app, settings_channel.receiver);
  app.update([&](vuvodo::MutableAppContext& cx) {
    cx.accessibility_verbosity = settings_channel.receiver.read()->a11y_verbosity;
    // Every frame from the first is drawn with the stored choice.
    cx.thin_strokes = initialized.on_startup.thin_strokes;
  });
  if (resources.start_time) {
    startup::report_first_frame(app, *resources.start_time, resources.server_api, restore_session);
  }

  startup::register_modules(app, resources.platform, user_defaults);
  app.add_global_action<settings::WorkflowsBoxExpanded>(
      settings::kSetWorkflowsBoxExpandedAction,
      [sender = settings_channel.sender, user_defaults](const settings::WorkflowsBoxExpanded& arg,
                                                        vuvodo::MutableAppContext&) {
        settings::set_workflows_box_expanded_and_write_to_user_defaults(sender, *user_defaults,
                                                                        arg.expanded);
      });
  // The user's own keys replace the defaults of the actions they name; read once, at start.
  // A test plays against the default keys.
  if (!resources.test_driver &&
      features::is_enabled(features::FeatureFlag::KeybindingsSettings)) {
    keyboard::load_custom_keybindings(app);
  }

  auto tips = app.add_model<tips::TipsCompleted>([&](auto&) {
    return tips::TipsCompleted::from_stored(initialized.on_startup.welcome_tips_features_used,
                                            initialized.on_startup.show_completed_modal,
                                            initialized.on_startup.tips_completed, user_defaults);
  });
  app.update([&](vuvodo::MutableAppContext& cx) { tips::register_mark_feature_used(cx, tips); });
  auto banner = app.add_model<pane_group::ShellBannerState>([&](auto&) {
    return pane_group::ShellBannerState{
        banner::stored_banner_state(*user_defaults, banner::kShellUnsupportedBannerStateKey)};
  });
  auto history = app.add_model<terminal::History>(
      [](auto&) { return terminal::History(base::HOME_DIR()); });
  auto referral = app.add_model<referral::ReferralThemeStatus>(
      [&](auto&) { return referral::ReferralThemeStatus::create(user_defaults); });
  watch::Channel<settings::Lifecycle> lifecycle =
      watch::channel(settings::Lifecycle{std::nullopt, !platform.app().is_active()});

  sqlite::Initialized database = sqlite::initialize(sqlite::InitializeArgs{
      .data_directory = data_directory,
      .record_usage_event =
          [server_api = resources.server_api](std::string_view name, std::string payload) {
            vuvodo::telemetry::record_event(server_api->user_id(), std::string(name),
                                            nlohmann::json::parse(payload, nullptr, false),
                                            vuvodo::telemetry::utc_now());
          },
      .restore_session =
          [settings = settings_channel.receiver] { return settings.read()->restore_session; }});
  base::startup_trace::mark("session database");
  // These threads start only now, so that the settings and the database are read while the GL
  // driver loads rather than waiting for it.
  settings::StartedVornConfigWatcher watcher =
      settings::start_vorn_config_watcher(config, settings_channel.sender);
  auto defaults_watcher = settings::UserDefaultsWatcher::start(
      user_defaults, vuvodo::linux_platform::UserDefaults::default_path(), settings_channel.sender);
  if (!defaults_watcher) {
    run_log()->warn("Edits of the user defaults apply at the next start: {}",
                    defaults_watcher.error().to_string());
  }
  std::optional<base::JoinHandle> collector_thread =
      start_frame_time_metrics(app, resources.server_api);
  std::optional<sqlite::WriterSender> writer_sender;
  if (database.writer) writer_sender = database.writer->sender();

  // The one team client; it starts with the team workflows the last run saved.
  auto teams_api = std::make_shared<teams::TeamsApi>(resources.server_api);
  if (database.data) teams_api->set_workflows(database.data->workflows);
  std::optional<GlobalResourceHandles> kept_handles = GlobalResourceHandles{
      .server_api = resources.server_api,
      .teams_api = std::move(teams_api),
      .settings = settings_channel,
      .lifecycle = lifecycle,
      .model_event_sender = writer_sender,
      .saving_problem = database.saving_problem,
      .tips_completed = tips,
      .referral_theme_status = referral,
      .banner_state = banner,
      .history = history,
      .config = config,
      .config_updates = watcher.updates,
      .user_defaults = user_defaults,
      .secure_storage = startup::desktop_secure_storage(),
      .updater = autoupdate::make_updater([platform = std::weak_ptr(resources.platform)] {
        if (auto alive = platform.lock()) alive->terminate();
      }),
      .crash_reports = crash,
  };
  const GlobalResourceHandles& handles = *kept_handles;

  app.set_menu_bar(
      app_menus::menu_bar(
          app,
          app_menus::MenuBarSources{.settings = settings_channel,
                                    .host = std::make_shared<startup::AppMenuHost>(app, handles),
                                    .launch_configs = config->config.launch_configs}),
      keyboard::trigger_to_keystroke);
  base::startup_trace::mark("menu bar");
  if (features::is_enabled(features::FeatureFlag::TrackBeachballs)) {
    hang_detector::setup_beachball_tracking(platform.main_thread_timers(),
                                            channel::ChannelState::channel());
  }

  std::optional<app_state::AppState> restored;
  if (database.data) restored = database.data->app_state;
  app_lifecycle::install_lifecycle_callbacks(app_lifecycle::LifecycleHandles{
      .app = app,
      .platform = resources.platform,
      .resources = handles,
      .application_data_directory = [] { return sqlite::application_data_directory(); },
      .finish_launching =
          [app, handles, restored = std::move(restored),
           test_driver = std::move(resources.test_driver)]() mutable {
            if (test_driver) {
              vuvodo::integration::TestDriver::run_test_and_cleanup<root_view::RootView>(
                  std::move(*test_driver), [handles](root_view::RootView::Cx& cx) {
                    return root_view::RootView::create(
                        handles, workspace::new_workspace_source::Empty{}, cx);
                  });
              test_driver.reset();
              return;
            }
            app.dispatch_global_action(
                "root_view:open_from_restored",
                root_view::OpenFromRestoredArg{handles, std::move(restored)});
          },
      .appearance_changes = std::move(appearance_changes)});
  const std::string scheme(channel::url_scheme(channel::ChannelState::channel()));
  if (auto listening = platform.listen_for_other_launches(scheme, scheme); !listening) {
    run_log()->warn("Later launches start their own instance: {}", listening.error().to_string());
  }
  platform.open_arguments(resources.arguments);

  base::startup_trace::mark("event loop");
  platform.run();
  // No edit of the user defaults is applied on the way out.
  if (defaults_watcher) defaults_watcher->reset();

  // Exit path: the windows' views go first, so whatever they send on the way out is queued too;
  // then the writer stores everything queued before the process may end.
  resources.platform->set_callbacks({});
  app.update([](vuvodo::MutableAppContext& cx) {
    // The hotkey's action holds the application's handles, the writer's sender among them.
    std::vector<vuvodo::Keystroke> shortcuts;
    for (const auto& [keystroke, action] : cx.global_shortcuts) shortcuts.push_back(keystroke);
    for (const vuvodo::Keystroke& keystroke : shortcuts) cx.unregister_global_shortcut(keystroke);
    std::vector<vuvodo::WindowId> windows;
    for (const auto& [id, window] : cx.windows) windows.push_back(id);
    for (const vuvodo::WindowId id : windows) cx.clear_window_state(id);
  });
  app.set_menu_bar({}, keyboard::trigger_to_keystroke);
  // No background work runs on while the statics are destroyed (and the leak checker stops the
  // threads): the pool drops what is queued, and what holds the writer's sender with it, and
  // waits for what is running.
  app.update([](vuvodo::MutableAppContext& cx) { return cx.background; })->stop();
  kept_handles.reset();
  writer_sender.reset();
  if (database.writer) database.writer->finish();
  // Without the app's sender, and the windows' pending frames gone, the collector's channel
  // closes.
  app.update([](vuvodo::MutableAppContext& cx) { cx.draw_frame_time_sender.reset(); });
  if (collector_thread) {
    finish_within_timeout("metrics collector", [thread = std::move(*collector_thread)]() mutable {
      if (auto joined = thread.join(); !joined) {
        run_log()->error("Error joining collector thread {}", joined.error().to_string());
      }
    });
  }
  if (crash) crash->close();
  return {};
}

}  // namespace vorn
