#pragma once
// The score server: the JSON API under /v1 over HTTP, on a store and a verification pool.
//
//   POST /v1/players                         {"name"}  → 201 {"player", "secret"}
//   POST /v1/boards/BOARD/scores   (signed)  {"post_key", "score", "version", "replay"}
//                                            → 202 {"post", "state": "verifying"}
//                                              (200 with its state when the key was sent before)
//   GET  /v1/posts/ID              (signed)  → {"post", "board", "state", "claimed", "score", "reason"}
//   GET  /v1/boards/BOARD/top?count=N        → {"board", "entries": [{"rank", "player", "name", "score", "at"}]}
//   GET  /v1/boards/BOARD/around/PLAYER?count=N → the same, around that player's best
//   GET  /v1/boards/BOARD/me       (signed)  → {"board", "best": entry or null}
//   GET  /v1/health, GET /v1/stats
//
// Errors are {"error": {"code", "message"}} with a stable code. Signed requests carry the
// headers of platform/services/score_signature.h.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "server/lib/verification_pool.h"

namespace yokus::server {

struct ServerConfig {
  std::string database = "yokus-scores.db";
  std::filesystem::path keyFile = "yokus-server.key";
  std::string host = "127.0.0.1";
  int port = 8080;  // 0: any free port
  int httpThreads = 8;
  size_t maxBodyBytes = 1 << 20;
  double addressPerSecond = 20, addressBurst = 60;
  double playerPerSecond = 2, playerBurst = 20;
  PoolConfig pool;
};

class ScoreServer {
 public:
  // Opens the store and the key; throws std::runtime_error (or StoreError) saying why not.
  explicit ScoreServer(ServerConfig config);
  ~ScoreServer();

  // Binds the address; returns the port, or -1 when it cannot be had.
  int Bind();
  // Serves until Stop().
  void Serve();
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace yokus::server
