/*
 * Serves reads and seeks on one disk file through QFile and turns Qt's failure results into
 * exceptions. The factory throws unless the file opened, so a caller does not receive a stream
 * that was never open. After Sluit, reading, seeking and asking for the length or position raise
 * ObjectVerwijderdFout, while writing is refused in any state.
 */
#include "basis/BestandsStroom.h"

#include "basis/Fouten.h"
#include "basis/StroomPositie.h"

#include <cerrno>

namespace Kern {

BestandsStroom::BestandsStroom(const QString& pad)
    : m_bestand(pad)
{
}

BestandsStroom::~BestandsStroom() = default;

std::unique_ptr<BestandsStroom> BestandsStroom::OpenVoorLezen(const QString& pad)
{
    if (pad.isEmpty())
        throw ArgumentFout(QStringLiteral("pad"), QStringLiteral("Het pad is leeg."));
    // The constructor is private, so std::make_unique could not reach it. Owning the stream from
    // here also frees it when the open fails and this method throws.
    std::unique_ptr<BestandsStroom> stroom(new BestandsStroom(pad));
    if (!stroom->m_bestand.open(QIODevice::ReadOnly)) {
        const QString systeem = stroom->m_bestand.errorString();
        const QString bericht = QStringLiteral("Kon '") + pad + QStringLiteral("' niet openen: ") + systeem;
        // Qt reports a refused open as a plain open failure, worded as the
        // system words the refusal.
        if (stroom->m_bestand.error() == QFileDevice::PermissionsError || systeem == qt_error_string(EACCES)
            || systeem == qt_error_string(EPERM))
            throw ToegangGeweigerdFout(bericht, pad, systeem);
        throw InOutFout(bericht, pad, systeem);
    }
    return stroom;
}

void BestandsStroom::ControleerOpen() const
{
    if (!m_bestand.isOpen())
        throw ObjectVerwijderdFout(QStringLiteral("BestandsStroom"));
}

qint64 BestandsStroom::Lees(char* doel, qint64 aantal)
{
    ControleerOpen();
    if (aantal < 0)
        throw ArgumentBuitenBereikFout(QStringLiteral("aantal"));
    // Getting fewer bytes than asked is no error: with 2 bytes left, a request for 5 gives 2. Only
    // a negative result counts as a failure.
    const qint64 gelezen = m_bestand.read(doel, aantal);
    if (gelezen < 0)
        throw InOutFout(QStringLiteral("Kon '") + m_bestand.fileName() + QStringLiteral("' niet lezen: ")
                            + m_bestand.errorString(),
                        m_bestand.fileName(), m_bestand.errorString());
    return gelezen;
}

void BestandsStroom::Schrijf(const char*, qint64)
{
    throw NietOndersteundFout(QStringLiteral("Deze stroom kan alleen lezen."));
}

qint64 BestandsStroom::Lengte() const
{
    ControleerOpen();
    return m_bestand.size();
}

qint64 BestandsStroom::Positie() const
{
    ControleerOpen();
    return m_bestand.pos();
}

void BestandsStroom::ZetPositie(qint64 positie)
{
    ControleerOpen();
    StroomPositie::ControleerPositie(positie);
    if (!m_bestand.seek(positie))
        throw InOutFout(QStringLiteral("Kon niet zoeken in '") + m_bestand.fileName() + QStringLiteral("': ")
                            + m_bestand.errorString(),
                        m_bestand.fileName(), m_bestand.errorString());
}

// The offset and origin are first turned into an absolute position, which ZetPositie checks before
// it moves. The result is that position, counted from the start of the file.
qint64 BestandsStroom::Zoek(qint64 verschuiving, ZoekOorsprong oorsprong)
{
    ControleerOpen();
    const qint64 doel = StroomPositie::NaZoeken(m_bestand.pos(), m_bestand.size(), verschuiving, oorsprong);
    ZetPositie(doel);
    return doel;
}

// A second call does nothing, as QFile::close returns at once on a file that is not open.
void BestandsStroom::Sluit()
{
    m_bestand.close();
}

} // namespace Kern
