/*
 * Holds the quoting and reading of shell words to what bash, zsh and fish really do. Some tests
 * write words into printf lines, run those lines through an interactive shell with `printed_by`,
 * and compare the printed bytes with the expected ones. The others compare with fixed tables, or
 * feed `WordQuoting::word` straight into `read_typed_word`, and start no shell. The lists of
 * shells, quotes and names are shared, so a name added to `kNames` is tried in every shell and
 * quote, both by the shells themselves and by the reader.
 */
#include "base/shell_quote.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/subprocess.h"
#include "base/test_temp_dir.h"

namespace base {
namespace {

// `interactive` is the full argument list, program name first; `printed_by` hands it on as it is,
// and failure messages use its first entry as the shell's name.
struct Shell {
  ShellKind kind;
  std::vector<std::string> interactive;
};

// The flags keep the user's own start-up files from changing how a line is read, and `-i` asks for
// an interactive shell. `ReadsWhatTheShellReads` picks entries by position (bash 0, zsh 1, fish
// 2), which is not the order of the `ShellKind` values, so reordering this list breaks that test.
const Shell kShells[] = {
    {ShellKind::Bash, {"bash", "--norc", "--noprofile", "-i"}},
    {ShellKind::Zsh, {"zsh", "-f", "-i"}},
    {ShellKind::Fish, {"fish", "--no-config", "-i"}},
};

const OpenQuote kQuotes[] = {OpenQuote::None, OpenQuote::Single, OpenQuote::Double};

std::string quote_name(OpenQuote quote) {
  return quote == OpenQuote::None ? "none" : quote == OpenQuote::Single ? "'" : "\"";
}

// Names that a generator, a catalogue or a folder may hold; each would run, split, glob, expand
// or end the line somewhere if it were written as it is.
const std::vector<std::string> kNames = {
    "plain",
    "",
    "my archive.tar",
    "fix$(touch${IFS}made)",
    "a`touch made`b",
    "it's \"quoted\"",
    "back\\slash\\",
    "hist!ory !! !$",
    "glob*?[a]{b,c}~%self^#=",
    "semi;pipe|amp&<in>out",
    "line\nfeed\rcr\ttab",
    std::string("\x01\x1b[31m\x7f", 7),
    "x\x01"
    "b",  // an escape followed by a hex digit
    "naïve",
    // A file name in Latin-1, and bytes that start or continue no character.
    "caf\xe9.txt",
    "\xff\x80 lone\xc3",
    "$HOME",
    "~/x",
    "-dash",
};

// What the shell prints for `lines` read as typed into it, with history expansion on, in a
// folder of its own that must stay empty: nothing the words hold may run.
std::string printed_by(const Shell& shell, const std::string& lines) {
  TempDir dir;
  // The script lies beside `cwd`, not in it, so that the folder is empty unless a word runs.
  dir.write("script", lines);
  std::filesystem::create_directory(dir.path() / "cwd");
  // The second "sh" becomes `$0`, so `"$@"` starts at the shell's own name. `exec` then replaces
  // sh with that shell, whose standard input is the script, as if the lines were typed. The path
  // `../script` is relative to the working directory set below.
  std::vector<std::string> argv = {"sh", "-c", "exec \"$@\" < ../script", "sh"};
  argv.insert(argv.end(), shell.interactive.begin(), shell.interactive.end());
  ProcessOptions options;
  options.working_directory = (dir.path() / "cwd").string();
  // Home, configuration and history all point into the temporary folder, which keeps the shells'
  // files away from the user's own and out of `cwd`. The UTF-8 locale makes "naïve" a word of
  // whole characters, while the lone bytes in `kNames` stay invalid.
  options.environment = {{"HOME", dir.path().string()},
                         {"XDG_DATA_HOME", dir.path().string()},
                         {"XDG_CONFIG_HOME", dir.path().string()},
                         {"HISTFILE", (dir.path() / "history").string()},
                         {"LC_ALL", "C.UTF-8"}};
  const auto ran = run_process(argv, options);
  EXPECT_TRUE(ran.has_value()) << ran.error().to_string();
  // The expectation above does not stop the test, so this return keeps a failed result from being
  // dereferenced below.
  if (!ran) return {};
  // A name such as `fix$(touch${IFS}made)` would leave a file called "made" here if the shell ran
  // it.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "cwd"))
      << shell.interactive[0] << " ran a word";
  return ran->stdout_bytes;
}

std::string print_line(std::string_view word) {
  // printf repeats its format for each argument left over, so a word that splits shows up as extra
  // lines: an unquoted `a b` prints `<a>` and `<b>`, a quoted one `<a b>`.
  return "printf '<%s>\\n' " + std::string(word) + "\n";
}

// Every name, in every quote the user may have opened, reaches the program as one word holding
// exactly its bytes; so does an open prefix that the user finishes by typing and closing it.
TEST(WordQuoting, EveryShellReadsEachNameBackAsItIs) {
  for (const Shell& shell : kShells) {
    for (const OpenQuote quote : kQuotes) {
      const WordQuoting quoting{shell.kind, quote};
      const std::string close = quote == OpenQuote::None     ? ""
                                : quote == OpenQuote::Single ? "'"
                                                             : "\"";
      // All names for one shell and quote go into a single script, so the shell starts once for
      // each pair instead of once for each name.
      std::string lines;
      std::string expected;
      for (const std::string& name : kNames) {
        const std::string word = quoting.word(name);
        // A raw line break would end the typed line in the middle of the word, so even
        // "line\nfeed\rcr\ttab" must come out on one line.
        EXPECT_EQ(word.find_first_of("\n\r"), std::string::npos) << word;
        lines += print_line(word);
        // Plays the user who types Z after an open prefix and then closes the quote: with a double
        // quote open, `my archive.tar` becomes `"my archive.tarZ"` and must print `<my
        // archive.tarZ>`. Without an open quote nothing is added after the Z.
        lines += print_line(quoting.word(name, /*closed=*/false) + "Z" + close);
        expected += "<" + name + ">\n<" + name + "Z>\n";
      }
      EXPECT_EQ(printed_by(shell, lines), expected)
          << shell.interactive[0] << ", quote " << quote_name(quote) << ":\n"
          << lines;
    }
  }
}

TEST(WordQuoting, FishIsNeverGivenAnsiCQuotes) {
  for (const OpenQuote quote : kQuotes) {
    // A carriage return and a newline need an escape whichever quote is open, so this word reaches
    // the escaping code in all three rounds.
    const std::string word = WordQuoting{ShellKind::Fish, quote}.word("a\rb\nc");
    EXPECT_EQ(word.find("$'"), std::string::npos) << word;
  }
}

TEST(WordQuoting, PlainWordsStayAsTheyAre) {
  for (const Shell& shell : kShells) {
    EXPECT_EQ((WordQuoting{shell.kind}.word("feature/x-1.2_b@c:d+e,f")), "feature/x-1.2_b@c:d+e,f");
    // Without the quotes an empty name would vanish from the command line instead of being an
    // empty argument.
    EXPECT_EQ((WordQuoting{shell.kind}.word("")), "''");
    EXPECT_EQ((WordQuoting{shell.kind, OpenQuote::Double}.word("a b")), "\"a b\"");
  }
}

TEST(WordQuoting, APathKeepsItsHomeOutsideTheQuote) {
  struct Case {
    OpenQuote quote;
    std::string_view path;
    std::string_view written;
  };
  // Only a home prefix that includes its slash is left to the shell; a bare `~` or `$HOME` is
  // escaped like other text. When nothing follows the prefix an empty word is still written,
  // giving `~/''`. An open quote moves behind the slash, as in `~/"my dir/x"`, because a tilde
  // inside quotes does not expand. A single quote within single quotes closes them, is escaped,
  // and opens them again: `'dir/it'\''s'`.
  const Case cases[] = {
      {OpenQuote::None, "~/my dir/", R"(~/my\ dir/)"},
      {OpenQuote::None, "~/", "~/''"},
      {OpenQuote::None, "$HOME/a b", R"($HOME/a\ b)"},
      {OpenQuote::None, "$HOME", R"(\$HOME)"},
      {OpenQuote::None, "~", R"(\~)"},
      {OpenQuote::None, "${HOME}/My Documents/", R"(${HOME}/My\ Documents/)"},
      {OpenQuote::None, "/tmp/x(1)", R"(/tmp/x\(1\))"},
      {OpenQuote::None, "~/a\rb", R"(~/a$'\x0d'b)"},
      {OpenQuote::Double, "~/my dir/x", R"(~/"my dir/x")"},
      {OpenQuote::Single, "dir/it's", R"('dir/it'\''s')"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ((WordQuoting{ShellKind::Bash, c.quote}.path(c.path)), c.written) << c.path;
  }
}

// Dropped names reach every shell as one word each, whatever they hold.
TEST(WordQuoting, EachDroppedNameIsOneWord) {
  // The first name is split into two literals because C++ would otherwise take the d as another
  // digit of `\x01`.
  const std::vector<std::string> names = {
      "/tmp/a b'c\x01"
      "d",
      "/tmp/$(touch made)", "plain"};
  for (const Shell& shell : kShells) {
    const std::string line = WordQuoting{shell.kind}.words(names);
    // All three words follow one printf, so three printed lines show that they arrived as three
    // arguments.
    EXPECT_EQ(printed_by(shell, print_line(line)),
              "</tmp/a b'c\x01"
              "d>\n</tmp/$(touch made)>\n<plain>\n")
        << shell.interactive[0] << ": " << line;
  }
  // No names give no text at all, unlike one empty name, which gives `''`.
  EXPECT_EQ(WordQuoting{}.words({}), "");
}

// What the program reads from a word typed so far is what the shell would read from it.
TEST(ReadTypedWord, ReadsWhatTheShellReads) {
  struct Case {
    ShellKind shell;
    std::string typed;
  };
  // The same escape differs by shell and quote: `\n` stays two characters in bash's single quotes
  // but is a newline in `$'...'` and in an unquoted fish word. No expected text is listed, since
  // the shell's own output decides.
  const std::vector<Case> cases = {
      {ShellKind::Bash, R"(a\ b\$c)"},
      {ShellKind::Bash, R"("dir with space/it\"s \$x \a")"},
      {ShellKind::Bash, R"('it'\''s\n')"},
      {ShellKind::Bash, R"($'a\x41\n\t\'\\\101\u00e9\cA\q')"},
      {ShellKind::Zsh, R"(pre"mid"'single'$'\e'post)"},
      {ShellKind::Fish, R"(a\x41\n\e\t\X42\u00e9\q\ b)"},
      {ShellKind::Fish, R"('it\'s \\ \n'"dq \" \$ \n \\")"},
  };
  for (const Case& c : cases) {
    const Shell& shell = kShells[c.shell == ShellKind::Bash  ? 0
                                 : c.shell == ShellKind::Zsh ? 1
                                                             : 2];
    // Each typed word must be complete and make exactly one argument; otherwise the single pair of
    // brackets expected below would not match.
    const std::string printed = printed_by(shell, print_line(c.typed));
    const TypedWord read = read_typed_word(c.typed, c.shell);
    EXPECT_EQ("<" + read.text + ">\n", printed) << shell.interactive[0] << ": " << c.typed;
    EXPECT_EQ(read.open, OpenQuote::None) << c.typed;
  }
}

TEST(ReadTypedWord, AWordStillInAQuoteReadsAsIfClosed) {
  struct Case {
    ShellKind shell;
    std::string_view typed;
    std::string_view text;
    OpenQuote open;
  };
  // `'it'\''s` is a closed part, an escaped quote and a part still open, so it reads as `it's`
  // with a single quote open. An unfinished `$'...'` also counts as single. A backslash at the
  // very end has nothing to escape and is dropped.
  const Case cases[] = {
      {ShellKind::Bash, R"("dir with space/)", "dir with space/", OpenQuote::Double},
      {ShellKind::Bash, R"('it'\''s)", "it's", OpenQuote::Single},
      {ShellKind::Bash, R"($'a\n)", "a\n", OpenQuote::Single},
      {ShellKind::Bash, R"(pre"fix)", "prefix", OpenQuote::Double},
      {ShellKind::Fish, R"('it\'s)", "it's", OpenQuote::Single},
      {ShellKind::Bash, R"(trailing\)", "trailing", OpenQuote::None},
      {ShellKind::Bash, R"("closed")", "closed", OpenQuote::None},
  };
  for (const Case& c : cases) {
    const TypedWord read = read_typed_word(c.typed, c.shell);
    EXPECT_EQ(read.text, c.text) << c.typed;
    EXPECT_EQ(read.open, c.open) << c.typed;
  }
}

// A substitution's text is what the shell runs: its own quotes stay in it.
TEST(ReadTypedWord, KeepsSubstitutionsAsTyped) {
  struct Case {
    ShellKind shell;
    std::string_view typed;
    std::string_view text;
  };
  // The raw strings use the delimiter `-` because several texts contain `)"`, which would end a
  // plain one. In `a$(echo ')')b` the quoted parenthesis does not end the substitution. `$"..."`
  // loses its dollar sign in bash but keeps it in zsh, and fish treats `(no)` inside double quotes
  // as plain text.
  const Case cases[] = {
      {ShellKind::Bash, R"-("release $(git describe "x y")")-",
       R"-(release $(git describe "x y"))-"},
      {ShellKind::Bash, R"-(a$(echo ')')b)-", R"-(a$(echo ')')b)-"},
      {ShellKind::Bash, R"-(`echo 'q'`/x\ y)-", R"-(`echo 'q'`/x y)-"},
      {ShellKind::Bash, R"-(${A:-'b c'}"${B}")-", R"-(${A:-'b c'}${B})-"},
      {ShellKind::Bash, R"-($"translated")-", "translated"},
      {ShellKind::Zsh, R"-($"x")-", "$x"},
      {ShellKind::Fish, R"-((echo 'a b')"(no)"'`')-", R"-((echo 'a b')(no)`)-"},
      {ShellKind::Fish, R"-("$(echo "x")")-", R"-($(echo "x"))-"},
  };
  for (const Case& c : cases) EXPECT_EQ(read_typed_word(c.typed, c.shell).text, c.text) << c.typed;
}

// How far the shell reads one quoted part or substitution, nested ones included.
TEST(QuotedPartAt, FindsWhereEachPartEnds) {
  struct Case {
    ShellKind shell;
    std::string_view text;
    std::optional<QuotedPart> part;
  };
  const auto closed = [](size_t end) { return std::optional<QuotedPart>(QuotedPart{end, true}); };
  const auto open = [](size_t end) { return std::optional<QuotedPart>(QuotedPart{end, false}); };
  // Ends are byte offsets from the start of the text. Bash closes `'a\' b` at 4, since a backslash
  // means nothing in its single quotes, while fish reads `\'` as an escaped quote and goes on to
  // 7. In `"$(date ")"` the second double quote opens a new string inside the substitution, so the
  // parenthesis is quoted and both outer parts stay open to the end, 11.
  const Case cases[] = {
      {ShellKind::Bash, "plain", std::nullopt},
      {ShellKind::Bash, "'a\\' b", closed(4)},
      {ShellKind::Fish, "'a\\' b'", closed(7)},
      {ShellKind::Bash, R"-("a \" $(b ")") `c`" d)-", closed(19)},
      {ShellKind::Bash, R"-($'a\'b' c)-", closed(7)},
      {ShellKind::Bash, "$((1 + (2))) x", closed(12)},
      {ShellKind::Bash, "${A:-${B}} x", closed(10)},
      {ShellKind::Bash, "<(ls a) x", closed(7)},
      {ShellKind::Fish, "<(ls a)", std::nullopt},
      {ShellKind::Fish, "(echo (date)) x", closed(13)},
      {ShellKind::Bash, "(subshell)", std::nullopt},
      {ShellKind::Bash, "\\ x", closed(2)},
      {ShellKind::Bash, "\\", open(1)},
      {ShellKind::Bash, "'open", open(5)},
      {ShellKind::Bash, "$(date", open(6)},
      {ShellKind::Bash, "\"$(date \")\"", open(11)},
      {ShellKind::Bash, "`date", open(5)},
  };
  for (const Case& c : cases) {
    const std::optional<QuotedPart> part = quoted_part_at(c.text, 0, c.shell);
    // This must stop the test, because past it both sides are read as present unless both are
    // absent.
    ASSERT_EQ(part.has_value(), c.part.has_value()) << c.text;
    if (!part) continue;
    EXPECT_EQ(part->end, c.part->end) << c.text;
    EXPECT_EQ(part->closed, c.part->closed) << c.text;
  }
}

// A pasted line of nested substitutions is read as left open, not followed down to the end of
// the stack.
TEST(QuotedPartAt, DeepNestingCountsAsLeftOpen) {
  std::string deep;
  // Each round opens a double quote and a substitution inside it, 400,000 levels in all, and
  // closes none.
  for (int i = 0; i < 200'000; ++i) deep += "\"$(";
  for (const ShellKind shell : {ShellKind::Bash, ShellKind::Fish}) {
    const std::optional<QuotedPart> part = quoted_part_at(deep, 0, shell);
    ASSERT_TRUE(part.has_value());
    EXPECT_FALSE(part->closed);
    EXPECT_FALSE(read_typed_word(deep, shell).text.empty());
  }
}

TEST(ReadTypedWord, ReadsBackEveryWordItWrites) {
  for (const Shell& shell : kShells) {
    for (const OpenQuote quote : kQuotes) {
      const WordQuoting quoting{shell.kind, quote};
      for (const std::string& name : kNames) {
        // Checks writer and reader against each other without a shell, so a mismatch here means
        // that one of them changed alone.
        EXPECT_EQ(read_typed_word(quoting.word(name), shell.kind).text, name)
            << shell.interactive[0] << ": " << quoting.word(name);
        const TypedWord open = read_typed_word(quoting.word(name, /*closed=*/false), shell.kind);
        EXPECT_EQ(open.text, name) << quoting.word(name, false);
        // The prefix must end inside the user's own quote, even after a name whose last byte, such
        // as 0x7f, had to be written as an escape.
        EXPECT_EQ(open.open, quote) << quoting.word(name, false);
      }
    }
  }
}

}  // namespace
}  // namespace base
