/*
 * Takes write access away in at most two steps, with a real write attempt after each, and undoes
 * them in the destructor. When the path stays writable the constructor records why in m_reden, and
 * an empty m_reden is what IsAlleenLezen() reports as success.
 */
#include "testsupport/AlleenLezen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Kern::Test {

namespace {

    // A real attempt to write: open the file for writing, or make and remove a
    // file in the folder.
    bool KanSchrijven(const QString& pad, bool isMap)
    {
        if (isMap) {
            const QString proef = QDir(pad).filePath(QUuid::createUuid().toString(QUuid::Id128));
            // O_EXCL makes the call fail on an existing name, so the unlink below can only remove
            // the file made here.
            const int fd = ::open(QFile::encodeName(proef).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            if (fd < 0)
                return false;
            ::close(fd);
            ::unlink(QFile::encodeName(proef).constData());
            return true;
        }
        // Without O_TRUNC or O_CREAT the attempt neither empties the file nor makes a missing one.
        const int fd = ::open(QFile::encodeName(pad).constData(), O_WRONLY);
        if (fd < 0)
            return false;
        ::close(fd);
        return true;
    }

    // Sets or clears the immutable flag; false with errno set when that fails.
    bool ZetOnveranderlijk(const QString& pad, bool isMap, bool aan)
    {
        const int fd = ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_NONBLOCK | (isMap ? O_DIRECTORY : 0));
        if (fd < 0)
            return false;
        int vlaggen = 0;
        bool gelukt = ::ioctl(fd, FS_IOC_GETFLAGS, &vlaggen) == 0;
        if (gelukt) {
            // Changes one bit in the flags just read, so the other flags of the file are kept.
            vlaggen = aan ? (vlaggen | FS_IMMUTABLE_FL) : (vlaggen & ~FS_IMMUTABLE_FL);
            gelukt = ::ioctl(fd, FS_IOC_SETFLAGS, &vlaggen) == 0;
        }
        // close may overwrite errno, which the constructor still needs for its message.
        const int fout = errno;
        ::close(fd);
        errno = fout;
        return gelukt;
    }

} // namespace

AlleenLezen::AlleenLezen(QString pad)
    : m_pad(std::move(pad))
    , m_isMap(QFileInfo(m_pad).isDir())
    , m_rechten(QFile::permissions(m_pad))
{
    constexpr auto Schrijven = QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup
        | QFileDevice::WriteOther;
    QFile::setPermissions(m_pad, m_rechten & ~Schrijven);
    if (!KanSchrijven(m_pad, m_isMap))
        return;
    if (!ZetOnveranderlijk(m_pad, m_isMap, true)) {
        m_reden = QStringLiteral("%1 stays writable without its write permissions (the tests run as a privileged "
                                 "user) and cannot be marked immutable: %2")
                      .arg(m_pad, QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    // Set before the second attempt, so the destructor clears the flag even if the path turns out
    // to be still writable.
    m_onveranderlijk = true;
    if (KanSchrijven(m_pad, m_isMap))
        m_reden = QStringLiteral("%1 stays writable even when marked immutable").arg(m_pad);
}

AlleenLezen::~AlleenLezen()
{
    // The flag has to go first: permissions of an immutable file cannot be changed.
    if (m_onveranderlijk)
        ZetOnveranderlijk(m_pad, m_isMap, false);
    QFile::setPermissions(m_pad, m_rechten);
}

} // namespace Kern::Test
