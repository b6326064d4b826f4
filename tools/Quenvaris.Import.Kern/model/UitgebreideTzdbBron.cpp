#include "model/UitgebreideTzdbBron.h"

#include "basis/Spoor.h"
#include "platform/Kindproces.h"
#include "platform/ProgrammaMap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <unicode/putil.h>
#include <unicode/ures.h>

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

    // How deep resources nest in a zone file is a handful of levels; a damaged
    // file could claim a cycle.
    constexpr int GrootsteDiepte = 16;
    constexpr std::chrono::seconds ControleLimiet(10);

    using Bundel = std::unique_ptr<UResourceBundle, decltype(&ures_close)>;

    // Reads every value of a resource and of everything below it, so that every
    // offset the file holds is followed once. The sum only keeps the reads.
    bool Doorloop(UResourceBundle* bron, int diepte, quint32& som)
    {
        UErrorCode fout = U_ZERO_ERROR;
        int32_t lengte = 0;
        switch (ures_getType(bron)) {
        case URES_STRING: {
            const UChar* tekst = ures_getString(bron, &lengte, &fout);
            for (int32_t i = 0; U_SUCCESS(fout) && i < lengte; ++i)
                som += tekst[i];
            break;
        }
        case URES_BINARY: {
            const uint8_t* bytes = ures_getBinary(bron, &lengte, &fout);
            for (int32_t i = 0; U_SUCCESS(fout) && i < lengte; ++i)
                som += bytes[i];
            break;
        }
        case URES_INT_VECTOR: {
            const int32_t* getallen = ures_getIntVector(bron, &lengte, &fout);
            for (int32_t i = 0; U_SUCCESS(fout) && i < lengte; ++i)
                som += static_cast<quint32>(getallen[i]);
            break;
        }
        case URES_INT:
            som += static_cast<quint32>(ures_getInt(bron, &fout));
            break;
        case URES_TABLE:
        case URES_ARRAY:
            if (diepte >= GrootsteDiepte)
                return false;
            ures_resetIterator(bron);
            while (ures_hasNext(bron)) {
                const Bundel kind(ures_getNextResource(bron, nullptr, &fout), &ures_close);
                if (U_FAILURE(fout) || !kind || !Doorloop(kind.get(), diepte + 1, som))
                    return false;
            }
            break;
        default:
            return false;
        }
        return U_SUCCESS(fout);
    }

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

TzdbStatus UitgebreideTzdbBron::Beoordeel(const QString& basisMap)
{
    return StatusVan(ZoekPadOmhoogVan(basisMap));
}

TzdbStatus UitgebreideTzdbBron::StatusVan(const std::optional<QString>& pad)
{
    if (!pad)
        return TzdbStatus::Ontbreekt;
    return IsLeesbaar(*pad) ? TzdbStatus::Uitgebreid : TzdbStatus::Onleesbaar;
}

TzdbLading UitgebreideTzdbBron::Laad(const QString& basisMap)
{
    const auto pad = ZoekPadOmhoogVan(basisMap);
    TzdbStatus status = StatusVan(pad);
    if (status == TzdbStatus::Uitgebreid) {
        UErrorCode fout = U_ZERO_ERROR;
        u_setTimeZoneFilesDirectory(MapVoorIcu(*pad).constData(), &fout);
        if (U_FAILURE(fout))
            status = TzdbStatus::Onleesbaar;
    }
    return TzdbLading{std::make_shared<const TijdzoneProvider>(), status};
}

bool UitgebreideTzdbBron::IsLeesbaar(const QString& pad)
{
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly) || bestand.size() > GrootsteBestand)
        return false;
    const QByteArray data = bestand.readAll();
    bestand.close();
    if (!IsVolledigeBundel(data))
        return false;

    // Let the library open it as it will, apart from the zone data in use, read
    // the version of the zone rules and walk through all of it. A damaged file
    // can crash the library, so that happens in a copy of this process.
    const QByteArray map = MapVoorIcu(pad);
    const QByteArray naam = QFileInfo(pad).completeBaseName().toLatin1();
    const auto uitkomst = Kindproces::Voer(
        [&] {
            UErrorCode fout = U_ZERO_ERROR;
            const Bundel bundel(ures_openDirect(map.constData(), naam.constData(), &fout), &ures_close);
            if (U_FAILURE(fout) || !bundel)
                return 1;
            int32_t lengte = 0;
            ures_getStringByKey(bundel.get(), "TZVersion", &lengte, &fout);
            if (U_FAILURE(fout) || lengte == 0)
                return 1;
            quint32 som = 0;
            const bool gelezen = Doorloop(bundel.get(), 0, som);
            // A volatile store, so that no read is optimised away.
            volatile quint32 bewaard = som;
            static_cast<void>(bewaard);
            return gelezen ? 0 : 1;
        },
        ControleLimiet);
    return uitkomst == 0;
}

} // namespace Kern
