/*
 * Checks completion from the typed line to the ranked, quoted and filtered menu, and the
 * description of the word under the cursor. The session tests set up a SessionContext over a
 * temporary folder and a catalogue, ask about a line, and compare the answer as text.
 * suggestions() answers from what the context already holds and notes the generators it lacks,
 * while suggestions_with_generators() brings in their output too. One fixture uses a small
 * catalogue built here, the other the shipped one. The closing tests feed hand-made suggestions to
 * the ordering, conversion and filtering code, with no session.
 */
#include "app/completion/engine/completer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "app/completion/classify/classify_command.h"
#include "app/completion/engine/completion_location.h"
#include "app/completion/engine/local_test_session.h"
#include "app/completion/engine/value_sources.h"
#include "app/completion/parser/parse_entry_points.h"
#include "app/completion/registry/command_registry.h"
#include "app/config/scoped_flag.h"
#include "base/lines.h"
#include "base/test_temp_dir.h"

namespace vorn::completion {
namespace {

namespace fs = std::filesystem;

// Turns each non-empty line of a generator's output into one suggestion. Blank lines are skipped,
// so a script that prints nothing, like `none`, gives an empty list and not one empty value.
GeneratorResults lines_of(std::string_view output) {
  GeneratorResults results;
  for (std::string_view line : base::lines(output)) {
    if (!line.empty()) results.suggestions.push_back(CatalogueSuggestion::make(line));
  }
  return results;
}

// Same parsing as lines_of, but it asks for the script's own order to be kept. `sorted` and `kept`
// run the same script, so this flag is the whole difference between their results.
GeneratorResults lines_in_order(std::string_view output) {
  GeneratorResults results = lines_of(output);
  results.preserve_order = true;
  return results;
}

// An argument with fixed values. `required` matters to the tests: `git checkout ` has its
// mandatory branch missing, which is the case where values come in catalogue order with the
// options after them.
Argument literals(std::string name, std::vector<std::string> values, bool required = false) {
  Argument argument{.name = std::move(name)};
  for (const std::string& value : values) {
    argument.value_sources.push_back(CatalogueSuggestion::make(value));
  }
  if (required)
    argument.optionality = Required{};
  else
    argument.optionality = Optional{};
  return argument;
}

// An optional argument whose values come from one generator. The name must be a key in the map
// that fixture_registry stores under "tool", since these arguments all belong to that command.
Argument generated(std::string generator) {
  return {.value_sources = {GeneratorSource{{std::move(generator)}}}, .optionality = Optional{}};
}

// The small catalogue behind CompleterTest. Many expected lists below follow from the exact names,
// order and optionality given here, so a new option or subcommand on `git` or `ls` changes the
// results of several tests.
std::shared_ptr<const CommandRegistry> fixture_registry() {
  Signature checkout{
      .name = "checkout",
      .description = "Switch branches",
      .arguments = std::vector<Argument>{literals("branch", {"main", "feature"}, true)},
      .options = std::vector<Opt>{{.names = {"-b"}, .description = "Create a branch"}},
  };
  Signature git{
      .name = "git",
      .description = "The content tracker",
      .subcommands = std::vector<Signature>{checkout,
                                            {.name = "cherry-pick", .description = "Apply"},
                                            {.name = "commit", .description = "Record"}},
      .options = std::vector<Opt>{{.names = {"--version"}, .description = "Print the version"},
                                  {.names = {"-C"},
                                   .description = "Run in a folder",
                                   .arguments = std::vector<Argument>{{.name = "path"}}}},
  };
  // `path` names no value source, and the tests expect files and folders for it. For `ls --color
  // al` the location is labelled `color`, after the option and not after the argument's own name
  // `when`.
  Signature ls{
      .name = "ls",
      .description = "List directory contents",
      .arguments =
          std::vector<Argument>{{.name = "path", .optionality = Optional{}, .is_variadic = true}},
      .options =
          std::vector<Opt>{
              {.names = {"-a", "--all"}, .description = "Show hidden"},
              {.names = {"-l"}, .description = "Long listing"},
              {.names = {"--color"},
               .description = "Colourize",
               .arguments = std::vector<Argument>{literals("when", {"always", "never"}, true)}},
              {.names = {"-w"}, .description = "Width"}},
  };
  // Hidden, so it stays in the results with its flag set and is left to the menu's filter, which
  // shows it when exactly `-` is typed.
  CatalogueSuggestion last_folder = CatalogueSuggestion::with_description("-", "Last folder");
  last_folder.is_hidden = true;
  // The literal stands before the folder template; the hidden-value test relies on that when it
  // expects `-` as the first result of `cd `.
  Signature cd{
      .name = "cd",
      .arguments = std::vector<Argument>{
          {.value_sources = {last_folder, TemplateSource{std::nullopt, TemplateType::Folders}},
           .optionality = Optional{}}}};
  // One subcommand for each way a generator can behave. `none` also has two options that share the
  // prefix `--`, which shows whether options step in when no value is found. `run` has an option
  // whose value may be left out beside a variadic argument, so a word after `--bin` can belong to
  // either.
  Signature tool{
      .name = "tool",
      .subcommands =
          std::vector<Signature>{
              {.name = "sorted", .arguments = std::vector<Argument>{generated("sorted")}},
              {.name = "kept", .arguments = std::vector<Argument>{generated("kept")}},
              {.name = "failing", .arguments = std::vector<Argument>{generated("failing")}},
              {.name = "project", .arguments = std::vector<Argument>{generated("project")}},
              {.name = "names", .arguments = std::vector<Argument>{generated("names")}},
              {.name = "control", .arguments = std::vector<Argument>{generated("control")}},
              {.name = "none",
               .arguments = std::vector<Argument>{generated("none")},
               .options = std::vector<Opt>{{.names = {"--all"}}, {.names = {"--any"}}}},
              {.name = "run",
               .arguments =
                   std::vector<Argument>{
                       {.name = "args", .optionality = Optional{}, .is_variadic = true}},
               .options =
                   std::vector<Opt>{{.names = {"--bin"},
                                     .description = "The binary",
                                     .arguments = std::vector<Argument>{generated("bins")}}}}},
  };
  GeneratorRegistry generators;
  // Keyed first by command, then by generator name. A doubled backslash reaches the shell as a
  // single one, so its printf makes the line ends: `sorted` and `kept` both print b, then a.
  // `failing` prints a usable line before it exits with 1, so an empty answer shows that the exit
  // status counts. `names` single-quotes its values so that the shell prints `$(...)` and `$1` as
  // text.
  generators["tool"] = {
      GeneratorMap{
          {GeneratorName{"sorted"}, {GeneratorScript::fixed("printf 'b\\na\\n'"), lines_of}},
          {GeneratorName{"kept"}, {GeneratorScript::fixed("printf 'b\\na\\n'"), lines_in_order}},
          {GeneratorName{"failing"}, {GeneratorScript::fixed("echo a; exit 1"), lines_of}},
          {GeneratorName{"project"},
           {GeneratorScript::fixed("./gradlew tasks"), lines_of, RunsProjectCode::Yes}},
          {GeneratorName{"names"},
           {GeneratorScript::fixed(
                "printf '%s\\n' 'fix$(touch${IFS}made)' 'my archive.tar' 'a$1' 'a 2' 'it'\\''s'"),
            lines_of}},
          {GeneratorName{"control"},
           {GeneratorScript::fixed("printf 'zzbuild\\rtouch PWNED\\nzzsafe\\nzz\\033[31m\\n'"),
            lines_of}},
          {GeneratorName{"none"}, {GeneratorScript::fixed("true"), lines_of}},
          {GeneratorName{"bins"}, {GeneratorScript::fixed("printf 'app-cli\\n'"), lines_of}}},
      {}};
  return std::make_shared<const CommandRegistry>(std::vector<Signature>{git, ls, cd, tool},
                                                 std::move(generators));
}

// "display" or "display=>replacement" when they differ, in result order.
std::vector<std::string> offered_in(const SessionContext& context, std::string_view line,
                                    base::Matcher matcher = base::Matcher::CaseInsensitivePrefix) {
  std::vector<std::string> out;
  const auto results = suggestions_with_generators(line, context, matcher);
  if (!results) return {"<none>"};
  for (const MatchedSuggestion& matched : results->results) {
    const Suggestion& s = matched.suggestion;
    out.push_back(s.display_text() == s.replacement
                      ? std::string(s.display_text())
                      : std::string(s.display_text()) + "=>" + s.replacement);
  }
  return out;
}

// A session over a fresh folder with the small catalogue. GoogleTest builds a new object for each
// test, so a test may change context_ or add files without touching the others.
class CompleterTest : public ::testing::Test {
 protected:
  CompleterTest() : context_(local_test_context(dir_.path(), fixture_registry())) {
    // The entries cover the cases the path tests need: two names with a space (one file, one
    // folder), a hidden file, a folder inside a folder, and one name with a capital. Parent
    // folders are given through the path of the file inside them.
    dir_.write("my file", "");
    dir_.write("main.rs", "");
    dir_.write(".hidden", "");
    dir_.write("src/lib.rs", "");
    dir_.write("a/src/x", "");
    dir_.write("my dir/f.txt", "");
    dir_.write("Documents/notes", "");
    context_.environment_variable_names = {"HOME", "HOSTNAME", "PATH"};
    context_.function_names = {"my_fn"};
    // `ls` is both an alias and an external command, so it shows that names are offered once. `a`
    // stands for text that begins with `a` again, so expanding it must stop by itself.
    context_.aliases = {{"g", "git"}, {"ls", "ls -a"}, {"a", "a x"}};
    context_.external_commands =
        std::make_shared<const std::set<std::string>>(std::set<std::string>{"git", "ls", "grep"});
    context_.is_remote = true;  // so that "~/" is this test's folder
    context_.remote_home = dir_.path().string();
  }

  std::vector<std::string> offered(std::string_view line,
                                   base::Matcher matcher = base::Matcher::CaseInsensitivePrefix) {
    return offered_in(context_, line, matcher);
  }

  // Must stay declared before context_: members are initialised in declaration order, and the
  // constructor passes dir_.path() to build the context. The folder is then also destroyed after
  // the context.
  base::TempDir dir_;
  SessionContext context_;
  // Turns priority ordering on for the fixture's tests; the test of the other ordering switches it
  // off through this same object.
  features::testing::ScopedFlag ordering_{features::FeatureFlag::OrderingCompletions, true};
};

using Offers = std::vector<std::string>;

// Writes the locations as one line of text in the order they were found, joined by ` + `, so a
// case can state kind, span and name at once. `git checkout -` reads `Argument 13..14 + Flag
// 13..14 -`: one dash may begin either. No locations give an empty string.
std::string describe_locations(const std::vector<CompletionLocation>& locations,
                               std::string_view text) {
  std::string out;
  for (const CompletionLocation& location : locations) {
    if (!out.empty()) out += " + ";
    const std::string span =
        std::to_string(location.span.start) + ".." + std::to_string(location.span.end);
    std::visit(
        [&](const auto& kind) {
          using T = std::decay_t<decltype(kind)>;
          if constexpr (std::is_same_v<T, location::Command>) {
            out += "Command " + span;
          } else if constexpr (std::is_same_v<T, location::Variable>) {
            out += "Variable " + span;
          } else if constexpr (std::is_same_v<T, location::Redirection>) {
            out += "Redirection " + span;
          } else if constexpr (std::is_same_v<T, location::Flag>) {
            // The typed flag is added when there is one. After `git ` none has been started, so
            // the text is just `Flag 4..4`.
            out += "Flag " + span + (kind.flag ? " " + kind.flag->item : "");
          } else {
            // Takes whatever is none of the four kinds above, so a new location kind with no
            // branch of its own has to have a parameter_name to compile, and would be printed as
            // an argument.
            out += "Argument " + span + (kind.parameter_name ? " " + *kind.parameter_name : "");
          }
        },
        location.item);
  }
  (void)text;
  return out;
}

TEST_F(CompleterTest, FindsWhatKindOfWordTheCursorIsIn) {
  // Spans are offsets with the end left out, and an empty span marks a word not yet begun. In `git
  // 2>ma` the target is 6..8, after the descriptor and the operator. `git checkout` with no space
  // after it is one command of 0..12, which is why the next test offers nothing there. A line of
  // blanks gives 0..0, not the cursor's place. In the last case the closed here-document takes 14
  // characters, so `git ` ends at 18.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "Command 0..0"},
      {"   ", "Command 0..0"},
      {"gi", "Command 0..2"},
      {"git ", "Argument 4..4 + Flag 4..4"},
      {"git checkout", "Command 0..12"},
      {"git | ", "Command 6..6"},
      {"git ; ", "Command 6..6"},
      {"git && ", "Command 7..7"},
      {"git & ", "Command 6..6"},
      {"ls -l", "Flag 3..5 -l"},
      {"ls --al", "Flag 3..7 --al"},
      {"ls --color=al", "Flag 3..13 --color=al"},
      {"ls --color al", "Argument 11..13 color"},
      {"git checkout -", "Argument 13..14 + Flag 13..14 -"},
      {"echo $HO", "Variable 5..8"},
      {"git ch", "Argument 4..6"},
      // A redirection's target is a file, typed or not; after it the command goes on.
      {"git >", "Redirection 5..5"},
      {"git > ", "Redirection 6..6"},
      {"git 2>ma", "Redirection 6..8"},
      {"git checkout 2>&1 ", "Argument 18..18 + Flag 18..18"},
      {"git checkout 2>/dev/null -", "Argument 25..26 + Flag 25..26 -"},
      {"ls &>out -l", "Flag 9..11 -l"},
      {">out ", "Command 5..5"},
      {"> o", "Redirection 2..3"},
      // A here-document's body is no command.
      {"cat <<EOF\ngit ", ""},
      {"cat <<EOF\nEOF\ngit ", "Argument 18..18 + Flag 18..18"},
  };
  for (const auto& [text, expected] : cases) {
    // A text with nothing to parse still goes on as an empty command, because an empty line has a
    // location too: the start of a command name.
    const LiteCommand command = parse_for_completions(text).value_or(LiteCommand{});
    // No signature may fit the command. completion_location takes that as a null pointer, and the
    // classified value must outlive the call because just its address is passed.
    const auto classified = classify_command(command, *context_.command_registry);
    EXPECT_EQ(describe_locations(
                  completion_location(context_, text, command, classified ? &*classified : nullptr),
                  text),
              expected)
        << text;
  }
}

TEST_F(CompleterTest, CompletesOptionsSubcommandsAndValuesFromTheSignature) {
  // `ls --color=al` is one flag word, 3..13 in the test above, so `al` is not matched against
  // `always`; after a space the same letters are an argument and are. In `ls -l` the letter
  // already typed is not offered again, and the others are written joined on to it, `-a` as `-la`.
  const std::vector<std::pair<std::string, Offers>> cases = {
      // A lone dash: short options, then long ones.
      {"ls -", {"-a", "-l", "-w", "--all", "--color"}},
      // Short options join the cluster typed so far and skip its letters.
      {"ls -l", {"-a=>-la", "-w=>-lw"}},
      {"ls --al", {"--all"}},
      {"ls --color=al", {}},
      {"ls --color al", {"always"}},
      {"git ", {"checkout", "cherry-pick", "commit", "--version", "-C"}},
      {"git ch", {"checkout", "cherry-pick"}},
      // No subcommand matches: the file system answers.
      {"git my", {"my dir/=>my\\ dir/", "my file=>my\\ file"}},
      // A missing mandatory value: the argument's values in catalogue order, then options.
      {"git checkout ", {"main", "feature", "-b"}},
      {"git checkout f", {"feature"}},
      {"git checkout -", {"-b"}},
      {"git checkout", {}},
      // Variables set for the command alone stand before its name.
      {"FOO=1 git ch", {"checkout", "cherry-pick"}},
      {"FOO=1 BAR=2 git checkout f", {"feature"}},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(offered(line), expected) << line;
}

// Each word after an option's value belongs to the command; a word typed right after an option
// whose value may be left out is that value when one fits.
TEST_F(CompleterTest, CompletesPastAndIntoOptionValues) {
  // The order is by bytes, so the capital in `Documents/` puts it before `a/`. The hidden file is
  // missing because no dot was typed.
  const Offers folder = {"Documents/",         "a/",  "main.rs", "my dir/=>my\\ dir/",
                         "my file=>my\\ file", "src/"};
  // Here the options follow the files in text order, `--all` before `-a`, unlike the list for a
  // lone dash, where the short ones lead. `--color` is still offered although the line already has
  // it.
  Offers folder_then_options = folder;
  for (const char* option : {"--all", "--color", "-a", "-l", "-w"}) {
    folder_then_options.push_back(option);
  }
  // `--bin` may go without its value, so the word after it is tried as a value first. `a` fits
  // `app-cli`, which wins over the folder `a/`; `s` fits no value and is read as the subcommand's
  // own argument, giving `src/`. Once `app-cli` stands there as the value, `a` gives the folder.
  const std::vector<std::pair<std::string, Offers>> cases = {
      {"ls --color=always ", folder_then_options},
      {"ls --color=always s", {"src/"}},
      {"ls -l --color=never main.rs m", {"main.rs", "my dir/=>my\\ dir/", "my file=>my\\ file"}},
      {"tool run --bin a", {"app-cli"}},
      {"tool run --bin ", {"app-cli", "--bin"}},
      {"tool run --bin s", {"src/"}},
      {"tool run --bin app-cli a", {"a/"}},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(offered(line), expected) << line;
}

// Redirections, parameters in braces, here-documents and no-break spaces as the shell reads them.
TEST_F(CompleterTest, ReadsTheLineAsTheShellWill) {
  // Added just for this test, because the folder's other entries are spelled out in exact lists
  // elsewhere. The no-break space belongs to the name: it neither splits the word nor gets a
  // backslash.
  dir_.write("Documents/two\u00a0words", "");
  // A typed `${HOME}` is followed to find the folder but kept as typed in the replacement. The
  // quoted here-document holds a lone quote and an open bracket; if its body were read as shell
  // text, the command after it would be lost inside them. With the document still open the cursor
  // is in the body, and there is no location at all.
  const std::vector<std::pair<std::string, Offers>> cases = {
      {"git checkout > ",
       {"Documents/", "a/", "main.rs", "my dir/=>my\\ dir/", "my file=>my\\ file", "src/"}},
      {"git checkout >m", {"main.rs", "my dir/=>my\\ dir/", "my file=>my\\ file"}},
      {"git checkout 2>/dev/null ", {"main", "feature", "-b"}},
      {"git checkout 2>&1 f", {"feature"}},
      {"ls &>out | gi", {"git"}},
      {"cat ${HOME}/Doc", {"Documents/=>${HOME}/Documents/"}},
      {"${HOME}/Doc", {"Documents/=>${HOME}/Documents/"}},
      {"cat <<'EOF'\nit's (\nEOF\ngit ch", {"checkout", "cherry-pick"}},
      {"cat <<EOF\ngit ch", {"<none>"}},
      {"cat Documents/two\u00a0", {"two\u00a0words=>Documents/two\u00a0words"}},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(offered(line), expected) << line;

  const auto target = suggestions("git >m", 6, context_, base::Matcher::CaseInsensitivePrefix);
  ASSERT_TRUE(target);
  // The span covers the target `m` and leaves the `>` before it alone, though no space parts them.
  EXPECT_EQ(target->replacement_span, (base::Span{5, 6}));
}

TEST_F(CompleterTest, CompletesPathsEscapedOnceWithHiddenEntriesOnlyOnADot) {
  // The menu shows the last part of a path while the replacement repeats everything typed before
  // it, so `cat a/sr` shows `src/` and writes `a/src/`. A folder that does not exist gives an
  // empty list. `./s` shows that a first word with a path in it is completed from the file system,
  // not from command names.
  const std::vector<std::pair<std::string, Offers>> cases = {
      {"cat ", {"Documents/", "a/", "main.rs", "my dir/=>my\\ dir/", "my file=>my\\ file", "src/"}},
      {"cat s", {"src/"}},
      {"cat m", {"main.rs", "my dir/=>my\\ dir/", "my file=>my\\ file"}},
      {"cat .", {"./", "../", ".hidden"}},
      {"cat src/", {"lib.rs=>src/lib.rs"}},
      {"cat a/sr", {"src/=>a/src/"}},
      {"cat ~/Doc", {"Documents/=>~/Documents/"}},
      // What is typed is unescaped before it is listed, and escaped once in the answer.
      {"cat my\\ dir/", {"f.txt=>my\\ dir/f.txt"}},
      {"cat my\\ f", {"my file=>my\\ file"}},
      {"cat nothing/", {}},
      {"./s", {"src/=>./src/"}},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(offered(line), expected) << line;
}

TEST_F(CompleterTest, CompletesCommandNamesVariablesAndAliases) {
  // `cd` and `tool` are in the catalogue but not in the list for an empty line: names come from
  // the external commands, functions and aliases, and the catalogue adds what is known about them.
  // `a b` would expand without end if the alias were applied to its own result.
  const std::vector<std::pair<std::string, Offers>> cases = {
      // Commands, functions and aliases, once each.
      {"", {"a", "g", "git", "grep", "ls", "my_fn"}},
      {"$", {"$HOME", "$HOSTNAME", "$PATH"}},
      {"echo $HO", {"$HOME", "$HOSTNAME"}},
      // An alias's words are completed as what it stands for, once per alias name.
      {"g ch", {"checkout", "cherry-pick"}},
      {"a b", {}},
      {"g", {"g", "git", "grep"}},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(offered(line), expected) << line;

  const auto results = suggestions("g ch", 4, context_, base::Matcher::CaseInsensitivePrefix);
  ASSERT_TRUE(results);
  // The span counts in the line as typed. In the expanded text `git ch` the word would be 4..6,
  // and replacing that would miss the word in the user's line.
  EXPECT_EQ(results->replacement_span, (base::Span{2, 4}));

  // A name that is an alias and a catalogue program has the catalogue's description.
  const auto commands = suggestions("l", 1, context_, base::Matcher::CaseInsensitivePrefix);
  ASSERT_TRUE(commands);
  ASSERT_EQ(commands->results.size(), 1u);
  EXPECT_EQ(commands->results[0].description(), "List directory contents");
  const auto alias = suggestions("g", 1, context_, base::Matcher::CaseInsensitivePrefix);
  EXPECT_EQ(alias->results[0].description(), "Alias for \"git\"");
}

TEST_F(CompleterTest, CommandsBeforeTheSessionListedThemAreFunctionsAndAliases) {
  // Null means the session has not listed its commands yet, which is not the same as an empty set.
  // `git` and `grep` disappear, while `ls` stays because it is an alias as well.
  context_.external_commands = nullptr;
  EXPECT_EQ(offered(""), (Offers{"a", "g", "ls", "my_fn"}));
}

TEST_F(CompleterTest, WithoutPriorityOrderingGroupsSortByTypeThenText) {
  ordering_.set(false);
  // Subcommands still come before options. Within a type plain text decides, so `feature` now
  // leads `main`, and `--all` leads `-a` because a dash sorts before letters.
  EXPECT_EQ(offered("git "), (Offers{"checkout", "cherry-pick", "commit", "--version", "-C"}));
  EXPECT_EQ(offered("git checkout "), (Offers{"feature", "main", "-b"}));
  EXPECT_EQ(offered("ls -"), (Offers{"--all", "--color", "-a", "-l", "-w"}));
}

TEST_F(CompleterTest, AHiddenValueIsOfferedOnlyForItsExactText) {
  const auto results = suggestions("cd ", 3, context_, base::Matcher::CaseInsensitivePrefix);
  ASSERT_TRUE(results);
  // Stops the test here if the list is empty, since the next lines read its first element.
  ASSERT_FALSE(results->results.empty());
  EXPECT_EQ(results->results[0].suggestion.display_text(), "-");
  // suggestions() itself returns the hidden value, so code that shows the results has to go
  // through filter_by_query to leave it out.
  EXPECT_TRUE(results->results[0].suggestion.hidden);
  // Only folders; the menu's filter drops the hidden "-" until it is typed whole.
  std::vector<std::string> filtered;
  for (const MatchedSuggestion& m : results->filter_by_query("")) {
    filtered.emplace_back(m.suggestion.display_text());
  }
  EXPECT_EQ(filtered, (Offers{"Documents/", "a/", "my dir/", "src/"}));
  EXPECT_EQ(results->filter_by_query("-").size(), 1u);
}

TEST_F(CompleterTest, GeneratorOutputIsSortedUnlessItKeepsItsOrderAndFailuresGiveNothing) {
  EXPECT_EQ(offered("tool sorted "), (Offers{"a", "b"}));
  EXPECT_EQ(offered("tool kept "), (Offers{"b", "a"}));
  EXPECT_EQ(offered("tool kept a"), (Offers{"a"}));
  // The script prints `a` before it fails, so this checks that the output of a failed run is
  // dropped and not offered in part.
  EXPECT_EQ(offered("tool failing "), (Offers{}));
}

TEST_F(CompleterTest, AProjectsOwnGeneratorRunsOnlyWhenTheUserAsks) {
  const fs::path marker = dir_.path() / "marker";
  // The script leaves a file behind when it runs, so the test can tell "not run" from "run, but
  // its output dropped". It needs the execute permission, since the generator starts it as
  // ./gradlew.
  dir_.write("gradlew", "#!/bin/sh\ntouch \"" + marker.string() + "\"\necho build\n",
             fs::perms::owner_all);
  EXPECT_EQ(offered("tool project "), (Offers{}));
  EXPECT_FALSE(fs::exists(marker));

  // Permission is the one thing changed between the two halves, so the same line now running the
  // script is due to it alone.
  context_.runs_project_generators = true;
  EXPECT_EQ(offered("tool project "), (Offers{"build"}));
  EXPECT_TRUE(fs::exists(marker));
}

// The request itself runs nothing: it notes each generator it lacks once, with the script built
// from the typed words, and uses what the run gave when it is asked again.
TEST_F(CompleterTest, ARequestNotesTheGeneratorsItLacksAndRunsNone) {
  const fs::path marker = dir_.path() / "marker";
  dir_.write("gradlew", "#!/bin/sh\ntouch \"" + marker.string() + "\"\necho build\n",
             fs::perms::owner_all);
  // Project generators are allowed here, so the missing output can't be put down to the permission
  // checked in the test above.
  context_.runs_project_generators = true;
  // An empty store: the request finds no output for the generator and notes the run it would need.
  context_.generator_outputs = std::make_shared<GeneratorOutputs>();
  // Offset 14 is the end of the line. suggestions() is called directly because
  // suggestions_with_generators() would go on to run the script.
  const auto first = suggestions("tool project b", 14, context_, base::Matcher::ExactPrefix);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->results.empty());
  const std::vector<GeneratorRun> lacking = context_.generator_outputs->take_lacking();
  ASSERT_EQ(lacking.size(), 1u);
  EXPECT_EQ(lacking[0].script, "./gradlew tasks");
  // The folder is part of the noted run because `./gradlew` means a different program in each
  // folder.
  EXPECT_EQ(lacking[0].working_directory, dir_.path().string());
  EXPECT_FALSE(fs::exists(marker));

  // Plays the part of the run: results are filed under the key the first request noted. The second
  // request has to arrive at the same key, or it would find nothing and note the generator as
  // lacking again.
  context_.generator_outputs = std::make_shared<GeneratorOutputs>(
      GeneratorResultsByRun{{lacking[0].key(), lines_of("build\nbench\n")}});
  const auto second = suggestions("tool project b", 14, context_, base::Matcher::ExactPrefix);
  ASSERT_TRUE(second);
  std::vector<std::string> values;
  for (const MatchedSuggestion& m : second->results)
    values.emplace_back(m.suggestion.display_text());
  // The output had `build` first. Results taken from the store are sorted just as those of a
  // direct run are.
  EXPECT_EQ(values, (Offers{"bench", "build"}));
  EXPECT_TRUE(context_.generator_outputs->take_lacking().empty());
  EXPECT_FALSE(fs::exists(marker));
}

TEST_F(CompleterTest, DescribesTheWordUnderTheOffset) {
  struct Case {
    std::string line;
    uint64_t offset;
    std::optional<CommandDescription> expected;
  };
  // Spans are in the whole line, so `FOO=1 ` moves `checkout` from 4..12 to 10..18. Offset 12 in
  // the first line is the space after the word and still counts as the word. `git frob` has a word
  // there but no suggestion with that text, so the answer is none, as it is for an empty line.
  const std::vector<Case> cases = {
      {"git checkout main", 6,
       CommandDescription{4, 12, "checkout", "Switch branches", SuggestionType::Subcommand}},
      // The end of a word is inside it.
      {"git checkout main", 12,
       CommandDescription{4, 12, "checkout", "Switch branches", SuggestionType::Subcommand}},
      {"git checkout main", 1,
       CommandDescription{0, 3, "git", "The content tracker", SuggestionType::Command}},
      {"ls -l", 4, CommandDescription{3, 5, "-l", "Long listing", SuggestionType::Option}},
      {"FOO=1 git checkout main", 12,
       CommandDescription{10, 18, "checkout", "Switch branches", SuggestionType::Subcommand}},
      {"git frob", 6, std::nullopt},
      {"", 0, std::nullopt},
  };
  for (const Case& c : cases) {
    // The optionals are compared whole, so the token, span, description and type must all agree,
    // and none matches just none.
    EXPECT_EQ(describe(c.line, c.offset, context_, base::Matcher::ExactPrefix), c.expected)
        << c.line << " @" << c.offset;
  }
}

// The catalogue the program ships, over a real folder, as a user of Debian's default .bashrc
// has it.
class ShippedCatalogueTest : public ::testing::Test {
 protected:
  // Uses the real catalogue, so the expectations below also depend on what it says about `ls`,
  // `grep`, `cp`, `git` and `make`. As in the fixture above, dir_ has to be declared before
  // context_.
  ShippedCatalogueTest() : context_(local_test_context(dir_.path(), GLOBAL_REGISTRY())) {
    dir_.write("notes.txt", "");
    dir_.write("numbers/one", "");
    dir_.write("src/main.c", "");
    context_.aliases = {{"ls", "ls --color=auto"}};
    context_.external_commands = std::make_shared<const std::set<std::string>>(
        std::set<std::string>{"git", "grep", "ls", "make"});
  }
  // The values offered, without the options that may follow as well.
  std::vector<std::string> values(std::string_view line) {
    std::vector<std::string> out;
    const auto results =
        suggestions_with_generators(line, context_, base::Matcher::CaseInsensitivePrefix);
    if (!results) return {"<none>"};
    for (const MatchedSuggestion& matched : results->results) {
      if (matched.suggestion.suggestion_type == SuggestionType::Option) continue;
      // Collects what would be written into the line, not what the menu shows, so an escaped or
      // quoted value would appear in that form.
      out.push_back(matched.suggestion.replacement);
    }
    return out;
  }

  base::TempDir dir_;
  SessionContext context_;
  features::testing::ScopedFlag ordering_{features::FeatureFlag::OrderingCompletions, true};
};

TEST_F(ShippedCatalogueTest, WordsAfterAnOptionsValueAndTypedValuesComplete) {
  const Offers folder = {"notes.txt", "numbers/", "src/"};
  // `/us` lists the root folder of the machine the test runs on, which therefore needs a `/usr`
  // and no second visible name beginning with `us`.
  const std::vector<std::pair<std::string, Offers>> cases = {
      // The alias is "ls --color=auto ": the folder, after its value.
      {"ls ", folder},
      {"ls s", {"src/"}},
      {"grep --color=auto foo /us", {"/usr/"}},
      {"grep --color=auto -i foo n", {"notes.txt", "numbers/"}},
      // The value "numbered", not the folder "numbers/"; no value fits "sr".
      {"cp --backup nu", {"numbered"}},
      {"cp --backup sr", {"src/"}},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(values(line), expected) << line;
}

// The local session, noting how often it lists a folder.
class ListingCountingSession final : public SessionExt {
 public:
  base::Result<base::ProcessOutput> execute_command(std::string_view command,
                                                    const std::string& working_directory,
                                                    const CommandLimits& limits) const override {
    return local_.execute_command(command, working_directory, limits);
  }
  std::optional<std::vector<completer::EngineDirEntry>> list_files(
      std::string_view directory) const override {
    // Counted before the listing is passed on, so a folder that can't be read counts as well.
    ++listings;
    return local_.list_files(directory);
  }

  // Mutable because list_files is const in the interface.
  mutable int listings = 0;

 private:
  LocalTestSession local_;
};

// ls takes files and folders: one listing answers both.
TEST_F(ShippedCatalogueTest, ATabListsTheFolderOnce) {
  // The test keeps its own pointer of the full type: the context holds the session through its
  // interface, which has no counter to read afterwards.
  const auto session = std::make_shared<ListingCountingSession>();
  context_.session = session;
  EXPECT_EQ(values("ls "), (Offers{"notes.txt", "numbers/", "src/"}));
  EXPECT_EQ(session->listings, 1);
}

TEST_F(ShippedCatalogueTest, ARedirectionTakesAFileNotTheCommandsArguments) {
  const Offers folder = {"notes.txt", "numbers/", "src/"};
  // Calls offered_in and not values(), which drops options: here any option of `git log` offered
  // beside the files must make the comparison fail.
  EXPECT_EQ(offered_in(context_, "git log > "), folder);
  EXPECT_EQ(offered_in(context_, "git log --oneline 2>n"), (Offers{"notes.txt", "numbers/"}));
  // `&1` is a descriptor and not a file name, and after the pipe a new command begins, so `gre` is
  // completed as a command name.
  EXPECT_EQ(offered_in(context_, "make 2>&1 | gre"), (Offers{"grep"}));
}

// Results --------------------------------------------------------------------------------

MatchedSuggestion ranked(std::string display, std::optional<Priority> priority,
                         std::optional<std::string> description = std::nullopt) {
  // Type and match are fixed, so the ordering tests differ in text, priority and description
  // alone.
  return {Suggestion::with_same_display_and_replacement(std::move(display), std::move(description),
                                                        SuggestionType::Argument, priority),
          base::MatchType{base::MatchType::Prefix{}}};
}

std::vector<std::string> displays(const std::vector<MatchedSuggestion>& list) {
  std::vector<std::string> out;
  for (const MatchedSuggestion& m : list) out.emplace_back(m.suggestion.display_text());
  return out;
}

// What goes into the line -----------------------------------------------------------------

// Generator values, literal values and paths are one word the pane's shell runs nothing of, in
// the quote the user opened; options and variables go in as they are.
TEST_F(CompleterTest, ReplacementsAreWrittenForThePanesShellInTheTypedQuote) {
  struct Case {
    ShellKind shell;
    std::string line;
    Offers offers;
  };
  // The values need different care in each quote. Bare, every special character gets a backslash;
  // in double quotes a space needs none. Bash can't escape inside single quotes, so `it's` closes
  // the quote, adds an escaped one and opens it again, while Fish takes a backslash inside them.
  // The first list is in the order of the raw values, not the escaped ones: a space sorts before
  // `$`, so `a 2` leads `a$1`.
  const std::vector<Case> cases = {
      {ShellKind::Bash,
       "tool names ",
       {"a 2=>a\\ 2", "a$1=>a\\$1", "fix$(touch${IFS}made)=>fix\\$\\(touch\\$\\{IFS\\}made\\)",
        "it's=>it\\'s", "my archive.tar=>my\\ archive.tar"}},
      {ShellKind::Fish, "tool names m", {"my archive.tar=>my\\ archive.tar"}},
      {ShellKind::Bash, "tool names \"m", {"my archive.tar=>\"my archive.tar\""}},
      {ShellKind::Bash, "tool names 'i", {"it's=>'it'\\''s'"}},
      {ShellKind::Fish, "tool names 'i", {"it's=>'it\\'s'"}},
      // A typed escape is read as the shell reads it.
      {ShellKind::Bash,
       "tool names fix\\$",
       {"fix$(touch${IFS}made)=>fix\\$\\(touch\\$\\{IFS\\}made\\)"}},
      // A folder leaves the quote open for what follows; a file closes it.
      {ShellKind::Bash, "cat \"my", {"my dir/=>\"my dir/", "my file=>\"my file\""}},
      {ShellKind::Bash, "cat \"my dir/", {"f.txt=>\"my dir/f.txt\""}},
      {ShellKind::Fish, "cat 'my dir/", {"f.txt=>'my dir/f.txt'"}},
      {ShellKind::Bash, "cat ~/Doc", {"Documents/=>~/Documents/"}},
      {ShellKind::Bash, "ls --al", {"--all"}},
      {ShellKind::Bash, "echo $HO", {"$HOME", "$HOSTNAME"}},
  };
  for (const Case& c : cases) {
    // Set for every case, since the context is shared by the loop and would otherwise keep the
    // shell of the case before.
    context_.shell = c.shell;
    EXPECT_EQ(offered(c.line), c.offers) << c.line;
  }
}

TEST_F(CompleterTest, GeneratorValuesHoldingControlCharactersAreNotOffered) {
  // The typed `zz` is a prefix of all the script's lines, so matching can't be why the others are
  // missing: one has a carriage return in it and one an escape character.
  EXPECT_EQ(offered("tool control zz"), (Offers{"zzsafe"}));
}

// The menu compares what is typed and what it offers alike, as the shell reads both, and the
// common prefix never ends inside an escape.
TEST_F(CompleterTest, TheMenuFilterAndTheCommonPrefixReadWordsAsTheShellDoes) {
  auto results = suggestions("cat \"my", 7, context_, base::Matcher::CaseInsensitivePrefix);
  ASSERT_TRUE(results);
  EXPECT_EQ(displays(results->filter_by_query("\"my")), (Offers{"my dir/", "my file"}));
  EXPECT_EQ(displays(results->filter_by_query("\"my d")), (Offers{"my dir/"}));
  // The replacements are `"my dir/` and `"my file"`. They agree up to the space, and the opening
  // quote counts as part of the prefix because it is part of the word being replaced.
  EXPECT_EQ(results->common_replacement_prefix(results->results), "\"my ");
  EXPECT_EQ(results->closed_quote(), '"');

  results = suggestions("cat \"my dir/", 12, context_, base::Matcher::CaseInsensitivePrefix);
  ASSERT_TRUE(results);
  // The query holds the whole typed word with its folder, while the menu shows `f.txt` alone, so
  // the filter can't go by the displayed text only.
  EXPECT_EQ(displays(results->filter_by_query("\"my dir/f")), (Offers{"f.txt"}));
  EXPECT_EQ(displays(results->filter_by_query("\"my dir/g")), (Offers{}));

  results =
      suggestions_with_generators("tool names a", context_, base::Matcher::CaseInsensitivePrefix);
  ASSERT_TRUE(results);
  EXPECT_EQ(displays(results->filter_by_query("a\\$")), (Offers{"a$1"}));
  EXPECT_EQ(results->common_replacement_prefix(results->results), "a");
  EXPECT_EQ(results->closed_quote(), std::nullopt);
}

// After a typed short option the menu keeps every option joined on to it, however its own
// letter compares with the typed ones, and typing on narrows them by their joined form.
TEST_F(CompleterTest, TheMenuFilterKeepsTheShortOptionsJoinedOnToTheTypedOnes) {
  const auto results = suggestions("ls -l", 5, context_, base::Matcher::CaseInsensitivePrefix);
  ASSERT_TRUE(results);
  // The two are written as `-la` and `-lw`. Compared by their own text, neither `-a` nor `-w`
  // begins with `-l`, and the menu would empty as soon as it opened.
  EXPECT_EQ(displays(results->filter_by_query("-l")), (Offers{"-a", "-w"}));
  EXPECT_EQ(displays(results->filter_by_query("-lw")), (Offers{"-w"}));
  EXPECT_EQ(displays(results->filter_by_query("-lx")), (Offers{}));
}

// Where a value is looked for and none is found, the answer is empty: the options' common
// dashes are not offered in its place. A typed dash still asks for them.
TEST_F(CompleterTest, NoValueFoundMeansNothingIsOfferedInItsPlace) {
  // The script is `true`, which succeeds and prints nothing, so this is a successful run with no
  // values and not a failed one.
  EXPECT_EQ(offered("tool none "), (Offers{}));
  EXPECT_EQ(offered("tool none -"), (Offers{"--all", "--any"}));
  EXPECT_EQ(offered("cat nothing/"), (Offers{}));
}

// git config over the real catalogue in a real repository: a key named after a branch first
// completes to "branch.", then to the keys the repository really sets.
TEST(GitConfigCompletionTest, APlaceholderKeyGivesItsFixedPartAndTheRealKeysFollow) {
  base::TempDir repository;
  // The first command makes the repository, the second sets a key in it, so they must run in this
  // order. Each is a list of arguments, so the temporary path needs no quoting. The test needs
  // `git` on the machine.
  for (const std::vector<std::string>& git :
       {std::vector<std::string>{"git", "init", "-q", repository.path().string()},
        {"git", "-C", repository.path().string(), "config", "branch.zz-topic.remote", "origin"}}) {
    auto ran = base::run_process(git, {});
    // Checks that the process could be started before asking how it ended, and stops the test
    // there, as everything below depends on the key being set.
    ASSERT_TRUE(ran && ran->succeeded()) << git[1];
  }
  SessionContext context = local_test_context(repository.path(), GLOBAL_REGISTRY());
  const auto values = [&](std::string_view line) {
    Offers out;
    const auto results =
        suggestions_with_generators(line, context, base::Matcher::CaseInsensitivePrefix);
    if (results) {
      for (const MatchedSuggestion& m : results->results) out.push_back(m.suggestion.replacement);
    }
    // Sorted so that the comparisons depend on which keys are offered and not on their ranking.
    std::ranges::sort(out);
    return out;
  };
  // The user's own configuration may add keys of its own; these must be there.
  const Offers branch = values("git config bran");
  for (std::string_view key : {"branch.", "branch.autoSetupMerge", "branch.zz-topic.remote"}) {
    // A count of exactly one also catches a key offered twice, which could happen when the
    // catalogue and the repository both name it.
    EXPECT_EQ(std::ranges::count(branch, key), 1) << key;
  }
  // Narrow enough to compare the whole list: no catalogue key with a fixed name begins with
  // `branch.zz`.
  EXPECT_EQ(values("git config branch.zz"), (Offers{"branch.zz-topic.remote"}));
  const Offers alias = values("git config alia");
  EXPECT_EQ(std::ranges::count(alias, "alias."), 1);
  for (const Offers& offers : {branch, alias}) {
    // `<` and `*` mark the placeholder part of a catalogue key. None may reach the line, where
    // they would be taken for a real key.
    for (const std::string& key : offers) EXPECT_EQ(key.find_first_of("<*"), std::string::npos);
  }
}

// Results --------------------------------------------------------------------------------

TEST(CompletionResultsTest, BucketsByPriorityAndOrdersEachBucket) {
  CompletionResults results = CompletionResults::from({
      ranked("z", Priority{kScopeInGroup, kSideTop, 0}),
      ranked("y", Priority{kScopeInGroup, kSideTop, 150}),
      ranked("x", Priority{kScopeInGroup, kSideTop, 1}),
      ranked("u2", std::nullopt),
      ranked("u1", std::nullopt),
      ranked("b", Priority{kScopeInGroup, kSideBottom, 50}),
      ranked("top", Priority{kScopeOverall, kSideTop, 10}),
  });
  // 150 counts as 100; 0 and 1 both count as 1 and go by text.
  const CollapsedCompletionResults collapsed = CollapsedCompletionResults::from(results);
  // Ranked at the top comes first, then unranked, then ranked at the bottom. The unranked pair
  // keeps the order it was given, u2 before u1, while x and z tie on priority and are put in text
  // order.
  EXPECT_EQ(displays(collapsed.ordered), (Offers{"y", "x", "z", "u2", "u1", "b"}));
  // `top` has overall scope, so it is kept apart and does not appear in the ordered list.
  EXPECT_EQ(collapsed.overall_top.size(), 1u);
}

TEST(CompletionResultsTest, RankedDuplicatesCollapseAndUnrankedOnesStay) {
  CompletionResults results = CompletionResults::from({ranked("a", Priority::top(5))});
  results.extend(CompletionResults::from({ranked("a", Priority::top(5))}));
  results.extend(CompletionResults::from({ranked("u", std::nullopt), ranked("u", std::nullopt)}));
  EXPECT_EQ(results.overall_top.size(), 1u);
  EXPECT_EQ(results.unranked.size(), 2u);
  // A different description is a different value, with the same hash.
  const MatchedSuggestion one = ranked("a", std::nullopt, "one");
  const MatchedSuggestion two = ranked("a", std::nullopt, "two");
  EXPECT_NE(one, two);
  // Equal hashes for unequal values are allowed; the rule a hash container needs is the reverse,
  // that equal values hash alike.
  EXPECT_EQ(std::hash<MatchedSuggestion>()(one), std::hash<MatchedSuggestion>()(two));
  // "src/" and "src" tie on text.
  EXPECT_FALSE(priority_order_less(ranked("src/", std::nullopt), ranked("src", std::nullopt)));
  // Both directions must be false for a tie. A plain text comparison would fail here, since `src`
  // is a prefix of `src/` and so sorts before it.
  EXPECT_FALSE(priority_order_less(ranked("src", std::nullopt), ranked("src/", std::nullopt)));
}

TEST(SuggestionTest, CatalogueConversionsKeepFlagsAndDropTheReplacement) {
  CatalogueSuggestion dash = CatalogueSuggestion::with_description("-", "Last");
  dash.is_hidden = true;
  const Suggestion made = Suggestion::from_catalogue(dash);
  EXPECT_EQ(made.display_text(), "-");
  EXPECT_EQ(made.replacement, "-");
  EXPECT_TRUE(made.hidden);
  EXPECT_EQ(made.suggestion_type, SuggestionType::Argument);
  // Converts a copy because into_catalogue takes over the value it is called on, and `made` is
  // left as it was.
  EXPECT_EQ(Suggestion(made).into_catalogue(), dash);

  Suggestion path = Suggestion::make("src/", "a/src/", "Directory", SuggestionType::Argument, {});
  const Suggestion back = Suggestion::from_catalogue(std::move(path).into_catalogue());
  // A catalogue value has no separate replacement here, so `a/src/` is lost and the displayed
  // `src/` takes its place. A path suggestion can't make this round trip unchanged.
  EXPECT_EQ(back.replacement, "src/");
}

// Filtering the open menu -----------------------------------------------------------------

TEST(FilterByQueryTest, ExactFirstThenPrefixThenFuzzyBestFirst) {
  Suggestion main_rs =
      Suggestion::make("main.rs", "src/main.rs", "File", SuggestionType::Argument, {});
  // Marked as a path, since the query `src/ma` below carries a folder that the displayed `main.rs`
  // lacks.
  main_rs.is_path = true;
  Suggestion force =
      Suggestion::with_same_display_and_replacement("--force", {}, SuggestionType::Option, {});
  force.hidden = true;
  const auto prefix = base::MatchType{base::MatchType::Prefix{}};
  // The items are deliberately out of order, with the exact match `che` last, so the order checked
  // below has to come from the filter. The span plays no part in these checks.
  SuggestionResults results{
      {0, 0},
      {{main_rs, prefix},
       {force, prefix},
       {Suggestion::with_same_display_and_replacement("checkout", {}, SuggestionType::Subcommand,
                                                      {}),
        prefix},
       {Suggestion::with_same_display_and_replacement("cherry-pick", {}, SuggestionType::Subcommand,
                                                      {}),
        prefix},
       {Suggestion::with_same_display_and_replacement("che", {}, SuggestionType::Subcommand, {}),
        prefix}},
      base::Matcher::FuzzyFallback};

  EXPECT_EQ(displays(results.filter_by_query("src/ma")), (Offers{"main.rs"}));
  // `--f` is a prefix of the hidden option and still gives nothing; the next line types it whole
  // and gets it.
  EXPECT_EQ(displays(results.filter_by_query("--f")), (Offers{}));
  EXPECT_EQ(displays(results.filter_by_query("--force")), (Offers{"--force"}));
  EXPECT_EQ(displays(results.filter_by_query("che")), (Offers{"che", "checkout", "cherry-pick"}));
  // No item begins with `cpk`, so the fuzzy fallback is used. `cherry-pick` has c, p and k in that
  // order; `checkout` has no p.
  const auto fuzzy = results.filter_by_query("cpk");
  ASSERT_EQ(displays(fuzzy), (Offers{"cherry-pick"}));
  // The item went in marked as a prefix match, so the filter must record how it matched this query
  // and not keep the old mark.
  EXPECT_TRUE(std::holds_alternative<base::MatchType::Fuzzy>(fuzzy[0].match_type.value));

  // Equal scores: the later one comes first.
  SuggestionResults ties{
      {0, 0},
      {{Suggestion::with_same_display_and_replacement("xaxb", {}, SuggestionType::Argument, {}),
        prefix},
       {Suggestion::with_same_display_and_replacement("yayb", {}, SuggestionType::Argument, {}),
        prefix}},
      base::Matcher::FuzzyFallback};
  EXPECT_EQ(displays(ties.filter_by_query("ab")), (Offers{"yayb", "xaxb"}));
}

}  // namespace
}  // namespace vorn::completion
