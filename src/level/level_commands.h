#pragma once
// The designer's "level" commands: check a description, print its road points, summarise the
// stored levels.
#include <iosfwd>
#include <string>
#include <vector>

namespace yokus {

// `args` are the words after "level". Returns 0 on success, 1 when a description cannot be
// built (the message names block, segment and field), 2 on a usage error.
int RunLevelCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// A description given as TEXT, or read from the file named after "@" (a pipe or a device
// too, read only up to the longest description allowed). False, with the message on `err`,
// when the file cannot be read.
bool ReadDescriptionArgument(const std::string& arg, std::string& text, std::ostream& err);

}  // namespace yokus
