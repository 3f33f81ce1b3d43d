#include "support/RefusedBlocks.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<q7::BlockRefusal> refusal{nullptr};

void* Allocate(size_t size) noexcept {
    const q7::BlockRefusal refuses = refusal.load(std::memory_order_relaxed);
    if (refuses && refuses(size)) return nullptr;
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

namespace q7 {

void RefuseBlocks(BlockRefusal refuses) {
    refusal = refuses;
}

}  // namespace q7

// Every form that the blocks of the others come from or go back to, so that all are the C library's. Not inlined, so
// that the compiler does not take the blocks for ones that the standard forms made.
[[gnu::noinline]] void* operator new(size_t size) {
    if (void* block = Allocate(size)) return block;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t& /*unused*/) noexcept {
    return Allocate(size);
}
[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}
[[gnu::noinline]] void operator delete(void* block, size_t /*size*/) noexcept {
    std::free(block);
}
[[gnu::noinline]] void operator delete(void* block, const std::nothrow_t& /*unused*/) noexcept {
    std::free(block);
}
