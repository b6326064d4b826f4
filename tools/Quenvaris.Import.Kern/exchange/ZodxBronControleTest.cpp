/*
 * Exercises the change control with sources whose content is altered between passes. The usual
 * path is Registreer for the first pass, a change to the bytes, then LeesAlles for a later pass,
 * with Wijziging turning a raised change into its message for comparison with Bericht. Changes
 * found on closing are looked up in the control instead. Tests that use Blok have blocks of 16
 * bytes, so byte positions translate easily to block numbers, and the last test repeats the path
 * on a real file.
 */
#include "basis/BestandsStroom.h"
#include "basis/Fouten.h"
#include "exchange/ZodxBronControle.h"
#include "model/BronLeesFoutException.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <functional>

using namespace Kern;

namespace {

// A seekable source whose bytes a test replaces between passes, as another
// program may rewrite the file; it notes where it was moved and how much it gave.
class WisselbareStroom final : public Stroom {
public:
    // Inside the initializer the name means the parameter, not the member, so the argument is what
    // gets moved.
    explicit WisselbareStroom(QByteArray inhoud) : inhoud(std::move(inhoud)) {}

    bool KanLezen() const override { return true; }
    bool KanZoeken() const override { return true; }
    bool KanSchrijven() const override { return false; }
    qint64 Lees(char* doel, qint64 aantal) override
    {
        // The lower bound of 0 covers a position past the end of shortened content: position 16 in
        // 10 bytes would give -6, and now reports the end.
        const qint64 n = std::max<qint64>(0, std::min(aantal, inhoud.size() - positie));
        std::memcpy(doel, inhoud.constData() + positie, static_cast<size_t>(n));
        positie += n;
        gelezen += n;
        return n;
    }
    using Stroom::Lees;
    void Schrijf(const char*, qint64) override { throw NietOndersteundFout(QStringLiteral("Alleen lezen.")); }
    void Spoel() override {}
    qint64 Lengte() const override { return inhoud.size(); }
    qint64 Positie() const override { return positie; }
    void ZetPositie(qint64 p) override
    {
        positie = p;
        gezocht.push_back(p);
    }
    qint64 Zoek(qint64, ZoekOorsprong) override { throw NietOndersteundFout(QStringLiteral("Niet zoeken.")); }
    void Sluit() override {}

    QByteArray inhoud;
    qint64 positie = 0;
    qint64 gelezen = 0;
    std::vector<qint64> gezocht;
};

// Each byte depends only on its index, so a shorter result is a prefix of a longer one and
// rewriting with fewer bytes is a plain cut. All bytes are lower-case letters, so writing '#' over
// one is a real change.
QByteArray Bytes(qsizetype lengte)
{
    QByteArray uit(lengte, Qt::Uninitialized);
    for (qsizetype i = 0; i < lengte; ++i)
        uit[i] = static_cast<char>('a' + (i * 7 + i / 13) % 26);
    return uit;
}

void Registreer(WisselbareStroom& bron, ZodxBronControle& controle)
{
    ZodxBronControle::RegistreerStroom stroom(bron, controle);
    char stuk[5];
    // The scan reads a little, then the rest is hashed to the end.
    stroom.Lees(stuk, sizeof stuk);
    stroom.LeesTotHetEinde();
}

// Reads from the offset to the end of the file in pieces of 7 bytes.
void LeesAlles(ZodxBronControle& controle, qint64 offset)
{
    auto stroom = controle.Open(offset);
    char stuk[7];
    // As 7 does not divide 16, blocks also fill up in the middle of a read: from offset 0, the
    // third read takes bytes 14 to 20 and completes block 0 at byte 15.
    while (stroom->Lees(stuk, sizeof stuk) > 0) {
    }
}

QString Bericht(const QString& detail)
{
    return QStringLiteral("Het .zodx-bestand is veranderd terwijl het gelezen werd: ") + detail;
}

// Runs `actie` and gives the message of the kind-5 failure it raised.
QString Wijziging(const std::function<void()>& actie)
{
    try {
        actie();
    } catch (const BronLeesFoutException& fout) {
        EXPECT_EQ(fout.Soort(), BronLeesFoutException::Gewijzigd);
        return fout.Bericht();
    }
    // Returned instead of failing here, so that a test can also expect that no change is raised.
    return QStringLiteral("(geen fout)");
}

constexpr qint32 Blok = 16;

TEST(ZodxBronControle, RecordsOneDigestPerBlockAndOneForAShorterLastBlock)
{
    // The pairs hold the length and the digests expected: 16 bytes fill one block exactly, and the
    // 17th starts a second. For 50 bytes, the pass from offset 50 hashes bytes 48 and 49 on
    // opening and compares that partial block at its first read.
    for (const auto& [lengte, digests] : std::vector<std::pair<qsizetype, size_t>>{{0, 0}, {1, 1}, {16, 1}, {17, 2}, {48, 3}, {50, 4}}) {
        WisselbareStroom bron(Bytes(lengte));
        ZodxBronControle controle(bron, Blok);
        Registreer(bron, controle);
        EXPECT_EQ(controle.Digests().size(), digests) << lengte;
        // An unchanged file passes, read from any offset.
        for (qint64 offset : {qint64(0), qint64(lengte / 2), qint64(lengte)})
            EXPECT_NO_THROW(LeesAlles(controle, offset)) << lengte << " vanaf " << offset;
    }
}

struct WijzigingGeval {
    const char* naam;
    qsizetype lengte;
    std::function<void(QByteArray&)> wijzig;
    qint64 offset;
    QString detail;
};

TEST(ZodxBronControle, RefusesAFileChangedBetweenPasses)
{
    // The wording depends on where the pass stops. From 48 bytes, one more leaves a partial block
    // 3 without a digest, so the length differs, while 16 more complete block 3 and the file is
    // longer. Cut from 40 to 32, the pass ends on a boundary at index 2 of 3 digests; cut to 20,
    // it ends inside block 1, which is not the last. The two cases with offset 30 fail while
    // opening, which needs bytes 16 to 29.
    const std::vector<WijzigingGeval> gevallen{
        {"blok 1 anders", 40, [](QByteArray& b) { b[20] = '#'; }, 0,
         QStringLiteral("de inhoud van blok 1 is anders dan bij de eerste doorgang")},
        {"laatste deelblok anders", 40, [](QByteArray& b) { b[39] = '#'; }, 35,
         QStringLiteral("de inhoud van blok 2 is anders dan bij de eerste doorgang")},
        {"in het laatste blok gegroeid", 40, [](QByteArray& b) { b.append('x'); }, 0,
         QStringLiteral("de inhoud van blok 2 is anders dan bij de eerste doorgang")},
        {"hele blokken, een byte langer", 48, [](QByteArray& b) { b.append('x'); }, 0,
         QStringLiteral("de lengte van het bestand is anders dan bij de eerste doorgang")},
        {"hele blokken, een blok langer", 48, [](QByteArray& b) { b.append(Bytes(16)); }, 0,
         QStringLiteral("het bestand is langer geworden")},
        {"op een blokgrens ingekort", 40, [](QByteArray& b) { b.truncate(32); }, 0,
         QStringLiteral("het bestand is korter geworden")},
        {"binnen een eerder blok ingekort", 40, [](QByteArray& b) { b.truncate(20); }, 0,
         QStringLiteral("de lengte van het bestand is anders dan bij de eerste doorgang")},
        {"ingekort voor het begin van de doorgang", 40, [](QByteArray& b) { b.truncate(10); }, 30,
         QStringLiteral("het bestand is korter geworden")},
        {"ingekort binnen het blok voor het begin", 40, [](QByteArray& b) { b.truncate(20); }, 30,
         QStringLiteral("het bestand is korter geworden")},
    };
    for (const auto& geval : gevallen) {
        WisselbareStroom bron(Bytes(geval.lengte));
        ZodxBronControle controle(bron, Blok);
        Registreer(bron, controle);
        geval.wijzig(bron.inhoud);
        EXPECT_EQ(Wijziging([&] { LeesAlles(controle, geval.offset); }), Bericht(geval.detail)) << geval.naam;
        // A change that was raised must not be remembered as well, or it would be reported twice.
        EXPECT_FALSE(controle.NeemOnthouden().has_value()) << geval.naam;
    }
}

TEST(ZodxBronControle, APassSeesOnlyTheBlocksItTouches)
{
    WisselbareStroom bron(Bytes(40));
    ZodxBronControle controle(bron, Blok);
    Registreer(bron, controle);
    bron.inhoud[20] = '#';
    // Offset 32 starts at block 2 and misses byte 20. Offset 31 lies in block 1, so hashing starts
    // at byte 16 and takes it in.
    EXPECT_NO_THROW(LeesAlles(controle, 32));
    EXPECT_EQ(Wijziging([&] { LeesAlles(controle, 31); }),
              Bericht(QStringLiteral("de inhoud van blok 1 is anders dan bij de eerste doorgang")));
}

TEST(ZodxBronControle, ClosingInsideABlockComparesTheRestAndRemembersTheChange)
{
    WisselbareStroom bron(Bytes(40));
    ZodxBronControle controle(bron, Blok);
    Registreer(bron, controle);
    bron.inhoud[30] = '#';
    {
        // Opening hashes byte 16 and the read takes bytes 17 to 20, so 11 bytes of block 1 are
        // left for closing.
        auto stroom = controle.Open(17);
        char stuk[4];
        // Only bytes before the change are read; closing reads on to byte 31.
        ASSERT_EQ(stroom->Lees(stuk, 4), 4);
        EXPECT_NO_THROW(stroom->Sluit());
    }
    const auto onthouden = controle.NeemOnthouden();
    ASSERT_TRUE(onthouden.has_value());
    EXPECT_EQ(onthouden->Bericht(), Bericht(QStringLiteral("de inhoud van blok 1 is anders dan bij de eerste doorgang")));
    EXPECT_FALSE(controle.NeemOnthouden().has_value()) << "taken once";

    // The destructor alone does the same, and only the first change is kept.
    bron.inhoud[2] = '#';
    {
        auto stroom = controle.Open(0);
        char stuk[1];
        stroom->Lees(stuk, 1);
    }
    {
        // Byte 30 is still changed, so closing this stream finds block 1 different, but block 0
        // was remembered first and stays.
        auto stroom = controle.Open(20);
    }
    EXPECT_EQ(Wijziging([&] { controle.WerpOnthouden(); }),
              Bericht(QStringLiteral("de inhoud van blok 0 is anders dan bij de eerste doorgang")));
    EXPECT_NO_THROW(controle.WerpOnthouden());
}

TEST(ZodxBronControle, AFailedStreamDoesNotCompareAgainWhenClosed)
{
    WisselbareStroom bron(Bytes(40));
    ZodxBronControle controle(bron, Blok);
    Registreer(bron, controle);
    bron.inhoud[3] = '#';
    bron.inhoud[20] = '#';
    auto stroom = controle.Open(0);
    char stuk[16];
    EXPECT_THROW(stroom->Lees(stuk, 16), BronLeesFoutException);
    // The count is 56 here: 40 from registering and 16 from the failed read. Closing must not add
    // to it.
    const qint64 gelezen = bron.gelezen;
    stroom->Sluit();
    EXPECT_EQ(bron.gelezen, gelezen);
    EXPECT_FALSE(controle.NeemOnthouden().has_value());
}

TEST(ZodxBronControle, OpensAtAnOffsetByHashingFromTheStartOfItsBlock)
{
    constexpr qint64 MiB = 1'048'576;
    WisselbareStroom bron(Bytes(3 * MiB + MiB / 2));
    ZodxBronControle controle(bron, ZodxBronControle::StandaardBlokGrootte);
    Registreer(bron, controle);
    EXPECT_EQ(controle.Digests().size(), 4u);

    bron.gezocht.clear();
    // Registering has already counted the whole source, so the count restarts to measure the
    // opening alone.
    bron.gelezen = 0;
    auto stroom = controle.Open(1'500'000);
    EXPECT_EQ(bron.gezocht, std::vector<qint64>{MiB});
    EXPECT_EQ(bron.gelezen, 1'500'000 - MiB) << "the byte at the offset itself is not read yet";
    EXPECT_EQ(bron.positie, 1'500'000);
    // The destructor reads the other 597,152 bytes of block 1, which are unchanged.
    stroom.reset();
    EXPECT_FALSE(controle.NeemOnthouden().has_value());

    // A change before the offset but inside its block is still seen.
    bron.inhoud[MiB + 10] = '#';
    // Offset 2,500,000 lies in block 2, which starts at 2,097,152, after the changed byte.
    EXPECT_EQ(Wijziging([&] { LeesAlles(controle, 2'500'000); }), QStringLiteral("(geen fout)"));
    EXPECT_EQ(Wijziging([&] { LeesAlles(controle, 1'500'000); }),
              Bericht(QStringLiteral("de inhoud van blok 1 is anders dan bij de eerste doorgang")));
}

TEST(ZodxBronControle, RefusesABlockSizeOfZeroOrLess)
{
    WisselbareStroom bron(Bytes(4));
    for (qint32 grootte : {0, -1}) {
        try {
            ZodxBronControle controle(bron, grootte);
            ADD_FAILURE() << grootte;
        } catch (const ArgumentBuitenBereikFout& fout) {
            EXPECT_EQ(fout.ParamNaam(), QStringLiteral("blokGrootte"));
        }
    }
}

TEST(ZodxBronControle, WorksOverAFileThatAnotherProgramRewrites)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString pad = map.filePath(QStringLiteral("a.zodx"));
    const auto schrijf = [&](const QByteArray& inhoud) {
        // The file is emptied and refilled in place, so the source that is already open sees the
        // new bytes. The QFile closes when the lambda returns, which writes out its buffer before
        // the next pass reads.
        QFile bestand(pad);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(bestand.write(inhoud), inhoud.size());
    };
    schrijf(Bytes(100));
    auto bron = BestandsStroom::OpenVoorLezen(pad);
    ZodxBronControle controle(*bron, Blok);
    {
        ZodxBronControle::RegistreerStroom registratie(*bron, controle);
        registratie.LeesTotHetEinde();
    }
    EXPECT_EQ(controle.Digests().size(), 7u);
    EXPECT_NO_THROW(LeesAlles(controle, 50));

    // Cut before the offset of a later pass.
    schrijf(Bytes(40));
    // Block 5 starts at byte 80, beyond the 40 bytes left, so opening already fails.
    EXPECT_EQ(Wijziging([&] { LeesAlles(controle, 90); }), Bericht(QStringLiteral("het bestand is korter geworden")));
    // Same length, one byte other.
    QByteArray anders = Bytes(100);
    // Byte 70 lies in block 4, which holds bytes 64 to 79.
    anders[70] = '#';
    schrijf(anders);
    EXPECT_EQ(Wijziging([&] { LeesAlles(controle, 0); }),
              Bericht(QStringLiteral("de inhoud van blok 4 is anders dan bij de eerste doorgang")));
}

} // namespace
