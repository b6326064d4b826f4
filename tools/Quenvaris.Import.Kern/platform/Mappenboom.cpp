#include "platform/Mappenboom.h"

#include "platform/Systeemfout.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kern {

namespace {

[[noreturn]] void Faal(int fout, const QByteArray& pad)
{
    WerpSysteemfout(fout, QStringLiteral("%1 kon niet worden verwijderd").arg(QFile::decodeName(pad)));
}

// Removes the entry `naam` of the open folder `ouder`. Working relative to open
// folders, never through a path again, keeps a folder that is swapped for a link
// meanwhile from leading the removal elsewhere.
void VerwijderIn(int ouder, const QByteArray& naam, const QByteArray& voorMelding)
{
    struct stat info {};
    if (::fstatat(ouder, naam.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        Faal(errno, voorMelding);
    if (!S_ISDIR(info.st_mode)) {
        if (::unlinkat(ouder, naam.constData(), 0) != 0)
            Faal(errno, voorMelding);
        return;
    }
    const int map = ::openat(ouder, naam.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (map < 0)
        Faal(errno, voorMelding);
    DIR* lijst = ::fdopendir(map);
    if (lijst == nullptr) {
        const int fout = errno;
        ::close(map);
        Faal(fout, voorMelding);
    }
    // The names are taken in full before anything is removed, so removal cannot
    // disturb the listing.
    QList<QByteArray> namen;
    errno = 0;
    while (const dirent* item = ::readdir(lijst)) {
        const QByteArray kind(item->d_name);
        if (kind != "." && kind != "..")
            namen.append(kind);
    }
    const int leesFout = errno;
    try {
        if (leesFout != 0)
            Faal(leesFout, voorMelding);
        for (const QByteArray& kind : namen)
            VerwijderIn(::dirfd(lijst), kind, voorMelding + '/' + kind);
    } catch (...) {
        ::closedir(lijst);
        throw;
    }
    ::closedir(lijst);
    if (::unlinkat(ouder, naam.constData(), AT_REMOVEDIR) != 0)
        Faal(errno, voorMelding);
}

class EchteMappenboom final : public IMappenboom {
public:
    void Verwijder(const QString& pad) const override
    {
        const QByteArray naam = QFile::encodeName(pad);
        VerwijderIn(AT_FDCWD, naam, naam);
    }
};

} // namespace

IMappenboom& IMappenboom::Standaard()
{
    static EchteMappenboom boom;
    return boom;
}

} // namespace Kern
