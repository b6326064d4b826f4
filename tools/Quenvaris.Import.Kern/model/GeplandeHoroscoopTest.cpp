/*
 * Checks the planned chart in three respects: which differences equality and hash notice, how
 * chart kinds map to type names and labels, and what the two builders take from their sources. The
 * equality test changes one member at a time on copies of a sample chart. The type names run as
 * one parameterised case per kind. The builder tests fill source records by hand, pass a fixed
 * place and compare the result member by member, with note lists told apart by identity rather
 * than content.
 */
#include "basis/Fouten.h"
#include "model/GeplandeHoroscoop.h"
#include "testsupport/ArgumentFouten.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace Kern;
using Kern::Test::BerichtBegintMet;
using Kern::Test::FaaltOpArgument;

namespace {

// Fills the struct by position, so the values must follow the declaration order of its members;
// inserting or moving a member there means changing this list too. The caller passes the notes,
// which lets two samples share one list or hold separate ones.
GeplandeHoroscoop Voorbeeld(BronNotitieLijst notities)
{
    return GeplandeHoroscoop{QStringLiteral("Horary"),
                             QStringLiteral("Vraag over werk"),
                             Moment(DatumTijd(2024, 3, 20, 4, 6), Duur::VanUren(1)),
                             QStringLiteral("Europe/Amsterdam"),
                             52.3676,
                             4.9041,
                             QStringLiteral("Amsterdam"),
                             std::numeric_limits<double>::quiet_NaN(),
                             QString(),
                             false,
                             0.0,
                             QStringLiteral("Krijg ik de baan?"),
                             {},
                             {},
                             std::move(notities),
                             3,
                             BronKaartVerwijzing{7, 1},
                             {},
                             true,
                             0,
                             0};
}

TEST(GeplandeHoroscoop, GelijkeLedenZijnGelijkMaarNotitielijstenAlleenAlsHetzelfdeObject)
{
    auto notities = std::make_shared<const std::vector<BronNotitie>>(
        std::vector<BronNotitie>{BronNotitie{QStringLiteral("T"), QStringLiteral("Tekst"),
                                             Moment::VanUtc(DatumTijd(2024, 1, 1)), {}}});
    // Both samples hold the same list pointer. They also hold NaN as direction value, which plain
    // == would call unequal to itself; the comparison has to treat it as equal for the next check
    // to hold.
    const GeplandeHoroscoop eerste = Voorbeeld(notities);
    const GeplandeHoroscoop later = Voorbeeld(notities);
    EXPECT_EQ(eerste, later);
    EXPECT_EQ(qHash(eerste), qHash(later));

    // Copies the notes into a new list: the content is the same but the object is another, so the
    // charts differ.
    const GeplandeHoroscoop eigenLijst = Voorbeeld(std::make_shared<const std::vector<BronNotitie>>(*notities));
    EXPECT_NE(eerste, eigenLijst);

    // The moment counts by its instant.
    GeplandeHoroscoop inUtc = eerste;
    // The sample's 04:06 at one hour ahead of UTC is 03:06 UTC, so both name the same instant
    // under different offsets.
    inUtc.MomentUtc = Moment::VanUtc(DatumTijd(2024, 3, 20, 3, 6));
    EXPECT_EQ(inUtc, eerste);

    GeplandeHoroscoop zelfBerekend = eerste;
    // This flag is not written to the table, yet it counts in equality like the other members.
    zelfBerekend.MomentZelfBerekend = true;
    EXPECT_NE(zelfBerekend, eerste);
    GeplandeHoroscoop anderVolgnummer = eerste;
    anderVolgnummer.Volgnummer = 4;
    EXPECT_NE(anderVolgnummer, eerste);
    GeplandeHoroscoop minNul = eerste;
    // -0.0 equals 0.0 but has other bits, so a hash over the raw bits would break the rule that
    // equal charts hash alike.
    minNul.Hoogte = -0.0;
    EXPECT_EQ(minNul, eerste);
    EXPECT_EQ(qHash(minNul), qHash(eerste));
}

struct SoortGeval {
    BronHoroscoopSoort soort;
    const char* naam;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the struct's raw bytes.
inline void PrintTo(const SoortGeval& g, std::ostream* os) { *os << g.naam; }

class SoortNaam : public testing::TestWithParam<SoortGeval> {};

TEST_P(SoortNaam, IsDeNaamVanHetHoofdprogramma)
{
    EXPECT_EQ(GeplandeHoroscoop::SoortNaam(GetParam().soort), QString::fromLatin1(GetParam().naam));
}

// The expected names are written out per kind instead of read from the table under test, so a
// swapped or shifted entry there shows up. The last argument names each case after its type name;
// GoogleTest wants such names unique and made of letters, digits or underscores, which these 18
// are.
INSTANTIATE_TEST_SUITE_P(
    Geval, SoortNaam,
    testing::Values(SoortGeval{BronHoroscoopSoort::Solaar, "ZonneReturn"},
                    SoortGeval{BronHoroscoopSoort::Lunaar, "MaanReturn"},
                    SoortGeval{BronHoroscoopSoort::Ingres, "Ingres"},
                    SoortGeval{BronHoroscoopSoort::Harmonisch, "Harmonisch"},
                    SoortGeval{BronHoroscoopSoort::PrimaireDirecties, "PrimaireDirectie"},
                    SoortGeval{BronHoroscoopSoort::SecundaireDirecties, "SecundaireProgressie"},
                    SoortGeval{BronHoroscoopSoort::ZonneboogDirecties, "SolaireArc"},
                    SoortGeval{BronHoroscoopSoort::Transit, "Transit"},
                    SoortGeval{BronHoroscoopSoort::Synastrie, "Synastrie"},
                    SoortGeval{BronHoroscoopSoort::Composiet, "Composiet"},
                    SoortGeval{BronHoroscoopSoort::Uurhoek, "Horary"},
                    SoortGeval{BronHoroscoopSoort::Mundaan, "Mundaan"},
                    SoortGeval{BronHoroscoopSoort::Combine, "Combine"},
                    SoortGeval{BronHoroscoopSoort::TertiaireDirecties, "TertiaireProgressie"},
                    SoortGeval{BronHoroscoopSoort::MinEenDirectie, "MinEenProgressie"},
                    SoortGeval{BronHoroscoopSoort::PrenataleSyzygie, "PrenatalSyzygie"},
                    SoortGeval{BronHoroscoopSoort::PrenataleLunatie, "PrenatalLunatie"},
                    SoortGeval{BronHoroscoopSoort::PrenataleEclips, "PrenatalEclips"}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(GeplandeHoroscoop, OnbekendeSoortWordtGeweigerd)
{
    // The values just outside both ends of the valid range 0 to 17.
    for (const qint32 waarde : {-1, 18})
        EXPECT_THAT([&] { GeplandeHoroscoop::SoortNaam(static_cast<BronHoroscoopSoort>(waarde)); },
                    FaaltOpArgument<ArgumentBuitenBereikFout>("soort",
                                                              BerichtBegintMet("Onbekende BronHoroscoopSoort.")))
            << waarde;
    EXPECT_EQ(GeplandeHoroscoop::Geboortekaart(), QStringLiteral("Geboortekaart"));
}


GeplandeHoroscoop::Ligging Plek()
{
    return GeplandeHoroscoop::Ligging{QStringLiteral("Europe/Paris"), 48.85, 2.35, QStringLiteral("Parijs, Frankrijk")};
}

TEST(GeplandeHoroscoopBouwer, AfgeleideNeemtDetailsNummerEnOudersOver)
{
    BronHoroscoop kaart;
    kaart.PersoonId = 7;
    kaart.Volgnummer = 4;
    kaart.Soort = BronHoroscoopSoort::SecundaireDirecties;
    kaart.Ouder1 = BronKaartVerwijzing{7, 0};
    kaart.Ouder2 = BronKaartVerwijzing{9, 2};
    KaartDetails details;
    details.Hoogte = 12.5;
    details.Vraag = QString();
    details.HeersersOverrideJson = QStringLiteral("{}");
    details.HeersersOverrideVersie = 2;
    // An empty but present list: the derived builder passes it on as it is, whereas the radix
    // builder would prefer the caller's notes.
    details.Notities = std::make_shared<const std::vector<BronNotitie>>();
    details.ZodiacSysteem = 1;
    details.Ayanamsa = 3;
    details.DirectieWaarde = 99.0; // the planner decides the value, not the builder
    kaart.Details = details;
    const Moment moment(DatumTijd(2001, 2, 3, 4, 5), Duur::VanUren(1));

    // Passes 30.5 while the details say 99, so the check on DirectieWaarde below shows which of
    // the two was used.
    const GeplandeHoroscoop h = GeplandeHoroscoop::VanAfgeleide(kaart, moment, Plek(), 30.5, QStringLiteral("Naibod"),
                                                                false, true);
    // Type name and label come from different tables for the same kind, hence the two different
    // words.
    EXPECT_EQ(h.Soort, QStringLiteral("SecundaireProgressie"));
    // Without a label the chart is named after its kind's member.
    EXPECT_EQ(h.Label, QStringLiteral("SecundaireDirecties"));
    // Stricter than ==, which accepts the same instant under another offset.
    EXPECT_TRUE(h.MomentUtc.IsExactGelijk(moment));
    EXPECT_EQ(h.TijdzoneId, QStringLiteral("Europe/Paris"));
    EXPECT_EQ(h.Breedtegraad, 48.85);
    EXPECT_EQ(h.Lengtegraad, 2.35);
    EXPECT_EQ(h.Plaatsnaam, QStringLiteral("Parijs, Frankrijk"));
    EXPECT_EQ(h.DirectieWaarde, 30.5);
    EXPECT_EQ(h.DirectieMethode, QStringLiteral("Naibod"));
    EXPECT_EQ(h.Hoogte, 12.5);
    EXPECT_EQ(h.Vraag, QString());
    EXPECT_EQ(h.HeersersOverrideJson, QStringLiteral("{}"));
    EXPECT_EQ(h.HeersersOverrideVersie, 2);
    // Compares the pointers, so this holds only if the builder shares the list instead of copying
    // it.
    EXPECT_EQ(h.Notities, details.Notities);
    EXPECT_EQ(h.ZodiacSysteem, 1);
    EXPECT_EQ(h.Ayanamsa, 3);
    EXPECT_EQ(h.Volgnummer, 4);
    // The extra parentheses keep the macro from splitting the braced initialiser at its comma.
    EXPECT_EQ(h.Ouder1, (BronKaartVerwijzing{7, 0}));
    EXPECT_EQ(h.Ouder2, (BronKaartVerwijzing{9, 2}));
    EXPECT_TRUE(h.OudersExpliciet);
    EXPECT_FALSE(h.MomentZelfBerekend);

    // An empty label is the chart's own label.
    kaart.Label = QString();
    EXPECT_EQ(GeplandeHoroscoop::VanAfgeleide(kaart, moment, Plek(), 0, {}, true, false).Label, QString());
}

TEST(GeplandeHoroscoopBouwer, AfgeleideZonderDetailsHeeftNullen)
{
    BronHoroscoop kaart;
    kaart.Soort = BronHoroscoopSoort::Transit;
    kaart.Label = QStringLiteral("Transit 2020");
    const GeplandeHoroscoop h =
        GeplandeHoroscoop::VanAfgeleide(kaart, Moment::VanUtc(DatumTijd(2020, 1, 1)), Plek(), 0, {}, true, false);
    EXPECT_EQ(h.Label, QStringLiteral("Transit 2020"));
    EXPECT_EQ(h.Hoogte, 0.0);
    EXPECT_EQ(h.ZodiacSysteem, 0);
    EXPECT_EQ(h.Ayanamsa, 0);
    EXPECT_FALSE(h.Vraag.has_value());
    EXPECT_FALSE(h.HeersersOverrideJson.has_value());
    // Without details the list pointer itself is null, so code that reads the notes must test it
    // first.
    EXPECT_FALSE(h.Notities);
    EXPECT_TRUE(h.MomentZelfBerekend);
}

// Runs the radix builder three times on one person: without details, with details whose note list
// is empty, and with details that hold a note. The details are copied into the person, so each
// change to them has to be assigned again before the next call.
TEST(GeplandeHoroscoopBouwer, RadixHeetRadixOfNaarHetRadixLabel)
{
    BronPersoon persoon;
    const Moment moment = Moment::VanUtc(DatumTijd(1970, 1, 1, 12));
    auto geimporteerd = std::make_shared<const std::vector<BronNotitie>>(
        std::vector<BronNotitie>{BronNotitie{QStringLiteral("Uit de import overgenomen"), QStringLiteral("x"),
                                             moment, std::nullopt}});

    const GeplandeHoroscoop zonder = GeplandeHoroscoop::VanRadix(persoon, moment, Plek(), geimporteerd);
    EXPECT_EQ(zonder.Soort, QStringLiteral("Geboortekaart"));
    EXPECT_EQ(zonder.Label, QStringLiteral("Radix"));
    EXPECT_EQ(zonder.Notities, geimporteerd);
    EXPECT_EQ(zonder.DirectieMethode, QString());
    EXPECT_EQ(zonder.Volgnummer, 0);
    EXPECT_FALSE(zonder.Ouder1 || zonder.Ouder2 || zonder.OudersExpliciet);

    KaartDetails details;
    details.RadixLabel = QStringLiteral("Geboorte");
    details.Hoogte = 3.0;
    details.ZodiacSysteem = 2;
    details.Notities = std::make_shared<const std::vector<BronNotitie>>();
    persoon.RadixDetails = details;
    const GeplandeHoroscoop leeg = GeplandeHoroscoop::VanRadix(persoon, moment, Plek(), geimporteerd);
    EXPECT_EQ(leeg.Label, QStringLiteral("Geboorte"));
    EXPECT_EQ(leeg.Hoogte, 3.0);
    EXPECT_EQ(leeg.ZodiacSysteem, 2);
    // An empty list of the details does not hide the imported note.
    EXPECT_EQ(leeg.Notities, geimporteerd);

    // Holds the same note as the imported list but in a separate object, so comparing pointers
    // tells which of the two lists was chosen.
    details.Notities = std::make_shared<const std::vector<BronNotitie>>(*geimporteerd);
    persoon.RadixDetails = details;
    EXPECT_EQ(GeplandeHoroscoop::VanRadix(persoon, moment, Plek(), geimporteerd).Notities, details.Notities);
}

TEST(GeplandeHoroscoopBouwer, StandaardLabelIsDeLidnaam)
{
    // Samples the label table at its first entry, its last and one between; 18 is the first value
    // past the end and must be refused as in SoortNaam.
    EXPECT_EQ(GeplandeHoroscoop::StandaardLabel(BronHoroscoopSoort::Solaar), QStringLiteral("Solaar"));
    EXPECT_EQ(GeplandeHoroscoop::StandaardLabel(BronHoroscoopSoort::PrenataleEclips), QStringLiteral("PrenataleEclips"));
    EXPECT_EQ(GeplandeHoroscoop::StandaardLabel(BronHoroscoopSoort::MinEenDirectie), QStringLiteral("MinEenDirectie"));
    EXPECT_THAT([] { GeplandeHoroscoop::StandaardLabel(static_cast<BronHoroscoopSoort>(18)); },
                FaaltOpArgument<ArgumentBuitenBereikFout>("soort", BerichtBegintMet("Onbekende BronHoroscoopSoort.")));
}

} // namespace
