/*
 * Decides whether an import may start by looking for another process named ProcesNaam and then
 * claiming the per-user main name. Probeer returns an object for each answer it reaches and lets
 * unexpected errors through; only Verkregen comes with a held name. After success it also tries
 * for the import marker, which a later refused attempt probes to tell who is in the way. Dispose
 * or the destructor gives both names back.
 */
#include "importing/HoofdprogrammaSlot.h"

#include "basis/FoutSoort.h"
#include "basis/Fouten.h"
#include "basis/KorteTypeNaam.h"
#include "basis/Spoor.h"
#include "platform/Gebruiker.h"
#include "platform/ProcesLijst.h"

#include <QCoreApplication>

#include <optional>

namespace Kern {

namespace {

void SpoorGeblokkeerd(const QString& wat, const Fout& fout)
{
    Spoor::Waarschuwing(QStringLiteral("[HoofdprogrammaSlot] ") + wat + QStringLiteral(" (") + KorteTypeNaam(fout)
                        + QStringLiteral(": ") + fout.Bericht()
                        + QStringLiteral("); importeren wordt geweigerd."));
}

// Separates failures of the system, which become an answer, from all others, which the callers
// rethrow: an OngeldigeBewerkingFout from the process list leaves Probeer as an exception.
bool IsSysteemfout(const Fout& fout)
{
    return IsEenVan<InOutFout, ToegangGeweigerdFout>(fout);
}

// Takes the marker name of an import; none when it is held, or when the system
// refuses it (the guard itself does not depend on the marker, only its text).
std::optional<EnkeleInstantieSlot> NeemImportSlot()
{
    try {
        return IEnkeleInstantieSloten::Actief().Neem(HoofdprogrammaSlot::ImportSlotNaam());
    } catch (const Fout& fout) {
        if (!IsSysteemfout(fout))
            throw;
        Spoor::Waarschuwing(QStringLiteral("[HoofdprogrammaSlot] Het importslot kon niet worden genomen (")
                            + KorteTypeNaam(fout) + QStringLiteral(": ") + fout.Bericht() + QStringLiteral(")."));
        // An import without its marker still runs guarded, but a second import will then be told
        // QuenvarisDraait instead of AndereImport.
        return std::nullopt;
    }
}

// Who holds the main name: another import when its marker is held as well.
SlotUitkomst HouderVanHetSlot()
{
    try {
        // The probe keeps nothing: a marker obtained here is a temporary that is destroyed, and so
        // released, at the end of this condition.
        if (!IEnkeleInstantieSloten::Actief().Neem(HoofdprogrammaSlot::ImportSlotNaam()))
            return SlotUitkomst::AndereImport;
    } catch (const Fout& fout) {
        if (!IsSysteemfout(fout))
            throw;
    }
    // Also reached when the marker check failed with a system error, so AndereImport is answered
    // only when the marker was really found held.
    return SlotUitkomst::QuenvarisDraait;
}

} // namespace

// Ownership passes from the unique_ptrs to the raw atomic pointers; from here on only Dispose
// deletes them.
HoofdprogrammaSlot::HoofdprogrammaSlot(SlotUitkomst uitkomst, std::unique_ptr<EnkeleInstantieSlot> slot,
                                       QString oorzaak, std::unique_ptr<EnkeleInstantieSlot> importSlot)
    : m_uitkomst(uitkomst)
    , m_oorzaak(std::move(oorzaak))
    , m_slot(slot.release())
    , m_importSlot(importSlot.release())
{
}

HoofdprogrammaSlot::~HoofdprogrammaSlot()
{
    Dispose();
}

QString HoofdprogrammaSlot::SlotNaam()
{
    return SlotVoorvoegsel + Gebruiker::AccountNaam();
}

QString HoofdprogrammaSlot::ImportSlotNaam()
{
    return ImportVoorvoegsel + Gebruiker::AccountNaam();
}

std::unique_ptr<HoofdprogrammaSlot> HoofdprogrammaSlot::Probeer()
{
    const auto zonderSlot = [](SlotUitkomst uitkomst) {
        return std::unique_ptr<HoofdprogrammaSlot>(new HoofdprogrammaSlot(uitkomst, nullptr));
    };
    const auto nietNagegaan = [](const Fout& fout) {
        return std::unique_ptr<HoofdprogrammaSlot>(
            new HoofdprogrammaSlot(SlotUitkomst::NietNagegaan, nullptr, fout.Bericht()));
    };

    try {
        const qint64 eigenId = QCoreApplication::applicationPid();
        // This process may carry the same name, so its own id is skipped: with ids {own, own + 1}
        // the second one gives QuenvarisProcesGevonden.
        for (const qint64 id : IProcesLijst::Actief().MetNaam(ProcesNaam))
            if (id != eigenId)
                return zonderSlot(SlotUitkomst::QuenvarisProcesGevonden);
    } catch (const Fout& fout) {
        if (!IsSysteemfout(fout))
            throw;
        SpoorGeblokkeerd(QStringLiteral("De lijst van processen kon niet worden gelezen"), fout);
        return nietNagegaan(fout);
    }

    const QString naam = SlotNaam();
    std::optional<EnkeleInstantieSlot> slot;
    try {
        slot = IEnkeleInstantieSloten::Actief().Neem(naam);
    } catch (const Fout& fout) {
        if (!IsSysteemfout(fout))
            throw;
        SpoorGeblokkeerd(QStringLiteral("Het slot ") + naam + QStringLiteral(" kon niet worden genomen"), fout);
        return nietNagegaan(fout);
    }
    // Held by the main program or by another import.
    if (!slot)
        return zonderSlot(HouderVanHetSlot());
    // Owned before the marker is tried, so an exception from NeemImportSlot releases the main name
    // during unwinding.
    auto hoofd = std::make_unique<EnkeleInstantieSlot>(std::move(*slot));
    std::optional<EnkeleInstantieSlot> merk = NeemImportSlot();
    return std::unique_ptr<HoofdprogrammaSlot>(
        new HoofdprogrammaSlot(SlotUitkomst::Verkregen, std::move(hoofd), {},
                               merk ? std::make_unique<EnkeleInstantieSlot>(std::move(*merk)) : nullptr));
}

// Each exchange hands the pointer to one caller and leaves null for the rest, whose delete does
// nothing. m_uitkomst stays Verkregen afterwards; only HoudtSlot shows the release.
void HoofdprogrammaSlot::Dispose() noexcept
{
    // The marker first: nobody may find it held without the main name.
    delete m_importSlot.exchange(nullptr, std::memory_order_acq_rel);
    delete m_slot.exchange(nullptr, std::memory_order_acq_rel);
}

} // namespace Kern
