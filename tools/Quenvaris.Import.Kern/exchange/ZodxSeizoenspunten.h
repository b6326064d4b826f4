#pragma once

#include "model/Seizoenspunt.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Kern {

// The season points of an ingress chart (its "point" parameter) and the main
// program's season points they stand for. Built once on first use and never
// changed; keys compare exactly.
class ZodxSeizoenspunten {
public:
    ZodxSeizoenspunten() = delete;

    // "aries", "cancer", "libra", "capricorn": the main program's points in order.
    static const QStringList& Waarden();

    // The main program's season point of a key; none for any other text.
    static std::optional<Seizoenspunt> SleutelNaarSeizoenspunt(QStringView sleutel);

    // The key to write for a season point; none for a value that is none of
    // the four (a stored number out of range).
    static std::optional<QString> SleutelVoor(Seizoenspunt punt);
};

} // namespace Kern
