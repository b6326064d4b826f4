#pragma once

#include "platform/Vervangbaar.h"

#include <QString>

#include <utility>

namespace Kern {

// An open lock file that shows to every other process, and to every other open
// in this process, that its owner still lives. The lock is an exclusive flock on
// the open file description, so the kernel drops it when the owner closes the
// file or dies; the file itself stays behind after a crash and is removed by the
// next clean-up that can take the lock. Move-only; closing on destruction.
class SlotBestand {
public:
    SlotBestand() = default;
    ~SlotBestand();
    SlotBestand(SlotBestand&& ander) noexcept;
    SlotBestand& operator=(SlotBestand&& ander) noexcept;
    SlotBestand(const SlotBestand&) = delete;
    SlotBestand& operator=(const SlotBestand&) = delete;

    // Creates the file only when it does not exist yet and takes its lock.
    // InOutFout when it exists already or is held; ToegangGeweigerdFout when
    // access is refused.
    static SlotBestand MaakNieuw(const QString& pad);
    // Opens an existing file and takes its lock. InOutFout when it is held by
    // anyone (this process included) or missing.
    static SlotBestand OpenBestaand(const QString& pad);

    bool IsOpen() const noexcept { return m_bestand >= 0; }
    const QString& Pad() const noexcept { return m_pad; }

    // True while the path still names the very file this lock holds; false when
    // someone removed or replaced it after it was opened.
    bool BestaatNog() const noexcept;

    // Removes the file while the lock is still held (only when the path still names
    // it), then closes it, which releases the lock. Later calls do nothing.
    void Sluit() noexcept;

private:
    SlotBestand(int bestand, QString pad) : m_bestand(bestand), m_pad(std::move(pad)) {}
    static SlotBestand Open(const QString& pad, int vlaggen);

    int m_bestand = -1;
    QString m_pad;
};

// How lock files are taken; replaceable so that tests can make taking one fail.
class ISlotBestanden : public Vervangbaar<ISlotBestanden> {
public:
    virtual ~ISlotBestanden() = default;

    virtual SlotBestand MaakNieuw(const QString& pad) const = 0;
    virtual SlotBestand OpenBestaand(const QString& pad) const = 0;

    static ISlotBestanden& Standaard();
};

} // namespace Kern
