/*
 * Recognises AAF files from their first lines and reads them into a working file. Herkent only
 * looks and answers yes or no. Lees does the full import: decoded lines go through AafOntleder,
 * whose callbacks store persons and notices in the working file as they come.
 */
#include "textformats/AafBron.h"

#include "basis/Fouten.h"
#include "model/RegelBronLezer.h"
#include "textformats/AafOntleder.h"
#include "textformats/StroomApparaat.h"

#include <QFile>
#include <QFileInfo>

namespace Kern {

AafBron::AafBron(std::optional<QString> werkRoot)
    : m_werkRoot(std::move(werkRoot))
{
}

bool AafBron::Herkent(const QString& pad) const
{
    // Turns away folders, devices and pipes before opening; opening a pipe could block.
    if (!QFileInfo(pad).isFile())
        return false;
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return false;
    QTextStream lezer(&bestand);
    // Latin-1 can decode every byte, so the look never fails on encoding; a byte-order mark still
    // switches to Unicode.
    lezer.setEncoding(QStringConverter::Latin1);
    lezer.setAutoDetectUnicode(true);
    int gelezen = 0;
    try {
        for (const QString& regel : RegelBronLezer::Regels(lezer, {}, HerkenRegelGrens)) {
            // The length test comes first, because the indexing and sliced(2, 3) need five
            // characters. "#A93:" and "#a93:" both match.
            if (regel.size() >= 5 && (regel[1] == u'A' || regel[1] == u'a') && regel.startsWith(u'#') &&
                QStringView(regel).sliced(2, 3) == u"93:")
                return true;
            if (++gelezen == 100)
                break;
        }
    } catch (const BronLeesFoutException&) {
        // A failure while looking means "not recognised" and doesn't reach the caller.
        return false;
    } catch (const InOutFout&) {
        return false;
    }
    return false;
}

std::unique_ptr<IBronInhoud> AafBron::LeesPaginasAsync(const QString& pad, IVoortgang* voortgang,
                                                       const AnnuleringsToken& token) const
{
    // Calls Lees directly, starting no thread or task of its own.
    return Lees(pad, voortgang, token);
}

std::unique_ptr<IBronInhoud> AafBron::Lees(const QString& pad, IVoortgang* voortgang,
                                           const AnnuleringsToken& token) const
{
    return RegelBronLezer::Lees(
        pad, m_werkRoot, MeldingDrempel, QStringLiteral("Kon het AAF-bestand niet lezen"),
        QStringLiteral("Er staan geen AAF-records in dit bestand."), [&](Werkbestand& werkbestand) {
            // Latin-1 unless a byte-order mark names a Unicode encoding or the
            // file is UTF-8 throughout.
            LeesTekstbestand(pad, voortgang, true, QStringLiteral("AAF"), token, [&](QTextStream& lezer) {
                AafOntleder::Ontleed(
                    RegelBronLezer::Regels(lezer, token, GrootsteRegel),
                    [&](const BronPersoon& persoon) { werkbestand.VoegPersoonToe(persoon); },
                    [&](const std::vector<Melding>& meldingen) { werkbestand.Voeg(MeldingStroom::Bron, meldingen); });
            });
        },
        FoutReden::GeenAafRecords);
}

} // namespace Kern
