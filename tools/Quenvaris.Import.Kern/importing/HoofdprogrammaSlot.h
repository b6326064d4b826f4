#pragma once

#include "platform/EnkeleInstantieSlot.h"
#include "texts/DoelDatabaseFout.h"

#include <QString>

#include <atomic>
#include <memory>

namespace Kern {

// Keeps the main program out of its database while an import writes into it.
// The main program keeps one instance per user by holding the single-instance
// name "Quenvaris-Singleton-" + the account name; the guard first looks for a
// running main program and then takes that name itself, so that the main program
// cannot start while the guard lives. The executor holds it for the whole import;
// the wizard takes it briefly to tell the user that the main program is open.
//
// The name is one per account, so a second import by the same user (another
// window, into any database) finds it held too. To tell the user which of the two
// holds it, an import that holds the name also holds a second name of its own,
// "Quenvaris-Import-" + the account name: when the main name is held and that
// one too, another import holds it (QuenvarisDraait stays for the main program
// or any other holder). The marker is taken after the main name and let go
// before it, so whoever holds the marker holds the main name.
//
// When the guard cannot tell whether the main program runs (the process list
// cannot be read, or the name cannot be taken for another reason than that it is
// held), it answers NietNagegaan with the cause and writes a trace line: an
// import without the guard could meet the main program in one database, so it
// must not go ahead, but the user is told what failed rather than that the main
// program runs.
//
// Both checks go through the platform services IProcesLijst and
// IEnkeleInstantieSloten. Callers keep Probeer and Dispose on one thread.
class HoofdprogrammaSlot {
public:
    static inline const QString ProcesNaam = QStringLiteral("Quenvaris");
    static inline const QString SlotVoorvoegsel = QStringLiteral("Quenvaris-Singleton-");
    static inline const QString ImportVoorvoegsel = QStringLiteral("Quenvaris-Import-");

    ~HoofdprogrammaSlot();
    HoofdprogrammaSlot(const HoofdprogrammaSlot&) = delete;
    HoofdprogrammaSlot& operator=(const HoofdprogrammaSlot&) = delete;

    // Never waits. Failures of the process list or the name become NietNagegaan;
    // only failures that no check of the system explains pass on.
    static std::unique_ptr<HoofdprogrammaSlot> Probeer();

    // The single-instance name of the user this process runs as.
    static QString SlotNaam();
    // The name an import holds beside it, to be told apart from the main program.
    static QString ImportSlotNaam();

    SlotUitkomst Uitkomst() const noexcept { return m_uitkomst; }
    // For NietNagegaan the message of the failure that stopped the check; empty otherwise.
    const QString& Oorzaak() const noexcept { return m_oorzaak; }
    // True while the guard holds the main program's single-instance name.
    bool HoudtSlot() const noexcept { return m_slot.load(std::memory_order_acquire) != nullptr; }

    // Releases the name when the guard holds it. Any number of calls, also at once
    // from several threads: only the first releases.
    void Dispose() noexcept;

private:
    HoofdprogrammaSlot(SlotUitkomst uitkomst, std::unique_ptr<EnkeleInstantieSlot> slot, QString oorzaak = {},
                       std::unique_ptr<EnkeleInstantieSlot> importSlot = nullptr);

    SlotUitkomst m_uitkomst;
    QString m_oorzaak;
    std::atomic<EnkeleInstantieSlot*> m_slot;
    std::atomic<EnkeleInstantieSlot*> m_importSlot;
};

} // namespace Kern
