#include "app/terminal/model/vt/vt_parser.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <random>
#include <span>

namespace vorn::terminal {
namespace {

// Records every parser action as text.
struct Recorder {
  std::vector<std::string> out;
  void print(char32_t c) { out.push_back(fmt::format("print {:04X}", static_cast<uint32_t>(c))); }
  void print_ascii(std::span<const uint8_t> run) {
    for (uint8_t b : run) print(b);
  }
  void print_run(std::span<const char32_t> run) {
    for (char32_t c : run) print(c);
  }
  void execute(uint8_t b) { out.push_back(fmt::format("execute {:02x}", b)); }
  void esc_dispatch(const Intermediates& i, bool ignored, uint8_t f) {
    out.push_back(fmt::format("esc {} {} {}", i.bytes(), ignored, static_cast<char>(f)));
  }
  void csi_dispatch(const Params& p, const Intermediates& i, bool ignored, uint8_t f) {
    out.push_back(
        fmt::format("csi {} {} {} {}", p.to_string(), i.bytes(), ignored, static_cast<char>(f)));
  }
  void hook(const Params& p, const Intermediates& i, bool, uint8_t f) {
    out.push_back(fmt::format("hook {} {} {}", p.to_string(), i.bytes(), static_cast<char>(f)));
  }
  void put(uint8_t b) {
    if (!out.empty() && out.back().starts_with("put ")) {
      out.back().push_back(static_cast<char>(b));
    } else {
      out.push_back(std::string("put ") + static_cast<char>(b));
    }
  }
  void unhook() { out.push_back("unhook"); }
  void osc_dispatch(const OscParams& p, bool bell) {
    std::vector<std::string> parts;
    for (size_t i = 0; i < p.size(); ++i) parts.emplace_back(p[i]);
    out.push_back(fmt::format("osc {} {}", parts, bell ? "bel" : "st"));
  }
  void osc_overflow() { out.push_back("osc overflow"); }
};

std::vector<std::string> parse(std::span<const std::string_view> chunks) {
  Recorder r;
  VtParser parser;
  for (auto chunk : chunks) {
    parser.advance(r, {reinterpret_cast<const uint8_t*>(chunk.data()), chunk.size()});
  }
  return r.out;
}
std::vector<std::string> parse(std::initializer_list<std::string_view> chunks) {
  return parse(std::span<const std::string_view>(chunks.begin(), chunks.size()));
}

using V = std::vector<std::string>;

TEST(VtParser, DecodesUtf8AndReplacesInvalidInput) {
  EXPECT_EQ(parse({"a\xc3\xa9\xe2\x94\x80\xf0\x9f\x98\x80"}),
            (V{"print 0061", "print 00E9", "print 2500", "print 1F600"}));
  // A stray continuation byte, an overlong form, a surrogate, and a sequence cut by ESC.
  EXPECT_EQ(parse({"\x80"}), (V{"print FFFD"}));
  EXPECT_EQ(parse({"\xc0\xaf"}), (V{"print FFFD", "print FFFD"}));
  EXPECT_EQ(parse({"\xed\xa0\x80"}), (V{"print FFFD", "print FFFD", "print FFFD"}));
  EXPECT_EQ(parse({"\xe2\x94\x1b"
                   "7"}),
            (V{"print FFFD", "esc [] false 7"}));
  EXPECT_EQ(parse({"\xe2\x94"
                   "a"}),
            (V{"print FFFD", "print 0061"}));
}

TEST(VtParser, ResumesAcrossReadsAnywhere) {
  EXPECT_EQ(parse({"\xe2", "\x94", "\x80"}), (V{"print 2500"}));
  EXPECT_EQ(parse({"\x1b", "[3", "8:2:1", ";5", "m"}), (V{"csi [[38, 2, 1], [5]] [] false m"}));
  EXPECT_EQ(parse({"\x1b]0;ti", "tle\x07"}), (V{"osc [\"0\", \"title\"] bel"}));
}

TEST(VtParser, CsiParametersIntermediatesAndLimits) {
  EXPECT_EQ(parse({"\x1b[m"}), (V{"csi [[0]] [] false m"}));
  EXPECT_EQ(parse({"\x1b[;7H"}), (V{"csi [[0], [7]] [] false H"}));
  EXPECT_EQ(parse({"\x1b[?25;1000l"}), (V{"csi [[25], [1000]] [63] false l"}));
  EXPECT_EQ(parse({"\x1b[99999A"}), (V{"csi [[65535]] [] false A"}));
  // Numbers of every length up to and past eight digits, with enough bytes after them to be
  // read at once.
  EXPECT_EQ(parse({"\x1b[1234567;00042;65536;7:12345678;09;65535;1000H......."}).front(),
            "csi [[65535], [42], [65535], [7, 65535], [9], [65535], [1000]] [] false H");
  EXPECT_EQ(parse({"\x1b[2 q"}), (V{"csi [[2]] [32] false q"}));
  EXPECT_EQ(parse({"\x1b[!#p"}), (V{"csi [[0]] [33, 35] false p"}));
  EXPECT_EQ(parse({"\x1b[!#$p"}), (V{"csi [[0]] [33, 35] true p"}));
  // Past 32 values the sequence is still dispatched, as ignored, however long it is.
  for (int count : {33, 34, 200}) {
    std::string many = "\x1b[";
    for (int i = 0; i < count; ++i) many += i ? ";1" : "1";
    auto out = parse({many + "mx"});
    ASSERT_EQ(out.size(), 2u) << count;
    EXPECT_TRUE(out[0].ends_with("true m")) << count << ": " << out[0];
    EXPECT_EQ(out[1], "print 0078");
    // Byte by byte, through the slow path.
    const std::string sequence = many + "m";
    std::vector<std::string_view> bytes;
    for (size_t i = 0; i < sequence.size(); ++i)
      bytes.push_back(std::string_view(sequence).substr(i, 1));
    out = parse(bytes);
    ASSERT_EQ(out.size(), 1u) << count;
    EXPECT_TRUE(out[0].ends_with("true m")) << count << ": " << out[0];
  }
  // C0 controls inside a sequence are executed; a private marker after digits spoils it.
  EXPECT_EQ(parse({"\x1b[1\n2H"}), (V{"execute 0a", "csi [[12]] [] false H"}));
  EXPECT_EQ(parse({"\x1b[1?2Hx"}), (V{"print 0078"}));
}

TEST(VtParser, OscTerminatorsAndBound) {
  EXPECT_EQ(parse({"\x1b]2;a;b\x1b\\"}), (V{"osc [\"2\", \"a\", \"b\"] st", "esc [] false \\"}));
  EXPECT_EQ(parse({"\x1b]2;x\x9c"}), (V{"osc [\"2\", \"x\"] st"}));
  // 0x9C inside a UTF-8 character (U+011C is C4 9C) does not end the string.
  EXPECT_EQ(parse({"\x1b]2;\xc4\x9c\x07"}), (V{"osc [\"2\", \"\xc4\x9c\"] bel"}));
  // Sixteen parts at most; text after the sixteenth separator is dropped.
  std::string osc = "\x1b]0";
  for (int i = 1; i <= 17; ++i) osc += ";" + std::to_string(i);
  auto out = parse({osc + "\x07"});
  ASSERT_EQ(out.size(), 1u);
  EXPECT_TRUE(out[0].find("\"15\"]") != std::string::npos) << out[0];
  // Beyond the bound the string is dropped, and the parser goes on afterwards.
  std::string big = "\x1b]52;c;" + std::string(VtParser::kMaxOscBytes, 'A') + "\x07z";
  EXPECT_EQ(parse({big}), (V{"osc overflow", "print 007A"}));
  // CAN aborts the string without dispatching it.
  EXPECT_EQ(parse({"\x1b]2;x\x18y"}), (V{"execute 18", "print 0079"}));
}

TEST(VtParser, DcsHookPutUnhook) {
  EXPECT_EQ(parse({"\x1bP$d7b7d\x9c"}), (V{"hook [[0]] [36] d", "put 7b7d", "unhook"}));
  EXPECT_EQ(parse({"\x1bPq#0\x1b\\"}),
            (V{"hook [[0]] [] q", "put #0", "unhook", "esc [] false \\"}));
  EXPECT_EQ(parse({"\x1bP$d7b", "7d\x18"}),
            (V{"hook [[0]] [36] d", "put 7b7d", "unhook", "execute 18"}));
  // SOS/PM/APC strings are skipped whole.
  EXPECT_EQ(parse({"\x1b_anything\x9cok"}), (V{"print 006F", "print 006B"}));
  // Past 32 values a DCS string is skipped to its end, unlike a CSI sequence.
  std::string many = "\x1bP1";
  for (int i = 0; i < 40; ++i) many += ";1";
  EXPECT_EQ(parse({many + "q#0\x9cz"}), (V{"print 007A"}));
}

// The fast paths that take whole runs agree with the table fed one byte at a time.
TEST(VtParser, WholeReadsParseAsByteByByte) {
  const std::string alphabet =
      "ab;:09m[]P?\x1b\x07\x18\x9c\x80\x81\xbf\xa0\x9f\x8f\x90\xc2\xdf\xe0\xe2\xed\xef\xf0\xf4\xf5"
      "\xff";
  std::mt19937 rng(7);
  for (int round = 0; round < 400; ++round) {
    std::string bytes;
    for (int i = 0; i < 64; ++i) bytes.push_back(alphabet[rng() % alphabet.size()]);
    std::vector<std::string_view> one_by_one;
    for (size_t i = 0; i < bytes.size(); ++i)
      one_by_one.push_back(std::string_view(bytes).substr(i, 1));
    ASSERT_EQ(parse({bytes}), parse(one_by_one)) << round;
  }
}

// ESC starts a new sequence and CAN cancels the current one from every state.
TEST(VtParser, EscapeAndCancelWorkFromEveryState) {
  const std::string_view openings[] = {
      "",      "\x1b",   "\x1b(",  "\x1b[",   "\x1b[1",  "\x1b[ ", "\x1b[1?",
      "\x1bP", "\x1bP1", "\x1bP ", "\x1bP1?", "\x1b]2;", "\x1b_",  "\xe2\x94",
  };
  for (std::string_view opening : openings) {
    std::vector<std::string> out = parse({opening,
                                          "\x1b"
                                          "7"});
    ASSERT_FALSE(out.empty()) << opening;
    EXPECT_EQ(out.back(), "esc [] false 7") << opening;
    out = parse({opening, "\x18x"});
    ASSERT_GE(out.size(), 2u) << opening;
    EXPECT_EQ(out[out.size() - 2], "execute 18") << opening;
    EXPECT_EQ(out.back(), "print 0078") << opening;
  }
}

}  // namespace
}  // namespace vorn::terminal
