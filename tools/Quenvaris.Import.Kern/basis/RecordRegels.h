#pragma once

#include "basis/DatumTijd.h"
#include "basis/Duur.h"
#include "basis/Moment.h"

#include <QHashFunctions>
#include <QString>

#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>

// Equality and hashing of record members as the data records need them:
// floating-point members equal each other when both are NaN, shared lists
// compare by identity, moments by instant, and absent optionals only equal
// absent ones. The hash agrees with that equality.
namespace Kern::RecordRegels {

inline bool Gelijk(double a, double b) noexcept
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

inline bool Gelijk(const std::optional<double>& a, const std::optional<double>& b) noexcept
{
    return a.has_value() == b.has_value() && (!a || Gelijk(*a, *b));
}

template <class T>
bool Gelijk(const T& a, const T& b) noexcept(noexcept(a == b))
{
    return a == b;
}

inline size_t Hash(double waarde, size_t seed) noexcept
{
    // Every NaN equals every other, and 0.0 equals -0.0, so each group hashes alike.
    if (std::isnan(waarde))
        return seed ^ 0x7ff8'0000u;
    return ::qHash(waarde == 0.0 ? 0.0 : waarde, seed);
}

inline size_t Hash(const QString& waarde, size_t seed) noexcept { return ::qHash(waarde, seed); }
inline size_t Hash(bool waarde, size_t seed) noexcept { return ::qHash(waarde, seed); }
inline size_t Hash(qint32 waarde, size_t seed) noexcept { return ::qHash(waarde, seed); }
inline size_t Hash(qint64 waarde, size_t seed) noexcept { return ::qHash(waarde, seed); }
inline size_t Hash(const DatumTijd& waarde, size_t seed) noexcept { return qHash(waarde, seed); }
inline size_t Hash(const Moment& waarde, size_t seed) noexcept { return qHash(waarde, seed); }
inline size_t Hash(Duur waarde, size_t seed) noexcept { return qHash(waarde, seed); }

template <class E>
    requires std::is_enum_v<E>
size_t Hash(E waarde, size_t seed) noexcept
{
    return ::qHash(static_cast<std::underlying_type_t<E>>(waarde), seed);
}

// A shared list is the same value only as the same object.
template <class T>
size_t Hash(const std::shared_ptr<T>& waarde, size_t seed) noexcept
{
    return ::qHash(static_cast<const void*>(waarde.get()), seed);
}

// Records provide their own qHash beside them.
template <class T>
    requires(!std::is_enum_v<T>)
size_t Hash(const T& waarde, size_t seed) noexcept
{
    return qHash(waarde, seed);
}

template <class T>
size_t Hash(const std::optional<T>& waarde, size_t seed) noexcept
{
    return waarde ? Hash(*waarde, seed) : seed ^ 0x5bd1'e995u;
}

// Combines the hashes of all members in order.
template <class... T>
size_t HashVan(size_t seed, const T&... leden) noexcept
{
    ((seed = seed ^ (Hash(leden, 0) + 0x9e37'79b9u + (seed << 6) + (seed >> 2))), ...);
    return seed;
}

// Member-wise equality and hash over the members a record lists with std::tie,
// so that both always cover the same members.
template <class... T>
bool GelijkeLeden(const std::tuple<const T&...>& a, const std::tuple<const T&...>& b) noexcept
{
    return [&]<size_t... I>(std::index_sequence<I...>) {
        return (Gelijk(std::get<I>(a), std::get<I>(b)) && ...);
    }(std::index_sequence_for<T...>{});
}

template <class... T>
size_t HashLeden(const std::tuple<const T&...>& leden, size_t seed) noexcept
{
    return std::apply([seed](const auto&... lid) { return HashVan(seed, lid...); }, leden);
}

} // namespace Kern::RecordRegels
