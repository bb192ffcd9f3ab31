#pragma once

#include "app/completion/signatures/command_generators.h"

// The generator table of each program that has generators, one builder per program.
namespace vorn::completion::program_generators {

CommandGenerators brew();
CommandGenerators conda();
CommandGenerators git();
CommandGenerators go();
CommandGenerators heroku();
CommandGenerators kubectl();
CommandGenerators kubectx();
CommandGenerators man();
CommandGenerators pyenv();

}  // namespace vorn::completion::program_generators
