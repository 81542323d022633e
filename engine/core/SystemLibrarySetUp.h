#pragma once
// The system's graphics stack (Mesa through SDL's EGL or GLX, and the D-Bus client SDL starts with
// its video) keeps allocations of its own for the life of the process, and SDL unloads those
// drivers at exit, so LeakSanitizer cannot even name them and no suppression can match. Their
// set-up calls run inside this guard, which tells LeakSanitizer to leave what is allocated within
// it alone; nothing of ours is allocated inside one (see scripts/sanitizers.sh).
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VESTRO_LEAK_CHECKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(VESTRO_LEAK_CHECKS)
#define VESTRO_LEAK_CHECKS 1
#endif
#ifdef VESTRO_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

struct SystemLibrarySetUp {
    // Not trivial, so a guard that is only a scope reads as used in every build.
    SystemLibrarySetUp() {}
    ~SystemLibrarySetUp() {}
    SystemLibrarySetUp(const SystemLibrarySetUp&) = delete;
    SystemLibrarySetUp& operator=(const SystemLibrarySetUp&) = delete;
#ifdef VESTRO_LEAK_CHECKS
    __lsan::ScopedDisabler disabler;
#endif
};

}  // namespace engine
