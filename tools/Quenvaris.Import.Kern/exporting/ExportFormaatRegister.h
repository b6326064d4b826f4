#pragma once

#include "model/IExportFormaat.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <map>
#include <memory>

namespace Kern {

// The export formats by key. The four keys are fixed, in the order the export
// screen offers them; whoever offers a format registers how to make it, with the
// choices it needs (house system, delimiter, ...) taken from its own state each
// time the format is made.
class ExportFormaatRegister {
public:
    static inline const QString Zodx = QStringLiteral("zodx");
    static inline const QString Aaf = QStringLiteral("aaf");
    static inline const QString Tekst = QStringLiteral("tekst");
    static inline const QString Quickchart = QStringLiteral("quickchart");

    using Maker = std::function<std::unique_ptr<IExportFormaat>()>;

    // "zodx", "aaf", "tekst", "quickchart".
    static const QStringList& Sleutels();

    // Registers or replaces the maker of the format `sleutel`. A key that is not
    // one of Sleutels() raises ArgumentFout naming "sleutel"; a missing maker
    // ArgumentNullFout naming "maker".
    void Registreer(const QString& sleutel, Maker maker);
    // The formats that need no choices of their own.
    void RegistreerQuickchart();
    void RegistreerAaf();

    bool IsGeregistreerd(QStringView sleutel) const;

    // A new format for `sleutel` (compared exactly); none for a key that is
    // unknown or has no maker.
    std::unique_ptr<IExportFormaat> Maak(QStringView sleutel) const;

    // Registers the delimited text writer under "tekst", made with the delimiter
    // that `scheidingsteken` gives at that moment. A missing supplier raises
    // ArgumentNullFout naming "scheidingsteken".
    void RegistreerTekst(std::function<QChar()> scheidingsteken);

private:
    std::map<QString, Maker, std::less<>> m_makers;
};

} // namespace Kern
