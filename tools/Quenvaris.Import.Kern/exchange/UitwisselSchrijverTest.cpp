#include "exchange/UitwisselSchrijver.h"

#include "basis/Fouten.h"
#include "basis/GeheugenStroom.h"
#include "basis/JsonWaarde.h"
#include "exchange/ZodxJsonContext.h"
#include "model/FictieveVragensteller.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/LijstInhoud.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/TestData.h"
#include "texts/TekstenNl.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Kern;
using Kern::Test::LijstInhoud;

namespace {

using S = BronHoroscoopSoort;

const QString GoudenBestand = QStringLiteral("exchange/testdata/uitwissel-voorbeeld.zodx");

Moment Tijdstip(int jaar, int maand, int dag, int uur, int minuut, int offsetUren = 0)
{
    return Moment(DatumTijd(jaar, maand, dag, uur, minuut, 0), Duur::VanUren(offsetUren));
}

BronNotitieLijst Notities(std::vector<BronNotitie> notities)
{
    return std::make_shared<const std::vector<BronNotitie>>(std::move(notities));
}

BronPersoon Persoon(qint32 id, const QString& voornaam, const QString& achternaam = {})
{
    BronPersoon p;
    p.Id = id;
    if (!voornaam.isEmpty())
        p.Voornaam = voornaam;
    if (!achternaam.isEmpty())
        p.Achternaam = achternaam;
    p.LokaleGeboorteTijd = DatumTijd(1980, 5, 17, 14, 30, 0);
    p.Afwijking = Duur::VanUren(2);
    p.Breedtegraad = 52.0907;
    p.Lengtegraad = 5.1214;
    p.GeboorteStad = QStringLiteral("Utrecht");
    p.GeboorteLand = QStringLiteral("Nederland");
    p.RadixDetails = KaartDetails{};
    p.RadixDetails->TijdzoneId = QStringLiteral("Europe/Amsterdam");
    return p;
}

BronHoroscoop Kaart(qint32 persoon, qint32 volgnummer, S soort, const std::optional<QString>& label = std::nullopt)
{
    BronHoroscoop h;
    h.PersoonId = persoon;
    h.Volgnummer = volgnummer;
    h.Soort = soort;
    h.Label = label;
    h.MomentUtc = Tijdstip(2020, 1, 1 + volgnummer % 28, 10, 0, 1);
    h.Details = KaartDetails{};
    h.Details->TijdzoneId = QStringLiteral("Europe/Amsterdam");
    return h;
}

// A querent as an import makes one up, with the fixed note in Dutch.
BronPersoon Vragensteller(qint32 id, const QString& naam)
{
    const TekstenNl nl;
    BronPersoon p;
    p.Id = id;
    p.Voornaam = naam;
    p.LokaleGeboorteTijd = FictieveVragensteller::LokaleGeboorteTijd();
    p.Breedtegraad = FictieveVragensteller::Breedtegraad;
    p.Lengtegraad = FictieveVragensteller::Lengtegraad;
    p.GeboorteStad = FictieveVragensteller::Plaats;
    p.TijdOnbekend = true;
    p.Notities = nl.FictieveVragenstellerNotitie();
    p.RadixDetails = KaartDetails{};
    p.RadixDetails->TijdzoneId = FictieveVragensteller::TijdzoneId;
    p.RadixDetails->Notities = Notities({BronNotitie{nl.FictieveVragenstellerNotitieTitel(),
                                                     nl.FictieveVragenstellerNotitie(),
                                                     Tijdstip(2023, 4, 1, 9, 0), std::nullopt}});
    return p;
}

UitwisselSchrijver Schrijver()
{
    return UitwisselSchrijver([] { return std::optional<QString>(QStringLiteral("ramc-arc")); },
                              [] { return std::optional<QString>(QStringLiteral("from-directed-mc")); },
                              [] { return std::optional<KnoopInstelling>(KnoopInstelling{QStringLiteral("true"),
                                                                                         QStringLiteral("osculating-apogee")}); },
                              [] { return std::optional<QString>(QStringLiteral("cusp-midpoints")); });
}

struct Uitvoer {
    QByteArray bytes;
    std::vector<Melding> meldingen;
};

Uitvoer Schrijf(const UitwisselSchrijver& schrijver, IBronInhoud& inhoud, bool voorAnderProgramma,
                const std::optional<HuizenSysteemKeuze>& keuze, const std::optional<Moment>& op = std::nullopt,
                const std::optional<QString>& generator = std::nullopt)
{
    GeheugenStroom stroom;
    Uitvoer uit;
    uit.meldingen = schrijver.SchrijfNaarStroom(&inhoud, &stroom, op, generator, voorAnderProgramma, keuze);
    uit.bytes = stroom.Inhoud();
    return uit;
}

// Every chart kind, the natal chart's members, notes with text outside ASCII,
// folders out of order and in a cycle, a composite with its parents, a chart in
// local mean time, a person whose zone comes from the coordinates, one without
// usable birth data, one without a name, and a querent made up by an import.
LijstInhoud VoorbeeldInhoud()
{
    LijstInhoud inhoud;
    auto map = [](qint32 id, std::optional<qint32> ouder, const QString& naam, bool beveiligd = false) {
        BronMap m = Kern::Test::Map(id, ouder, naam);
        m.Beveiligd = beveiligd;
        return m;
    };
    inhoud.MappenLijst = {map(3, 2, QStringLiteral("Klanten 2024")), map(2, 1, QStringLiteral("Klanten")),
                          map(1, std::nullopt, QStringLiteral("Werk"), true), map(10, 11, QStringLiteral("Kring A")),
                          map(11, 10, QStringLiteral("Kring B")), map(20, 99, QStringLiteral("Wees"))};

    BronPersoon anna = Persoon(1, QStringLiteral("Anna"), QStringLiteral("Vries"));
    anna.Tussenvoegsels = QStringLiteral("de");
    anna.MapId = 3;
    anna.Notities = QStringLiteral("Geboren in het ziekenhuis \"Sint-Anna\" & thuis \u00E9\u00E9n dag later");
    anna.RadixDetails->Hoogte = 2.5;
    anna.RadixDetails->RadixLabel = QStringLiteral("Geboorte");
    anna.RadixDetails->HeersersOverrideJson = QStringLiteral("{\"mars\": [\"ram\", 1.50], \"leeg\": {}}");
    anna.RadixDetails->HeersersOverrideVersie = 2;
    anna.RadixDetails->Notities =
        Notities({BronNotitie{QStringLiteral("Caf\u00E9 \U0001F600"), QStringLiteral("Regel 1\nRegel\t2 <b>+</b>"),
                              Tijdstip(2023, 3, 1, 9, 15, 1), Tijdstip(2023, 3, 2, 10, 0, 1)},
                  BronNotitie{QString(), QString(), Tijdstip(2023, 3, 1, 9, 15), std::nullopt},
                  BronNotitie{std::nullopt, QStringLiteral("Alleen tekst"), Tijdstip(2023, 3, 5, 8, 0), std::nullopt}});
    inhoud.PersonenLijst.push_back(anna);

    BronPersoon bram = Persoon(2, QStringLiteral("Bram"));
    bram.MapId = 11;
    bram.Afwijking.reset();
    bram.TijdOnbekend = true;
    bram.RadixDetails.reset();
    bram.Breedtegraad = 52.3676;
    bram.Lengtegraad = 4.9041;
    bram.GeboorteStad = QStringLiteral("Amsterdam");
    inhoud.PersonenLijst.push_back(bram);

    BronPersoon zonder = Persoon(3, QStringLiteral("Zonder"));
    zonder.Breedtegraad.reset();
    inhoud.PersonenLijst.push_back(zonder);

    BronPersoon vragensteller = Vragensteller(7, QStringLiteral("Vragensteller"));
    vragensteller.MapId = 2;
    auto radixDetails = *vragensteller.RadixDetails;
    auto notities = *radixDetails.Notities;
    notities.push_back(BronNotitie{QStringLiteral("Extra"), QStringLiteral("Bij elke vraag"),
                                   Tijdstip(2023, 4, 2, 9, 0), std::nullopt});
    radixDetails.Notities = Notities(notities);
    vragensteller.RadixDetails = radixDetails;
    inhoud.PersonenLijst.push_back(vragensteller);

    BronPersoon naamloos = Persoon(5, QString());
    naamloos.MapId = 20;
    naamloos.RadixDetails.reset();
    naamloos.Breedtegraad = 0.5;
    naamloos.Lengtegraad = -30.25;
    naamloos.Afwijking = Duur(-5, -30, 0);
    inhoud.PersonenLijst.push_back(naamloos);

    auto& kaarten = inhoud.HoroscopenLijst;
    // Out of sequence order on purpose: the writer sorts by sequence.
    kaarten.push_back(Kaart(1, 2, S::Lunaar));
    kaarten.back().MomentUtc.reset();
    kaarten.push_back(Kaart(1, 1, S::Solaar, QStringLiteral("Zonnereturn 2020")));
    kaarten.back().Breedtegraad = 48.8566;
    kaarten.back().Lengtegraad = 2.3522;
    kaarten.back().Stad = QStringLiteral("Parijs");
    kaarten.back().Land = QStringLiteral("Frankrijk");
    kaarten.back().Details->TijdzoneId = QStringLiteral("Europe/Paris");
    kaarten.back().Details->Hoogte = 35;
    kaarten.push_back(Kaart(1, 3, S::Ingres));
    kaarten.back().Seizoenspunt = 3;
    kaarten.push_back(Kaart(1, 4, S::Harmonisch));
    kaarten.back().Harmonische = 7;
    kaarten.push_back(Kaart(1, 5, S::PrimaireDirecties));
    kaarten.back().Details->DirectieWaarde = -12.25;
    kaarten.push_back(Kaart(1, 6, S::SecundaireDirecties));
    kaarten.back().Details->DirectieWaarde = 30;
    kaarten.push_back(Kaart(1, 7, S::ZonneboogDirecties));
    kaarten.back().Details->DirectieWaarde = 30.1234567;
    kaarten.push_back(Kaart(1, 8, S::Transit, QStringLiteral("Transit in LMT")));
    kaarten.back().Breedtegraad = 52.3676;
    kaarten.back().Lengtegraad = 4.9041;
    kaarten.back().MomentUtc = Tijdstip(2021, 6, 1, 12, 0);
    kaarten.back().Details->TijdzoneId.reset();
    kaarten.back().Details->IsLmt = true;
    kaarten.push_back(Kaart(1, 9, S::Synastrie, QStringLiteral("Anna en Bram")));
    kaarten.back().Ouder1 = BronKaartVerwijzing{1, 0};
    kaarten.back().Ouder2 = BronKaartVerwijzing{2, 0};
    kaarten.push_back(Kaart(1, 10, S::Composiet, QStringLiteral("Composiet Anna en Bram")));
    kaarten.back().Ouder1 = BronKaartVerwijzing{1, 0};
    kaarten.back().Ouder2 = BronKaartVerwijzing{2, 0};
    kaarten.push_back(Kaart(1, 11, S::Uurhoek));
    kaarten.back().Details->Vraag = QStringLiteral("Komt het goed?");
    kaarten.push_back(Kaart(1, 12, S::Mundaan));
    kaarten.back().Details->ZodiacSysteem = 1;
    kaarten.back().Details->Ayanamsa = 9;
    kaarten.push_back(Kaart(1, 13, S::Combine));
    kaarten.back().Ouder1 = BronKaartVerwijzing{1, 0};
    kaarten.push_back(Kaart(1, 14, S::TertiaireDirecties));
    kaarten.back().Details->DirectieWaarde = 0.5;
    kaarten.push_back(Kaart(1, 15, S::MinEenDirectie));
    kaarten.back().Details->DirectieWaarde = -1;
    kaarten.push_back(Kaart(1, 16, S::PrenataleSyzygie));
    kaarten.push_back(Kaart(1, 17, S::PrenataleLunatie));
    kaarten.push_back(Kaart(1, 18, S::PrenataleEclips));
    kaarten.back().Details.reset();

    kaarten.push_back(Kaart(7, 1, S::Uurhoek, QStringLiteral("Vraag over werk")));
    kaarten.back().Breedtegraad = 51.9225;
    kaarten.back().Lengtegraad = 4.4792;
    kaarten.back().Details->Vraag = QStringLiteral("Krijg ik de baan?");
    kaarten.push_back(Kaart(7, 2, S::Uurhoek));
    return inhoud;
}

HuizenSysteemKeuze KeuzeMetAfwijking(const QString& standaard, BronKaartVerwijzing kaart, const QString& systeem)
{
    HuizenSysteemKeuze keuze;
    keuze.Standaard = standaard;
    keuze.PerKaart = std::make_shared<const HuizenSysteemKeuze::PerKaartMap>(
        HuizenSysteemKeuze::PerKaartMap{{kaart, systeem}});
    return keuze;
}

QByteArray LeesBestand(const QString& pad)
{
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return {};
    return bestand.readAll();
}

} // namespace

TEST(UitwisselSchrijverTest, SchrijftHetVoorbeeldByteVoorByteAlsHetVastgelegdeBestand)
{
    LijstInhoud inhoud = VoorbeeldInhoud();
    const Uitvoer uit = Schrijf(Schrijver(), inhoud, true, KeuzeMetAfwijking(QStringLiteral("placidus"), {1, 5},
                                                                             QStringLiteral("regiomontanus")),
                                Tijdstip(2024, 3, 1, 10, 15, 1) + Duur(2500000),
                                QStringLiteral("Quenvaris Exchange 1.1.2"));
    const QString pad = Kern::Test::KernBron(GoudenBestand);
    // After an intended change of the output: rewrite the file and review its diff.
    if (qEnvironmentVariableIsSet("QV_ZODX_HERSCHRIJVEN")) {
        QFile bestand(pad);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bestand.write(uit.bytes);
    }
    EXPECT_EQ(uit.bytes, LeesBestand(pad));
}

TEST(UitwisselSchrijverTest, VastgelegdBestandLeestTerugMetDeJsonKernEnHetContract)
{
    const QByteArray bytes = LeesBestand(Kern::Test::KernBron(GoudenBestand));
    ASSERT_FALSE(bytes.isEmpty());
    // The layout: CR LF everywhere, pure ASCII, no line end after the last brace.
    EXPECT_FALSE(bytes.contains("\n") && bytes.count("\n") != bytes.count("\r\n"));
    EXPECT_TRUE(bytes.endsWith("}"));
    for (const char teken : bytes)
        EXPECT_TRUE(static_cast<unsigned char>(teken) < 0x80) << "not ASCII";

    const JsonWaarde root = JsonWaarde::Lees(bytes);
    EXPECT_EQ(root.Lid(u"format")->Tekst(), QStringLiteral("zodx"));
    EXPECT_EQ(root.Lid(u"generatedAt")->Tekst(), QStringLiteral("2024-03-01T09:15:00.25+00:00"));
    const auto folders = ZodxJsonContext::Lees<QList<ZodxFolder>>(*root.Lid(u"folders"), bytes);
    ASSERT_TRUE(folders);
    QList<qint32> volgorde;
    for (const ZodxFolder& f : *folders)
        volgorde.append(f.Id);
    // Parents first; the cycle once, the folder reached second first; an orphan in place.
    EXPECT_EQ(volgorde, (QList<qint32>{1, 2, 3, 11, 10, 20}));
    EXPECT_EQ((*folders)[0].Protected, std::optional<bool>(true));
    EXPECT_EQ((*folders)[1].Protected, std::nullopt);

    std::vector<ZodxSubject> subjects;
    for (const JsonWaarde& element : root.Lid(u"subjects")->Elementen()) {
        const auto subject = ZodxJsonContext::Lees<ZodxSubject>(element, bytes);
        ASSERT_TRUE(subject);
        subjects.push_back(*subject);
    }
    ASSERT_EQ(subjects.size(), 4u);
    const ZodxSubject& anna = subjects[0];
    EXPECT_EQ(anna.DisplayName, QStringLiteral("Anna de Vries"));
    EXPECT_EQ(anna.Notes, QStringLiteral("Geboren in het ziekenhuis \"Sint-Anna\" & thuis \u00E9\u00E9n dag later"));
    ASSERT_EQ(anna.Charts->size(), 18); // the lunar return without moment is left out
    const ZodxChart& radix = anna.Charts->at(0);
    EXPECT_EQ(radix.Time->LocalTime, QStringLiteral("1980-05-17T14:30:00"));
    EXPECT_EQ(radix.Time->UtcOffset, QStringLiteral("+02:00"));
    EXPECT_EQ(radix.Time->Utc, Moment::VanUtc(DatumTijd(1980, 5, 17, 12, 30, 0)));
    ASSERT_TRUE(radix.Notes);
    ASSERT_EQ(radix.Notes->size(), 2);
    EXPECT_EQ(radix.Notes->at(0).Title, QStringLiteral("Caf\u00E9 \U0001F600"));
    EXPECT_EQ(radix.Notes->at(0).Text, QStringLiteral("Regel 1\nRegel\t2 <b>+</b>"));
    ASSERT_TRUE(radix.Extensions);
    const auto* overrides = radix.Extensions->Zoek(u"x.quenvaris.rulerOverrides");
    ASSERT_NE(overrides, nullptr);
    const auto waarde = ZodxJsonContext::Lees<ZodxQuenvarisRulerOverridesWaarde>(overrides->Utf8());
    ASSERT_TRUE(waarde);
    EXPECT_EQ(waarde->SchemaVersion, 2);
    const JsonWaarde data = JsonWaarde::Lees(waarde->Data.Utf8());
    EXPECT_EQ(data.Lid(u"mars")->Elementen().at(1).GetalTekst(), QByteArray("1.50"));

    const ZodxChart& lmt = anna.Charts->at(7);
    EXPECT_EQ(lmt.Type, QStringLiteral("transit"));
    EXPECT_EQ(lmt.Time->UtcOffset, QStringLiteral("+00:19:37"));
    EXPECT_EQ(lmt.Time->Standard, QStringLiteral("lmt"));
    EXPECT_EQ(lmt.Time->LocalTime, QStringLiteral("2021-06-01T12:19:37"));
    const ZodxChart& composiet = anna.Charts->at(9);
    ASSERT_TRUE(composiet.Parents);
    EXPECT_EQ(composiet.Parents->size(), 2);
    EXPECT_EQ(*composiet.Parameters->Zoek(u"houseAnchor"), QStringLiteral("none"));

    EXPECT_EQ(subjects[1].DisplayName, QStringLiteral("Bram"));
    EXPECT_TRUE(subjects[1].Charts->at(0).Time->Unknown);
    // The querent's horary chart with coordinates, under the next free id.
    EXPECT_EQ(subjects[2].Id, 8);
    EXPECT_EQ(subjects[2].Kind, QStringLiteral("horary"));
    EXPECT_EQ(subjects[2].Notes, std::nullopt);
    EXPECT_EQ(subjects[3].DisplayName, QStringLiteral("(naamloos)"));
}
