/*
 * Gives the code that builds the catalogue one `CommandGenerators` table per command-line program,
 * without showing how the scripts and output parsers behind it are made. The builders take no
 * arguments and return their table by value.
 */
#pragma once

#include "app/completion/signatures/command_generators.h"

// The generator table of each program that has generators, one builder per program.
namespace vorn::completion::program_generators {

CommandGenerators bazel();
CommandGenerators bosh();
CommandGenerators brew();
CommandGenerators cargo();
CommandGenerators conda();
CommandGenerators defaults();
CommandGenerators docker();
CommandGenerators firebase();
CommandGenerators flutter();
CommandGenerators gh();
CommandGenerators git();
CommandGenerators go();
CommandGenerators heroku();
CommandGenerators kill();
CommandGenerators killall();
CommandGenerators kubectl();
CommandGenerators kubectx();
CommandGenerators kubens();
CommandGenerators make();
CommandGenerators man();
CommandGenerators ng();
// This table has no generators; it carries the `filter-node-files` template filter instead.
CommandGenerators node();
CommandGenerators npm();
CommandGenerators nx();
CommandGenerators phpunit_watcher();
CommandGenerators pip();
// Same generators as `pip()`, but the script is `pip3 list`.
CommandGenerators pip_3();
CommandGenerators pyenv();
CommandGenerators react_native();
CommandGenerators ssh();
CommandGenerators tar();
CommandGenerators terraform();
CommandGenerators tmux();
CommandGenerators tmuxinator();
CommandGenerators yarn();

}  // namespace vorn::completion::program_generators
