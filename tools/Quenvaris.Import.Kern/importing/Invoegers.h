#pragma once

#include "basis/Annulering.h"
#include "basis/Klok.h"
#include "basis/Sqlite.h"
#include "model/GeplandeHoroscoop.h"
#include "planning/GeplandePersoon.h"

#include <optional>

namespace Kern {

// The writer's three inserts into the target (persons, charts, notes), prepared
// once per write and bound again for every row. Persons and charts carry the ids
// the writer reserved for them, so nothing is read back after an insert.
class Invoegers {
public:
    // klok: gives the creation time of persons and charts (the system clock when empty).
    Invoegers(SqliteVerbinding& verbinding, Klok klok);

    void VoegPersoonIn(qint32 id, const GeplandePersoon& persoon, qint32 mapId);
    void VoegHoroscoopIn(qint32 id, qint32 persoonId, const GeplandeHoroscoop& kaart, std::optional<qint32> ouder1,
                         std::optional<qint32> ouder2);
    // The notes in list order, the token checked before each; gives how many.
    qint32 VoegNotitiesIn(qint32 kaartId, const BronNotitieLijst& notities, const AnnuleringsToken& token);

private:
    QString Nu() const;

    Klok m_klok;
    SqliteOpdracht m_persoon;
    SqliteOpdracht m_horoscoop;
    SqliteOpdracht m_notitie;
};

} // namespace Kern
