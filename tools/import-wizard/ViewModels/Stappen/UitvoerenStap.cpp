/*
 * Runs the import plan on a worker, keeps its outcome and turns that into a report to show or
 * save. VoerUit stores either a report or an exception, then has the notices collected, and only
 * then marks the step as completed. The report text is built on request from that stored state and
 * the current language. Saving is a separate operation: a path is chosen first, then a worker
 * writes the file, with all the notices instead of the limited list kept for the page.
 */
#include "ViewModels/Stappen/UitvoerenStap.h"

#include "ViewModels/ImportUitvoerAanvraag.h"
#include "ViewModels/Kit/Grens.h"
#include "ViewModels/Stappen/DoelStap.h"
#include "ViewModels/WizardViewModel.h"

#include "basis/Fouten.h"
#include "basis/KorteTypeNaam.h"
#include "basis/Spoor.h"
#include "basis/Stroom.h"
#include "exporting/ExportBestandsSchrijver.h"
#include "model/TzdbControle.h"
#include "texts/MeldingSamenvatting.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

namespace Wizard {

namespace {

// The failure as type and message, traced once; what the report and the save
// error show of it.
QString Beschrijf(std::exception_ptr fout, QString* bericht = nullptr)
{
    // Rethrowing is the way to sort the failure by type, so fout may not be null. bericht gets the
    // bare message without the type and stays untouched for an exception of an unknown type, which
    // callers must allow for.
    try {
        std::rethrow_exception(fout);
    } catch (const Kern::Fout& f) {
        if (bericht != nullptr)
            *bericht = f.Bericht();
        const QString tekst = Kern::FoutTekst(f);
        Kern::Spoor::Fout(QStringLiteral("[Wizard] ") + tekst);
        return tekst;
    } catch (const std::exception& f) {
        if (bericht != nullptr)
            *bericht = QString::fromUtf8(f.what());
        const QString tekst = Kern::FoutTekst(f);
        Kern::Spoor::Fout(QStringLiteral("[Wizard] ") + tekst);
        return tekst;
    } catch (...) {
        Kern::Spoor::Fout(QStringLiteral("[Wizard] Onbekende fout."));
        return QStringLiteral("Onbekende fout.");
    }
}


// Encodes as UTF-8 without a byte order mark. The length passed on is that of the encoded bytes,
// not of the characters: "é" counts as 2.
void Schrijf(Kern::Stroom& stroom, const QString& tekst)
{
    const QByteArray bytes = tekst.toUtf8();
    stroom.Schrijf(bytes.constData(), bytes.size());
}

} // namespace

UitvoerenStap::UitvoerenStap(WizardViewModel& wizard)
    : StapToestand(wizard)
{
    // Every status other than Uitgebreid counts as built in.
    TzdbIngebouwd = [] { return Kern::TzdbControle::Status() != Kern::TzdbStatus::Uitgebreid; };
    VoerUitAsync = [this] { return VoerUit(); };
    RapportOpslaanAsync = [this] { return SlaRapportOp(); };
    // Both texts are put together in the current language whenever they are asked for, so after a
    // language switch a signal is enough to renew them.
    TekstenGewijzigd = [this] {
        Q_EMIT rapportChanged();
        Q_EMIT rapportOpslaanFoutTekstChanged();
    };
}

Taak<Niets> UitvoerenStap::VoerUit()
{
    const Kern::PlanDroogloop* plan = m_wizard.Plan();
    if (plan == nullptr)
        return Taak<Niets>::Klaar({});
    std::shared_ptr<WizardViewModel::Bewerking> bewerking = m_wizard.StartBewerking(WizardBezigheid::Schrijven);
    if (!bewerking)
        return Taak<Niets>::Klaar({});

    // The previous outcome is cleared only after the operation has been granted; a refused start
    // leaves the earlier report standing.
    ZetIsVoltooid(false);
    ZetRapportOpslaanFout(std::nullopt);
    m_verslag.reset();
    m_uitvoerFout = nullptr;
    m_uitvoerFoutTekst.clear();
    m_startTijd = Nu();
    m_bronBestand = m_wizard.doel()->BronBestand();

    ImportUitvoerAanvraag aanvraag;
    // The plan and the texts are passed as bare pointers, so both must stay alive until the worker
    // is done.
    aanvraag.Plan = plan;
    aanvraag.DoelDatabase = m_wizard.doel()->DoelDatabase;
    aanvraag.BackupMap = ImportUitvoerAanvraag::BackupMapVoor(aanvraag.DoelDatabase);
    aanvraag.TijdstipUtc = Kern::DatumTijd::UtcNu();
    aanvraag.Teksten = &m_wizard.Teksten();
    aanvraag.BronBytes = m_wizard.doel()->BronBestandGrootte();
    aanvraag.Voortgang = m_wizard.MaakVoortgang(bewerking->Generatie());
    aanvraag.Ct = bewerking->Token();

    // The executor watches the token itself: its task always runs, so that a
    // cancelled import still comes back as its report.
    auto uitvoerder = m_wizard.Uitvoerder;
    auto taak = m_wizard.OpAchtergrond([uitvoerder, aanvraag] { return uitvoerder(aanvraag); }, {});
    return taak.DaarnaTaak(this, [this, bewerking](const Taak<Kern::ImportVerslag>& klaar) {
        try {
            m_verslag = klaar.Neem();
            ZetIsGeslaagd(m_verslag->IsGeslaagd());
        } catch (const Kern::GeannuleerdFout&) {
            // A cancellation that arrives as an exception becomes an ordinary report, so showing
            // and saving need no separate case for it.
            Kern::ImportVerslag verslag;
            verslag.Uitkomst = Kern::ImportUitkomst::Geannuleerd;
            verslag.Toelichting = m_wizard.Teksten().ImportGeannuleerd(std::nullopt);
            m_verslag = std::move(verslag);
            ZetIsGeslaagd(false);
        } catch (...) {
            // The exception marks the run as failed, and its description is kept beside it because
            // rapport() may be asked for it many times while the failure is traced just once.
            m_uitvoerFout = std::current_exception();
            m_uitvoerFoutTekst = Beschrijf(m_uitvoerFout);
            ZetIsGeslaagd(false);
        }
        // The step is completed only after the notices are in, so whoever reacts to the signals
        // finds the whole report. The operation stays open until then.
        return VerzamelRapportMeldingenAsync().Daarna(this, [this, bewerking](const Taak<Niets>&) {
            ZetIsVoltooid(true);
            Q_EMIT rapportChanged();
            Q_EMIT m_wizard.kanVooruitChanged();
            bewerking->Dispose();
        });
    });
}

Taak<Niets> UitvoerenStap::VerzamelRapportMeldingenAsync()
{
    using Samenvatting = std::pair<std::vector<Kern::Melding>, qint64>;
    // Whatever fails here leaves the report without notices, never without
    // its end: the page must always get its report and its way on.
    auto mislukt = [this](std::exception_ptr fout) {
        m_meldingen.clear();
        m_totaal = 0;
        Beschrijf(fout);
    };
    try {
        // After a failed run there is no report, and the notices are then gathered without a write
        // result.
        auto meldingen = ImportRapport::AlleRapportMeldingen(
            m_wizard.Plan(), m_verslag ? m_verslag->Geschreven : std::optional<Kern::SchrijfResultaat>());
        // No token is passed, so the notices are collected after a cancelled import as well. The
        // worker returns a limited list plus the total, which can be larger than that list.
        auto taak = m_wizard.OpAchtergrond(
            [meldingen] { return Kern::MeldingSamenvatting::EersteEnTotaal(meldingen, ImportRapport::MaxMeldingen); },
            {});
        return taak.Daarna(this, [this, mislukt](const Taak<Samenvatting>& klaar) {
            try {
                auto [eerste, totaal] = klaar.Neem();
                m_meldingen = std::move(eerste);
                m_totaal = totaal;
            } catch (...) {
                mislukt(std::current_exception());
            }
        });
    } catch (...) {
        // Catches what fails before the task exists, while the inner handler catches what the
        // worker threw. Both end in a finished task, so the continuation in VoerUit still runs.
        mislukt(std::current_exception());
        return Taak<Niets>::Klaar({});
    }
}

ImportRapport::Kop UitvoerenStap::Kop() const
{
    ImportRapport::Kop kop;
    kop.StartTijd = m_startTijd;
    kop.BronBestand = m_bronBestand;
    kop.DoelDatabase = m_wizard.doel()->DoelDatabase;
    // An unset function counts as false instead of being called.
    kop.TzdbIngebouwd = TzdbIngebouwd && TzdbIngebouwd();
    return kop;
}

QStringList UitvoerenStap::BouwRapportKop(const Kern::ImportVerslag& verslag) const
{
    return ImportRapport::BouwRapportKop(m_wizard.Teksten(), verslag, Kop());
}

QString UitvoerenStap::BouwRapport(const Kern::ImportVerslag& verslag) const
{
    return ImportRapport::BouwRapport(m_wizard.Teksten(), BouwRapportKop(verslag), m_meldingen, m_totaal);
}

// A failure goes before a report, and before the first run the text is empty.
QString UitvoerenStap::rapport() const
{
    if (m_uitvoerFout)
        return m_wizard.Teksten().OnverwachteFout() + QStringLiteral("\r\n") + m_uitvoerFoutTekst;
    if (m_verslag)
        return BouwRapport(*m_verslag);
    return {};
}

QString UitvoerenStap::rapportOpslaanFoutTekst() const
{
    return m_opslaanFout ? m_wizard.Teksten().RapportOpslaanMislukt(*m_opslaanFout) : QString();
}

Taak<Niets> UitvoerenStap::SlaRapportOp()
{
    if (!m_wizard.RapportBestandKiezer)
        return Taak<Niets>::Klaar({});
    // In the format MM is the month and mm the minutes: 5 March 2024 at 14:07 gives a name ending
    // in 20240305-1407.txt.
    const QString naam
        = QStringLiteral("rizivuzida-import-") + Nu().toString(QStringLiteral("yyyyMMdd-HHmm")) + QStringLiteral(".txt");
    return m_wizard.RapportBestandKiezer(naam).DaarnaTaak(this, [this](const Taak<std::optional<QString>>& gekozen) {
        const auto pad = gekozen.Neem();
        // No path means that no file was chosen; no operation is started and an earlier save error
        // stays visible.
        if (!pad)
            return Taak<Niets>::Klaar({});
        return RapportOpslaanBewerkingAsync(*pad);
    });
}

Taak<Niets> UitvoerenStap::RapportOpslaanBewerkingAsync(const QString& pad)
{
    std::shared_ptr<WizardViewModel::Bewerking> bewerking = m_wizard.StartBewerking(WizardBezigheid::Opslaan);
    if (!bewerking)
        return Taak<Niets>::Klaar({});
    ZetRapportOpslaanFout(std::nullopt);
    Taak<Niets> schrijven;
    try {
        // An exception thrown while the write is being prepared becomes a failed task, so the
        // continuation below reports it and ends the operation in the same way as a failure on the
        // worker.
        schrijven = SchrijfRapportAsync(pad, bewerking->Token());
    } catch (...) {
        schrijven = Taak<Niets>::Mislukt(std::current_exception());
    }
    return schrijven.Daarna(this, [this, bewerking](const Taak<Niets>& klaar) {
        // Fout() looks at the failure without throwing it, so the code below runs straight on to
        // Dispose.
        const auto fout = klaar.Fout();
        // A cancelled save shows nothing; the atomic writer left no file.
        if (fout && !IsGeannuleerd(fout)) {
            QString bericht;
            Beschrijf(fout, &bericht);
            // The failure is traced in any case but shown only while this save is the current
            // operation. The general text stands in when Beschrijf had no message to give.
            if (m_wizard.IsHuidig(bewerking->Generatie()))
                ZetRapportOpslaanFout(bericht.isEmpty() ? m_wizard.Teksten().OnverwachteFout() : bericht);
        }
        bewerking->Dispose();
    });
}

Taak<Niets> UitvoerenStap::SchrijfRapportAsync(const QString& pad, const Kern::AnnuleringsToken& token)
{
    // Without a report the file gets the same text as the page, built here before the worker
    // starts because rapport() reads this step's fields.
    if (m_uitvoerFout || !m_verslag) {
        const QString tekst = rapport();
        return m_wizard.OpAchtergrond(
            [pad, tekst, token] {
                Kern::ExportBestandsSchrijver::SchrijfAtomair(
                    pad, [&](Kern::Stroom& stroom) { Schrijf(stroom, tekst); }, token);
            },
            token);
    }
    // Everything the file needs is taken here, on the UI thread; the worker
    // reads the notices afresh, all of them, one line at a time.
    const QString kop = ImportRapport::Regels(BouwRapportKop(*m_verslag));
    // Only the pointer is copied, so the texts must outlive the write.
    const Kern::IImportTeksten* teksten = &m_wizard.Teksten();
    const qint64 totaal = m_totaal;
    const auto meldingen = ImportRapport::AlleRapportMeldingen(m_wizard.Plan(), m_verslag->Geschreven);
    return m_wizard.OpAchtergrond(
        [pad, kop, teksten, totaal, meldingen, token] {
            Kern::ExportBestandsSchrijver::SchrijfAtomair(
                pad,
                [&](Kern::Stroom& stroom) {
                    Schrijf(stroom, kop);
                    // The total is also 0 when collecting the notices failed; the file then ends
                    // after the header.
                    if (totaal <= 0)
                        return;
                    // The text takes a 32-bit number, so a larger total is cut off at
                    // 2,147,483,647 instead of wrapping.
                    Schrijf(stroom, QStringLiteral("\r\n\r\n")
                                + teksten->RapportWaarschuwingen(static_cast<qint32>(
                                    std::min<qint64>(totaal, std::numeric_limits<qint32>::max()))));
                    // The token is checked before each line, so a long list can be cancelled
                    // halfway; the exception leaves through SchrijfAtomair.
                    for (const auto& melding : meldingen) {
                        token.WerpAlsAangevraagd();
                        Schrijf(stroom, QStringLiteral("\r\n") + ImportRapport::RapportMeldingRegel(*teksten, melding));
                    }
                },
                token);
        },
        token);
}

void UitvoerenStap::ZetIsVoltooid(bool voltooid)
{
    if (voltooid == IsVoltooid)
        return;
    IsVoltooid = voltooid;
    Q_EMIT isVoltooidChanged();
    Q_EMIT m_wizard.kanVooruitChanged();
}

void UitvoerenStap::ZetIsGeslaagd(bool geslaagd)
{
    if (geslaagd == m_isGeslaagd)
        return;
    m_isGeslaagd = geslaagd;
    Q_EMIT isGeslaagdChanged();
}

// The text and the flag for its presence are separate properties, so both are signalled. Clearing
// an error that is not there signals nothing.
void UitvoerenStap::ZetRapportOpslaanFout(const std::optional<QString>& melding)
{
    if (melding == m_opslaanFout)
        return;
    m_opslaanFout = melding;
    Q_EMIT rapportOpslaanFoutTekstChanged();
    Q_EMIT heeftRapportOpslaanFoutChanged();
}

} // namespace Wizard
