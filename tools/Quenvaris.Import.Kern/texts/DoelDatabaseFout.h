#pragma once

#include "basis/Fouten.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Kern {

enum class DoelDatabaseFoutSoort : qint32 {
    NietGevonden = 0,
    OnbekendSchema = 1,
    TabelOntbreekt = 2,
    KolommenOntbreken = 3,
    AlleenLezen = 4,
    MapAlleenLezen = 5,
    Vergrendeld = 6,
};

// The outcome of one import run.
enum class ImportUitkomst : qint32 {
    Voltooid = 0,
    QuenvarisDraait = 1,
    DoelNietGeschikt = 2,
    AanmakenMislukt = 3,
    BackupMislukt = 4,
    SchrijvenMislukt = 5,
    Geannuleerd = 6,
    OnvoldoendeSchijfruimte = 7,
    SchijfVol = 8,
};

// The outcome of taking the guard against a running main program.
enum class SlotUitkomst : qint32 {
    Verkregen = 0,
    QuenvarisDraait = 1,
    QuenvarisProcesGevonden = 2,
    // Whether the main program runs could not be checked (the process list could
    // not be read, or the name could not be taken); the guard is not obtained.
    NietNagegaan = 3,
    // The name is held by another import of this program (a second window), not
    // by the main program.
    AndereImport = 4,
};

// Which disk ran short or full.
enum class SchijfRol : qint32 {
    Werkbestand = 0,
    Doeldatabase = 1,
};

// What one column of a text source holds.
enum class TekstVeldSoort : qint32 {
    Negeren = 0,
    Naam = 1,
    Voornaam = 2,
    Tussenvoegsels = 3,
    Achternaam = 4,
    Datum = 5,
    Tijd = 6,
    Tijdzone = 7,
    Plaats = 8,
    Land = 9,
    Map = 10,
    Submap = 11,
    Breedtegraad = 12,
    Lengtegraad = 13,
    Notities = 14,
};

// The order of day, month and year in a text source's dates.
enum class TekstDatumVolgorde : qint32 {
    DagMaandJaar = 0,
    MaandDagJaar = 1,
    JaarMaandDag = 2,
};

// A target database the program cannot write to or read from. Made only through
// the factories; the message is the core's Dutch sentence, while the user
// sees the localised line the language tables build from the fields.
class DoelDatabaseFoutException : public Fout {
public:
    static DoelDatabaseFoutException NietGevonden(const QString& pad);
    static DoelDatabaseFoutException OnbekendSchema(qint32 gevonden, qint32 verwacht);
    static DoelDatabaseFoutException TabelOntbreekt(const QString& tabel);
    static DoelDatabaseFoutException KolommenOntbreken(const QString& tabel,
                                                       const std::optional<QStringList>& kolommen);
    // The database file may not be written.
    static DoelDatabaseFoutException AlleenLezen(const QString& pad);
    // The folder that holds the database takes no new files (Pad is the folder).
    static DoelDatabaseFoutException MapAlleenLezen(const QString& map);
    // Another connection holds the write lock beyond the busy timeout.
    static DoelDatabaseFoutException Vergrendeld(const QString& pad);

    DoelDatabaseFoutSoort Soort() const noexcept { return m_soort; }
    const std::optional<QString>& Pad() const noexcept { return m_pad; }
    std::optional<qint32> GevondenVersie() const noexcept { return m_gevondenVersie; }
    std::optional<qint32> VerwachteVersie() const noexcept { return m_verwachteVersie; }
    const std::optional<QString>& Tabel() const noexcept { return m_tabel; }
    // Never absent: empty for every kind but KolommenOntbreken.
    const QStringList& Kolommen() const noexcept { return m_kolommen; }

private:
    DoelDatabaseFoutException(DoelDatabaseFoutSoort soort, QString bericht);

    DoelDatabaseFoutSoort m_soort;
    std::optional<QString> m_pad;
    std::optional<qint32> m_gevondenVersie;
    std::optional<qint32> m_verwachteVersie;
    std::optional<QString> m_tabel;
    QStringList m_kolommen;
};

} // namespace Kern
