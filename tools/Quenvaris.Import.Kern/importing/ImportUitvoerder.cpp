#include "importing/ImportUitvoerder.h"

#include "basis/FoutSoort.h"
#include "basis/Fouten.h"
#include "database/DatabaseAanmaker.h"
#include "database/DatabaseBackup.h"
#include "database/DoelSchema.h"
#include "importing/HoofdprogrammaSlot.h"
#include "importing/SchijfVolException.h"
#include "importing/Schijfruimte.h"
#include "model/FoutHerkenning.h"
#include "model/QuenvarisDoel.h"
#include "texts/Taal.h"

#include <QFileInfo>

#include <memory>
#include <utility>

namespace Kern {

namespace {

// The failures of the file system that creation and backup report as their
// own outcome; anything else (a SQLite error among them) is unexpected.
bool IsBestandsFout(const Fout& fout)
{
    return IsEenVan<InOutFout, OngeldigeBewerkingFout, ToegangGeweigerdFout>(fout);
}

std::optional<QString> PadVan(const std::optional<BackupResultaat>& backup)
{
    return backup ? std::optional<QString>(backup->Pad) : std::nullopt;
}

ImportVerslag Verslag(ImportUitkomst uitkomst, QString toelichting)
{
    ImportVerslag verslag;
    verslag.Uitkomst = uitkomst;
    verslag.Toelichting = std::move(toelichting);
    return verslag;
}

// Why the guard was not obtained; when the check itself failed, what failed.
QString SlotToelichting(const HoofdprogrammaSlot& slot, const IImportTeksten& tekst)
{
    if (slot.Uitkomst() == SlotUitkomst::NietNagegaan)
        return tekst.SlotNietNagegaan(slot.Oorzaak());
    return tekst.SlotToelichting(slot.Uitkomst(), HoofdprogrammaSlot::ProcesNaam);
}

} // namespace

ImportUitvoerder::ImportUitvoerder(DatabaseSchrijver schrijver, QString backupMap, const IVrijeRuimte* ruimte,
                                   std::optional<QString> werkMap)
    : m_schrijver(std::move(schrijver)),
      m_backupMap(std::move(backupMap)),
      m_ruimte(ruimte),
      m_werkMap(std::move(werkMap))
{
}

void ImportUitvoerder::ControleerDoel(const DatabaseSchrijver& schrijver)
{
    // Writability first: a target the import cannot write must fail here, before
    // a backup is made of it, and with the reason rather than as a failed write.
    DoelSchema::ControleerSchrijfbaar(schrijver.DatabasePad());
    schrijver.ControleerGeschiktheid();
}

ImportVerslag ImportUitvoerder::Voer(const IPlanPaginas* plan, const DatumTijd& tijdstipUtc,
                                     const AnnuleringsToken& token, const IImportTeksten* teksten,
                                     IVoortgang* voortgang, qint64 bronBytes) const
{
    if (plan == nullptr)
        throw ArgumentNullFout(QStringLiteral("plan"));
    const IImportTeksten& tekst = teksten != nullptr ? *teksten : Taal::KiesVoor(QStringLiteral("nl"));

    if (token.IsAangevraagd())
        return Verslag(ImportUitkomst::Geannuleerd, tekst.ImportGeannuleerd(std::nullopt));

    // From here to the end the guard keeps the main program out; it is released
    // on this thread however Voer ends.
    const std::unique_ptr<HoofdprogrammaSlot> slot = HoofdprogrammaSlot::Probeer();
    if (slot->Uitkomst() != SlotUitkomst::Verkregen) {
        ImportVerslag verslag = Verslag(ImportUitkomst::QuenvarisDraait, SlotToelichting(*slot, tekst));
        verslag.Slot = slot->Uitkomst();
        return verslag;
    }

    const QString& doelPad = m_schrijver.DatabasePad();
    const IVrijeRuimte* ruimte = m_ruimte != nullptr ? m_ruimte : &IVrijeRuimte::Actief();
    const QString werkMap = m_werkMap.value_or(QuenvarisDoel::WerkMap());
    if (const auto tekort = Schijfruimte::Controleer(bronBytes, werkMap, doelPad, ruimte))
        return Verslag(ImportUitkomst::OnvoldoendeSchijfruimte,
                       tekst.SchijfruimteTekort(tekort->Rol, tekort->Pad, tekort->NodigBytes, tekort->VrijBytes));

    const bool bestond = QFileInfo::exists(doelPad);
    if (!bestond) {
        try {
            DatabaseAanmaker::MaakVersDatabaseBestand(doelPad);
        } catch (const Fout& fout) {
            if (!IsBestandsFout(fout))
                throw;
            return Verslag(ImportUitkomst::AanmakenMislukt, tekst.AanmakenMislukt(doelPad, fout.Bericht()));
        }
    }

    try {
        ControleerDoel(m_schrijver);
    } catch (const DoelDatabaseFoutException& fout) {
        return Verslag(ImportUitkomst::DoelNietGeschikt, tekst.DoelDatabaseFoutRegel(fout));
    }

    std::optional<BackupResultaat> backup;
    if (bestond) {
        try {
            backup = DatabaseBackup::Maak(doelPad, m_backupMap, tijdstipUtc);
        } catch (const Fout& fout) {
            if (!IsBestandsFout(fout))
                throw;
            return Verslag(ImportUitkomst::BackupMislukt, tekst.BackupMislukt(fout.Bericht()));
        }
    }

    SchrijfResultaat geschreven;
    try {
        geschreven = m_schrijver.Schrijf(plan, voortgang, token);
    } catch (const GeannuleerdFout&) {
        ImportVerslag verslag = Verslag(ImportUitkomst::Geannuleerd, tekst.ImportGeannuleerd(PadVan(backup)));
        verslag.Backup = backup;
        return verslag;
    } catch (const SchijfVolException& fout) {
        ImportVerslag verslag =
            Verslag(ImportUitkomst::SchijfVol, tekst.SchijfVolTijdensSchrijven(PadVan(backup), fout.Rol()));
        verslag.Backup = backup;
        verslag.VolleSchijf = fout.Rol();
        return verslag;
    } catch (const std::exception& fout) {
        const auto* eigen = dynamic_cast<const Fout*>(&fout);
        // A failure of a common kind (a busy or damaged database) in the user's language.
        const std::optional<FoutUitleg> uitleg = HerkenFout(fout);
        const QString bericht = uitleg              ? tekst.FoutUitlegTekst(*uitleg)
                                : eigen != nullptr ? eigen->Bericht()
                                                   : QString::fromUtf8(fout.what());
        ImportVerslag verslag =
            Verslag(ImportUitkomst::SchrijvenMislukt, tekst.SchrijvenMislukt(bericht, PadVan(backup)));
        verslag.Backup = backup;
        return verslag;
    }

    // The write is committed whatever the check finds, so the outcome stays
    // Voltooid; a database that fails the check must not read as a plain
    // success, so its findings lead the explanation and the report.
    const QStringList bevindingen = m_schrijver.IntegriteitsRegels(IntegriteitRegels);
    ImportVerslag verslag = Verslag(
        ImportUitkomst::Voltooid,
        tekst.ImportVoltooid(geschreven.Personen, geschreven.Horoscopen, geschreven.Mappen, PadVan(backup)));
    verslag.Backup = backup;
    verslag.Geschreven = std::move(geschreven);
    verslag.Integriteit = bevindingen.join(QLatin1Char('\n'));
    if (!verslag.IsIntegriteitInOrde())
        verslag.Toelichting = tekst.IntegriteitNietInOrde(bevindingen, PadVan(backup)) + QLatin1Char('\n')
            + verslag.Toelichting;
    return verslag;
}

} // namespace Kern
