// The ispell pipe timed from outside: a program started with a file of
// words on its standard input, as an editor's spell-checking session sends
// them, and the wall time until it exits.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench::suggestions {

// Runs argv (argv[0] looked up in PATH when it has no slash) with standard
// input from inputPath and standard output and error thrown away; the wall
// time in seconds, or nothing with error naming the program when it cannot
// be started or exits with a status other than 0 or 1 (the checkers'
// "unknown words found").
std::optional<double> PipeSeconds(const std::vector<std::string>& argv, const std::string& inputPath,
                                  std::string& error);

}  // namespace bench::suggestions
