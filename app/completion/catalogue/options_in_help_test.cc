#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/completion/catalogue/commands.h"
#include "app/completion/registry/command_registry.h"
#include "base/subprocess.h"

// Every option a record names must be one the installed program documents, in its help output
// or its man page: an option made up, or dropped by the version Debian ships, fails here.
namespace vorn::completion {
namespace {

struct HelpSource {
  std::string program;
  // The Debian package that installs it.
  std::string package;
  // What makes the program (and each of its subcommands) print its help.
  std::vector<std::string> help_arguments = {"--help"};
  // Options the program takes though its help and man page leave them out.
  std::vector<std::string> undocumented = {};
  // Subcommands that another package adds.
  std::vector<std::string> plugins = {};
  // A command that prints the options every command takes, where the help leaves them out.
  std::vector<std::string> shared_options_help = {};
  // Where Debian installs it, when another install's wrapper may come first on PATH (pyenv's pip
  // waits on its own lock after "install").
  std::string installed_at = {};
  // Subcommands whose help leaves options out, naming the subcommands whose help lists them.
  std::map<std::string, std::vector<std::string>> see_also = {};
};

void PrintTo(const HelpSource& source, std::ostream* out) { *out << source.program; }

const std::vector<HelpSource> kPrograms = {
    // whatchanged's page only says it takes log's options.
    // notes copy's --for-rewrite is in its -h alone, which wants a repository.
    {"git", "git", {"-h"}, {"--for-rewrite"}, {}, {}, {}, {{"whatchanged", {"log"}}}},
    {"curl", "curl", {"--help", "all"}},
    {"wget", "wget"},
    {"tar", "tar"},
    {"ssh", "openssh-client", {}},
    {"scp", "openssh-client", {}},
    {"rsync", "rsync"},
    {"make", "make"},
    {"find", "findutils"},
    {"xargs", "findutils"},
    {"grep", "grep"},
    {"sed", "sed"},
    {"ls", "coreutils"},
    {"cp", "coreutils"},
    {"mv", "coreutils"},
    {"rm", "coreutils"},
    {"head", "coreutils"},
    {"tail", "coreutils"},
    {"du", "coreutils"},
    {"df", "coreutils"},
    {"chmod", "coreutils"},
    {"cut", "coreutils"},
    {"tr", "coreutils"},
    {"base64", "coreutils"},
    {"base32", "coreutils"},
    {"ps", "procps"},
    {"jq", "jq", {"--help"}, {"-h", "--help", "-V"}},
    {"tmux", "tmux", {}},
    {"zip", "zip", {"-h2"}},
    {"unzip", "unzip", {"-hh"}},
    // The help names the group and line formats through its GTYPE and LTYPE placeholders.
    {"diff",
     "diffutils",
     {"--help"},
     {"--old-group-format", "--new-group-format", "--changed-group-format",
      "--unchanged-group-format", "--old-line-format", "--new-line-format",
      "--unchanged-line-format"}},
    {"less", "less"},
    {"gh", "gh"},
    {"googler", "googler"},
    // rbenv's own script takes these before it hands a command to its help.
    {"rbenv", "rbenv", {"--help"}, {"-h", "--help", "--version", "--unset"}},
    {"lpass", "lastpass-cli"},
    {"fzf-tmux", "fzf"},
    {"elm", "elm-compiler"},
    {"assimp", "assimp-utils"},
    // Read where installed; their records follow docker 28's and kubectl 1.32's help.
    {"docker", "docker.io"},
    {"kubectl", "kubernetes-client", {"--help"}, {}, {}, {"kubectl", "options"}},
    {"lsd", "lsd"},
    {"pip", "python3-pip", {"--help"}, {}, {}, {}, "/usr/bin/pip"},
    // Not a Debian package: checked where HashiCorp's release is installed.
    // Its help names the local backend's "-state-out" without the dash.
    {"terraform",
     "terraform",
     {"-help"},
     {"-state-out"},
     {},
     {},
     {},
     {{"apply", {"plan"}}, {"destroy", {"apply", "plan"}}}},
    // Forms of the cargo that rustup installs, which Debian's older one lacks.
    {"cargo",
     "cargo",
     {"--help"},
     {"-C", "-n", "--dry-run", "--dev", "--build", "--recursive"},
     {"clippy"}},
};

// Man pages drawn for a terminal overstrike bold letters with backspaces.
std::string without_overstrike(const std::string& text) {
  std::string plain;
  for (char c : text) {
    if (c == '\b') {
      if (!plain.empty()) plain.pop_back();
    } else {
      plain.push_back(c);
    }
  }
  return plain;
}

std::string output_of(const std::vector<std::string>& argv, const std::string& folder) {
  base::ProcessOptions options;
  options.working_directory = folder;
  options.environment = {{"LC_ALL", "C"},
                         {"MANWIDTH", "400"},
                         {"MANPAGER", "cat"},
                         {"PAGER", "cat"},
                         {"GIT_PAGER", "cat"}};
  const auto output = base::run_process(argv, options);
  if (!output) return {};
  return without_overstrike(output->stdout_bytes + output->stderr_bytes);
}

// The help output and the man page of a (sub)command typed as `path`.
std::string documentation(const HelpSource& source, const std::vector<std::string>& path,
                          const std::string& folder) {
  std::vector<std::string> help = path;
  if (!source.installed_at.empty()) help.front() = source.installed_at;
  help.insert(help.end(), source.help_arguments.begin(), source.help_arguments.end());
  std::string page;
  for (const std::string& word : path) page += (page.empty() ? "" : "-") + word;
  std::string text = source.help_arguments.empty() ? "" : output_of(help, folder);
  return text + "\n" + output_of({"man", "--nh", "--nj", page}, folder);
}

bool is_word_character(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; }

// Whether `name` stands in `text` as a word of its own ("--color" in "--color[=WHEN]", not in
// "--colors").
bool documents_word(const std::string& text, const std::string& name) {
  for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    const bool starts = at == 0 || !is_word_character(text[at - 1]);
    const size_t end = at + name.size();
    if (starts && (end == text.size() || !is_word_character(text[end]))) return true;
  }
  return false;
}

// Also finds both forms of a long switch in the "--[no-]relative-marks" shorthand.
bool documents(const std::string& text, const std::string& name) {
  if (documents_word(text, name)) return true;
  if (!name.starts_with("--")) return false;
  const std::string positive = name.starts_with("--no-") ? name.substr(5) : name.substr(2);
  return documents_word(text, "--[no-]" + positive);
}

// Each option of `signature` and its subcommands that the documentation of the command or of
// one above it lacks.
void check(const HelpSource& source, const Signature& signature, std::vector<std::string> path,
           std::string documented, const std::string& folder, std::vector<std::string>& missing) {
  documented += documentation(source, path, folder);
  if (const auto others = source.see_also.find(path.back()); others != source.see_also.end()) {
    for (const std::string& other : others->second) {
      documented += documentation(source, {source.program, other}, folder);
    }
  }
  for (const Opt& option : signature.options.value_or(std::vector<Opt>{})) {
    for (const std::string& name : option.names) {
      const bool known = std::find(source.undocumented.begin(), source.undocumented.end(), name) !=
                         source.undocumented.end();
      if (!known && !documents(documented, name)) {
        std::string typed;
        for (const std::string& word : path) typed += word + " ";
        missing.push_back(typed + name);
      }
    }
  }
  for (const Signature& sub : signature.subcommands.value_or(std::vector<Signature>{})) {
    if (std::find(source.plugins.begin(), source.plugins.end(), sub.name) != source.plugins.end())
      continue;
    std::vector<std::string> below = path;
    below.push_back(sub.name);
    check(source, sub, below, documented, folder, missing);
  }
}

bool on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// The deps script names the packages the project's machines install.
bool installed_by_deps_script(const std::string& package) {
  std::ifstream script(std::string(VORN_SOURCE_DIR) + "/scripts/install-deps.sh");
  std::stringstream text;
  text << script.rdbuf();
  return documents(text.str(), package);
}

bool is_option_name_character(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}

// The option names at `line`'s start, before its description: `-a, --all`, `-b [N]  ....
// --buffers=[N]`, `-e  -E  ....  --quit-at-eof`. Runs of two spaces part the names; the first
// run that starts with neither a dash nor a leader of dots begins the description.
void add_defined_options(std::string_view line, std::vector<std::string>& names) {
  const size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos || line[start] != '-' ||
      line.substr(start).starts_with("---"))
    return;
  size_t at = start;
  while (at < line.size()) {
    size_t end = line.find("  ", at);
    const size_t tab = line.find('\t', at);
    end = std::min(end == std::string_view::npos ? line.size() : end,
                   tab == std::string_view::npos ? line.size() : tab);
    const std::string_view run = line.substr(at, end - at);
    if (!run.starts_with('-') && !run.starts_with('.') && !run.starts_with("or ")) return;
    for (size_t i = 0; i < run.size(); ++i) {
      if (run[i] != '-' || (i > 0 && is_option_name_character(run[i - 1]))) continue;
      size_t name_end = i + (i + 1 < run.size() && run[i + 1] == '-' ? 2 : 1);
      if (name_end >= run.size()) break;
      const char first = run[name_end];
      if (std::isalnum(static_cast<unsigned char>(first))) {
        while (name_end < run.size() && is_option_name_character(run[name_end])) ++name_end;
      } else if (std::string_view("?@#~\"$^").find(first) != std::string_view::npos) {
        ++name_end;
      } else {
        continue;
      }
      const std::string name(run.substr(i, name_end - i));
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
      i = name_end - 1;
    }
    at = line.find_first_not_of(" \t", end);
    if (at == std::string_view::npos) return;
  }
}

std::vector<std::string> defined_options(const std::string& documentation) {
  std::vector<std::string> names;
  std::stringstream lines(documentation);
  for (std::string line; std::getline(lines, line);) add_defined_options(line, names);
  return names;
}

// Whether the record has the documented spelling: "-bn" in a man page is "-b" with its value.
bool record_has(const std::set<std::string>& record, const std::string& documented) {
  if (record.contains(documented)) return true;
  return !documented.starts_with("--") && documented.size() > 2 &&
         record.contains(documented.substr(0, 2));
}

std::set<std::string> option_names(const Signature& signature) {
  std::set<std::string> names;
  for (const Opt& option : signature.options.value_or(std::vector<Opt>{})) {
    names.insert(option.names.begin(), option.names.end());
  }
  return names;
}

TEST(HelpTextTest, FindsTheOptionNamesThatLinesDefine) {
  const struct {
    std::string text;
    std::vector<std::string> names;
  } cases[] = {
      {"  -a, --all                  do not ignore entries -x", {"-a", "--all"}},
      {"  -b [N]  ....  --buffers=[N]", {"-b", "--buffers"}},
      {"  -e  -E  ....  --quit-at-eof  --QUIT-AT-EOF",
       {"-e", "-E", "--quit-at-eof", "--QUIT-AT-EOF"}},
      {"       -? or --help", {"-?", "--help"}},
      {"  -# [N]  ....  --shift=[N]", {"-#", "--shift"}},
      {"  -@   read names from stdin", {"-@"}},
      {"      --color[=WHEN]       colorize", {"--color"}},
      {"Usage: ls [OPTION]... -a", {}},
      {" ---------------", {}},
      {"  --arg a v: set $a", {"--arg"}},
  };
  for (const auto& c : cases) EXPECT_EQ(defined_options(c.text), c.names) << c.text;
  EXPECT_TRUE(record_has({"-b"}, "-bn"));
  EXPECT_FALSE(record_has({"-b"}, "--bn"));
  EXPECT_FALSE(record_has({"-b"}, "-c"));
}

struct Documented {
  std::string program;
  std::vector<std::string> help_arguments = {"--help"};
  // Names the record leaves out: placeholders and examples that the documentation spells like
  // options, and options that the shell would read (see below).
  std::vector<std::string> left_out = {};
};

// Records that carry every option their program's help and man page define: one missing fails.
// Options spelled with a quote or a "$" are left out: an option goes into the line as it is, and
// the shell would read those characters.
const std::vector<Documented> kCompleteRecords = {
    {"less", {"--help"}, {"-\""}},
    // The help's placeholders for the --old-group-format ... and --old-line-format ... family.
    {"diff", {"--help"}, {"--GTYPE-group-format", "--LTYPE-line-format"}},
    // The help explains its long forms with "--longoption".
    {"zip", {"-h2"}, {"--longoption", "-$"}},
    // Its extended help also lists the options of zipinfo, which -Z hands on.
    {"unzip", {"-hh"}, {"-$", "-1", "-m"}},
    {"jq"},
};

// Every record whose program is installed is compared with the program's help output and man
// page: the options they define that the record lacks are listed, and fail for the records
// above. Programs not installed are named as skipped.
TEST(DocumentedOptionsTest, RecordsCarryTheOptionsTheirProgramsDocument) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vorn-documented-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::set<std::string> checked;
  std::vector<std::string> skipped;
  for (const Signature& signature : commands()) {
    const std::string& program = signature.name;
    if (checked.contains(program)) continue;
    checked.insert(program);
    const auto complete = std::ranges::find(kCompleteRecords, program, &Documented::program);
    const bool strict = complete != kCompleteRecords.end();
    if (!on_path(program)) {
      skipped.push_back(program);
      continue;
    }
    const auto found = GLOBAL_REGISTRY()->signature_from_line(program);
    if (!found || found->signature->name != program) continue;
    std::vector<std::string> help = {program};
    const std::vector<std::string> help_arguments =
        strict ? complete->help_arguments : std::vector<std::string>{"--help"};
    help.insert(help.end(), help_arguments.begin(), help_arguments.end());
    const std::string text =
        output_of(help, folder) + "\n" + output_of({"man", "--nh", "--nj", program}, folder);
    const std::set<std::string> record = option_names(*found->signature);
    std::string missing;
    for (const std::string& name : defined_options(text)) {
      if (strict && std::ranges::find(complete->left_out, name) != complete->left_out.end())
        continue;
      if (!record_has(record, name)) missing += " " + name;
    }
    if (missing.empty()) continue;
    if (strict) {
      ADD_FAILURE() << program << " lacks" << missing;
    } else {
      std::cout << program << " lacks" << missing << "\n";
    }
  }
  std::filesystem::remove_all(folder);
  std::string names;
  for (const std::string& program : skipped) names += " " + program;
  std::cout << "Not installed, so not compared:" << names << "\n";
}

TEST(HelpTextTest, FindsAnOptionOnlyAsAWordOfItsOwn) {
  EXPECT_TRUE(documents("  --color[=WHEN]  colour", "--color"));
  EXPECT_TRUE(documents("-A, --catenate", "-A"));
  EXPECT_TRUE(documents("a      Lift the restriction", "a"));
  EXPECT_FALSE(documents("  --colors", "--color"));
  EXPECT_FALSE(documents("--no-color", "-color"));
  EXPECT_FALSE(documents("  -Ab", "-A"));
  EXPECT_TRUE(documents("  --[no-]relative-marks", "--no-relative-marks"));
  EXPECT_TRUE(documents("  --[no-]relative-marks", "--relative-marks"));
  EXPECT_FALSE(documents("  --[no-]relative-marks-file", "--no-relative-marks"));
  EXPECT_FALSE(documents("  --[no-]relative", "--no-relative-marks"));
}

class OptionsInHelpTest : public ::testing::TestWithParam<HelpSource> {};

TEST_P(OptionsInHelpTest, EveryOptionIsDocumented) {
  const HelpSource& source = GetParam();
  const bool installed = source.installed_at.empty()
                             ? on_path(source.program)
                             : access(source.installed_at.c_str(), X_OK) == 0;
  if (!installed) {
    ASSERT_FALSE(installed_by_deps_script(source.package))
        << source.program << " is missing though scripts/install-deps.sh installs "
        << source.package;
    GTEST_SKIP() << source.program << " is not installed (" << source.package
                 << " is not in scripts/install-deps.sh)";
  }
  const auto found = GLOBAL_REGISTRY()->signature_from_line(source.program);
  ASSERT_TRUE(found) << source.program;
  // An empty folder, so that a program which lists or walks the current folder finds nothing.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vorn-help-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::vector<std::string> missing;
  const std::string shared = source.shared_options_help.empty()
                                 ? std::string()
                                 : output_of(source.shared_options_help, folder);
  check(source, *found->signature, {source.program}, shared, folder, missing);
  std::filesystem::remove_all(folder);
  for (const std::string& name : missing) ADD_FAILURE() << name;
}

INSTANTIATE_TEST_SUITE_P(Programs, OptionsInHelpTest, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) {
                           std::string name = info.param.program;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace vorn::completion
