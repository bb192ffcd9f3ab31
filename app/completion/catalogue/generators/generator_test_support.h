#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/completion/signatures/command_generators.h"
#include "base/read_file.h"
#include "base/subprocess.h"
#include "base/test_source_dir.h"

// For the generator tests: a program's generators by name, the values and descriptions of
// results, and the captured program output kept beside the tests.
namespace vorn::completion::generator_tests {

inline const Generator& generator(const CommandGenerators& table, std::string_view name) {
  const auto found = table.generators.find(GeneratorName{std::string(name)});
  if (found == table.generators.end()) {
    ADD_FAILURE() << table.name << " has no generator " << name;
    static const Generator none{GeneratorScript::fixed(""), nullptr};
    return none;
  }
  return found->second;
}

inline GeneratorResults run(const CommandGenerators& table, std::string_view name,
                            std::string_view output) {
  const Generator& found = generator(table, name);
  return found.post_process ? found.post_process(output) : GeneratorResults{};
}

// What the generator's script prints when bash runs it on this machine for the typed words,
// with `environment` set on top of this process's.
inline std::string output_of(const Generator& generator,
                             const std::vector<std::string_view>& words = {},
                             std::vector<std::pair<std::string, std::string>> environment = {}) {
  base::ProcessOptions options;
  options.environment = std::move(environment);
  auto out = base::run_process({"bash", "-c", generator.script.text_for(words)}, options);
  if (!out || !out->succeeded()) {
    ADD_FAILURE() << generator.script.text_for(words) << " failed";
    return {};
  }
  return out->stdout_bytes;
}

inline std::vector<std::string> values(const GeneratorResults& results) {
  std::vector<std::string> out;
  for (const CatalogueSuggestion& s : results.suggestions) out.push_back(s.value);
  return out;
}

// "value: description" per suggestion, "value" when it has none.
inline std::vector<std::string> described(const GeneratorResults& results) {
  std::vector<std::string> out;
  for (const CatalogueSuggestion& s : results.suggestions) {
    out.push_back(s.description ? s.value + ": " + *s.description : s.value);
  }
  return out;
}

// One row of a table of post-processes: the program's generators, the generator, what the
// program printed, its suggestions in the form the table compares, and whether their order is
// kept.
struct GeneratorCase {
  CommandGenerators (*table)();
  std::string generator;
  std::string output;
  std::vector<std::string> suggestions;
  bool preserve_order;
};

// Runs every row's post-process; `form` (`values` or `described`) gives what is compared.
inline void expect_generator_cases(const std::vector<GeneratorCase>& cases,
                                   std::vector<std::string> (*form)(const GeneratorResults&)) {
  for (const GeneratorCase& c : cases) {
    const CommandGenerators table = c.table();
    const GeneratorResults results = run(table, c.generator, c.output);
    EXPECT_EQ(form(results), c.suggestions) << table.name << " " << c.generator << ": " << c.output;
    EXPECT_EQ(results.preserve_order, c.preserve_order)
        << table.name << " " << c.generator << ": " << c.output;
  }
}

inline std::string fixture(std::string_view name) {
  const std::string path =
      (base::test_source_dir() / "app/completion/catalogue/generators/testdata" / name).string();
  auto text = base::read_file(path, 1 << 20);
  if (!text) ADD_FAILURE() << "cannot read " << path;
  return text ? *text : std::string();
}

}  // namespace vorn::completion::generator_tests
