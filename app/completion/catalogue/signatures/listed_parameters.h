#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/completion/signatures/signature.h"

// Commands whose parameters come as one line of names, for the programs whose command lists are
// taken from the program's own tables (aws, gcloud).
namespace vorn::completion::signatures {

// The options and positional arguments of a line of parameters separated by spaces: "name!" is
// a switch with a "--no-name" twin, "name?" a plain switch, "name=a|b" takes one of the words,
// "<name" is a positional file, "@name" a positional word, and a bare name takes a value (a
// file where the name ends in "file").
struct ListedParameters {
  std::vector<Opt> options;
  std::vector<Argument> arguments;
};
ListedParameters listed_parameters(std::string_view parameters);

// "describe-instances" as "Describe instances".
std::string spoken(std::string_view name);

}  // namespace vorn::completion::signatures
