/*
 * Writes the rows of an import into the target database. The constructor prepares the statements
 * and looks up where their named parameters sit; after that each call binds one full row and runs
 * it. Texts travel through a UTF-8 buffer per parameter that SQLite reads in place, so a buffer
 * must stay untouched from its binding until the row has run. Because the statements are shared by
 * all rows, a call binds every parameter of its statement again, NULL included, so that no value
 * of the previous row is carried over.
 */
#include "importing/Invoegers.h"

#include "basis/TijdTekst.h"

namespace Kern {

namespace {

    // The columns the main program declares NOT NULL get the empty text for an
    // absent value: a NULL there would fail the whole import over one name part
    // or label the source left out.
    QString OfLeeg(const std::optional<QString>& tekst)
    {
        // A null QString has length 0, so Zet turns it into an empty text. NULL comes only from
        // the BindTekst overload that takes an optional.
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
    // The names must match the placeholders in the SQL above, and the order must match the fields
    // of each struct. All fields have the same type, so two swapped entries would compile and bind
    // one column's value to another.
    const auto plek = [](const SqliteOpdracht& opdracht, const char* naam) { return opdracht.PlekVan(naam); };
    m_p = PersoonPlekken{plek(m_persoon, "$id"),         plek(m_persoon, "$voornaam"),
                         plek(m_persoon, "$tussenvoegsels"), plek(m_persoon, "$achternaam"),
                         plek(m_persoon, "$notities"),   plek(m_persoon, "$aangemaakt"),
                         plek(m_persoon, "$map"),        plek(m_persoon, "$tijdOnbekend")};
    m_h = HoroscoopPlekken{plek(m_horoscoop, "$id"),           plek(m_horoscoop, "$persoon"),
                           plek(m_horoscoop, "$type"),         plek(m_horoscoop, "$label"),
                           plek(m_horoscoop, "$moment"),       plek(m_horoscoop, "$zone"),
                           plek(m_horoscoop, "$lat"),          plek(m_horoscoop, "$lon"),
                           plek(m_horoscoop, "$hoogte"),       plek(m_horoscoop, "$plaats"),
                           plek(m_horoscoop, "$zodiac"),       plek(m_horoscoop, "$ayanamsa"),
                           plek(m_horoscoop, "$directieWaarde"), plek(m_horoscoop, "$directieMethode"),
                           plek(m_horoscoop, "$vraag"),        plek(m_horoscoop, "$heersersJson"),
                           plek(m_horoscoop, "$heersersVersie"), plek(m_horoscoop, "$ouderRadix1"),
                           plek(m_horoscoop, "$ouderRadix2"),  plek(m_horoscoop, "$aangemaakt")};
    m_n = NotitiePlekken{plek(m_notitie, "$radix"), plek(m_notitie, "$titel"), plek(m_notitie, "$tekst"),
                         plek(m_notitie, "$aangemaakt"), plek(m_notitie, "$gewijzigd")};
}

QByteArrayView Invoegers::Utf8Vak::Zet(QStringView tekst)
{
    // The returned view points into m_bytes and holds only until the next Zet on the same box.
    const qsizetype lengte = tekst.size();
    const char16_t* bron = tekst.utf16();
    qsizetype ascii = 0;
    // Looks for the first character outside ASCII: "Zoë" stops at index 2 of 3 and is converted as
    // a whole, "Amsterdam" runs to the end. A zero character counts as ASCII and is kept.
    while (ascii < lengte && bron[ascii] < 0x80)
        ++ascii;
    if (ascii < lengte) {
        // Anything beyond ASCII takes Qt's own conversion, so the bytes are
        // exactly those of QString::toUtf8.
        m_bytes = tekst.toUtf8();
    } else {
        // In ASCII one UTF-16 unit is one UTF-8 byte, so the length carries over and the units can
        // be narrowed one by one, in a block the box may already have.
        m_bytes.resize(lengte);
        char* doel = m_bytes.data();
        for (qsizetype i = 0; i < lengte; ++i)
            doel[i] = static_cast<char>(bron[i]);
    }
    // constData gives a valid pointer even for an array without bytes, so the view of an empty
    // text is not a null view.
    return QByteArrayView(m_bytes.constData(), m_bytes.size());
}

QString Invoegers::Nu() const
{
    // Read again for each person and chart, so the rows of one import can carry different creation
    // times.
    return TijdTekst::FormatteerRondreis(KlokNuUtc(m_klok).UtcTijd());
}

void Invoegers::BindTekst(SqliteOpdracht& opdracht, Plek plek, Vak vak, const QString& tekst)
{
    // SQLite reads the box and not tekst, which is why callers may pass a temporary such as the
    // result of OfLeeg or Nu.
    opdracht.BindUtf8ZonderKopie(plek, m_vakken[vak].Zet(tekst));
}

void Invoegers::BindTekst(SqliteOpdracht& opdracht, Plek plek, Vak vak, const std::optional<QString>& tekst)
{
    // Without a text the box keeps its old bytes, but binding NULL replaces the parameter's link
    // to them from an earlier row.
    if (tekst)
        BindTekst(opdracht, plek, vak, *tekst);
    else
        opdracht.Bind(plek, std::nullopt);
}

void Invoegers::VoegPersoonIn(qint32 id, const GeplandePersoon& persoon, qint32 mapId)
{
    m_persoon.Bind(m_p.Id, id);
    // Each text parameter has a box of its own. Two texts sharing one would overwrite each other
    // before the insert reads them.
    BindTekst(m_persoon, m_p.Voornaam, VakVoornaam, OfLeeg(persoon.Voornaam));
    BindTekst(m_persoon, m_p.Tussenvoegsels, VakTussenvoegsels, persoon.Tussenvoegsels);
    BindTekst(m_persoon, m_p.Achternaam, VakAchternaam, OfLeeg(persoon.Achternaam));
    BindTekst(m_persoon, m_p.Notities, VakPersoonNotities, persoon.Notities);
    BindTekst(m_persoon, m_p.Aangemaakt, VakPersoonAangemaakt, Nu());
    // VoerUit comes last because the boxes are read while the statement runs. The flag is stored
    // as 1 or 0, since SQLite has no boolean type.
    m_persoon.Bind(m_p.Map, mapId).Bind(m_p.TijdOnbekend, persoon.IsTijdOnbekend ? 1 : 0).VoerUit();
}

void Invoegers::VoegHoroscoopIn(qint32 id, qint32 persoonId, const GeplandeHoroscoop& kaart,
                                std::optional<qint32> ouder1, std::optional<qint32> ouder2)
{
    m_horoscoop.Bind(m_h.Id, id).Bind(m_h.Persoon, persoonId);
    BindTekst(m_horoscoop, m_h.Type, VakType, OfLeeg(kaart.Soort));
    BindTekst(m_horoscoop, m_h.Label, VakLabel, OfLeeg(kaart.Label));
    // The moment is stored as round-trip text: 17 May 2024, 08:12 UTC becomes
    // "2024-05-17T08:12:00.0000000+00:00".
    BindTekst(m_horoscoop, m_h.Moment, VakMoment, TijdTekst::FormatteerRondreis(kaart.MomentUtc));
    BindTekst(m_horoscoop, m_h.Zone, VakZone, OfLeeg(kaart.TijdzoneId));
    m_horoscoop.Bind(m_h.Lat, kaart.Breedtegraad).Bind(m_h.Lon, kaart.Lengtegraad).Bind(m_h.Hoogte, kaart.Hoogte);
    BindTekst(m_horoscoop, m_h.Plaats, VakPlaats, kaart.Plaatsnaam);
    m_horoscoop.Bind(m_h.Zodiac, kaart.ZodiacSysteem)
        .Bind(m_h.Ayanamsa, kaart.Ayanamsa)
        .Bind(m_h.DirectieWaarde, kaart.DirectieWaarde);
    BindTekst(m_horoscoop, m_h.DirectieMethode, VakDirectieMethode, OfLeeg(kaart.DirectieMethode));
    BindTekst(m_horoscoop, m_h.Vraag, VakVraag, kaart.Vraag);
    BindTekst(m_horoscoop, m_h.HeersersJson, VakHeersersJson, kaart.HeersersOverrideJson);
    m_horoscoop.Bind(m_h.HeersersVersie, kaart.HeersersOverrideVersie)
        .Bind(m_h.OuderRadix1, ouder1)
        .Bind(m_h.OuderRadix2, ouder2);
    BindTekst(m_horoscoop, m_h.Aangemaakt, VakKaartAangemaakt, Nu());
    m_horoscoop.VoerUit();
}

qint32 Invoegers::VoegNotitiesIn(qint32 kaartId, const BronNotitieLijst& notities, const AnnuleringsToken& token)
{
    // The list is held by pointer, and a null one means no notes.
    if (!notities)
        return 0;
    qint32 aantal = 0;
    for (const BronNotitie& notitie : *notities) {
        // Cancellation leaves by exception. Notes already inserted by this call are not taken back
        // here.
        token.WerpAlsAangevraagd();
        // Declared inside the loop so that a note without a change time binds NULL and not the
        // time of the note before it.
        std::optional<QString> gewijzigd;
        if (notitie.LaatstGewijzigdOp)
            gewijzigd = TijdTekst::FormatteerRondreis(*notitie.LaatstGewijzigdOp);
        m_notitie.Bind(m_n.Radix, kaartId);
        BindTekst(m_notitie, m_n.Titel, VakTitel, OfLeeg(notitie.Titel));
        BindTekst(m_notitie, m_n.Tekst, VakTekst, OfLeeg(notitie.Tekst));
        // A note keeps the creation time it had in the source, unlike persons and charts, which
        // get the time of Nu.
        BindTekst(m_notitie, m_n.Aangemaakt, VakNotitieAangemaakt, TijdTekst::FormatteerRondreis(notitie.AangemaaktOp));
        BindTekst(m_notitie, m_n.Gewijzigd, VakGewijzigd, gewijzigd);
        m_notitie.VoerUit();
        ++aantal;
    }
    return aantal;
}

} // namespace Kern
