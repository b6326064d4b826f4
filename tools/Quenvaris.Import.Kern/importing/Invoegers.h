#pragma once

#include "basis/Annulering.h"
#include "basis/Klok.h"
#include "basis/Sqlite.h"
#include "model/GeplandeHoroscoop.h"
#include "planning/GeplandePersoon.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <array>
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
    // The UTF-8 bytes of one text parameter, kept until the row has been
    // inserted so that SQLite reads them where they are: binding a copy would
    // cost a block of SQLite's own for every text of every row. The block is
    // reused from row to row.
    class Utf8Vak {
    public:
        QByteArrayView Zet(QStringView tekst);

    private:
        QByteArray m_bytes;
    };

    enum Vak : std::size_t {
        VakVoornaam,
        VakTussenvoegsels,
        VakAchternaam,
        VakPersoonNotities,
        VakPersoonAangemaakt,
        VakType,
        VakLabel,
        VakMoment,
        VakZone,
        VakPlaats,
        VakDirectieMethode,
        VakVraag,
        VakHeersersJson,
        VakKaartAangemaakt,
        VakTitel,
        VakTekst,
        VakNotitieAangemaakt,
        VakGewijzigd,
        AantalVakken
    };

    using Plek = SqliteOpdracht::Plek;

    // The parameters' positions, looked up once per write.
    struct PersoonPlekken {
        Plek Id, Voornaam, Tussenvoegsels, Achternaam, Notities, Aangemaakt, Map, TijdOnbekend;
    };
    struct HoroscoopPlekken {
        Plek Id, Persoon, Type, Label, Moment, Zone, Lat, Lon, Hoogte, Plaats, Zodiac, Ayanamsa, DirectieWaarde,
            DirectieMethode, Vraag, HeersersJson, HeersersVersie, OuderRadix1, OuderRadix2, Aangemaakt;
    };
    struct NotitiePlekken {
        Plek Radix, Titel, Tekst, Aangemaakt, Gewijzigd;
    };

    QString Nu() const;
    void BindTekst(SqliteOpdracht& opdracht, Plek plek, Vak vak, const QString& tekst);
    void BindTekst(SqliteOpdracht& opdracht, Plek plek, Vak vak, const std::optional<QString>& tekst);

    Klok m_klok;
    // Before the commands, so that the commands are finalised first.
    std::array<Utf8Vak, AantalVakken> m_vakken;
    SqliteOpdracht m_persoon;
    SqliteOpdracht m_horoscoop;
    SqliteOpdracht m_notitie;
    PersoonPlekken m_p;
    HoroscoopPlekken m_h;
    NotitiePlekken m_n;
};

} // namespace Kern
