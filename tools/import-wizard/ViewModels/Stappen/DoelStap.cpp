#include "ViewModels/Stappen/DoelStap.h"

#include "ViewModels/Kit/Grens.h"
#include "ViewModels/Stappen/AnalyseStap.h"
#include "ViewModels/Stappen/VragenstellerStap.h"
#include "ViewModels/WizardViewModel.h"

#include "basis/FoutSoort.h"
#include "basis/Fouten.h"
#include "basis/KorteTypeNaam.h"
#include "basis/Spoor.h"
#include "importing/DatabaseSchrijver.h"
#include "importing/HoofdprogrammaSlot.h"
#include "importing/ImportUitvoerder.h"
#include "model/FoutHerkenning.h"
#include "model/QuenvarisDoel.h"

#include <QFileInfo>
#include <QTimer>

namespace Wizard {

namespace {

// The message of any failure, for the page's explanation lines; traced
// unless the failure goes on to the command's boundary, which traces it.
QString Bericht(std::exception_ptr fout, bool spoor = true)
{
    try {
        std::rethrow_exception(fout);
    } catch (const Kern::Fout& f) {
        if (spoor)
            Kern::Spoor::Fout(QStringLiteral("[Wizard] ") + Kern::FoutTekst(f));
        return f.Bericht();
    } catch (const std::exception& f) {
        if (spoor)
            Kern::Spoor::Fout(QStringLiteral("[Wizard] ") + Kern::FoutTekst(f));
        return QString::fromUtf8(f.what());
    } catch (...) {
        if (spoor)
            Kern::Spoor::Fout(QStringLiteral("[Wizard] Onbekende fout."));
        return QString();
    }
}

} // namespace

DoelStap::DoelStap(WizardViewModel& wizard)
    : StapToestand(wizard)
    , m_typPauze(new QTimer(this))
{
    m_typPauze->setSingleShot(true);
    m_typPauze->setInterval(TypPauzeMs);
    connect(m_typPauze, &QTimer::timeout, this, [this] { Bewaakt([this] { ControleerNieuwPad(); }, ToonFout()); });
    ControleerOfQuenvarisDraait = [this] { StartSlotControle(); };
    ControleerDoel = [this] { StartDoelControle(); };
    BladerenDoelAsync = [this]() -> Taak<Niets> {
        if (!m_wizard.DoelDatabaseKiezer)
            return Taak<Niets>::Klaar({});
        return m_wizard.DoelDatabaseKiezer().Daarna(this, [this](const Taak<std::optional<QString>>& gekozen) {
            if (auto pad = gekozen.Neem())
                ZetDoelDatabase(*pad);
        });
    };
    TekstenGewijzigd = [this] {
        Q_EMIT doelToelichtingChanged();
        Q_EMIT doelRuimteToelichtingChanged();
        Q_EMIT quenvarisToelichtingChanged();
        Q_EMIT overzichtChanged();
        Q_EMIT doelWordtGecontroleerdChanged();
    };
}

DoelStap::~DoelStap()
{
    if (m_doelAnnulering)
        m_doelAnnulering->Annuleer();
}

void DoelStap::setDoelDatabase(const QString& pad)
{
    if (pad == DoelDatabase)
        return;
    // A new path is a new start: an old failure no longer says anything.
    ZetFoutTekst(QString());
    Bewaakt([&] { ZetPad(pad, true); }, ToonFout());
}

void DoelStap::ZetDoelDatabase(const QString& pad)
{
    if (pad == DoelDatabase)
        return;
    ZetPad(pad, false);
}

void DoelStap::ZetPad(const QString& pad, bool naTypPauze)
{
    DoelDatabase = pad;
    // Whatever runs for an older path no longer applies.
    ++m_doelGeneratie;
    if (m_doelAnnulering)
        m_doelAnnulering->Annuleer();
    ZetBezig(m_doelBezig, true);
    Q_EMIT doelDatabaseChanged();
    if (naTypPauze) {
        // Each keystroke starts the wait again; the path is checked once typing pauses.
        m_typPauze->start();
        return;
    }
    m_typPauze->stop();
    ControleerNieuwPad();
}

void DoelStap::ControleerNieuwPad()
{
    // The querent candidates are persons of the target. A search that fails
    // says so, and the target is checked all the same.
    if (m_wizard.vragensteller()->AantalLosseUurhoeken > 0)
        Bewaakt([this] { m_wizard.vragensteller()->LaadVragenstellerKandidaten(); }, ToonFout());
    try {
        ControleerDoel();
    } catch (...) {
        // No check runs: the page no longer says it is checking.
        ZetBezig(m_doelBezig, false);
        throw;
    }
}

void DoelStap::ControleerAlles()
{
    ZetFoutTekst(QString());
    // A probe that fails shows itself, and the target is checked all the same.
    Bewaakt([this] { ControleerOfQuenvarisDraait(); }, ToonFout());
    m_typPauze->stop();
    try {
        ControleerDoel();
    } catch (...) {
        ZetBezig(m_doelBezig, false);
        throw;
    }
}

void DoelStap::StartDoelControle()
{
    m_typPauze->stop();
    const qint32 generatie = ++m_doelGeneratie;
    if (m_doelAnnulering)
        m_doelAnnulering->Annuleer();
    m_doelAnnulering = std::make_shared<Kern::AnnuleringsBron>();
    ZetBezig(m_doelBezig, true);
    // What the worker needs is read here, as plain values.
    const QString pad = DoelDatabase;
    const QString bron = BronBestand();
    const QString werkMap = WerkMap.value_or(Kern::QuenvarisDoel::WerkMap());
    const Kern::IVrijeRuimte* ruimte = VrijeRuimte != nullptr ? VrijeRuimte : &Kern::IVrijeRuimte::Actief();
    const Kern::AnnuleringsToken token = m_doelAnnulering->Token();
    auto werk = m_wizard.OpAchtergrond(
        [pad, bron, werkMap, ruimte, token] {
            Bevinding bevinding;
            bevinding.geschiktheid = BepaalGeschiktheid(pad);
            token.WerpAlsAangevraagd();
            bevinding.ruimte = BepaalRuimte(BestandGrootte(bron), werkMap, pad, *ruimte);
            return bevinding;
        },
        token);
    werk.Dan(this, [this, generatie](const Taak<Bevinding>& taak) {
        if (generatie != m_doelGeneratie)
            return;
        Bewaakt(
            [&] {
                // Should anything below fail, the page does not wait for ever.
                struct Einde {
                    DoelStap& stap;
                    ~Einde() { stap.ZetBezig(stap.m_doelBezig, false); }
                } einde {*this};
                PasToe(taak.Neem());
                // The dry run reads the target's folders and persons: a new
                // target changes the plan and what the write will do.
                Herplan();
            },
            ToonFout());
    });
}

void DoelStap::StartSlotControle()
{
    const qint32 generatie = ++m_slotGeneratie;
    ZetBezig(m_slotBezig, true);
    auto werk = m_wizard.OpAchtergrond([probe = Probe] { return BepaalSlot(probe); }, {});
    werk.Dan(this, [this, generatie](const Taak<SlotBevinding>& taak) {
        if (generatie != m_slotGeneratie)
            return;
        ZetBezig(m_slotBezig, false);
        Bewaakt(
            [&] {
                const SlotBevinding bevinding = taak.Neem();
                m_slotStand = bevinding.stand;
                m_slotOorzaak = bevinding.fout ? Bericht(bevinding.fout, false) : bevinding.oorzaak;
                // Unknown means running: an import must not meet the main program.
                ZetQuenvarisDraait(m_slotStand != Kern::SlotUitkomst::Verkregen);
                Q_EMIT quenvarisToelichtingChanged();
                if (bevinding.fout)
                    std::rethrow_exception(bevinding.fout);
            },
            ToonFout());
    });
}

DoelStap::SlotBevinding DoelStap::BepaalSlot(const std::function<Kern::SlotUitkomst()>& probe)
{
    SlotBevinding bevinding;
    try {
        if (probe) {
            bevinding.stand = probe();
        } else {
            const auto slot = Kern::HoofdprogrammaSlot::Probeer();
            // The wizard never keeps the main program out between checks; the
            // executor takes the guard again for the import itself.
            slot->Dispose();
            bevinding.stand = slot->Uitkomst();
            bevinding.oorzaak = slot->Oorzaak();
        }
    } catch (...) {
        bevinding.stand = Kern::SlotUitkomst::NietNagegaan;
        bevinding.fout = std::current_exception();
    }
    return bevinding;
}

void DoelStap::ZetBezig(bool& vlag, bool bezig)
{
    const bool was = Controleert();
    vlag = bezig;
    if (Controleert() == was)
        return;
    Q_EMIT doelWordtGecontroleerdChanged();
    Q_EMIT m_wizard.kanVooruitChanged();
}

QString DoelStap::doelControleTekst() const
{
    return Controleert() ? m_wizard.Teksten().DoelWordtGecontroleerd() : QString();
}

FoutWeergave DoelStap::ToonFout()
{
    return [this](const QString& bericht) {
        ZetFoutTekst(bericht.isEmpty() ? m_wizard.Teksten().OnverwachteFout() : bericht);
    };
}

void DoelStap::ZetVooruitblik(std::optional<Kern::SchrijfVooruitblik> vooruitblik, const std::optional<QString>& fout)
{
    m_vooruitblik = std::move(vooruitblik);
    m_vooruitblikFout = fout;
    Q_EMIT overzichtChanged();
}

QString DoelStap::overzichtTekst() const
{
    const auto& t = m_wizard.Teksten();
    if (m_vooruitblikFout)
        return t.DoelControleMislukt(*m_vooruitblikFout);
    const auto* plan = m_wizard.Plan();
    if (!m_vooruitblik || !plan)
        return {};
    const auto mappen = m_vooruitblik->TelMappen(plan->Mappen());
    return t.DoelOverzicht(m_vooruitblik->NieuwePersonen, m_vooruitblik->Horoscopen, mappen.Nieuw, mappen.Hergebruikt,
                           m_vooruitblik->BestaandePersonen);
}

QString DoelStap::overzichtBeveiligd() const
{
    const auto* plan = m_wizard.Plan();
    if (!m_vooruitblik || !plan)
        return {};
    const auto& t = m_wizard.Teksten();
    QStringList regels;
    if (m_vooruitblik->HeeftBeveiligdeMappen && m_vooruitblik->NieuwePersonen > 0)
        regels << t.DoelMogelijkInBeveiligdeMappen(m_vooruitblik->NieuwePersonen);
    const auto mappen = m_vooruitblik->TelMappen(plan->Mappen());
    if (mappen.NaastBeveiligd > 0)
        regels << t.DoelMappenNaastBeveiligde(mappen.NaastBeveiligd);
    return regels.join(QLatin1Char('\n'));
}

DoelStap::Geschiktheid DoelStap::BepaalGeschiktheid(const QString& pad)
{
    Geschiktheid uitkomst;
    try {
        if (QFileInfo::exists(pad)) {
            // The executor's own check: a target it could not write blocks
            // here already, before any backup is made of it.
            Kern::ImportUitvoerder::ControleerDoel(Kern::DatabaseSchrijver({}, pad));
            uitkomst.toestand = Toestand::Geschikt;
        } else {
            uitkomst.toestand = Toestand::WordtAangemaakt;
        }
    } catch (const Kern::DoelDatabaseFoutException& fout) {
        uitkomst.toestand = Toestand::Ongeschikt;
        uitkomst.doelFout = fout;
    } catch (...) {
        // A file that is no database, a lock that outlasts the busy timeout,
        // an unreadable file: the target is not checked, so it does not pass.
        uitkomst.toestand = Toestand::Ongeschikt;
        uitkomst.fout = std::current_exception();
    }
    return uitkomst;
}

DoelStap::Ruimte DoelStap::BepaalRuimte(qint64 bronGrootte, const QString& werkMap, const QString& pad,
                                        const Kern::IVrijeRuimte& vrijeRuimte)
{
    Ruimte uitkomst;
    uitkomst.nodig = bronGrootte > 0 ? bronGrootte * 2 : 0;
    try {
        uitkomst.tekort = Kern::Schijfruimte::Controleer(bronGrootte, werkMap, pad, &vrijeRuimte);
        if (bronGrootte > 0) {
            try {
                uitkomst.vrij = vrijeRuimte.BeschikbareBytes(pad);
            } catch (const Kern::Fout& fout) {
                // A drive that cannot be named gives no free-space line.
                if (!Kern::IsEenVan<Kern::InOutFout, Kern::ToegangGeweigerdFout>(fout))
                    throw;
            }
        }
    } catch (...) {
        // A probe that fails for an empty or malformed path, or a size whose
        // double does not fit: the space is not checked, so it blocks forward.
        uitkomst.tekort.reset();
        uitkomst.nodig = 0;
        uitkomst.vrij.reset();
        uitkomst.fout = std::current_exception();
    }
    return uitkomst;
}

void DoelStap::PasToe(const Bevinding& bevinding)
{
    PasToe(bevinding.geschiktheid);
    PasToe(bevinding.ruimte);
}

void DoelStap::PasToe(const Geschiktheid& geschiktheid)
{
    m_toestand = geschiktheid.toestand;
    m_doelFout = geschiktheid.doelFout;
    m_doelControleFout.clear();
    m_doelControleUitleg.reset();
    if (geschiktheid.fout) {
        m_doelControleFout = Bericht(geschiktheid.fout);
        m_doelControleUitleg = Kern::HerkenFout(geschiktheid.fout);
        if (m_doelControleFout.isEmpty())
            m_doelControleFout = m_wizard.Teksten().OnverwachteFout();
    }
    ZetGeschikt(m_toestand == Toestand::Geschikt || m_toestand == Toestand::WordtAangemaakt);
    Q_EMIT doelToelichtingChanged();
}

void DoelStap::PasToe(const Ruimte& ruimte)
{
    m_ruimteTekort = ruimte.tekort;
    m_nodigeRuimte = ruimte.nodig;
    m_doelVrijeBytes = ruimte.vrij;
    m_ruimteControleFout.clear();
    if (ruimte.fout) {
        m_ruimteControleFout = Bericht(ruimte.fout);
        if (m_ruimteControleFout.isEmpty())
            m_ruimteControleFout = m_wizard.Teksten().OnverwachteFout();
    }
    const bool tekort = m_ruimteTekort.has_value() || !m_ruimteControleFout.isEmpty();
    Q_EMIT doelRuimteToelichtingChanged();
    if (tekort != DoelHeeftRuimteTekort) {
        DoelHeeftRuimteTekort = tekort;
        Q_EMIT doelHeeftRuimteTekortChanged();
    }
    Q_EMIT m_wizard.kanVooruitChanged();
}

void DoelStap::Herplan()
{
    // The dry run reads the target's existing folders and persons: a new
    // target changes the plan and what the write will do. A dry run that
    // cannot start fails like one that fails on its worker.
    try {
        m_wizard.LopendePlan = m_wizard.analyse()->HerberekenPlanKernAsync();
    } catch (...) {
        Bericht(std::current_exception());
        m_wizard.LopendePlan = Taak<Niets>::Mislukt(std::current_exception());
    }
    m_wizard.analyse()->ToonPlanFoutAsync(m_wizard.LopendePlan);
}

qint64 DoelStap::BronBestandGrootte() const
{
    return BestandGrootte(BronBestand());
}

qint64 DoelStap::BestandGrootte(const QString& pad)
{
    if (pad.isEmpty())
        return 0;
    // A file that is gone or cannot be read has no known size: nothing is required.
    const QFileInfo info(pad);
    if (!info.exists() || !info.isFile())
        return 0;
    return info.size();
}

QString DoelStap::doelToelichting() const
{
    const auto& t = m_wizard.Teksten();
    switch (m_toestand) {
    case Toestand::WordtAangemaakt:
        return t.DoelWordtAangemaakt(DoelDatabase);
    case Toestand::Geschikt:
        return t.DoelGeschikt();
    case Toestand::Ongeschikt:
        if (m_doelFout)
            return t.DoelDatabaseFoutRegel(*m_doelFout);
        return t.DoelControleMislukt(m_doelControleUitleg ? t.FoutUitlegTekst(*m_doelControleUitleg)
                                                          : m_doelControleFout);
    case Toestand::NietGecontroleerd:
        break;
    }
    return {};
}

QString DoelStap::doelRuimteToelichting() const
{
    const auto& t = m_wizard.Teksten();
    if (!m_ruimteControleFout.isEmpty())
        return t.RuimteControleMislukt(m_ruimteControleFout);
    if (m_ruimteTekort)
        return t.SchijfruimteTekort(m_ruimteTekort->Rol, m_ruimteTekort->Pad, m_ruimteTekort->NodigBytes,
                                    m_ruimteTekort->VrijBytes);
    if (m_doelVrijeBytes && m_nodigeRuimte > 0)
        return t.DoelVrijeRuimte(*m_doelVrijeBytes, m_nodigeRuimte);
    return {};
}

QString DoelStap::quenvarisToelichting() const
{
    const auto& t = m_wizard.Teksten();
    switch (m_slotStand) {
    case Kern::SlotUitkomst::Verkregen:
        return t.QuenvarisDraaitNiet();
    case Kern::SlotUitkomst::NietNagegaan:
        return t.SlotNietNagegaan(m_slotOorzaak);
    default:
        return t.SlotToelichting(m_slotStand, Kern::HoofdprogrammaSlot::ProcesNaam);
    }
}

void DoelStap::ZetGeschikt(bool geschikt)
{
    if (geschikt == DoelIsGeschikt)
        return;
    DoelIsGeschikt = geschikt;
    Q_EMIT doelIsGeschiktChanged();
    Q_EMIT m_wizard.kanVooruitChanged();
}

void DoelStap::ZetQuenvarisDraait(bool draait)
{
    if (draait == QuenvarisDraait)
        return;
    QuenvarisDraait = draait;
    Q_EMIT quenvarisDraaitChanged();
    Q_EMIT m_wizard.kanVooruitChanged();
}

} // namespace Wizard
