/*
 * Hands the command line to RunApp, whose result becomes the exit code.
 */
#include "app/lib/app.h"

int main(int argc, char** argv) { return yokus::RunApp(argc, argv); }
