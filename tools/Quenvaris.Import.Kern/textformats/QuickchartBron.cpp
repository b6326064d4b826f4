/*
 * Recognises Quick*Chart files by the length of their lines and imports them into a working file.
 * Recognition and import both take their lines from QuickchartOntleder::RegelsUitStroom, so they
 * agree on what a line is. During import the parser hands persons and notices to callbacks, which
 * store them in the working file that RegelBronLezer supplies.
 */
#include "textformats/QuickchartBron.h"

#include "basis/Fouten.h"
#include "model/RegelBronLezer.h"
#include "textformats/QuickchartOntleder.h"
#include "textformats/StroomApparaat.h"

#include <QFile>
#include <QFileInfo>

namespace Kern {

QuickchartBron::QuickchartBron(std::optional<QString> werkRoot)
    : m_werkRoot(std::move(werkRoot))
{
}

bool QuickchartBron::Herkent(const QString& pad) const
{
    if (!QFileInfo(pad).isFile())
        return false;
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return false;
    // The lines as the reader takes them, so that a line is measured in the
    // bytes its columns are counted in, also after a byte-order mark.
    QTextStream lezer(&bestand);
    lezer.setEncoding(QStringConverter::Latin1);
    // With detection on, a UTF-16 or UTF-32 mark would switch the decoding, and a character would
    // no longer stand for one byte.
    lezer.setAutoDetectUnicode(false);
    int geteld = 0;
    try {
        for (const QString& regel : QuickchartOntleder::RegelsUitStroom(lezer, {}, HerkenRegelGrens)) {
            // Only lines of length zero are passed over; a line of spaces is measured like a
            // record.
            if (regel.isEmpty())
                continue;
            if (regel.size() != 100 && regel.size() != 101)
                return false;
            // Twenty measured lines settle the answer, so a large file is not read to its end.
            if (++geteld == 20)
                break;
        }
    } catch (const BronLeesFoutException&) {
        return false;
    } catch (const InOutFout&) {
        return false;
    }
    // A file without a single measured line is not recognised, nor is one whose stream ended in an
    // error.
    return geteld > 0 && lezer.status() == QTextStream::Ok;
}

std::unique_ptr<IBronInhoud> QuickchartBron::LeesPaginasAsync(const QString& pad, IVoortgang* voortgang,
                                                              const AnnuleringsToken& token) const
{
    return Lees(pad, voortgang, token);
}

std::unique_ptr<IBronInhoud> QuickchartBron::Lees(const QString& pad, IVoortgang* voortgang,
                                                  const AnnuleringsToken& token) const
{
    return RegelBronLezer::Lees(
        pad, m_werkRoot, MeldingDrempel, QStringLiteral("Kon het Quick*Chart-bestand niet lezen"),
        QStringLiteral("Er staan geen bruikbare Quick*Chart-regels in dit bestand."), [&](Werkbestand& werkbestand) {
            LeesTekstbestand(pad, voortgang, false, QStringLiteral("Quick*Chart"), token, [&](QTextStream& lezer) {
                QuickchartOntleder::Ontleed(
                    QuickchartOntleder::RegelsUitStroom(lezer, token),
                    [&](const BronPersoon& persoon) { werkbestand.VoegPersoonToe(persoon); },
                    [&](const std::vector<Melding>& meldingen) { werkbestand.Voeg(MeldingStroom::Bron, meldingen); });
            });
        },
        FoutReden::GeenQuickchartRegels);
}

} // namespace Kern
