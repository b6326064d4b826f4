#pragma once

#include <QFileDevice>
#include <QString>

namespace Kern::Test {

// Makes a file or a folder read-only while it lives, and writable again when it
// goes. Permission bits do not hold back the superuser (tests may run as root),
// so when a probe can still write after they are cleared, the file system's
// immutable flag is set as well where the process may set it. Whether the path
// is read-only now is found by trying to write, not by asking the access check
// that the code under test uses; a test that needs it skips with Reden() when
// IsAlleenLezen() is false.
class AlleenLezen {
public:
    explicit AlleenLezen(QString pad);
    ~AlleenLezen();
    AlleenLezen(const AlleenLezen&) = delete;
    AlleenLezen& operator=(const AlleenLezen&) = delete;

    bool IsAlleenLezen() const noexcept { return m_reden.isEmpty(); }
    // Why the path could not be made read-only.
    const QString& Reden() const noexcept { return m_reden; }

private:
    QString m_pad;
    bool m_isMap = false;
    QFileDevice::Permissions m_rechten;
    bool m_onveranderlijk = false;
    QString m_reden;
};

} // namespace Kern::Test
