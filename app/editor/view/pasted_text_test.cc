/*
 * Checks pasted_text with a table of contents, shells and expected texts.
 */
#include "app/editor/view/pasted_text.h"

#include <gtest/gtest.h>

namespace vorn::editor {
namespace {

using vuvodo::platform::Paths;
using vuvodo::platform::PlainText;

TEST(PastedTextTest, PlainTextIsKeptAndPathsAreQuotedForTheShell) {
  struct Case {
    vuvodo::platform::ClipboardContent content;
    base::ShellKind shell;
    std::string text;
  };
  using base::ShellKind;
  // Plain text keeps its `$`, `;` and carriage return, while the same kind of characters in a path
  // are escaped. The tab cases differ by shell: Bash gets a `$'...'` piece inside the word, Fish a
  // bare `\x09`.
  const Case cases[] = {
      {PlainText{"echo $HOME; ls\r"}, ShellKind::Fish, "echo $HOME; ls\r"},
      {Paths{{"/tmp/a b", "/tmp/c"}}, ShellKind::Bash, "/tmp/a\\ b /tmp/c"},
      // A file's name must never run as a command.
      {Paths{{"/tmp/x; rm -rf ~"}}, ShellKind::Bash, "/tmp/x\\;\\ rm\\ -rf\\ \\~"},
      {Paths{{"/tmp/$(reboot)`id`"}}, ShellKind::Zsh, "/tmp/\\$\\(reboot\\)\\`id\\`"},
      {Paths{{"/tmp/a\tb"}}, ShellKind::Bash, "/tmp/a$'\\x09'b"},
      {Paths{{"/tmp/a\tb"}}, ShellKind::Fish, "/tmp/a\\x09b"},
  };
  for (const Case& c : cases) EXPECT_EQ(pasted_text(c.content, c.shell), c.text);
}

}  // namespace
}  // namespace vorn::editor
