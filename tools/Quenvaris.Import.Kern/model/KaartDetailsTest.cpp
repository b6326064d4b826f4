/*
 * Pins down when chart details count as empty and how details, notes and charts compare, hash and
 * print. The emptiness table applies one change to fresh details per case. The comparison tests
 * start from equal values and then change a single thing, so that an unequal result can be laid to
 * it.
 */
#include "model/BronHoroscoop.h"
#include "model/KaartDetails.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

using namespace Kern;

namespace {

struct LeegGeval {
    const char* naam;
    std::function<void(KaartDetails&)> zet;
    bool leeg;
};
inline void PrintTo(const LeegGeval& g, std::ostream* os) { *os << g.naam; }

class IsLeeg : public testing::TestWithParam<LeegGeval> {};

TEST_P(IsLeeg, KijktNaarDeInhoudelijkeLeden)
{
    KaartDetails details;
    GetParam().zet(details);
    EXPECT_EQ(details.IsLeeg(), GetParam().leeg);
}

// Each call makes a new shared list, so two calls with equal notes give two different objects,
// which the list identity test relies on.
BronNotitieLijst Lijst(std::vector<BronNotitie> notities)
{
    return std::make_shared<const std::vector<BronNotitie>>(std::move(notities));
}

// Empty texts for question, zone, ruler settings and radix label expect false, as does a height of
// 0, because presence counts there. The empty method and the empty note list expect true.
INSTANTIATE_TEST_SUITE_P(
    Geval, IsLeeg,
    testing::Values(
        LeegGeval{"Standaard", [](KaartDetails&) {}, true},
        LeegGeval{"AlleenAyanamsa", [](KaartDetails& d) { d.Ayanamsa = 5; }, true},
        LeegGeval{"AlleenHeersersVersie", [](KaartDetails& d) { d.HeersersOverrideVersie = 2; }, true},
        LeegGeval{"LegeDirectieMethode", [](KaartDetails& d) { d.DirectieMethode = QString(); }, true},
        LeegGeval{"LegeNotitielijst", [](KaartDetails& d) { d.Notities = Lijst({}); }, true},
        LeegGeval{"LegeVraag", [](KaartDetails& d) { d.Vraag = QString(); }, false},
        LeegGeval{"DirectieWaardeNaN",
                  [](KaartDetails& d) { d.DirectieWaarde = std::numeric_limits<double>::quiet_NaN(); }, false},
        LeegGeval{"DirectieWaardeNegatief", [](KaartDetails& d) { d.DirectieWaarde = -0.5; }, false},
        LeegGeval{"Tijdzone", [](KaartDetails& d) { d.TijdzoneId = QString(); }, false},
        LeegGeval{"HoogteNul", [](KaartDetails& d) { d.Hoogte = 0.0; }, false},
        LeegGeval{"DirectieMethode", [](KaartDetails& d) { d.DirectieMethode = QStringLiteral("Naibod"); }, false},
        LeegGeval{"LegeHeersersJson", [](KaartDetails& d) { d.HeersersOverrideJson = QString(); }, false},
        LeegGeval{"EenNotitie", [](KaartDetails& d) { d.Notities = Lijst({BronNotitie{}}); }, false},
        LeegGeval{"RadixLabel", [](KaartDetails& d) { d.RadixLabel = QString(); }, false},
        LeegGeval{"ZodiacSysteem", [](KaartDetails& d) { d.ZodiacSysteem = 1; }, false},
        LeegGeval{"Lmt", [](KaartDetails& d) { d.IsLmt = true; }, false}),
    [](const auto& info) { return std::string(info.param.naam); });

// Details compare their notes by list object, not by content, so a copy equals its source while a
// rebuilt list with the same note does not.
TEST(KaartDetails, NotitielijstTeltAlsHetzelfdeObject)
{
    const BronNotitie notitie{QStringLiteral("Titel"), QStringLiteral("Tekst"),
                              Moment(DatumTijd(2024, 1, 1, 12), Duur::VanUren(1)), {}};
    KaartDetails a;
    a.Notities = Lijst({notitie});
    KaartDetails b = a; // shares the list
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));

    b.Notities = Lijst({notitie}); // equal content, another list
    EXPECT_NE(a, b);
    EXPECT_EQ(*a.Notities, *b.Notities);
}

TEST(BronNotitie, MomentenGelijkOverAfwijkingenHeen)
{
    // 10:00 at two hours ahead of UTC is 08:00 UTC, so both notes name the same instants and must
    // also hash alike.
    const BronNotitie amsterdam{QStringLiteral("T"), {}, Moment(DatumTijd(2024, 6, 1, 10), Duur::VanUren(2)),
                                Moment(DatumTijd(2024, 6, 2, 10), Duur::VanUren(2))};
    const BronNotitie utc{QStringLiteral("T"), {}, Moment::VanUtc(DatumTijd(2024, 6, 1, 8)),
                          Moment::VanUtc(DatumTijd(2024, 6, 2, 8))};
    EXPECT_EQ(amsterdam, utc);
    EXPECT_EQ(qHash(amsterdam), qHash(utc));

    BronNotitie nooitGewijzigd = utc;
    nooitGewijzigd.LaatstGewijzigdOp.reset();
    EXPECT_NE(nooitGewijzigd, utc);
    BronNotitie zonderTekst = utc;
    zonderTekst.Tekst = QString();
    EXPECT_NE(zonderTekst, utc); // empty is not absent
}

TEST(BronHoroscoop, VergelijktGenesteRecordsEnMomentenOpWaarde)
{
    BronHoroscoop a;
    a.PersoonId = 4;
    a.Volgnummer = 2;
    a.Soort = BronHoroscoopSoort::Uurhoek;
    a.MomentUtc = Moment(DatumTijd(2024, 3, 20, 4, 6), Duur::VanUren(1));
    a.Details = KaartDetails{};
    // A NaN is unequal to itself under plain ==, so this value shows that the comparison takes two
    // NaN members as equal.
    a.Details->DirectieWaarde = std::numeric_limits<double>::quiet_NaN();
    a.Ouder1 = BronKaartVerwijzing{4, 1};

    BronHoroscoop b = a;
    b.MomentUtc = Moment::VanUtc(DatumTijd(2024, 3, 20, 3, 6));
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));

    b.Ouder1 = BronKaartVerwijzing{4, 2};
    EXPECT_NE(a, b);
    // Restoring the copy before the next change keeps the earlier difference from hiding a member
    // that equality overlooks.
    b = a;
    b.Details->DirectieWaarde = 0.0;
    EXPECT_NE(a, b);
    b = a;
    b.Ouder2OnvindbaarAlGemeld = true;
    EXPECT_NE(a, b);
    b = a;
    // An explicit 0 must differ from the value a fresh chart starts with.
    b.Seizoenspunt = 0;
    EXPECT_NE(a, b);
}

TEST(BronHoroscoop, TekstvormToontGenesteRecordsEnLijsten)
{
    BronHoroscoop h;
    h.Ouder1 = BronKaartVerwijzing{4, 1};
    h.Details = KaartDetails{};
    h.Details->Notities = Lijst({BronNotitie{}, BronNotitie{}});
    const QString tekst = h.NaarTekst();
    // The present parent prints as a nested record, while the absent one leaves nothing between
    // the equals sign and the comma.
    EXPECT_TRUE(tekst.contains(QStringLiteral("Ouder1 = BronKaartVerwijzing { PersoonId = 4, Volgnummer = 1 }, "
                                              "Ouder2 = , ")))
        << tekst.toStdString();
    // A list prints as element name and count; two blank notes still make the details non-empty,
    // hence IsLeeg = False at the end.
    EXPECT_TRUE(tekst.contains(QStringLiteral("Notities = BronNotitie[2], "))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("IsLmt = False, IsLeeg = False }"))) << tekst.toStdString();
}

} // namespace
