#include "platform/SlotBestand.h"

#include "basis/Fouten.h"
#include "platform/Systeemfout.h"

#include <QFile>

#include <utility>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kern {

SlotBestand::~SlotBestand()
{
    Sluit();
}

SlotBestand::SlotBestand(SlotBestand&& ander) noexcept
    : m_bestand(std::exchange(ander.m_bestand, -1)), m_pad(std::move(ander.m_pad))
{
}

SlotBestand& SlotBestand::operator=(SlotBestand&& ander) noexcept
{
    if (this != &ander) {
        Sluit();
        m_bestand = std::exchange(ander.m_bestand, -1);
        m_pad = std::move(ander.m_pad);
    }
    return *this;
}

SlotBestand SlotBestand::MaakNieuw(const QString& pad)
{
    return Open(pad, O_CREAT | O_EXCL);
}

SlotBestand SlotBestand::OpenBestaand(const QString& pad)
{
    return Open(pad, 0);
}

SlotBestand SlotBestand::Open(const QString& pad, int vlaggen)
{
    // Close-on-exec: a child process must not inherit the description and with it
    // keep the lock alive after this process has let go.
    const int bestand = ::open(QFile::encodeName(pad).constData(), O_RDWR | O_CLOEXEC | vlaggen, 0600);
    if (bestand < 0)
        WerpSysteemfout(errno, QStringLiteral("Het slotbestand %1 kon niet worden geopend").arg(pad));
    // flock, not fcntl: its lock belongs to this open file description, so a
    // second open in this same process sees it held too.
    if (::flock(bestand, LOCK_EX | LOCK_NB) != 0) {
        const int fout = errno;
        ::close(bestand);
        if (fout == EWOULDBLOCK)
            throw InOutFout(QStringLiteral("Het slotbestand %1 is in gebruik.").arg(pad));
        WerpSysteemfout(fout, QStringLiteral("Het slotbestand %1 kon niet worden vergrendeld").arg(pad));
    }
    return SlotBestand(bestand, pad);
}

bool SlotBestand::BestaatNog() const noexcept
{
    if (m_bestand < 0)
        return false;
    struct stat open {};
    struct stat opPad {};
    if (::fstat(m_bestand, &open) != 0 || ::stat(QFile::encodeName(m_pad).constData(), &opPad) != 0)
        return false;
    return open.st_dev == opPad.st_dev && open.st_ino == opPad.st_ino;
}

void SlotBestand::Sluit() noexcept
{
    if (m_bestand < 0)
        return;
    // Removing the name before letting go of the lock means nobody can take over a
    // file that is about to disappear.
    if (BestaatNog())
        ::unlink(QFile::encodeName(m_pad).constData());
    ::close(std::exchange(m_bestand, -1));
}

namespace {

class EchteSlotBestanden final : public ISlotBestanden {
public:
    SlotBestand MaakNieuw(const QString& pad) const override { return SlotBestand::MaakNieuw(pad); }
    SlotBestand OpenBestaand(const QString& pad) const override { return SlotBestand::OpenBestaand(pad); }
};

} // namespace

ISlotBestanden& ISlotBestanden::Standaard()
{
    static EchteSlotBestanden slots;
    return slots;
}

} // namespace Kern
