/*
 * Offers the exchange writer as an export format and registers a factory for it. The factory asks
 * for the user's choice each time a format is made, whereas the settings suppliers it hands over
 * carry only the file path and read when they are called. Schrijf builds a fresh writer from those
 * suppliers for each export and passes it the stored choice.
 */
#include "exporting/ZodxExportFormaat.h"

#include "basis/Fouten.h"
#include "basis/Moment.h"
#include "exporting/ExportFormaatRegister.h"
#include "exporting/KernVersie.h"
#include "model/TijdzoneBepaler.h"
#include "settings/GlobaleCompositeHuizenLezer.h"
#include "settings/GlobaleGedirigeerdMcLezer.h"
#include "settings/GlobaleKnopenLezer.h"
#include "settings/GlobaleZonneboogHuizenLezer.h"

#include <memory>
#include <utility>

namespace Kern {

ZodxExportFormaat::ZodxExportFormaat(std::optional<HuizenSysteemKeuze> keuze,
                                     UitwisselSchrijver::TekstLeverancier compositeHuizen,
                                     UitwisselSchrijver::KnoopLeverancier knopen,
                                     UitwisselSchrijver::TekstLeverancier zonneboogHuizen,
                                     UitwisselSchrijver::TekstLeverancier gedirigeerdMc, bool voorAnderProgramma)
    : m_keuze(std::move(keuze))
    , m_compositeHuizen(std::move(compositeHuizen))
    , m_knopen(std::move(knopen))
    , m_zonneboogHuizen(std::move(zonneboogHuizen))
    , m_gedirigeerdMc(std::move(gedirigeerdMc))
    , m_voorAnderProgramma(voorAnderProgramma)
{
}

QString ZodxExportFormaat::Naam() const
{
    return QStringLiteral("Quenvaris EXchange Format (.zodx)");
}

QString ZodxExportFormaat::Extensie() const
{
    return QStringLiteral("zodx");
}

QString ZodxExportFormaat::Generator()
{
    return QStringLiteral("Quenvaris Exchange ") + KernVersie::Tekst();
}

std::vector<Melding> ZodxExportFormaat::Schrijf(IBronInhoud* inhoud, Stroom* doel, const AnnuleringsToken& ct)
{
    if (!inhoud)
        throw ArgumentNullFout(QStringLiteral("inhoud"));
    if (!doel)
        throw ArgumentNullFout(QStringLiteral("doel"));
    // The suppliers go in here in the reverse of this class's constructor order. Three of the four
    // share one type, so the compiler would not notice two of them swapped.
    const UitwisselSchrijver schrijver(m_gedirigeerdMc, m_zonneboogHuizen, m_knopen, m_compositeHuizen,
                                       TijdzoneBepaler{});
    return schrijver.SchrijfNaarStroom(inhoud, doel, Moment::UtcNu(), Generator(), m_voorAnderProgramma, m_keuze, ct);
}

void ZodxExportFormaat::Registreer(ExportFormaatRegister& formaten, std::function<Keuze()> keuze,
                                   const QString& instellingen)
{
    // Refused at registration, because an empty function would otherwise fail only when a format
    // is made.
    if (!keuze)
        throw ArgumentNullFout(QStringLiteral("keuze"));
    // The factory is called after this function has returned, so it owns its copies of both
    // values.
    formaten.Registreer(ExportFormaatRegister::Zodx, [keuze = std::move(keuze), instellingen] {
        // Asked once per format, so that the house system and the receiver come from the same
        // answer.
        const Keuze nu = keuze();
        return std::make_unique<ZodxExportFormaat>(
            nu.HuizenSysteem, [instellingen] { return GlobaleCompositeHuizenLezer::Lees(instellingen); },
            [instellingen] { return GlobaleKnopenLezer::Lees(instellingen); },
            [instellingen] { return GlobaleZonneboogHuizenLezer::Lees(instellingen); },
            [instellingen] { return GlobaleGedirigeerdMcLezer::Lees(instellingen); }, nu.VoorAnderProgramma);
    });
}

} // namespace Kern
