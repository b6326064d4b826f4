// Folder access: which folders the export may read given the protection state
// of the database and the folders unlocked since the last reload, and the
// unlocking of a folder by its PIN or by the master password.

#include "ViewModels/HoofdViewModel.h"

#include "ViewModels/SelectieMapRij.h"

#include "ViewModels/Kit/Grens.h"

#include "basis/Fouten.h"
#include "basis/KorteTypeNaam.h"
#include "basis/Spoor.h"
#include "model/FoutHerkenning.h"

#include <QThreadPool>

namespace Quenvaris::Exchange {

void HoofdViewModel::ZetHeeftMasterwachtwoord(bool waarde)
{
    if (waarde == m_heeftMasterwachtwoord)
        return;
    m_heeftMasterwachtwoord = waarde;
    Q_EMIT heeftMasterwachtwoordChanged();
}

HoofdViewModel::ToegangStand HoofdViewModel::LeesToegang(const Kern::PincodeToegangService& toegang,
                                                         const std::shared_ptr<const Kern::BronEigenIds>& eigen)
{
    // A protection state that cannot be read blocks everything: the export
    // must never read a folder it could not prove to be open.
    ToegangStand stand;
    try {
        stand.mappen = toegang.LeesMappen();
        // Folders beyond 32 bits carry the numbers the source gave them; one
        // the source never saw blocks everything, like an unreadable state.
        if (!(eigen ? *eigen : Kern::BronEigenIds {}).NummerMappen(stand.mappen))
            throw Kern::FormaatFout(QStringLiteral("Een map van de database ontbreekt in de gelezen bron."));
        stand.heeftMasterwachtwoord = toegang.LeesMasterWachtwoord().has_value();
    } catch (const std::exception& fout) {
        stand.heeftMasterwachtwoord = false;
        stand.mislukt = true;
        // Another program holding the database is no failed check: the
        // user is told it is busy, and Reload tries again.
        const auto uitleg = Kern::HerkenFout(fout);
        stand.bezet = uitleg && uitleg->Reden == Kern::FoutReden::DatabaseBezet;
        stand.foutTekst = Kern::FoutTekst(fout);
    }
    return stand;
}

void HoofdViewModel::HerbereekToegankelijkheid()
{
    HerbereekToegankelijkheid(nullptr);
}

void HoofdViewModel::HerbereekToegankelijkheid(const ToegangStand* gelezen)
{
    if (gelezen || !m_toegang) {
        PasToegangToe(gelezen ? *gelezen : ToegangStand {});
        return;
    }
    PasToegangToe(LeesToegang(*m_toegang, m_bron ? m_bron->EigenIds() : nullptr));
}

void HoofdViewModel::PasToegangToe(const ToegangStand& stand)
{
    m_beveiligingsMappen = stand.mappen;
    ZetHeeftMasterwachtwoord(stand.heeftMasterwachtwoord);
    m_toegangMislukt = stand.mislukt;
    m_toegangBezet = stand.bezet;
    if (stand.mislukt)
        Kern::Spoor::Fout(QStringLiteral("[Toegang] ") + stand.foutTekst);
    m_toegankelijkheid = std::make_unique<Kern::MapToegankelijkheid>(m_beveiligingsMappen, m_ontgrendeldeMappen);
    const auto toegankelijk = [this](qint32 id) {
        return !m_toegangMislukt && m_toegankelijkheid->IsToegankelijk(id);
    };

    bool geplaatst = false;
    for (auto* object : m_selectieMappen->Rijen()) {
        auto* rij = static_cast<SelectieMapRij*>(object);
        rij->ZetIsToegankelijk(toegankelijk(rij->Id()));
        const auto voor = rij->submappen()->aantal();
        ZetSubmappen(rij);
        geplaatst = geplaatst || rij->submappen()->aantal() > voor;
    }
    for (auto* rij : AlleMapRijen()) {
        rij->ZetIsToegankelijk(toegankelijk(rij->Id()));
        if (!rij->isToegankelijk())
            LaatMapPersonenLos(rij);
        else if (rij->isUitgeklapt() && rij->personen()->aantal() == 0)
            LaadMapPersonen(rij);
    }
    // Subfolders that appear under a folder ticked while it was blocked show
    // that tick too.
    if (geplaatst)
        VernieuwStaat();
    Q_EMIT databaseToestandChanged();
    Q_EMIT kanExporterenChanged();
    Q_EMIT kanExportVolgendeChanged();
    if (!ZoekTekstIsLeeg())
        VoerZoektochtUit();
}

void HoofdViewModel::ZetSubmappen(SelectieMapRij* rij)
{
    const auto kinderen = m_kinderenPerMap.constFind(rij->Id());
    if (kinderen == m_kinderenPerMap.constEnd())
        return;
    if (!rij->isToegankelijk()) {
        // A blocked folder shows nothing below it, open subfolders or not.
        for (auto* sub : rij->submappen()->Rijen())
            LaatMapPersonenLos(static_cast<SelectieMapRij*>(sub));
        rij->submappen()->MaakLeeg();
        return;
    }
    if (rij->submappen()->aantal() > 0)
        return;
    const auto& t = ExchangeTeksten();
    for (auto* sub : *kinderen) {
        sub->ZetLabels(t.MapVergrendeldLabel(), t.OntgrendelenKnop(), t.MapPersonenTonenLabel());
        rij->submappen()->VoegToe(sub);
    }
}

std::optional<Kern::BeveiligingsMapRij> HoofdViewModel::ZoekBeveiligingsMap(qint32 mapId) const
{
    for (const auto& map : m_beveiligingsMappen)
        if (map.Id == mapId)
            return map;
    return std::nullopt;
}

void HoofdViewModel::PasOntgrendelingToe(qint32 mapId, bool juist, const ToegangStand* gelezen)
{
    if (juist)
        m_ontgrendeldeMappen.insert(mapId);
    // Also after a wrong entry: the folder's new failure count and lock-out
    // time are what the dialog shows next.
    HerbereekToegankelijkheid(gelezen);
    HerbereekSelectie();
}

Kern::PincodeControleResultaat HoofdViewModel::ProbeerMapPincode(qint32 mapId, const std::optional<QString>& pincode)
{
    if (!m_toegang)
        return {Kern::PincodeControleStatus::GeenPincodeIngesteld, std::nullopt};
    const auto resultaat = m_toegang->ControleerPincode(mapId, pincode, Klok);
    PasOntgrendelingToe(mapId, resultaat.Status == Kern::PincodeControleStatus::Juist);
    return resultaat;
}

Kern::MasterControleResultaat HoofdViewModel::ProbeerMasterwachtwoord(qint32 mapId,
                                                                      const std::optional<QString>& wachtwoord)
{
    if (!m_toegang)
        return {Kern::MasterControleStatus::GeenMasterIngesteld, std::nullopt};
    const auto resultaat = m_toegang->ControleerMasterwachtwoord(wachtwoord, Klok);
    PasOntgrendelingToe(mapId, resultaat.Status == Kern::MasterControleStatus::Juist);
    return resultaat;
}

template <class R, class C> Wizard::Taak<R> HoofdViewModel::Ontgrendel(qint32 mapId, C controle)
{
    // The check runs on the worker, and so does the read of the protection
    // it changed (the failure count, the lock-out): a database that another
    // program holds keeps the worker waiting, never the UI thread. The read
    // follows every check, right or wrong, so it tells nothing about the
    // answer. The outcome is applied here, on the UI thread, before the task
    // ends, so the dialog never sees an answer the tree does not show yet.
    struct Uitkomst {
        R resultaat;
        ToegangStand stand;
    };
    Wizard::Taak<Uitkomst> werk;
    QThreadPool::globalInstance()->start([werk, controle = std::move(controle), toegang = *m_toegang,
                                          eigen = m_bron ? m_bron->EigenIds() : nullptr]() {
        try {
            R resultaat = controle();
            werk.Zet(Uitkomst {std::move(resultaat), LeesToegang(toegang, eigen)});
        } catch (...) {
            werk.ZetFout(std::current_exception());
        }
    });
    const auto generatie = m_laadGeneratie;
    // The window waits for the check before it closes, also when the dialog
    // that asked for it has gone: its outcome still changes the tree.
    ++m_lopendeControles;
    Q_EMIT isWerkBezigChanged();
    return werk.Daarna(this, [this, mapId, generatie](const Wizard::Taak<Uitkomst>& klaar) {
        std::optional<R> resultaat;
        std::exception_ptr fout;
        try {
            auto uitkomst = klaar.Neem();
            resultaat = uitkomst.resultaat;
            // A reload meanwhile forgot every unlock; this one belongs to the old tree.
            if (generatie == m_laadGeneratie)
                PasOntgrendelingToe(mapId, static_cast<qint32>(resultaat->Status) == 0, &uitkomst.stand);
        } catch (...) {
            // A check that failed unlocks nothing; the dialog shows why.
            fout = std::current_exception();
        }
        ControleBeeindigd();
        if (fout)
            std::rethrow_exception(fout);
        return *resultaat;
    });
}

void HoofdViewModel::ControleBeeindigd()
{
    --m_lopendeControles;
    Q_EMIT isWerkBezigChanged();
    // A disposal asked for meanwhile waited for this outcome.
    if (m_lopendeControles == 0 && m_uitgesteldeDispose && !m_isExportBezig) {
        m_uitgesteldeDispose = false;
        Wizard::Bewaakt([this] { Dispose(); }, {});
    }
}

Wizard::Taak<Kern::PincodeControleResultaat> HoofdViewModel::ProbeerMapPincodeAsync(qint32 mapId,
                                                                                   std::optional<QString> pincode)
{
    using R = Kern::PincodeControleResultaat;
    if (!m_toegang)
        return Wizard::Taak<R>::Klaar({Kern::PincodeControleStatus::GeenPincodeIngesteld, std::nullopt});
    return Ontgrendel<R>(mapId, [toegang = *m_toegang, klok = Klok, mapId, pincode = std::move(pincode)] {
        return toegang.ControleerPincode(mapId, pincode, klok);
    });
}

Wizard::Taak<Kern::MasterControleResultaat>
HoofdViewModel::ProbeerMasterwachtwoordAsync(qint32 mapId, std::optional<QString> wachtwoord)
{
    using R = Kern::MasterControleResultaat;
    if (!m_toegang)
        return Wizard::Taak<R>::Klaar({Kern::MasterControleStatus::GeenMasterIngesteld, std::nullopt});
    return Ontgrendel<R>(mapId, [toegang = *m_toegang, klok = Klok, wachtwoord = std::move(wachtwoord)] {
        return toegang.ControleerMasterwachtwoord(wachtwoord, klok);
    });
}

} // namespace Quenvaris::Exchange
