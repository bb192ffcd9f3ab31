/*
 * Checks the command catalogue against a fixed word list, its own generator tables and the
 * registry that looks records up. Helper functions walk the records and return each problem as a
 * line of text, so a test expects an empty list. Other tests spoil a copy of the catalogue on
 * purpose and expect exactly the matching lines, which shows that the helpers do notice such
 * faults. The last tests classify typed command lines through the global registry and compare the
 * command, option and value found.
 */
#include "app/completion/catalogue/commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/completion/catalogue/all_generators.h"
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/classify/classify_command.h"
#include "app/completion/parser/parse_entry_points.h"
#include "app/completion/registry/command_registry.h"

namespace vorn::completion {
namespace {

// The covered words, module by module, in catalogue order.
const std::vector<std::string> kWords = {
    // Module 1.
    "for",
    "do",
    "onboardbase",
    "nrm",
    "goctl",
    "bw",
    "twiggy",
    "tfsec",
    "fastly",
    "ansible-lint",
    "eslint",
    "ps",
    "ts-node",
    "cmake",
    "pathchk",
    "whois",
    "vim",
    "hasura",
    "tr",
    "exa",
    "ssh",
    "cd",
    "create-nx-workspace",
    "who",
    "googler",
    "vr",
    "rbenv",
    "su",
    "npx",
    "touch",
    "ngrok",
    "kubectx",
    "elixir",
    "rustc",
    "diff",
    "java",
    "bazel",
    "newman",
    "croc",
    "mas",
    "nx",
    "babel",
    "direnv",
    "swift",
    "jest",
    "if",
    "fnm",
    "shred",
    "rush",
    "curl",
    "dig",
    "date",
    "cloudflared",
    "ansible-playbook",
    "appwrite",
    "more",
    "npm",
    "screen",
    "trivy",
    "kubectl",
    "truffle",
    "hexo",
    "vault",
    "black",
    "pandoc",
    "tac",
    "gh",
    "kool",
    "stripe",
    "yo",
    "blitz",
    "src",
    "valet",
    "defaults",
    "rg",
    // Module 2.
    "export",
    "vsce",
    "echo",
    "webpack",
    "nl",
    "truncate",
    "pyenv",
    "fisher",
    "wscat",
    "make",
    "iex",
    "tccutil",
    "exec",
    "vercel",
    "tldr",
    "pipenv",
    "tmux",
    "vimr",
    "vultr-cli",
    "kill",
    "pnpm",
    "fly",
    "flutter",
    "killall",
    "nu",
    "open",
    "source",
    "bc",
    "nvm",
    "assimp",
    "clojure",
    "poetry",
    "ns",
    "pnpx",
    "dog",
    "docker-compose",
    "nuxt",
    "sam",
    "cp",
    "fold",
    "vela",
    "serve",
    "hx",
    "code",
    "st2",
    "head",
    "drush",
    "xcode-select",
    "cat",
    "remix",
    "mkdir",
    "tee",
    "nano",
    "swc",
    "nocorrect",
    "go",
    "hardhat",
    "gradle",
    "clear",
    "fmt",
    "mysql",
    "vtex",
    "task",
    "R",
    "ruby",
    "pre-commit",
    "pgcli",
    "ns",
    "banner",
    "nvim",
    "create-remix",
    "dotnet",
    "fvm",
    "emacs",
    "turbo",
    "ng",
    // Module 3.
    "electron",
    "php",
    "molecule",
    "bun",
    "prisma",
    "projj",
    "remotion",
    "fastlane",
    "wp",
    "gcloud",
    "zip",
    "pwd",
    "ni",
    "lp",
    "zoxide",
    "@forge/cli",
    "mv",
    "splash-cli",
    "qodana",
    "typeorm",
    "mdfind",
    "ansible-doc",
    "elm-review",
    "cargo",
    "circleci",
    "cosign",
    "dateseq",
    "mongosh",
    "jq",
    "opa",
    "xcodeproj",
    "docker",
    "time",
    "youtube-dl",
    "noglob",
    "robot",
    "esbuild",
    "sequelize",
    "clang",
    "https",
    "man",
    "terraform",
    "react-native",
    "fzf-tmux",
    "degit",
    "django-admin",
    "xcodebuild",
    "stat",
    "ionic",
    "command",
    "sqlite3",
    "wasm-bindgen",
    "ffmpeg",
    "top",
    "preset",
    "mix",
    "create-video",
    "scp",
    "mackup",
    "tmuxinator",
    "doppler",
    "wget",
    "cot",
    "mask",
    "pass",
    "psql",
    "basenc",
    "dart",
    "rancher",
    "elm",
    "ganache-cli",
    "where",
    "softwareupdate",
    "gpg",
    "okta",
    "netlify",
    // Module 4.
    "wrangler",
    "pip3",
    "grep",
    "StepZen",
    "knex",
    "kubens",
    "traceroute",
    "nr",
    "lpass",
    "expo-cli",
    "helm",
    "file",
    "exercism",
    "pscale",
    "next",
    "tokei",
    "shortcuts",
    "which",
    "Rscript",
    "minikube",
    "create-t3-app",
    "fd",
    "omz",
    "datree",
    "pmset",
    "mvn",
    "deno",
    "elif",
    "mosh",
    "rm",
    "ns",
    "yarn",
    "cdk",
    "oh-my-posh",
    "rollup",
    "aftman",
    "julia",
    "spotify",
    "mob",
    "whence",
    "trunk",
    "cordova",
    "act",
    "micro",
    "laravel",
    "http",
    "nhost",
    "build-storybook",
    "htop",
    "uniq",
    "subl",
    "create-completion-spec",
    "xed",
    "trex",
    "kitty",
    "autojump",
    "unzip",
    "bundle",
    "phpunit-watcher",
    "tail",
    "goreleaser",
    "okteto",
    "rake",
    "find",
    "eb",
    "autojump",
    "dtm",
    "mongocli",
    "ls",
    "tailscale",
    "watson",
    "volta",
    "just",
    "ignite-cli",
    "dd",
    "hugo",
    // Module 5.
    "create-next-app",
    "tsc",
    "sftp",
    "code-insiders",
    "prettier",
    "tar",
    "sfdx",
    "df",
    "doctl",
    "dotslash",
    "wasm-pack",
    "xcrun",
    "rsync",
    "rushx",
    "yank",
    "sysctl",
    "repeat",
    "trash",
    "sed",
    "checkov",
    "gltfjsx",
    "then",
    "mikro-orm",
    "aws",
    "tfenv",
    "pushd",
    "nginx",
    "serverless",
    "nuxi",
    "sudo",
    "wd",
    "copilot",
    "shopify",
    "meteor",
    "ansible-config",
    "hostname",
    "firebase",
    "publish",
    "create-web3-frontend",
    "rclone",
    "python3",
    "pod",
    "op",
    "vi",
    "eleventy",
    "expo",
    "brew",
    "paste",
    "else",
    "terragrunt",
    "wrk",
    "while",
    "xargs",
    "split",
    "graphcdn",
    "pulumi",
    "kubecolor",
    "rustup",
    "git",
    "asdf",
    "nc",
    "amplify",
    "vapor",
    "dbt",
    "redwood",
    "vale",
    "chown",
    "tsh",
    "base64",
    "steadybit",
    "caffeinate",
    "mknod",
    "lima",
    "sips",
    "fzf",
    "nest",
    // Module 6.
    "lerna",
    "lsd",
    "start-storybook",
    "flyctl",
    "networkQuality",
    "fig-teams@latest",
    "dirname",
    "create-react-native-app",
    "github",
    "pip",
    "jupyter",
    "hb-service",
    "id",
    "tailwindcss",
    "quickmail",
    "wc",
    "ansible-galaxy",
    "dotenv",
    "basename",
    "ping",
    "httpy",
    "osascript",
    "less",
    "grex",
    "bat",
    "bosh",
    "twilio",
    "z",
    "rmdir",
    "node",
    "adb",
    "agrippa",
    "ag",
    "uname",
    "atlas",
    "git-flow",
    "readlink",
    "limactl",
    "conda",
    "keytool",
    "du",
    "pageres",
    "n",
    "git",
    "vite",
    "deta",
    "create-react-app",
    "python",
    "composer",
    "ansible",
    "w",
    "vue",
    "chmod",
    "od",
    "mkfifo",
    "install",
    "nylas",
    "pm2",
    "base32",
    "cut",
    "gcc",
    "hyper",
    "deployctl",
    "tangram",
    "pdfunite",
    "wifi-password",
    "ln",
    "railway",
    "heroku",
    "afplay",
    "zapier-platform-cli",
    "rails",
    "until",
    "arch",
    "gatsby",
    "join",
    "scc",
};

// Words the catalogue lists more than once; the registry keeps the last record.
const std::set<std::string> kWordsListedTwice = {"ns", "git", "autojump"};

// Why a record may stay a name and a description.
constexpr std::string_view kShellKeyword = "a shell keyword: the words after it are shell syntax";
constexpr std::string_view kNoReadableInterface =
    "no release or reference of its command line can be read here";

// Records that stay a name and a description, each with why.
const std::map<std::string, std::string_view> kBareRecords = {
    {"for", kShellKeyword},
    {"do", kShellKeyword},
    {"if", kShellKeyword},
    {"elif", kShellKeyword},
    {"trex", kNoReadableInterface},
    {"then", kShellKeyword},
    {"else", kShellKeyword},
    {"while", kShellKeyword},
    {"fig-teams@latest", kNoReadableInterface},
    {"quickmail", kNoReadableInterface},
    {"httpy", kNoReadableInterface},
    {"nylas", kNoReadableInterface},
    {"until", kShellKeyword},
};

// Tests whether the three lists are set, not whether they hold anything: a record with an empty
// options vector counts as detailed. The description plays no part.
bool is_bare(const Signature& signature) {
  return !signature.options && !signature.arguments && !signature.subcommands;
}

// The kept record of each word, in catalogue order of first appearance.
std::vector<const Signature*> kept_records(const std::vector<Signature>& signatures) {
  // The first pass leaves each name pointing at its last record, and the second keeps a record
  // only if it is that one. Of the two "git" records the one in module 5 is skipped and the one in
  // module 6 kept. The pointers lead into the caller's vector, so they hold only while that vector
  // lives and is not changed.
  std::map<std::string, const Signature*> last;
  for (const Signature& signature : signatures) last[signature.name] = &signature;
  std::vector<const Signature*> kept;
  for (const Signature& signature : signatures) {
    if (last[signature.name] == &signature) kept.push_back(&signature);
  }
  return kept;
}

// A word listed twice by mistake, a bare record nobody listed and a listed one that is not bare.
std::vector<std::string> coverage_problems(const std::vector<Signature>& signatures) {
  std::vector<std::string> problems;
  std::map<std::string, int> records;
  for (const Signature& signature : signatures) records[signature.name] += 1;
  for (const auto& [word, count] : records) {
    // A word in kWordsListedTwice passes with any number of records: "ns" has three. The exact
    // counts are checked in LaterRecordsOfOneNameWin.
    if (count > 1 && !kWordsListedTwice.contains(word)) {
      problems.push_back(word + ": " + std::to_string(count) + " records");
    }
  }
  // Only the kept records are judged, because an earlier record of the same word is replaced in
  // the registry and may be bare without harm.
  for (const Signature* signature : kept_records(signatures)) {
    const bool listed = kBareRecords.contains(signature->name);
    if (is_bare(*signature) && !listed) problems.push_back(signature->name + ": bare");
    if (!is_bare(*signature) && listed) {
      problems.push_back(signature->name + ": listed as bare but has options or arguments");
    }
  }
  return problems;
}

// The builders of detailed records that no module's table calls.
std::vector<std::string> unreached_builders(const std::vector<CatalogueEntry>& entries) {
  // Builders are told apart by function address, so this works before a single record is built and
  // does not depend on the word an entry gives.
  std::set<Signature (*)()> reached;
  for (const CatalogueEntry& entry : entries) reached.insert(entry.build);
  std::vector<std::string> unreached;
// VORN_PROGRAM_RECORDS applies the macro it is given to each builder in its list. Every use
// becomes one test against the local set, and #builder turns the function's name into the text
// reported. The macro relies on the locals `reached` and `unreached`, so it is undefined again
// right after its use.
#define VORN_CHECK_REACHED(builder) \
  if (!reached.contains(&signatures::builder)) unreached.push_back(#builder);
  VORN_PROGRAM_RECORDS(VORN_CHECK_REACHED)
#undef VORN_CHECK_REACHED
  return unreached;
}

// What a program's records name and what its generator table offers.
struct Names {
  // Sets, because several subcommands may name the same generator and it should be reported once
  // at most.
  std::set<std::string> generators;
  std::set<std::string> filters;
};

// Adds to `named` without clearing it, so repeated calls pool the names of a whole program.
// Literal values are passed over, and so is a file template without a filter, since neither needs
// an entry in the program's table.
void collect(const std::vector<Argument>& arguments, Names& named) {
  for (const Argument& argument : arguments) {
    for (const ArgumentType& source : argument.value_sources) {
      if (const auto* generator = std::get_if<GeneratorSource>(&source)) {
        named.generators.insert(generator->name.text);
      } else if (const auto* files = std::get_if<TemplateSource>(&source); files && files->filter) {
        named.filters.insert(files->filter->text);
      }
    }
  }
}

// Every fault of one (sub)command record and those below it; `path` is how it is typed.
void check_record(const Signature& signature, const std::string& path, Names& named,
                  std::vector<std::string>& problems) {
  // A missing description and an empty one count the same here; for options further down only a
  // missing one is reported.
  if (!signature.description || signature.description->empty()) {
    problems.push_back(path + ": no description");
  }
  // The set is new for each record, so a subcommand may use an option name that its parent has
  // too. Within one record each spelling may occur once, whether the repeat lies in the same
  // option or in another.
  std::set<std::string> option_names;
  // value_or turns an unset list into an empty one, so no separate test is needed. It hands back a
  // copy, which the loop keeps alive until it ends.
  for (const Opt& option : signature.options.value_or(std::vector<Opt>{})) {
    if (option.names.empty()) problems.push_back(path + ": an option without names");
    for (const std::string& name : option.names) {
      // insert() gives false in `second` when the name was there already, so each repeated
      // spelling yields its own line: an option with three spellings listed twice gives three.
      if (!option_names.insert(name).second)
        problems.push_back(path + ": option " + name + " twice");
    }
    if (!option.description)
      problems.push_back(path + " " + option.names.front() + ": no description");
    collect(option.arguments.value_or(std::vector<Argument>{}), named);
  }
  collect(signature.arguments.value_or(std::vector<Argument>{}), named);
  std::set<std::string> subcommand_names;
  for (const Signature& sub : signature.subcommands.value_or(std::vector<Signature>{})) {
    if (!subcommand_names.insert(sub.name).second) {
      problems.push_back(path + ": subcommand " + sub.name + " twice");
    }
    // The same `named` goes down to the subcommands because generator tables are kept per program,
    // not per subcommand: what "git checkout" names is looked for in the table of "git".
    check_record(sub, path + " " + sub.name, named, problems);
  }
}

// Each record's typed form must lead the registry back to that record.
void check_lookup(const CommandRegistry& registry, const Signature& signature,
                  const std::string& path, size_t depth, std::vector<std::string>& problems) {
  // The comparison is by address, so `signature` has to be the registry's own object, not a copy
  // that merely looks equal. The depth counts the subcommand words: 0 for "git", 1 for "git
  // checkout".
  const auto found = registry.signature_from_line(path);
  if (!found || found->signature != &signature || found->depth != depth) {
    problems.push_back(path + ": the typed line does not reach the record");
    // Stops at the first record that cannot be reached, so that its subcommands, which lie behind
    // the same words, do not each add a line.
    return;
  }
  if (!signature.subcommands) return;
  // Iterates over the registry's own vector by reference. Using value_or as in check_record would
  // make copies, whose addresses would match nothing the registry returns.
  for (const Signature& sub : *signature.subcommands) {
    check_lookup(registry, sub, path + " " + sub.name, depth + 1, problems);
  }
}

// The catalogue's faults: records without descriptions, an option named twice, a generator or
// filter that the program's table lacks, one that no record names, a record that a typed
// line does not reach.
std::vector<std::string> catalogue_problems(std::vector<Signature> signatures,
                                            const GeneratorRegistry& generators) {
  std::vector<std::string> problems;
  // Keyed by word, so the records of a word listed more than once share one entry. A generator
  // named by any of them counts as named.
  std::map<std::string, Names> named;
  for (const Signature& signature : signatures) {
    // Lookups join words with single spaces, so a name with a space in it would be read as a
    // program and a subcommand.
    if (signature.name.empty() || signature.name.find(' ') != std::string::npos) {
      problems.push_back("a record named '" + signature.name + "'");
    }
    check_record(signature, signature.name, named[signature.name], problems);
  }
  for (const auto& [program, names] : named) {
    const auto table = generators.find(program);
    for (const std::string& generator : names.generators) {
      // In a registry entry `first` holds the generators and `second` the filter templates, the
      // order in which generators() fills the pair. The test for end() has to come first, as a
      // program without a table has no pair to look into.
      if (table == generators.end() || !table->second.first.contains(GeneratorName{generator})) {
        problems.push_back(program + ": generator " + generator + " is missing");
      }
    }
    for (const std::string& filter : names.filters) {
      if (table == generators.end() ||
          !table->second.second.contains(FilterTemplateSuggestion{filter})) {
        problems.push_back(program + ": filter " + filter + " is missing");
      }
    }
  }
  for (const auto& [program, tables] : generators) {
    // operator[] adds an empty entry for a program that has a table but no record. All its
    // generators and filters are then reported as not named, and the loop over the programs below
    // also reports the word as not in the registry.
    const Names& names = named[program];
    for (const auto& [generator, unused] : tables.first) {
      if (!names.generators.contains(generator.text)) {
        problems.push_back(program + ": generator " + generator.text + " is never named");
      }
    }
    for (const auto& [filter, unused] : tables.second) {
      if (!names.filters.contains(filter.text)) {
        problems.push_back(program + ": filter " + filter.text + " is never named");
      }
    }
  }
  // The signatures are moved into the registry here, so the checks that read the vector have to
  // come before this line. What follows uses `named`, which owns its strings, and the registry.
  const CommandRegistry registry(std::move(signatures), generators);
  std::set<std::string> programs;
  for (const auto& [program, unused] : named) programs.insert(program);
  for (const std::string& program : programs) {
    // The walk starts from the record the registry returns, not from one in the list passed in.
    // For a word listed several times that is the kept record, and the replaced ones are not held
    // to be reachable.
    const auto found = registry.signature_from_line(program);
    if (!found) {
      problems.push_back(program + ": not in the registry");
      continue;
    }
    // At this first level the same line is looked up again, so only the depth of 0 is really
    // tested; the comparison of addresses begins to tell something with the subcommands.
    check_lookup(registry, *found->signature, program, 0, problems);
  }
  return problems;
}

// Compares whole lists, so a word that is missing, added, moved or listed once too often fails the
// test. A new catalogue record needs its word in kWords at the same position.
TEST(CatalogueTest, CoversTheWordsInOrder) {
  std::vector<std::string> names;
  for (const Signature& signature : commands()) names.push_back(signature.name);
  EXPECT_EQ(names, kWords);
}

// The registry finds a record by the word its entry gives, before building it.
TEST(CatalogueTest, EachEntryBuildsTheRecordOfItsWord) {
  for (const CatalogueEntry& entry : command_entries()) {
    EXPECT_EQ(entry.build().name, entry.word);
  }
}

// The matcher prints the list it was given when it fails, so one run shows all the problems found,
// not just the first.
TEST(CatalogueTest, HasNoFaults) {
  EXPECT_THAT(catalogue_problems(commands(), generators()), ::testing::IsEmpty());
}

TEST(CatalogueTest, ModulesReachEveryBuilder) {
  EXPECT_THAT(unreached_builders(command_entries()), ::testing::IsEmpty());
  // The counter-check: with the "base64" entry taken out, its builder has to be reported. The
  // report shows the builder's name, base_64, which differs from the word typed.
  std::vector<CatalogueEntry> entries = command_entries();
  std::erase_if(entries, [](const CatalogueEntry& entry) { return entry.word == "base64"; });
  EXPECT_THAT(unreached_builders(entries), ::testing::ElementsAre("base_64"));
}

TEST(CatalogueTest, EveryKeptRecordIsDetailedUnlessListedAndEachWordHasOne) {
  EXPECT_THAT(coverage_problems(commands()), ::testing::IsEmpty());
  // Three changes, one for each kind of problem. "curl" shrinks to a name and a description
  // without being listed as bare, and "while" is listed but gains an option.
  std::vector<Signature> signatures = commands();
  for (Signature& signature : signatures) {
    if (signature.name == "curl") signature = Signature{.name = "curl", .description = "Get"};
    if (signature.name == "while") signature.options = std::vector<Opt>{Opt{.names = {"-v"}}};
  }
  // The first record is "for", so this gives it two records. It is listed as bare and stays so,
  // which is why only the count is reported for it.
  signatures.push_back(signatures.front());
  EXPECT_THAT(
      coverage_problems(signatures),
      ::testing::UnorderedElementsAre("curl: bare", "for: 2 records",
                                      "while: listed as bare but has options or arguments"));
}

TEST(CatalogueTest, FindsFaultsOfABrokenRecord) {
  std::vector<Signature> signatures = commands();
  for (Signature& signature : signatures) {
    if (signature.name == "make") {
      // Relies on the "make" record having at least one argument with its own list of sources. The
      // generator named here has no entry in the table of "make", so the lookup in
      // catalogue_problems fails for this name alone.
      signature.arguments->front().value_sources.push_back(GeneratorSource{{"list_rules"}});
    }
    if (signature.name == "tar") {
      // The first option of "tar" has three spellings, -A, --catenate and --concatenate, so the
      // second copy gives the three lines expected below. Putting another option first in that
      // record changes them.
      signature.options->push_back(signature.options->front());
    }
    if (signature.name == "ssh") signature.description.reset();
  }
  // The matcher wants these five lines and no others, so it also shows that the untouched records
  // add nothing. The order is left open because it follows the catalogue and the passes of the
  // check.
  EXPECT_THAT(
      catalogue_problems(signatures, generators()),
      ::testing::UnorderedElementsAre("make: generator list_rules is missing",
                                      "tar: option -A twice", "tar: option --catenate twice",
                                      "tar: option --concatenate twice", "ssh: no description"));
}

TEST(CatalogueTest, FindsAGeneratorThatNoRecordNames) {
  GeneratorRegistry registry = generators();
  // at() throws if "make" has no table, so the test cannot pass by quietly creating one. The empty
  // Generator is enough, as only its name is compared and it is not run.
  registry.at("make").first.insert_or_assign(GeneratorName{"unused"}, Generator{});
  EXPECT_THAT(catalogue_problems(commands(), registry),
              ::testing::ElementsAre("make: generator unused is never named"));
}

TEST(CatalogueTest, LaterRecordsOfOneNameWin) {
  const auto& registry = *GLOBAL_REGISTRY();
  EXPECT_EQ(registry.signature_from_line("git")->signature->description,
            "Track changes with the git version control system");
  EXPECT_EQ(registry.signature_from_line("ns")->signature->description,
            "Build mobile apps with NativeScript");
  const std::vector<Signature> all = commands();
  const auto count = [&](std::string_view name) {
    return std::count_if(all.begin(), all.end(),
                         [&](const Signature& s) { return s.name == name; });
  };
  // These counts hold the duplicates steady: coverage_problems would let a fourth "ns" through.
  EXPECT_EQ(count("ns"), 3);
  EXPECT_EQ(count("git"), 2);
  EXPECT_EQ(count("autojump"), 2);
  // The record of the git builder, not that of the GitHub wrapper, has the subcommands.
  ASSERT_TRUE(registry.signature_from_line("git checkout"));
  // One subcommand word below the program gives depth 1. The ASSERT before it guards the arrow,
  // since a failed lookup yields nothing to point into.
  EXPECT_EQ(registry.signature_from_line("git checkout")->depth, 1u);
}

// A real command line, the (sub)command it must reach and, when given, an option and the word
// it must take as its value.
struct TypedLine {
  std::string line;
  // The full path of the deepest subcommand reached, without the arguments after it: "hugo new
  // site blog" gives "hugo new site", as "blog" is an argument.
  std::string command;
  // Written without its dashes, the way the classifier keys named arguments: "group" for --group,
  // "T" for -T. Left empty, only the command and the absence of an error are checked.
  std::string option = {};
  std::string value = {};
};

TEST(CatalogueTest, RecordsClassifyTypedLines) {
  const std::vector<TypedLine> cases = {
      {"poetry add --group dev requests", "poetry add", "group", "dev"},
      {"poetry self show plugins", "poetry self show plugins"},
      {"pipenv install -d --python 3.11 flask", "pipenv install", "python", "3.11"},
      {"pre-commit run --hook-stage manual --all-files", "pre-commit run", "hook-stage", "manual"},
      {"aws s3 cp --profile prod notes.txt s3://bucket/notes.txt", "aws s3 cp", "profile", "prod"},
      {"aws sts get-caller-identity --output json", "aws sts get-caller-identity", "output",
       "json"},
      {"aws ec2 wait instance-running --instance-ids i-0abc", "aws ec2 wait instance-running",
       "instance-ids", "i-0abc"},
      {"aws s3api get-object --bucket logs --key a.gz a.gz", "aws s3api get-object", "key", "a.gz"},
      {"gcloud compute instances create web-1 --zone europe-west1-b",
       "gcloud compute instances create", "zone", "europe-west1-b"},
      {"git-flow release finish -T v1.2.0 1.2.0", "git-flow release finish", "T", "v1.2.0"},
      {"R CMD INSTALL -l lib pkg.tar.gz", "R CMD INSTALL", "l", "lib"},
      {"django-admin migrate --database replica shop", "django-admin migrate", "database",
       "replica"},
      {"rails server -p 4000 -e production", "rails server", "p", "4000"},
      {"rails db:migrate", "rails db:migrate"},
      {"hugo server -D --port 1314", "hugo server", "port", "1314"},
      {"hugo new site blog", "hugo new site"},
      {"wrk -t 4 -c 100 -d 30s http://127.0.0.1:8080/", "wrk", "d", "30s"},
      {"youtube-dl -x --audio-format mp3 https://example.com/v", "youtube-dl", "audio-format",
       "mp3"},
      {"lp -d office -n 2 report.pdf", "lp", "n", "2"},
      {"kitty +kitten icat photo.png", "kitty +kitten"},
      {"kitty @ set-font-size -a 14", "kitty @ set-font-size"},
      {"elixir --sname worker script.exs", "elixir", "sname", "worker"},
      {"clojure -m app.core input.edn", "clojure", "m", "app.core"},
      {"autojump -a src", "autojump", "a", "src"},
      {"trash -rf build", "trash"},
      {"php -S 127.0.0.1:8000 -t public router.php", "php", "t", "public"},
      {"php --rf strlen", "php", "rf", "strlen"},
      {"mask --maskfile tasks.md build", "mask", "maskfile", "tasks.md"},
      {"create-video --yes --blank my-video", "create-video"},
      {"git notes add -m looks-good HEAD", "git notes add", "m", "looks-good"},
      {"git notes merge -s cat_sort_uniq refs/notes/review", "git notes merge", "s",
       "cat_sort_uniq"},
      {"git fast-import --date-format rfc2822 --quiet", "git fast-import", "date-format",
       "rfc2822"},
      {"git range-diff --creation-factor 80 main..v1 main..v2", "git range-diff", "creation-factor",
       "80"},
      {"git range-diff -U 5 main topic", "git range-diff", "U", "5"},
      {"git instaweb --httpd webrick --start", "git instaweb", "httpd", "webrick"},
      {"git pull -s ours origin main", "git pull", "s", "ours"},
      {"git pull --depth 1 origin", "git pull", "depth", "1"},
      {"git cherry-pick -m 1 abc123", "git cherry-pick", "m", "1"},
      {"git switch --conflict diff3 topic", "git switch", "conflict", "diff3"},
      {"git rm --pathspec-from-file list.txt", "git rm", "pathspec-from-file", "list.txt"},
      {"pnpm install --filter web --frozen-lockfile", "pnpm install", "filter", "web"},
      {"kubectl apply -f deploy.yaml -o name", "kubectl apply", "o", "name"},
      {"npm install --workspace app lodash", "npm install", "workspace", "app"},
  };
  const CommandRegistry& registry = *GLOBAL_REGISTRY();
  for (const TypedLine& typed : cases) {
    // The parse result is dereferenced without a test, so each line in the table has to be one the
    // parser accepts.
    const auto classified = classify_command(*parse_for_completions(typed.line), registry);
    // An ASSERT leaves the test function, so the lines after the failing one are not tried, while
    // an EXPECT lets the loop go on. ASSERT is used where the next step would dereference the
    // value.
    ASSERT_TRUE(classified) << typed.line;
    const auto& [command, error] = *classified;
    EXPECT_EQ(error, std::nullopt) << typed.line;
    const auto* shell = std::get_if<hir::ShellCommand>(&command);
    ASSERT_NE(shell, nullptr) << typed.line;
    EXPECT_EQ(shell->name, typed.command) << typed.line;
    if (typed.option.empty()) continue;
    // The named arguments as a whole may be absent, and the option may be missing among them. Both
    // end as a null pointer here and fail the check below.
    const hir::NamedValue* named =
        shell->args.named ? shell->args.named->get(typed.option) : nullptr;
    ASSERT_NE(named, nullptr) << typed.line;
    // Tells an option that took a word as its value from one that was recorded in another form,
    // such as a plain switch.
    const auto* present = std::get_if<hir::PresentValue>(named);
    ASSERT_NE(present, nullptr) << typed.line;
    EXPECT_EQ(present->value.expr, (hir::Expression{hir::PlainWord{typed.value}})) << typed.line;
  }
}

// jq's variable options take a name and a value: the word after both is the filter, and the
// next one the file.
TEST(CatalogueTest, JqsVariableOptionsTakeANameAndAValue) {
  const CommandRegistry& registry = *GLOBAL_REGISTRY();
  // The element type is spelled out as std::string so that "jq " + option joins strings; with auto
  // it would be two char pointers, which cannot be added.
  for (const std::string option : {"--arg", "--argjson", "--slurpfile", "--rawfile", "--argfile"}) {
    const std::string line = "jq " + option + " a v .foo data.json";
    const auto classified = classify_command(*parse_for_completions(line), registry);
    ASSERT_TRUE(classified) << line;
    const auto& [command, error] = *classified;
    EXPECT_EQ(error, std::nullopt) << line;
    const auto* shell = std::get_if<hir::ShellCommand>(&command);
    ASSERT_NE(shell, nullptr) << line;
    ASSERT_TRUE(shell->args.positional) << line;
    // For "jq --arg a v .foo data.json" the words "a" and "v" belong to the option, which leaves
    // two positional words. If the option took one value only, "v" would come first in this list
    // and make it three long.
    std::vector<hir::Expression> positional;
    for (const hir::SpannedExpression& word : *shell->args.positional)
      positional.push_back(word.expr);
    // The outer parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ(positional,
              (std::vector<hir::Expression>{hir::PlainWord{".foo"}, hir::PlainWord{"data.json"}}))
        << line;
  }
}

}  // namespace
}  // namespace vorn::completion
