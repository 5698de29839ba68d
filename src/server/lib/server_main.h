#pragma once
// yokus-server's entry point: reads the command line, serves until SIGINT or SIGTERM.
namespace yokus::server {
int RunServer(int argc, char** argv);
}
