#pragma once
// A fixed number of worker threads that take posts still to verify from the store, play each
// run again and write the verdict. Work is taken from the store, not from memory, so posts
// that arrive faster than they can be played wait there (however many), a restarted server
// finds what it had not finished, and several servers can share one database.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "server/lib/run_verifier.h"
#include "server/lib/score_store.h"

namespace yokus::server {

struct PoolConfig {
  int workers = 1;
  long long leaseMs = 10 * 60 * 1000;  // a post taken by a worker that died is taken again after this
  int pollMs = 500;                    // how often an idle worker looks for posts from elsewhere
  VerifyLimits limits;
  std::function<long long()> clock;  // milliseconds since 1970
};

struct PoolFigures {
  long long verified = 0, ranked = 0, rejected = 0;
  double simulatedSeconds = 0;  // game time played
  double busySeconds = 0;       // wall time the workers spent playing, added over workers
};

class VerificationPool {
 public:
  VerificationPool(ScoreStore& store, PoolConfig config);
  ~VerificationPool();  // lets the runs being played finish
  // A post was added: a sleeping worker takes it at once.
  void Wake();
  PoolFigures figures() const;

 private:
  void Work();
  ScoreStore& store_;
  PoolConfig config_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  long long wakes_ = 0;
  mutable std::mutex figuresMutex_;
  PoolFigures figures_;
  std::vector<std::thread> threads_;
};

}  // namespace yokus::server
