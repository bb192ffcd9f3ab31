/*
 * Reads the version list and changelog documents from JSON into records, and prints those records
 * as text. The readers nest as the documents do: a version list reads its channels and the
 * optional changelogs, which read their sections. Each record reader names its fields to a
 * RecordReader, and finish returns the filled record or the error. A failure at any depth
 * therefore fails the whole document.
 */
#include "app/services/autoupdate/release_records.h"

#include <fmt/format.h>

#include "base/strict_json.h"
#include "base/strict_json_list.h"

namespace vorn::autoupdate {
namespace {

namespace json = base::strict_json;

base::Result<server::OffsetDateTime> read_date_time(const json::Value& value) {
  auto text = json::read_string(value);
  if (!text) return tl::unexpected(text.error());
  return server::parse_rfc3339(*text);
}

// Checks that the text is a valid date-time but returns the text itself, so
// "2022-09-07T14:56:00+02:00" keeps its offset and spelling. read_date_time returns the parsed
// value instead.
base::Result<std::string> read_date_time_text(const json::Value& value) {
  auto text = json::read_string(value);
  if (!text) return tl::unexpected(text.error());
  if (auto valid = server::parse_rfc3339(*text); !valid) return tl::unexpected(valid.error());
  return text;
}

base::Result<Section> read_section(const json::Value& value) {
  json::RecordReader record(value);
  Section out;
  record.required("title", out.title, json::read_string);
  record.required("items", out.items, [](const json::Value& items) {
    return json::read_list(items, json::read_string);
  });
  return record.finish(std::move(out));
}

base::Result<Changelog> read_changelog(const json::Value& value) {
  json::RecordReader record(value);
  Changelog out;
  record.required("date", out.date, read_date_time);
  record.required("sections", out.sections, [](const json::Value& sections) {
    return json::read_list(sections, read_section);
  });
  return record.finish(std::move(out));
}

// A map from release tag to changelog; a tag given twice fails like any repeated key.
base::Result<std::map<std::string, Changelog>> read_changelog_map(const json::Value& value) {
  // The keys are release tags, not known in advance, so the members are walked by hand instead of
  // through a RecordReader.
  const json::Value::Object* members = value.object();
  if (members == nullptr) {
    return base::make_error(fmt::format("invalid type: {}, expected a map", value.kind()));
  }
  std::map<std::string, Changelog> out;
  for (const json::Value::Member& member : *members) {
    auto changelog = read_changelog(member.value);
    if (!changelog) return tl::unexpected(changelog.error());
    // emplace leaves an existing entry alone and returns false in `second`, which reveals the
    // repeated tag without a separate lookup.
    if (!out.emplace(member.key, std::move(*changelog)).second) {
      return base::make_error(fmt::format("duplicate field `{}`", member.key));
    }
  }
  return out;
}

base::Result<ChannelChangelogs> read_channel_changelogs(const json::Value& value) {
  json::RecordReader record(value);
  ChannelChangelogs out;
  // All five channels must be present, though each may be an empty map.
  record.required("dev", out.dev, read_changelog_map);
  record.required("beta", out.beta, read_changelog_map);
  record.required("canary", out.canary, read_changelog_map);
  record.required("preview", out.preview, read_changelog_map);
  record.required("stable", out.stable, read_changelog_map);
  return record.finish(std::move(out));
}

base::Result<ChannelVersion> read_channel_version(const json::Value& value) {
  json::RecordReader record(value);
  ChannelVersion out;
  record.required("version", out.version, json::read_string);
  // An absent key and an explicit null both leave `update_by` empty.
  record.optional("update_by", out.update_by, read_date_time_text);
  return record.finish(std::move(out));
}

base::Result<ChannelVersions> read_channel_versions(const json::Value& value) {
  json::RecordReader record(value);
  ChannelVersions out;
  record.required("dev", out.dev, read_channel_version);
  record.required("preview", out.preview, read_channel_version);
  record.required("canary", out.canary, read_channel_version);
  record.required("beta", out.beta, read_channel_version);
  record.required("stable", out.stable, read_channel_version);
  // A list without changelogs is still valid; get_current_changelog then answers with none.
  record.optional("changelogs", out.changelogs, read_channel_changelogs);
  return record.finish(std::move(out));
}

}  // namespace

base::Result<ChannelVersions> parse_channel_versions(std::string_view text) {
  return json::read_text(text, read_channel_versions);
}

base::Result<Changelog> parse_changelog(std::string_view text) {
  return json::read_text(text, read_changelog);
}

std::string channel_versions_text(const ChannelVersions& versions) {
  return fmt::format("dev: {}; preview: {}; canary: {}; beta: {}; stable: {}", versions.dev,
                     versions.preview, versions.canary, versions.beta, versions.stable);
}

std::string section_text(const Section& section) {
  std::string out = section.title + ":\n";
  // A section without items prints as its title line alone, such as "Fixes:\n".
  for (const std::string& item : section.items) out += "- " + item + "\n";
  return out;
}

std::string changelog_text(const Changelog& changelog) {
  std::string out;
  // The section text already ends in a newline, so the two added here leave two empty lines after
  // each section, including the last.
  for (const Section& section : changelog.sections) out += section_text(section) + "\n\n";
  return out;
}

}  // namespace vorn::autoupdate
