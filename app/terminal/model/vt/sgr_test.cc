/*
 * Checks SGR decoding from the raw bytes on: a sequence goes through the real parser, whose
 * dispatch callback drains the parameters with `next_sgr_attr` and records the debug form of each
 * result. The test then compares those lists with a table of expected ones, so it covers the
 * parser's grouping and the text of `to_string` too.
 */
#include "app/terminal/model/vt/sgr.h"

#include <gtest/gtest.h>

#include "app/terminal/model/vt/vt_parser.h"

namespace vorn::terminal {
namespace {

// Parses "CSI <text> m" and returns the SGR entries' debug forms ("-" for an absent entry).
std::vector<std::string> sgr(std::string_view text) {
  // A parser receiver in which only the CSI callback does anything; the others are there because
  // the parser calls its receiver by these names.
  struct Capture {
    std::vector<std::string> out;
    void print(char32_t) {}
    void print_ascii(std::span<const uint8_t>) {}
    void print_run(std::span<const char32_t>) {}
    void execute(uint8_t) {}
    void esc_dispatch(const Intermediates&, bool, uint8_t) {}
    void csi_dispatch(const Params& p, const Intermediates&, bool, uint8_t) {
      Params::Reader reader(p);
      // Keeps the reader's contract of not being done when an attribute is read. A failed read
      // still consumes at least one group, so the loop ends.
      while (!reader.done()) {
        Attr a;
        out.push_back(next_sgr_attr(reader, a) ? to_string(a) : "-");
      }
    }
    void hook(const Params&, const Intermediates&, bool, uint8_t) {}
    void put(uint8_t) {}
    void unhook() {}
    void osc_dispatch(const OscParams&, bool) {}
    void osc_overflow() {}
  } capture;
  VtParser parser;
  std::string bytes = "\x1b[" + std::string(text) + "m";
  parser.advance(capture, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
  return capture.out;
}

using V = std::vector<std::string>;

// The rows pair accepted forms with near misses. Failures show how much was consumed:
// "38;2;300;1;1" gives one "-" and then two Bolds, while "58;5;1" gives "-" for 58 and then reads
// 5 and 1 as BlinkSlow and Bold.
TEST(Sgr, ParameterLists) {
  struct Case {
    std::string_view params;
    V expected;
  } cases[] = {
      {"", {"Reset"}},
      {"1;4;31", {"Bold", "Underline", "Foreground(Named(Red))"}},
      {"38;5;208", {"Foreground(Indexed(208))"}},
      {"38;5;300", {"-"}},
      {"48;2;10;20;30", {"Background(Spec(Rgba { r: 10, g: 20, b: 30, a: 255 }))"}},
      {"38;2;300;1;1", {"-", "Bold", "Bold"}},
      {"38;2;1", {"-"}},
      {"38", {"-"}},
      {"38:2:1:2:3", {"Foreground(Spec(Rgba { r: 1, g: 2, b: 3, a: 255 }))"}},
      {"38:2:0:1:2:3", {"Foreground(Spec(Rgba { r: 1, g: 2, b: 3, a: 255 }))"}},
      {"38:5:17", {"Foreground(Indexed(17))"}},
      {"4:0", {"CancelUnderline"}},
      {"4:2", {"DoubleUnderline"}},
      {"4:3", {"CurlyUnderline"}},
      {"4:4", {"Underline"}},
      {"1:2", {"-"}},
      {"58;5;1", {"-", "BlinkSlow", "Bold"}},
      {"90", {"Foreground(Named(BrightBlack))"}},
      {"107", {"Background(Named(BrightWhite))"}},
      {"26;53;108", {"-", "-", "-"}},
      {"39;49;22;29",
       {"Foreground(Named(Foreground))", "Background(Named(Background))", "CancelBoldDim",
        "CancelStrike"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sgr(c.params), c.expected) << "CSI " << c.params << " m";
  }
}

}  // namespace
}  // namespace vorn::terminal
