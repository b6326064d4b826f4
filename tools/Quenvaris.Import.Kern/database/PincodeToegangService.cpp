/*
 * Runs counted checks of a folder PIN or the master password and reads the rows behind them. Both
 * checks take one path: fix the time, take the write lock, read the row, answer at once if there
 * is nothing to check or a lock-out still runs, and otherwise verify, store the new counter and
 * lock-out time, and commit. A right or wrong answer is returned after the commit, so it has been
 * recorded by then. Early returns leave the transaction unconfirmed, since they change nothing.
 */
#include "database/PincodeToegangService.h"

#include "basis/TijdTekst.h"
#include "database/DoelMapRijen.h"
#include "database/DoelVerbinding.h"
#include "database/MasterWachtwoordVerificatie.h"
#include "database/PincodeVerificatie.h"
#include "database/VergrendelingsLadder.h"

#include <limits>

namespace Kern {

namespace {

    const QString MasterKolom = QStringLiteral("BeveiligingInstellingen.MasterVergrendeldTot");

    std::optional<QString> AlsTekst(const std::optional<DatumTijd>& tijd)
    {
        if (!tijd)
            return std::nullopt;
        // The UTC kind makes the stored text end in 'Z', as in 2026-03-01T12:00:30.0000000Z; an
        // absent time becomes NULL and clears the column.
        return TijdTekst::FormatteerRondreis(tijd->MetSoort(DatumTijdSoort::Utc));
    }

    // One more failure; a counter at its ceiling stays there.
    qint32 EenMeer(qint32 mislukt)
    {
        // Adding 1 at the ceiling would be signed overflow, which is undefined.
        return mislukt < std::numeric_limits<qint32>::max() ? mislukt + 1 : mislukt;
    }

    // Reads the clock once per check, so that the lock-out test and a new
    // lock-out time agree.
    Klok VasteKlok(const Klok& klok)
    {
        // An empty clock is replaced here, so the clock handed to VergrendelingsLadder is set;
        // that class throws on an empty one.
        const Moment nu = KlokNuUtc(klok);
        return [nu] { return nu; };
    }

} // namespace

PincodeToegangService::PincodeToegangService(QString databasePad)
    : m_pad(std::move(databasePad))
{
}

std::vector<BeveiligingsMapRij> PincodeToegangService::LeesMappen() const
{
    const auto verbinding = DoelVerbinding::Open(m_pad);
    return DoelMapRijen::LeesAlle(*verbinding);
}

std::optional<MasterWachtwoordRij> PincodeToegangService::LeesMasterWachtwoord() const
{
    const auto verbinding = DoelVerbinding::Open(m_pad);
    // The row with the lowest Id is the one in use; ControleerMasterwachtwoord picks it the same
    // way.
    auto opdracht = verbinding->Bereid(
        QStringLiteral("SELECT MasterWachtwoordHash, MasterWachtwoordSalt, Iteraties, MasterMislukt, "
                       "MasterVergrendeldTot FROM BeveiligingInstellingen ORDER BY Id LIMIT 1"));
    if (!opdracht.Stap() || opdracht.IsNull(0) || opdracht.IsNull(1))
        return std::nullopt;
    MasterWachtwoordRij rij;
    rij.Hash = *opdracht.Tekst(0);
    rij.Salt = *opdracht.Tekst(1);
    rij.Iteraties = opdracht.Geheel(2);
    rij.MasterMislukt = static_cast<qint32>(opdracht.Geheel(3));
    rij.MasterVergrendeldTot = DoelMapRijen::LeesUtcTijd(opdracht.Tekst(4), MasterKolom);
    return rij;
}

PincodeControleResultaat PincodeToegangService::ControleerPincode(qint32 mapId,
                                                                  const std::optional<QString>& pincode,
                                                                  const Klok& klok) const
{
    const Klok nu = VasteKlok(klok);
    const auto verbinding = DoelVerbinding::Open(m_pad);
    // Takes the write lock before the read. Two wrong attempts at once could otherwise both read 2
    // and both store 3, losing a failure.
    SqliteTransactie transactie(*verbinding, SqliteTransactie::Soort::Direct);

    auto lees = verbinding->Bereid(
        QStringLiteral("SELECT PincodeHash, PincodeMislukt, PincodeVergrendeldTot FROM Mappen WHERE Id = $id"));
    lees.Bind("$id", mapId);
    // An unknown folder gives the same answer as one without a PIN.
    if (!lees.Stap())
        return {PincodeControleStatus::GeenPincodeIngesteld, std::nullopt};
    const std::optional<QString> hash = lees.Tekst(0);
    const auto mislukt = static_cast<qint32>(lees.Geheel(1));
    const auto vergrendeldTot
        = DoelMapRijen::LeesUtcTijd(lees.Tekst(2), QStringLiteral("Mappen.PincodeVergrendeldTot"));
    lees.Reset();
    if (!hash || hash->isEmpty())
        return {PincodeControleStatus::GeenPincodeIngesteld, std::nullopt};
    // Strictly before: at the stored moment itself the check runs again. Attempts during a
    // lock-out are not counted and do not lengthen it.
    if (vergrendeldTot && nu().UtcTijd() < *vergrendeldTot)
        return {PincodeControleStatus::Vergrendeld, vergrendeldTot};

    const bool juist = PincodeVerificatie::Verifieer(mapId, pincode, hash);
    const qint32 nieuwMislukt = juist ? 0 : EenMeer(mislukt);
    // With a counter of 2 a wrong PIN stores 3 and now plus 30 seconds; below 3 there is no
    // lock-out and NULL is stored.
    const auto nieuwTot = juist ? std::nullopt : VergrendelingsLadder::BerekenVergrendeldTot(nieuwMislukt, nu);
    auto schrijf = verbinding->Bereid(QStringLiteral(
        "UPDATE Mappen SET PincodeMislukt = $mislukt, PincodeVergrendeldTot = $vergrendeldTot WHERE Id = $id"));
    schrijf.Bind("$mislukt", nieuwMislukt).Bind("$vergrendeldTot", AlsTekst(nieuwTot)).Bind("$id", mapId);
    schrijf.VoerUit();
    transactie.Bevestig();
    if (juist)
        return {PincodeControleStatus::Juist, std::nullopt};
    // The attempt that starts a lock-out is still reported as wrong, with the end time beside it;
    // attempts before that time then get Vergrendeld.
    return {PincodeControleStatus::Onjuist, nieuwTot};
}

MasterControleResultaat PincodeToegangService::ControleerMasterwachtwoord(const std::optional<QString>& wachtwoord,
                                                                         const Klok& klok) const
{
    const Klok nu = VasteKlok(klok);
    const auto verbinding = DoelVerbinding::Open(m_pad);
    SqliteTransactie transactie(*verbinding, SqliteTransactie::Soort::Direct);

    auto lees = verbinding->Bereid(
        QStringLiteral("SELECT Id, MasterWachtwoordHash, MasterWachtwoordSalt, Iteraties, MasterMislukt, "
                       "MasterVergrendeldTot FROM BeveiligingInstellingen ORDER BY Id LIMIT 1"));
    // NULL counts as not set, while a malformed hash goes on and counts as a wrong password.
    if (!lees.Stap() || lees.IsNull(1) || lees.IsNull(2))
        return {MasterControleStatus::GeenMasterIngesteld, std::nullopt};
    const qint64 id = lees.Geheel(0);
    const std::optional<QString> hash = lees.Tekst(1);
    const std::optional<QString> zout = lees.Tekst(2);
    const qint64 iteraties = lees.Geheel(3);
    const auto mislukt = static_cast<qint32>(lees.Geheel(4));
    const auto vergrendeldTot = DoelMapRijen::LeesUtcTijd(lees.Tekst(5), MasterKolom);
    lees.Reset();
    if (vergrendeldTot && nu().UtcTijd() < *vergrendeldTot)
        return {MasterControleStatus::Vergrendeld, vergrendeldTot};

    const bool juist = MasterWachtwoordVerificatie::Verifieer(wachtwoord, hash, zout, iteraties);
    const qint32 nieuwMislukt = juist ? 0 : EenMeer(mislukt);
    const auto nieuwTot = juist ? std::nullopt : VergrendelingsLadder::BerekenVergrendeldTot(nieuwMislukt, nu);
    auto schrijf = verbinding->Bereid(
        QStringLiteral("UPDATE BeveiligingInstellingen SET MasterMislukt = $mislukt, "
                       "MasterVergrendeldTot = $vergrendeldTot WHERE Id = $id"));
    // Writes to the Id that was read, so other rows keep their counters.
    schrijf.Bind("$mislukt", nieuwMislukt).Bind("$vergrendeldTot", AlsTekst(nieuwTot)).Bind("$id", id);
    schrijf.VoerUit();
    transactie.Bevestig();
    if (juist)
        return {MasterControleStatus::Juist, std::nullopt};
    return {MasterControleStatus::Onjuist, nieuwTot};
}

} // namespace Kern
