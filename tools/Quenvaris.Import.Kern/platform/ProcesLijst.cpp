#include "platform/ProcesLijst.h"

#include "platform/Systeemfout.h"

#include <QByteArray>
#include <QFile>

#include <memory>

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace Kern {

namespace {

// The process id that a /proc entry names, or -1 for every other entry.
qint64 IdVan(const char* naam)
{
    qint64 id = 0;
    if (*naam == '\0')
        return -1;
    for (const char* teken = naam; *teken != '\0'; ++teken) {
        if (*teken < '0' || *teken > '9' || id > (LLONG_MAX - 9) / 10)
            return -1;
        id = id * 10 + (*teken - '0');
    }
    return id;
}

// The name the kernel keeps for the process; empty when it has gone.
QByteArray SysteemNaam(const QByteArray& procMap)
{
    const int bestand = ::open((procMap + "/comm").constData(), O_RDONLY | O_CLOEXEC);
    if (bestand < 0)
        return {};
    char buffer[64];
    const ssize_t gelezen = ::read(bestand, buffer, sizeof buffer);
    ::close(bestand);
    if (gelezen <= 0)
        return {};
    QByteArray naam(buffer, gelezen);
    if (naam.endsWith('\n'))
        naam.chop(1);
    return naam;
}

// The base name of the process's program file; empty when it cannot be read (a
// kernel thread, a process of another user, or one that has gone).
QByteArray ProgrammaNaam(const QByteArray& procMap)
{
    char buffer[PATH_MAX];
    const ssize_t lengte = ::readlink((procMap + "/exe").constData(), buffer, sizeof buffer);
    if (lengte <= 0 || lengte >= static_cast<ssize_t>(sizeof buffer))
        return {};
    QByteArray pad(buffer, lengte);
    // A program file that was replaced while the process runs, as an update does.
    static const QByteArray verwijderd = " (deleted)";
    if (pad.endsWith(verwijderd))
        pad.chop(verwijderd.size());
    QByteArray naam = pad.mid(pad.lastIndexOf('/') + 1);
    if (naam.endsWith(".exe"))
        naam.chop(4);
    return naam;
}

class ProcProcessen final : public IProcesLijst {
public:
    QList<qint64> MetNaam(const QString& naam) const override
    {
        const QByteArray gezocht = QFile::encodeName(naam);
        // A process whose name could not be read has the empty name; it must not match.
        if (gezocht.isEmpty())
            return {};
        std::unique_ptr<DIR, int (*)(DIR*)> map(::opendir("/proc"), &::closedir);
        if (!map)
            WerpSysteemfout(errno, QStringLiteral("De lijst van processen in /proc kon niet worden gelezen"));
        QList<qint64> ids;
        for (;;) {
            errno = 0;
            const dirent* item = ::readdir(map.get());
            if (item == nullptr) {
                if (errno != 0)
                    WerpSysteemfout(errno, QStringLiteral("De lijst van processen in /proc kon niet worden gelezen"));
                break;
            }
            const qint64 id = IdVan(item->d_name);
            if (id < 0)
                continue;
            const QByteArray procMap = QByteArray("/proc/") + item->d_name;
            if (SysteemNaam(procMap) == gezocht || ProgrammaNaam(procMap) == gezocht)
                ids.append(id);
        }
        return ids;
    }
};

} // namespace

IProcesLijst& IProcesLijst::Standaard()
{
    static ProcProcessen processen;
    return processen;
}

} // namespace Kern
