#pragma once

// Whether this test program runs under a sanitizer that catches deadly signals
// itself: it reports the signal and ends the process with an exit code of its
// own, so a test that crashes a process on purpose cannot see the signal there.

#if defined(__SANITIZE_ADDRESS__)
#define QV_LEKCONTROLE 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_LEKCONTROLE 1
#endif
#endif
#if defined(QV_LEKCONTROLE)
#include <sanitizer/lsan_interface.h>
#endif

namespace Kern::Test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool VangtSignalen = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
inline constexpr bool VangtSignalen = true;
#else
inline constexpr bool VangtSignalen = false;
#endif
#else
inline constexpr bool VangtSignalen = false;
#endif

// Whether the program ends with AddressSanitizer's leak check (it comes with
// AddressSanitizer on Linux).
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool ControleertLekken = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool ControleertLekken = true;
#else
inline constexpr bool ControleertLekken = false;
#endif
#else
inline constexpr bool ControleertLekken = false;
#endif

// While it lives, what is allocated is left out of the leak check. For a test
// whose failure leaves a signal through Qt's own emission: Qt does not unwind
// its emission state when a slot throws, and leaves a guard and a few strings.
class LekkenGenegeerd {
public:
    LekkenGenegeerd()
    {
#if defined(QV_LEKCONTROLE)
        __lsan_disable();
#endif
    }
    ~LekkenGenegeerd()
    {
#if defined(QV_LEKCONTROLE)
        __lsan_enable();
#endif
    }
    LekkenGenegeerd(const LekkenGenegeerd&) = delete;
    LekkenGenegeerd& operator=(const LekkenGenegeerd&) = delete;
};

} // namespace Kern::Test
