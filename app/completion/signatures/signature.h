#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/completion/signatures/catalogue_suggestion.h"
#include "app/completion/signatures/generator.h"
#include "app/completion/signatures/priority.h"

namespace vorn::completion {

enum class TemplateType : uint8_t { Files = 0, Folders = 1 };

// Value sources of an argument.
struct TemplateSource {
  std::optional<FilterTemplateSuggestion> filter = {};
  TemplateType type = TemplateType::Files;
  friend bool operator==(const TemplateSource&, const TemplateSource&) = default;
};
struct GeneratorSource {
  GeneratorName name = {};
  friend bool operator==(const GeneratorSource&, const GeneratorSource&) = default;
};
using ArgumentType = std::variant<CatalogueSuggestion, TemplateSource, GeneratorSource>;

struct Optional {
  std::optional<std::string> default_value = {};
  friend bool operator==(const Optional&, const Optional&) = default;
};
struct Required {
  friend bool operator==(const Required&, const Required&) = default;
};
using IsArgumentOptional = std::variant<Optional, Required>;

// One positional argument of a command, or one value of an option.
struct Argument {
  std::optional<std::string> name = {};
  std::optional<std::string> description = {};
  // Merged in order; none named means files and folders.
  std::vector<ArgumentType> value_sources = {};
  IsArgumentOptional optionality = Required{};
  // Takes every further word.
  bool is_variadic = false;

  bool is_required() const { return std::holds_alternative<Required>(optionality); }

  // The named generator of the program; logs and gives nothing when the program lacks it.
  const Generator* generator_by_name(const GeneratorMap* generators,
                                     const GeneratorName& generator) const;
  std::optional<TemplateFilter> filter_template_by_name(
      const TemplateFilterMap* filters, const FilterTemplateSuggestion& filter) const;

  friend bool operator==(const Argument&, const Argument&) = default;
};

// One option, every form written with its dashes.
struct Opt {
  std::vector<std::string> names = {};
  std::optional<std::string> description = {};
  // Absent: a plain switch.
  std::optional<std::vector<Argument>> arguments = {};
  std::optional<Priority> priority = {};
  bool is_required = false;

  // Whether "--name" or "-name" is one of the forms; `name` comes without dashes.
  bool has_name(std::string_view name) const;

  friend bool operator==(const Opt&, const Opt&) = default;
};

// One program, or one subcommand of a program.
struct Signature {
  std::string name = {};
  std::optional<std::string> description = {};
  std::optional<std::vector<Argument>> arguments = {};
  std::optional<std::vector<Signature>> subcommands = {};
  std::optional<std::vector<Opt>> options = {};
  std::optional<Priority> priority = {};

  friend bool operator==(const Signature&, const Signature&) = default;
};

}  // namespace vorn::completion
