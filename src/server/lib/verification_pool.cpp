/*
 * Each worker loops: claim a post, play it again, store the verdict, add to the figures. With
 * nothing to claim it sleeps until a wake, the stop flag or the poll time. `mutex_` guards the
 * stop flag and the wake count, `figuresMutex_` the totals, and neither is held while a run is
 * played.
 */
#include "server/lib/verification_pool.h"

#include <chrono>

#include "platform/core/log.h"

namespace yokus::server {

VerificationPool::VerificationPool(ScoreStore& store, PoolConfig config) : store_(store), config_(std::move(config)) {
  for (int i = 0; i < config_.workers; ++i) threads_.emplace_back([this] { Work(); });
}

VerificationPool::~VerificationPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // The flag is read only at the top of the loop, so a worker with a post first plays it and tries
  // to store its verdict.
  for (std::thread& t : threads_) t.join();
}

void VerificationPool::Wake() {
  {
    std::lock_guard lock(mutex_);
    ++wakes_;
  }
  wake_.notify_one();
}

PoolFigures VerificationPool::figures() const {
  std::lock_guard lock(figuresMutex_);
  return figures_;
}

void VerificationPool::Work() {
  long long seenWakes = 0;
  while (true) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      // Noted before asking the store, so a wake during the query is not lost: if 4 was seen and
      // the count is now 5, the wait below ends at once.
      seenWakes = wakes_;
    }
    std::optional<Post> post;
    try {
      post = store_.ClaimUnverified(config_.clock(), config_.leaseMs);
    } catch (const StoreError& e) {
      Log(std::string("yokus-server: cannot take a post to verify: ") + e.what());
    }
    if (!post) {
      std::unique_lock lock(mutex_);
      wake_.wait_for(lock, std::chrono::milliseconds(config_.pollMs), [&] { return stopping_ || wakes_ != seenWakes; });
      continue;
    }
    auto started = std::chrono::steady_clock::now();
    Verdict verdict = VerifyRun({post->board, post->claimed, post->version, post->replay}, config_.limits);
    double busy = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    try {
      if (verdict.ranked) store_.Rank(post->id, verdict.score, config_.clock());
      else store_.Reject(post->id, verdict.reason, config_.clock());
    } catch (const StoreError& e) {
      // The post stays to verify; another worker takes it once its hold runs out.
      Log(std::string("yokus-server: cannot keep the verdict of post ") + std::to_string(post->id) + ": " + e.what());
      continue;
    }
    std::lock_guard lock(figuresMutex_);
    ++figures_.verified;
    ++(verdict.ranked ? figures_.ranked : figures_.rejected);
    figures_.simulatedSeconds += verdict.simulatedSeconds;
    figures_.busySeconds += busy;
  }
}

}  // namespace yokus::server
