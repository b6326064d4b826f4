#pragma once

#include "exchange/HuizenSysteemKeuze.h"
#include "exchange/UitwisselSchrijver.h"
#include "model/IExportFormaat.h"

#include <QString>

#include <functional>
#include <optional>

namespace Kern {

class ExportFormaatRegister;

// The exchange format as an export: the exchange writer over the selected
// content, with the main program's calculation settings and the receiver and
// house system the user chose.
class ZodxExportFormaat final : public IExportFormaat {
public:
    // `keuze` is none for a second installation of the main program unless the
    // user chose a house system there too. The suppliers give the main
    // program's settings (GlobaleCompositeHuizenLezer and the like).
    ZodxExportFormaat(std::optional<HuizenSysteemKeuze> keuze, UitwisselSchrijver::TekstLeverancier compositeHuizen,
                      UitwisselSchrijver::KnoopLeverancier knopen, UitwisselSchrijver::TekstLeverancier zonneboogHuizen,
                      UitwisselSchrijver::TekstLeverancier gedirigeerdMc, bool voorAnderProgramma);

    // "Quenvaris EXchange Format (.zodx)".
    QString Naam() const override;
    // "zodx".
    QString Extensie() const override;
    // "Quenvaris Exchange " and this library's version (major.minor.build).
    static QString Generator();

    // Writes the document with the current time as its generation moment.
    std::vector<Melding> Schrijf(IBronInhoud* inhoud, Stroom* doel, const AnnuleringsToken& ct) override;

    // What the export screen has chosen when an export starts.
    struct Keuze {
        bool VoorAnderProgramma = true;
        std::optional<HuizenSysteemKeuze> HuizenSysteem;
    };

    // Registers the format under "zodx": each format made takes the choice of
    // that moment and reads the main program's settings file `instellingen`
    // (the default file when null) at each export. A missing `keuze` raises
    // ArgumentNullFout naming "keuze".
    static void Registreer(ExportFormaatRegister& formaten, std::function<Keuze()> keuze,
                           const QString& instellingen = {});

private:
    std::optional<HuizenSysteemKeuze> m_keuze;
    UitwisselSchrijver::TekstLeverancier m_compositeHuizen;
    UitwisselSchrijver::KnoopLeverancier m_knopen;
    UitwisselSchrijver::TekstLeverancier m_zonneboogHuizen;
    UitwisselSchrijver::TekstLeverancier m_gedirigeerdMc;
    bool m_voorAnderProgramma;
};

} // namespace Kern
