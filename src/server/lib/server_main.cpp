#include "server/lib/server_main.h"

#include <csignal>
#include <iostream>
#include <thread>

#include "server/lib/server_options.h"

namespace yokus::server {

int RunServer(int argc, char** argv) {
  ServerOptionsParse parsed = ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "yokus-server: " << parsed.error << "\n";
    return 2;
  }
  if (parsed.options.help) {
    std::cout << ServerHelpText();
    return 0;
  }
  const ServerConfig& config = parsed.options.config;
  // The signals are waited for by one thread; every other thread is started with them blocked.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  std::unique_ptr<ScoreServer> server;
  try {
    server = std::make_unique<ScoreServer>(config);
  } catch (const std::exception& e) {
    std::cerr << "yokus-server: " << e.what() << "\n";
    return 1;
  }
  int port = server->Bind();
  if (port < 0) {
    std::cerr << "yokus-server: cannot listen on " << config.host << ":" << config.port << "\n";
    return 1;
  }
  std::cout << "yokus-server: listening on http://" << config.host << ":" << port << " with " << config.pool.workers
            << " verification workers" << std::endl;
  std::thread waiter([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server->Stop();
  });
  server->Serve();
  // Serving can also end without a signal (the socket failed): wake the waiter then.
  pthread_kill(waiter.native_handle(), SIGTERM);  // NOLINT(bugprone-bad-signal-to-kill-thread): it wakes sigwait
  waiter.join();
  return 0;
}

}  // namespace yokus::server
