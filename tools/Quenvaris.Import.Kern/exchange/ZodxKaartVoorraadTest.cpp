/*
 * Checks that a subject read with a stock of chart lists comes out the same as one read without
 * it, and when a list goes back to that stock. The parameterised test turns each read into text
 * through Uitkomst and compares a plain read with reads, from text and from a tree, that are
 * offered a list which carried charts before. The other tests follow a list by its address and by
 * AantalVrij: while a copy of the record still holds it, around the capacity limit, and when it is
 * dropped on another thread or after the stock has gone.
 */
#include "basis/JsonWaarde.h"
#include "exchange/ZodxContractFout.h"
#include "exchange/ZodxJsonContext.h"
#include "exchange/ZodxKaartVoorraad.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <thread>

using namespace Kern;

namespace {

// What a read gives, in a form two reads can be compared by: the record's
// every member by value, or the refusal's path and message.
QString Uitkomst(const std::function<std::optional<ZodxSubject>()>& lees)
{
    // Just the contract refusal becomes text. Another exception leaves this function and fails the
    // test, so it cannot pass for an equal outcome.
    try {
        const auto subject = lees();
        return subject ? subject->DiagnostischeTekst() : QStringLiteral("geen");
    } catch (const ZodxContractFout& fout) {
        return QStringLiteral("fout bij %1 (%2): %3").arg(fout.Pad()).arg(fout.Positie()).arg(fout.Bericht());
    }
}

// Kaarten(2) gives {"id":1,"charts":[{"sequence":0},{"sequence":1}]}. The sequence equals the
// index, so a test can tell from it whether the last chart is the right one.
QByteArray Kaarten(int aantal)
{
    QByteArray json = R"({"id":1,"charts":[)";
    for (int i = 0; i < aantal; ++i)
        json += (i ? "," : "") + QByteArray(R"({"sequence":)") + QByteArray::number(i) + "}";
    return json + "]}";
}

// A stock that holds one list which carried three full charts before.
void VulMetGebruikteLijst(ZodxKaartVoorraad& voorraad)
{
    // Each chart sets other members, so a value left behind in a reused chart would show up in the
    // compared text.
    const QByteArray json =
        R"({"id":9,"charts":[{"sequence":0,"label":"oud","time":{"utc":"2024-03-01T10:00:00Z","timeZone":"Europe/Amsterdam"}},
            {"sequence":1,"type":"transit","notes":[{"title":"t"}]},{"sequence":2,"location":{"latitude":52}}]})";
    // The record is a temporary that dies with this statement, which sends its list back before
    // the count below.
    ASSERT_TRUE(ZodxJsonContext::Lees<ZodxSubject>(json, &voorraad)->Charts);
    ASSERT_GE(voorraad.AantalVrij(), 1);
}

struct Geval {
    const char* naam;
    QByteArray json;
};

inline void PrintTo(const Geval& g, std::ostream* os) { *os << g.naam; }

class ZodxKaartVoorraadLezen : public ::testing::TestWithParam<Geval> {};

// A list from the stock, one that held other charts before, reads the same
// record and the same refusal as a new list, from text and from a tree.
TEST_P(ZodxKaartVoorraadLezen, GeeftHetzelfdeAlsEenNieuweLijst)
{
    const QByteArray& json = GetParam().json;
    const QString zonder = Uitkomst([&] { return ZodxJsonContext::Lees<ZodxSubject>(json); });
    ZodxKaartVoorraad voorraad;
    VulMetGebruikteLijst(voorraad);
    EXPECT_EQ(Uitkomst([&] { return ZodxJsonContext::Lees<ZodxSubject>(json, &voorraad); }), zonder);
    // The read above may have dropped the list, as with nineteen charts, or overwritten its old
    // ones, so the stock is filled afresh.
    VulMetGebruikteLijst(voorraad);
    EXPECT_EQ(Uitkomst([&] {
                  // The tree dies when the lambda returns, before the record is turned into text.
                  const JsonWaarde boom = JsonWaarde::Lees(json);
                  return ZodxJsonContext::Lees<ZodxSubject>(boom, json, &voorraad);
              }),
              zonder);
}

// No case states an expected record; the read without a stock sets it. Five charts outgrow the
// three of the used list, and the fault in the third chart comes after two were read.
INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxKaartVoorraadLezen,
    ::testing::Values(
        Geval{"GeenKaarten", R"({"id":1})"},
        Geval{"KaartenNull", R"({"id":1,"charts":null})"},
        Geval{"LegeLijst", R"({"id":1,"charts":[]})"},
        Geval{"EenKaart", R"({"id":1,"charts":[{"sequence":0,"label":"nieuw"}]})"},
        Geval{"MeerDanDeLijstHadt", Kaarten(5)},
        Geval{"MeerDanDeVoorraadBewaart", Kaarten(ZodxKaartVoorraad::MaxBewaardeCapaciteit + 3)},
        Geval{"KaartenGeenLijst", R"({"id":1,"charts":{}})"},
        Geval{"KaartNull", R"({"id":1,"charts":[{"sequence":0},null]})"},
        Geval{"FoutInDeDerdeKaart", R"({"id":1,"charts":[{},{},{"location":{"latitude":"52"}}]})"},
        Geval{"HerhaaldeKaarten", R"({"id":1,"charts":[{"sequence":0},{"sequence":1}],"charts":[{"sequence":7}]})"},
        Geval{"HerhaaldeKaartenDaarnaNull", R"({"id":1,"charts":[{"sequence":0}],"charts":null})"},
        Geval{"HerhaaldeKaartenDaarnaFout", R"({"id":1,"charts":[{"sequence":0}],"charts":[{"sequence":"0"}]})"},
        Geval{"FoutNaDeKaarten", R"({"id":1,"charts":[{"sequence":0}],"folderId":"3"})"}),
    [](const auto& info) { return std::string(info.param.naam); });

// A list serves again only once no record holds it any more.
TEST(ZodxKaartVoorraad, LijstKomtTerugAlsDeLaatsteEigenaarGaat)
{
    ZodxKaartVoorraad voorraad;
    auto eerste = ZodxJsonContext::Lees<ZodxSubject>(Kaarten(3), &voorraad);
    // Serves only to recognise the list later; a raw pointer is no owner and does not delay its
    // return.
    const QList<ZodxChart>* lijst = eerste->Charts.get();
    ZodxSubject kopie = *eerste;
    eerste.reset();
    EXPECT_EQ(voorraad.AantalVrij(), 0) << "de kopie houdt de lijst nog";

    // The stock is empty, so this read gets a new list. The copy keeps the first one alive, so its
    // address cannot be given out again.
    const auto tweede = ZodxJsonContext::Lees<ZodxSubject>(Kaarten(2), &voorraad);
    EXPECT_NE(tweede->Charts.get(), lijst);
    EXPECT_EQ(kopie.Charts->size(), 3);
    EXPECT_EQ(kopie.Charts->at(2).Sequence, 2);

    kopie = ZodxSubject{};
    EXPECT_EQ(voorraad.AantalVrij(), 1);
    // The first list serves again, with one chart instead of the three it held.
    const auto derde = ZodxJsonContext::Lees<ZodxSubject>(Kaarten(1), &voorraad);
    EXPECT_EQ(derde->Charts.get(), lijst);
    EXPECT_EQ(derde->Charts->size(), 1);
    EXPECT_EQ(voorraad.AantalVrij(), 0);
}

TEST(ZodxKaartVoorraad, GroteLijstWordtNietBewaard)
{
    // Capacity decides, not size: seventeen charts need room above the limit of sixteen, while a
    // list for sixteen must not have grown past it.
    ZodxKaartVoorraad voorraad;
    ZodxJsonContext::Lees<ZodxSubject>(Kaarten(ZodxKaartVoorraad::MaxBewaardeCapaciteit + 1), &voorraad);
    EXPECT_EQ(voorraad.AantalVrij(), 0);
    ZodxJsonContext::Lees<ZodxSubject>(Kaarten(ZodxKaartVoorraad::MaxBewaardeCapaciteit), &voorraad);
    EXPECT_EQ(voorraad.AantalVrij(), 1);
}

// Records may outlive the read that made them and go on another thread.
TEST(ZodxKaartVoorraad, LijstenOverlevenDeVoorraad)
{
    std::optional<ZodxSubject> blijft;
    {
        ZodxKaartVoorraad voorraad;
        auto elders = ZodxJsonContext::Lees<ZodxSubject>(Kaarten(2), &voorraad);
        // The join completes the return before the stock is counted.
        std::thread([subject = std::move(elders)]() mutable { subject.reset(); }).join();
        EXPECT_EQ(voorraad.AantalVrij(), 1);
        blijft = ZodxJsonContext::Lees<ZodxSubject>(Kaarten(3), &voorraad);
    }
    ASSERT_EQ(blijft->Charts->size(), 3);
    EXPECT_EQ(blijft->Charts->back().Sequence, 2);
    // The stock is closed by now, so the deleter frees the list, using the state it keeps alive
    // itself.
    blijft.reset();
}

} // namespace
