/*
 * Runs whole input lines through the parser and `classify_command` against a small registry built
 * by hand, and compares names, arguments, errors and spans. The fixture helpers build on each
 * other: `classify` gives model and error, while `shell` and `argument_error` pick out one of them
 * and fail the test when the line yields another kind. The last test calls the quote and path
 * helpers directly and needs no registry. Spans are byte offsets into the line with an exclusive
 * end, so any change to an input string shifts the expected numbers.
 */
#include "app/completion/classify/classify_command.h"

#include <gtest/gtest.h>

#include "app/completion/classify/word_expansion.h"
#include "app/completion/parser/parse_entry_points.h"
#include "base/path.h"

namespace vorn::completion {
namespace {

using namespace argument_error;
using base::Span;

Argument required(std::string name, bool variadic = false) {
  return {.name = std::move(name), .optionality = Required{}, .is_variadic = variadic};
}

// An empty list leaves `arguments` unset, which makes the option a switch.
Opt option(std::vector<std::string> names, std::vector<Argument> arguments = {}) {
  Opt opt{.names = std::move(names)};
  if (!arguments.empty()) opt.arguments = std::move(arguments);
  return opt;
}

// `cmd` has one option for each case of the flag code: one value, none, variadic, optional and two
// values. Its options carry nine names in total, a number that a test below counts on. `-b` also
// lets `-a=b` fail at the `=` alone, since both letters are known.
CommandRegistry test_registry() {
  Signature cmd{.name = "cmd"};
  cmd.arguments = std::vector<Argument>{required("file")};
  cmd.options = std::vector<Opt>{
      option({"-o", "--out"}, {required("path")}),
      option({"-v", "--verbose"}),
      option({"-a"}),
      option({"-b"}),
      option({"--list"}, {required("items", true)}),
      option({"--opt"}, {Argument{.name = "maybe", .optionality = Optional{}}}),
      option({"--two"}, {required("x"), required("y")}),
  };
  // `sub` brings its own signature: a variadic argument and no options, so nothing of `cmd`
  // applies after `cmd sub`.
  Signature sub{.name = "sub"};
  sub.arguments = std::vector<Argument>{required("rest", true)};
  cmd.subcommands = std::vector<Signature>{sub};
  Signature git{.name = "git"};
  git.subcommands = std::vector<Signature>{Signature{.name = "status"}};
  return CommandRegistry({cmd, git}, {});
}

class ClassifyTest : public ::testing::Test {
 protected:
  // Meant for lines with at least one word, since a line without words gives no result.
  std::pair<hir::Command, std::optional<ParseError>> classify(std::string_view line) {
    auto result = classify_command(*parse_for_completions(line), registry_);
    EXPECT_TRUE(result) << line;
    return std::move(*result);
  }
  hir::ShellCommand shell(std::string_view line) {
    auto [command, error] = classify(line);
    EXPECT_TRUE(std::holds_alternative<hir::ShellCommand>(command)) << line;
    return std::get<hir::ShellCommand>(std::move(command));
  }
  // The argument error, or nothing.
  std::optional<ArgumentError> argument_error(std::string_view line) {
    const auto error = classify(line).second;
    if (!error) return std::nullopt;
    // A mismatch error holds no argument error, so it fails the expectation here and does not pass
    // as "no error".
    const auto* reason = std::get_if<parse_error_reason::ArgumentError>(&error->reason);
    EXPECT_NE(reason, nullptr) << line;
    return reason ? std::optional(reason->error) : std::nullopt;
  }

  const CommandRegistry registry_ = test_registry();
};

TEST_F(ClassifyTest, AssignmentsInFront) {
  EXPECT_FALSE(classify_command(LiteCommand{}, registry_));

  // With nothing behind the assignment, the word itself becomes the name of an external command,
  // and the error covers it.
  auto [lone, lone_error] = classify("FOO=bar");
  EXPECT_EQ(std::get<hir::ExternalCommand>(lone).name, "FOO=bar");
  EXPECT_EQ(lone_error, (ParseError{parse_error_reason::Mismatch{"a command following variable",
                                                                 {{0, 7}, "FOO=bar"}}}));

  const auto git = shell("FOO=bar git status");
  EXPECT_EQ(git.name, "git status");
  // Spans keep counting from the start of the line: `FOO=bar ` takes 8 bytes and `git status`
  // another 10. In the next case `A=1 B=2 ` is 8 bytes long as well.
  EXPECT_EQ(git.name_span, (Span{8, 18}));
  const auto two = shell("A=1 B=2 git status");
  EXPECT_EQ(two.name, "git status");
  EXPECT_EQ(two.name_span, (Span{8, 18}));

  // Two `=` signs stop the skipping, so this word is taken as the command and `ls` as its
  // argument.
  auto [many, many_error] = classify("A=b=c ls");
  EXPECT_EQ(std::get<hir::ExternalCommand>(many).name, "A=b=c");
  EXPECT_EQ(many_error, (ParseError{parse_error_reason::Mismatch{"environment variable assignment",
                                                                 {{0, 5}, "A=b=c"}}}));
  EXPECT_EQ(std::get<hir::ExternalCommand>(classify("= ls").first).name, "=");
}

TEST_F(ClassifyTest, ExternalCommandNames) {
  const auto external = [&](std::string_view line) {
    return std::get<hir::ExternalCommand>(classify(line).first);
  };
  const auto tool = external("~/bin/tool x");
  // The next line dereferences the home directory, so the test has to stop here if there is none.
  ASSERT_TRUE(base::HOME_DIR());
  EXPECT_EQ(tool.name, *base::HOME_DIR() + "/bin/tool");
  // The span covers the ten bytes as typed, not the longer expanded name.
  EXPECT_EQ(tool.name_span, (Span{0, 10}));
  ASSERT_TRUE(tool.args.positional);
  EXPECT_EQ(tool.args.positional->at(0), (hir::SpannedExpression{hir::PlainWord{"x"}, {11, 12}}));
  EXPECT_EQ(external(".../tool").name, "../../tool");
  EXPECT_EQ(external("\"my tool\"").name, "my tool");
  // Trailing space adds no empty argument; it shows up just as `post_whitespace`.
  EXPECT_FALSE(external("ls ").args.positional);
  EXPECT_EQ(external("ls ").args.post_whitespace, (Span{2, 3}));
}

TEST_F(ClassifyTest, FlagsAndValues) {
  // A lone dash is positional; a double dash is the long flag with the empty name.
  EXPECT_EQ(argument_error("cmd -"), std::nullopt);
  EXPECT_EQ(argument_error("cmd -- f"), (ArgumentError{UnexpectedFlag{{4, 6}, "--"}}));
  // Clustered short flags; an unknown character names its own byte.
  const auto cluster = shell("cmd -av f");
  EXPECT_EQ(cluster.args.named->size(), 2u);
  EXPECT_EQ(*cluster.args.named->get("a"), (hir::NamedValue{hir::PresentSwitch{{4, 7}}}));
  // The `=` is at byte 6, behind the dash and `a`. Short flags take no `=value`, so it is read as
  // one more character of the cluster.
  EXPECT_EQ(argument_error("cmd -a=b f"), (ArgumentError{UnexpectedFlag{{6, 7}, "-a=b"}}));
  // Both `z` and `y` are unknown, and the span names the last of them, at byte 7.
  EXPECT_EQ(argument_error("cmd -zvy f"), (ArgumentError{UnexpectedFlag{{7, 8}, "-zvy"}}));
  const auto unknown = shell("cmd -a=b f");
  // The cluster is dropped as a whole: `-a` is known, yet the word ends up as one unexpected
  // positional over bytes 4 to 8.
  EXPECT_EQ(unknown.args.positional->at(0),
            (hir::SpannedExpression{hir::UnexpectedWord{}, {4, 8}}));
  EXPECT_EQ(argument_error("cmd --nope f"), (ArgumentError{UnexpectedFlag{{4, 10}, "--nope"}}));
  EXPECT_EQ(argument_error("cmd --out=a=b f"),
            (ArgumentError{MalformedFlag{{4, 13}, "--out=a=b"}}));

  const auto equals = shell("cmd --out=file.txt f");
  // The flag span covers the whole word, while the value span starts behind the `=` at byte 9.
  EXPECT_EQ(*equals.args.named->get("out"),
            (hir::NamedValue{hir::PresentValue{{4, 18}, {hir::PlainWord{"file.txt"}, {10, 18}}}}));
  EXPECT_EQ(argument_error("cmd f --out"), (ArgumentError{MissingValueForName{"out", 0}}));
  // No flag was stored, so the initial absent entries remain. They include "--out" with its
  // dashes, and the bare name finds nothing.
  EXPECT_FALSE(shell("cmd f --out").args.named->get("out"));

  const auto value = shell("cmd --out file next");
  EXPECT_EQ(*value.args.named->get("out"),
            (hir::NamedValue{hir::PresentValue{{4, 9}, {hir::PlainWord{"file"}, {10, 14}}}}));
  EXPECT_EQ(value.args.positional->at(0),
            (hir::SpannedExpression{hir::PlainWord{"next"}, {15, 19}}));

  // A word with a leading dash is not taken as a value. It is handled in its own turn, which is
  // why `v` is still found on the next line.
  EXPECT_EQ(argument_error("cmd --out -v f"), (ArgumentError{MissingValueForName{"out", 0}}));
  EXPECT_TRUE(shell("cmd --out -v f").args.named->get("v"));
  // The count in the error is the number of values found before the walk stopped, here one of two.
  EXPECT_EQ(argument_error("cmd --two a -v f"), (ArgumentError{MissingValueForName{"two", 1}}));
  // An optional value takes no word, but the option is there.
  const auto optional_value = shell("cmd --opt f");
  EXPECT_EQ(classify("cmd --opt f").second, std::nullopt);
  EXPECT_EQ(*optional_value.args.named->get("opt"), (hir::NamedValue{hir::PresentSwitch{{4, 9}}}));
  EXPECT_EQ(optional_value.args.positional->at(0),
            (hir::SpannedExpression{hir::PlainWord{"f"}, {10, 11}}));

  const auto list = shell("cmd --list a b c");
  // Each value replaces the one before, so `c` at byte 15 is left. The option takes every word,
  // and `file` gets none.
  EXPECT_EQ(std::get<hir::PresentValue>(*list.args.named->get("list")).value.span, (Span{15, 16}));
  EXPECT_FALSE(list.args.positional);
}

// Redirections are no words of the command; a pasted no-break space splits no word.
TEST_F(ClassifyTest, WordsAsTheShellSplitsThem) {
  // `--out` takes `a` and `b` fills `file`, though redirections stand between them. The spans
  // still count the redirection bytes, which puts `b` at 22.
  const auto redirected = shell("cmd 2>&1 --out a >log b 2>/dev/null");
  EXPECT_EQ(redirected.args.positional->size(), 1u);
  EXPECT_EQ(redirected.args.positional->at(0),
            (hir::SpannedExpression{hir::PlainWord{"b"}, {22, 23}}));
  EXPECT_EQ(std::get<hir::PresentValue>(*redirected.args.named->get("out")).value.expr,
            (hir::Expression{hir::PlainWord{"a"}}));
  EXPECT_EQ(classify("cmd 2>&1 --out a >log b 2>/dev/null").second, std::nullopt);

  const auto spaced = shell("cmd my\u00a0file");
  EXPECT_EQ(spaced.args.positional->size(), 1u);
  EXPECT_EQ(spaced.args.positional->at(0).expr, (hir::Expression{hir::PlainWord{"my\u00a0file"}}));
}

TEST_F(ClassifyTest, RepeatsAndAbsentFlags) {
  const auto twice = shell("cmd -v -v --out a --out b f");
  // Four flag words leave two entries, since a repeated name overwrites its value.
  EXPECT_EQ(twice.args.named->size(), 2u);
  EXPECT_EQ(std::get<hir::PresentValue>(*twice.args.named->get("out")).value.expr,
            (hir::Expression{hir::PlainWord{"b"}}));

  const auto none = shell("cmd f");
  // Without any flag, each spelling is listed as absent, dashes included. One given flag replaces
  // that whole set, as the `-v` line below shows with its size of 1.
  EXPECT_EQ(none.args.named->size(), 9u);
  EXPECT_EQ(*none.args.named->get("--out"), (hir::NamedValue{hir::AbsentValue{}}));
  EXPECT_EQ(*none.args.named->get("-v"), (hir::NamedValue{hir::AbsentSwitch{}}));
  const auto one = shell("cmd -v f");
  EXPECT_EQ(one.args.named->size(), 1u);
  EXPECT_TRUE(one.args.named->get("v"));
}

TEST_F(ClassifyTest, PositionalAcceptance) {
  EXPECT_EQ(argument_error("cmd"), (ArgumentError{MissingMandatoryPositional{"file", 0}}));
  EXPECT_EQ(argument_error("cmd a b"), (ArgumentError{UnexpectedArgument{{6, 7}, "b"}}));
  // An unexpected word still counts toward the required arguments.
  EXPECT_EQ(argument_error("cmd -z"), (ArgumentError{UnexpectedFlag{{5, 6}, "-z"}}));
  // First error wins.
  EXPECT_EQ(argument_error("cmd a b --nope"), (ArgumentError{UnexpectedArgument{{6, 7}, "b"}}));
  // Variadic arguments take every word.
  const auto sub = shell("cmd sub a b c");
  EXPECT_EQ(sub.name, "cmd sub");
  // The name span runs from the start of `cmd` to the end of `sub`.
  EXPECT_EQ(sub.name_span, (Span{0, 7}));
  EXPECT_EQ(sub.args.positional->size(), 3u);
  EXPECT_EQ(classify("cmd sub a").second, std::nullopt);

  // `$HOME` fills the one argument, so `$1abc` is surplus and is kept as a variable just for its
  // `$`. Alone on the line it is accepted and comes out as a plain word, as the next case checks.
  const auto vars = shell("cmd $HOME $1abc");
  EXPECT_EQ(vars.args.positional->at(0).expr, (hir::Expression{hir::EnvVariable{"$HOME", {4, 9}}}));
  EXPECT_EQ(vars.args.positional->at(1).expr,
            (hir::Expression{hir::EnvVariable{"$1abc", {10, 15}}}));
  const auto plain = shell("cmd $1abc");
  EXPECT_EQ(plain.args.positional->at(0).expr, (hir::Expression{hir::PlainWord{"$1abc"}}));
  EXPECT_EQ(shell("cmd $my-var").args.positional->at(0).expr,
            (hir::Expression{hir::PlainWord{"$my-var"}}));
}

TEST_F(ClassifyTest, LastNamedArgument) {
  const auto command = shell("cmd --two 1 2 --out 3 f");
  const auto last = command.last_named_argument();
  ASSERT_TRUE(last);
  EXPECT_EQ(last->first, "out");
  // The value `3` ends at 21, further right than the `2` kept for `--two`, which ends at 13.
  EXPECT_EQ(last->second, (Span{20, 21}));
  EXPECT_FALSE(shell("cmd f").last_named_argument());
}

TEST(WordExpansionTest, QuotesAndDots) {
  // One matching pair is removed, and a single quote character or an unequal pair stays as it is.
  const std::vector<std::pair<std::string, std::string>> quotes = {
      {"'x'", "x"}, {"'x\"", "'x\""}, {"\"", "\""}, {"\"\"", ""}, {"`a`", "a"}, {"''x''", "'x'"}};
  for (const auto& [in, out] : quotes) EXPECT_EQ(trim_quotes(in), out) << in;
  const std::vector<std::pair<std::string, std::string>> dots = {
      {"..", ".."},         {"...", "../.."}, {"....", "../../.."},
      {".../x", "../../x"}, {"a.b", "a.b"},   {"x/.../y/..", "x/../../y/.."}};
  for (const auto& [in, out] : dots) EXPECT_EQ(expand_ndots(in).view(), out) << in;
  // Borrowed means that the input comes back without a copy, as no part of it had to change.
  EXPECT_TRUE(expand_ndots("a..b").is_borrowed());
  EXPECT_TRUE(expand_path("~user/x").is_borrowed());
  EXPECT_EQ(expand_path("~").view(), *base::HOME_DIR());
  // The result holds 254 `..` parts joined by 253 slashes, 761 bytes, where the pattern above
  // would give 999 parts.
  EXPECT_EQ(expand_ndots(std::string(1000, '.')).view().size(), 254u * 3 - 1);
}

}  // namespace
}  // namespace vorn::completion
