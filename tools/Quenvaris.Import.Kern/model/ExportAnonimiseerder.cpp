/*
 * Builds neutral names and anonymised copies of persons and charts; the input is taken by const
 * reference and stays as it was. The caller hands out the numbers, so it must use the same number
 * for a person here and in the NaamVervanger if labels are to match.
 */
#include "model/ExportAnonimiseerder.h"

namespace Kern {

QString ExportAnonimiseerder::NeutraleNaam(qint64 nummer)
{
    return QStringLiteral("Persoon ") + QString::number(nummer);
}

QString ExportAnonimiseerder::NeutraleMapNaam(qint64 nummer)
{
    return QStringLiteral("Map ") + QString::number(nummer);
}

BronPersoon ExportAnonimiseerder::AnonimiseerPersoon(const BronPersoon& persoon, qint64 nummer)
{
    BronPersoon kopie = persoon;
    kopie.Voornaam = QStringLiteral("Persoon");
    kopie.Tussenvoegsels.reset();
    // The number takes the place of the family name, so the full name for 12 equals
    // NeutraleNaam(12).
    kopie.Achternaam = QString::number(nummer);
    kopie.Notities.reset();
    if (kopie.RadixDetails) {
        kopie.RadixDetails->Notities = nullptr;
        kopie.RadixDetails->RadixLabel.reset();
    }
    return kopie;
}

BronHoroscoop ExportAnonimiseerder::AnonimiseerHoroscoop(const BronHoroscoop& horoscoop, qint64 nummer,
                                                        const NaamVervanger& vervanger)
{
    BronHoroscoop kopie = horoscoop;
    if (kopie.Details)
        kopie.Details->Notities = nullptr;
    if (kopie.Soort == BronHoroscoopSoort::Uurhoek) {
        kopie.Label = QStringLiteral("Uurhoek ") + QString::number(nummer);
        if (kopie.Details)
            kopie.Details->Vraag.reset();
    } else if (kopie.Label && !kopie.Label->isEmpty()) {
        // Absent and empty labels skip this and stay as they are.
        kopie.Label = vervanger.Vervang(*kopie.Label);
    }
    return kopie;
}

} // namespace Kern
