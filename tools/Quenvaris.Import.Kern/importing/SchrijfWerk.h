#pragma once

#include "basis/Moment.h"
#include "basis/Sqlite.h"

#include <QHash>
#include <QString>

#include <optional>

namespace Kern {

// What the writer's first pass over the plan decides and its second pass reads:
// the target's matchable persons, the map from source chart references to target
// chart ids, one decision per planned person and the horary charts kept for
// existing persons. It lives in TEMP tables of the write's connection, so the
// memory used does not grow with the import; the tables vanish with the
// connection. The TEMP store lies on the work drive, so a full disk in any of
// these operations is a SchijfVolException with the role Werkbestand.
class SchrijfWerk {
public:
    struct BestaandePersoon {
        qint32 Id = 0;
        qint32 RadixHoroscoopId = 0;
        bool operator==(const BestaandePersoon&) const = default;
    };

    struct Besluit {
        qint32 BronId = 0;
        // 0 for a new person, 1 for an existing one.
        qint32 Soort = 0;
        qint32 PersoonId = 0;
        // The new person's natal chart id; 0 for an existing person.
        qint32 EersteKaartId = 0;
    };

    static constexpr qint32 Nieuw = 0;
    static constexpr qint32 Bestaand = 1;

    // Creates the tables (inside the caller's transaction) and prepares the
    // commands once.
    explicit SchrijfWerk(SqliteVerbinding& verbinding);

    // A person with a known birth time is found by its birth instant; one whose
    // time is unknown by its local birth date (the date of the moment under its
    // own offset), and only by persons whose time is unknown too.
    void VoegBestaandToe(qint64 rang, const QString& naam, const Moment& moment, bool tijdOnbekend, qint32 persoonId,
                         qint32 radixId);
    // The matchable person with this full name (ignoring case), the same
    // knowledge of the birth time and the same birth instant or, for an unknown
    // time, the same local birth date, with the lowest rank.
    std::optional<BestaandePersoon> ZoekBestaand(const QString& naam, const Moment& moment, bool tijdOnbekend);
    // Whether any matchable person was added: without one, ZoekBestaand finds nothing.
    bool HeeftBestaande() const noexcept { return m_bestaande > 0; }

    void ZetKoppeling(qint32 bronId, qint32 volgnummer, qint32 kaartId);
    std::optional<qint32> LeesKoppeling(qint32 bronId, qint32 volgnummer);

    void VoegBesluitToe(qint64 volgorde, qint32 bronId, qint32 soort, qint32 persoonId, qint32 eersteKaartId);
    std::optional<Besluit> LeesBesluit(qint64 volgorde);

    void VoegUurhoekBesluitToe(qint64 volgorde, qint32 positie, qint32 kaartId);
    // Position among the person's horary charts to the reserved chart id.
    QHash<qint32, qint32> LeesUurhoekBesluiten(qint64 volgorde);

    bool UurhoekDezeRun(qint32 persoonId, const Moment& moment);
    void MarkeerUurhoekDezeRun(qint32 persoonId, const Moment& moment);

private:
    // Rows in bestaand: with none, no planned person can match.
    qint64 m_bestaande = 0;
    SqliteOpdracht m_voegBestaandToe;
    SqliteOpdracht m_zoekBestaand;
    SqliteOpdracht m_zetKoppeling;
    SqliteOpdracht m_leesKoppeling;
    SqliteOpdracht m_voegBesluitToe;
    SqliteOpdracht m_leesBesluit;
    SqliteOpdracht m_voegUurhoekBesluitToe;
    SqliteOpdracht m_leesUurhoekBesluiten;
    SqliteOpdracht m_uurhoekDezeRun;
    SqliteOpdracht m_markeerUurhoekDezeRun;
};

} // namespace Kern
