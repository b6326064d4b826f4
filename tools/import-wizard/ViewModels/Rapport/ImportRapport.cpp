/*
 * Builds the import report from an import's record and its notices. BouwRapportKop lays out the
 * header lines, with sections for the built-in time-zone data, the created items and the backup
 * only where they apply. BouwRapport takes such lines, adds the notices and joins the whole
 * through Regels. AlleRapportMeldingen strings the notices of up to three sources into one
 * sequence that is read lazily. All wording comes from the text table passed in, so the language
 * follows the caller's choice.
 */
#include "ViewModels/Rapport/ImportRapport.h"

#include "planning/PlanStroom.h"
#include "texts/RapportKop.h"
#include "texts/TekstOpbouw.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace Wizard::ImportRapport {

namespace {

const QString CrLf = QStringLiteral("\r\n");

std::optional<QString> BackupPad(const Kern::ImportVerslag& verslag)
{
    return verslag.Backup ? std::optional<QString>(verslag.Backup->Pad) : std::nullopt;
}

// The width of a label column: the longest label, but at least minstens. Labels of 5, 4 and 12
// characters with a minimum of 9 give 12; without the long one the result stays 9.
qint32 Breedte(std::initializer_list<QString> labels, qint32 minstens)
{
    qint32 breedte = minstens;
    for (const QString& label : labels)
        breedte = std::max(breedte, static_cast<qint32>(label.size()));
    return breedte;
}

// Three outcomes have a sentence of their own; the others show the explanation stored in the
// record. A completed import without counts takes that route too, because the sentence needs the
// figures in Geschreven.
QString Uitleg(const Kern::IImportTeksten& t, const Kern::ImportVerslag& verslag)
{
    switch (verslag.Uitkomst) {
    case Kern::ImportUitkomst::Voltooid: {
        if (!verslag.Geschreven)
            return verslag.Toelichting;
        const auto& g = *verslag.Geschreven;
        const QString voltooid = t.ImportVoltooid(g.Personen, g.Horoscopen, g.Mappen, BackupPad(verslag));
        if (verslag.IsIntegriteitInOrde())
            return voltooid;
        // Written, but damaged afterwards: the warning leads, so that this never
        // reads as a plain success.
        return t.IntegriteitNietInOrde(verslag.Integriteit->split(QLatin1Char('\n')), BackupPad(verslag))
            + QLatin1Char('\n') + voltooid;
    }
    case Kern::ImportUitkomst::Geannuleerd:
        return t.ImportGeannuleerd(BackupPad(verslag));
    case Kern::ImportUitkomst::SchijfVol:
        // When the record does not say which disk was full, the text speaks of the target
        // database's disk.
        return t.SchijfVolTijdensSchrijven(BackupPad(verslag),
                                           verslag.VolleSchijf.value_or(Kern::SchijfRol::Doeldatabase));
    default:
        return verslag.Toelichting;
    }
}

// A multi-line text as report lines, so that the whole report keeps CR LF.
void VoegToe(QStringList& regels, const QString& tekst)
{
    // Splitting on LF alone leaves a CR at the end of lines from CR LF text. It is removed here,
    // or the later join would write CR CR LF. An empty text still yields one empty line.
    for (QString regel : tekst.split(QLatin1Char('\n'))) {
        if (regel.endsWith(QLatin1Char('\r')))
            regel.chop(1);
        regels.append(regel);
    }
}

} // namespace

QStringList BouwRapportKop(const Kern::IImportTeksten& t, const Kern::ImportVerslag& verslag, const Kop& kop)
{
    const QString scheiding = t.KopScheiding();
    const bool integriteitFout = !verslag.IsIntegriteitInOrde();
    qint32 w = Breedte({t.RapportBron(), t.RapportDoel(), t.RapportUitkomst()}, 9);
    // The integrity label widens the column only when its line is printed, so a report without
    // that line is not aligned to a label nobody sees.
    if (integriteitFout)
        w = std::max(w, static_cast<qint32>(t.RapportIntegriteit().size()));

    QStringList regels;
    regels.append(t.RapportTitel(kop.StartTijd));
    regels.append(QString(60, QLatin1Char('=')));
    regels.append(QString());
    regels.append(Kern::RapportKop::Regel(t.RapportBron(), w, scheiding, kop.BronBestand));
    regels.append(Kern::RapportKop::Regel(t.RapportDoel(), w, scheiding, kop.DoelDatabase));
    // A refused guard names what refused it; a check that failed must not read as
    // a running main program.
    const QString uitkomst = verslag.Uitkomst == Kern::ImportUitkomst::QuenvarisDraait && verslag.Slot
            && *verslag.Slot != Kern::SlotUitkomst::Verkregen
        ? t.UitkomstSlotNaam(*verslag.Slot)
        : t.UitkomstNaam(verslag.Uitkomst);
    regels.append(Kern::RapportKop::Regel(t.RapportUitkomst(), w, scheiding, uitkomst));
    // A header entry is a single line, so only the text before the first line break goes here. For
    // a completed import with counts, Uitleg passes on all the lines.
    if (integriteitFout)
        regels.append(Kern::RapportKop::Regel(t.RapportIntegriteit(), w, scheiding,
                                              verslag.Integriteit->section(QLatin1Char('\n'), 0, 0)));
    regels.append(QString());
    VoegToe(regels, Uitleg(t, verslag));
    if (kop.TzdbIngebouwd) {
        regels.append(QString());
        regels.append(t.RapportTzdbIngebouwd());
    }
    // Depends on the counts being there, not on the outcome, so any record that carries them gets
    // this section. Its labels have a column width of their own, at least 14.
    if (verslag.Geschreven) {
        const auto& g = *verslag.Geschreven;
        const qint32 w2 = Breedte({t.RapportNieuweMappen(), t.RapportPersonen(), t.RapportHoroscopen()}, 14);
        const QString inspringing = QStringLiteral("  ");
        // Counts as the language writes them, as on the page.
        const auto aantal = [&t](qint64 n) { return Kern::TekstOpbouw::N0(t.Cultuur(), n); };
        regels.append(QString());
        regels.append(t.RapportAangemaakt());
        regels.append(inspringing
                      + Kern::RapportKop::Regel(t.RapportNieuweMappen(), w2, scheiding, aantal(g.Mappen)));
        regels.append(inspringing
                      + Kern::RapportKop::Regel(t.RapportPersonen(), w2, scheiding, aantal(g.Personen)));
        regels.append(inspringing
                      + Kern::RapportKop::Regel(t.RapportHoroscopen(), w2, scheiding, aantal(g.Horoscopen)));
    }
    if (verslag.Backup) {
        regels.append(QString());
        regels.append(t.RapportBackup());
        regels.append(QStringLiteral("  ") + verslag.Backup->Pad);
        regels.append(QStringLiteral("  ") + t.RapportBackupUitleg());
    }
    return regels;
}

QString RapportMeldingRegel(const Kern::IImportTeksten& t, const Kern::Melding& melding)
{
    return QStringLiteral("  [") + t.MeldingSoortNaam(melding.Soort) + QStringLiteral("] ") + t.MeldingRegel(melding);
}

QString BouwRapport(const Kern::IImportTeksten& t, const QStringList& kopRegels,
                    const std::vector<Kern::Melding>& meldingen, qint64 totaal)
{
    QStringList regels = kopRegels;
    // The total decides, not the size of the list: with a total of 0 the list is ignored. With
    // 1000 notices passed and a total of 2500, the heading says 2500 and the cut-off line follows
    // the last notice.
    if (totaal > 0) {
        regels.append(QString());
        // The heading takes a 32-bit count, so a larger total is held at the maximum instead of
        // wrapping to a negative number. The cut-off line receives the total in full.
        regels.append(t.RapportWaarschuwingen(
            static_cast<qint32>(std::min<qint64>(totaal, std::numeric_limits<qint32>::max()))));
        for (const auto& melding : meldingen)
            regels.append(RapportMeldingRegel(t, melding));
        if (static_cast<qint64>(meldingen.size()) < totaal)
            regels.append(t.RapportMeldingenAfgekapt(static_cast<qint32>(meldingen.size()), totaal));
    }
    return Regels(regels);
}

Kern::Reeks<Kern::Melding> AlleRapportMeldingen(const Kern::PlanDroogloop* plan,
                                                const std::optional<Kern::SchrijfResultaat>& geschreven)
{
    std::vector<Kern::Reeks<Kern::Melding>> delen;
    if (plan != nullptr)
        delen.push_back(plan->Meldingen());
    if (geschreven && geschreven->Meldingen)
        delen.push_back(Kern::Reeks<Kern::Melding>::VanLijst(*geschreven->Meldingen));
    // The overflowed notices live in the plan's own store, so without a plan they cannot be
    // listed, even when the count says they exist.
    if (geschreven && geschreven->MeldingenInOverloop > 0 && plan != nullptr) {
        // The store is asked only when a pass gets this far.
        delen.push_back(Kern::Reeks<Kern::Melding>([plan]() {
            return plan->Opslag().Meldingen(Kern::PlanStroom::Schrijf).MaakTeller();
        }));
    }
    using Generator = Kern::Reeks<Kern::Melding>::Generator;
    return Kern::Reeks<Kern::Melding>::VanGenerator([delen = std::move(delen)]() -> Generator {
        // Each call of the outer lambda makes a new position and reader, so two passes do not
        // disturb each other. They sit behind shared pointers because the inner lambda's captures
        // are const, and because a unique_ptr captured directly would make it impossible to copy.
        auto deel = std::make_shared<std::size_t>(0);
        auto teller = std::make_shared<std::unique_ptr<Kern::Teller<Kern::Melding>>>();
        return [delen, deel, teller]() -> std::optional<Kern::Melding> {
            while (*deel < delen.size()) {
                if (!*teller)
                    *teller = delen[*deel].MaakTeller();
                if ((*teller)->Volgende())
                    return (*teller)->Huidig();
                // The finished reader is dropped before the index moves on, so the next turn opens
                // the next part. An empty part passes the same way: parts of 2, 0 and 3 notices
                // give five notices and then the end.
                teller->reset();
                ++*deel;
            }
            return std::nullopt;
        };
    });
}

QString Regels(const QStringList& regels)
{
    return regels.join(CrLf);
}

} // namespace Wizard::ImportRapport
