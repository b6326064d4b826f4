/*
 * Drives the program's own view model, with no window, to export one database in four formats. It
 * first waits until the database has been read, then tries the master password on the folders that
 * have a PIN hash, and only then writes the files one after another. The four exports share that
 * one view model. A failure raises an exception, and files written before it stay where they are.
 */
#include "voorbeeld/VoorbeeldBestanden.h"

#include "ViewModels/HoofdViewModel.h"
#include "ViewModels/ScheidingstekenKeuze.h"

#include "exporting/ExportBestandsSchrijver.h"
#include "model/GeselecteerdeBronInhoud.h"
#include "model/IExportFormaat.h"

#include <QCoreApplication>
#include <QDir>

#include <stdexcept>

namespace Quenvaris::Exchange {

namespace {

void Schrijf(HoofdViewModel& hoofd, const QString& sleutel, const QString& pad)
{
    hoofd.KiesFormaat(sleutel);
    // The separator matters to the text format alone. The sample takes the row for the semicolon;
    // when no row offers it, the current choice stands.
    if (sleutel == QLatin1String("tekst")) {
        hoofd.HuidigScheidingsteken();
        for (auto* rij : hoofd.scheidingstekens()->Rijen())
            if (auto* keuze = qobject_cast<ScheidingstekenKeuze*>(rij); keuze && keuze->Teken() == QLatin1Char(';'))
                hoofd.setGekozenScheidingsteken(keuze);
    }
    const auto formaat = hoofd.BouwFormaat();
    const auto bron = hoofd.MaakExportBron();
    if (!formaat || !bron)
        throw std::runtime_error("the sample database gave nothing to export");
    Kern::ExportBestandsSchrijver::Schrijf(formaat.get(), bron.get(), pad, {});
}

} // namespace

std::vector<std::pair<QString, QString>> SchrijfVoorbeeldbestanden(const QString& database, const QString& map)
{
    const QDir doelMap(map);
    QDir().mkpath(doelMap.path());
    HoofdViewModel hoofd(doelMap.filePath(QStringLiteral("geen-instellingen.json")), database);
    // The database is read on a worker, whose outcome comes back as an event.
    while (hoofd.isDatabaseLezen())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // The protected folders go into the samples too.
    const auto mappen = hoofd.BeveiligingsMappen();
    // The loop walks its own copy of the list, so unlocking a folder cannot disturb it. Folders
    // with no PIN hash, or an empty one, are passed over.
    for (const auto& beveiligd : mappen)
        if (beveiligd.PincodeHash && !beveiligd.PincodeHash->isEmpty())
            hoofd.ProbeerMasterwachtwoord(beveiligd.Id, QStringLiteral("geheim"));
    const std::vector<std::pair<QString, QString>> bestanden{
        {QStringLiteral("zodx"), doelMap.filePath(QStringLiteral("voorbeeld.zodx"))},
        {QStringLiteral("aaf"), doelMap.filePath(QStringLiteral("voorbeeld.aaf"))},
        {QStringLiteral("quickchart"), doelMap.filePath(QStringLiteral("voorbeeld.qck"))},
        {QStringLiteral("tekst"), doelMap.filePath(QStringLiteral("voorbeeld.csv"))},
    };
    for (const auto& [sleutel, pad] : bestanden)
        Schrijf(hoofd, sleutel, pad);
    // This must follow the last export, because Schrijf works through the view model.
    hoofd.Dispose();
    return bestanden;
}

} // namespace Quenvaris::Exchange
