#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/completion/signatures/signature.h"

// Short forms for writing catalogue records.
namespace vorn::completion::signatures {

// Empty lists stay absent.
Signature record(std::string_view name, std::string_view description, std::vector<Opt> options = {},
                 std::vector<Argument> arguments = {}, std::vector<Signature> subcommands = {});

// A switch, or an option that takes the given values.
Opt flag(std::initializer_list<std::string_view> names, std::string_view description);
Opt option(std::initializer_list<std::string_view> names, std::string_view description,
           Argument value);
// An option followed by several values in turn (jq's `--arg name value`).
Opt option_with_values(std::initializer_list<std::string_view> names, std::string_view description,
                       std::vector<Argument> values);

// The options of the lists, in order: for records that share runs of options.
std::vector<Opt> joined(std::initializer_list<std::vector<Opt>> lists);
// The options of the list but those with one of the given forms: for a command whose help lacks a
// few of a shared list's options.
std::vector<Opt> without(std::vector<Opt> options, std::initializer_list<std::string_view> names);

// The "--help" and "--version" switches of GNU-style programs.
Opt help_flag();
Opt version_flag();

// Value sources.
ArgumentType generated(std::string_view generator);
ArgumentType files();
ArgumentType folders();
ArgumentType filtered_files(std::string_view filter);
ArgumentType literal(std::string_view value, std::string_view description = {});

// A required argument; with no source it completes files and folders.
Argument arg(std::string_view name, std::vector<ArgumentType> sources = {});
// Arguments built from `arg`: optional, taking every further word, or both.
Argument optional(Argument argument);
Argument variadic(Argument argument);
Argument optional_variadic(Argument argument);
// Any number of input files, none meaning standard input.
Argument input_files();
// A required argument offering the given words.
Argument one_of(std::string_view name, std::initializer_list<std::string_view> values);

}  // namespace vorn::completion::signatures
