#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/settings/settings.h"
#include "ui/elements/element.h"

namespace vorn::search {

// A filter of a query; the overlay sends none.
struct Filter {
  friend bool operator==(const Filter&, const Filter&) = default;
};

struct Query {
  std::vector<Filter> filters;
  std::string text;
};

// What the overlay tells the workspace.
namespace search_event {
// Put this command into the input.
struct Accept {
  std::string command;
  friend bool operator==(const Accept&, const Accept&) = default;
};
// Put this command into the input and run it.
struct Execute {
  std::string command;
  friend bool operator==(const Execute&, const Execute&) = default;
};
struct Close {
  friend bool operator==(const Close&, const Close&) = default;
};
}  // namespace search_event
using CommandSearchEvent =
    std::variant<search_event::Accept, search_event::Execute, search_event::Close>;

// One result of one source.
class CommandSearchResult {
 public:
  virtual ~CommandSearchResult() = default;

  virtual vuvodo::ElementBox render_icon(bool selected,
                                         const settings::Settings& settings) const = 0;
  virtual vuvodo::ElementBox render_item(bool selected,
                                         const settings::Settings& settings) const = 0;
  virtual double score() const = 0;
  virtual CommandSearchEvent accept_result() const = 0;
  virtual CommandSearchEvent execute_result() const = 0;
  // The row: the icon, then the item, on the accent when selected.
  virtual vuvodo::ElementBox render(bool selected, const settings::Settings& settings) const;
};

using CommandSearchResults = std::vector<std::unique_ptr<const CommandSearchResult>>;

class CommandSearchDataSource {
 public:
  virtual ~CommandSearchDataSource() = default;
  virtual CommandSearchResults run_query(Query query) const = 0;
  // How much one query costs, in items to match.
  virtual size_t size() const = 0;
};

}  // namespace vorn::search

// The command text stays out of logs: only the variant is named.
template <>
struct fmt::formatter<vorn::search::CommandSearchEvent> : fmt::formatter<std::string_view> {
  auto format(const vorn::search::CommandSearchEvent& event, format_context& ctx) const {
    static constexpr std::string_view kNames[] = {"Accept", "Execute", "Close"};
    return fmt::format_to(ctx.out(), "{}", kNames[event.index()]);
  }
};
