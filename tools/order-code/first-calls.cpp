// Loaded into a build compiled with -finstrument-functions, it writes the address of each function the first time it is
// called, in the order of those first calls, after the address at which the program was loaded. Other programs that the
// measuring script starts load it too, and write nothing.
#include <fcntl.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr uintptr_t kSlots = uintptr_t{1} << 21;
std::atomic<void*> seen[kSlots];
int out = -1;

__attribute__((no_instrument_function)) void Write(uintptr_t value) {
    if (write(out, &value, sizeof value) != sizeof value) out = -1;
}

__attribute__((constructor, no_instrument_function)) void Open() {
    const char* folder = getenv("FIRST_CALLS");
    char program[4096] = {0};
    if (!folder || readlink("/proc/self/exe", program, sizeof program - 1) <= 0) return;
    const char* name = strrchr(program, '/');
    if (strcmp(name ? name + 1 : program, "quellan") != 0) return;
    char path[4096];
    snprintf(path, sizeof path, "%s/%d", folder, static_cast<int>(getpid()));
    out = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The program's first program header follows its 64-byte file header.
    if (out >= 0) Write(getauxval(AT_PHDR) - 64);
}

}  // namespace

extern "C" {

__attribute__((no_instrument_function)) void __cyg_profile_func_enter(void* function, void* caller) {
    (void)caller;
    if (out < 0) return;
    for (uintptr_t slot = reinterpret_cast<uintptr_t>(function) * 0x9E3779B97F4A7C15ull >> 43;; ++slot) {
        slot &= kSlots - 1;
        void* held = seen[slot].load(std::memory_order_relaxed);
        if (!held && seen[slot].compare_exchange_strong(held, function)) {
            Write(reinterpret_cast<uintptr_t>(function));
            return;
        }
        if (held == function) return;
    }
}

__attribute__((no_instrument_function)) void __cyg_profile_func_exit(void* function, void* caller) {
    (void)function;
    (void)caller;
}

}  // extern "C"
