/*
 * Checks what the anonymiser removes and, just as much, what it leaves alone. Each test fills a
 * person or chart with recognisable personal texts, runs it through ExportAnonimiseerder and
 * inspects the returned copy. Chart tests also build a NaamVervanger from pairs of real and
 * neutral names, since labels of charts other than horary ones depend on it.
 */
#include "model/ExportAnonimiseerder.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

// A list with one note, so that a null pointer in the result proves the notes were dropped and
// were not missing from the start.
BronNotitieLijst EenNotitie()
{
    BronNotitie notitie;
    notitie.Tekst = QStringLiteral("geheim");
    return std::make_shared<const std::vector<BronNotitie>>(std::vector<BronNotitie>{notitie});
}

TEST(ExportAnonimiseerder, PersoonKrijgtNeutraleNaamEnHoudtGeboortegegevens)
{
    BronPersoon persoon;
    persoon.Id = 5;
    persoon.Voornaam = QStringLiteral("Anna");
    persoon.Tussenvoegsels = QStringLiteral("van der");
    persoon.Achternaam = QStringLiteral("Smit");
    persoon.MapId = 3;
    persoon.LokaleGeboorteTijd = DatumTijd(1980, 5, 17, 14, 30, 0);
    persoon.Breedtegraad = 52.1;
    persoon.Lengtegraad = 5.2;
    persoon.GeboorteStad = QStringLiteral("Utrecht");
    persoon.Notities = QStringLiteral("privé");
    persoon.RadixDetails = KaartDetails{};
    persoon.RadixDetails->Notities = EenNotitie();
    persoon.RadixDetails->RadixLabel = QStringLiteral("Anna's radix");
    persoon.RadixDetails->TijdzoneId = QStringLiteral("Europe/Amsterdam");

    const BronPersoon uit = ExportAnonimiseerder::AnonimiseerPersoon(persoon, 12);

    // The person's split name fields and NeutraleNaam have to give the same text, because they are
    // built separately.
    EXPECT_EQ(uit.VolledigeNaam(), ExportAnonimiseerder::NeutraleNaam(12));
    EXPECT_EQ(uit.VolledigeNaam(), "Persoon 12");
    EXPECT_FALSE(uit.Tussenvoegsels.has_value());
    EXPECT_FALSE(uit.Notities.has_value());
    ASSERT_TRUE(uit.RadixDetails.has_value());
    EXPECT_EQ(uit.RadixDetails->Notities, nullptr);
    EXPECT_FALSE(uit.RadixDetails->RadixLabel.has_value());

    // Starts from the input and takes over only the fields that may differ. A change to any other
    // compared field, such as the birth place or folder, makes the comparison below fail.
    BronPersoon verwacht = persoon;
    verwacht.Voornaam = uit.Voornaam;
    verwacht.Tussenvoegsels = uit.Tussenvoegsels;
    verwacht.Achternaam = uit.Achternaam;
    verwacht.Notities = uit.Notities;
    verwacht.RadixDetails = uit.RadixDetails;
    EXPECT_EQ(uit, verwacht); // nothing else changed
    EXPECT_EQ(uit.RadixDetails->TijdzoneId, "Europe/Amsterdam");
}

TEST(ExportAnonimiseerder, UurhoekKrijgtNeutraalLabelZonderVraag)
{
    BronHoroscoop uurhoek;
    uurhoek.Soort = BronHoroscoopSoort::Uurhoek;
    uurhoek.Label = QStringLiteral("Vindt Anna haar ring?");
    uurhoek.Details = KaartDetails{};
    uurhoek.Details->Vraag = QStringLiteral("Waar is de ring van Anna?");
    uurhoek.Details->Notities = EenNotitie();
    // The replacer knows Anna, yet the label becomes "Uurhoek 7": a horary label is overwritten
    // whole and never goes through the replacer.
    const NaamVervanger vervanger({{QStringLiteral("Anna"), QStringLiteral("Persoon 1")}});

    const BronHoroscoop uit = ExportAnonimiseerder::AnonimiseerHoroscoop(uurhoek, 7, vervanger);

    EXPECT_EQ(uit.Label, "Uurhoek 7");
    ASSERT_TRUE(uit.Details.has_value());
    EXPECT_FALSE(uit.Details->Vraag.has_value());
    EXPECT_EQ(uit.Details->Notities, nullptr);
}

TEST(ExportAnonimiseerder, AndereLabelsKrijgenVervangenNamen)
{
    const NaamVervanger vervanger({{QStringLiteral("Anna Smit"), QStringLiteral("Persoon 1")},
                                   {QStringLiteral("Jan"), QStringLiteral("Persoon 2")}});
    BronHoroscoop synastrie;
    synastrie.Soort = BronHoroscoopSoort::Synastrie;
    // Piet has no pair in the replacer and therefore stays in the label.
    synastrie.Label = QStringLiteral("Anna Smit & Jan & Piet");
    synastrie.Details = KaartDetails{};
    synastrie.Details->Vraag = QStringLiteral("blijft");
    EXPECT_EQ(ExportAnonimiseerder::AnonimiseerHoroscoop(synastrie, 3, vervanger).Label,
              "Persoon 1 & Persoon 2 & Piet");
    // Only horary charts lose their question; here it survives.
    EXPECT_EQ(ExportAnonimiseerder::AnonimiseerHoroscoop(synastrie, 3, vervanger).Details->Vraag, "blijft");

    // An absent label must not turn into an empty one, nor an empty one into an absent one.
    for (const std::optional<QString>& label : {std::optional<QString>(), std::optional<QString>(QString())}) {
        synastrie.Label = label;
        EXPECT_EQ(ExportAnonimiseerder::AnonimiseerHoroscoop(synastrie, 3, vervanger).Label, label);
    }
}

} // namespace
