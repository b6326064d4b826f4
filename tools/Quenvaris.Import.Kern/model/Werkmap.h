#pragma once

#include "platform/SlotBestand.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

namespace Kern {

// One work folder under the work root, from creation to removal. The folder is
// named by a fresh GUID (32 lowercase hexadecimal digits); beside it, in the root,
// lies its lock file (the same name plus ".lock"), held for as long as the folder
// lives. A folder whose lock nobody holds, or that has none, belongs to a process
// that has ended and is removed by the next clean-up of any process.
//
// Every live folder of this process is registered, so that the end of the
// program can wait until they are gone.
class Werkmap {
public:
    ~Werkmap();
    Werkmap(const Werkmap&) = delete;
    Werkmap& operator=(const Werkmap&) = delete;

    // Creates the root when needed, clears stale folders under it, takes a new
    // lock and creates the folder. Without a root the default work root is used.
    // Failures of the root, the lock or the folder pass on (InOutFout,
    // ToegangGeweigerdFout).
    static std::unique_ptr<Werkmap> Maak(const std::optional<QString>& root = std::nullopt);

    // The folder path as built from the root; the owner puts its files inside it.
    const QString& Pad() const noexcept { return m_pad; }

    // Removes the folder with its content, releases and deletes the lock file and
    // unregisters the folder. Once only: later calls do nothing. Never fails: a
    // folder that cannot be removed is left without its lock for the next clean-up.
    void Dispose() noexcept;

    // Removes the stale work folders directly under the root and lock files whose
    // folder is gone, skipping everything that a live process holds. Gives the
    // number of folders removed; never fails.
    static int RuimOp(const QString& root);

    // Waits until no live folder of this process lies directly under the root.
    // True when that happened, false when the limit passed first.
    static bool WachtOpOpruimen(const QString& root, std::chrono::milliseconds limiet);

private:
    struct GenomenSlot {
        QString mapPad;
        SlotBestand bestand;
    };

    Werkmap(QString pad, QString volledigPad, SlotBestand slot);

    static GenomenSlot NeemSlot(const QString& root);
    static bool RuimMapOp(const QString& mapPad);
    static void VerwijderVrijSlot(const QString& slotPad);

    QString m_pad;
    QString m_volledigPad;
    SlotBestand m_slot;
    std::atomic<bool> m_verwijderd{false};
};

} // namespace Kern
