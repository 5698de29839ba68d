#pragma once
// Counts every allocation made through operator new in the program that includes this
// header (in exactly one of its files): the replacement operators below stand in for the
// library's. Memory still comes from malloc, so sanitizers keep watching it.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace yokus::testing {

inline std::atomic<uint64_t> allocations{0};

// Allocations made so far by the whole program.
inline uint64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }

inline void* CountedAllocation(std::size_t size, std::size_t align = 0) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (size == 0) size = 1;
  void* p = align ? std::aligned_alloc(align, (size + align - 1) / align * align) : std::malloc(size);
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace yokus::testing

void* operator new(std::size_t size) { return yokus::testing::CountedAllocation(size); }
void* operator new[](std::size_t size) { return yokus::testing::CountedAllocation(size); }
void* operator new(std::size_t size, std::align_val_t a) {
  return yokus::testing::CountedAllocation(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
  return yokus::testing::CountedAllocation(size, static_cast<std::size_t>(a));
}
// The no-throw forms too: every form of new must pair with the delete below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return yokus::testing::CountedAllocation(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  try {
    return yokus::testing::CountedAllocation(size, static_cast<std::size_t>(a));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t& tag) noexcept {
  return operator new(size, a, tag);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
