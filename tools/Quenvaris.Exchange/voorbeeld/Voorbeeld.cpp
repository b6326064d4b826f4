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

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <stdexcept>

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
            bouwer.VulMetVoorbeelden();
            bouwer.Sluit();
            if (!QFile::copy(bouwer.Pad(), database))
                throw std::runtime_error("cannot write the sample database");
        }

        const QDir map(QString::fromLocal8Bit(argv[1]));
        Quenvaris::Exchange::SchrijfVoorbeeldbestanden(database, map.path());
        QTextStream(stdout) << "database: " << database << "\nsample files: " << map.path() << '\n';
        return 0;
    } catch (const std::exception& fout) {
        std::fprintf(stderr, "quenvaris-voorbeeld: %s\n", fout.what());
        return 1;
    }
}
