/*
 * Passes the command line to RunServer and returns its exit code.
 */
#include "server/lib/server_main.h"

int main(int argc, char** argv) { return yokus::server::RunServer(argc, argv); }
