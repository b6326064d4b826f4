/*
 * Tests the array reader against short texts in memory. A guarded stream counts how often it is
 * closed, so the cases can check the outcome and the closing together. The helper Lees collects
 * the elements of the bytes-only reading, and the tests for trees call LeesBomen directly and
 * compare its results with a separate parse or with the failure of the other reading. Malformed
 * texts stand in for a file that changed between two passes.
 */
#include "basis/Fouten.h"
#include "basis/GeheugenStroom.h"
#include "basis/JsonFout.h"
#include "basis/JsonSchrijver.h"
#include "basis/JsonWaarde.h"
#include "exchange/ZodxArrayLezer.h"
#include "model/BronLeesFoutException.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Kern;

namespace {

// A stream over bytes in memory that tells when it was closed or destroyed.
class BewaakteStroom final : public Stroom {
public:
    // The offset goes to the inner stream, because this class refuses to seek: the reader has to
    // manage with forward reading from where the opener put it.
    BewaakteStroom(const QByteArray& inhoud, qint64 offset, int& gesloten) : m_binnen(inhoud), m_gesloten(gesloten)
    {
        m_binnen.ZetPositie(offset);
    }
    // Closes as well, so a stream that is destroyed without an explicit Sluit still counts. The
    // reader's own Sluit followed by this one counts once, thanks to m_dicht.
    ~BewaakteStroom() override { Sluit(); }
    bool KanLezen() const override { return true; }
    bool KanZoeken() const override { return false; }
    bool KanSchrijven() const override { return false; }
    qint64 Lees(char* doel, qint64 aantal) override { return m_binnen.Lees(doel, aantal); }
    using Stroom::Lees;
    void Schrijf(const char*, qint64) override { throw NietOndersteundFout(QStringLiteral("Alleen lezen.")); }
    void Spoel() override {}
    qint64 Lengte() const override { return m_binnen.Lengte(); }
    qint64 Positie() const override { return m_binnen.Positie(); }
    void ZetPositie(qint64) override { throw NietOndersteundFout(QStringLiteral("Niet zoeken.")); }
    qint64 Zoek(qint64, ZoekOorsprong) override { throw NietOndersteundFout(QStringLiteral("Niet zoeken.")); }
    void Sluit() override
    {
        if (!m_dicht) {
            m_dicht = true;
            ++m_gesloten;
        }
    }

private:
    GeheugenStroom m_binnen;
    // Refers to the test's counter, which must outlive the stream; the count can then be read
    // after the reader has destroyed the stream.
    int& m_gesloten;
    bool m_dicht = false;
};

// What one or more readings left behind. The elements gathered before a failure stay in it, since
// Lees fills it by reference rather than returning it.
struct Lezing {
    QList<QByteArray> elementen;
    int gesloten = 0;
};

// Runs LeesElementen with small buffers, 8 (which the reader raises to 32) and 16. `extra` runs
// after the element is recorded, so an element whose `extra` throws is still in the list.
void Lees(const QByteArray& tekst, qint64 offset, Lezing& lezing,
          const std::function<void(QByteArrayView)>& extra = {})
{
    ZodxArrayLezer::LeesElementen(
        [&](qint64 o) { return std::make_unique<BewaakteStroom>(tekst, o, lezing.gesloten); }, offset,
        [&](QByteArrayView element) {
            // Makes a copy, because the view ends with the call.
            lezing.elementen.append(element.toByteArray());
            if (extra)
                extra(element);
        },
        8, 16);
}

const QString Gewijzigd = QStringLiteral("Het .zodx-bestand is veranderd terwijl het gelezen werd: ");

TEST(ZodxArrayLezer, HandsOutEachElementOfTheArrayAtTheOffset)
{
    const QByteArray tekst = R"({"folders":[{"id":1,"name":"A"}, 2 ,"drie",[4]],"subjects":[]})";
    Lezing lezing;
    // The first bracket stands at byte 11. The blanks around the 2 must not end up in its element,
    // and the later "subjects" array must stay unread.
    Lees(tekst, tekst.indexOf('['), lezing);
    EXPECT_EQ(lezing.elementen,
              (QList<QByteArray>{R"({"id":1,"name":"A"})", "2", R"("drie")", "[4]"}));
    EXPECT_EQ(lezing.gesloten, 1);
}

struct VeranderdGeval {
    const char* naam;
    QByteArray tekst;
    // The detail, or the start of it.
    QString detail;
    // True when the message is compared by its start, as it goes on with a byte position that the
    // table leaves open.
    bool begin;
    // The most elements that may be handed out before the failure, not the exact number.
    int elementen;
};

TEST(ZodxArrayLezer, TakesAMalformedArrayForAChangedFile)
{
    // In "[1,2" the bound is 1: nothing after the 2 shows that the number has ended, so it must
    // not be delivered. For "[1,2]" with a bad byte behind it the bound is 2, as both elements are
    // complete.
    const std::vector<VeranderdGeval> gevallen{
        {"ongeldige utf-8 in een element", "[\"a\",\"\xFF\"]", QStringLiteral("de tekst is geen geldig UTF-8"), false,
         1},
        {"ongeldige utf-8 na de array", "[1,2]\xC3", QStringLiteral("de tekst is geen geldig UTF-8"), false, 2},
        {"geen array", "{\"a\":1}", QStringLiteral("De stroom staat niet op het begin van een array."), false, 0},
        {"array niet af", "[1,2", QStringLiteral("Het einde van de array ontbreekt."), false, 1},
        {"syntaxis", "[1,,2]", QStringLiteral("Ongeldige JSON op byte "), true, 1},
    };
    for (const auto& geval : gevallen) {
        Lezing lezing;
        try {
            Lees(geval.tekst, 0, lezing);
            // Reached when the reading ended without a failure, which is wrong for these texts.
            ADD_FAILURE() << geval.naam;
        } catch (const BronLeesFoutException& fout) {
            EXPECT_EQ(fout.Soort(), BronLeesFoutException::Gewijzigd) << geval.naam;
            if (geval.begin)
                EXPECT_TRUE(fout.Bericht().startsWith(Gewijzigd + geval.detail)) << fout.Bericht().toStdString();
            else
                EXPECT_EQ(fout.Bericht(), Gewijzigd + geval.detail) << geval.naam;
        }
        // An upper bound, since the UTF-8 flag belongs to the stream and not to an element: it may
        // already be set when an earlier, sound element is about to be delivered.
        EXPECT_LE(lezing.elementen.size(), geval.elementen) << geval.naam;
        EXPECT_EQ(lezing.gesloten, 1) << geval.naam;
    }
}

TEST(ZodxArrayLezer, KeepsTheJsonFaultAsTheInnerFailure)
{
    Lezing lezing;
    try {
        Lees("[1,]", 0, lezing);
        ADD_FAILURE();
    } catch (const BronLeesFoutException& fout) {
        ASSERT_TRUE(fout.Binnen());
        // The inner failure is an exception_ptr, so rethrowing it is the way to check its type.
        EXPECT_THROW(std::rethrow_exception(fout.Binnen()), JsonFout);
    }
}

TEST(ZodxArrayLezer, PassesTheActionsOwnFailuresUnchanged)
{
    // The same Lezing serves three readings and its counter is not reset: it stands at 1 after the
    // first and at 3 after the last. The first two failures have the types that the reader
    // translates when they are its own, so they test the flag around the callback; GeannuleerdFout
    // has no handler there at all.
    Lezing lezing;
    EXPECT_THROW(Lees("[1,2]", 0, lezing,
                      [](QByteArrayView) { throw OngeldigeBewerkingFout(QStringLiteral("van de actie")); }),
                 OngeldigeBewerkingFout);
    EXPECT_EQ(lezing.gesloten, 1);
    EXPECT_THROW(Lees("[1,2]", 0, lezing, [](QByteArrayView) { throw JsonFout(3, QStringLiteral("actie")); }),
                 JsonFout);
    EXPECT_THROW(Lees("[1,2]", 0, lezing, [](QByteArrayView) { throw GeannuleerdFout(); }), GeannuleerdFout);
    EXPECT_EQ(lezing.gesloten, 3);
}

// The trees of LeesBomen are those JsonWaarde::Lees makes of the same bytes,
// also where the reading repaired an escape and in buffers that end inside an
// element.
TEST(ZodxArrayLezer, BuildsTheTreeOfEachElementFromItsBytes)
{
    const QByteArray tekst = R"({"subjects":[{"id":1,"name":"A\uD800","x":[{},-0.5e3]}, 2 ,"drie",[4,{"id":1,"id":2}]]})";
    // The first element is longer than 16 bytes and so crosses the smaller buffer, while the
    // larger one holds the whole text.
    for (const qsizetype buffer : {qsizetype{16}, qsizetype{65'536}}) {
        int gesloten = 0;
        QList<QByteArray> elementen;
        QList<QByteArray> bomen;
        ZodxArrayLezer::LeesBomen(
            [&](qint64 o) { return std::make_unique<BewaakteStroom>(tekst, o, gesloten); }, tekst.indexOf('['),
            [&](QByteArrayView element, JsonWaarde boom) {
                elementen.append(element.toByteArray());
                const JsonWaarde gelezen = JsonWaarde::Lees(element);
                EXPECT_EQ(boom.BronTekst(element), gelezen.BronTekst(element));
                // Writes both trees out again, so they are compared by content through their JSON
                // text.
                JsonSchrijver uitBoom;
                uitBoom.Waarde(boom);
                JsonSchrijver uitLees;
                uitLees.Waarde(gelezen);
                EXPECT_EQ(uitBoom.Uitvoer(), uitLees.Uitvoer());
                bomen.append(uitBoom.Uitvoer());
            },
            8, buffer);
        EXPECT_EQ(elementen, (QList<QByteArray>{R"({"id":1,"name":"A\uFFFD","x":[{},-0.5e3]})", "2", R"("drie")",
                                                R"([4,{"id":1,"id":2}])"}))
            << "buffer van " << buffer;
        EXPECT_EQ(bomen.size(), 4);
        EXPECT_EQ(gesloten, 1);
    }
}

TEST(ZodxArrayLezer, TakesAMalformedArrayForAChangedFileAlsoWhenBuildingTrees)
{
    for (const QByteArray& tekst : {QByteArray("[\"a\",\"\xFF\"]"), QByteArray("[1,2]\xC3"), QByteArray("{\"a\":1}"),
                                   QByteArray("[1,2"), QByteArray("[1,,2]")}) {
        // The bytes-only reading supplies the expected message, which ties the two readings to the
        // same wording without repeating the texts here.
        QString verwacht;
        try {
            Lezing lezing;
            Lees(tekst, 0, lezing);
        } catch (const BronLeesFoutException& fout) {
            verwacht = fout.Bericht();
        }
        // Stops the test if the first reading did not fail, as there would then be no message to
        // compare with.
        ASSERT_FALSE(verwacht.isEmpty()) << tekst.toStdString();
        int gesloten = 0;
        try {
            ZodxArrayLezer::LeesBomen([&](qint64 o) { return std::make_unique<BewaakteStroom>(tekst, o, gesloten); },
                                      0, [](QByteArrayView, JsonWaarde) {}, 8, 16);
            ADD_FAILURE() << tekst.toStdString();
        } catch (const BronLeesFoutException& fout) {
            EXPECT_EQ(fout.Soort(), BronLeesFoutException::Gewijzigd);
            EXPECT_EQ(fout.Bericht(), verwacht);
        }
        EXPECT_EQ(gesloten, 1);
    }
}

} // namespace
