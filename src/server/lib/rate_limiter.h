#pragma once
// Token buckets by key (a player, an address): each holds up to `burst` requests and refills
// at `perSecond`. Thread-safe; the table forgets keys whose bucket has refilled when it grows.
#include <mutex>
#include <string>
#include <unordered_map>

namespace yokus::server {

class RateLimiter {
 public:
  RateLimiter(double perSecond, double burst) : perSecond_(perSecond), burst_(burst) {}
  // Takes one request from the key's bucket at `nowSeconds`; false when it is empty, with the
  // seconds until the next request would pass in `retryAfter`.
  bool Take(const std::string& key, double nowSeconds, double* retryAfter = nullptr);

  static constexpr size_t kKeysBeforeSweep = 100000;

 private:
  struct Bucket {
    double tokens = 0;
    double at = 0;
  };
  void Sweep(double nowSeconds);
  double perSecond_, burst_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace yokus::server
