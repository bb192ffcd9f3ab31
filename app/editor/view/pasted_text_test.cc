#include "app/editor/view/pasted_text.h"

#include <gtest/gtest.h>

namespace vorn::editor {
namespace {

using vuvodo::platform::Paths;
using vuvodo::platform::PlainText;

TEST(PastedTextTest, PlainTextIsKeptAndPathsAreEscaped) {
  struct Case {
    vuvodo::platform::ClipboardContent content;
    std::string text;
  };
  const Case cases[] = {
      {PlainText{"echo $HOME; ls"}, "echo $HOME; ls"},
      {Paths{{"/tmp/a b", "/tmp/c"}}, "/tmp/a\\ b /tmp/c"},
      // A file's name must never run as a command.
      {Paths{{"/tmp/x; rm -rf ~"}}, "/tmp/x\\;\\ rm\\ -rf\\ \\~"},
      {Paths{{"/tmp/$(reboot)`id`"}}, "/tmp/\\$\\(reboot\\)\\`id\\`"},
  };
  for (const Case& c : cases) EXPECT_EQ(pasted_text(c.content), c.text);
}

}  // namespace
}  // namespace vorn::editor
