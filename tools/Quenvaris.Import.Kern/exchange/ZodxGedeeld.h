#pragma once

#include <QList>

#include <memory>
#include <utility>

namespace Kern {

// The lists and maps that the exchange records hold are built once and then shared,
// never changed: a copy of a record with some members changed shares the rest.
// Null means the member is absent. Records compare these members by identity, so
// a copy equals its original while two lists that were built apart never do.
template <typename T>
using ZodxLijst = std::shared_ptr<const QList<T>>;

template <typename T>
std::shared_ptr<const T> ZodxGedeeld(T waarde)
{
    return std::make_shared<const T>(std::move(waarde));
}

} // namespace Kern
