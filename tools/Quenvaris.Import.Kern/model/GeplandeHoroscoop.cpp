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
    const auto waarde = static_cast<qint32>(soort);
    if (waarde < 0 || waarde >= AantalBronHoroscoopSoorten)
        throw ArgumentBuitenBereikFout(QStringLiteral("soort"), QStringLiteral("Onbekende BronHoroscoopSoort."));
    return namen[static_cast<size_t>(waarde)];
}

bool GeplandeHoroscoop::operator==(const GeplandeHoroscoop& ander) const noexcept
{
    return RecordRegels::GelijkeLeden(Leden(), ander.Leden());
}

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

size_t qHash(const GeplandeHoroscoop& h, size_t seed) noexcept
{
    return RecordRegels::HashLeden(h.Leden(), seed);
}

} // namespace Kern
