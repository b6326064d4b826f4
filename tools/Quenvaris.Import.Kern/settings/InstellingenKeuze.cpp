/*
 * Resolves a two-way setting in stages: the state of the file, then the member, then its value as
 * text or as a number.
 */
#include "settings/InstellingenKeuze.h"

#include "settings/InstellingenBestand.h"

namespace Kern {

std::optional<QString> InstellingenKeuze::Lees(const QString& pad, QStringView naam, const Keuze& nul,
                                               const Keuze& een)
{
    const InstellingenBestand::Inhoud inhoud = InstellingenBestand::Lees(pad);
    if (inhoud.staat == InstellingenBestand::Staat::Ontbreekt)
        return nul.second;
    if (inhoud.staat == InstellingenBestand::Staat::Onleesbaar)
        return std::nullopt;

    const JsonWaarde* waarde = InstellingenBestand::Eigenschap(inhoud.wortel, naam);
    if (waarde == nullptr)
        return nul.second;
    if (waarde->Type() == JsonWaarde::Soort::Tekst) {
        for (const Keuze* keuze : {&nul, &een}) {
            if (waarde->Tekst().compare(keuze->first, Qt::CaseInsensitive) == 0)
                return keuze->second;
        }
        return std::nullopt;
    }
    const std::optional<qint32> nummer = InstellingenBestand::Geheel(*waarde);
    // A value that is no plain integer leaves `nummer` empty, which equals neither 0 nor 1, so
    // null, true and 1.0 end at none just as 2 does.
    if (nummer == 0)
        return nul.second;
    if (nummer == 1)
        return een.second;
    return std::nullopt;
}

} // namespace Kern
