/*
 * Derives folder paths from the active IBekendeMappen and IOmgeving, asked anew on each call, so a
 * replacement takes effect at once. The data folder takes the longest route: Documents is compared
 * in normalised form with the folders named by three OneDrive variables, and a match moves the
 * result to the profile's own Documents. The backup name depends on its argument alone.
 */
#include "model/QuenvarisDoel.h"

#include "basis/TekstRegels.h"
#include "platform/BekendeMappen.h"
#include "platform/Omgeving.h"
#include "platform/Pad.h"


#include <array>

namespace Kern {

QString QuenvarisDoel::ProfielMap()
{
    return IBekendeMappen::Actief().Profiel();
}

QString QuenvarisDoel::DocumentenMap()
{
    return IBekendeMappen::Actief().Documenten();
}

QString QuenvarisDoel::ApplicatieGegevensMap()
{
    return IBekendeMappen::Actief().RoamingGegevens();
}

QString QuenvarisDoel::LokaleGegevensMap()
{
    const QString lokaal = IBekendeMappen::Actief().LokaleGegevens();
    // A folder of only white space counts as missing. The temporary folder is asked for only then,
    // so an error it raises reaches callers in that case alone.
    if (!TekstRegels::IsLeegOfWit(lokaal))
        return lokaal;
    return IBekendeMappen::Actief().Tijdelijk();
}

QString QuenvarisDoel::WerkMap()
{
    return Pad::Combineer(
        Pad::Combineer(Pad::Combineer(LokaleGegevensMap(), QStringLiteral("Quenvaris")), QStringLiteral("Import")),
        QStringLiteral("werk"));
}

QString QuenvarisDoel::InstellingenMap()
{
    return Pad::Combineer(ApplicatieGegevensMap(), QStringLiteral("Quenvaris"));
}

QString QuenvarisDoel::GegevensMap()
{
    return GegevensMapWindows();
}

QString QuenvarisDoel::GegevensMapWindows()
{
    QString documenten = DocumentenMap();
    if (StaatOnderCloudSynchronisatie(documenten))
        documenten = Pad::Combineer(ProfielMap(), QStringLiteral("Documents"));
    return Pad::Combineer(documenten, QStringLiteral("Quenvaris"));
}

bool QuenvarisDoel::StaatOnderCloudSynchronisatie(const QString& pad)
{
    if (TekstRegels::IsLeegOfWit(pad))
        return false;
    const QString genormaliseerd = Normaliseer(pad);
    static const std::array<QString, 3> variabelen{QStringLiteral("OneDrive"), QStringLiteral("OneDriveConsumer"),
                                                   QStringLiteral("OneDriveCommercial")};
    for (const QString& variabele : variabelen) {
        const std::optional<QString> wolk = IOmgeving::Actief().Variabele(variabele);
        // An unset or blank variable names no folder, so the search goes on with the next one.
        if (TekstRegels::IsLeegOfWit(wolk))
            continue;
        // Both sides end in exactly one separator, so a sibling whose name merely
        // begins with the cloud folder's name does not count.
        if (genormaliseerd.startsWith(Normaliseer(*wolk), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString QuenvarisDoel::Normaliseer(const QString& pad)
{
    QString volledig = Pad::Volledig(pad);
    // The root "/" is stripped to nothing here and gets its single separator back below.
    while (volledig.endsWith(QLatin1Char('/')))
        volledig.chop(1);
    return volledig + QLatin1Char('/');
}

// Writes the fields as they are, without converting zones, so the caller must pass UTC. Padding to
// fixed width makes text order equal time order: year 987 becomes 0987.
QString QuenvarisDoel::BackupBestandsnaam(const DatumTijd& tijdstipUtc)
{
    return QStringLiteral("astrologie_")
        + QString::asprintf("%04d%02d%02d_%02d%02d%02d", tijdstipUtc.Jaar(), tijdstipUtc.Maand(), tijdstipUtc.Dag(),
                            tijdstipUtc.Uur(), tijdstipUtc.Minuut(), tijdstipUtc.Seconde())
        + QStringLiteral("_VoorImport.db");
}

} // namespace Kern
