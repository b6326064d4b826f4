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
{
    ControleerOfQuenvarisDraait = [this] {
        try {
            if (Probe) {
                m_slotStand = Probe();
                m_slotOorzaak.clear();
            } else {
                const auto slot = Kern::HoofdprogrammaSlot::Probeer();
                // The wizard never keeps the main program out between checks; the
                // executor takes the guard again for the import itself.
                slot->Dispose();
                m_slotStand = slot->Uitkomst();
                m_slotOorzaak = slot->Oorzaak();
            }
        } catch (...) {
            // Unknown means closed: an import must not meet the main program.
            m_slotStand = Kern::SlotUitkomst::NietNagegaan;
            m_slotOorzaak = Bericht(std::current_exception(), false);
            ZetQuenvarisDraait(true);
            Q_EMIT quenvarisToelichtingChanged();
            throw;
        }
        ZetQuenvarisDraait(m_slotStand != Kern::SlotUitkomst::Verkregen);
        Q_EMIT quenvarisToelichtingChanged();
    };
    ControleerDoel = [this] {
        ControleerGeschiktheid();
        ControleerDoelRuimte();
        Herplan();
    };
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
    };
}

void DoelStap::setDoelDatabase(const QString& pad)
{
    if (pad == DoelDatabase)
        return;
    // A new path is a new start: an old failure no longer says anything.
    ZetFoutTekst(QString());
    Bewaakt([&] { ZetDoelDatabase(pad); }, ToonFout());
}

void DoelStap::ControleerAlles()
{
    ZetFoutTekst(QString());
    // A probe that fails shows itself, and the target is checked all the same.
    Bewaakt([this] { ControleerOfQuenvarisDraait(); }, ToonFout());
    ControleerDoel();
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

void DoelStap::ZetDoelDatabase(const QString& pad)
{
    if (pad == DoelDatabase)
        return;
    DoelDatabase = pad;
    // The querent candidates are persons of the target. A search that fails
    // says so, and the target is checked all the same.
    if (m_wizard.vragensteller()->AantalLosseUurhoeken > 0)
        Bewaakt([this] { m_wizard.vragensteller()->LaadVragenstellerKandidaten(); }, ToonFout());
    std::exception_ptr fout;
    try {
        ControleerDoel();
    } catch (...) {
        fout = std::current_exception();
    }
    // The page shows the new path whatever the checks found.
    Q_EMIT doelDatabaseChanged();
    Q_EMIT m_wizard.kanVooruitChanged();
    if (fout)
        std::rethrow_exception(fout);
}

void DoelStap::ControleerGeschiktheid()
{
    m_doelControleFout.clear();
    m_doelControleUitleg.reset();
    m_doelFout.reset();
    try {
        if (QFileInfo::exists(DoelDatabase)) {
            // The executor's own check: a target it could not write blocks
            // here already, before any backup is made of it.
            Kern::ImportUitvoerder::ControleerDoel(Kern::DatabaseSchrijver({}, DoelDatabase));
            m_toestand = Toestand::Geschikt;
            ZetGeschikt(true);
        } else {
            m_toestand = Toestand::WordtAangemaakt;
            ZetGeschikt(true);
        }
    } catch (const Kern::DoelDatabaseFoutException& fout) {
        m_toestand = Toestand::Ongeschikt;
        m_doelFout = fout;
        ZetGeschikt(false);
    } catch (...) {
        // A file that is no database, a lock that outlasts the busy timeout,
        // an unreadable file: the target is not checked, so it does not pass.
        m_toestand = Toestand::Ongeschikt;
        m_doelControleFout = Bericht(std::current_exception());
        m_doelControleUitleg = Kern::HerkenFout(std::current_exception());
        if (m_doelControleFout.isEmpty())
            m_doelControleFout = m_wizard.Teksten().OnverwachteFout();
        ZetGeschikt(false);
    }
    Q_EMIT doelToelichtingChanged();
}

void DoelStap::ControleerDoelRuimte()
{
    const qint64 grootte = BronBestandGrootte();
    const Kern::IVrijeRuimte& ruimte = VrijeRuimte != nullptr ? *VrijeRuimte : Kern::IVrijeRuimte::Actief();
    m_ruimteControleFout.clear();
    m_ruimteTekort.reset();
    m_doelVrijeBytes.reset();
    m_nodigeRuimte = grootte > 0 ? grootte * 2 : 0;
    try {
        m_ruimteTekort = Kern::Schijfruimte::Controleer(grootte, WerkMap.value_or(Kern::QuenvarisDoel::WerkMap()),
                                                        DoelDatabase, &ruimte);
        if (grootte > 0) {
            try {
                m_doelVrijeBytes = ruimte.BeschikbareBytes(DoelDatabase);
            } catch (const Kern::Fout& fout) {
                // A drive that cannot be named gives no free-space line.
                if (!Kern::IsEenVan<Kern::InOutFout, Kern::ToegangGeweigerdFout>(fout))
                    throw;
            }
        }
    } catch (...) {
        // A probe that fails for an empty or malformed path, or a size whose
        // double does not fit: the space is not checked, so it blocks forward.
        m_nodigeRuimte = 0;
        m_doelVrijeBytes.reset();
        m_ruimteControleFout = Bericht(std::current_exception());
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
    const QString pad = BronBestand();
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
