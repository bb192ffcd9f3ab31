/*
 * Checks quoting, home shortening and path splitting against tables of input and expected text.
 * The control-byte test also runs bash and zsh, so both must be installed, and compares what they
 * print with the original name.
 */
#include "base/path.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/subprocess.h"

namespace base {
namespace {

TEST(Escape, Cases) {
  struct Case {
    std::string_view text;
    std::string_view escaped;
  };
  // Empty text needs quotes to count as a word at all. Special characters take a backslash, and a
  // control byte becomes a $'...' piece of its own, joined to the text around it; non-ASCII
  // letters stay as they are.
  const Case cases[] = {
      {"", "''"},
      {"a b", R"(a\ b)"},
      {"it's", R"(it\'s)"},
      {"naïve", "naïve"},
      {"plain", "plain"},
      {" \"$'\\#=[]!><|;{}()*?&`~",
       "\\ \\\"\\$\\'\\\\\\#\\=\\[\\]\\!\\>\\<\\|\\;\\{\\}\\(\\)\\*\\?\\&\\`\\~"},
      {"a\rb", "a$'\\x0d'b"},
      {"it's\n!\\", "it\\'s$'\\x0a'\\!\\\\"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(escape(c.text), c.escaped) << c.text;
  }
}

// A name with control bytes, typed into an interactive shell, must come out as one word holding
// exactly those bytes: a raw carriage return would end the line and run the rest as a command.
TEST(Escape, ControlBytesBecomePrintableAndTheShellsReadTheSameName) {
  const std::string names[] = {
      "a\rtouch /tmp/pwned",
      "two\nlines",
      "tab\there",
      std::string("\x01\x1b[31m\x7f", 7),
      "quote's \\back\r\"double\" $HOME !!",
      "naïve\r.txt",
      "x\x01"
      "b",  // an escape followed by a hex digit
  };
  for (const std::string& name : names) {
    const std::string word = escape(name);
    EXPECT_TRUE(std::none_of(word.begin(), word.end(), [](char c) {
      // Where char is signed, the bytes of "ï" would be negative and pass for control bytes
      // without this cast.
      const auto byte = static_cast<unsigned char>(c);
      return byte < 0x20 || byte == 0x7f;
    })) << word;
    for (const char* shell : {"bash", "zsh"}) {
      // printf adds no newline, so the output can equal the name exactly. It repeats its format
      // for extra arguments, so a word split at a blank would come back without the blank and
      // differ.
      auto printed = run_process({shell, "-c", "printf '%s' " + word});
      ASSERT_TRUE(printed.has_value()) << printed.error().to_string();
      EXPECT_TRUE(printed->succeeded()) << shell << ": " << printed->stdout_bytes;
      EXPECT_EQ(printed->stdout_bytes, name) << shell << " read " << word;
    }
  }
}

TEST(UserFriendlyPathWithHome, Cases) {
  struct Case {
    std::string_view path;
    std::string_view shown;
    bool borrowed;
  };
  // "/home/user2" starts with the bytes of "/home/u" without lying below it, and "/home" is
  // shorter than the home directory; both must come back unchanged.
  const Case cases[] = {
      {"/home/u", "~", false},    {"/home/u/", "~/", false}, {"/home/u/a/b", "~/a/b", false},
      {"/tmp/x", "/tmp/x", true}, {"/home", "/home", true},  {"/home/user2", "/home/user2", true},
  };
  for (const auto& c : cases) {
    const auto shown = user_friendly_path_with_home(c.path, "/home/u");
    EXPECT_EQ(shown.view(), c.shown) << c.path;
    EXPECT_EQ(shown.is_borrowed(), c.borrowed) << c.path;
    if (c.borrowed) {
      // Equal text would also pass for a copy; the same address shows that the view still refers
      // to the caller's characters.
      EXPECT_EQ(shown.view().data(), c.path.data()) << "not copied";
    }
  }
}

TEST(WithPathSplitBasename, WorkedExamples) {
  struct Case {
    std::string_view partial;
    std::string_view directory;
    std::string_view typed_directory;
    std::string_view base_name;
  };
  // "~user/" is no home prefix and stays a plain name under "/w". A partial without a slash lists
  // the current directory itself.
  const Case cases[] = {
      {"src/ma", "/w/src/", "src/", "ma"},
      {"~/doc", "/h/", "~/", "doc"},
      {"$HOME/a/b", "/h/a/", "$HOME/a/", "b"},
      {"${HOME}/Doc", "/h/", "${HOME}/", "Doc"},
      {"${HOME}/a/", "/h/a/", "${HOME}/a/", ""},
      {"/usr/lo", "/usr/", "/usr/", "lo"},
      {"ab", "/w", "", "ab"},
      {"~user/x", "/w/~user/", "~user/", "x"},
      {"/", "/", "/", ""},
      {"src/", "/w/src/", "src/", ""},
  };
  const std::optional<std::string> home = "/h";
  for (const auto& c : cases) {
    const PathSplit split = with_path_split_basename("/w", c.partial, home);
    // Paths compare element by element and a trailing slash counts, so "/w/src" would not equal
    // "/w/src/".
    EXPECT_EQ(split.directory, c.directory) << c.partial;
    EXPECT_EQ(split.typed_directory, c.typed_directory) << c.partial;
    EXPECT_EQ(split.base_name, c.base_name) << c.partial;
  }
}

TEST(WithPathSplitBasename, NoHomeStartsFromAnEmptyPath) {
  // The current directory does not stand in for a missing home: the result is relative.
  EXPECT_EQ(with_path_split_basename("/w", "~/a/b", std::nullopt).directory, "a/");
}

}  // namespace
}  // namespace base
