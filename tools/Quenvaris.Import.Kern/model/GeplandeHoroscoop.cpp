/*
 * Builds the planned chart row from source data, along one path for derived charts and one for a
 * person's natal chart. Both copy the moment and place the caller resolved and then take what the
 * chart's details offer, leaving the struct's defaults where there are none. Two tables indexed by
 * the chart kind supply the type name and the fallback label. Equality and hash share one member
 * list, while the diagnostic text spells out its own.
 */
#include "model/GeplandeHoroscoop.h"

#include "basis/DiagnoseTekst.h"
#include "basis/Fouten.h"
#include "basis/RecordRegels.h"

#include <array>

namespace Kern {

QString GeplandeHoroscoop::SoortNaam(BronHoroscoopSoort soort)
{
    // Indexed by the kind's value; these names are the main program's own.
    static const std::array<QString, AantalBronHoroscoopSoorten> namen{
        QStringLiteral("ZonneReturn"),        QStringLiteral("MaanReturn"),
        QStringLiteral("Ingres"),             QStringLiteral("Harmonisch"),
        QStringLiteral("PrimaireDirectie"),   QStringLiteral("SecundaireProgressie"),
        QStringLiteral("SolaireArc"),         QStringLiteral("Transit"),
        QStringLiteral("Synastrie"),          QStringLiteral("Composiet"),
        QStringLiteral("Horary"),             QStringLiteral("Mundaan"),
        QStringLiteral("Combine"),            QStringLiteral("TertiaireProgressie"),
        QStringLiteral("MinEenProgressie"),   QStringLiteral("PrenatalSyzygie"),
        QStringLiteral("PrenatalLunatie"),    QStringLiteral("PrenatalEclips"),
    };
    // The check is done on the signed value, before the conversion to size_t, because -1 would
    // otherwise turn into a huge index. With 18 kinds, 0 to 17 pass.
    const auto waarde = static_cast<qint32>(soort);
    if (waarde < 0 || waarde >= AantalBronHoroscoopSoorten)
        throw ArgumentBuitenBereikFout(QStringLiteral("soort"), QStringLiteral("Onbekende BronHoroscoopSoort."));
    return namen[static_cast<size_t>(waarde)];
}

// Uses the same index as SoortNaam but other words: value 0 is "Solaar" here and "ZonneReturn"
// there. A change in the enum's order or size has to be made in both tables.
QString GeplandeHoroscoop::StandaardLabel(BronHoroscoopSoort soort)
{
    static const std::array<QString, AantalBronHoroscoopSoorten> namen{
        QStringLiteral("Solaar"),
        QStringLiteral("Lunaar"),
        QStringLiteral("Ingres"),
        QStringLiteral("Harmonisch"),
        QStringLiteral("PrimaireDirecties"),
        QStringLiteral("SecundaireDirecties"),
        QStringLiteral("ZonneboogDirecties"),
        QStringLiteral("Transit"),
        QStringLiteral("Synastrie"),
        QStringLiteral("Composiet"),
        QStringLiteral("Uurhoek"),
        QStringLiteral("Mundaan"),
        QStringLiteral("Combine"),
        QStringLiteral("TertiaireDirecties"),
        QStringLiteral("MinEenDirectie"),
        QStringLiteral("PrenataleSyzygie"),
        QStringLiteral("PrenataleLunatie"),
        QStringLiteral("PrenataleEclips"),
    };
    const auto waarde = static_cast<qint32>(soort);
    if (waarde < 0 || waarde >= AantalBronHoroscoopSoorten)
        throw ArgumentBuitenBereikFout(QStringLiteral("soort"), QStringLiteral("Onbekende BronHoroscoopSoort."));
    return namen[static_cast<size_t>(waarde)];
}

GeplandeHoroscoop GeplandeHoroscoop::VanAfgeleide(const BronHoroscoop& kaart, const Moment& moment,
                                                  const Ligging& ligging, double directieWaarde,
                                                  const QString& directieMethode, bool zelfBerekend,
                                                  bool oudersExpliciet)
{
    GeplandeHoroscoop h;
    h.Soort = SoortNaam(kaart.Soort);
    // Only an absent label falls back to the kind's name; a label that is present but empty is
    // kept.
    h.Label = kaart.Label ? *kaart.Label : StandaardLabel(kaart.Soort);
    h.MomentUtc = moment;
    h.TijdzoneId = ligging.TijdzoneId;
    h.Breedtegraad = ligging.Breedtegraad;
    h.Lengtegraad = ligging.Lengtegraad;
    h.Plaatsnaam = ligging.Plaatsnaam;
    // Comes from the parameter, not from the DirectieWaarde the details may carry, so the caller's
    // resolved value wins.
    h.DirectieWaarde = directieWaarde;
    h.DirectieMethode = directieMethode;
    h.MomentZelfBerekend = zelfBerekend;
    if (kaart.Details) {
        const KaartDetails& d = *kaart.Details;
        // The planned altitude is a plain number, so an absent one becomes 0; the optional members
        // below stay absent when the details lack them.
        h.Hoogte = d.Hoogte.value_or(0.0);
        h.Vraag = d.Vraag;
        h.HeersersOverrideJson = d.HeersersOverrideJson;
        h.HeersersOverrideVersie = d.HeersersOverrideVersie;
        h.Notities = d.Notities;
        h.ZodiacSysteem = d.ZodiacSysteem;
        h.Ayanamsa = d.Ayanamsa;
    }
    h.Volgnummer = kaart.Volgnummer;
    h.Ouder1 = kaart.Ouder1;
    h.Ouder2 = kaart.Ouder2;
    h.OudersExpliciet = oudersExpliciet;
    return h;
}

// Sets no number, parents or direction value, so these keep the defaults 0, absent and 0.
GeplandeHoroscoop GeplandeHoroscoop::VanRadix(const BronPersoon& persoon, const Moment& moment,
                                              const Ligging& ligging, BronNotitieLijst anders)
{
    GeplandeHoroscoop h;
    h.Soort = Geboortekaart();
    h.Label = QStringLiteral("Radix");
    h.MomentUtc = moment;
    h.TijdzoneId = ligging.TijdzoneId;
    h.Breedtegraad = ligging.Breedtegraad;
    h.Lengtegraad = ligging.Lengtegraad;
    h.Plaatsnaam = ligging.Plaatsnaam;
    // Stores a present, empty text; left alone, the optional would be absent, which compares as a
    // different value.
    h.DirectieMethode = QString();
    h.Notities = std::move(anders);
    if (persoon.RadixDetails) {
        const KaartDetails& d = *persoon.RadixDetails;
        if (d.RadixLabel)
            h.Label = d.RadixLabel;
        h.Hoogte = d.Hoogte.value_or(0.0);
        h.Vraag = d.Vraag;
        h.HeersersOverrideJson = d.HeersersOverrideJson;
        h.HeersersOverrideVersie = d.HeersersOverrideVersie;
        h.ZodiacSysteem = d.ZodiacSysteem;
        h.Ayanamsa = d.Ayanamsa;
        // The pointer is tested before the list is read. A missing or empty list leaves the notes
        // passed in by the caller in place, unlike VanAfgeleide, which takes over the details'
        // list even when it is empty.
        if (d.Notities && !d.Notities->empty())
            h.Notities = d.Notities;
    }
    return h;
}

// Compares the tuples from Leden, so a new member counts here and in the hash once it is added
// there.
bool GeplandeHoroscoop::operator==(const GeplandeHoroscoop& ander) const noexcept
{
    return RecordRegels::GelijkeLeden(Leden(), ander.Leden());
}

// Lists the members by hand in the order of Leden; a member added there does not appear here by
// itself.
QString GeplandeHoroscoop::NaarTekst() const
{
    return DiagnoseTekst(u"GeplandeHoroscoop")
        .Lid(u"Soort", Soort)
        .Lid(u"Label", Label)
        .Lid(u"MomentUtc", MomentUtc)
        .Lid(u"TijdzoneId", TijdzoneId)
        .Lid(u"Breedtegraad", Breedtegraad)
        .Lid(u"Lengtegraad", Lengtegraad)
        .Lid(u"Plaatsnaam", Plaatsnaam)
        .Lid(u"DirectieWaarde", DirectieWaarde)
        .Lid(u"DirectieMethode", DirectieMethode)
        .Lid(u"MomentZelfBerekend", MomentZelfBerekend)
        .Lid(u"Hoogte", Hoogte)
        .Lid(u"Vraag", Vraag)
        .Lid(u"HeersersOverrideJson", HeersersOverrideJson)
        .Lid(u"HeersersOverrideVersie", HeersersOverrideVersie)
        .Lid(u"Notities", Notities, u"BronNotitie")
        .Lid(u"Volgnummer", Volgnummer)
        .Lid(u"Ouder1", Ouder1)
        .Lid(u"Ouder2", Ouder2)
        .Lid(u"OudersExpliciet", OudersExpliciet)
        .Lid(u"ZodiacSysteem", ZodiacSysteem)
        .Lid(u"Ayanamsa", Ayanamsa)
        .Klaar();
}

// Must read the same members as operator==, since equal charts have to give equal hashes.
size_t qHash(const GeplandeHoroscoop& h, size_t seed) noexcept
{
    return RecordRegels::HashLeden(h.Leden(), seed);
}

} // namespace Kern
