// Fills a fresh home folder for trying the program out: the main program's
// database where the program looks for it, built by the tests' database
// builder (open and protected folders, a master password, persons with natal
// and derived charts), and one file of each export format, written from that
// database by the program's own writers, to import again.
//
//   quenvaris-voorbeeld MAP   writes the files; run it with HOME set to the
//                             home folder the program will see.

#include "ViewModels/HoofdViewModel.h"
#include "ViewModels/ScheidingstekenKeuze.h"

#include "exporting/ExportBestandsSchrijver.h"
#include "model/GeselecteerdeBronInhoud.h"
#include "model/IExportFormaat.h"
#include "model/QuenvarisDoel.h"
#include "testsupport/DoelDatabaseBouwer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

using Quenvaris::Exchange::HoofdViewModel;

namespace {

// The main program's settings file, as it leaves it on first start: without it
// the program's first words would be that it cannot read them.
void SchrijfInstellingen()
{
    const QString pad = QDir(Kern::QuenvarisDoel::InstellingenMap()).filePath(QStringLiteral("instellingen.json"));
    QDir().mkpath(QFileInfo(pad).path());
    QFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || bestand.write(R"({"HuisSysteem":"Placidus","composiet":{"gebruikMcMiddelpuntMethode":false},)"
                         R"("gedirigeerdMc":"Klassiek","ZonneboogHuizen":"Verschuiven","GebruikWareNode":false,)"
                         R"("GebruikWareZwarteMaan":false})"
                         "\n")
            < 0)
        throw std::runtime_error("cannot write the main program's settings file");
}

void Schrijf(HoofdViewModel& hoofd, const QString& sleutel, const QString& pad)
{
    hoofd.KiesFormaat(sleutel);
    if (sleutel == QLatin1String("tekst")) {
        hoofd.HuidigScheidingsteken();
        for (auto* rij : hoofd.scheidingstekens()->Rijen())
            if (auto* keuze = qobject_cast<Quenvaris::Exchange::ScheidingstekenKeuze*>(rij);
                keuze && keuze->Teken() == QLatin1Char(';'))
                hoofd.setGekozenScheidingsteken(keuze);
    }
    const auto formaat = hoofd.BouwFormaat();
    const auto bron = hoofd.MaakExportBron();
    if (!formaat || !bron)
        throw std::runtime_error("the sample database gave nothing to export");
    Kern::ExportBestandsSchrijver::Schrijf(formaat.get(), bron.get(), pad, {});
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: quenvaris-voorbeeld FOLDER-FOR-THE-SAMPLE-FILES\n", stderr);
        return 2;
    }
    try {
        const QString database = QDir(Kern::QuenvarisDoel::GegevensMap()).filePath(QStringLiteral("astrologie.db"));
        QDir().mkpath(QFileInfo(database).path());
        QFile::remove(database);
        {
            Kern::Test::DoelDatabaseBouwer bouwer;
            bouwer.VulMetVoorbeelden(QDateTime::currentDateTimeUtc());
            bouwer.Sluit();
            if (!QFile::copy(bouwer.Pad(), database))
                throw std::runtime_error("cannot write the sample database");
        }
        SchrijfInstellingen();

        const QDir map(QString::fromLocal8Bit(argv[1]));
        QDir().mkpath(map.path());
        HoofdViewModel hoofd(map.filePath(QStringLiteral("geen-instellingen.json")), database);
        // The protected folders go into the samples too.
        const auto mappen = hoofd.BeveiligingsMappen();
        for (const auto& beveiligd : mappen)
            if (beveiligd.PincodeHash && !beveiligd.PincodeHash->isEmpty())
                hoofd.ProbeerMasterwachtwoord(beveiligd.Id, QStringLiteral("geheim"));
        Schrijf(hoofd, QStringLiteral("zodx"), map.filePath(QStringLiteral("voorbeeld.zodx")));
        Schrijf(hoofd, QStringLiteral("aaf"), map.filePath(QStringLiteral("voorbeeld.aaf")));
        Schrijf(hoofd, QStringLiteral("quickchart"), map.filePath(QStringLiteral("voorbeeld.qck")));
        Schrijf(hoofd, QStringLiteral("tekst"), map.filePath(QStringLiteral("voorbeeld.csv")));
        hoofd.Dispose();
        QTextStream(stdout) << "database: " << database << "\nsample files: " << map.path() << '\n';
        return 0;
    } catch (const std::exception& fout) {
        std::fprintf(stderr, "quenvaris-voorbeeld: %s\n", fout.what());
        return 1;
    }
}
