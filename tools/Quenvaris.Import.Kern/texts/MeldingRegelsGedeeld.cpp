/*
 * Checks notice kinds and makes the inserts that need no language. ControleerSoort lets the values
 * 0 up to AantalMeldingSoorten - 1 pass and hands the rest to WeigerSoort, which throws; the other
 * two turn an absent value into an empty string or "?".
 */
#include "texts/MeldingRegelsGedeeld.h"

#include "basis/Fouten.h"
#include "texts/AantalTekst.h"

namespace Kern::MeldingRegelsGedeeld {

void WeigerSoort(MeldingSoort soort, const QString& paramNaam)
{
    throw ArgumentBuitenBereikFout(paramNaam,
                                   QStringLiteral("Onbekende meldingsoort %1.").arg(static_cast<qint32>(soort)));
}

void ControleerSoort(MeldingSoort soort, const QString& paramNaam)
{
    const auto waarde = static_cast<qint32>(soort);
    // The upper bound is exclusive, since valid kinds also serve as zero-based array indexes.
    if (waarde < 0 || waarde >= AantalMeldingSoorten)
        WeigerSoort(soort, paramNaam);
}

QString Getal(std::optional<qint32> id)
{
    return id ? QString::number(*id) : QString();
}

QString RizivuzidaTabel(const std::optional<QString>& tabel, const QString& mappen, const QString& personen,
                        const QString& horoscopen)
{
    if (!tabel)
        return QStringLiteral("?");
    if (*tabel == QLatin1String("Persgrp"))
        return mappen;
    if (*tabel == QLatin1String("Person"))
        return personen;
    if (*tabel == QLatin1String("PersnHor"))
        return horoscopen;
    return *tabel;
}


} // namespace Kern::MeldingRegelsGedeeld
