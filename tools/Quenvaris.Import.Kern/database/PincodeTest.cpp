/*
 * Pins down which PINs, stored hashes and failure counts the protection code accepts, largely
 * through table rows that pair an input with the expected answer. Stored forms come from the
 * fixture builder, which acts as a second implementation beside PincodeHasher, and helpers then
 * change single '$' parts of them. Master password rows name their hash by an enum and get it from
 * a text that is built once and shared. The lock-out tests hand in fixed clocks, so that the
 * expected times are exact.
 */
#include "database/MasterWachtwoordVerificatie.h"
#include "database/PincodeHasher.h"
#include "database/PincodeVerificatie.h"
#include "database/VergrendelingsLadder.h"

#include "basis/Fouten.h"
#include "database/DoelConfiguratie.h"
#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/QtPrinters.h"

#include <QCryptographicHash>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

using namespace Kern;
using Kern::Test::DoelDatabaseBouwer;

namespace {

struct PincodeGeval {
    const char* naam;
    std::optional<QString> pincode;
    bool geldig;
};
// GoogleTest finds this by argument lookup and prints the row's name; without it a failure would
// show the struct as raw bytes.
inline void PrintTo(const PincodeGeval& g, std::ostream* os) { *os << g.naam; }

class PincodeRegel : public testing::TestWithParam<PincodeGeval> {};

TEST_P(PincodeRegel, VierAsciiCijfers)
{
    const auto& g = GetParam();
    EXPECT_EQ(PincodeHasher::IsGeldigePincode(g.pincode), g.geldig);
    if (!g.geldig) {
        try {
            PincodeHasher::Hasheer(1, g.pincode);
            FAIL() << "geen fout";
        } catch (const ArgumentFout& fout) {
            EXPECT_EQ(fout.ParamNaam(), QStringLiteral("pincode"));
            EXPECT_TRUE(fout.Bericht().startsWith(QStringLiteral("Een pincode bestaat uit 4 cijfers.")));
            // The PIN itself never reaches a message.
            if (g.pincode && !g.pincode->isEmpty()) {
                // contains() is true for an empty text, so without the guard an empty PIN would
                // fail here.
                EXPECT_FALSE(fout.Bericht().contains(*g.pincode));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Geval, PincodeRegel,
    testing::Values(PincodeGeval{"VierCijfers", QStringLiteral("0123"), true},
                    PincodeGeval{"Afwezig", std::nullopt, false}, PincodeGeval{"Leeg", QString(), false},
                    PincodeGeval{"DrieCijfers", QStringLiteral("123"), false},
                    PincodeGeval{"VijfCijfers", QStringLiteral("12345"), false},
                    PincodeGeval{"Letter", QStringLiteral("12a4"), false},
                    PincodeGeval{"Spatie", QStringLiteral("12 4"), false},
                    PincodeGeval{"ArabischIndischCijfer", QString::fromUtf8("12\u06634"), false},
                    PincodeGeval{"VolbreedCijfer", QString::fromUtf8("123\uFF14"), false}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(PincodeHasher, MaaktDeHuidigeVormMetVersZoutDieVoorDezeMapVerifieert)
{
    const QString eerste = PincodeHasher::Hasheer(7, QStringLiteral("2468"));
    const QString tweede = PincodeHasher::Hasheer(7, QStringLiteral("2468"));
    EXPECT_NE(eerste, tweede);

    const QStringList delen = eerste.split(u'$');
    ASSERT_EQ(delen.size(), 4);
    EXPECT_EQ(delen[0], QStringLiteral("pbkdf2"));
    EXPECT_EQ(delen[1], QStringLiteral("600000"));
    // Base64 writes 4 characters per started group of 3 bytes: 16 salt bytes make 6 groups and 24
    // characters, 32 hash bytes make 11 groups and 44.
    EXPECT_EQ(delen[2].size(), 24);
    EXPECT_EQ(delen[3].size(), 44);

    // The recipe, recomputed here with OpenSSL directly.
    const QByteArray zout = QByteArray::fromBase64(delen[2].toLatin1());
    EXPECT_EQ(DoelDatabaseBouwer::PincodeHashHuidig(7, QStringLiteral("2468"), 600000, zout), eerste);

    EXPECT_TRUE(PincodeVerificatie::Verifieer(7, QStringLiteral("2468"), eerste));
    EXPECT_TRUE(PincodeVerificatie::Verifieer(7, QStringLiteral("2468"), tweede));
    // The id is part of the hashed text, so the right PIN fails for folder 8; the next line
    // changes only the PIN.
    EXPECT_FALSE(PincodeVerificatie::Verifieer(8, QStringLiteral("2468"), eerste));
    EXPECT_FALSE(PincodeVerificatie::Verifieer(7, QStringLiteral("2469"), eerste));
}

TEST(PincodeVerificatie, EenBekendeOudeHashMetHetStandaardVoorvoegselVerifieert)
{
    // The text hashed below carries this prefix literally, so a build with another prefix could
    // not match it and skips.
    if (DoelConfiguratie::PincodeVoorvoegsel() != QStringLiteral("Kwintelor#vak"))
        GTEST_SKIP() << "gebouwd met een ander voorvoegsel";
    const QString hex = QString::fromLatin1(
        QCryptographicHash::hash("Kwintelor#vak42:1234", QCryptographicHash::Sha256).toHex());
    EXPECT_TRUE(PincodeVerificatie::Verifieer(42, QStringLiteral("1234"), hex));
}

struct OpslagGeval {
    const char* naam;
    QString opgeslagen;
    bool juist;
};
inline void PrintTo(const OpslagGeval& g, std::ostream* os) { *os << g.naam; }

const QString Pin = QStringLiteral("1234");
constexpr qint32 MapId = 5;

// The default of 1000 is accepted by the rows below while 999 is not, and it keeps the many hashes
// cheap: they are derived while the tests are registered, also in a run that only lists them.
QString Huidig(int iteraties = 1000, const QByteArray& zout = DoelDatabaseBouwer::VasteZout())
{
    return DoelDatabaseBouwer::PincodeHashHuidig(MapId, Pin, iteraties, zout);
}

QString Deel(const QString& tekst, int index)
{
    return tekst.split(u'$')[index];
}

// Swaps one part and leaves the rest as built, so a row fails on that part alone: part 1 of
// "pbkdf2$1000$S$H" set to 1001 gives "pbkdf2$1001$S$H". The index must exist.
QString MetDeel(const QString& tekst, int index, const QString& deel)
{
    QStringList delen = tekst.split(u'$');
    delen[index] = deel;
    return delen.join(u'$');
}

// A hash part of the right length that is not this PIN's.
QString AndereHash()
{
    return Deel(DoelDatabaseBouwer::PincodeHashHuidig(MapId, QStringLiteral("9999")), 3);
}

class OpgeslagenPincode : public testing::TestWithParam<OpslagGeval> {};

// Folder and PIN stay 5 and 1234, so the stored text alone decides the answer; a failure prints
// that text.
TEST_P(OpgeslagenPincode, VerifieertAlleenEenGaveVorm)
{
    const auto& g = GetParam();
    EXPECT_EQ(PincodeVerificatie::Verifieer(MapId, Pin, g.opgeslagen), g.juist) << g.opgeslagen.toStdString();
}

// Iteraties999 and Zout257 carry a hash that really belongs to their values, so they would match
// if those values were accepted; GrootZout shows that 256 salt bytes still pass. IteratiesHex is
// 0x3e8, which is 1000, so a parser that reads hex would let it through. IteratiesEnorm does not
// fit in 64 bits. The 31 bytes of Hash31 also encode to 44 characters, so text length cannot tell
// them from 32. The extra '$' of VijfDelen makes an empty fifth part.
INSTANTIATE_TEST_SUITE_P(
    Huidig, OpgeslagenPincode,
    testing::Values(
        OpslagGeval{"Gaaf", Huidig(), true},
        OpslagGeval{"IteratiesMetWitEnPlus", MetDeel(Huidig(), 1, QStringLiteral(" +1000 ")), true},
        OpslagGeval{"GrootZout", Huidig(1000, QByteArray(256, 'z')), true},
        OpslagGeval{"DrieDelen", Deel(Huidig(), 0) + u'$' + Deel(Huidig(), 2) + u'$' + Deel(Huidig(), 3), false},
        OpslagGeval{"VijfDelen", Huidig() + QStringLiteral("$"), false},
        OpslagGeval{"Iteraties999", DoelDatabaseBouwer::PincodeHashHuidig(MapId, Pin, 999), false},
        OpslagGeval{"Iteraties10000001", MetDeel(Huidig(), 1, QStringLiteral("10000001")), false},
        OpslagGeval{"IteratiesAndersDanGebruikt", MetDeel(Huidig(), 1, QStringLiteral("1001")), false},
        OpslagGeval{"IteratiesNegatief", MetDeel(Huidig(), 1, QStringLiteral("-1000")), false},
        OpslagGeval{"IteratiesHex", MetDeel(Huidig(), 1, QStringLiteral("0x3e8")), false},
        OpslagGeval{"IteratiesEnorm", MetDeel(Huidig(), 1, QStringLiteral("99999999999999999999")), false},
        OpslagGeval{"LeegZout", MetDeel(Huidig(), 2, QString()), false},
        OpslagGeval{"Zout257", Huidig(1000, QByteArray(257, 'z')), false},
        OpslagGeval{"ZoutGewijzigd", MetDeel(Huidig(), 2, QString::fromLatin1(QByteArray(16, 'q').toBase64())), false},
        OpslagGeval{"Hash31", MetDeel(Huidig(), 3, QString::fromLatin1(QByteArray(31, 'h').toBase64())), false},
        OpslagGeval{"HashVanAnderePincode", MetDeel(Huidig(), 3, AndereHash()), false},
        OpslagGeval{"PaddingWeg", MetDeel(Huidig(), 3, Deel(Huidig(), 3).chopped(1)), false},
        OpslagGeval{"PaddingTeVeel", MetDeel(Huidig(), 3, Deel(Huidig(), 3) + QStringLiteral("====")), false},
        OpslagGeval{"OngeldigTeken", MetDeel(Huidig(), 3, Deel(Huidig(), 3).replace(0, 1, u'*')), false},
        OpslagGeval{"WitInBase64", MetDeel(Huidig(), 2, u' ' + Deel(Huidig(), 2).mid(1)), false},
        OpslagGeval{"HoofdlettersVoorvoegsel", MetDeel(Huidig(), 0, QStringLiteral("PBKDF2")), false},
        OpslagGeval{"Afwezig", QString(), false}, OpslagGeval{"Wit", QStringLiteral("   "), false}),
    [](const auto& info) { return std::string(info.param.naam); });

QString Oud()
{
    return DoelDatabaseBouwer::PincodeHashOud(MapId, Pin);
}

// Hex case does not matter, even mixed within one text: Gemengd has 32 characters in upper case
// and 32 as built. GeenHex keeps the length of 64 and swaps one character for 'g', so the alphabet
// is tested apart from the length. AndereMap hashes the same PIN for folder 6.
INSTANTIATE_TEST_SUITE_P(
    Oud, OpgeslagenPincode,
    testing::Values(OpslagGeval{"KleineLetters", Oud(), true}, OpslagGeval{"Hoofdletters", Oud().toUpper(), true},
                    OpslagGeval{"Gemengd", Oud().left(32).toUpper() + Oud().mid(32), true},
                    OpslagGeval{"63Tekens", Oud().chopped(1), false},
                    OpslagGeval{"65Tekens", Oud() + QStringLiteral("0"), false},
                    OpslagGeval{"GeenHex", Oud().replace(10, 1, u'g'), false},
                    OpslagGeval{"AnderePincode", DoelDatabaseBouwer::PincodeHashOud(MapId, QStringLiteral("1235")),
                                false},
                    OpslagGeval{"AndereMap", DoelDatabaseBouwer::PincodeHashOud(MapId + 1, Pin), false}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(PincodeVerificatie, EenAfwezigePincodeKloptNooit)
{
    // An absent PIN or hash is a plain false, not an exception, so a caller can count it as a
    // wrong answer.
    EXPECT_FALSE(PincodeVerificatie::Verifieer(MapId, std::nullopt, Huidig()));
    EXPECT_FALSE(PincodeVerificatie::Verifieer(MapId, Pin, std::nullopt));
}

// ---- master password ----

// Which stored hash a row gives: the fixture builder's hash of "geheim" is made
// only when a row runs that needs it, not when the tests are listed.
enum class MasterHash { Geheim, GeheimZonderPadding, Kort31, Geen };

struct MasterGeval {
    const char* naam;
    std::optional<QString> wachtwoord;
    MasterHash hash;
    std::optional<QString> zout;
    qint64 iteraties;
    bool juist;
};
inline void PrintTo(const MasterGeval& g, std::ostream* os) { *os << g.naam; }

// Must equal the salt the fixture builder gives its master password row, or the Juist row below
// would fail.
const QByteArray MasterZout = QByteArrayLiteral("master-zout-16b!");

QString B64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// PBKDF2-HMAC-SHA256("geheim", "master-zout-16b!", 1000, 32), made with OpenSSL
// by the fixture builder, once per test program.
const QString& GeheimHash()
{
    // A local static runs the lambda on the first call only; the text is copied out before the
    // statement and the database are destroyed, in that order.
    static const QString hash = [] {
        DoelDatabaseBouwer db;
        db.VoegMasterWachtwoordToe(QStringLiteral("geheim"), 1000);
        auto opdracht = db.Verbinding().Bereid(QStringLiteral("SELECT MasterWachtwoordHash FROM BeveiligingInstellingen"));
        opdracht.Stap();
        return *opdracht.Tekst(0);
    }();
    return hash;
}

// No default label, so a compiler can warn about an enum value without a case; Geen leaves the
// switch and gives an absent hash.
std::optional<QString> HashVan(MasterHash hash)
{
    switch (hash) {
    case MasterHash::Geheim:
        return GeheimHash();
    case MasterHash::GeheimZonderPadding:
        return GeheimHash().chopped(1);
    case MasterHash::Kort31:
        return B64(QByteArray(31, 'h'));
    case MasterHash::Geen:
        break;
    }
    return std::nullopt;
}

class MasterWachtwoord : public testing::TestWithParam<MasterGeval> {};

TEST_P(MasterWachtwoord, VerifieertAlleenEenGaveRij)
{
    const auto& g = GetParam();
    EXPECT_EQ(MasterWachtwoordVerificatie::Verifieer(g.wachtwoord, HashVan(g.hash), g.zout, g.iteraties), g.juist);
}

// Each later row changes one argument of Juist, so a wrong result points to that argument. Onjuist
// differs in the case of one letter. AndereIteraties uses the count next to the right one, 1001,
// which derives other bytes from the same password and salt.
INSTANTIATE_TEST_SUITE_P(
    Geval, MasterWachtwoord,
    testing::Values(
        MasterGeval{"Juist", QStringLiteral("geheim"), MasterHash::Geheim, B64(MasterZout), 1000, true},
        MasterGeval{"Onjuist", QStringLiteral("Geheim"), MasterHash::Geheim, B64(MasterZout), 1000, false},
        MasterGeval{"AndereIteraties", QStringLiteral("geheim"), MasterHash::Geheim, B64(MasterZout), 1001, false},
        MasterGeval{"Iteraties999", QStringLiteral("geheim"), MasterHash::Geheim, B64(MasterZout), 999, false},
        MasterGeval{"Iteraties10000001", QStringLiteral("geheim"), MasterHash::Geheim, B64(MasterZout), 10'000'001,
                    false},
        MasterGeval{"AnderZout", QStringLiteral("geheim"), MasterHash::Geheim, B64("ander-zout"), 1000, false},
        MasterGeval{"Zout257", QStringLiteral("geheim"), MasterHash::Geheim, B64(QByteArray(257, 'z')), 1000, false},
        MasterGeval{"Hash31", QStringLiteral("geheim"), MasterHash::Kort31, B64(MasterZout), 1000, false},
        MasterGeval{"HashZonderPadding", QStringLiteral("geheim"), MasterHash::GeheimZonderPadding, B64(MasterZout),
                    1000, false},
        MasterGeval{"ZoutGeenBase64", QStringLiteral("geheim"), MasterHash::Geheim, QStringLiteral("%%%%"), 1000,
                    false},
        MasterGeval{"LeegWachtwoord", QString(), MasterHash::Geheim, B64(MasterZout), 1000, false},
        MasterGeval{"GeenWachtwoord", std::nullopt, MasterHash::Geheim, B64(MasterZout), 1000, false},
        MasterGeval{"GeenHash", QStringLiteral("geheim"), MasterHash::Geen, B64(MasterZout), 1000, false},
        MasterGeval{"GeenZout", QStringLiteral("geheim"), MasterHash::Geheim, std::nullopt, 1000, false}),
    [](const auto& info) { return std::string(info.param.naam); });

// ---- lock-out ladder ----

TEST(VergrendelingsLadder, DertigSecondenVijfMinutenEenUur)
{
    const Moment nu = Moment::VanUtc(DatumTijd(2026, 3, 1, 12, 0, 0));
    const Klok klok = [nu] { return nu; };
    struct Trede {
        qint32 mislukt;
        qint64 seconden; // -1: no lock-out
    };
    // The rows stand on both sides of each step: 2 and 3, 5 and 6, 9 and 10. Failures between the
    // steps lock out again for the same time, and past 10 it stays at an hour.
    const Trede treden[] = {{0, -1},  {1, -1},  {2, -1},  {3, 30},  {4, 30},    {5, 30},   {6, 300},
                            {7, 300}, {9, 300}, {10, 3600}, {11, 3600}, {1000, 3600}};
    for (const Trede& t : treden) {
        const auto tot = VergrendelingsLadder::BerekenVergrendeldTot(t.mislukt, klok);
        if (t.seconden < 0) {
            EXPECT_FALSE(tot.has_value()) << t.mislukt;
        } else {
            ASSERT_TRUE(tot.has_value()) << t.mislukt;
            EXPECT_EQ(*tot, nu.UtcTijd() + Duur(0, 0, t.seconden)) << t.mislukt;
            EXPECT_EQ(tot->Soort(), DatumTijdSoort::Utc);
        }
    }
}

TEST(VergrendelingsLadder, RekentVanafDeUtcTijdVanDeKlok)
{
    // 14:00 at two hours ahead of UTC is 12:00 UTC; the third failure adds 30 seconds to that, not
    // to the local 14:00.
    const Moment nu(DatumTijd(2026, 3, 1, 14, 0, 0), Duur(2, 0, 0));
    const auto tot = VergrendelingsLadder::BerekenVergrendeldTot(3, [nu] { return nu; });
    EXPECT_EQ(*tot, DatumTijd(2026, 3, 1, 12, 0, 30));
}

TEST(VergrendelingsLadder, ZonderKlokEenFoutVoorTijd)
{
    try {
        // The ladder does not fall back to the system clock by itself; PincodeToegangService
        // replaces an empty clock before it calls this method.
        VergrendelingsLadder::BerekenVergrendeldTot(3, Klok{});
        FAIL() << "geen fout";
    } catch (const ArgumentNullFout& fout) {
        EXPECT_EQ(fout.ParamNaam(), QStringLiteral("tijd"));
    }
}

} // namespace
