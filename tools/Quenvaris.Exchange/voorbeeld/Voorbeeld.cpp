// Fills a fresh home folder for trying the program out: the main program's
// database where the program looks for it, built by the tests' database
// builder (open and protected folders, a master password, persons with natal
// and derived charts), and one file of each export format, written from that
// database by the program's own writers, to import again.
//
//   quenvaris-voorbeeld MAP   writes the files; run it with HOME set to the
//                             home folder the program will see.

#include "voorbeeld/VoorbeeldBestanden.h"

#include "model/QuenvarisDoel.h"
#include "testsupport/DoelDatabaseBouwer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <stdexcept>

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
        Quenvaris::Exchange::SchrijfVoorbeeldbestanden(database, map.path());
        QTextStream(stdout) << "database: " << database << "\nsample files: " << map.path() << '\n';
        return 0;
    } catch (const std::exception& fout) {
        std::fprintf(stderr, "quenvaris-voorbeeld: %s\n", fout.what());
        return 1;
    }
}
