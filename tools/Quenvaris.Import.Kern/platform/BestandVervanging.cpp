#include "platform/BestandVervanging.h"

#include "basis/Fouten.h"
#include "platform/Systeemfout.h"

#include <QFile>

#include <utility>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kern {

namespace {

QByteArray Naam(const QString& pad)
{
    return QFile::encodeName(pad);
}

QString Tekst(const QByteArray& pad)
{
    return QFile::decodeName(pad);
}

// The folder part of a path: everything before its last separator.
QByteArray MapVan(const QByteArray& pad)
{
    const qsizetype streep = pad.lastIndexOf('/');
    if (streep < 0)
        return QByteArrayLiteral(".");
    if (streep == 0)
        return QByteArrayLiteral("/");
    return pad.left(streep);
}

[[noreturn]] void NietOndersteund()
{
    throw NietOndersteundFout(QStringLiteral("Een nieuw bestand wordt alleen vooruit geschreven."));
}

class NieuwBestand final : public INieuwBestand {
public:
    NieuwBestand(int bestand, QString pad) : m_bestand(bestand), m_pad(std::move(pad)) {}
    ~NieuwBestand() override
    {
        if (m_bestand >= 0)
            ::close(m_bestand);
    }

    bool KanLezen() const override { return false; }
    bool KanZoeken() const override { return false; }
    bool KanSchrijven() const override { return m_bestand >= 0; }

    qint64 Lees(char*, qint64) override { NietOndersteund(); }
    using Stroom::Lees;

    void Schrijf(const char* bron, qint64 aantal) override
    {
        ControleerOpen();
        if (aantal < 0)
            throw ArgumentBuitenBereikFout(QStringLiteral("aantal"));
        while (aantal > 0) {
            const ssize_t geschreven = ::write(m_bestand, bron, static_cast<size_t>(aantal));
            if (geschreven < 0) {
                if (errno == EINTR)
                    continue;
                WerpSysteemfout(errno, QStringLiteral("Kon niet schrijven naar %1").arg(m_pad));
            }
            bron += geschreven;
            aantal -= geschreven;
            m_positie += geschreven;
        }
    }

    void Spoel() override { ControleerOpen(); }

    void SpoelNaarSchijf() override
    {
        ControleerOpen();
        if (::fsync(m_bestand) != 0)
            WerpSysteemfout(errno, QStringLiteral("Kon %1 niet naar de schijf schrijven").arg(m_pad));
    }

    qint64 Lengte() const override { NietOndersteund(); }
    qint64 Positie() const override
    {
        ControleerOpen();
        return m_positie;
    }
    void ZetPositie(qint64) override { NietOndersteund(); }
    qint64 Zoek(qint64, ZoekOorsprong) override { NietOndersteund(); }

    // Closing lets go of the flock. A failing close can mean lost writes on
    // some file systems, so it is reported.
    void Sluit() override
    {
        if (m_bestand < 0)
            return;
        const int bestand = std::exchange(m_bestand, -1);
        if (::close(bestand) != 0 && errno != EINTR)
            WerpSysteemfout(errno, QStringLiteral("Kon %1 niet sluiten").arg(m_pad));
    }

private:
    void ControleerOpen() const
    {
        if (m_bestand < 0)
            throw ObjectVerwijderdFout(QStringLiteral("NieuwBestand"));
    }

    int m_bestand;
    QString m_pad;
    qint64 m_positie = 0;
};

// Moves without ever overwriting. Some file systems (network ones) lack the
// no-replace rename; a hard link never replaces either, and then the old name
// goes. Only where neither exists is the plain rename left, after a last look
// that the target is still absent.
void VerplaatsZonderOverschrijven(const QByteArray& bron, const QByteArray& doel)
{
    if (::renameat2(AT_FDCWD, bron.constData(), AT_FDCWD, doel.constData(), RENAME_NOREPLACE) == 0)
        return;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        WerpSysteemfout(errno, QStringLiteral("Kon %1 niet naar %2 verplaatsen").arg(Tekst(bron), Tekst(doel)));
    if (::link(bron.constData(), doel.constData()) == 0) {
        ::unlink(bron.constData());
        return;
    }
    if (errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP)
        WerpSysteemfout(errno, QStringLiteral("Kon %1 niet naar %2 verplaatsen").arg(Tekst(bron), Tekst(doel)));
    struct stat info {};
    if (::lstat(doel.constData(), &info) == 0)
        WerpSysteemfout(EEXIST, QStringLiteral("Kon %1 niet naar %2 verplaatsen").arg(Tekst(bron), Tekst(doel)));
    if (::rename(bron.constData(), doel.constData()) != 0)
        WerpSysteemfout(errno, QStringLiteral("Kon %1 niet naar %2 verplaatsen").arg(Tekst(bron), Tekst(doel)));
}

// A folder that cannot be opened for this, or a file system that cannot flush
// folders, leaves nothing to do; a flush that fails is reported.
void SpoelMap(const QByteArray& map)
{
    const int bestand = ::open(map.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (bestand < 0)
        return;
    const int uitkomst = ::fsync(bestand);
    const int fout = errno;
    ::close(bestand);
    if (uitkomst != 0 && fout != EINVAL && fout != EROFS)
        WerpSysteemfout(fout, QStringLiteral("Kon de map %1 niet naar de schijf schrijven").arg(Tekst(map)));
}

// Gives the open file the owner and group of `doel` where the process may: root
// any, another user only a group it belongs to, and only while the owner stays
// its own. What may not be set stays as the new file has it; false only for a
// failure of another kind.
bool NeemEigenaarOver(int bestand, const struct stat& doel)
{
    const auto geweigerd = [] { return errno == EPERM || errno == EINVAL; };
    if (::fchown(bestand, doel.st_uid, doel.st_gid) == 0)
        return true;
    if (!geweigerd())
        return false;
    if (::fchown(bestand, static_cast<uid_t>(-1), doel.st_gid) == 0)
        return true;
    return geweigerd();
}

class EchteBestandVervanging final : public IBestandVervanging {
public:
    QString EindDoel(const QString& pad) const override
    {
        QByteArray huidig = Naam(pad);
        bool gevolgd = false;
        // As many links as the system itself follows; a longer chain (or a
        // loop) is left to fail when the file is made.
        for (int sprong = 0; sprong < 40; ++sprong) {
            struct stat info {};
            if (::lstat(huidig.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
                break;
            char doel[PATH_MAX];
            const ssize_t lengte = ::readlink(huidig.constData(), doel, sizeof doel);
            if (lengte <= 0 || lengte >= static_cast<ssize_t>(sizeof doel))
                break;
            QByteArray volgende(doel, lengte);
            // A relative target counts from the link's own folder; joined as
            // text, the system resolves it there just as it resolves the link.
            if (!volgende.startsWith('/'))
                volgende = MapVan(huidig) + '/' + volgende;
            huidig = volgende;
            gevolgd = true;
        }
        if (!gevolgd)
            return pad;
        // The folder in its plain form, for readable names and messages.
        char* echteMap = ::realpath(MapVan(huidig).constData(), nullptr);
        if (echteMap == nullptr)
            return Tekst(huidig);
        QByteArray resultaat(echteMap);
        std::free(echteMap);
        if (!resultaat.endsWith('/'))
            resultaat += '/';
        return Tekst(resultaat + huidig.mid(huidig.lastIndexOf('/') + 1));
    }

    std::unique_ptr<INieuwBestand> MaakNieuw(const QString& pad, const QString& rechtenVan) const override
    {
        struct stat doel {};
        const bool rechtenOvernemen = !rechtenVan.isEmpty() && ::stat(Naam(rechtenVan).constData(), &doel) == 0
            && S_ISREG(doel.st_mode);
        // Without a file to take them from, the new file gets what every new
        // file of the user gets (the umask applies).
        const int bestand = ::open(Naam(pad).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                   rechtenOvernemen ? 0600 : 0666);
        if (bestand < 0)
            WerpSysteemfout(errno, QStringLiteral("Kon het bestand %1 niet aanmaken").arg(pad));
        auto nieuw = std::make_unique<NieuwBestand>(bestand, pad);
        const auto mislukt = [&](const QString& wat) {
            const int fout = errno;
            nieuw.reset();
            ::unlink(Naam(pad).constData());
            WerpSysteemfout(fout, wat);
        };
        if (::flock(bestand, LOCK_EX | LOCK_NB) != 0)
            mislukt(QStringLiteral("Kon het bestand %1 niet vergrendelen").arg(pad));
        // Before the mode: a change of owner may clear mode bits.
        if (rechtenOvernemen && !NeemEigenaarOver(bestand, doel))
            mislukt(QStringLiteral("Kon de eigenaar van %1 niet zetten").arg(pad));
        if (rechtenOvernemen && ::fchmod(bestand, doel.st_mode & 0777) != 0)
            mislukt(QStringLiteral("Kon de rechten van %1 niet zetten").arg(pad));
        return nieuw;
    }

    void ZetOpPlaats(const QString& bron, const QString& doel) const override
    {
        const QByteArray van = Naam(bron);
        const QByteArray naar = Naam(doel);
        struct stat info {};
        if (::lstat(naar.constData(), &info) != 0 && errno == ENOENT) {
            VerplaatsZonderOverschrijven(van, naar);
        } else if (::rename(van.constData(), naar.constData()) != 0) {
            WerpSysteemfout(errno, QStringLiteral("Kon %1 niet vervangen door %2").arg(doel, bron));
        }
        SpoelMap(MapVan(naar));
    }

    void Verwijder(const QString& pad) const noexcept override { ::unlink(Naam(pad).constData()); }

    std::vector<GevondenBestand> Bestanden(const QString& map, const QString& voorvoegsel,
                                           const QString& achtervoegsel) const override
    {
        const QByteArray mapNaam = Naam(map);
        DIR* lijst = ::opendir(mapNaam.constData());
        if (lijst == nullptr)
            WerpSysteemfout(errno, QStringLiteral("Kon de map %1 niet lezen").arg(map));
        std::vector<GevondenBestand> gevonden;
        errno = 0;
        while (const dirent* ingang = ::readdir(lijst)) {
            const QString naam = Tekst(QByteArray(ingang->d_name));
            if (!naam.startsWith(voorvoegsel) || !naam.endsWith(achtervoegsel))
                continue;
            struct stat info {};
            if (::fstatat(::dirfd(lijst), ingang->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
                continue;
            const qint64 ms = static_cast<qint64>(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
            gevonden.push_back({naam, QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC)});
            errno = 0;
        }
        const int fout = errno;
        ::closedir(lijst);
        if (fout != 0)
            WerpSysteemfout(fout, QStringLiteral("Kon de map %1 niet lezen").arg(map));
        return gevonden;
    }

    bool VerwijderAlsVrij(const QString& pad) const noexcept override
    {
        const QByteArray naam = Naam(pad);
        const int bestand = ::open(naam.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (bestand < 0)
            return false;
        bool verwijderd = false;
        // Removed while the lock is held, and only when the name still names
        // the file that was locked.
        struct stat open {};
        struct stat opPad {};
        if (::flock(bestand, LOCK_EX | LOCK_NB) == 0 && ::fstat(bestand, &open) == 0 && S_ISREG(open.st_mode)
            && ::lstat(naam.constData(), &opPad) == 0 && open.st_dev == opPad.st_dev && open.st_ino == opPad.st_ino)
            verwijderd = ::unlink(naam.constData()) == 0;
        ::close(bestand);
        return verwijderd;
    }
};

} // namespace

IBestandVervanging& IBestandVervanging::Standaard()
{
    static EchteBestandVervanging vervanging;
    return vervanging;
}

} // namespace Kern
