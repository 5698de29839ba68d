/*
 * Carries the outcome of reading the command line: the options, and an error text that is empty
 * when the arguments were good.
 */
#pragma once
// The command line of yokus-server.
#include <string>
#include <vector>

#include "server/lib/score_server.h"

namespace yokus::server {

struct ServerOptions {
  bool help = false;
  ServerConfig config;
};

struct ServerOptionsParse {
  ServerOptions options;
  std::string error;
};

ServerOptionsParse ParseServerOptions(const std::vector<std::string>& args);
std::string ServerHelpText();

}  // namespace yokus::server
