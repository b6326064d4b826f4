/*
 * Runs the exchange writer over contents built in memory and checks both the bytes it writes and
 * the notices it returns. Small builders for persons, charts and querents fill a LijstInhoud,
 * Schrijf sends that through the writer into a memory stream, and the tests read the result back
 * with the JSON core or compare it with a stored file. Two tables of cases feed parameterised
 * tests: one for house systems, settings and notices, one for charts that cannot be written. The
 * builders are shared, so a changed default there also changes the bytes of the stored example and
 * the numbers expected in several tests.
 */
#include "exchange/UitwisselSchrijver.h"

#include "basis/Fouten.h"
#include "basis/GeheugenStroom.h"
#include "basis/JsonWaarde.h"
#include "exchange/UitwisselLezer.h"
#include "exchange/ZodxJsonContext.h"
#include "model/FictieveVragensteller.h"
#include "testsupport/ArgumentFouten.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/LijstInhoud.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/TestData.h"
#include "testsupport/WerkRoot.h"
#include "texts/TekstenNl.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <string>

using namespace Kern;
using namespace Qt::StringLiterals;
using Kern::Test::LijstInhoud;

namespace {

using S = BronHoroscoopSoort;

const QString GoudenBestand = QStringLiteral("exchange/testdata/uitwissel-voorbeeld.zodx");

// The time is local and the offset is what it runs ahead of UTC, so 10:15 with offset 1 is the
// moment 09:15 UTC. Seconds are fixed at zero and the offset takes whole hours; a test that needs
// a fraction of a second adds a Duur to the result.
Moment Tijdstip(int jaar, int maand, int dag, int uur, int minuut, int offsetUren = 0)
{
    return Moment(DatumTijd(jaar, maand, dag, uur, minuut, 0), Duur::VanUren(offsetUren));
}

// The list is shared and const, so records copied from each other may point at the same notes. To
// change one, copy the vector, alter the copy and wrap it again, as VoorbeeldInhoud does for the
// querent.
BronNotitieLijst Notities(std::vector<BronNotitie> notities)
{
    return std::make_shared<const std::vector<BronNotitie>>(std::move(notities));
}

// Gives a person who can be written as she stands: birth time, offset, coordinates and zone are
// filled in, and a test takes away or spoils the part it is about. An empty name leaves the
// optional unset instead of holding an empty text. The birth time of 14:30 at two hours ahead of
// UTC is the 12:30 UTC that the read-back test expects.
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

// The day is 1 + volgnummer % 28, so for sequence numbers from zero up it stays between 1 and 28
// and is valid in January: sequence 2 gives 3 January, 10:00 at +1, which is 09:00 UTC. The chart
// has no coordinates of its own, which a person's derived charts can do without but a querent's
// horary charts cannot. Details is filled in, so tests may dereference it directly.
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
    // No flag on the record says that the person is made up. Tests vary the id and the name, so
    // what sets this person apart is the fixed birth data and the fixed note. Keep those taken
    // from FictieveVragensteller and TekstenNl, or the querent may be taken for an ordinary
    // person.
    const TekstenNl nl;
    BronPersoon p;
    p.Id = id;
    p.Voornaam = naam;
    p.LokaleGeboorteTijd = FictieveVragensteller::LokaleGeboorteTijd();
    p.Breedtegraad = FictieveVragensteller::Breedtegraad;
    p.Lengtegraad = FictieveVragensteller::Lengtegraad;
    p.GeboorteStad = FictieveVragensteller::Plaats;
    p.TijdOnbekend = true;
    // The same fixed text stands here and in the first note of the natal chart. It belongs to the
    // made-up person and not to a question: the read-back test expects the horary subject to come
    // out without subject notes.
    p.Notities = nl.FictieveVragenstellerNotitie();
    p.RadixDetails = KaartDetails{};
    p.RadixDetails->TijdzoneId = FictieveVragensteller::TijdzoneId;
    p.RadixDetails->Notities = Notities({BronNotitie{nl.FictieveVragenstellerNotitieTitel(),
                                                     nl.FictieveVragenstellerNotitie(),
                                                     Tijdstip(2023, 4, 1, 9, 0), std::nullopt}});
    return p;
}

// The writer for tests in which settings are not the subject: the four suppliers answer, so no
// notice about settings can arise. The choice "cusp-midpoints" matters for the expected output,
// because composites then carry a "houseAnchor", which "derived-from-mc" does without.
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

// Each call uses a fresh stream, so two documents never end up behind one another. The content is
// passed as non-const because the writer takes a non-const pointer. No cancellation token is
// passed on; a test of cancellation has to call SchrijfNaarStroom itself.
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
    // Children stand before their parents here so that the order has to be made by the writer.
    // Folder 3 pulls in 1 and 2 first, giving 1, 2, 3; folder 10 names 11 as its parent and 11
    // names 10, so 11 goes out before 10; folder 20 has a parent, 99, that does not exist. The
    // expected order is 1, 2, 3, 11, 10, 20.
    inhoud.MappenLijst = {map(3, 2, QStringLiteral("Klanten 2024")), map(2, 1, QStringLiteral("Klanten")),
                          map(1, std::nullopt, QStringLiteral("Werk"), true), map(10, 11, QStringLiteral("Kring A")),
                          map(11, 10, QStringLiteral("Kring B")), map(20, 99, QStringLiteral("Wees"))};

    BronPersoon anna = Persoon(1, QStringLiteral("Anna"), QStringLiteral("Vries"));
    anna.Tussenvoegsels = QStringLiteral("de");
    anna.MapId = 3;
    anna.Notities = QStringLiteral("Geboren in het ziekenhuis \"Sint-Anna\" & thuis \u00E9\u00E9n dag later");
    anna.RadixDetails->Hoogte = 2.5;
    anna.RadixDetails->RadixLabel = QStringLiteral("Geboorte");
    // The number is written as 1.50 on purpose. The read-back test asks for the text "1.50", so
    // these settings must pass through without being turned into a double, which would lose the
    // last zero.
    anna.RadixDetails->HeersersOverrideJson = QStringLiteral("{\"mars\": [\"ram\", 1.50], \"leeg\": {}}");
    anna.RadixDetails->HeersersOverrideVersie = 2;
    // Three notes go in and two come out: the one with neither title nor text is dropped with a
    // notice, while the one with only a text stays. The emoji lies outside the basic plane, so in
    // an ASCII document it takes a pair of surrogate escapes, and the line end and tab need
    // escaping as well.
    anna.RadixDetails->Notities =
        Notities({BronNotitie{QStringLiteral("Caf\u00E9 \U0001F600"), QStringLiteral("Regel 1\nRegel\t2 <b>+</b>"),
                              Tijdstip(2023, 3, 1, 9, 15, 1), Tijdstip(2023, 3, 2, 10, 0, 1)},
                  BronNotitie{QString(), QString(), Tijdstip(2023, 3, 1, 9, 15), std::nullopt},
                  BronNotitie{std::nullopt, QStringLiteral("Alleen tekst"), Tijdstip(2023, 3, 5, 8, 0), std::nullopt}});
    inhoud.PersonenLijst.push_back(anna);

    BronPersoon bram = Persoon(2, QStringLiteral("Bram"));
    bram.MapId = 11;
    // Without an offset and without details nothing on the record names a zone, which leaves the
    // coordinates as the source for it.
    bram.Afwijking.reset();
    bram.TijdOnbekend = true;
    bram.RadixDetails.reset();
    bram.Breedtegraad = 52.3676;
    bram.Lengtegraad = 4.9041;
    bram.GeboorteStad = QStringLiteral("Amsterdam");
    inhoud.PersonenLijst.push_back(bram);

    BronPersoon zonder = Persoon(3, QStringLiteral("Zonder"));
    // One missing coordinate is enough to make the birth data unusable. The person is then left
    // out with a notice, which is why five persons give four subjects.
    zonder.Breedtegraad.reset();
    inhoud.PersonenLijst.push_back(zonder);

    BronPersoon vragensteller = Vragensteller(7, QStringLiteral("Vragensteller"));
    vragensteller.MapId = 2;
    // The details and the notes are copied out, extended and put back, because the list behind
    // Notities is const and cannot be appended to in place.
    auto radixDetails = *vragensteller.RadixDetails;
    auto notities = *radixDetails.Notities;
    notities.push_back(BronNotitie{QStringLiteral("Extra"), QStringLiteral("Bij elke vraag"),
                                   Tijdstip(2023, 4, 2, 9, 0), std::nullopt});
    radixDetails.Notities = Notities(notities);
    vragensteller.RadixDetails = radixDetails;
    inhoud.PersonenLijst.push_back(vragensteller);

    // The id 5 comes after 7 in the list, and the subject does too: persons go out in the order of
    // the content and not by id. It also means that the highest id is not that of the last person,
    // so the horary subject gets 7 + 1 = 8.
    BronPersoon naamloos = Persoon(5, QString());
    naamloos.MapId = 20;
    naamloos.RadixDetails.reset();
    naamloos.Breedtegraad = 0.5;
    naamloos.Lengtegraad = -30.25;
    // The hours and the minutes both carry the minus sign, which makes five and a half hours
    // behind UTC. With -5 and +30 the parts would work against each other.
    naamloos.Afwijking = Duur(-5, -30, 0);
    inhoud.PersonenLijst.push_back(naamloos);

    auto& kaarten = inhoud.HoroscopenLijst;
    // Out of sequence order on purpose: the writer sorts by sequence.
    kaarten.push_back(Kaart(1, 2, S::Lunaar));
    // A derived chart without a moment is left out, and without a notice: the expected list in the
    // golden test holds none for it.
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
    // The directions use 30 and 30.1234567 to reach both branches of FormatteerAge: the first is
    // padded to "30.000000", the second has seven decimals and stays as it is.
    kaarten.back().Details->DirectieWaarde = 30.1234567;
    kaarten.push_back(Kaart(1, 8, S::Transit, QStringLiteral("Transit in LMT")));
    kaarten.back().Breedtegraad = 52.3676;
    kaarten.back().Lengtegraad = 4.9041;
    kaarten.back().MomentUtc = Tijdstip(2021, 6, 1, 12, 0);
    // Kaart fills in a zone id, so it has to be taken away before the chart can stand on local
    // mean time alone. The offset then has to come from the longitude set above.
    kaarten.back().Details->TijdzoneId.reset();
    kaarten.back().Details->IsLmt = true;
    kaarten.push_back(Kaart(1, 9, S::Synastrie, QStringLiteral("Anna en Bram")));
    // A reference is a person id and a sequence number, where 0 stands for the natal chart;
    // derived charts are numbered from 1. So {1, 0} and {2, 0} are the natal charts of Anna and
    // Bram.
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
    // The second parent is missing and nothing marks it as reported before, so this chart gives a
    // notice. It has no label either, so the notice names it by its type, "davison".
    kaarten.back().Ouder1 = BronKaartVerwijzing{1, 0};
    kaarten.push_back(Kaart(1, 14, S::TertiaireDirecties));
    kaarten.back().Details->DirectieWaarde = 0.5;
    kaarten.push_back(Kaart(1, 15, S::MinEenDirectie));
    kaarten.back().Details->DirectieWaarde = -1;
    kaarten.push_back(Kaart(1, 16, S::PrenataleSyzygie));
    kaarten.push_back(Kaart(1, 17, S::PrenataleLunatie));
    kaarten.push_back(Kaart(1, 18, S::PrenataleEclips));
    // The last chart has no details at all, so the code that reads zone, height, question or notes
    // has to do without them.
    kaarten.back().Details.reset();

    // Of the two questions the first has its own coordinates and becomes a horary subject. The
    // second has none and is not written, and for that the querent is named in a notice. The place
    // of the made-up querent is no substitute.
    kaarten.push_back(Kaart(7, 1, S::Uurhoek, QStringLiteral("Vraag over werk")));
    kaarten.back().Breedtegraad = 51.9225;
    kaarten.back().Lengtegraad = 4.4792;
    kaarten.back().Details->Vraag = QStringLiteral("Krijg ik de baan?");
    kaarten.push_back(Kaart(7, 2, S::Uurhoek));
    return inhoud;
}

// The map holds a single exception; a chart not in it falls back to Standaard. The map is shared
// and const, so copies of the choice can use the same one, and a test that needs another exception
// builds a new choice.
HuizenSysteemKeuze KeuzeMetAfwijking(const QString& standaard, BronKaartVerwijzing kaart, const QString& systeem)
{
    HuizenSysteemKeuze keuze;
    keuze.Standaard = standaard;
    keuze.PerKaart = std::make_shared<const HuizenSysteemKeuze::PerKaartMap>(
        HuizenSysteemKeuze::PerKaartMap{{kaart, systeem}});
    return keuze;
}

// A file that cannot be opened gives an empty array, not an error. Callers have to notice that
// themselves: the comparison with real output then fails, and the read-back test first asserts
// that the bytes are not empty.
QByteArray LeesBestand(const QString& pad)
{
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return {};
    return bestand.readAll();
}

} // namespace

// Pins the whole layout at once: order of members, escapes, line ends and number texts. Because
// the stored bytes are compared as a whole, generator text and time of writing are passed in as
// fixed values; a clock or a version taken at run time would make the outcome differ from run to
// run.
TEST(UitwisselSchrijverTest, SchrijftHetVoorbeeldByteVoorByteAlsHetVastgelegdeBestand)
{
    LijstInhoud inhoud = VoorbeeldInhoud();
    // The moment is 10:15 at one hour ahead of UTC plus 2,500,000 units of 100 nanoseconds, a
    // quarter of a second. The document therefore has to say 09:15:00.25 with offset zero, which
    // shows both the conversion to UTC and the trimming of the fraction.
    const Uitvoer uit = Schrijf(Schrijver(), inhoud, true, KeuzeMetAfwijking(QStringLiteral("placidus"), {1, 5},
                                                                             QStringLiteral("regiomontanus")),
                                Tijdstip(2024, 3, 1, 10, 15, 1) + Duur(2500000),
                                QStringLiteral("Quenvaris Exchange 1.1.2"));
    const QString pad = Kern::Test::KernBron(GoudenBestand);
    // After an intended change of the output: rewrite the file and review its diff.
    if (qEnvironmentVariableIsSet("QV_ZODX_HERSCHRIJVEN")) {
        // This block ends before the comparison below, so the destructor of QFile has written and
        // closed the file by the time it is read again. In such a run the bytes are compared with
        // themselves, and only the list of notices is still really tested.
        QFile bestand(pad);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bestand.write(uit.bytes);
    }
    EXPECT_EQ(uit.bytes, LeesBestand(pad));

    const auto m = [](MeldingSoort soort, std::optional<QString> onderwerp, std::optional<QString> detail,
                      std::optional<qint32> persoon) {
        return Melding{soort, std::move(onderwerp), std::move(detail), persoon, std::nullopt};
    };
    // The order is part of the contract: folders first, then persons in the order of the content,
    // each with the notices of their charts, and last the totals for the document. The 21 charts
    // are Anna's 18, one each for Bram and the person without a name, and one horary chart. The
    // chart on "regiomontanus" has its own notice and is still counted in the 21.
    EXPECT_EQ(uit.meldingen,
              (std::vector<Melding>{
                  m(MeldingSoort::ZodxMapOuderHersteld, QStringLiteral("Wees"), QStringLiteral("99"), std::nullopt),
                  m(MeldingSoort::ZodxNotitieLeegOvergeslagen, QStringLiteral("Geboorte"), std::nullopt, 1),
                  m(MeldingSoort::ZodxHuizenSysteemAfwijking, QStringLiteral("primary-direction"),
                    QStringLiteral("regiomontanus"), 1),
                  m(MeldingSoort::ExportOuderKoppelingOntbreekt, QStringLiteral("davison"), std::nullopt, 1),
                  m(MeldingSoort::PersoonZonderGeboortegegevens, QStringLiteral("Zonder"), std::nullopt, 3),
                  m(MeldingSoort::FictieveVragenstellerNietGeexporteerd, QStringLiteral("Vragensteller"),
                    std::nullopt, 7),
                  m(MeldingSoort::ZodxHuizenSysteemOpgelegd, QStringLiteral("placidus"), QStringLiteral("21"),
                    std::nullopt),
                  m(MeldingSoort::ZodxQuenvarisEigenVeldGebruikt, QStringLiteral("x.quenvaris.rulerOverrides"),
                    QStringLiteral("1"), std::nullopt),
              }));
}

// Works on the stored file and not on fresh output, so it tells whether the file itself is a sound
// document. If the golden test fails and this one passes, the writer has moved and the file has
// not.
TEST(UitwisselSchrijverTest, VastgelegdBestandLeestTerugMetDeJsonKernEnHetContract)
{
    const QByteArray bytes = LeesBestand(Kern::Test::KernBron(GoudenBestand));
    ASSERT_FALSE(bytes.isEmpty());
    // The layout: CR LF everywhere, pure ASCII, no line end after the last brace.
    EXPECT_FALSE(bytes.contains("\n") && bytes.count("\n") != bytes.count("\r\n"));
    EXPECT_TRUE(bytes.endsWith("}"));
    // The cast matters where char is signed: a byte of 0x80 or more would be negative there and so
    // pass the comparison with 0x80 unnoticed.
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
    // Five persons give four subjects: the one without a latitude is dropped, and the querent is
    // replaced by the one horary chart that has coordinates.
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
    // The extension is a document of its own inside the document: a wrapper with a schema version
    // and the data. It is read in two steps, first the wrapper and then the data as plain JSON,
    // because only the JSON core gives back the text of a number as it was written.
    const auto waarde = ZodxJsonContext::Lees<ZodxQuenvarisRulerOverridesWaarde>(overrides->Utf8());
    ASSERT_TRUE(waarde);
    EXPECT_EQ(waarde->SchemaVersion, 2);
    const JsonWaarde data = JsonWaarde::Lees(waarde->Data.Utf8());
    EXPECT_EQ(data.Lid(u"mars")->Elementen().at(1).GetalTekst(), QByteArray("1.50"));

    // Index and sequence differ by one from the third chart on. The natal chart takes index 0 and
    // the solar return 1, the lunar return with sequence 2 is left out, so sequence 8 stands at
    // index 7 and the composite with sequence 10 at index 9.
    const ZodxChart& lmt = anna.Charts->at(7);
    EXPECT_EQ(lmt.Type, QStringLiteral("transit"));
    // Local mean time runs four minutes, or 240 seconds, per degree of longitude. For 4.9041
    // degrees that is 1176.98 seconds, rounded to 1177, or 19 minutes and 37 seconds. The 12:00
    // UTC of the chart thus becomes 12:19:37 local time.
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

namespace {

// The three states a supplier can be in: it answers, it is there but gives nothing, or there is no
// supplier. The last two both leave the members that depend on the setting out of the document,
// but only the second gives notices.
enum class Instellingen { Leesbaar, Onleesbaar, Afwezig };

// The case for absent suppliers leaves the switch and is served by the last return, so the
// function also has a result after the switch. An empty pair of braces there makes an empty
// std::function, which differs from a function that returns an empty optional.
UitwisselSchrijver SchrijverMet(Instellingen instellingen)
{
    switch (instellingen) {
    case Instellingen::Leesbaar:
        return Schrijver();
    case Instellingen::Onleesbaar:
        return UitwisselSchrijver([] { return std::optional<QString>(); }, [] { return std::optional<QString>(); },
                                  [] { return std::optional<KnoopInstelling>(); },
                                  [] { return std::optional<QString>(); });
    case Instellingen::Afwezig:
        break;
    }
    return UitwisselSchrijver({}, {}, {}, {});
}

// One person: a natal chart with ruler settings, a solar return, a primary
// direction, a solar arc and a composite with both parents, and a second solar
// arc and composite that ask for the same settings again.
LijstInhoud Kaarten()
{
    // Together the two persons give eight charts: Anna's natal chart with six derived ones, and
    // Bram's natal chart. The house system cases count on that number and on this order, so a
    // chart added here changes their lists.
    LijstInhoud inhoud;
    BronPersoon p = Persoon(1, QStringLiteral("Anna"));
    p.RadixDetails->HeersersOverrideJson = QStringLiteral("{\"zon\":1}");
    p.RadixDetails->HeersersOverrideVersie = 1;
    inhoud.PersonenLijst.push_back(p);
    inhoud.PersonenLijst.push_back(Persoon(2, QStringLiteral("Bram")));
    inhoud.HoroscopenLijst.push_back(Kaart(1, 1, S::Solaar));
    inhoud.HoroscopenLijst.push_back(Kaart(1, 2, S::PrimaireDirecties));
    inhoud.HoroscopenLijst.push_back(Kaart(1, 3, S::ZonneboogDirecties));
    inhoud.HoroscopenLijst.push_back(Kaart(1, 4, S::Composiet, QStringLiteral("Samen")));
    inhoud.HoroscopenLijst.back().Ouder1 = BronKaartVerwijzing{1, 0};
    inhoud.HoroscopenLijst.back().Ouder2 = BronKaartVerwijzing{2, 0};
    inhoud.HoroscopenLijst.push_back(Kaart(1, 5, S::ZonneboogDirecties));
    inhoud.HoroscopenLijst.push_back(Kaart(1, 6, S::Composiet));
    inhoud.HoroscopenLijst.back().Ouder1 = BronKaartVerwijzing{1, 0};
    inhoud.HoroscopenLijst.back().Ouder2 = BronKaartVerwijzing{2, 0};
    return inhoud;
}

// The natal chart has an empty note next to one with a title, and it yields one notice: a note
// with nothing but a title counts as filled. The first notice uses the label of the natal chart,
// the second the type of the lunar return, which has no label.
LijstInhoud LegeNotities()
{
    LijstInhoud inhoud;
    BronPersoon p = Persoon(4, QStringLiteral("Anna"));
    p.RadixDetails->RadixLabel = QStringLiteral("Geboorte");
    const BronNotitie leeg{QStringLiteral(""), std::nullopt, Tijdstip(2023, 1, 1, 0, 0), std::nullopt};
    const BronNotitie gevuld{QStringLiteral("Titel"), std::nullopt, Tijdstip(2023, 1, 1, 0, 0), std::nullopt};
    p.RadixDetails->Notities = Notities({leeg, gevuld});
    inhoud.PersonenLijst.push_back(p);
    inhoud.HoroscopenLijst.push_back(Kaart(4, 1, S::Lunaar));
    inhoud.HoroscopenLijst.back().Details->Notities = Notities({leeg});
    return inhoud;
}

LijstInhoud Ouders()
{
    LijstInhoud inhoud;
    inhoud.PersonenLijst.push_back(Persoon(1, QStringLiteral("Anna")));
    // A synastry with one partner: reported. A composite whose missing partner was
    // reported before, and a davison without both: silent. A transit needs none.
    inhoud.HoroscopenLijst.push_back(Kaart(1, 1, S::Synastrie, QStringLiteral("Half")));
    inhoud.HoroscopenLijst.back().Ouder1 = BronKaartVerwijzing{1, 0};
    inhoud.HoroscopenLijst.push_back(Kaart(1, 2, S::Composiet));
    inhoud.HoroscopenLijst.back().Ouder1 = BronKaartVerwijzing{1, 0};
    inhoud.HoroscopenLijst.back().Ouder2OnvindbaarAlGemeld = true;
    inhoud.HoroscopenLijst.push_back(Kaart(1, 3, S::Combine));
    inhoud.HoroscopenLijst.back().Ouder1OnvindbaarAlGemeld = true;
    inhoud.HoroscopenLijst.back().Ouder2OnvindbaarAlGemeld = true;
    // Both parents are missing and neither is marked as reported, yet one notice is expected: it
    // is given per chart and not per missing parent.
    inhoud.HoroscopenLijst.push_back(Kaart(1, 4, S::Combine));
    inhoud.HoroscopenLijst.push_back(Kaart(1, 5, S::Transit));
    return inhoud;
}

// A querent with the given horary charts; each has coordinates unless said.
LijstInhoud Vragenstellers(std::vector<bool> metCoordinaten)
{
    // The querent has id 3 and the charts point at that number. A test that changes the person's
    // id must change PersoonId on the charts along with it, or they no longer belong to anyone.
    LijstInhoud inhoud;
    inhoud.PersonenLijst.push_back(Vragensteller(3, QStringLiteral("Vera Vraag")));
    // Numbering starts at 1 because 0 stands for the natal chart in references. Charts stay in the
    // order of the argument, so {true, false} gives a first question with a place and a second
    // without.
    qint32 volgnummer = 1;
    for (const bool coordinaten : metCoordinaten) {
        inhoud.HoroscopenLijst.push_back(Kaart(3, volgnummer++, S::Uurhoek));
        if (coordinaten) {
            inhoud.HoroscopenLijst.back().Breedtegraad = 50;
            inhoud.HoroscopenLijst.back().Lengtegraad = 6;
        }
    }
    return inhoud;
}

// Notices are compared as whole values, so a case has to name each part that the writer fills in.
// The last member is fixed as absent here; a notice that uses it cannot be built with this helper.
Melding M(MeldingSoort soort, std::optional<QString> onderwerp = std::nullopt,
          std::optional<QString> detail = std::nullopt, std::optional<qint32> persoon = std::nullopt)
{
    return Melding{soort, std::move(onderwerp), std::move(detail), persoon, std::nullopt};
}

using MS = MeldingSoort;
const QString Overrides = QStringLiteral("x.quenvaris.rulerOverrides");
// Stands for a chart without a "houseSystem" member. Huizen gives the same empty optional for such
// a chart, so the lists can be compared position by position.
const std::optional<QString> Geen;

// The content is a function and not a value: the test calls it more than once and gets a fresh
// content each time, which it may pass on as non-const. The name also becomes part of the test's
// name, so it must be unique and consist of letters, digits and underscores.
struct Geval {
    std::string naam;
    std::function<LijstInhoud()> inhoud;
    bool voorAnderProgramma;
    std::optional<HuizenSysteemKeuze> keuze;
    Instellingen instellingen;
    std::vector<Melding> meldingen;
    // The "houseSystem" of every chart written, in document order; not checked when empty.
    std::vector<std::optional<QString>> huizen;
};

HuizenSysteemKeuze Alleen(const QString& standaard)
{
    HuizenSysteemKeuze keuze;
    keuze.Standaard = standaard;
    return keuze;
}

const QString P = QStringLiteral("placidus");
const QString K = QStringLiteral("koch");
const QString E = QStringLiteral("equal");

// Each row sets the receiver, the choice of house system and the state of the suppliers against
// the notices they must lead to. The total for the imposed house system appears only for another
// program; a second installation gets neither that total nor a notice for an exception, even when
// a choice is given.
std::vector<Geval> Gevallen()
{
    // In the house lists index 0 is Anna's natal chart, her derived charts follow by sequence, and
    // Bram's natal chart closes the row. An exception for {1, 4} thus shows at index 4 and one for
    // {2, 0} at the end. The total stays "8" with an exception, since that chart is given a system
    // as well. Notices about unreadable settings come in the order in which the charts first need
    // them, once each, although two solar arcs and two composites ask.
    return {
        {"AnderProgrammaZonderKeuzeKrijgtOveralPlacidus", Kaarten, true, std::nullopt, Instellingen::Leesbaar,
         {M(MS::ZodxHuizenSysteemOpgelegd, P, QStringLiteral("8")), M(MS::ZodxQuenvarisEigenVeldGebruikt, Overrides,
                                                                      QStringLiteral("1"))},
         {P, P, P, P, P, P, P, P}},
        {"AnderProgrammaMetEenKaartOpKoch", Kaarten, true, KeuzeMetAfwijking(P, {1, 4}, K), Instellingen::Leesbaar,
         {M(MS::ZodxHuizenSysteemAfwijking, QStringLiteral("Samen"), K, 1),
          M(MS::ZodxHuizenSysteemOpgelegd, P, QStringLiteral("8")),
          M(MS::ZodxQuenvarisEigenVeldGebruikt, Overrides, QStringLiteral("1"))},
         {P, P, P, P, K, P, P, P}},
        {"AnderProgrammaMetRadixAfwijkendVanKoch", Kaarten, true, KeuzeMetAfwijking(K, {2, 0}, E),
         Instellingen::Leesbaar,
         {M(MS::ZodxHuizenSysteemAfwijking, QStringLiteral("Radix"), E, 2),
          M(MS::ZodxHuizenSysteemOpgelegd, K, QStringLiteral("8")),
          M(MS::ZodxQuenvarisEigenVeldGebruikt, Overrides, QStringLiteral("1"))},
         {K, K, K, K, K, K, K, E}},
        {"TweedeInstallatieZonderKeuzeSchrijftGeenHuizen", Kaarten, false, std::nullopt, Instellingen::Leesbaar, {},
         {Geen, Geen, Geen, Geen, Geen, Geen, Geen, Geen}},
        {"TweedeInstallatieMetKeuzeZonderMeldingen", Kaarten, false, KeuzeMetAfwijking(K, {1, 0}, E),
         Instellingen::Leesbaar, {}, {E, K, K, K, K, K, K, K}},
        {"OnleesbareInstellingenElkEenKeer", Kaarten, false, std::nullopt, Instellingen::Onleesbaar,
         {M(MS::ExportKnoopInstellingOnleesbaar), M(MS::ExportGedirigeerdMcOnleesbaar),
          M(MS::ExportZonneboogHuizenOnleesbaar), M(MS::ExportCompositeHuizenOnleesbaar)},
         {}},
        {"AfwezigeInstellingenZonderMelding", Kaarten, false, std::nullopt, Instellingen::Afwezig, {}, {}},
        {"LegeNotitieOvergeslagen", LegeNotities, false, std::nullopt, Instellingen::Leesbaar,
         {M(MS::ZodxNotitieLeegOvergeslagen, QStringLiteral("Geboorte"), std::nullopt, 4),
          M(MS::ZodxNotitieLeegOvergeslagen, QStringLiteral("lunar-return"), std::nullopt, 4)},
         {}},
        {"OntbrekendeOuderAlleenAlsNogNietGemeld", Ouders, false, std::nullopt, Instellingen::Leesbaar,
         {M(MS::ExportOuderKoppelingOntbreekt, QStringLiteral("Half"), std::nullopt, 1),
          M(MS::ExportOuderKoppelingOntbreekt, QStringLiteral("davison"), std::nullopt, 1)},
         {}},
        {"VragenstellerZonderKaarten", [] { return Vragenstellers({}); }, false, std::nullopt, Instellingen::Leesbaar,
         {M(MS::FictieveVragenstellerNietGeexporteerd, QStringLiteral("Vera Vraag"), std::nullopt, 3)},
         {}},
        {"VragenstellerMetKaartZonderCoordinaten", [] { return Vragenstellers({true, false}); }, true,
         Alleen(K), Instellingen::Leesbaar,
         {M(MS::FictieveVragenstellerNietGeexporteerd, QStringLiteral("Vera Vraag"), std::nullopt, 3),
          M(MS::ZodxHuizenSysteemOpgelegd, K, QStringLiteral("1"))},
         {K}},
        {"VragenstellerGeheelGeschreven", [] { return Vragenstellers({true, true}); }, false, std::nullopt,
         Instellingen::Leesbaar, {}, {Geen, Geen}},
    };
}

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// Geval. Without it a failing case would be shown as a dump of raw bytes.
void PrintTo(const Geval& geval, std::ostream* uit)
{
    *uit << geval.naam;
}

class UitwisselSchrijverMeldingen : public ::testing::TestWithParam<Geval> {};

// Charts without the member get an empty optional instead of being skipped, so positions keep
// matching the order of the document. The function dereferences "subjects" and "charts" without a
// test, so it must be given a document that has both.
std::vector<std::optional<QString>> Huizen(const QByteArray& bytes)
{
    std::vector<std::optional<QString>> huizen;
    const JsonWaarde root = JsonWaarde::Lees(bytes);
    for (const JsonWaarde& subject : root.Lid(u"subjects")->Elementen()) {
        for (const JsonWaarde& chart : subject.Lid(u"charts")->Elementen()) {
            const JsonWaarde* huis = chart.Lid(u"houseSystem");
            huizen.push_back(huis ? std::optional<QString>(huis->Tekst()) : std::nullopt);
        }
    }
    return huizen;
}

} // namespace

TEST_P(UitwisselSchrijverMeldingen, GeeftDeMeldingenEnHuizenVanHetGeval)
{
    const Geval& geval = GetParam();
    // A local copy, because the writer wants a non-const content. The last check below asks the
    // case for new contents and looks at the first person, so each content in the table needs at
    // least one person.
    LijstInhoud inhoud = geval.inhoud();
    const Uitvoer uit = Schrijf(SchrijverMet(geval.instellingen), inhoud, geval.voorAnderProgramma, geval.keuze);
    EXPECT_EQ(uit.meldingen, geval.meldingen);
    // An empty list means that the row makes no statement about houses; it does not mean that no
    // chart may be written.
    if (!geval.huizen.empty()) {
        EXPECT_EQ(Huizen(uit.bytes), geval.huizen);
    }
    // The main program's own extension goes to every receiver.
    EXPECT_EQ(uit.bytes.contains("x.quenvaris.rulerOverrides"), geval.inhoud().PersonenLijst[0].RadixDetails
                                                                    && geval.inhoud().PersonenLijst[0].RadixDetails->HeersersOverrideVersie);
}

// The lambda takes the name of the test from the case instead of a running number, so a failure
// names its row and stays findable when rows are added or moved.
INSTANTIATE_TEST_SUITE_P(Gevallen, UitwisselSchrijverMeldingen, ::testing::ValuesIn(Gevallen()),
                         [](const auto& info) { return info.param.naam; });

// ---- charts the format cannot hold ----

namespace {

// Values that JSON has no number for. They lead to another notice than a latitude such as 95,
// which is a proper number but no place on the globe. A plain range check would not find a NaN
// either, since comparisons with it are false.
constexpr double Oneindig = std::numeric_limits<double>::infinity();
constexpr double GeenGetal = std::numeric_limits<double>::quiet_NaN();

// Anna Rand as the case makes her, with her charts, and Bram Gewoon, who is
// always written.
LijstInhoud MetBram(BronPersoon anna, std::vector<BronHoroscoop> kaarten = {})
{
    // Bram comes after Anna in the list, so his presence in the output shows that the export went
    // on after she or one of her charts was refused.
    LijstInhoud inhoud;
    inhoud.PersonenLijst.push_back(std::move(anna));
    inhoud.PersonenLijst.push_back(Persoon(2, QStringLiteral("Bram"), QStringLiteral("Gewoon")));
    inhoud.HoroscopenLijst = std::move(kaarten);
    return inhoud;
}

BronPersoon Anna()
{
    return Persoon(1, QStringLiteral("Anna"), QStringLiteral("Rand"));
}

// A transit of Anna's on local mean time at the given moment and longitude.
BronHoroscoop LmtTransit(const Moment& utc, double lengte)
{
    // The UTC moment itself fits the calendar; it is the local time derived from it that can fall
    // outside. At -100 degrees local mean time is 6:40 behind, so 00:10 UTC on the first day of
    // year 1 falls before that year. At +100 degrees it is 6:40 ahead, so 23:50 UTC on the last
    // day of 9999 becomes 06:30 in the year after.
    BronHoroscoop kaart = Kaart(1, 1, S::Transit, QStringLiteral("Rand van de tijd"));
    kaart.MomentUtc = utc;
    kaart.Breedtegraad = 10;
    kaart.Lengtegraad = lengte;
    kaart.Details->TijdzoneId.reset();
    kaart.Details->IsLmt = true;
    return kaart;
}

struct OnschrijfbaarGeval {
    std::string naam;
    std::function<LijstInhoud()> inhoud;
    std::vector<Melding> meldingen;
    // Every subject written: its id and its number of charts.
    std::vector<std::pair<qint64, qsizetype>> subjects;
};

void PrintTo(const OnschrijfbaarGeval& geval, std::ostream* uit)
{
    *uit << geval.naam;
}

// The chart's name goes first and the person's name second, and both are texts, so swapping them
// would compile without a word.
Melding NietSchrijfbaar(const QString& kaart, const QString& persoon, qint32 id)
{
    return M(MS::ExportKaartNietSchrijfbaar, kaart, persoon, id);
}

const QString AnnaRand = QStringLiteral("Anna Rand");
const QString Radix = QStringLiteral("Radix");

std::vector<OnschrijfbaarGeval> OnschrijfbareGevallen()
{
    // Turns a change to Anna into a function that makes the content. The change is captured by
    // value because the outer parameter is gone by the time the case runs, and Anna is made anew
    // inside so that one run cannot affect another.
    const auto radix = [](std::function<void(BronPersoon&)> wijzig) {
        return [wijzig] {
            BronPersoon anna = Anna();
            wijzig(anna);
            return MetBram(anna);
        };
    };
    const auto afgeleid = [](std::function<BronHoroscoop()> kaart) {
        return [kaart] { return MetBram(Anna(), {kaart()}); };
    };
    const std::vector<Melding> annaWeg{NietSchrijfbaar(Radix, AnnaRand, 1)};
    // Pairs of subject id and number of charts, where the natal chart counts as one. {2, 1} is
    // Bram alone; {1, 1} next to it means that Anna is written with her natal chart and without
    // the refused one.
    const std::vector<std::pair<qint64, qsizetype>> alleenBram{{2, 1}};
    const std::vector<Melding> randVanDeTijdWeg{NietSchrijfbaar(QStringLiteral("Rand van de tijd"), AnnaRand, 1)};
    const std::vector<std::pair<qint64, qsizetype>> annaZonderKaart{{1, 1}, {2, 1}};
    return {
        {"GeboorteVoorHetJaar1InUtc", radix([](BronPersoon& p) {
             // Half past midnight on the first day of year 1, an hour ahead of UTC, is 23:30 UTC
             // on the day before, which the calendar cannot hold.
             p.LokaleGeboorteTijd = DatumTijd(1, 1, 1, 0, 30, 0);
             p.Afwijking = Duur::VanUren(1);
         }),
         annaWeg, alleenBram},
        {"GeboorteNaHetJaar9999InUtc", radix([](BronPersoon& p) {
             // The mirror case: 23:30 on the last day of 9999, an hour behind UTC, is 00:30 UTC in
             // the year 10000.
             p.LokaleGeboorteTijd = DatumTijd(9999, 12, 31, 23, 30, 0);
             p.Afwijking = Duur::VanUren(-1);
         }),
         annaWeg, alleenBram},
        {"BreedteOneindig", radix([](BronPersoon& p) { p.Breedtegraad = Oneindig; }), annaWeg, alleenBram},
        {"LengteGeenGetal", radix([](BronPersoon& p) { p.Lengtegraad = GeenGetal; }), annaWeg, alleenBram},
        {"HoogteMinOneindig", radix([](BronPersoon& p) { p.RadixDetails->Hoogte = -Oneindig; }), annaWeg,
         alleenBram},
        {"LmtMetLengteGeenGetalOnderHaarLabel", radix([](BronPersoon& p) {
             // The zone id is taken away so that the offset must come from the longitude, which is
             // no number here. The refusal thus has to cover the calculation of the offset as well
             // as the writing of the coordinates. The notice uses the label of the natal chart
             // where there is one, and "Radix" otherwise.
             p.RadixDetails->TijdzoneId.reset();
             p.RadixDetails->IsLmt = true;
             p.RadixDetails->RadixLabel = QStringLiteral("Geboorte");
             p.Lengtegraad = GeenGetal;
         }),
         {NietSchrijfbaar(QStringLiteral("Geboorte"), AnnaRand, 1)}, alleenBram},
        // With her natal chart her derived charts go as well, without a word of their own.
        {"MetHaarRadixGaanHaarKaarten", [] {
             // Both derived charts could be written on their own. They go because they hang from a
             // subject that is not there, and the one notice about the natal chart stands for the
             // three of them.
             BronPersoon anna = Anna();
             anna.Breedtegraad = Oneindig;
             return MetBram(anna, {Kaart(1, 1, S::Transit), Kaart(1, 2, S::Solaar)});
         },
         annaWeg, alleenBram},
        {"LmtKaartVoorHetJaar1", afgeleid([] { return LmtTransit(Moment::VanUtc(DatumTijd(1, 1, 1, 0, 10, 0)), -100); }),
         randVanDeTijdWeg, annaZonderKaart},
        {"LmtKaartNaHetJaar9999",
         afgeleid([] { return LmtTransit(Moment::VanUtc(DatumTijd(9999, 12, 31, 23, 50, 0)), 100); }),
         randVanDeTijdWeg, annaZonderKaart},
        {"LmtKaartMetLengteOneindig",
         afgeleid([] { return LmtTransit(Moment::VanUtc(DatumTijd(2020, 1, 1, 12, 0, 0)), Oneindig); }),
         randVanDeTijdWeg, annaZonderKaart},
        {"KaartMetHoogteGeenGetalOnderHaarType", afgeleid([] {
             // The chart has no label, so the notice falls back on its type, "solar-return".
             BronHoroscoop kaart = Kaart(1, 1, S::Solaar);
             kaart.Details->Hoogte = GeenGetal;
             return kaart;
         }),
         {NietSchrijfbaar(QStringLiteral("solar-return"), AnnaRand, 1)}, annaZonderKaart},
        {"KaartMetEigenBreedteOneindig", afgeleid([] {
             BronHoroscoop kaart = Kaart(1, 1, S::Transit, QStringLiteral("Rand van de tijd"));
             kaart.Breedtegraad = -Oneindig;
             return kaart;
         }),
         randVanDeTijdWeg, annaZonderKaart},
        {"DirectieMetOneindigeLeeftijd", afgeleid([] {
             BronHoroscoop kaart = Kaart(1, 1, S::SecundaireDirecties, QStringLiteral("Rand van de tijd"));
             kaart.Details->DirectieWaarde = Oneindig;
             return kaart;
         }),
         randVanDeTijdWeg, annaZonderKaart},
        // The next chart of the same person is still written.
        {"AlleenDeOnschrijfbareKaartValtWeg", [] {
             return MetBram(Anna(), {LmtTransit(Moment::VanUtc(DatumTijd(1, 1, 1, 0, 10, 0)), -100),
                                     Kaart(1, 2, S::Solaar)});
         },
         randVanDeTijdWeg, {{1, 2}, {2, 1}}},
        {"UurhoekVanVerzonnenVragenstellerMetLengteOneindig", [] {
             // The highest person id is 3, so the horary subjects start at 4. The first question
             // is refused and the second is written as 4, not 5: a refused chart uses up no id.
             // The querent then gets two notices, one for the chart and one because not everything
             // of hers went out.
             LijstInhoud inhoud = Vragenstellers({true, true});
             inhoud.HoroscopenLijst[0].Label = QStringLiteral("Rand van de tijd");
             inhoud.HoroscopenLijst[0].Lengtegraad = Oneindig;
             inhoud.PersonenLijst.push_back(Persoon(2, QStringLiteral("Bram"), QStringLiteral("Gewoon")));
             return inhoud;
         },
         {NietSchrijfbaar(QStringLiteral("Rand van de tijd"), QStringLiteral("Vera Vraag"), 3),
          M(MS::FictieveVragenstellerNietGeexporteerd, QStringLiteral("Vera Vraag"), std::nullopt, 3)},
         {{4, 1}, {2, 1}}},
        // A place off the globe is refused as the fixed-width writers refuse it.
        {"GeboorteplaatsBovenDePool", radix([](BronPersoon& p) { p.Breedtegraad = 95; }),
         {M(MS::PersoonZonderGeboortegegevens, AnnaRand, std::nullopt, 1)}, alleenBram},
        {"GeboorteplaatsVoorbijDeDatumgrens", radix([](BronPersoon& p) { p.Lengtegraad = -180.5; }),
         {M(MS::PersoonZonderGeboortegegevens, AnnaRand, std::nullopt, 1)}, alleenBram},
        {"KaartMetEigenBreedteOnderDePool", afgeleid([] {
             // A latitude just outside the range gives the notice that the chart has no usable
             // place, whereas an infinite one is reported as not writable. The chart does not fall
             // back on the birthplace when its own coordinates are out of range.
             BronHoroscoop kaart = Kaart(1, 1, S::Transit, QStringLiteral("Rand van de tijd"));
             kaart.Breedtegraad = -90.01;
             return kaart;
         }),
         {M(MS::ExportKaartZonderPlaats, QStringLiteral("Rand van de tijd"), AnnaRand, 1)}, annaZonderKaart},
        // Nobody is left out unsaid, also not for want of birth data.
        {"ZonderGeboortetijd", radix([](BronPersoon& p) { p.LokaleGeboorteTijd.reset(); }),
         {M(MS::PersoonZonderGeboortegegevens, AnnaRand, std::nullopt, 1)}, alleenBram},
        {"ZonderLengte", radix([](BronPersoon& p) { p.Lengtegraad.reset(); }),
         {M(MS::PersoonZonderGeboortegegevens, AnnaRand, std::nullopt, 1)}, alleenBram},
        {"LosseUurhoekMetBreedteGeenGetal", radix([](BronPersoon& p) {
             // The record is itself a horary chart, so its label, "Baan", names it in the notice,
             // while the person's name still goes along as the detail.
             p.IsLosseUurhoek = true;
             p.RadixDetails->RadixLabel = QStringLiteral("Baan");
             p.Breedtegraad = GeenGetal;
         }),
         {NietSchrijfbaar(QStringLiteral("Baan"), AnnaRand, 1)}, alleenBram},
    };
}

class OnschrijfbareKaart : public ::testing::TestWithParam<OnschrijfbaarGeval> {};

} // namespace

// A chart whose moment or numbers the format cannot hold is left out with a
// notice naming it and its person, and so is the person with such a natal
// chart; the export goes on and is a document that reads back.
TEST_P(OnschrijfbareKaart, WordtWeggelatenMetEenMeldingEnDeRestGaatMee)
{
    const OnschrijfbaarGeval& geval = GetParam();
    LijstInhoud inhoud = geval.inhoud();
    Uitvoer uit;
    // Written for a second installation and without a choice, so no total about an imposed house
    // system is added and the expected list holds just what was left out.
    ASSERT_NO_THROW(uit = Schrijf(Schrijver(), inhoud, false, std::nullopt));
    EXPECT_EQ(uit.meldingen, geval.meldingen);

    const JsonWaarde root = JsonWaarde::Lees(uit.bytes);
    std::vector<std::pair<qint64, qsizetype>> subjects;
    for (const JsonWaarde& element : root.Lid(u"subjects")->Elementen()) {
        ASSERT_TRUE(ZodxJsonContext::Lees<ZodxSubject>(element, uit.bytes));
        subjects.emplace_back(element.Lid(u"id")->GetalTekst().toLongLong(),
                              static_cast<qsizetype>(element.Lid(u"charts")->Elementen().size()));
    }
    EXPECT_EQ(subjects, geval.subjects);
}

INSTANTIATE_TEST_SUITE_P(Gevallen, OnschrijfbareKaart, ::testing::ValuesIn(OnschrijfbareGevallen()),
                         [](const auto& info) { return info.param.naam; });

namespace {

// The parent references of every chart in the document: (subject, sequence) of
// the chart to its references as (subject, sequence).
std::map<std::pair<qint64, qint64>, std::vector<std::pair<qint64, qint64>>> Verwijzingen(const QByteArray& bytes)
{
    std::map<std::pair<qint64, qint64>, std::vector<std::pair<qint64, qint64>>> uit;
    const JsonWaarde root = JsonWaarde::Lees(bytes);
    for (const JsonWaarde& subject : root.Lid(u"subjects")->Elementen()) {
        const qint64 id = subject.Lid(u"id")->GetalTekst().toLongLong();
        for (const JsonWaarde& chart : subject.Lid(u"charts")->Elementen()) {
            // The lookup with square brackets makes an entry even for a chart without parents. The
            // keys are therefore the full set of charts in the document, and a test can look up
            // whether a reference points at one of them.
            auto& lijst = uit[{id, chart.Lid(u"sequence")->GetalTekst().toLongLong()}];
            if (const JsonWaarde* parents = chart.Lid(u"parents")) {
                for (const JsonWaarde& ouder : parents->Elementen())
                    lijst.emplace_back(ouder.Lid(u"subject")->GetalTekst().toLongLong(),
                                       ouder.Lid(u"sequence")->GetalTekst().toLongLong());
            }
        }
    }
    return uit;
}

} // namespace

// A synastry or composite whose partner's chart the file leaves out (the
// partner's natal chart cannot be written, or the chart itself cannot) keeps
// only the references to charts the file holds, with the notice that a link is
// missing; a reference to a chart the file holds, also one written later, stays.
TEST(UitwisselSchrijverTest, VerwijstAlleenNaarKaartenDieHetBestandHoudt)
{
    LijstInhoud inhoud;
    BronPersoon anna = Anna();
    // A latitude beyond the pole keeps Anna out of the file, so the chart {1, 0} does not exist
    // there. The synastry that names it keeps Bram's own reference and loses this one.
    anna.Breedtegraad = 95;
    inhoud.PersonenLijst.push_back(anna);
    inhoud.PersonenLijst.push_back(Persoon(2, QStringLiteral("Bram"), QStringLiteral("Gewoon")));
    inhoud.PersonenLijst.push_back(Persoon(3, QStringLiteral("Cor"), QStringLiteral("Later")));
    inhoud.HoroscopenLijst.push_back(Kaart(2, 1, S::Synastrie, QStringLiteral("Met Anna")));
    inhoud.HoroscopenLijst.back().Ouder1 = BronKaartVerwijzing{2, 0};
    inhoud.HoroscopenLijst.back().Ouder2 = BronKaartVerwijzing{1, 0};
    inhoud.HoroscopenLijst.push_back(Kaart(2, 2, S::Composiet, QStringLiteral("Met Cor")));
    inhoud.HoroscopenLijst.back().Ouder1 = BronKaartVerwijzing{2, 0};
    // Cor is written after Bram, so at the moment this chart goes out his natal chart is not yet
    // in the file. The reference must stay all the same: what counts is whether the chart will be
    // there.
    inhoud.HoroscopenLijst.back().Ouder2 = BronKaartVerwijzing{3, 0};
    inhoud.HoroscopenLijst.push_back(Kaart(2, 3, S::Combine, QStringLiteral("Met Cors transit")));
    inhoud.HoroscopenLijst.back().Ouder1 = BronKaartVerwijzing{2, 0};
    inhoud.HoroscopenLijst.back().Ouder2 = BronKaartVerwijzing{3, 1};
    inhoud.HoroscopenLijst.push_back(Kaart(3, 1, S::Transit, QStringLiteral("Nergens")));
    // With this latitude Cor's transit is refused, so the reference {3, 1} in Bram's chart has to
    // go although the transit comes later. The notice about the link arises with Bram and the one
    // about the transit with Cor, hence their order in the list.
    inhoud.HoroscopenLijst.back().Breedtegraad = 120;

    const Uitvoer uit = Schrijf(Schrijver(), inhoud, false, std::nullopt);

    using Paar = std::pair<qint64, qint64>;
    const auto verwijzingen = Verwijzingen(uit.bytes);
    EXPECT_EQ(verwijzingen.at(Paar(2, 1)), std::vector<Paar>({{2, 0}}));
    EXPECT_EQ(verwijzingen.at(Paar(2, 2)), std::vector<Paar>({{2, 0}, {3, 0}}));
    EXPECT_EQ(verwijzingen.at(Paar(2, 3)), std::vector<Paar>({{2, 0}}));
    // Checks the rule for the document as a whole: whatever reference is found, the chart it names
    // must be a key as well. The lines above pin the three separate outcomes.
    for (const auto& [kaart, ouders] : verwijzingen) {
        for (const Paar& ouder : ouders)
            EXPECT_TRUE(verwijzingen.contains(ouder)) << ouder.first << "/" << ouder.second;
    }
    EXPECT_EQ(uit.meldingen,
              (std::vector<Melding>{M(MS::PersoonZonderGeboortegegevens, AnnaRand, std::nullopt, 1),
                                    M(MS::ExportOuderKoppelingOntbreekt, QStringLiteral("Met Anna"), std::nullopt, 2),
                                    M(MS::ExportOuderKoppelingOntbreekt, QStringLiteral("Met Cors transit"),
                                      std::nullopt, 2),
                                    M(MS::ExportKaartZonderPlaats, QStringLiteral("Nergens"),
                                      QStringLiteral("Cor Later"), 3)}));
}

// A person whose folder is not among the document's folders, and a folder whose
// parent is not, are written at the top level, each with a notice: the file
// names no folder it does not hold.
TEST(UitwisselSchrijverTest, NoemtGeenMapDieHetBestandNietHoudt)
{
    LijstInhoud inhoud;
    inhoud.MappenLijst.push_back(BronMap{5, QStringLiteral("Wees"), 77, false});
    BronPersoon anna = Anna();
    // Anna points at a folder that the content does not have, while Bram's folder exists and has
    // only lost its parent. So Anna loses her folder and Bram keeps his, which moves to the top
    // level.
    anna.MapId = 9999;
    inhoud.PersonenLijst.push_back(anna);
    BronPersoon bram = Persoon(2, QStringLiteral("Bram"), QStringLiteral("Gewoon"));
    bram.MapId = 5;
    inhoud.PersonenLijst.push_back(bram);

    const Uitvoer uit = Schrijf(Schrijver(), inhoud, false, std::nullopt);

    const JsonWaarde root = JsonWaarde::Lees(uit.bytes);
    const auto folders = root.Lid(u"folders")->Elementen();
    ASSERT_EQ(folders.size(), 1u);
    // A null pointer from Lid means that the member is absent. The file leaves "parentId" and
    // "folderId" out instead of giving them an empty or made-up value.
    EXPECT_EQ(folders[0].Lid(u"parentId"), nullptr);
    const auto subjects = root.Lid(u"subjects")->Elementen();
    ASSERT_EQ(subjects.size(), 2u);
    EXPECT_EQ(subjects[0].Lid(u"folderId"), nullptr);
    ASSERT_NE(subjects[1].Lid(u"folderId"), nullptr);
    EXPECT_EQ(subjects[1].Lid(u"folderId")->GetalTekst(), QByteArray("5"));
    EXPECT_EQ(uit.meldingen, (std::vector<Melding>{M(MS::ZodxMapOuderHersteld, QStringLiteral("Wees"), QStringLiteral("77")),
                                                   M(MS::OnbekendeMap, AnnaRand, QStringLiteral("9999"), 1)}));
}

// Ruler settings whose text holds an escaped lone surrogate, which the strict
// grammar refuses, still go out: with U+FFFD in its place, as a read repairs
// it, and a notice. Text that is no JSON at all still goes silently.
TEST(UitwisselSchrijverTest, HeerserInstellingenMetEenLosseSurrogaatGaanMetVervangingMee)
{
    BronPersoon anna = Anna();
    // In a raw string the backslashes stay as they are, so the text holds escapes and not
    // surrogates. One stands alone in a value and one in a name, so the repair has to reach both.
    // For the value the expected text is "a", U+FFFD, "b".
    anna.RadixDetails->HeersersOverrideJson = QStringLiteral(R"({"mars":"a\ud800b","\udc00":[1]})");
    anna.RadixDetails->HeersersOverrideVersie = 3;
    BronPersoon bram = Persoon(2, QStringLiteral("Bram"), QStringLiteral("Gewoon"));
    // This text breaks off after the colon and cannot be repaired. The settings are left out
    // without a notice, and Bram himself is still written: the totals count two charts, but the
    // extension on one.
    bram.RadixDetails->HeersersOverrideJson = QStringLiteral(R"({"mars": )");
    bram.RadixDetails->HeersersOverrideVersie = 3;
    LijstInhoud inhoud;
    inhoud.PersonenLijst = {anna, bram};

    const Uitvoer uit = Schrijf(Schrijver(), inhoud, true, std::nullopt);

    EXPECT_EQ(uit.meldingen,
              (std::vector<Melding>{M(MS::ExportSurrogaatVervangen, Radix, AnnaRand, 1),
                                    M(MS::ZodxHuizenSysteemOpgelegd, P, QStringLiteral("2")),
                                    M(MS::ZodxQuenvarisEigenVeldGebruikt, Overrides, QStringLiteral("1"))}));
    const JsonWaarde root = JsonWaarde::Lees(uit.bytes);
    const auto subject = ZodxJsonContext::Lees<ZodxSubject>(root.Lid(u"subjects")->Elementen().at(0), uit.bytes);
    ASSERT_TRUE(subject);
    const ZodxChart& radix = subject->Charts->at(0);
    ASSERT_TRUE(radix.Extensions);
    const auto* overrides = radix.Extensions->Zoek(u"x.quenvaris.rulerOverrides");
    ASSERT_NE(overrides, nullptr);
    const auto waarde = ZodxJsonContext::Lees<ZodxQuenvarisRulerOverridesWaarde>(overrides->Utf8());
    ASSERT_TRUE(waarde);
    EXPECT_EQ(waarde->SchemaVersion, 3);
    // The repaired text reads with the strict grammar.
    const JsonWaarde data = JsonWaarde::Lees(waarde->Data.Utf8());
    EXPECT_EQ(data.Lid(u"mars")->Tekst(), QStringLiteral("a\uFFFDb"));
    EXPECT_NE(data.Lid(u"\uFFFD"), nullptr);
    // Looks at the raw bytes, since a reader could repair the escape itself and hide that the
    // writer had let it through.
    EXPECT_FALSE(uit.bytes.contains("\\ud800"));
}

// The subjects of a made-up querent's horary charts get ids above every
// person's; above the highest id a person can have they go on in 64 bits,
// never wrapping onto ids that persons may hold, and a read takes them back.
TEST(UitwisselSchrijverTest, VrijeIdsNaDeHoogstePersoonLopenNietRond)
{
    // The highest person id is 2147483647, so the new ids must be 2147483648 and 2147483649. In 32
    // bits these would become -2147483648 and -2147483647, and the second is the id that Bram is
    // given here so that a wrap would collide.
    constexpr qint32 Hoogste = std::numeric_limits<qint32>::max();
    LijstInhoud inhoud = Vragenstellers({true, true});
    inhoud.PersonenLijst[0].Id = Hoogste;
    for (BronHoroscoop& kaart : inhoud.HoroscopenLijst)
        kaart.PersoonId = Hoogste;
    BronPersoon negatief = Persoon(-2147483647, QStringLiteral("Bram"), QStringLiteral("Gewoon"));
    inhoud.PersonenLijst.push_back(negatief);

    const Uitvoer uit = Schrijf(Schrijver(), inhoud, false, std::nullopt);

    EXPECT_TRUE(uit.meldingen.empty());
    const JsonWaarde root = JsonWaarde::Lees(uit.bytes);
    QList<QByteArray> ids;
    for (const JsonWaarde& element : root.Lid(u"subjects")->Elementen())
        ids.append(element.Lid(u"id")->GetalTekst());
    EXPECT_EQ(ids, (QList<QByteArray>{"2147483648", "2147483649", "-2147483647"}));

    Kern::Test::WerkRoot werk;
    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath(QStringLiteral("uurhoeken.zodx"));
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write(uit.bytes);
    // Closed before reading, since until then the bytes may still lie in the buffer of QFile and
    // the reader opens the file by its path.
    bestand.close();
    const auto gelezen = UitwisselLezer(nullptr, {}, {}, {}, {}, {}, {}, werk.Pad()).Lees(pad, nullptr, {});
    // The ids from the file do not fit the 32 bits of a record, so the test does not ask which
    // numbers they get. It asks that both charts come back, under different ids and without a
    // notice about a double id.
    std::vector<qint32> uurhoeken;
    for (const BronPersoon& persoon : gelezen->Personen(0, 10)) {
        if (persoon.IsLosseUurhoek)
            uurhoeken.push_back(persoon.Id);
    }
    ASSERT_EQ(uurhoeken.size(), 2u);
    EXPECT_NE(uurhoeken[0], uurhoeken[1]);
    for (const Melding& m : gelezen->Meldingen().NaarLijst())
        EXPECT_NE(m.Soort, MS::ZodxSubjectIdDubbel) << m.DiagnostischeTekst().toStdString();
}

// Persons and folders whose source ids did not fit the records' 32 bits carry
// substitute numbers; the file gives their own ids wherever they stand (ids,
// folder and parent links, chart references), and made-up subjects get ids
// above them. An own id beyond 2^53 - 1 keeps its substitute: a reader of the
// format could not take it back.
TEST(UitwisselSchrijverTest, SchrijftDeEigenIdsVanDeBron)
{
    constexpr qint32 Tussen1 = std::numeric_limits<qint32>::max();
    constexpr qint32 Tussen2 = Tussen1 - 1;
    constexpr qint64 Boven31 = qint64{1} << 31;
    constexpr qint64 Boven40 = (qint64{1} << 40) + 7;
    LijstInhoud inhoud = Vragenstellers({true});
    inhoud.PersonenLijst.front().MapId = Tussen1;
    // The first list is for persons and the second for folders, so the same substitute number,
    // 2147483647, stands for a different own id in each. Cor's own id is 2^53 + 1, one of the
    // values that must not reach the file.
    inhoud.EigenIdsWaarde = std::make_shared<const BronEigenIds>(BronEigenIds{
        {{Tussen1, Boven31}, {Tussen2, (qint64{1} << 53) + 1}}, {{Tussen1, Boven40}}});
    inhoud.MappenLijst = {BronMap{7, QStringLiteral("Zeven"), std::nullopt, false},
                          BronMap{Tussen1, QStringLiteral("Groot"), 7, false},
                          BronMap{9, QStringLiteral("Onder groot"), Tussen1, false}};
    BronPersoon anna = Persoon(7, QStringLiteral("Anna"));
    anna.MapId = 7;
    BronPersoon bram = Persoon(Tussen1, QStringLiteral("Bram"));
    bram.MapId = Tussen1;
    inhoud.PersonenLijst.push_back(anna);
    inhoud.PersonenLijst.push_back(bram);
    inhoud.PersonenLijst.push_back(Persoon(Tussen2, QStringLiteral("Cor")));
    inhoud.HoroscopenLijst.push_back(Kaart(7, 1, S::Synastrie, QStringLiteral("Met Bram")));
    inhoud.HoroscopenLijst.back().Ouder1 = BronKaartVerwijzing{7, 0};
    inhoud.HoroscopenLijst.back().Ouder2 = BronKaartVerwijzing{Tussen1, 0};
    inhoud.HoroscopenLijst.push_back(Kaart(Tussen1, 1, S::Composiet, QStringLiteral("Met Cor")));
    inhoud.HoroscopenLijst.back().Ouder1 = BronKaartVerwijzing{Tussen1, 0};
    inhoud.HoroscopenLijst.back().Ouder2 = BronKaartVerwijzing{Tussen2, 0};

    const Uitvoer uit = Schrijf(Schrijver(), inhoud, false, std::nullopt);

    EXPECT_TRUE(uit.meldingen.empty());
    const JsonWaarde root = JsonWaarde::Lees(uit.bytes);
    // A missing member becomes "-", so that an absent folder or parent can be compared in the same
    // text as a number.
    const auto getal = [](const JsonWaarde* waarde) {
        return waarde ? QString::fromLatin1(waarde->GetalTekst()) : QStringLiteral("-");
    };
    // The texts read as id, then parent. Folder 9 shows that the parent link is translated too: it
    // names 1099511627783, which is 2^40 + 7, and not the substitute.
    QStringList mappen;
    for (const JsonWaarde& map : root.Lid(u"folders")->Elementen())
        mappen << getal(map.Lid(u"id")) + u'<' + getal(map.Lid(u"parentId"));
    EXPECT_EQ(mappen, (QStringList{u"7<-"_s, u"1099511627783<7"_s, u"9<1099511627783"_s}));
    // The horary subject gets 2147483649, one above Bram's own id of 2147483648; counting from the
    // substitutes would have given 2147483648 and a collision. Cor keeps the substitute
    // 2147483646, and the own id that is not used does not raise the next free id.
    QStringList subjects;
    for (const JsonWaarde& subject : root.Lid(u"subjects")->Elementen())
        subjects << getal(subject.Lid(u"id")) + u" in "_s + getal(subject.Lid(u"folderId"));
    // The horary subject of the made-up querent goes out first, above Bram's id.
    EXPECT_EQ(subjects, (QStringList{u"2147483649 in 1099511627783"_s, u"7 in 7"_s, u"2147483648 in 1099511627783"_s,
                                     u"2147483646 in -"_s}));
    using Paar = std::pair<qint64, qint64>;
    const auto verwijzingen = Verwijzingen(uit.bytes);
    EXPECT_EQ(verwijzingen.at(Paar(7, 1)), std::vector<Paar>({{7, 0}, {Boven31, 0}}));
    EXPECT_EQ(verwijzingen.at(Paar(Boven31, 1)), std::vector<Paar>({{Boven31, 0}, {Tussen2, 0}}));
}

TEST(UitwisselSchrijverTest, InstellingenDieOntbrekenLatenHunLedenWeg)
{
    for (const Instellingen instellingen : {Instellingen::Onleesbaar, Instellingen::Afwezig}) {
        LijstInhoud inhoud = Kaarten();
        const Uitvoer uit = Schrijf(SchrijverMet(instellingen), inhoud, false, std::nullopt);
        // The names are searched for with their quotes, so "houses" does not match inside
        // "houseSystem".
        for (const char* lid : {"\"angles\"", "\"houses\"", "\"houseAnchor\"", "\"lunarNode\"", "\"blackMoon\""})
            EXPECT_FALSE(uit.bytes.contains(lid)) << lid;
        // The chart itself stays, with the part of its method that needs no setting. The text
        // includes the space after the colon, so this check also depends on the layout of the
        // document.
        EXPECT_TRUE(uit.bytes.contains("\"method\": \"ra-rotation\""));
    }
}

TEST(UitwisselSchrijverTest, VraagtElkeInstellingEenKeerPerDocument)
{
    // Counts the questions per supplier. The one for the solar-arc houses gives nothing on
    // purpose: a failed answer must be remembered just like a good one, or the second solar arc
    // would ask again and give a second notice.
    int mc = 0, boog = 0, knoop = 0, composiet = 0;
    const UitwisselSchrijver schrijver(
        [&] { ++mc; return std::optional<QString>(QStringLiteral("method-mc")); },
        [&] { ++boog; return std::optional<QString>(); },
        [&] { ++knoop; return std::optional<KnoopInstelling>(KnoopInstelling{QStringLiteral("mean"), QStringLiteral("mean-apogee")}); },
        [&] { ++composiet; return std::optional<QString>(QStringLiteral("derived-from-mc")); });
    LijstInhoud inhoud = Kaarten();
    // The same writer makes two documents, and after each the counters equal the number of
    // documents. An answer is thus kept for one document and no longer, so a setting changed in
    // between is seen.
    for (int document = 1; document <= 2; ++document) {
        const Uitvoer uit = Schrijf(schrijver, inhoud, false, std::nullopt);
        EXPECT_EQ(mc, document);
        EXPECT_EQ(boog, document);
        EXPECT_EQ(knoop, document);
        EXPECT_EQ(composiet, document);
        // Houses derived from the MC take no anchor.
        EXPECT_TRUE(uit.bytes.contains("\"houses\": \"derived-from-mc\""));
        EXPECT_FALSE(uit.bytes.contains("houseAnchor"));
        EXPECT_EQ(uit.meldingen, (std::vector<Melding>{M(MS::ExportZonneboogHuizenOnleesbaar)}));
    }
    // No chart, no question asked.
    LijstInhoud leeg;
    Schrijf(schrijver, leeg, false, std::nullopt);
    EXPECT_EQ(knoop, 2);
}

TEST(UitwisselSchrijverTest, KleinsteDocumentZonderMappenEnPersonen)
{
    LijstInhoud inhoud;
    const Uitvoer uit = Schrijf(Schrijver(), inhoud, true, std::nullopt);
    // Folders and the time of writing are left out when there is nothing to say, but "subjects"
    // stays as an empty list. No house system was imposed on a chart, so the receiver being
    // another program gives no notice either.
    EXPECT_EQ(uit.bytes, QByteArray("{\r\n  \"format\": \"zodx\",\r\n  \"version\": 1,\r\n  \"subjects\": []\r\n}"));
    EXPECT_TRUE(uit.meldingen.empty());
}

// A horary chart read without a querent goes back out as the horary subject it
// came from: its own id, its question and label, no names and no derived charts.
// A querent made up later still gets an id above it.
TEST(UitwisselSchrijverTest, LosseUurhoekWordtWeerEenSubjectVanSoortHorary)
{
    LijstInhoud inhoud = Vragenstellers({true});
    BronPersoon los = Persoon(40, QStringLiteral("Krijg ik de baan?"));
    los.IsLosseUurhoek = true;
    los.MapId = 2;
    los.Notities = QStringLiteral("Gesteld aan de telefoon");
    los.RadixDetails->RadixLabel = QStringLiteral("Baan");
    los.RadixDetails->Vraag = QStringLiteral("Krijg ik \u00E9\u00E9n baan?");
    los.RadixDetails->Notities = Notities(
        {BronNotitie{QStringLiteral("Oordeel"), QStringLiteral("Ja"), Tijdstip(2023, 5, 1, 8, 0), std::nullopt}});
    inhoud.PersonenLijst.push_back(los);
    // A copy that lacks only a latitude. It is not written, yet its id 41 still counts as taken:
    // the querent's chart gets 42 and not 41.
    BronPersoon zonderPlaats = los;
    zonderPlaats.Id = 41;
    zonderPlaats.Breedtegraad.reset();
    inhoud.PersonenLijst.push_back(zonderPlaats);
    // A horary subject has room for its one chart, so this transit must not come along; the
    // subject is expected to hold a single chart with sequence 0.
    inhoud.HoroscopenLijst.push_back(Kaart(40, 1, S::Transit));
    inhoud.MappenLijst.push_back(Kern::Test::Map(2, std::nullopt, QStringLiteral("Vragen")));

    const Uitvoer uit = Schrijf(Schrijver(), inhoud, true, std::nullopt);
    const JsonWaarde root = JsonWaarde::Lees(uit.bytes);
    std::vector<ZodxSubject> subjects;
    for (const JsonWaarde& element : root.Lid(u"subjects")->Elementen())
        subjects.push_back(*ZodxJsonContext::Lees<ZodxSubject>(element, uit.bytes));
    ASSERT_EQ(subjects.size(), 2u); // the querent's chart, then the loose one; not the one without a place

    EXPECT_EQ(subjects[0].Id, 41 + 1);
    const ZodxSubject& subject = subjects[1];
    EXPECT_EQ(subject.Id, 40);
    EXPECT_EQ(subject.Kind, QStringLiteral("horary"));
    EXPECT_EQ(subject.DisplayName, QStringLiteral("Krijg ik de baan?"));
    EXPECT_EQ(subject.GivenName, std::nullopt);
    EXPECT_EQ(subject.FamilyName, std::nullopt);
    EXPECT_EQ(subject.FolderId, std::optional<qint32>(2));
    EXPECT_EQ(subject.Notes, QStringLiteral("Gesteld aan de telefoon"));
    ASSERT_EQ(subject.Charts->size(), 1);
    const ZodxChart& chart = subject.Charts->at(0);
    EXPECT_EQ(chart.Sequence, 0);
    EXPECT_EQ(chart.Type, std::nullopt);
    EXPECT_EQ(chart.Label, QStringLiteral("Baan"));
    ASSERT_TRUE(chart.Parameters);
    EXPECT_EQ(chart.Parameters->Aantal(), 1);
    ASSERT_TRUE(chart.Parameters->Zoek(u"question"));
    EXPECT_EQ(*chart.Parameters->Zoek(u"question"), QStringLiteral("Krijg ik \u00E9\u00E9n baan?"));
    EXPECT_EQ(chart.Time->LocalTime, QStringLiteral("1980-05-17T14:30:00"));
    EXPECT_FALSE(chart.Time->Unknown);
    EXPECT_EQ(chart.Location->PlaceName, QStringLiteral("Utrecht"));
    ASSERT_TRUE(chart.Notes);
    ASSERT_EQ(chart.Notes->size(), 1);
    EXPECT_EQ(chart.Notes->at(0).Title, QStringLiteral("Oordeel"));
    EXPECT_EQ(chart.HouseSystem, QStringLiteral("placidus"));
}

TEST(UitwisselSchrijverTest, LeestPersonenInPaginasVanDuizend)
{
    // The last page is asked for with the full size of 1000 though 500 persons are left, and no
    // further request follows to find out that the list has ended.
    LijstInhoud inhoud;
    for (qint32 id = 1; id <= 2500; ++id)
        inhoud.PersonenLijst.push_back(Persoon(id, QStringLiteral("P")));
    Schrijf(Schrijver(), inhoud, false, std::nullopt);
    const std::vector<std::pair<qint64, qint32>> pass{{0, 1000}, {1000, 1000}, {2000, 1000}};
    EXPECT_EQ(inhoud.PersonenOpgehaald, pass);

    // A querent in the first page needs the highest id of all persons, which a
    // second pass finds, here in the last page.
    LijstInhoud metVragensteller = Vragenstellers({true});
    // The person and her chart get the id 7 together, and the loop below gives 9000 where it would
    // have used 7, so that no id occurs twice. The highest id is then 9000, and the horary chart
    // must become 9001.
    metVragensteller.PersonenLijst[0].Id = 7;
    metVragensteller.HoroscopenLijst[0].PersoonId = 7;
    for (qint32 id = 1; id < 2500; ++id)
        metVragensteller.PersonenLijst.push_back(Persoon(id == 7 ? 9000 : id, QStringLiteral("P")));
    const Uitvoer uit = Schrijf(Schrijver(), metVragensteller, false, std::nullopt);
    // The first request is for writing. The querent on that page then sets off a pass over the
    // three pages to find the highest id, after which writing goes on with the second and third
    // page; the first is not fetched again.
    EXPECT_EQ(metVragensteller.PersonenOpgehaald,
              (std::vector<std::pair<qint64, qint32>>{{0, 1000}, {0, 1000}, {1000, 1000}, {2000, 1000}, {1000, 1000},
                                                       {2000, 1000}}));
    const JsonWaarde root = JsonWaarde::Lees(uit.bytes);
    EXPECT_EQ(root.Lid(u"subjects")->Elementen().at(0).Lid(u"id")->GetalTekst(), QByteArray("9001"));
}

TEST(UitwisselSchrijverTest, OntbrekendeArgumentenFalenVoordatErIetsGeschrevenIs)
{
    LijstInhoud inhoud;
    GeheugenStroom stroom;
    const UitwisselSchrijver schrijver = Schrijver();
    // In both calls the other argument is valid. The first one even passes a real stream, so the
    // check at the end can show that nothing was written before the refusal.
    EXPECT_THAT([&] { schrijver.SchrijfNaarStroom(nullptr, &stroom, {}, {}, true, {}); },
                Kern::Test::FaaltOpArgument<ArgumentNullFout>(QStringLiteral("inhoud")));
    EXPECT_THAT([&] { schrijver.SchrijfNaarStroom(&inhoud, nullptr, {}, {}, true, {}); },
                Kern::Test::FaaltOpArgument<ArgumentNullFout>(QStringLiteral("doel")));
    EXPECT_TRUE(stroom.Inhoud().isEmpty());
}

TEST(UitwisselSchrijverTest, AnnulerenVoorEenSubjectLaatHetDocumentOnafEnDeBufferOngeschreven)
{
    LijstInhoud inhoud = Kaarten();
    GeheugenStroom stroom;
    AnnuleringsBron bron;
    bron.Annuleer();
    EXPECT_THROW(Schrijver().SchrijfNaarStroom(&inhoud, &stroom, {}, {}, true, {}, bron.Token()), GeannuleerdFout);
    // Everything still lay in the 64 KiB buffer, and it is dropped.
    EXPECT_TRUE(stroom.Inhoud().isEmpty());

    // Cancelled after many subjects: the target holds the start of the document,
    // without what still lay in the buffer and without an end.
    struct AnnulerendeInhoud final : LijstInhoud {
        // The method below is const, but the source behind this pointer is not, so it can still be
        // cancelled from there. The cancelling happens while the charts of person 2000 are
        // fetched, before that subject is written.
        AnnuleringsBron* bron = nullptr;
        std::vector<BronHoroscoop> HoroscopenVan(qint32 persoonId) const override
        {
            if (persoonId == 2000)
                bron->Annuleer();
            return LijstInhoud::HoroscopenVan(persoonId);
        }
    };
    AnnulerendeInhoud groot;
    AnnuleringsBron later;
    groot.bron = &later;
    // There have to be enough persons to fill the buffer several times before number 2000; with a
    // handful, as in the first half, the target would stay empty and the comparison would say
    // nothing.
    for (qint32 id = 1; id <= 3000; ++id)
        groot.PersonenLijst.push_back(Persoon(id, QStringLiteral("Persoon")));
    GeheugenStroom deels;
    EXPECT_THROW(Schrijver().SchrijfNaarStroom(&groot, &deels, {}, {}, true, {}, later.Token()), GeannuleerdFout);
    groot.bron = &bron; // already cancelled: from now on harmless
    const QByteArray geheel = Schrijf(Schrijver(), groot, true, std::nullopt).bytes;
    const QByteArray& begin = deels.Inhoud();
    EXPECT_GT(begin.size(), 0);
    // The complete document is written again from the same content, so the unfinished one must be
    // an exact beginning of it. Its length must also stay short of the place where subject 2000
    // starts.
    EXPECT_TRUE(geheel.startsWith(begin));
    EXPECT_LT(begin.size(), geheel.indexOf("\"id\": 2000,"));
}

TEST(UitwisselSchrijverTest, FormatteerAgeGeeftMinstensZesDecimalen)
{
    // The values sit on the borders of the rule. 123456.123456 has exactly six decimals and stays;
    // 0.1 is padded. The shortest form of 1e-7, 0.0000125 and 1e16 uses an exponent, so they go to
    // six fixed decimals, where the first becomes zero and the second rounds to 0.000013.
    const std::vector<std::pair<double, QString>> gevallen{
        {30, QStringLiteral("30.000000")},           {30.5, QStringLiteral("30.500000")},
        {30.1234567, QStringLiteral("30.1234567")},  {12.25, QStringLiteral("12.250000")},
        {0, QStringLiteral("0.000000")},             {1e-7, QStringLiteral("0.000000")},
        {0.0000125, QStringLiteral("0.000013")},     {123456.123456, QStringLiteral("123456.123456")},
        {1e16, QStringLiteral("10000000000000000.000000")}, {0.1, QStringLiteral("0.100000")},
    };
    for (const auto& [leeftijd, tekst] : gevallen)
        EXPECT_EQ(UitwisselSchrijver::FormatteerAge(leeftijd), tekst) << leeftijd;
}

TEST(HuizenSysteemKeuzeTest, VoorKaartNeemtDeKaartEigenWaardeAndersDeStandaard)
{
    EXPECT_EQ(HuizenSysteemKeuze{}.Standaard, QStringLiteral("placidus"));
    EXPECT_EQ(HuizenSysteemKeuze{}.VoorKaart({1, 0}), QStringLiteral("placidus"));
    const HuizenSysteemKeuze keuze = KeuzeMetAfwijking(K, {1, 2}, E);
    EXPECT_EQ(keuze.VoorKaart({1, 2}), E);
    // The numbers are swapped compared with the exception {1, 2}: sequence 1 of person 2 is
    // another chart, so it gets the default.
    EXPECT_EQ(keuze.VoorKaart({2, 1}), K);
    EXPECT_EQ(keuze.VoorKaart({1, 0}), K);
    // Both choices build their own map, so this holds only if the contents of the maps are
    // compared and not the pointers to them.
    EXPECT_EQ(keuze, KeuzeMetAfwijking(K, {1, 2}, E));
    EXPECT_FALSE(keuze == Alleen(K));
}
