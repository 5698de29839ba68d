/*
 * Buckets refill lazily, from the time passed since their last Take, so no timer runs; one mutex
 * guards the table, and Sweep relies on Take holding it.
 */
#include "server/lib/rate_limiter.h"

#include <algorithm>

namespace yokus::server {

bool RateLimiter::Take(const std::string& key, double now, double* retryAfter) {
  std::lock_guard lock(mutex_);
  if (buckets_.size() >= kKeysBeforeSweep) Sweep(now);
  auto [it, fresh] = buckets_.try_emplace(key, Bucket{burst_, now});
  Bucket& b = it->second;
  if (!fresh) b.tokens = std::min(burst_, b.tokens + (now - b.at) * perSecond_);
  b.at = now;
  if (b.tokens >= 1) {
    b.tokens -= 1;
    return true;
  }
  if (retryAfter) *retryAfter = (1 - b.tokens) / perSecond_;
  return false;
}

void RateLimiter::Sweep(double now) {
  for (auto it = buckets_.begin(); it != buckets_.end();) {
    // A refilled bucket equals a fresh one, so dropping it changes no answer.
    if (it->second.tokens + (now - it->second.at) * perSecond_ >= burst_) it = buckets_.erase(it);
    else ++it;
  }
}

}  // namespace yokus::server
