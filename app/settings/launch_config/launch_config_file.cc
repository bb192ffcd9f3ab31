/*
 * Converts a launch configuration between YAML text and the LaunchConfig structs. Reading parses
 * the text, then goes down through windows, tabs and pane trees with a RecordReader for each
 * mapping, handing errors up as base::Result. One WindowsReader serves the whole file, so its pane
 * count spans windows and tabs. Writing walks the same tree into a YAML::Emitter and puts the
 * comment header in front; the key names and word tables used on both sides have to agree for a
 * saved file to load again.
 */
#include "app/settings/launch_config/launch_config_file.h"

#include <yaml-cpp/yaml.h>

#include "app/settings/theme/theme_file.h"
#include "base/strict_yaml.h"

namespace vorn::launch_config {

// Each line is blank or starts with '#', the sample's "---" included, so none of it reaches the
// parsed document; write_launch_config adds the real "---" after it.
const std::string_view kLaunchConfigHeader =
    "# Vorn Launch Configuration\n"
    "#\n"
    "#\n"
    "# Use this to start a certain configuration of windows, tabs, and panes\n"
    "# Open the launch configuration palette to access and open any launch configuration\n"
    "#\n"
    "# This file defines your launch configuration\n"
    "# More on how to do so here: \n"
    "# https://docs.vorn.dev/features/sessions/launch-configurations\n"
    "#\n"
    "# All launch configurations are stored under ~/.vorn/launch_configurations/\n"
    "# Edit them anytime!\n"
    "# \n"
    "# You can also add commands that run on-start for your launch configurations like so:\n"
    "# ---\n"
    "# name: Example with Command\n"
    "# windows:\n"
    "#  - tabs:\n"
    "#      - layout:\n"
    "#          cwd: /home/example/projects/app\n"
    "#          commands:\n"
    "#            - exec: code .\n"
    "\n";

namespace {

using base::yaml::RecordReader;

// Maps a text node to the enum value of that name in the table. The full list of names is gathered
// only after a miss, for the error to quote.
template <typename E, std::size_t N>
base::Result<E> read_word(const YAML::Node& node, const std::array<base::EnumName<E>, N>& names) {
  auto word = base::yaml::read_text(node);
  if (!word) return tl::unexpected(std::move(word.error()));
  if (auto value = base::value_named(*word, names)) return *value;
  std::array<std::string_view, N> variants;
  for (std::size_t i = 0; i < N; ++i) variants[i] = names[i].name;
  return tl::unexpected(base::yaml::unknown_variant(node, *word, variants));
}

base::Result<CommandTemplate> read_command(const YAML::Node& node) {
  constexpr std::array<std::string_view, 1> kFields = {"exec"};
  RecordReader record(node, "CommandTemplate", kFields);
  CommandTemplate command;
  record.required("exec", command.exec, base::yaml::read_text);
  return record.finish(std::move(command));
}

base::Result<PaneTemplate> read_pane(const YAML::Node& node) {
  RecordReader record(node, "PaneTemplate");
  PaneTemplate pane;
  record.required("cwd", pane.cwd, base::yaml::read_text);
  // The key may be missing, which leaves the list empty; emit_pane_node relies on this when it
  // leaves out an empty list.
  record.defaulted("commands", pane.commands,
                   [](const YAML::Node& n) { return base::yaml::read_sequence(n, read_command); });
  return record.finish(std::move(pane));
}

// Reads the windows of one file. Aliases can repeat a subtree many times over without making
// the text longer, so the panes read in all are counted as well as the depth of each tree.
class WindowsReader {
 public:
  base::Result<WindowTemplate> window(const YAML::Node& node) {
    constexpr std::array<std::string_view, 1> kFields = {"tabs"};
    RecordReader record(node, "WindowTemplate", kFields);
    WindowTemplate window;
    record.required("tabs", window.tabs, [this](const YAML::Node& tabs) {
      return base::yaml::read_sequence(tabs, [this](const YAML::Node& n) { return tab(n); });
    });
    return record.finish(std::move(window));
  }

 private:
  base::Result<TabTemplate> tab(const YAML::Node& node) {
    constexpr std::array<std::string_view, 3> kFields = {"title", "layout", "color"};
    RecordReader record(node, "TabTemplate", kFields);
    TabTemplate tab;
    record.optional("title", tab.title, base::yaml::read_text);
    // Every tab's tree starts again at depth 0, while panes_read_ carries on from the tabs before
    // it.
    record.required("layout", tab.layout, [this](const YAML::Node& n) { return pane_node(n, 0); });
    record.optional("color", tab.color, theme::read_ansi_color_identifier);
    return record.finish(std::move(tab));
  }

  // A node is a pane when it reads as one, else a branch.
  base::Result<PaneTemplateType> pane_node(const YAML::Node& node, int depth) {
    // Tested before the node is read, so recursion stops here. The root is depth 0, so depth 64 is
    // still accepted and 65 is refused.
    if (depth > kMaxPaneDepth) {
      return tl::unexpected(base::yaml::error_at(
          node, fmt::format("panes nested deeper than {} levels", kMaxPaneDepth)));
    }
    // Branches count as well as leaves: a branch holding two panes adds 3. Node 10000 is still
    // read, the next one is refused.
    if (++panes_read_ > kMaxPanes) {
      return tl::unexpected(
          base::yaml::error_at(node, fmt::format("more than {} panes", kMaxPanes)));
    }
    // The file carries no tag for the kind of node, so the order of the attempts decides: a node
    // that reads as a pane is never tried as a branch. The errors of both attempts are dropped for
    // the one below.
    if (auto pane = read_pane(node)) return PaneTemplateType{std::move(*pane)};
    if (auto branch = this->branch(node, depth)) return PaneTemplateType{std::move(*branch)};
    return tl::unexpected(base::yaml::error_at(
        node, "data did not match any variant of untagged enum PaneTemplateType"));
  }

  // Recurses with pane_node: children are one level deeper than their branch, and siblings share
  // that depth.
  base::Result<PaneBranchTemplate> branch(const YAML::Node& node, int depth) {
    RecordReader record(node, "PaneBranchTemplate");
    PaneBranchTemplate branch;
    record.required("split_direction", branch.split_direction,
                    [](const YAML::Node& n) { return read_word(n, kSplitDirectionNames); });
    record.required("panes", branch.panes, [this, depth](const YAML::Node& panes) {
      return base::yaml::read_sequence(
          panes, [this, depth](const YAML::Node& n) { return pane_node(n, depth + 1); });
    });
    return record.finish(std::move(branch));
  }

  // Never reset: the reader lives for one read_launch_config call, which makes this the total for
  // one file.
  int panes_read_ = 0;
};

// The quotes keep a value text when it is read back; a title such as null or 12 would otherwise
// look like another YAML type.
void emit_text(YAML::Emitter& out, std::string_view key, const std::string& value) {
  out << YAML::Key << std::string(key) << YAML::Value << YAML::DoubleQuoted << value;
}

// Writes a node without naming its kind: "cwd" marks a pane and "split_direction" with "panes" a
// branch, which is how pane_node tells them apart.
void emit_pane_node(YAML::Emitter& out, const PaneTemplateType& node) {
  out << YAML::BeginMap;
  if (const auto* pane = std::get_if<PaneTemplate>(&node.node)) {
    emit_text(out, "cwd", pane->cwd);
    if (!pane->commands.empty()) {
      out << YAML::Key << "commands" << YAML::Value << YAML::BeginSeq;
      for (const auto& command : pane->commands) {
        out << YAML::BeginMap;
        emit_text(out, "exec", command.exec);
        out << YAML::EndMap;
      }
      out << YAML::EndSeq;
    }
  } else {
    const auto& branch = std::get<PaneBranchTemplate>(node.node);
    out << YAML::Key << "split_direction" << YAML::Value
        << std::string(base::name_of(branch.split_direction, kSplitDirectionNames));
    out << YAML::Key << "panes" << YAML::Value;
    // Flow style writes a list without entries as [], an explicit empty sequence under the
    // required key; lists with entries stay in block style.
    if (branch.panes.empty()) out << YAML::Flow;
    out << YAML::BeginSeq;
    for (const auto& child : branch.panes) emit_pane_node(out, child);
    out << YAML::EndSeq;
  }
  out << YAML::EndMap;
}

}  // namespace

base::Result<LaunchConfig> read_launch_config(std::string_view text,
                                              base::yaml::ExpansionAllowance* shared) {
  auto document = base::yaml::parse_document(text, base::yaml::kUnboundedDepth, shared);
  if (!document) return tl::unexpected(std::move(document.error()));
  constexpr std::array<std::string_view, 2> kFields = {"name", "windows"};
  RecordReader record(*document, "LaunchConfig", kFields);
  LaunchConfig config;
  // Declared outside the callback so that all windows share one count: after a window of 6000
  // nodes, a second one may add 4000 more.
  WindowsReader windows;
  record.required("name", config.name, base::yaml::read_text);
  record.required("windows", config.windows, [&windows](const YAML::Node& list) {
    return base::yaml::read_sequence(list,
                                     [&windows](const YAML::Node& n) { return windows.window(n); });
  });
  return record.finish(std::move(config));
}

std::string write_launch_config(const LaunchConfig& config) {
  YAML::Emitter out;
  out << YAML::BeginMap;
  emit_text(out, "name", config.name);
  out << YAML::Key << "windows" << YAML::Value;
  if (config.windows.empty()) out << YAML::Flow;
  out << YAML::BeginSeq;
  for (const auto& window : config.windows) {
    out << YAML::BeginMap << YAML::Key << "tabs" << YAML::Value;
    if (window.tabs.empty()) out << YAML::Flow;
    out << YAML::BeginSeq;
    for (const auto& tab : window.tabs) {
      out << YAML::BeginMap;
      // A missing title writes no key and an empty one writes "", so the two stay distinct in the
      // file.
      if (tab.title) emit_text(out, "title", *tab.title);
      out << YAML::Key << "layout" << YAML::Value;
      emit_pane_node(out, tab.layout);
      if (tab.color) {
        out << YAML::Key << "color" << YAML::Value
            << std::string(base::name_of(*tab.color, theme::kAnsiColorIdentifierNames));
      }
      out << YAML::EndMap;
    }
    out << YAML::EndSeq << YAML::EndMap;
  }
  out << YAML::EndSeq << YAML::EndMap;
  // The emitter owns the c_str() buffer; the concatenation copies it before the emitter goes away.
  return std::string(kLaunchConfigHeader) + "---\n" + out.c_str() + "\n";
}

}  // namespace vorn::launch_config
