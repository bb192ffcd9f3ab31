#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/services/autoupdate/updater.h"
#include "base/error.h"
#include "app/services/server/offset_date_time.h"

// The documents of the release bucket: the version list and a release's changelog.
namespace vorn::autoupdate {

struct Section {
  std::string title;
  std::vector<std::string> items;
  friend bool operator==(const Section&, const Section&) = default;
};

struct Changelog {
  server::OffsetDateTime date;
  std::vector<Section> sections;
  friend bool operator==(const Changelog&, const Changelog&) = default;
};

// Release tag -> changelog, per channel.
struct ChannelChangelogs {
  std::map<std::string, Changelog> dev, beta, canary, preview, stable;
};

struct ChannelVersions {
  ChannelVersion dev, preview, canary, beta, stable;
  std::optional<ChannelChangelogs> changelogs;
};

// Strict readers: a repeated key, a missing required key or a value of the wrong kind fails
// the whole document; unknown keys are skipped.
base::Result<ChannelVersions> parse_channel_versions(std::string_view text);
base::Result<Changelog> parse_changelog(std::string_view text);

// "dev: ChannelVersion { ... }; preview: ...; canary: ...; beta: ...; stable: ..."
std::string channel_versions_text(const ChannelVersions& versions);
// Each section's text followed by a blank line.
std::string changelog_text(const Changelog& changelog);
// "Title:\n- item\n- item\n"
std::string section_text(const Section& section);

}  // namespace vorn::autoupdate
