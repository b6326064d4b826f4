#include "model/RegelBronLezer.h"

#include "basis/Fouten.h"
#include "basis/Sqlite.h"
#include "model/BronLeesFoutException.h"
#include "model/WerkbestandInhoud.h"

#include <QFileInfo>

namespace Kern {

std::unique_ptr<IBronInhoud> RegelBronLezer::Lees(const QString& pad, const std::optional<QString>& werkRoot,
                                                  int meldingDrempel, const QString& foutZin,
                                                  const QString& leegBericht, const Vul& vul)
{
    if (!QFileInfo(pad).isFile())
        throw BronLeesFoutException(QStringLiteral("Bestand niet gevonden: ") + pad);

    std::unique_ptr<Werkbestand> bestand =
        Werkbestand::MaakOfLeesfout([&] { return Werkbestand::InMap(werkRoot, meldingDrempel); });
    try {
        try {
            vul(*bestand);
        } catch (const InOutFout& fout) {
            throw BronLeesFoutException(foutZin + QStringLiteral(": ") + fout.Bericht(), std::current_exception());
        } catch (const SqliteFout&) {
            throw Werkbestand::NaarLeesfout(std::current_exception());
        }
        if (bestand->AantalPersonen() == 0)
            throw BronLeesFoutException(leegBericht);
        // Building the indexes of a large source can still run out of disk space;
        // the caller expects that as a failure of the working file too.
        Werkbestand::MaakOfLeesfout([&] { bestand->MaakIndexen(); });
    } catch (...) {
        bestand->Dispose();
        throw;
    }
    return std::make_unique<WerkbestandInhoud>(std::move(bestand), std::vector<BronMap>{}, false);
}

Reeks<QString> RegelBronLezer::Regels(QTextStream& lezer, const AnnuleringsToken& token)
{
    QTextStream* bron = &lezer;
    return Reeks<QString>::VanGenerator([bron, token]() {
        return Reeks<QString>::Generator([bron, token]() -> std::optional<QString> {
            QString regel;
            if (!bron->readLineInto(&regel))
                return std::nullopt;
            token.WerpAlsAangevraagd();
            return regel;
        });
    });
}

} // namespace Kern
