#pragma once

// Whether this test program runs under a sanitizer that catches deadly signals
// itself: it reports the signal and ends the process with an exit code of its
// own, so a test that crashes a process on purpose cannot see the signal there.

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

} // namespace Kern::Test
