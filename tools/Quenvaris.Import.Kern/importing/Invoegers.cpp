#include "importing/Invoegers.h"

#include "basis/TijdTekst.h"

namespace Kern {

namespace {

    // The columns the main program declares NOT NULL get the empty text for an
    // absent value: a NULL there would fail the whole import over one name part
    // or label the source left out.
    QString OfLeeg(const std::optional<QString>& tekst)
    {
        return tekst.value_or(QString());
    }

} // namespace

Invoegers::Invoegers(SqliteVerbinding& verbinding, Klok klok)
    : m_klok(std::move(klok))
{
    m_persoon = verbinding.Bereid(QStringLiteral(
        "INSERT INTO Personen (Id, Voornaam, Tussenvoegsels, Achternaam, Notities, AangemaaktOp, MapId, IsTijdOnbekend) "
        "VALUES ($id, $voornaam, $tussenvoegsels, $achternaam, $notities, $aangemaakt, $map, $tijdOnbekend)"));
    m_horoscoop = verbinding.Bereid(QStringLiteral(
        "INSERT INTO Horoscopen (Id, PersoonId, Type, Label, GeboorteTijdUtc, TijdzoneId, Latitude, Longitude, Hoogte, "
        "Plaatsnaam, ZodiacSystemeem, Ayanamsa, DirectieWaarde, DirectieMethode, Vraag, HeersersOverrideJson, "
        "HeersersOverrideVersie, OuderRadix1Id, OuderRadix2Id, AangemaaktOp) "
        "VALUES ($id, $persoon, $type, $label, $moment, $zone, $lat, $lon, $hoogte, $plaats, $zodiac, $ayanamsa, "
        "$directieWaarde, $directieMethode, $vraag, $heersersJson, $heersersVersie, $ouderRadix1, $ouderRadix2, "
        "$aangemaakt)"));
    m_notitie = verbinding.Bereid(
        QStringLiteral("INSERT INTO Logboeknotities (RadixId, Titel, Tekst, AangemaaktOp, LaatstGewijzigdOp) "
                       "VALUES ($radix, $titel, $tekst, $aangemaakt, $gewijzigd)"));
}

QString Invoegers::Nu() const
{
    return TijdTekst::FormatteerRondreis(KlokNuUtc(m_klok).UtcTijd());
}

void Invoegers::VoegPersoonIn(qint32 id, const GeplandePersoon& persoon, qint32 mapId)
{
    m_persoon.Bind("$id", id)
        .Bind("$voornaam", OfLeeg(persoon.Voornaam))
        .Bind("$tussenvoegsels", persoon.Tussenvoegsels)
        .Bind("$achternaam", OfLeeg(persoon.Achternaam))
        .Bind("$notities", persoon.Notities)
        .Bind("$aangemaakt", Nu())
        .Bind("$map", mapId)
        .Bind("$tijdOnbekend", persoon.IsTijdOnbekend ? 1 : 0)
        .VoerUit();
}

void Invoegers::VoegHoroscoopIn(qint32 id, qint32 persoonId, const GeplandeHoroscoop& kaart,
                                std::optional<qint32> ouder1, std::optional<qint32> ouder2)
{
    m_horoscoop.Bind("$id", id)
        .Bind("$persoon", persoonId)
        .Bind("$type", OfLeeg(kaart.Soort))
        .Bind("$label", OfLeeg(kaart.Label))
        .Bind("$moment", TijdTekst::FormatteerRondreis(kaart.MomentUtc))
        .Bind("$zone", OfLeeg(kaart.TijdzoneId))
        .Bind("$lat", kaart.Breedtegraad)
        .Bind("$lon", kaart.Lengtegraad)
        .Bind("$hoogte", kaart.Hoogte)
        .Bind("$plaats", kaart.Plaatsnaam)
        .Bind("$zodiac", kaart.ZodiacSysteem)
        .Bind("$ayanamsa", kaart.Ayanamsa)
        .Bind("$directieWaarde", kaart.DirectieWaarde)
        .Bind("$directieMethode", OfLeeg(kaart.DirectieMethode))
        .Bind("$vraag", kaart.Vraag)
        .Bind("$heersersJson", kaart.HeersersOverrideJson)
        .Bind("$heersersVersie", kaart.HeersersOverrideVersie)
        .Bind("$ouderRadix1", ouder1)
        .Bind("$ouderRadix2", ouder2)
        .Bind("$aangemaakt", Nu())
        .VoerUit();
}

qint32 Invoegers::VoegNotitiesIn(qint32 kaartId, const BronNotitieLijst& notities, const AnnuleringsToken& token)
{
    if (!notities)
        return 0;
    qint32 aantal = 0;
    for (const BronNotitie& notitie : *notities) {
        token.WerpAlsAangevraagd();
        std::optional<QString> gewijzigd;
        if (notitie.LaatstGewijzigdOp)
            gewijzigd = TijdTekst::FormatteerRondreis(*notitie.LaatstGewijzigdOp);
        m_notitie.Bind("$radix", kaartId)
            .Bind("$titel", OfLeeg(notitie.Titel))
            .Bind("$tekst", OfLeeg(notitie.Tekst))
            .Bind("$aangemaakt", TijdTekst::FormatteerRondreis(notitie.AangemaaktOp))
            .Bind("$gewijzigd", gewijzigd)
            .VoerUit();
        ++aantal;
    }
    return aantal;
}

} // namespace Kern
