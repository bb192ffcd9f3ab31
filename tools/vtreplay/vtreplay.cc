// vtreplay: feeds a captured byte stream into a screen and prints what a user would see.
//
//   vtreplay [--lines N] [--columns N] [--history N] [--trace]
//            [--resize LINESxCOLUMNS]... [--select ROW,COL:ROW,COL] [--find TEXT]
//            [--find-regex PATTERN] [--paths-at ROW,COL] FILE
//
// Rows are absolute rows of the screen shown at the end (0 is the oldest history row).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/terminal/model/grid/find.h"
#include "app/terminal/model/grid/links.h"
#include "tools/vtreplay/replay_screen.h"

namespace {

using namespace vorn::terminal;

// Returns the exit status for main to pass on: 2 for a bad command line, apart from the 1 for a
// file that cannot be opened.
int usage() {
  std::cerr << "usage: vtreplay [--lines N] [--columns N] [--history N] [--trace]\n"
               "                [--resize LINESxCOLUMNS]... [--select ROW,COL:ROW,COL]\n"
               "                [--find TEXT] [--find-regex PATTERN] [--paths-at ROW,COL] FILE\n";
  return 2;
}

// Takes plain digits only, so a sign, a blank or an empty text is refused. The limit of six
// characters keeps v below 1000000, so the sum cannot overflow; it also refuses longer numbers
// with leading zeros. With a max of 10000, "10000" passes and "10001" does not.
std::optional<size_t> parse_count(std::string_view text, size_t max) {
  if (text.empty() || text.size() > 6) return std::nullopt;
  size_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<size_t>(c - '0');
  }
  if (v > max) return std::nullopt;
  return v;
}

// Reads "3,10" as row 3, column 10. The split is at the first comma, so "3,4,5" fails on its
// column part "4,5". Whether the point lies on the screen is not checked here, as the screen does
// not exist yet.
std::optional<Point> parse_point(std::string_view text) {
  size_t comma = text.find(',');
  if (comma == text.npos) return std::nullopt;
  auto row = parse_count(text.substr(0, comma), 1000000);
  auto col = parse_count(text.substr(comma + 1), 10000);
  if (!row || !col) return std::nullopt;
  return Point{AbsoluteRow(*row), Column(*col)};
}

std::string point_text(Point p) { return fmt::format("{},{}", p.row.value, p.col.value); }

// What the command line asks for, with the defaults for what it leaves out. path points into argv,
// which outlives it. The resizes add up in the order given, while a repeated option of another
// kind replaces the earlier value.
struct Options {
  SizeInfo size{.cell_width = 8, .cell_height = 16, .lines = 24, .columns = 80};
  size_t history = 10000;
  bool trace = false;
  std::vector<SizeInfo> resizes;
  std::optional<PointRange> select;
  std::optional<std::string> find;
  bool find_regex = false;
  std::optional<Point> paths_at;
  const char* path = nullptr;
};

std::optional<Options> parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    bool has_value = i + 1 < argc;
    std::string_view value = has_value ? argv[i + 1] : "";
    // Steps over the option's value, or returns false when the option is the last argument. A
    // value is taken whatever it looks like: "--find --trace" searches for "--trace".
    auto take = [&]() -> bool {
      if (!has_value) return false;
      ++i;
      return true;
    };
    if (arg == "--lines" || arg == "--columns" || arg == "--history") {
      auto n = take() ? parse_count(value, 10000) : std::nullopt;
      // A history of 0 is accepted, but a screen needs at least one line and one column.
      if (!n || (*n == 0 && arg != "--history")) return std::nullopt;
      (arg == "--lines" ? o.size.lines : arg == "--columns" ? o.size.columns : o.history) = *n;
    } else if (arg == "--trace") {
      o.trace = true;
    } else if (arg == "--resize") {
      size_t x = value.find('x');
      if (!take() || x == value.npos) return std::nullopt;
      auto lines = parse_count(value.substr(0, x), 10000);
      auto columns = parse_count(value.substr(x + 1), 10000);
      if (!lines || !columns || *lines == 0 || *columns == 0) return std::nullopt;
      // Starts from the base size to keep its cell width and height; lines and columns are both
      // replaced.
      SizeInfo size = o.size;
      size.lines = *lines;
      size.columns = *columns;
      o.resizes.push_back(size);
    } else if (arg == "--select") {
      size_t colon = value.find(':');
      if (!take() || colon == value.npos) return std::nullopt;
      auto a = parse_point(value.substr(0, colon));
      auto b = parse_point(value.substr(colon + 1));
      if (!a || !b) return std::nullopt;
      // The two points are kept in the order typed, without sorting them.
      o.select = PointRange{*a, *b};
    } else if (arg == "--find" || arg == "--find-regex") {
      if (!take()) return std::nullopt;
      // Both options fill the same slot, so the later one wins and also decides whether the text
      // is a regex.
      o.find = std::string(value);
      o.find_regex = arg == "--find-regex";
    } else if (arg == "--paths-at") {
      auto p = take() ? parse_point(value) : std::nullopt;
      if (!p) return std::nullopt;
      o.paths_at = p;
    } else if (!arg.starts_with("--") && !o.path) {
      // The first argument without "--" is the file. A second one falls through to the refusal
      // below, as does an unknown "--" option.
      o.path = argv[i];
    } else {
      return std::nullopt;
    }
  }
  if (!o.path) return std::nullopt;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  auto options = parse(argc, argv);
  if (!options) return usage();
  std::ifstream file(options->path, std::ios::binary);
  if (!file) {
    std::cerr << "vtreplay: cannot open " << options->path << "\n";
    return 1;
  }
  std::stringstream bytes;
  bytes << file.rdbuf();

  replay::ReplayScreen screen(options->size, options->history);
  // Has to come before feed(), because only operations after this call are traced.
  if (options->trace) {
    screen.set_trace([](const std::string& call) { std::cout << "trace: " << call << "\n"; });
  }
  screen.feed(bytes.str());
  // Applied once all bytes are in, so the output is laid out at the starting size and then resized
  // step by step. The queries below see the final layout, and their rows and columns must be
  // counted in it.
  for (const SizeInfo& size : options->resizes) screen.resize(size);
  std::cout << replay::report(screen);

  const GridHandler& active = screen.active();
  if (options->select) {
    // From the left side of the first cell to the right side of the last, so both end cells belong
    // to the selection. If it comes to no range, an empty text is printed.
    Selection selection{options->select->start, Side::Left, options->select->end, Side::Right,
                        SelectionType::Simple};
    auto range = selection.to_range(active);
    std::string text = range ? active.bounds_to_string(range->start, range->end, false) : "";
    std::cout << fmt::format("selection: {:?}\n", text);
  }
  if (options->find) {
    auto dfas = RegexDFAs::new_with_config(*options->find, options->find_regex, true);
    // A pattern that does not compile is reported among the results; the run goes on to the paths
    // and still ends with 0.
    if (!dfas) {
      std::cout << "find: invalid pattern: " << dfas.error().message() << "\n";
    } else {
      for (const PointRange& m : find_matches(active, *dfas)) {
        std::cout << "find: " << point_text(m.start) << "-" << point_text(m.end) << "\n";
      }
    }
  }
  if (options->paths_at) {
    for (const PossiblePath& p : possible_file_paths_at_point(active, *options->paths_at)) {
      std::cout << fmt::format("path: {:?}", p.path);
      // The line and column are optional parts of a path and are printed only when present; the
      // range after them is where the path stands on the screen.
      if (p.line) std::cout << " line " << *p.line;
      if (p.column) std::cout << " column " << *p.column;
      std::cout << " at " << point_text(p.range.start) << "-" << point_text(p.range.end) << "\n";
    }
  }
  return 0;
}
