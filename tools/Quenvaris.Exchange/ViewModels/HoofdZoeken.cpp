// The person search of the export selection: a delayed search on a worker,
// of which only the latest shows its results.

#include "ViewModels/HoofdViewModel.h"

#include "ViewModels/SelectiePersoonRij.h"

#include "ViewModels/Kit/Grens.h"

#include "basis/Fouten.h"
#include "model/PersoonOpzoekerExtensies.h"

#include <QThreadPool>
#include <QTimer>

#include <algorithm>

namespace Quenvaris::Exchange {

namespace {

// One more than is shown tells whether there are more.
constexpr qint32 ZoekGevraagd = HoofdViewModel::ZoekMaximum + 1;

// Lets a person through when they are in no folder or in an accessible one. The filter shares
// ownership of the access data, so it can be used on a worker after the caller has returned.
Kern::IPersoonOpzoeker::KopFilter ToegangsFilter(std::shared_ptr<const Kern::MapToegankelijkheid> toegang)
{
    return [toegang = std::move(toegang)](const Kern::PersoonKop& kop) {
        return !kop.MapId || toegang->IsToegankelijk(*kop.MapId);
    };
}

} // namespace

// Fills the search functions the view model holds. Both ways of searching, the direct one below
// and ZoekAsync, go through ZoekPersonen, so it has to be set before the first search.
void HoofdViewModel::InstalleerZoeken()
{
    ZoekPersonen = [](const Kern::IBronInhoud* inhoud, const QString& tekst, qint32 max,
                      const Kern::IPersoonOpzoeker::KopFilter& filter, const Kern::AnnuleringsToken& token) {
        return Kern::PersoonOpzoekerExtensies::ZoekPersonen(inhoud, tekst, max, filter, token);
    };
    ZoekTekstIsLeeg = [this] { return m_zoekTekst.trimmed().isEmpty(); };
    // Clears the text directly and not through setZoekTekst, so OnZoekTekstChanged does not run.
    // Stopping comes first, as an earlier search could otherwise still put its results in the
    // emptied list.
    WisZoektocht = [this] {
        StopZoektocht();
        if (!m_zoekTekst.isEmpty()) {
            m_zoekTekst.clear();
            Q_EMIT zoekTekstChanged();
        }
        ToonZoekResultaten({});
    };
    // Searches at once on the calling thread, without the delay. When ProbeerWerkbestand reports a
    // failure the shown results stay as they were; an empty text, no source or failed access data
    // gives an empty list.
    VoerZoektochtUit = [this] {
        StopZoektocht();
        const QString tekst = m_zoekTekst.trimmed();
        std::vector<Kern::PersoonKop> koppen;
        if (!tekst.isEmpty() && m_bron && !m_toegangMislukt) {
            auto filter = ToegangsFilter(std::make_shared<Kern::MapToegankelijkheid>(*m_toegankelijkheid));
            if (!ProbeerWerkbestand([&] {
                    koppen = ZoekPersonen(m_bron.get(), tekst, ZoekGevraagd, filter, {});
                }))
                return;
        }
        ToonZoekResultaten(koppen);
    };
}

QString HoofdViewModel::zoekMeerTekst() const
{
    return ExchangeTeksten().ZoekMeerDanGetoond(ZoekMaximum);
}

void HoofdViewModel::setZoekTekst(const QString& tekst)
{
    Wizard::VanuitQml(
        [&] {
            // Compares the text untrimmed: going from "jan" to "jan " starts a new search,
            // although the trimmed text it looks for is the same.
            if (tekst == m_zoekTekst)
                return;
            m_zoekTekst = tekst;
            Q_EMIT zoekTekstChanged();
            OnZoekTekstChanged();
        },
        ToonFout());
}

// Ends every search and blocks until the workers are done, so it must run before the source they
// read is released.
void HoofdViewModel::StopZoektocht()
{
    // Makes a waiting timer or a finished worker recognise itself as outdated, even if its
    // callback is already on its way.
    ++m_zoekGeneratie;
    if (m_zoekAnnulering) {
        m_zoekAnnulering->Annuleer();
        m_zoekAnnulering.reset();
    }
    // The worker reads the working file: nothing may release it before the
    // worker has seen the cancellation and left.
    for (const auto& werker : m_zoekWerkers)
        werker.Wacht();
    // Emptying this list can change ZoekLoopt too, while ZetZoekWachtend stays silent when nothing
    // was waiting. Hence the separate signal at the end.
    m_zoekWerkers.clear();
    ZetZoekWachtend(false);
    Q_EMIT isWerkBezigChanged();
}

// A search counts as running from the delay until its worker is done. Outdated workers count as
// well, because they may still be reading the source.
bool HoofdViewModel::ZoekLoopt() const
{
    return m_zoekWachtend
           || std::any_of(m_zoekWerkers.begin(), m_zoekWerkers.end(),
                          [](const auto& werker) { return !werker.IsKlaar(); });
}

void HoofdViewModel::ZetZoekWachtend(bool wachtend)
{
    if (wachtend == m_zoekWachtend)
        return;
    m_zoekWachtend = wachtend;
    Q_EMIT isWerkBezigChanged();
}

// Cancels the previous search but does not wait for its worker, unlike StopZoektocht, so typing is
// not held up. That worker stays in m_zoekWerkers until it is done.
void HoofdViewModel::OnZoekTekstChanged()
{
    if (m_zoekAnnulering)
        m_zoekAnnulering->Annuleer();
    m_zoekAnnulering.reset();
    const qint32 generatie = ++m_zoekGeneratie;
    const QString tekst = m_zoekTekst.trimmed();
    if (tekst.isEmpty() || !m_bron || m_toegangMislukt) {
        ZetZoekWachtend(false);
        ToonZoekResultaten({});
        return;
    }
    auto bron = std::make_shared<Kern::AnnuleringsBron>();
    m_zoekAnnulering = bron;
    ZetZoekWachtend(true);
    // The worker gets a copy of the access data, so later changes to m_toegankelijkheid do not
    // touch a running search.
    ZoekAsync(generatie, tekst, std::move(bron), std::make_shared<Kern::MapToegankelijkheid>(*m_toegankelijkheid));
}

void HoofdViewModel::ZoekAsync(qint32 generatie, QString tekst, std::shared_ptr<Kern::AnnuleringsBron> bron,
                               std::shared_ptr<const Kern::MapToegankelijkheid> toegang)
{
    // If the text changes while search 4 is waiting, the number becomes 5; the timer of 4 then
    // sees the difference and returns without touching the waiting flag, which now belongs to 5.
    // With this as context, the timer does not fire after the view model is destroyed.
    QTimer::singleShot(ZoekVertraging, this, [this, generatie, tekst, bron, toegang] {
        // A later search owns the waiting; this one only ends its own.
        if (generatie != m_zoekGeneratie)
            return;
        if (bron->IsAangevraagd() || !m_bron) {
            ZetZoekWachtend(false);
            return;
        }
        // Only finished workers may leave the list, since StopZoektocht waits for those that are
        // in it.
        std::erase_if(m_zoekWerkers, [](const auto& werker) { return werker.IsKlaar(); });
        Wizard::Taak<std::vector<Kern::PersoonKop>> werk;
        // A plain pointer into the source: it stays valid only because StopZoektocht waits for the
        // workers before the source goes.
        const Kern::IBronInhoud* inhoud = m_bron.get();
        // No exception may escape into the thread pool, so each one is kept in the task and
        // handled where the result is taken.
        QThreadPool::globalInstance()->start(
            [werk, zoek = ZoekPersonen, inhoud, tekst, filter = ToegangsFilter(toegang), token = bron->Token()] {
                try {
                    werk.Zet(zoek(inhoud, tekst, ZoekGevraagd, filter, token));
                } catch (...) {
                    werk.ZetFout(std::current_exception());
                }
            });
        // Listed before the waiting flag drops, so ZoekLoopt has no moment in which it returns
        // false. From here on StopZoektocht can also wait for this worker.
        m_zoekWerkers.push_back(werk);
        // The worker carries the search on: the work never pauses in between.
        m_zoekWachtend = false;
        werk.Dan(this, [this, generatie](const Wizard::Taak<std::vector<Kern::PersoonKop>>& klaar) {
            // Whatever becomes of its result, this worker no longer reads.
            Q_EMIT isWerkBezigChanged();
            // An older search drops its result and its failure alike.
            if (generatie != m_zoekGeneratie) {
                klaar.GooiWeg();
                return;
            }
            // The number still matches, so this is the cancellation source of this very search and
            // not that of a newer one.
            m_zoekAnnulering.reset();
            try {
                ToonZoekResultaten(klaar.Neem());
            } catch (const Kern::GeannuleerdFout&) {
            } catch (const std::exception& fout) {
                // Whatever stopped the latest search also stops the selection
                // until it is computed again.
                Wizard::Bewaakt([&] { ZetSelectieFout(fout); }, {});
            } catch (...) {
                Wizard::VangAf(std::current_exception(), {});
            }
        });
    });
}

// Shows at most ZoekMaximum rows and uses the one extra hit only to tell that there are more: if
// the maximum were 50, 51 hits would give 50 rows and set m_zoekHeeftMeer.
void HoofdViewModel::ToonZoekResultaten(const std::vector<Kern::PersoonKop>& koppen)
{
    // Has to come first and also covers the empty result: Vervang is skipped when there are no new
    // rows.
    LaatPersonenLos(m_zoekResultaten);
    const bool meer = koppen.size() > static_cast<std::size_t>(ZoekMaximum);
    std::vector<std::unique_ptr<QObject>> rijen;
    for (const auto& kop : koppen) {
        if (rijen.size() == static_cast<std::size_t>(ZoekMaximum))
            break;
        rijen.push_back(NieuwePersoonRij(kop.Id, kop.Naam, kop.MapId));
    }
    if (!rijen.empty())
        m_zoekResultaten->Vervang(std::move(rijen));
    m_zoekHeeftMeer = meer;
    if (m_zoekResultaten->aantal() > 0)
        VernieuwStaat();
    Q_EMIT zoekResultatenChanged();
}

} // namespace Quenvaris::Exchange
