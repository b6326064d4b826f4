#pragma once

#include <QByteArray>
#include <QFile>

namespace Kern::Test {

// Whether a sanitizer replaces the C library's allocator: its allocator holds
// freed memory back on purpose, so resident memory then says nothing of what the
// program keeps.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool EigenAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
inline constexpr bool EigenAllocator = true;
#else
inline constexpr bool EigenAllocator = false;
#endif
#else
inline constexpr bool EigenAllocator = false;
#endif

// The process's resident memory in MiB (VmRSS), or a negative value where the
// system does not tell it (only Linux does, in /proc/self/status) or where it
// does not reflect the C library's allocator (EigenAllocator).
inline double ResidentMiB()
{
    if (EigenAllocator)
        return -1;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& regel : status.readAll().split('\n')) {
        if (regel.startsWith("VmRSS:"))
            return regel.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return -1;
}

} // namespace Kern::Test
