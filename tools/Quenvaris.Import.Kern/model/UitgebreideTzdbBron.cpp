#include "model/UitgebreideTzdbBron.h"

#include "basis/Spoor.h"
#include "platform/Kindproces.h"
#include "platform/ProgrammaMap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <unicode/putil.h>

#include <memory>

namespace Kern {

namespace {

    // How many folders, the base folder included, are searched for a folder resources.
    constexpr int ZoekDiepte = 8;

    // A zone file is a few hundred KiB; anything far larger is not one.
    constexpr qint64 GrootsteBestand = 16 * 1024 * 1024;

    // The data header of the library's binary files and the index of a resource
    // bundle behind it, as far as the size check needs them.
    constexpr int KopMinimum = 20;
    constexpr int IndexLengteMinimum = 4;
    constexpr int IndexBundelEinde = 3;

    quint32 LeesWoord(const QByteArray& data, qsizetype positie)
    {
        return qFromLittleEndian<quint32>(data.constData() + positie);
    }

    // The library's data header ("ResB", little-endian, ASCII) and a bundle that
    // lies wholly inside the file: a cut-off copy fails here.
    bool IsVolledigeBundel(const QByteArray& data)
    {
        if (data.size() < KopMinimum)
            return false;
        const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
        const bool magisch = bytes[2] == 0xda && bytes[3] == 0x27;
        const bool kleinEindig = bytes[8] == 0 && bytes[9] == 0;
        if (!magisch || !kleinEindig || data.mid(12, 4) != QByteArrayLiteral("ResB"))
            return false;
        const qsizetype kop = qFromLittleEndian<quint16>(data.constData());
        // The root resource, then the index: its first word holds its length.
        const qsizetype index = kop + 4;
        if (kop < KopMinimum || index + 4 * IndexLengteMinimum > data.size())
            return false;
        const quint32 indexLengte = LeesWoord(data, index) & 0xff;
        if (indexLengte < IndexLengteMinimum)
            return false;
        const quint64 bundelEinde = static_cast<quint64>(LeesWoord(data, index + 4 * IndexBundelEinde)) * 4;
        return bundelEinde >= 4 * (1 + static_cast<quint64>(indexLengte))
            && static_cast<quint64>(kop) + bundelEinde <= static_cast<quint64>(data.size());
    }

    // How long the check of a file may take before it counts as unreadable.
    constexpr std::chrono::seconds ControleLimiet(10);

    QByteArray MapVoorIcu(const QString& pad)
    {
        return QFile::encodeName(QDir::toNativeSeparators(QFileInfo(pad).absolutePath() + u'/'));
    }

} // namespace

const TzdbLading& UitgebreideTzdbBron::Lading()
{
    static const TzdbLading lading = LaadBijProgramma();
    return lading;
}

TzdbLading UitgebreideTzdbBron::LaadBijProgramma()
{
    // The program's folder comes from the system, not from the application
    // object: a load before that object exists would otherwise search the
    // current folder and keep that outcome for the whole process.
    const QString map = ProgrammaMap::Pad();
    if (map.isEmpty()) {
        Spoor::Waarschuwing(QStringLiteral("[Tijdzones] De map van het programma is onbekend; de ingebouwde "
                                           "tijdzonegegevens blijven in gebruik."));
        return TzdbLading{std::make_shared<const TijdzoneProvider>(), TzdbStatus::Ontbreekt};
    }
    return Laad(map);
}

std::optional<QString> UitgebreideTzdbBron::ZoekPadOmhoogVan(const QString& basisMap)
{
    const QDir basis(QDir(basisMap).absolutePath());
    const QString ernaast =
        QDir::cleanPath(basis.absoluteFilePath(QStringLiteral("../Resources/resources/") + BestandsNaam));
    if (QFileInfo(ernaast).isFile())
        return ernaast;

    // Climbs by the path alone, so that a folder that does not exist ends nothing early.
    QString map = basis.absolutePath();
    for (int i = 0; i < ZoekDiepte; ++i) {
        const QString kandidaat = QDir(map).absoluteFilePath(QStringLiteral("resources/") + BestandsNaam);
        if (QFileInfo(kandidaat).isFile())
            return kandidaat;
        if (QDir(map).isRoot())
            break;
        map = QFileInfo(map).path();
    }
    return std::nullopt;
}

QString UitgebreideTzdbBron::KeuringPad()
{
    const QString map = ProgrammaMap::Pad();
    return map.isEmpty() ? QString() : QDir(map).filePath(KeuringNaam);
}

TzdbStatus UitgebreideTzdbBron::Beoordeel(const QString& basisMap)
{
    return Beoordeel(basisMap, KeuringPad(), ControleLimiet);
}

TzdbStatus UitgebreideTzdbBron::Beoordeel(const QString& basisMap, const QString& keuring,
                                          std::chrono::milliseconds limiet)
{
    return StatusVan(ZoekPadOmhoogVan(basisMap), keuring, limiet);
}

TzdbStatus UitgebreideTzdbBron::StatusVan(const std::optional<QString>& pad, const QString& keuring,
                                          std::chrono::milliseconds limiet)
{
    if (!pad)
        return TzdbStatus::Ontbreekt;
    return IsLeesbaar(*pad, keuring, limiet) ? TzdbStatus::Uitgebreid : TzdbStatus::Onleesbaar;
}

TzdbLading UitgebreideTzdbBron::Laad(const QString& basisMap)
{
    const auto pad = ZoekPadOmhoogVan(basisMap);
    TzdbStatus status = StatusVan(pad, KeuringPad(), ControleLimiet);
    if (status == TzdbStatus::Uitgebreid) {
        UErrorCode fout = U_ZERO_ERROR;
        u_setTimeZoneFilesDirectory(MapVoorIcu(*pad).constData(), &fout);
        if (U_FAILURE(fout))
            status = TzdbStatus::Onleesbaar;
    }
    return TzdbLading{std::make_shared<const TijdzoneProvider>(), status};
}

bool UitgebreideTzdbBron::IsLeesbaar(const QString& pad, const QString& keuring, std::chrono::milliseconds limiet)
{
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly) || bestand.size() > GrootsteBestand)
        return false;
    const QByteArray data = bestand.readAll();
    bestand.close();
    if (!IsVolledigeBundel(data))
        return false;

    // The library opens the file as it will, reads the version of its rules and
    // walks through all of it, in a program of ours started afresh: a damaged
    // file can crash the library, and a copy of this process (which may have
    // other threads) could hang in it. A missing program counts as a failed check.
    if (keuring.isEmpty())
        return false;
    return Kindproces::Voer(keuring, {QFileInfo(pad).absoluteFilePath()}, limiet) == 0;
}

} // namespace Kern
