/*
 * Creates folders and tests whether a path is a real folder owned by the effective user. Onderzoek
 * reads the entry with lstat, so a link as the last component is seen as itself, and Weiger turns
 * what it finds into a refusal. PriveOnder runs these two after its mkdir and before its chmod, so
 * a refused entry never has its mode changed.
 */
#include "platform/EigenMap.h"

#include "basis/Fouten.h"
#include "platform/Pad.h"
#include "platform/Systeemfout.h"

#include <QFile>

#include <filesystem>
#include <system_error>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace Kern::EigenMap {

void Maak(const QString& pad)
{
    std::error_code fout;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(pad).toStdString()), fout);
    if (fout)
        WerpSysteemfout(fout.value(), QStringLiteral("De map %1 kon niet worden gemaakt").arg(pad));
}

namespace {

struct stat Onderzoek(const QString& pad)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(pad).constData(), &info) != 0)
        WerpSysteemfout(errno, QStringLiteral("De map %1 kon niet worden onderzocht").arg(pad));
    return info;
}

void Weiger(const QString& pad, const struct stat& info)
{
    if (S_ISLNK(info.st_mode))
        throw ToegangGeweigerdFout(QStringLiteral("De map %1 is een symbolische koppeling.").arg(pad));
    if (!S_ISDIR(info.st_mode))
        throw ToegangGeweigerdFout(QStringLiteral("%1 is geen map.").arg(pad));
    if (info.st_uid != ::geteuid())
        throw ToegangGeweigerdFout(QStringLiteral("De map %1 is van een andere gebruiker.").arg(pad));
}

} // namespace

void Controleer(const QString& pad)
{
    Weiger(pad, Onderzoek(pad));
}

// Repeats Weiger's conditions as one expression, because a throw could not leave a noexcept
// function; a failed lstat simply gives false.
bool IsEigen(const QString& pad) noexcept
{
    struct stat info {};
    return ::lstat(QFile::encodeName(pad).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid();
}

QString PriveOnder(const QString& basis)
{
    const QString pad = Pad::Combineer(basis, QStringLiteral("quenvaris-%1").arg(::geteuid()));
    const QByteArray naam = QFile::encodeName(pad);
    // mkdir makes one level, so `basis` must exist. EEXIST says nothing about what is there; the
    // checks below decide that.
    if (::mkdir(naam.constData(), 0700) != 0 && errno != EEXIST)
        WerpSysteemfout(errno, QStringLiteral("De map %1 kon niet worden gemaakt").arg(pad));
    const struct stat info = Onderzoek(pad);
    Weiger(pad, info);
    // The mask 07777 also covers setuid, setgid and sticky, so 0777 and 01700 both lead to chmod,
    // as does a mode that the umask made narrower than 0700.
    if ((info.st_mode & 07777) != 0700 && ::chmod(naam.constData(), 0700) != 0)
        WerpSysteemfout(errno, QStringLiteral("De rechten van de map %1 konden niet worden beperkt").arg(pad));
    return pad;
}

} // namespace Kern::EigenMap
