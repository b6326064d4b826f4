#pragma once

#include "basis/JsonWaarde.h"

#include <QString>
#include <QStringView>

namespace Kern {

// The main program's settings file "instellingen.json", read only and afresh at
// every call, so a change the main program makes is seen at once. The settings
// readers share this: they tell a missing file (the main program's defaults
// apply) from an unreadable one (no value, so the caller can say so).
class InstellingenBestand {
public:
    InstellingenBestand() = delete;

    static inline const QString Bestandsnaam = QStringLiteral("instellingen.json");

    enum class Staat {
        // There is no such file: the main program has never saved its settings.
        Ontbreekt,
        // The file could not be read, is no JSON, or its root is no object.
        Onleesbaar,
        Gelezen,
    };

    struct Inhoud {
        Staat staat = Staat::Ontbreekt;
        // The root object when Gelezen.
        JsonWaarde wortel;
    };

    // "instellingen.json" in the main program's settings folder.
    static QString StandaardPad();

    // Reads the file at `pad`, or at StandaardPad() when `pad` is null. Never
    // fails: a file that cannot be opened, read or parsed is Onleesbaar. A
    // byte-order mark before the JSON is skipped.
    static Inhoud Lees(const QString& pad = {});

    // The value of the first member of `object` whose name equals `naam`
    // ignoring case, or null. Members may repeat in any letter case; the first
    // one counts, as the main program reads them.
    static const JsonWaarde* Eigenschap(const JsonWaarde& object, QStringView naam);
    // The same with the name compared exactly.
    static const JsonWaarde* EigenschapExact(const JsonWaarde& object, QStringView naam);

    // The value as a 32-bit integer when it is a JSON number written as one
    // (no fraction, no exponent, in range).
    static std::optional<qint32> Geheel(const JsonWaarde& waarde);
};

} // namespace Kern
