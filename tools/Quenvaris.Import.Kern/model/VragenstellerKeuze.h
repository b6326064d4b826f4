#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <variant>

namespace Kern {

// What the user chose for one horary chart without a querent. Two choices are
// equal when they are the same kind of choice with equal members.

// Attach the chart to an existing person of the target database.
struct BestaandeVragensteller {
    qint32 PersoonId = 0; // the person's id in the target database
    std::optional<QString> Naam; // as shown to the user

    bool operator==(const BestaandeVragensteller&) const = default;
    QString NaarTekst() const;
};

// Attach the chart to a person of the source being imported.
struct VragenstellerUitImport {
    qint32 BronId = 0; // the person's id in the source

    bool operator==(const VragenstellerUitImport&) const = default;
    QString NaarTekst() const;
};

// Create a fictitious querent with this name and attach the chart to it.
struct NieuweVragensteller {
    std::optional<QString> Naam;

    bool operator==(const NieuweVragensteller&) const = default;
    QString NaarTekst() const;
};

// Leave the horary chart out of the import.
struct UurhoekOverslaan {
    bool operator==(const UurhoekOverslaan&) const = default;
    QString NaarTekst() const;
};

using VragenstellerKeuze =
    std::variant<BestaandeVragensteller, VragenstellerUitImport, NieuweVragensteller, UurhoekOverslaan>;

QString NaarTekst(const VragenstellerKeuze& keuze);

} // namespace Kern
