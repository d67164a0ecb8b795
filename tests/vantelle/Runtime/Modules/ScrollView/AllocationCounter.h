#pragma once
// Counts the program's heap allocations through the global operator new, for checks that a steady
// path allocates nothing. One source file of the program defines SW_COUNT_ALLOCATIONS before it
// includes this header; that file replaces the global operator new. Under AddressSanitizer the
// replacement is left out (the sanitizer's own allocator stays in charge), and Counting() is false.
#include <atomic>
#include <cstddef>

namespace AllocationCounting {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool Counting() {
    return false;
}
#else
inline constexpr bool Counting() {
    return true;
}
#endif

inline std::atomic<long long>& Allocations() {
    static std::atomic<long long> count{0};
    return count;
}

// Allocations made while it lives.
class Scope {
public:
    Scope() : start_(Allocations().load(std::memory_order_relaxed)) {}
    long long Count() const { return Allocations().load(std::memory_order_relaxed) - start_; }

private:
    long long start_;
};

} // namespace AllocationCounting

#if defined(SW_COUNT_ALLOCATIONS) && !defined(__SANITIZE_ADDRESS__)
#include <cstdlib>
#include <new>

// The sized, array and nothrow forms of the standard library forward to these two.
void* operator new(std::size_t size) {
    AllocationCounting::Allocations().fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    AllocationCounting::Allocations().fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    const std::size_t rounded = (size + align - 1) / align * align;
    if (void* p = std::aligned_alloc(align, rounded == 0 ? align : rounded))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
#endif
