#pragma once

#include "exchange/ZodxGedeeld.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace Kern {

class JsonWaarde;

// The small pieces that the exchange reader's record checks, pre-processing,
// chart checks and conversion all need, kept in one place so that they cannot
// drift apart. Free functions, so that a source file can take them in with a
// using-declaration and call them by their short names.
namespace ZodxLeesHulp {

// A member of a JSON object, looked up without changing the tree: the changing
// accessor makes a tree forget where a container stood in its text, so it is
// used only to change something. None for a value that is no object or lacks
// the member; of equal names the last counts.
const JsonWaarde* Lid(const JsonWaarde& object, QStringView naam) noexcept;

// The text of a JSON string; none for anything else and for no value.
std::optional<QString> TekstVan(const JsonWaarde* waarde);

// The detail of a notice about a missing member: "‘naam’ ontbreekt".
QString Ontbreekt(QStringView naam);

// A shared list of member names, or none when there are none.
ZodxLijst<QString> LijstOfGeen(QStringList leden);

// The one chart extension the import keeps: the main program's ruler overrides.
const QString& RulerOverridesSleutel();

} // namespace ZodxLeesHulp

} // namespace Kern
