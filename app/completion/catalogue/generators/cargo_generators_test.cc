/*
 * Checks the cargo generators on recorded and handwritten output: the suggestions taken from
 * metadata, the handling of metadata that does not fit, and the plain line lists. The last test
 * reads the scripts themselves and runs none of them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/completion/catalogue/generators/generator_test_support.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "base/test_log_capture.h"

namespace vorn::completion {
namespace {

using namespace generator_tests;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

TEST(CargoGeneratorsTest, MetadataOfARealPackage) {
  const CommandGenerators cargo = program_generators::cargo();
  const std::string metadata = fixture("cargo_metadata_no_deps.json");
  EXPECT_THAT(described(run(cargo, "features_generators", metadata)),
              ElementsAre("default: Feature", "extra: Feature"));
  EXPECT_THAT(values(run(cargo, "bin_list", metadata)), ElementsAre("tool"));
  EXPECT_THAT(described(run(cargo, "dependencies", metadata)),
              ElementsAre("smallcrate: A small crate"));
}

TEST(CargoGeneratorsTest, MetadataShapes) {
  const CommandGenerators cargo = program_generators::cargo();
  // The packages differ in small ways on purpose: targets null or absent, a null description, and
  // a target without "kind".
  const std::string two_versions = R"({"packages":[
      {"name":"syn","description":"Parser","targets":null},
      {"name":"syn","description":"Parser"},
      {"name":"syn","description":"Other"},
      {"name":"libc","description":null,"targets":[{"name":"libc","kind":["lib"]},{"name":"x"}]}]})";
  // Suggestions are unique by name and description together, so three "syn" entries become two.
  // The text has no lock file heading, so all of it is read as metadata and no locked names are
  // added.
  EXPECT_THAT(described(run(cargo, "dependencies", two_versions)),
              UnorderedElementsAre("syn: Parser", "syn: Other", "libc"));
  // One target is a "lib" and the other has no kind, which reads as an empty list; neither counts
  // as "bin".
  EXPECT_THAT(values(run(cargo, "bin_list", two_versions)), IsEmpty());
  EXPECT_THAT(values(run(cargo, "features_generators", two_versions)), IsEmpty())
      << "packages without features contribute nothing";

  base::LogCapture log("vorn_command_signatures::generators::cargo");
  // A package without its required name, no text at all, and an array where an object is expected.
  for (const char* broken : {R"({"packages":[{"description":"no name"}]})", "", "[]"}) {
    for (const char* name : {"features_generators", "dependencies", "bin_list"}) {
      const GeneratorResults results = run(cargo, name, broken);
      EXPECT_THAT(results.suggestions, IsEmpty()) << name << " " << broken;
      // A failed read returns nothing(), which sets preserve_order; that sets it apart from the
      // empty but valid lists above.
      EXPECT_TRUE(results.preserve_order) << name << " " << broken;
    }
  }
  // Three broken inputs through three generators, with one line logged for each run.
  EXPECT_EQ(log.lines().size(), 9u);
  EXPECT_THAT(log.lines()[0],
              ::testing::StartsWith("error: Couldn't parse cargo metadata with error "));
}

TEST(CargoGeneratorsTest, TargetsAndInstalledPackages) {
  const CommandGenerators cargo = program_generators::cargo();
  EXPECT_THAT(described(run(cargo, "target_list", fixture("rustc_target_list.txt"))),
              ::testing::Each(::testing::EndsWith(": target")));
  EXPECT_THAT(values(run(cargo, "target_list", "\n  x86_64-unknown-linux-gnu  \n\n")),
              ElementsAre("x86_64-unknown-linux-gnu"));
  // The reader for installed packages does no trimming of its own, so this relies on the line
  // splitter removing the carriage return.
  EXPECT_THAT(values(run(cargo, "spec", "ripgrep\r\nbat\n")), ElementsAre("ripgrep", "bat"));
  EXPECT_EQ(generator(cargo, "spec").script.text_for({}).size(), 69u);
}

// Completion runs these as the user types: they must not reach the network or rewrite the lock
// file.
TEST(CargoGeneratorsTest, MetadataIsReadOffline) {
  const CommandGenerators cargo = program_generators::cargo();
  int metadata_scripts = 0;
  for (const auto& [name, found] : cargo.generators) {
    const std::string script = found.script.text_for({});
    if (script.find("cargo metadata") == std::string::npos) continue;
    ++metadata_scripts;
    EXPECT_THAT(script, ::testing::HasSubstr(" --offline")) << name.text;
  }
  // Features, binaries and dependencies. Without this count the loop would also pass if no script
  // matched the search; a new metadata generator has to raise it.
  EXPECT_EQ(metadata_scripts, 3);
}

}  // namespace
}  // namespace vorn::completion
