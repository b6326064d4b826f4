/*
 * Pins the weight estimate to exact numbers: first for empty records, then for records in which
 * each counted text is filled. The same details, weighing 42, are reused in the person and the
 * chart to show that their weight is added unchanged.
 */
#include "model/BronGewicht.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

TEST(BronGewicht, LegePersoonWeegtAlleenDeVasteLast)
{
    EXPECT_EQ(BronGewicht::Schat(BronPersoon{}), 256);
    EXPECT_EQ(BronGewicht::Schat(BronHoroscoop{}), 256);
    EXPECT_EQ(BronGewicht::Schat(std::optional<KaartDetails>()), 0);
    EXPECT_EQ(BronGewicht::Schat(KaartDetails{}), 0);
}

TEST(BronGewicht, TeltElkeTekstInUtf16Eenheden)
{
    KaartDetails details;
    details.TijdzoneId = QStringLiteral("Europe/Paris"); // 12
    details.Vraag = QStringLiteral("Wanneer?"); // 8
    details.DirectieMethode = QStringLiteral("Naibod"); // 6
    details.HeersersOverrideJson = QStringLiteral("{}"); // 2
    details.RadixLabel = QStringLiteral("Radix"); // 5
    details.Notities = std::make_shared<const std::vector<BronNotitie>>(std::vector<BronNotitie>{
        BronNotitie{QStringLiteral("Ti"), QStringLiteral("Tekst"), {}, {}}, // 7
        BronNotitie{{}, QStringLiteral("\U0001F600"), {}, {}}}); // 2 units
    // 12 + 8 + 6 + 2 + 5 + 7 + 2 = 42.
    EXPECT_EQ(BronGewicht::Schat(details), 42);

    BronPersoon persoon;
    persoon.Voornaam = QStringLiteral("Anna"); // 4
    persoon.Tussenvoegsels = QStringLiteral("de"); // 2
    persoon.Achternaam = QStringLiteral("Bos"); // 3
    persoon.GeboorteStad = QStringLiteral("Gent"); // 4
    persoon.GeboorteLand = QStringLiteral("Belgi\u00eb"); // 6
    persoon.Notities = QStringLiteral("n"); // 1
    persoon.RadixDetails = details;
    // The person's own texts give 4 + 2 + 3 + 4 + 6 + 1 = 20, so the total is 318.
    EXPECT_EQ(BronGewicht::Schat(persoon), 20 + 42 + 256);

    BronHoroscoop horoscoop;
    horoscoop.Label = QStringLiteral("Solaar"); // 6
    horoscoop.Stad = QStringLiteral("Gent"); // 4
    horoscoop.Land = QStringLiteral("BE"); // 2
    horoscoop.Details = details;
    EXPECT_EQ(BronGewicht::Schat(horoscoop), 12 + 42 + 256);
}

} // namespace
