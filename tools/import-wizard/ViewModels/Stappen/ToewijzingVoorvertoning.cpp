// The text file's mapping record, the preview of the whole file under it, the
// final read that makes the file the wizard's content, and the routines that
// reject the file or clear the text path.

#include "ViewModels/Kit/Grens.h"
#include "ViewModels/Kit/RijenModel.h"
#include "ViewModels/Stappen/AnalyseStap.h"
#include "ViewModels/Stappen/BronStap.h"
#include "ViewModels/Stappen/TekstKolomWeergave.h"
#include "ViewModels/Stappen/ToewijzingStap.h"

#include "basis/Fouten.h"
#include "model/BronInhoudExtensies.h"
#include "model/WerkbestandInhoud.h"
#include "textformats/TekstBronLezer.h"
#include "texts/MeldingSamenvatting.h"

#include <QStringListModel>

#include <limits>
#include <new>

namespace Wizard {

namespace {

// Page size handed to AllePersonen when the preview has to inspect the persons one by one.
constexpr int PaginaGrootte = 1000;

// The program's own errors carry their message as a QString; what() of other exceptions is read as
// text in the local 8-bit encoding.
QString Bericht(const std::exception& fout)
{
    if (const auto* eigen = dynamic_cast<const Kern::Fout*>(&fout))
        return eigen->Bericht();
    return QString::fromLocal8Bit(fout.what());
}

// Call this only from inside a catch handler: std::current_exception() keeps the original failure
// as the cause and would be null elsewhere.
Kern::BronLeesFoutException Onverwacht(const std::exception& fout)
{
    return Kern::BronLeesFoutException(Kern::BronLeesFoutException::Onverwacht, Bericht(fout), 0, 0, Bericht(fout),
                                       std::current_exception());
}

} // namespace

// Runs on the worker for both the preview and the final read, so it takes everything it needs as
// parameters. A reader set on the wizard replaces the standard one and gets the same mapping, line
// limit, token and progress.
std::unique_ptr<Kern::IBronInhoud> ToewijzingStap::LeesTekst(const WizardViewModel::TekstLezerFunctie& lezer,
                                                             Kern::Stroom* stroom,
                                                             const Kern::TekstToewijzing& toewijzing,
                                                             const Kern::AnnuleringsToken& token,
                                                             Kern::IVoortgang* voortgang)
{
    if (lezer)
        return lezer(stroom, toewijzing, GrootsteRegel, token, voortgang);
    return Kern::TekstBronLezer::LeesStroom(stroom, &toewijzing, BlokGrootte, std::nullopt,
                                            Kern::Werkbestand::StandaardMeldingDrempel, GrootsteRegel, token,
                                            voortgang);
}

// The mapping as the page stands now, or nothing when there is no path, when the exploration does
// not match the chosen split, or when the fixed widths do not parse or are empty. The preview and
// the final read both start from this result and do no reading without it.
std::optional<Kern::TekstToewijzing> ToewijzingStap::BouwTekstToewijzing() const
{
    if (!m_pad)
        return std::nullopt;
    // Column indices of one split never map the fields of another: until the
    // exploration of the chosen delimiter and character set is in, there is
    // no mapping.
    if (!VerkenningPastBijKeuze())
        return std::nullopt;
    Kern::TekstToewijzing toewijzing;
    switch (m_keuze) {
    case TekstScheidingstekenKeuze::VasteBreedte: {
        auto breedtes = OntleedKolombreedtes(m_breedteInvoer);
        if (!breedtes || breedtes->empty())
            return std::nullopt;
        toewijzing.Indeling = Kern::TekstIndeling::VasteBreedte {std::move(*breedtes)};
        break;
    }
    case TekstScheidingstekenKeuze::Puntkomma:
        toewijzing.Indeling = Kern::TekstIndeling::MetScheidingsteken(u';');
        break;
    case TekstScheidingstekenKeuze::Tab:
        toewijzing.Indeling = Kern::TekstIndeling::MetScheidingsteken(u'\t');
        break;
    case TekstScheidingstekenKeuze::Komma:
        toewijzing.Indeling = Kern::TekstIndeling::MetScheidingsteken(u',');
        break;
    }
    // Ignored columns are left out, while the others keep their own kolomIndex, so ignoring a
    // column in the middle does not shift the ones after it.
    for (QObject* object : m_kolommen->Rijen()) {
        const auto* rij = static_cast<const TekstKolomWeergave*>(object);
        if (rij->Soort() != Kern::TekstVeldSoort::Negeren)
            toewijzing.Kolommen.push_back({rij->kolomIndex(), rij->Soort(), rij->omkerenTeken()});
    }
    toewijzing.Tekenset = HuidigeTekenset();
    toewijzing.HeeftKopregel = m_heeftKopregel;
    toewijzing.DatumVolgorde = m_datumVolgorde;
    return toewijzing;
}

bool ToewijzingStap::IsZelfdeToewijzing(const Kern::TekstToewijzing& a, const std::optional<Kern::TekstToewijzing>& b)
{
    // Every field by value: a layout, a column list and a date order are equal
    // when they would read the file the same way.
    return b && a.HeeftKopregel == b->HeeftKopregel && a.Tekenset == b->Tekenset
        && a.DatumVolgorde == b->DatumVolgorde && a.Indeling == b->Indeling && a.Kolommen == b->Kolommen;
}

// The count is kept in 64 bits and cut off here for the int property: 3,000,000,000 persons give
// 2,147,483,647 instead of a wrapped, negative number.
int ToewijzingStap::tekstAantalGelezenPersonen() const
{
    return static_cast<int>(std::min<qint64>(TekstAantalGelezenPersonen, std::numeric_limits<int>::max()));
}

QString ToewijzingStap::tekstPreviewSamenvatting() const
{
    const auto& t = m_wizard.Teksten();
    return TekstAantalGelezenPersonen < 1 ? t.ToewijzingGeenPersonen()
                                          : t.ToewijzingAantalPersonen(tekstAantalGelezenPersonen());
}

// The signal follows the assignment, so a listener reads the new count; setting the same count
// again signals nothing.
void ToewijzingStap::ZetAantal(qint64 aantal)
{
    if (aantal == TekstAantalGelezenPersonen)
        return;
    TekstAantalGelezenPersonen = aantal;
    Q_EMIT tekstAantalGelezenPersonenChanged();
}

// The groups, the read flag and the count are reset before VulTekstMeldingen, because
// RedenZonderPersonen looks at the flag and the count. The summary signal goes out even when the
// count was already 0 and ZetAantal stayed silent.
void ToewijzingStap::LeegVoorvertoning()
{
    m_groepen.clear();
    m_voorvertoningGelezen = false;
    ZetAantal(0);
    VulTekstMeldingen();
    Q_EMIT tekstPreviewSamenvattingChanged();
}

// Gives the first reason that applies, from the mapping down to the rows: unreadable widths, then
// missing columns, then no usable row. It is empty without a path or as soon as one person is
// counted.
QString ToewijzingStap::RedenZonderPersonen() const
{
    if (!m_pad || TekstAantalGelezenPersonen > 0)
        return QString();
    const auto& t = m_wizard.Teksten();
    const auto toewijzing = BouwTekstToewijzing();
    if (!toewijzing) {
        // Without a mapping because the widths do not parse; not while the
        // exploration of a new split is on its way.
        if (m_keuze == TekstScheidingstekenKeuze::VasteBreedte && VerkenningPastBijKeuze())
            return t.ToewijzingKolombreedtesOnleesbaar();
        return QString();
    }
    // A person is counted only with a date, a latitude and a longitude.
    QStringList ontbrekend;
    // Collects every missing field for a single message: a mapping with only a date column names
    // both the latitude and the longitude.
    for (const auto soort : {Kern::TekstVeldSoort::Datum, Kern::TekstVeldSoort::Breedtegraad,
                             Kern::TekstVeldSoort::Lengtegraad})
        if (!toewijzing->EersteVanSoort(soort))
            ontbrekend.append(t.TekstVeldSoortNaam(soort));
    if (!ontbrekend.isEmpty())
        return t.ToewijzingKolommenOntbreken(ontbrekend);
    // The rows can be blamed only after a preview has finished; before that, a count of 0 just
    // means that nothing has been read yet.
    return m_voorvertoningGelezen ? t.ToewijzingGeenLeesbareRij() : QString();
}

// Rebuilds the whole list in the current language: the reason for having no persons comes first,
// then one line per group of notices.
void ToewijzingStap::VulTekstMeldingen()
{
    QStringList regels;
    if (const QString reden = RedenZonderPersonen(); !reden.isEmpty())
        regels.append(reden);
    for (const auto& groep : m_groepen)
        regels.append(AnalyseStap::GroepRegel(m_wizard.Teksten(), groep));
    m_meldingen->setStringList(regels);
}

void ToewijzingStap::StartTekstPreview()
{
    // A re-exploration is on its way: its end rebuilds the columns from the
    // new split and starts the preview with every choice made meanwhile. A
    // preview now would cancel it, and the old columns would stay.
    if (m_wizard.Bezigheid() == WizardBezigheid::Verkennen)
        return;
    // The running task is kept on the wizard, since this method returns before the preview is
    // done.
    m_wizard.LopendeVoorvertoning = VerversTekstPreviewAsync();
}

// Takes over content that BevestigEnLees has read but can no longer use, because the operation was
// superseded or the mapping changed. Null is ignored.
void ToewijzingStap::GooiInhoudWeg(std::shared_ptr<Kern::IBronInhoud> inhoud)
{
    if (!inhoud)
        return;
    // A working file is never deleted on the UI thread: the clean-up holds
    // the last reference, or this frame could release it should the clean-up
    // finish first.
    m_wizard.OpruimenNaLopendeBewerkingen([inhoud = std::move(inhoud)]() mutable { inhoud.reset(); });
}

// Reads the whole file on a worker with the current mapping and brings back only a count and the
// grouped notices. The continuation puts these on the page if no newer operation has taken over.
// Without a mapping there is nothing to read, and the old result is cleared at once.
Taak<Niets> ToewijzingStap::VerversTekstPreviewAsync()
{
    const auto toewijzing = BouwTekstToewijzing();
    if (!toewijzing || !m_pad) {
        // Only an exploration or a preview is cancelled here, as its result would no longer fit
        // the page; other work, such as the final read, goes on.
        const auto bezig = m_wizard.Bezigheid();
        if (bezig == WizardBezigheid::Verkennen || bezig == WizardBezigheid::Voorvertonen)
            m_wizard.Annuleer();
        LeegVoorvertoning();
        Q_EMIT m_wizard.kanVooruitChanged();
        return Taak<Niets>::Klaar({});
    }
    std::shared_ptr<WizardViewModel::Bewerking> bewerking = m_wizard.StartBewerking(WizardBezigheid::Voorvertonen);
    // No operation was granted, so the page keeps what it shows.
    if (!bewerking)
        return Taak<Niets>::Klaar({});
    // The worker gets copies of all it uses and does not capture this, so choices made on the page
    // meanwhile cannot change a read that is under way.
    const auto token = bewerking->Token();
    const auto voortgang = m_wizard.MaakVoortgang(bewerking->Generatie());
    const auto stand = m_stand;
    const QString pad = *m_pad;
    const auto lezer = m_wizard.TekstLezer;
    auto werk = m_wizard.OpAchtergrond(
        [pad, toewijzing = *toewijzing, stand, lezer, token, voortgang]() {
            // The stream is declared before the content and so outlives it. Both are released on
            // the worker when this function ends; the final read therefore opens and reads the
            // file again.
            auto stroom = OpenTekstbestand(pad);
            auto inhoud = LeesTekst(lezer, stroom.get(), toewijzing, token, voortgang.get());
            // Checked after the read, so that a change made to the file during the reading is
            // noticed too.
            if (stand)
                stand->ControleerOngewijzigd(pad, QStringLiteral("tekst"));
            VoorvertoningUitkomst uitkomst;
            token.WerpAlsAangevraagd();
            auto* werkbestand = dynamic_cast<Kern::WerkbestandInhoud*>(inhoud.get());
            if (werkbestand) {
                // The working file keeps the flag per person: one count instead
                // of decoding every person a second time.
                uitkomst.Aantal = werkbestand->TelBruikbarePersonen();
            } else {
                // Other content has no stored count, so each person is fetched and tested; the
                // token is checked per person to let a cancellation through in a long file.
                for (const auto& persoon : Kern::BronInhoudExtensies::AllePersonen(inhoud.get(), PaginaGrootte)) {
                    token.WerpAlsAangevraagd();
                    if (persoon.HeeftBruikbareGeboortegegevens())
                        ++uitkomst.Aantal;
                }
            }
            token.WerpAlsAangevraagd();
            // Only a working file supplies notices here; for other content the groups stay empty.
            if (werkbestand)
                uitkomst.Groepen = Kern::MeldingSamenvatting::Groepeer(werkbestand->Bestand().AlleMeldingen(), token);
            return uitkomst;
        },
        token);
    return werk.Daarna(this, [this, bewerking](const Taak<VoorvertoningUitkomst>& taak) {
        // Nothing that goes wrong here may pass unseen: no one awaits this task.
        Bewaakt([&] {
            // A newer operation has its own generation, and then this outcome, good or bad, may
            // not touch the page.
            const bool huidig = m_wizard.IsHuidig(bewerking->Generatie());
            try {
                // Neem hands over the result or throws what the worker threw, which is why
                // cancellation and read errors are caught below.
                auto uitkomst = taak.Neem();
                if (huidig) {
                    // The count, groups and read flag must all be in place before the notices are
                    // rebuilt, or the list would give a reason that no longer holds.
                    ZetAantal(uitkomst.Aantal);
                    m_groepen = std::move(uitkomst.Groepen);
                    m_voorvertoningGelezen = true;
                    VulTekstMeldingen();
                    Q_EMIT tekstPreviewSamenvattingChanged();
                    Q_EMIT m_wizard.kanVooruitChanged();
                }
            } catch (const Kern::GeannuleerdFout&) {
                // If a newer operation caused the cancellation, the page belongs to that one and
                // is not emptied.
                if (huidig)
                    LeegVoorvertoning();
                Q_EMIT m_wizard.kanVooruitChanged();
            } catch (const Kern::BronLeesFoutException& fout) {
                if (huidig)
                    WijsTekstbestandAf(fout);
            } catch (const std::exception& fout) {
                if (huidig)
                    WijsTekstbestandAf(Onverwacht(fout));
            }
            bewerking->Dispose();
        }, ToonHier());
    });
}

// Reads the file once more, now to keep the content. The task gives true only when that content
// has become the wizard's; a missing mapping, a refused start, a cancellation, a failure or a
// mapping changed meanwhile gives false.
Taak<bool> ToewijzingStap::BevestigEnLees()
{
    const auto toewijzing = BouwTekstToewijzing();
    if (!toewijzing || !m_pad)
        return Taak<bool>::Klaar(false);
    std::shared_ptr<WizardViewModel::Bewerking> bewerking = m_wizard.StartBewerking(WizardBezigheid::Lezen);
    if (!bewerking)
        return Taak<bool>::Klaar(false);
    const auto token = bewerking->Token();
    const auto voortgang = m_wizard.MaakVoortgang(bewerking->Generatie());
    const auto stand = m_stand;
    const QString pad = *m_pad;
    const auto lezer = m_wizard.TekstLezer;
    auto werk = m_wizard.OpAchtergrond(
        [pad, toewijzing = *toewijzing, stand, lezer, token, voortgang]() -> std::shared_ptr<Kern::IBronInhoud> {
            auto stroom = OpenTekstbestand(pad);
            // The content goes with this scope when the check fails.
            std::shared_ptr<Kern::IBronInhoud> inhoud = LeesTekst(lezer, stroom.get(), toewijzing, token,
                                                                  voortgang.get());
            if (stand)
                stand->ControleerOngewijzigd(pad, QStringLiteral("tekst"));
            return inhoud;
        },
        token);
    // The mapping that was read with travels along in gebruikt, to be compared with the page when
    // the read is done.
    return werk.Daarna(this, [this, bewerking, gebruikt = *toewijzing](
                                 const Taak<std::shared_ptr<Kern::IBronInhoud>>& taak) {
        const bool huidig = m_wizard.IsHuidig(bewerking->Generatie());
        bool gelezen = false;
        try {
            auto inhoud = taak.Neem();
            // A superseded read may still have produced content, which then has to be cleaned up
            // rather than just dropped here.
            if (!huidig) {
                GooiInhoudWeg(std::move(inhoud));
            } else if (IsZelfdeToewijzing(gebruikt, BouwTekstToewijzing())) {
                // Both numbers are taken before the move, since inhoud is empty after ZetInhoud
                // has taken it over.
                const qint64 personen = inhoud->AantalPersonen();
                const auto mappen = static_cast<qint64>(inhoud->Mappen().size());
                m_wizard.ZetInhoud(std::move(inhoud));
                // The folder names are generated after ZetInhoud, when the new content is the
                // wizard's.
                m_wizard.analyse()->GenereerMapnamen(QStringLiteral("Tekst"));
                m_wizard.bron()->ZetTekstSamenvatting(personen, mappen);
                gelezen = true;
            } else {
                // The user changed the mapping meanwhile: what was read is not
                // what the page shows.
                GooiInhoudWeg(std::move(inhoud));
                // The read is ended first, so that the preview of the changed mapping starts as an
                // operation of its own.
                bewerking->Dispose();
                StartTekstPreview();
            }
        } catch (const Kern::GeannuleerdFout&) {
        } catch (const Kern::BronLeesFoutException& fout) {
            if (huidig)
                WijsTekstbestandAf(fout);
        } catch (const std::bad_alloc&) {
            // bad_alloc is a std::exception too: its handler must stand before the general one, or
            // the message about memory would never be shown.
            if (huidig)
                WijsTekstbestandAf(Kern::BronLeesFoutException(
                    Kern::BronLeesFoutException::GeheugenTekort,
                    QStringLiteral("Het bestand past niet in het beschikbare geheugen."), 0, 0, std::nullopt,
                    std::current_exception()));
        } catch (const std::exception& fout) {
            if (huidig)
                WijsTekstbestandAf(Onverwacht(fout));
        }
        // After a changed mapping this is the second call for the same operation, so Dispose has
        // to tolerate being repeated.
        bewerking->Dispose();
        return gelezen;
    });
}

// Sends the user back to the source page with the error. The text path and the content are cleared
// before the step changes, so that page does not open on remains of the rejected file.
void ToewijzingStap::WijsTekstbestandAf(const Kern::BronLeesFoutException& fout)
{
    WisTekstPijplijn();
    m_wizard.ZetInhoud(nullptr);
    m_wizard.bron()->ToonLeesFout(fout);
    m_wizard.ZetStap(WizardStap::Bron);
    Q_EMIT m_wizard.kanVooruitChanged();
    Q_EMIT m_wizard.stapTitelChanged();
}

void ToewijzingStap::WisTekstPijplijn()
{
    // The path goes first: without it BouwTekstToewijzing gives nothing, so whatever reacts to the
    // signals below cannot build a mapping from half-cleared state.
    ZetPad(std::nullopt);
    m_stand.reset();
    m_verkenning.reset();
    m_detectie.reset();
    m_kopDoorGebruiker = false;
    m_datumVolgorde.reset();
    // The rows are disconnected before they are replaced, so none of their signals can reach this
    // step while the list is being emptied.
    for (QObject* rij : m_kolommen->Rijen())
        rij->disconnect(this);
    m_kolommen->Vervang({});
    for (QObject* optie : m_datumOpties->Rijen())
        optie->disconnect(this);
    m_datumOpties->Vervang({});
    ZetDatumMoetBevestigd(false);
    ZetDatumToelichting(QString());
    m_groepen.clear();
    m_voorvertoningGelezen = false;
    m_meldingen->setStringList({});
    ZetAantal(0);
    // These signals come last, when every field they draw on has been cleared.
    Q_EMIT tekstPreviewSamenvattingChanged();
    Q_EMIT toewijzingTekensetToelichtingChanged();
    Q_EMIT toewijzingScheidingstekenIsOnzekerChanged();
}

} // namespace Wizard
