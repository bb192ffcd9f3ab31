/*
 * Holds the process-wide channel settings as a growing list of immutable records and a pointer to
 * the current one. set adds a record and moves the pointer under a mutex; each getter takes the
 * lock only to fetch the pointer, then reads its field without it. Two getter calls with a set
 * between them can therefore answer from different records.
 */
#include "app/config/channel_state.h"

#include <fmt/format.h>

#include <memory>
#include <mutex>
#include <vector>

namespace vorn::channel {
namespace {

// Records are never freed, so the texts a getter hands out stay valid for the whole process.
struct Installed {
  std::mutex mutex;
  std::vector<std::unique_ptr<const ChannelState::Record>> records;
  // Points at a record owned by the list above. Growing the list moves the owning pointers but not
  // the records, so this address stays good.
  const ChannelState::Record* current = nullptr;
};

Installed& installed() {
  // The static is initialised once even when threads race to get here. The object is never
  // deleted, so getters still work while other statics are being destroyed at exit.
  static Installed* state = [] {
    auto* s = new Installed();
    // A default record goes in first, so current is never null and getters work before any set.
    s->records.push_back(std::make_unique<const ChannelState::Record>());
    s->current = s->records.back().get();
    return s;
  }();
  return *state;
}

// Records are immutable, so only finding the current one needs the lock.
const ChannelState::Record& current() {
  auto& s = installed();
  std::lock_guard lock(s.mutex);
  return *s.current;
}

}  // namespace

void ChannelState::set(Record record) {
  auto& s = installed();
  // The record is built before the lock is taken, which keeps the allocation out of the time
  // readers may wait.
  auto owned = std::make_unique<const Record>(std::move(record));
  std::lock_guard lock(s.mutex);
  // The address is taken before the move on the next line, which leaves owned empty.
  s.current = owned.get();
  s.records.push_back(std::move(owned));
}

Channel ChannelState::channel() { return current().channel; }
std::set<features::FeatureFlag> ChannelState::additional_features() {
  return current().additional_features;
}
const base::Secret& ChannelState::firebase_api_key() { return current().firebase_api_key; }
std::string_view ChannelState::server_root_url() { return current().server_root_url; }
const base::Secret& ChannelState::segment_write_key() { return current().segment_write_key; }
std::string_view ChannelState::segment_url() { return current().segment_url; }
std::string_view ChannelState::firebase_auth_url() { return current().firebase_auth_url; }
std::string_view ChannelState::channel_versions_url() { return current().channel_versions_url; }
std::string_view ChannelState::release_tag() { return current().release_tag; }
std::string_view ChannelState::release_base_url() { return current().release_base_url; }
std::string_view ChannelState::release_public_key() { return current().release_public_key; }
const base::Secret& ChannelState::sentry_url() { return current().sentry_url; }
std::string_view ChannelState::logfile_name() { return current().logfile_name; }
bool ChannelState::show_signout_menu_item() { return current().show_signout_menu_item; }
bool ChannelState::show_autoupdate_menu_items() { return current().show_autoupdate_menu_items; }
bool ChannelState::skip_login() { return current().skip_login; }

// The record is fetched once, so every field in the text comes from the same one even if set runs
// meanwhile.
std::string ChannelState::debug_str() { return fmt::format("{}", current()); }

std::ostream& operator<<(std::ostream& out, const ChannelState::Record& record) {
  return out << fmt::format("{}", record);
}

}  // namespace vorn::channel

fmt::format_context::iterator fmt::formatter<vorn::channel::ChannelState::Record>::format(
    const vorn::channel::ChannelState::Record& r, fmt::format_context& ctx) const {
  // Doubled braces print as single ones, so the features appear as "{A, B}", or "{}" when there
  // are none. Credentials are passed as secrets, not as plain text, so their own formatter decides
  // what shows. The release tag, base URL and public key are not part of this text.
  return fmt::format_to(
      ctx.out(),
      "ChannelState {{ channel: {}, additional_features: {{{}}}, firebase_api_key: {}, "
      "server_root_url: \"{}\", segment_write_key: {}, segment_url: \"{}\", "
      "firebase_auth_url: \"{}\", channel_versions_url: \"{}\", "
      "sentry_url: {}, logfile_name: \"{}\", show_signout_menu_item: {}, "
      "show_autoupdate_menu_items: {}, skip_login: {} }}",
      r.channel, fmt::join(r.additional_features, ", "), r.firebase_api_key, r.server_root_url,
      r.segment_write_key, r.segment_url, r.firebase_auth_url, r.channel_versions_url, r.sentry_url,
      r.logfile_name, r.show_signout_menu_item, r.show_autoupdate_menu_items, r.skip_login);
}
