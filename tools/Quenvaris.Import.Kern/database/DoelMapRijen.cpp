/*
 * Reads the folder rows and their PIN lock-out times from the database. A bad lock-out time is
 * handled in two ways: reading the whole table marks that row and goes on, while reading a single
 * value throws.
 */
#include "database/DoelMapRijen.h"

#include "basis/Fouten.h"
#include "basis/Spoor.h"
#include "basis/TijdTekst.h"

namespace Kern {

namespace {

    // One unreadable lock-out time must not hide every other folder: this
    // folder alone fails closed.
    void LeesVergrendeling(const std::optional<QString>& tekst, BeveiligingsMapRij& rij)
    {
        // NULL means no lock-out was stored, so neither lock-out field is touched.
        if (!tekst)
            return;
        if (const auto tijd = TijdTekst::ProbeerUtcSoepel(*tekst)) {
            rij.PincodeVergrendeldTot = tijd;
            return;
        }
        rij.VergrendelingOnleesbaar = true;
        Spoor::Waarschuwing(QStringLiteral("[DoelMapRijen] Map ") + QString::number(rij.Id)
                            + QStringLiteral(": tijd onleesbaar in Mappen.PincodeVergrendeldTot (") + *tekst
                            + QStringLiteral("); de map telt als vergrendeld."));
    }

} // namespace

std::vector<BeveiligingsMapRij> DoelMapRijen::LeesAlle(SqliteVerbinding& verbinding)
{
    // The column numbers below follow this list, from Id at 0 to PincodeVergrendeldTot at 5;
    // change both together.
    auto opdracht = verbinding.Bereid(QStringLiteral(
        "SELECT Id, Naam, ParentMapId, PincodeHash, PincodeMislukt, PincodeVergrendeldTot FROM Mappen"));
    std::vector<BeveiligingsMapRij> rijen;
    while (opdracht.Stap()) {
        BeveiligingsMapRij rij;
        rij.EigenId = opdracht.Geheel(0);
        // EigenId keeps the number as read, since narrowing can alter it: 4294967297 would become
        // 1.
        rij.Id = static_cast<qint32>(rij.EigenId);
        rij.Naam = opdracht.Tekst(1).value_or(QString());
        if (!opdracht.IsNull(2)) {
            rij.EigenParentMapId = opdracht.Geheel(2);
            rij.ParentMapId = static_cast<qint32>(*rij.EigenParentMapId);
        }
        rij.PincodeHash = opdracht.Tekst(3);
        rij.PincodeMislukt = static_cast<qint32>(opdracht.Geheel(4));
        // Comes after the Id is set, because the warning names the folder by it.
        LeesVergrendeling(opdracht.Tekst(5), rij);
        rijen.push_back(std::move(rij));
    }
    return rijen;
}

std::optional<DatumTijd> DoelMapRijen::LeesUtcTijd(const std::optional<QString>& tekst, const QString& kolom)
{
    if (!tekst)
        return std::nullopt;
    const auto tijd = TijdTekst::ProbeerUtcSoepel(*tekst);
    if (!tijd)
        throw FormaatFout(QStringLiteral("Tijd onleesbaar in ") + kolom + QStringLiteral(": ") + *tekst);
    return tijd;
}

} // namespace Kern
