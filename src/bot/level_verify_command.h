#pragma once
// "level verify TEXT|@FILE": can the autopilot finish a level description? The editor's
// "Can it be finished?" on the command line.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace yokus {

// `args` are the words after "verify". Exit status: 0 finished, 1 not finished or not a level,
// 2 a usage error, 3 unsure (not finished within the time allowed).
int RunLevelVerifyCommand(const std::vector<std::string>& args, const std::filesystem::path& assetDir,
                          std::ostream& out, std::ostream& err);

}  // namespace yokus
