/*
 * Checks StroomApparaat between a stream and a QTextStream, once with a stream that reads to its
 * end and once with one that fails halfway. The text reader sees only an end of data in both
 * cases, so WerpAlsMislukt must be called after reading to tell them apart.
 */
#include "textformats/StroomApparaat.h"

#include "basis/Fouten.h"
#include "testsupport/DruppelStroom.h"

#include <QTextStream>

#include <gtest/gtest.h>

#include <cstring>

using namespace Kern;

namespace {

// Hands out its bytes, then fails as a disk that went away.
class BrekendeStroom final : public Stroom {
public:
    bool KanLezen() const override { return true; }
    bool KanZoeken() const override { return false; }
    bool KanSchrijven() const override { return false; }
    qint64 Lees(char* doel, qint64 aantal) override
    {
        // The first read gives at most three bytes and the next one throws, so the failure comes
        // after data was already delivered.
        if (m_gelezen)
            throw InOutFout(QStringLiteral("schijf weg"));
        m_gelezen = true;
        const qint64 n = std::min<qint64>(aantal, 3);
        std::memcpy(doel, "abc", static_cast<size_t>(n));
        return n;
    }
    using Stroom::Lees;
    void Schrijf(const char*, qint64) override {}
    void Spoel() override {}
    qint64 Lengte() const override { return 0; }
    qint64 Positie() const override { return 0; }
    void ZetPositie(qint64) override {}
    qint64 Zoek(qint64, ZoekOorsprong) override { return 0; }
    void Sluit() override {}

private:
    bool m_gelezen = false;
};

} // namespace

TEST(StroomApparaat, LeestDeStroomInKleineStukken)
{
    // The length 4 is given because the UTF-16 text holds zero bytes. The FF FE mark must win over
    // the Latin-1 set below.
    DruppelStroom stroom(QByteArray("\xFF\xFE") + QByteArray("h\0i\0", 4), 1);
    StroomApparaat apparaat(stroom);
    QTextStream lezer(&apparaat);
    lezer.setEncoding(QStringConverter::Latin1);
    lezer.setAutoDetectUnicode(true);
    EXPECT_EQ(lezer.readAll(), QStringLiteral("hi"));
    EXPECT_NO_THROW(apparaat.WerpAlsMislukt());
}

TEST(StroomApparaat, BewaartDeFoutVanDeStroom)
{
    BrekendeStroom stroom;
    StroomApparaat apparaat(stroom);
    QTextStream lezer(&apparaat);
    // The bytes read before the failure still reach the text reader.
    EXPECT_EQ(lezer.readAll(), QStringLiteral("abc"));
    EXPECT_THROW(apparaat.WerpAlsMislukt(), InOutFout);
}
