#include "platform/Kindproces.h"
#include "testsupport/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Kern;
using namespace std::chrono_literals;

namespace {

// A small shell program in a temporary folder stands in for a program of ours.
class KindprocesTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_map.isValid()); }

    QString Programma(const QByteArray& script, bool uitvoerbaar = true) const
    {
        const QString pad = QDir(m_map.path()).filePath(QStringLiteral("programma"));
        QFile bestand(pad);
        EXPECT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write("#!/bin/sh\n" + script + "\n");
        bestand.close();
        if (uitvoerbaar) {
            EXPECT_TRUE(bestand.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        return pad;
    }

    QTemporaryDir m_map;
};

struct UitkomstGeval {
    const char* naam;
    QByteArray script;
    QStringList argumenten;
    std::optional<int> uitkomst;
};
inline void PrintTo(const UitkomstGeval& g, std::ostream* os) { *os << g.naam; }

class KindprocesUitkomst : public KindprocesTest, public testing::WithParamInterface<UitkomstGeval> {};

TEST_P(KindprocesUitkomst, GeeftDeAfsluitcodeOfNiets)
{
    EXPECT_EQ(Kindproces::Voer(Programma(GetParam().script), GetParam().argumenten, 5s), GetParam().uitkomst);
}

INSTANTIATE_TEST_SUITE_P(
    Geval, KindprocesUitkomst,
    testing::Values(
        UitkomstGeval{"Nul", "exit 0", {}, 0}, UitkomstGeval{"Zeven", "exit 7", {}, 7},
        // No shell between: spaces, quotes and $ reach the program as they stand.
        UitkomstGeval{"ArgumentenOngewijzigd",
                      R"([ "$#" = 3 ] && [ "$1" = "een twee" ] && [ "$2" = 'é;$x "y"' ] && [ "$3" = "" ] && exit 3; exit 4)",
                      {QStringLiteral("een twee"), QStringLiteral("é;$x \"y\""), QString()}, 3},
        UitkomstGeval{"LegeInvoer", "read regel; exit $?", {}, 1},
        UitkomstGeval{"Crasht", "kill -SEGV $$", {}, std::nullopt},
        UitkomstGeval{"Gestopt", "kill -KILL $$", {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST_F(KindprocesTest, GeeftNietsAlsHetProgrammaOntbreekt)
{
    EXPECT_EQ(Kindproces::Voer(QDir(m_map.path()).filePath(QStringLiteral("weg")), {}, 5s), std::nullopt);
}

TEST_F(KindprocesTest, GeeftNietsAlsHetBestandNietUitvoerbaarIs)
{
    EXPECT_EQ(Kindproces::Voer(Programma("exit 0", false), {}, 5s), std::nullopt);
}

TEST_F(KindprocesTest, StoptEenProgrammaDatTeLangDuurt)
{
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(Kindproces::Voer(Programma("exec sleep 30"), {}, 200ms), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 10s);
}

} // namespace
