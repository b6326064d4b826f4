// The source step: which file is read, which source reads it, and what the
// page says about the outcome. Every file access runs on the load's worker.

#include "ViewModels/Stappen/BronStap.h"

#include "ViewModels/Kit/Grens.h"
#include "ViewModels/Stappen/AnalyseStap.h"
#include "ViewModels/Stappen/ProgrammaStap.h"
#include "ViewModels/Stappen/ToewijzingStap.h"
#include "ViewModels/WizardViewModel.h"

#include "basis/Fouten.h"
#include "exchange/ZodxInformatie.h"
#include "model/Bronprogramma.h"
#include "model/FoutHerkenning.h"
#include "textformats/TekstBronLezer.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <limits>
#include <new>

namespace Wizard {

namespace {

constexpr qint64 KopGrootte = 8192;

// Limits a count to 0 through 2147483647, so 3 billion becomes 2147483647 and -1 becomes 0, where
// a bare cast would change the value.
qint32 Afgekapt(qint64 aantal)
{
    return static_cast<qint32>(std::clamp<qint64>(aantal, 0, std::numeric_limits<qint32>::max()));
}

Taak<Niets> Klaar()
{
    return Taak<Niets>::Klaar({});
}

Kern::BronLeesFoutException Onverwacht(const QString& bericht, std::exception_ptr binnen)
{
    return Kern::BronLeesFoutException(Kern::BronLeesFoutException::Onverwacht, bericht, 0, 0, bericht,
                                       std::move(binnen));
}

// The read failure a failure of the load shows as; none for a cancellation.
std::optional<Kern::BronLeesFoutException> AlsLeesFout(std::exception_ptr fout)
{
    // Needs a non-null exception. The handlers run from specific to general: bad_alloc is itself a
    // std::exception, so below that handler it would show as an unexpected failure instead of a
    // lack of memory.
    try {
        std::rethrow_exception(fout);
    } catch (const Kern::GeannuleerdFout&) {
        return std::nullopt;
    } catch (const Kern::BronLeesFoutException& f) {
        return f;
    } catch (const std::bad_alloc&) {
        return Kern::BronLeesFoutException(Kern::BronLeesFoutException::GeheugenTekort,
                                           BronStap::GeheugenTekortBericht(), 0, 0, std::nullopt, fout);
    } catch (const Kern::Fout& f) {
        return Onverwacht(f.Bericht(), fout);
    } catch (const std::exception& f) {
        return Onverwacht(QString::fromUtf8(f.what()), fout);
    } catch (...) {
        return Onverwacht(QStringLiteral("Onbekende fout."), fout);
    }
}


} // namespace

// Which source took the file, found on the load's worker.
struct BronStap::Herkenning {
    // An index into the list of sources the worker was given, not into all registered ones; empty
    // when no source took the file.
    std::optional<std::size_t> bron;
    // Looked at only after every source has declined the file, so it stays false when `bron` is
    // set.
    bool tekstAchtig = false;
};

// What the load's worker hands back: the content and its counts.
struct BronStap::Gelezen {
    std::shared_ptr<Kern::IBronInhoud> inhoud;
    qint32 personen = 0;
    qint32 mappen = 0;
    qint32 horoscopen = 0;
    qint32 wezen = 0;
};

QString BronStap::GeheugenTekortBericht()
{
    return QStringLiteral("Het bestand past niet in het beschikbare geheugen.");
}

BronStap::BronStap(WizardViewModel& wizard)
    : StapToestand(wizard)
{
    ToonLeesFout = [this](const Kern::BronLeesFoutException& fout) { ZetLeesFout(fout); };
    ZetTekstSamenvatting = [this](qint64 personen, qint64 mappen) { ZetTekstAantallen(personen, mappen); };
    BladerenAsync = [this]() -> Taak<Niets> {
        if (!m_wizard.BronBestandKiezer)
            return Klaar();
        // A chooser that fails shows on the page like a file that cannot be read.
        const auto toonKiezerFout = [this](std::exception_ptr fout) {
            // A cancelled chooser changes nothing: the source loaded before stays.
            if (IsGeannuleerd(fout))
                return;
            WisTekstPijplijn();
            m_wizard.ZetInhoud(nullptr);
            m_status = BronStatus::LeesFout;
            m_leesFout = AlsLeesFout(fout);
            MeldUitkomst();
        };
        Taak<std::optional<QString>> keuze;
        // The chooser can fail in two ways: by throwing here, before there is a task, or through
        // its task, which Neem below reports. Both end in toonKiezerFout.
        try {
            keuze = m_wizard.BronBestandKiezer();
        } catch (...) {
            toonKiezerFout(std::current_exception());
            return Klaar();
        }
        return keuze.DaarnaTaak(this, [this, toonKiezerFout](const Taak<std::optional<QString>>& gekozen) {
            std::optional<QString> pad;
            try {
                pad = gekozen.Neem();
            } catch (...) {
                toonKiezerFout(std::current_exception());
                return Klaar();
            }
            if (!pad)
                return Klaar();
            // Cleared first because BronBestandGekozen can be replaced: one that starts no load
            // then gives a finished task, not the task of an earlier load.
            m_lading = Klaar();
            BronBestandGekozen(*pad);
            return m_lading;
        });
    };
    BronBestandGekozen = [this](const QString& pad) {
        // Cleared before the load starts, so a file the user picked is not announced as found
        // automatically.
        ZetAutomatischGevonden(false);
        m_lading = LaadBronAsync(pad);
    };
    // The texts are built whenever they are read, so new texts need only these signals for the
    // page to fetch them again.
    TekstenGewijzigd = [this] {
        Q_EMIT bronSamenvattingChanged();
        Q_EMIT bronFoutChanged();
        Q_EMIT bestandUitlegChanged();
        Q_EMIT zodxLinkFoutChanged();
        Q_EMIT bronAutomatischGevondenTekstChanged();
    };
    // toonZodxLink depends on the wizard's current step, which changes outside this class.
    connect(&m_wizard, &WizardViewModel::stapChanged, this, &BronStap::toonZodxLinkChanged);
}

BronStap::Bronnen BronStap::RelevanteBronnen() const
{
    const auto& sleutel = m_wizard.programma()->GekozenProgramma;
    const auto& alle = m_wizard.ImportBronnen();
    if (!sleutel)
        return alle;
    const auto& programmas = Kern::Bronprogramma::Alle();
    const auto programma = std::find_if(programmas.begin(), programmas.end(),
                                        [&](const Kern::Bronprogramma& p) { return p.Sleutel == *sleutel; });
    // A key without an entry in the program list narrows nothing.
    if (programma == programmas.end())
        return alle;
    Bronnen relevant;
    for (const auto& bron : alle)
        if (programma->Omvat(*bron))
            relevant.push_back(bron);
    return relevant;
}

// Works in stages: a worker finds out what the file is, then `lees` loads it through the source
// that took it or `tekst` starts the text path, and `afsluiten` closes the load. Every stage first
// checks that its generation is still the current one, so a load that was replaced cannot
// overwrite the state of the newer one.
Taak<Niets> BronStap::LaadBronAsync(const QString& pad)
{
    std::shared_ptr<WizardViewModel::Bewerking> bewerking = m_wizard.StartBewerking(WizardBezigheid::Lezen);
    // Without an operation nothing has been touched yet, so the present source and its outcome
    // stay.
    if (!bewerking)
        return Klaar();
    const auto token = bewerking->Token();
    m_status = BronStatus::Bezig;
    m_leesFout.reset();
    m_gekozenBron.reset();
    ZetBronBestand(pad);
    m_wizard.ZetInhoud(nullptr);
    m_personen = m_mappen = m_horoscopen = m_wezen = 0;
    WisTekstPijplijn();
    // Sent once the old content, counts and failure are gone, so the page does not show the new
    // file with the previous file's outcome.
    MeldUitkomst();

    // Ends the load: shows its outcome, then lets the text path start its
    // preview, which the running read would refuse.
    const auto afsluiten = [this, bewerking](std::exception_ptr fout) {
        if (fout) {
            WisTekstPijplijn();
            m_wizard.ZetInhoud(nullptr);
            m_leesFout = AlsLeesFout(fout);
            // AlsLeesFout gives nothing only for a cancellation, so an empty failure here means
            // the load was cancelled.
            m_status = m_leesFout ? BronStatus::LeesFout : BronStatus::Geannuleerd;
        } else if (m_status == BronStatus::Bezig) {
            // The text path can end without becoming active and without an error. The status would
            // then stay at Bezig, and the page would keep saying that it reads.
            m_status = BronStatus::Geen;
        }
        MeldUitkomst();
        bewerking->Dispose();
        if (m_status == BronStatus::TekstHerkend) {
            auto* toewijzing = m_wizard.toewijzing();
            toewijzing->HerbouwTekstKolommen();
            // The wizard keeps the preview's task and it is not returned, so whoever waits for the
            // load does not wait for the preview too.
            m_wizard.LopendeVoorvertoning = toewijzing->VerversTekstPreviewAsync();
        }
        return Klaar();
    };
    // A failure of a load that was replaced meanwhile is not shown.
    const auto mislukt = [this, bewerking, afsluiten]() {
        if (!m_wizard.IsHuidig(bewerking->Generatie()))
            return Klaar();
        // current_exception gives the failure only while it is being handled, so `mislukt` has to
        // be called from inside a catch block.
        return afsluiten(std::current_exception());
    };

    const auto lees = [this, bewerking, pad, token, afsluiten, mislukt]() {
        // The worker gets its own shared pointer, since a newer load resets m_gekozenBron while
        // this read may still run.
        auto bron = m_gekozenBron;
        auto voortgang = m_wizard.MaakVoortgang(bewerking->Generatie());
        auto gelezen = m_wizard.OpAchtergrond(
            [bron, pad, voortgang, token] {
                Gelezen g;
                g.inhoud = std::shared_ptr<Kern::IBronInhoud>(bron->LeesPaginasAsync(pad, voortgang.get(), token));
                // A source that returns null counts as a failed load; otherwise the counting below
                // would use a null pointer.
                if (!g.inhoud)
                    throw Kern::OngeldigeBewerkingFout(QStringLiteral("De bron gaf geen inhoud."));
                // Counted here, while the content is this worker's alone.
                g.personen = Afgekapt(g.inhoud->AantalPersonen());
                g.mappen = Afgekapt(static_cast<qint64>(g.inhoud->Mappen().size()));
                g.horoscopen = Afgekapt(g.inhoud->AantalHoroscopen());
                g.wezen = TelWezen(*g.inhoud);
                return g;
            },
            token);
        return gelezen.DaarnaTaak(this, [this, bewerking, bron, afsluiten, mislukt](const Taak<Gelezen>& taak) {
            if (!m_wizard.IsHuidig(bewerking->Generatie())) {
                // A replaced load's working file goes on the thread pool, unread.
                taak.GooiWeg();
                return Klaar();
            }
            try {
                auto g = taak.Neem();
                // Anything that throws from here on ends in `mislukt`, which takes the content
                // away from the wizard again, so no half-finished load stays behind.
                m_wizard.ZetInhoud(std::move(g.inhoud));
                m_wizard.analyse()->GenereerMapnamen(bron->Naam());
                m_personen = g.personen;
                m_mappen = g.mappen;
                m_horoscopen = g.horoscopen;
                m_wezen = g.wezen;
                // Set last, after the content and the counts: bronSamenvatting builds its text
                // from the counts as soon as the status is Geladen.
                m_status = BronStatus::Geladen;
                return afsluiten(nullptr);
            } catch (...) {
                return mislukt();
            }
        });
    };

    const auto tekst = [this, bewerking, pad, token, afsluiten, mislukt]() {
        auto start = m_wizard.toewijzing()->InitialiseerTekstPijplijnAsync(pad, token);
        return start.DaarnaTaak(this, [this, bewerking, afsluiten, mislukt](const Taak<Niets>& taak) {
            if (!m_wizard.IsHuidig(bewerking->Generatie()))
                return Klaar();
            try {
                taak.Neem();
                // When the text path has already reported a refusal through ZetLeesFout, the
                // status is LeesFout and the pipeline is inactive; `afsluiten` then leaves that
                // failure in place.
                if (TekstPijplijnActief)
                    m_status = BronStatus::TekstHerkend;
                return afsluiten(nullptr);
            } catch (...) {
                return mislukt();
            }
        });
    };

    // Taken once and shared by the worker and its continuation, so the index found stays right
    // even if another program is chosen during the search.
    auto bronnen = RelevanteBronnen();
    auto herkenning = m_wizard.OpAchtergrond(
        [pad, bronnen] {
            const QFileInfo info(pad);
            // A pipe or a device could block the reader for good, and a folder
            // is no file: none of them reaches a source.
            if (info.exists() && !info.isFile()) {
                const auto detail = QStringLiteral("Dit is geen gewoon bestand.");
                throw Kern::BronLeesFoutException(Kern::BronLeesFoutException::NietLeesbaar, detail, 0, 0, detail,
                                                  nullptr)
                    .MetUitleg(Kern::FoutReden::GeenGewoonBestand);
            }
            Herkenning h;
            // The first source that recognises the file wins, so the registration order decides
            // when several would.
            for (std::size_t i = 0; i < bronnen.size(); ++i) {
                if (bronnen[i]->Herkent(pad)) {
                    h.bron = i;
                    return h;
                }
            }
            h.tekstAchtig = info.exists() && KopLijktOpTekst(pad);
            return h;
        },
        token);
    return herkenning.DaarnaTaak(
        this, [this, bewerking, bronnen, afsluiten, mislukt, lees, tekst](const Taak<Herkenning>& taak) {
            if (!m_wizard.IsHuidig(bewerking->Generatie()))
                return Klaar();
            try {
                const auto h = taak.Neem();
                if (h.bron)
                    m_gekozenBron = bronnen[*h.bron];
                // Sent before the read starts, since the chosen source alone can make the link
                // appear.
                Q_EMIT toonZodxLinkChanged();
                if (h.bron)
                    return lees();
                if (h.tekstAchtig)
                    return tekst();
                m_wizard.ZetInhoud(nullptr);
                m_status = BronStatus::NietHerkend;
                return afsluiten(nullptr);
            } catch (...) {
                return mislukt();
            }
        });
}

Taak<Niets> BronStap::ProbeerAutomatischTeVindenAsync()
{
    // The path stays set after a failed or cancelled load, so that also stops the automatic
    // search.
    if (!m_bronBestand.isEmpty())
        return Klaar();
    std::optional<QString> gevonden;
    for (const auto& bron : RelevanteBronnen()) {
        for (const auto& pad : GebruikelijkeLocaties(*bron)) {
            if (QFileInfo(pad).isFile()) {
                gevonden = pad;
                break;
            }
        }
        // The inner break leaves only the list of places; this one stops the search through the
        // sources. A place of an earlier source thus goes before any place of a later one.
        if (gevonden)
            break;
    }
    if (!gevonden)
        return Klaar();
    return LaadBronAsync(*gevonden).Daarna(this, [this](const Taak<Niets>& taak) {
        taak.Neem();
        // A load that failed, was cancelled or was not recognised leaves no content, and its file
        // is not announced as found.
        if (m_wizard.Inhoud())
            ZetAutomatischGevonden(true);
    });
}

Taak<Niets> BronStap::OpenZodxInformatieAsync()
{
    const bool geopend = Kern::ZodxInformatie::OpenAsync(m_wizard.LinkOpener.get());
    // Set on success too, which clears the error of an earlier attempt.
    ZetZodxLinkMislukt(!geopend);
    return Klaar();
}

QStringList BronStap::TekstExtensies()
{
    return {QStringLiteral("csv"), QStringLiteral("tsv"), QStringLiteral("txt")};
}

bool BronStap::KopLijktOpTekst(const QString& pad)
{
    // Only a regular file: opening a pipe could wait for a writer forever.
    if (!QFileInfo(pad).isFile())
        return false;
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return false;
    QByteArray kop;
    // One read may return less than was asked for, so the loop goes on until the head is full or
    // nothing more comes. After 5000 bytes, for example, it asks for the remaining 3192.
    while (kop.size() < KopGrootte) {
        const QByteArray stuk = bestand.read(KopGrootte - kop.size());
        if (stuk.isEmpty())
            break;
        kop += stuk;
    }
    // An unreadable start gives an empty head and so counts as no text. UTF-16 text with plain
    // Latin letters contains zero bytes and is therefore not taken as text either.
    return !kop.isEmpty() && !kop.contains('\0');
}

qint32 BronStap::TelWezen(const Kern::IBronInhoud& inhoud)
{
    qint64 wezen = 0;
    std::optional<QSet<qint32>> losseUurhoeken;
    for (const auto& horoscoop : inhoud.HoroscopenZonderPersoon()) {
        // The set is built at the first chart without a person, so a source that has none never
        // goes through its loose horary persons.
        if (!losseUurhoeken) {
            losseUurhoeken.emplace();
            for (const auto& persoon : inhoud.LosseUurhoeken())
                losseUurhoeken->insert(persoon.Id);
        }
        // Counts charts, not persons: with loose id 5 and charts for persons 5, 8 and 8, the
        // result is 2.
        if (!losseUurhoeken->contains(horoscoop.PersoonId))
            ++wezen;
    }
    return Afgekapt(wezen);
}

QString BronStap::LeesFoutTekst(const Kern::IImportTeksten& teksten,
                                const std::optional<Kern::BronLeesFoutException>& fout)
{
    if (!fout)
        return {};
    // A failure of a common kind reads in the user's language; any other shows
    // the core's message, as before.
    const std::optional<Kern::FoutUitleg> uitleg = Kern::HerkenFout(*fout);
    // The recognised explanation goes first, then the failure's own detail, then its message, so
    // `detail` has a value whichever of these are absent.
    const QString detail = uitleg ? teksten.FoutUitlegTekst(*uitleg) : fout->Detail().value_or(fout->Bericht());
    switch (fout->Soort()) {
    case Kern::BronLeesFoutException::RecordTeGroot:
        return teksten.BronRecordTeGroot(fout->RecordMib(), fout->GrensMib());
    case Kern::BronLeesFoutException::RegelTeLang:
        return teksten.BronRegelTeGroot(fout->GrensMib());
    case Kern::BronLeesFoutException::NietLeesbaar:
        return teksten.BronBestandNietLeesbaar(detail);
    case Kern::BronLeesFoutException::GeheugenTekort:
        return teksten.BronBestandGeheugenTekort();
    case Kern::BronLeesFoutException::Gewijzigd:
        return teksten.BronBestandGewijzigd();
    case Kern::BronLeesFoutException::Werkbestand:
        return teksten.BronWerkbestandNietTeMaken(detail);
    case Kern::BronLeesFoutException::Onverwacht:
        return teksten.BronBestandOnverwachteFout(detail);
    default:
        // For the remaining kinds the message is used rather than the detail, unless the failure
        // was recognised.
        return uitleg ? detail : fout->Bericht();
    }
}

std::unique_ptr<Kern::IBronInhoud> BronStap::LeesTekst(
    const std::function<std::unique_ptr<Kern::IBronInhoud>(Kern::Stroom*, const Kern::TekstToewijzing&, qint64,
                                                           const Kern::AnnuleringsToken&, Kern::IVoortgang*)>& lezer,
    Kern::Stroom* stroom, const Kern::TekstToewijzing& toewijzing, Kern::IVoortgang* voortgang,
    const Kern::AnnuleringsToken& token)
{
    // A given reader takes the place of the core's entirely; the same limit on line length goes to
    // both.
    if (lezer)
        return lezer(stroom, toewijzing, GrootsteTekstRegel, token, voortgang);
    // 1000 notices stay in memory before the working file stores them.
    return Kern::TekstBronLezer::LeesStroom(stroom, &toewijzing, 32'768, std::nullopt, 1000, GrootsteTekstRegel,
                                            token, voortgang);
}

void BronStap::ZetLeesFout(const Kern::BronLeesFoutException& fout)
{
    // The text path is reset and the content dropped before the failure is announced, so the step
    // does not show an error beside content that was refused.
    WisTekstPijplijn();
    m_wizard.ZetInhoud(nullptr);
    m_status = BronStatus::LeesFout;
    m_leesFout = fout;
    MeldUitkomst();
}

void BronStap::ZetTekstAantallen(qint64 personen, qint64 mappen)
{
    constexpr qint64 grootste = std::numeric_limits<qint32>::max();
    // A count above 2147483647 is shown as that number.
    m_personen = static_cast<qint32>(std::min(personen, grootste));
    m_mappen = static_cast<qint32>(std::min(mappen, grootste));
    m_horoscopen = 0;
    m_wezen = 0;
    // Only the counts changed, so just the two properties that depend on them are announced, not
    // the whole outcome.
    Q_EMIT bronSamenvattingChanged();
    Q_EMIT bronHeeftMappenChanged();
}

void BronStap::WisTekstPijplijn()
{
    // The mapping step's state and the flag here are cleared together, so the flag does not
    // outlast the pipeline it stands for.
    m_wizard.toewijzing()->WisTekstPijplijn();
    TekstPijplijnActief = false;
}

// Announces everything derived from the status, content and chosen source, without checking what
// really changed. Callers therefore set all their fields first. The last two signals are the
// wizard's own, since its navigation and title depend on this outcome too.
void BronStap::MeldUitkomst()
{
    Q_EMIT bronSamenvattingChanged();
    Q_EMIT bronFoutChanged();
    Q_EMIT bronHeeftMappenChanged();
    Q_EMIT bronAutomatischGevondenTekstChanged();
    Q_EMIT toonZodxLinkChanged();
    Q_EMIT m_wizard.kanVooruitChanged();
    Q_EMIT m_wizard.stapTitelChanged();
}

void BronStap::ZetBronBestand(const QString& pad)
{
    if (pad == m_bronBestand)
        return;
    m_bronBestand = pad;
    Q_EMIT bronBestandChanged();
    // The automatic-find text contains the path, so it changes with it.
    Q_EMIT bronAutomatischGevondenTekstChanged();
}

void BronStap::ZetAutomatischGevonden(bool gevonden)
{
    if (gevonden == m_automatischGevonden)
        return;
    m_automatischGevonden = gevonden;
    Q_EMIT automatischGevondenChanged();
    Q_EMIT bronAutomatischGevondenTekstChanged();
}

QString BronStap::bronAutomatischGevondenTekst() const
{
    // The source is unknown until recognition succeeds, so the text is empty during that part of a
    // load even if the flag is still set.
    if (!m_automatischGevonden || !m_gekozenBron || m_bronBestand.isEmpty())
        return {};
    const auto& t = m_wizard.Teksten();
    if (m_wizard.programma()->GekozenProgramma == QStringLiteral("onbekend"))
        return t.BronAutomatischGevondenOnbekend(m_gekozenBron->Naam(), m_bronBestand);
    return t.BronAutomatischGevondenGekozen(m_gekozenBron->Naam(), m_bronBestand);
}

QString BronStap::bestandUitleg() const
{
    // No chosen program gets the same explanation as the key for an unknown one.
    return m_wizard.Teksten().BestandUitleg(m_wizard.programma()->GekozenProgramma.value_or(QStringLiteral("onbekend")));
}

QString BronStap::bronSamenvatting() const
{
    const auto& t = m_wizard.Teksten();
    switch (m_status) {
    case BronStatus::Geladen: {
        QString tekst = t.BronGevonden(m_personen, m_mappen, m_horoscopen);
        // The orphan clause is added before the closing full stop, so both parts read as one
        // sentence.
        if (m_wezen > 0)
            tekst += t.BronWaarvanVerweesd(m_wezen);
        return tekst + QLatin1Char('.');
    }
    case BronStatus::TekstHerkend:
        // Once read under its mapping, a text file is a loaded source: the
        // summary says what was read (a text file has no charts of its own).
        if (m_wizard.Inhoud())
            return t.BronGevonden(m_personen, m_mappen, 0) + QLatin1Char('.');
        return t.BronTekstHerkend();
    case BronStatus::Bezig:
        return t.BezigLezen();
    default:
        // Failed, unrecognised and cancelled loads also end here; bronFout gives the reason beside
        // it.
        return t.BronNogGeenBestand();
    }
}

QString BronStap::bronFout() const
{
    const auto& t = m_wizard.Teksten();
    switch (m_status) {
    case BronStatus::NietHerkend:
        return t.BronNietHerkend();
    case BronStatus::LeesFout:
        return LeesFoutTekst(t, m_leesFout);
    case BronStatus::Geannuleerd:
        return t.BronLezenGeannuleerd();
    default:
        return {};
    }
}

bool BronStap::bronHeeftMappen() const
{
    // A later failure drops the content but leaves the counts as they were, so the count alone
    // could still report folders of a source that is gone.
    return m_wizard.Inhoud() && m_mappen > 0;
}

bool BronStap::toonZodxLink() const
{
    if (m_wizard.Stap() != WizardStap::Bron)
        return false;
    // The chosen program is enough on its own, so the link can show before any file is picked.
    if (m_wizard.programma()->GekozenProgramma == QStringLiteral("via-zodx"))
        return true;
    // Otherwise the source that took the file decides, with its key compared without regard to
    // case; with no source yet there is no link.
    return m_gekozenBron && m_gekozenBron->Sleutel().compare(QStringLiteral("zodx"), Qt::CaseInsensitive) == 0;
}

void BronStap::ZetZodxLinkMislukt(bool mislukt)
{
    if (mislukt == m_zodxLinkMislukt)
        return;
    m_zodxLinkMislukt = mislukt;
    // The flag and its text are separate properties, so both are announced.
    Q_EMIT zodxLinkMisluktChanged();
    Q_EMIT zodxLinkFoutChanged();
}

QString BronStap::zodxLinkFout() const
{
    if (!m_zodxLinkMislukt)
        return {};
    // The message includes the address, so the user can still open the page by hand.
    return m_wizard.Teksten().ZodxInformatieOpenenMislukt(Kern::ZodxInformatie::Adres());
}

} // namespace Wizard
