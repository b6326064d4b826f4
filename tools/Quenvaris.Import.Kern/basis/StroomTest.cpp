/*
 * Holds several streams to the one contract of Stroom, and then checks what is particular to each
 * kind. The parameterised tests run once for a stream in memory and once for one on a file, both
 * over the same ten bytes, so their expected numbers apply to either. The plain tests at the end
 * cover opening failures, refused writing and growth in memory.
 */
#include "basis/BestandsStroom.h"
#include "basis/Fouten.h"
#include "basis/GeheugenStroom.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>

using namespace Kern;

namespace {

const QByteArray Inhoud("0123456789");

// The name is both the suffix of the test's name and what a failure prints, so it must hold only
// letters, digits or underscores.
struct StroomSoort {
    const char* naam;
    std::function<std::unique_ptr<Stroom>(const QTemporaryDir&)> maak;
};
inline void PrintTo(const StroomSoort& g, std::ostream* os) { *os << g.naam; }

class ElkeStroom : public testing::TestWithParam<StroomSoort> {
protected:
    // The order matters: the directory must exist before maak puts a file in it, and as the first
    // member it is destroyed last, after the stream.
    QTemporaryDir map;
    std::unique_ptr<Stroom> stroom = GetParam().maak(map);
};

// blok must be greater than 0: a read of 0 bytes returns 0, which the loop takes for the end.
QByteArray LeesAlles(Stroom& stroom, qint64 blok)
{
    QByteArray alles;
    QByteArray buffer(blok, '\0');
    qint64 n = 0;
    while ((n = stroom.Lees(std::span<char>(buffer.data(), static_cast<size_t>(blok)))) > 0)
        alles.append(buffer.constData(), n);
    return alles;
}

TEST_P(ElkeStroom, LeestInBlokkenTotHetEinde)
{
    EXPECT_TRUE(stroom->KanLezen());
    EXPECT_TRUE(stroom->KanZoeken());
    EXPECT_EQ(stroom->Lengte(), 10);
    // Ten bytes in blocks of 3 arrive as at most 3 at a time, so the last block is a partial one
    // and only n bytes of the buffer may be appended.
    EXPECT_EQ(LeesAlles(*stroom, 3), Inhoud);
    EXPECT_EQ(stroom->Positie(), 10);
    char teken = 0;
    EXPECT_EQ(stroom->Lees(&teken, 1), 0); // stays at the end
}

TEST_P(ElkeStroom, ZoektVanafElkeOorsprong)
{
    EXPECT_EQ(stroom->Zoek(4, ZoekOorsprong::Begin), 4);
    EXPECT_EQ(stroom->Zoek(2, ZoekOorsprong::Huidig), 6);
    // Ten bytes minus 3 gives 7, leaving "789" for a read that asks for 8.
    EXPECT_EQ(stroom->Zoek(-3, ZoekOorsprong::Einde), 7);
    EXPECT_EQ(LeesAlles(*stroom, 8), QByteArray("789"));
    stroom->ZetPositie(1);
    char twee[2] = {};
    ASSERT_EQ(stroom->Lees(twee, 2), 2);
    EXPECT_EQ(QByteArray(twee, 2), QByteArray("12"));

    // Past the end is allowed and reads nothing; before the beginning is not.
    EXPECT_EQ(stroom->Zoek(5, ZoekOorsprong::Einde), 15);
    EXPECT_EQ(stroom->Lees(twee, 2), 0);
    // Both calls aim at -1 but fail differently: a seek that lands there is an InOutFout, a
    // position given outright is a bad argument.
    EXPECT_THROW(stroom->Zoek(-1, ZoekOorsprong::Begin), InOutFout);
    EXPECT_THROW(stroom->ZetPositie(-1), ArgumentBuitenBereikFout);
}

TEST_P(ElkeStroom, GeslotenStroomWeigertVerderGebruik)
{
    stroom->Sluit();
    stroom->Sluit();
    EXPECT_FALSE(stroom->KanLezen());
    char teken = 0;
    // A closed stream must throw; returning 0 would look like the end of the data.
    EXPECT_THROW(stroom->Lees(&teken, 1), ObjectVerwijderdFout);
    EXPECT_THROW((void)stroom->Lengte(), ObjectVerwijderdFout);
}

INSTANTIATE_TEST_SUITE_P(Soort, ElkeStroom,
                         testing::Values(StroomSoort{"Geheugen",
                                                     [](const QTemporaryDir&) {
                                                         return std::make_unique<GeheugenStroom>(Inhoud);
                                                     }},
                                         StroomSoort{"Bestand",
                                                     [](const QTemporaryDir& map) -> std::unique_ptr<Stroom> {
                                                         QFile bestand(map.filePath(QStringLiteral("b.bin")));
                                                         // EXPECT rather than ASSERT, because ASSERT returns
                                                         // without a value and this lambda has to return a
                                                         // stream.
                                                         EXPECT_TRUE(bestand.open(QIODevice::WriteOnly));
                                                         bestand.write(Inhoud);
                                                         bestand.close();
                                                         return BestandsStroom::OpenVoorLezen(bestand.fileName());
                                                     }}),
                         [](const auto& info) { return std::string(info.param.naam); });

TEST(BestandsStroom, OntbrekendBestandIsInOutFoutEnSchrijvenKanNiet)
{
    QTemporaryDir map;
    EXPECT_THROW(BestandsStroom::OpenVoorLezen(map.filePath(QStringLiteral("weg.bin"))), InOutFout);
    EXPECT_THROW(BestandsStroom::OpenVoorLezen(QString()), ArgumentFout);

    QFile bestand(map.filePath(QStringLiteral("a.bin")));
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.close();
    auto stroom = BestandsStroom::OpenVoorLezen(bestand.fileName());
    EXPECT_FALSE(stroom->KanSchrijven());
    EXPECT_THROW(stroom->Schrijf("x", 1), NietOndersteundFout);
}

TEST(GeheugenStroom, SchrijvenOverschrijftEnVerlengt)
{
    GeheugenStroom stroom(QByteArray("abcdef"));
    stroom.ZetPositie(4);
    // Writing at 4 replaces "ef" and adds the Z, so the length goes from 6 to 7.
    stroom.Schrijf("XYZ", 3);
    EXPECT_EQ(stroom.Inhoud(), QByteArray("abcdXYZ"));
    // Two past the end is position 9. The write fills the gap at 7 and 8 with zero bytes, which is
    // why the expected value needs its explicit length of 10.
    stroom.Zoek(2, ZoekOorsprong::Einde);
    stroom.Schrijf("!", 1);
    EXPECT_EQ(stroom.Inhoud(), QByteArray("abcdXYZ\0\0!", 10));
    EXPECT_EQ(stroom.Positie(), 10);
}

} // namespace
