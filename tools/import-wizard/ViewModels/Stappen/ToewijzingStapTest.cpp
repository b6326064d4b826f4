// The mapping step of a text file on real files and the core's reader: the
// exploration and its options, the column rows, the date order, the preview,
// the final read and the rejection of a file.

#include "ViewModels/Kit/RijenModel.h"
#include "ViewModels/Kit/Weergavetekst.h"
#include "ViewModels/Stappen/AnalyseStap.h"
#include "ViewModels/Stappen/TekstDatumVolgordeWeergave.h"
#include "ViewModels/Stappen/VeldSoortKeuze.h"
#include "testhulp/TekstPadVoorTests.h"

#include "testsupport/BronVoorbeelden.h"
#include "testsupport/LijstInhoud.h"
#include "textformats/TekstBronLezer.h"
#include "texts/Taal.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QStringListModel>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Wizard;
using Wizard::Test::Poort;
using Wizard::Test::TekstPad;
using S = Kern::TekstVeldSoort;

namespace {

// Columns 0 to 4 are name, date, time, latitude and longitude, and tests address them by these
// indices. Cor's latitude is empty, so a preview counts two persons while the final read yields
// three. The dates are ISO, so this file raises no question about the date order.
const QByteArray Personen = "Naam,Geboortedatum,Tijd,Breedtegraad,Lengtegraad\n"
                            "Anna,1980-03-12,14:30,52.37,4.89\n"
                            "Bert,1975-05-03,08:15,51.92,4.48\n"
                            "Cor,1990-01-01,12:00,,5.12\n";

// Gives the kinds in column order, so a test can compare the whole guess at once. The cast is
// unchecked and relies on Kolommen() holding TekstKolomWeergave rows.
std::vector<S> Soorten(const TekstPad& t)
{
    std::vector<S> soorten;
    for (QObject* rij : t.stap().Kolommen()->Rijen())
        soorten.push_back(static_cast<TekstKolomWeergave*>(rij)->Soort());
    return soorten;
}

} // namespace

// The count is checked straight after Start, without WachtOpRust, so Start has to return with both
// the exploration and the first preview finished. Tests that change something afterwards do have
// to wait.
TEST(ToewijzingStap, EenCsvMetKopregelKrijgtKolommenSoortenEnEenTelling)
{
    TekstPad t;
    ASSERT_TRUE(t.Start(t.Schrijf(u"personen.csv"_qs, Personen)));

    EXPECT_TRUE(t.wizard->bron()->TekstPijplijnActief);
    EXPECT_TRUE(t.stap().tekstIsUtf8());
    EXPECT_TRUE(t.stap().tekstScheidingIsKomma());
    EXPECT_TRUE(t.stap().tekstHeeftKopregel());
    EXPECT_EQ(Soorten(t), (std::vector {S::Naam, S::Datum, S::Tijd, S::Breedtegraad, S::Lengtegraad}));
    EXPECT_EQ(t.Kolom(0)->kop(), u"Naam"_qs);
    EXPECT_EQ(t.Kolom(0)->voorbeeldwaarden(), (QStringList {u"Anna"_qs, u"Bert"_qs, u"Cor"_qs}));
    EXPECT_EQ(t.stap().Opties()->rowCount(), 15);
    // Cor has no latitude: read, but not counted.
    EXPECT_EQ(t.stap().TekstAantalGelezenPersonen, 2);
    EXPECT_EQ(t.stap().tekstPreviewSamenvatting(), t.wizard->Teksten().ToewijzingAantalPersonen(2));
    EXPECT_FALSE(t.stap().TekstMeldingen().isEmpty());
    // The wizard is put on the mapping step first, so that kanVooruit answers for this step and
    // its two counted persons.
    t.wizard->ZetStap(WizardStap::Toewijzing);
    EXPECT_TRUE(t.wizard->kanVooruit());
}

// The testers are attached before Start, so they watch the lists being filled as well as emptied.
// In Fatal mode a broken model rule ends the test program at the faulty signal instead of being
// reported later.
TEST(ToewijzingStap, DeLijstenDoorstaanDeModelTester)
{
    TekstPad t;
    QAbstractItemModelTester opties(t.stap().Opties(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester kolommen(t.stap().tekstKolommen(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester meldingen(t.stap().tekstMeldingen(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester datums(t.stap().tekstDatumOpties(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // 03/04/1980 fits more than one date order, so this file also fills the date options. With ISO
    // dates that list would stay empty and its tester would have nothing to check.
    ASSERT_TRUE(t.Start(t.Schrijf(u"d.csv"_qs, "Naam,Datum,B,L\nA,03/04/1980,1,2\nB,25/12/1980,1,2\n")));
    EXPECT_EQ(t.stap().DatumOpties()->aantal(), 3);
    // Clearing takes the filled lists back to empty while the testers are still attached, which
    // exercises removal too.
    t.stap().WisTekstPijplijn();
    EXPECT_EQ(t.stap().Kolommen()->aantal(), 0);
}

// A text item lays out the whole of its text, however it is elided: a cell of
// megabytes held the UI thread for seconds. What the page shows of the file is
// shortened; what the step works with is not.
TEST(ToewijzingStap, DePaginaKrijgtLangeCellenIngekort)
{
    TekstPad t;
    const QByteArray kop(5000, 'K');
    const QByteArray notitie(5000, 'n');
    const QByteArray datum(5000, '1');
    const QByteArray breedte(5000, '9');
    // Column 2 has a heading of over 5000 characters, and Bert's row has a cell of 5000 in the
    // date, notes and latitude columns. Anna's row stays ordinary: her ambiguous 03/04/1980 makes
    // the date options appear, and "kort" shows that a short cell passes unchanged.
    ASSERT_TRUE(t.Start(t.Schrijf(u"lang.csv"_qs, "Naam,Geboortedatum,Notities " + kop
                                                      + ",Breedtegraad,Lengtegraad\nAnna,03/04/1980,kort,52,4\nBert,"
                                                      + datum + "," + notitie + "," + breedte + ",4\n")));
    // A shortened text has GrootsteWeergavetekst characters plus one ellipsis, U+2026. The margin
    // of 20 leaves room for text before the run of repeated characters: "Notities " takes 9 places
    // in the heading, so that many fewer K's fit.
    const auto ingekort = [](const QString& tekst, char teken) {
        return tekst.size() == GrootsteWeergavetekst + 1 && tekst.endsWith(QChar(0x2026))
            && tekst.count(QLatin1Char(teken)) >= GrootsteWeergavetekst - 20;
    };
    ASSERT_EQ(t.stap().Kolommen()->aantal(), 5);
    EXPECT_TRUE(ingekort(t.Kolom(2)->kop(), 'K'));
    // The kind still comes from the whole heading.
    EXPECT_EQ(t.Kolom(2)->Soort(), S::Notities);
    EXPECT_EQ(t.Kolom(2)->voorbeeldwaarden().value(0), u"kort"_qs);
    EXPECT_TRUE(ingekort(t.Kolom(2)->voorbeeldwaarden().value(1), 'n'));
    EXPECT_TRUE(ingekort(t.Kolom(1)->voorbeeldwaarden().value(1), '1'));
    // Without this check an empty list would skip the loop below and the test would pass without
    // having looked at a single example.
    ASSERT_GT(t.stap().DatumOpties()->aantal(), 0);
    for (QObject* optie : t.stap().DatumOpties()->Rijen()) {
        const QString voorbeeld = static_cast<TekstDatumVolgordeWeergave*>(optie)->voorbeeld();
        // An example strings several cells together, each with its reading, so it may be longer
        // than one shortened text. Twice the limit still proves that the 5000 digits were cut.
        EXPECT_LT(voorbeeld.size(), 2 * GrootsteWeergavetekst) << voorbeeld.left(80).toStdString();
        EXPECT_TRUE(voorbeeld.contains(QChar(0x2026)));
    }
    // The unusable latitude is a notice that quotes its cell.
    ASSERT_TRUE(t.stap().TekstMeldingen().join(u' ').contains(u"999"_qs));
    for (const QString& regel : t.stap().TekstMeldingen())
        EXPECT_LE(regel.size(), GrootsteWeergavetekst + 1) << regel.left(80).toStdString();
}

// The list index doubles as the enum value, so code may turn one into the other by a cast.
// Inserting a kind in only one of the two places would shift the choices after it, which the loop
// detects. Further down, index 13 is the longitude and index 8 is Plaats.
TEST(ToewijzingStap, VeldSoortOptiesStaanInWaardevolgordeMetHunNaam)
{
    TekstPad t;
    ASSERT_TRUE(t.Start(t.Schrijf(u"p.csv"_qs, Personen)));
    const auto& keuzes = t.stap().Opties()->Keuzes();
    ASSERT_EQ(keuzes.size(), 15U);
    for (std::size_t i = 0; i < keuzes.size(); ++i) {
        EXPECT_EQ(keuzes[i].Soort, static_cast<S>(i));
        EXPECT_EQ(keuzes[i].Naam, t.wizard->Teksten().TekstVeldSoortNaam(static_cast<S>(i)));
    }
    auto* kolom = t.Kolom(4);
    EXPECT_EQ(kolom->GekozenOptie(), keuzes[13]);
    EXPECT_TRUE(kolom->toontOmkerenTeken());
    // The inverted sign is stored apart from the kind. Changing the column to Plaats hides the
    // option but keeps the value, so a user who goes back to a coordinate does not have to set it
    // again.
    kolom->setOmkerenTeken(true);
    kolom->ZetGekozenOptie(keuzes[8]);
    EXPECT_EQ(kolom->Soort(), S::Plaats);
    EXPECT_FALSE(kolom->toontOmkerenTeken());
    EXPECT_TRUE(kolom->omkerenTeken());
    // An empty choice is ignored: the column keeps Plaats and does not fall back to some default
    // kind.
    kolom->ZetGekozenOptie(std::nullopt);
    EXPECT_EQ(kolom->Soort(), S::Plaats);
}

// A tab is recognised as delimiter by itself. A vertical bar is not proposed: the step falls back
// to fixed widths with no widths filled in. That is no failure, since Start succeeds, but without
// widths there are no columns, no mapping and no way forward.
TEST(ToewijzingStap, TabWordtVoorgesteldEenVerticaleStreepNiet)
{
    {
        TekstPad t;
        ASSERT_TRUE(t.Start(t.Schrijf(u"tab.txt"_qs, "Naam\tStad\nAnna\tDelft\nBert\tGouda\n")));
        EXPECT_TRUE(t.stap().tekstScheidingIsTab());
        EXPECT_EQ(t.stap().Kolommen()->aantal(), 2);
    }
    {
        TekstPad t;
        ASSERT_TRUE(t.Start(t.Schrijf(u"streep.txt"_qs, "Naam|Stad\nAnna|Delft\nBert|Gouda\n")));
        EXPECT_TRUE(t.stap().tekstScheidingIsVasteBreedte());
        EXPECT_EQ(t.stap().tekstVasteBreedteInvoer(), QString());
        EXPECT_EQ(t.stap().Kolommen()->aantal(), 0);
        EXPECT_FALSE(t.stap().BouwTekstToewijzing().has_value());
        EXPECT_EQ(t.stap().tekstPreviewSamenvatting(), t.wizard->Teksten().ToewijzingGeenPersonen());
        t.wizard->ZetStap(WizardStap::Toewijzing);
        EXPECT_FALSE(t.wizard->kanVooruit());
    }
}

// Once the user has set the header option, a new guess made for another delimiter must not
// overwrite it. Both passes end with the user switching the header off under commas; they differ
// in whether the user had touched the option before that.
TEST(ToewijzingStap, KopregelVanDeGebruikerBlijftBijEenAnderScheidingsteken)
{
    for (const bool doorGebruiker : {false, true}) {
        SCOPED_TRACE(doorGebruiker);
        TekstPad t;
        ASSERT_TRUE(t.Start(t.Schrijf(u"k.csv"_qs, "Naam;Jaar\nAnna;1980\nBert;1975\n")));
        ASSERT_TRUE(t.stap().tekstScheidingIsPuntkomma());
        ASSERT_TRUE(t.stap().tekstHeeftKopregel());
        if (doorGebruiker) {
            // Switching off and on again leaves the option as the explorer guessed it, but now it
            // was set through the setter.
            t.stap().setTekstHeeftKopregel(false);
            ASSERT_TRUE(t.WachtOpRust());
            t.stap().setTekstHeeftKopregel(true);
            ASSERT_TRUE(t.WachtOpRust());
        }
        // Split by commas the file has one column, whose first cell holds no
        // digit while later ones do: the explorer guesses a header again.
        t.stap().setTekstScheidingIsKomma(true);
        ASSERT_TRUE(t.WachtOpRust());
        t.stap().setTekstHeeftKopregel(false);
        ASSERT_TRUE(t.WachtOpRust());
        t.stap().setTekstScheidingIsPuntkomma(true);
        ASSERT_TRUE(t.WachtOpRust());
        EXPECT_FALSE(t.stap().tekstHeeftKopregel());
        // Without a header the column gets a numbered label. Numbers start at 1 for the user, so
        // column index 0 is shown as 1.
        EXPECT_EQ(t.Kolom(0)->kop(), t.wizard->Teksten().ToewijzingKolomZonderKop(1));
    }
}

TEST(ToewijzingStap, DeKopregelGokVervangtDeKeuzeZolangDeGebruikerNietKoos)
{
    TekstPad t;
    ASSERT_TRUE(t.Start(t.Schrijf(u"k.csv"_qs, "Naam;Jaar\nAnna;1980\nBert;1975\n")));
    // With commas every row is one cell: the guess still sees a header.
    t.stap().setTekstScheidingIsTab(true);
    ASSERT_TRUE(t.WachtOpRust());
    EXPECT_TRUE(t.stap().tekstHeeftKopregel());
    EXPECT_TRUE(t.stap().tekstScheidingIsTab());
    // No tab occurs in the file, so a row such as "Anna;1980" stays one cell and the two columns
    // become one.
    EXPECT_EQ(t.stap().Kolommen()->aantal(), 1);
}

// Bytes are turned into text during the exploration, so each change of encoding has to explore the
// file again. The explanation beside the choice follows at once, before that work is done.
TEST(ToewijzingStap, TekensetWisselenVerkentTweemaalEnLichtDeKeuzeToe)
{
    TekstPad t;
    // The bytes C3 A9 are one é in UTF-8. Read as Windows-1252 they become two characters, U+00C3
    // and U+00A9, which is how the samples below show which encoding was really used.
    ASSERT_TRUE(t.Start(t.Schrijf(u"u.csv"_qs, "Naam,Stad\nJos\xC3\xA9,Li\xC3\xA8ge\n")));
    const auto& teksten = t.wizard->Teksten();
    const QString utf8 = teksten.ToewijzingTekensetUtf8();
    const QString w1252 = teksten.ToewijzingTekensetWindows1252();
    EXPECT_EQ(t.stap().toewijzingTekensetToelichting(), teksten.ToewijzingTekensetZeker(utf8));

    // Every change of the busy state is recorded, so the count at the end shows that the two
    // switches led to exactly two explorations, not to an extra one caused by the paired options
    // updating each other.
    std::vector<WizardBezigheid> soorten;
    QObject::connect(t.wizard.get(), &WizardViewModel::bezigheidChanged, t.wizard.get(),
                     [&] { soorten.push_back(t.wizard->Bezigheid()); });
    t.stap().setTekstIsWindows1252(true);
    // The manual text names both encodings, the detected one and the chosen one. Going back to
    // UTF-8 below brings back the text for a certain detection, so the detected encoding is
    // remembered.
    EXPECT_EQ(t.stap().toewijzingTekensetToelichting(), teksten.ToewijzingTekensetHandmatig(utf8, w1252));
    ASSERT_TRUE(t.WachtOpRust());
    EXPECT_TRUE(t.Kolom(0)->voorbeeldwaarden().contains(u"Jos\u00C3\u00A9"_qs));
    t.stap().setTekstIsUtf8(true);
    ASSERT_TRUE(t.WachtOpRust());
    EXPECT_TRUE(t.Kolom(0)->voorbeeldwaarden().contains(u"Jos\u00E9"_qs));
    EXPECT_EQ(std::count(soorten.begin(), soorten.end(), WizardBezigheid::Verkennen), 2);
    EXPECT_EQ(t.stap().toewijzingTekensetToelichting(), teksten.ToewijzingTekensetZeker(utf8));
    // Setting the negation false does nothing.
    t.stap().setTekstIsWindows1252(false);
    EXPECT_TRUE(t.stap().tekstIsUtf8());
}

// Changed widths need no new exploration of the file: the lines it kept are split again.
TEST(ToewijzingStap, VasteBreedtesSplitsenDeBewaardeRegelsZonderHetBestand)
{
    TekstPad t;
    const QString pad = t.Schrijf(u"vast.txt"_qs, "\n\nAnna      Delft\nBert      Gouda\n\n");
    ASSERT_TRUE(t.Start(pad));
    ASSERT_TRUE(t.stap().tekstScheidingIsVasteBreedte());
    // "Anna" plus six spaces fills the first width of 10, and "Delft" the next 5. The space after
    // the comma in the input is accepted, and the blank lines around the data give no sample
    // values.
    t.stap().setTekstVasteBreedteInvoer(u"10, 5"_qs);
    ASSERT_TRUE(t.WachtOpRust());
    ASSERT_EQ(t.stap().Kolommen()->aantal(), 2);
    EXPECT_EQ(t.Kolom(1)->voorbeeldwaarden(), (QStringList {u"Delft"_qs, u"Gouda"_qs}));

    // A rebuild splits what the exploration kept: the file is not read again.
    QFile::remove(pad);
    t.stap().HerbouwTekstKolommen();
    EXPECT_EQ(t.stap().Kolommen()->aantal(), 2);
    EXPECT_FALSE(t.leesFout.has_value());
    EXPECT_TRUE(t.stap().IsTekstPad());
}

// Opening a named pipe for reading normally blocks until something writes to it, which would
// freeze the wizard. A pipe and a directory must both be refused as unreadable within a second,
// and the wizard must then stay off the text path.
TEST(ToewijzingStap, EenPijpWordtMeteenGeweigerd)
{
    QTemporaryDir map;
    const QString pad = map.filePath(u"pijp"_qs);
    ASSERT_EQ(mkfifo(QFile::encodeName(pad).constData(), 0600), 0);
    for (const QString& geen : {pad, map.path()}) {
        QElapsedTimer klok;
        klok.start();
        try {
            ToewijzingStap::OpenTekstbestand(geen);
            // Reaching this line means that no exception came. The failure is recorded without
            // leaving the loop, so the second path is still tried.
            ADD_FAILURE() << "opened " << geen.toStdString();
        } catch (const Kern::BronLeesFoutException& fout) {
            EXPECT_EQ(fout.Soort(), Kern::BronLeesFoutException::NietLeesbaar);
        }
        EXPECT_LT(klok.elapsed(), 1000);
    }
    // The same refusal through the whole wizard: Start reports false, and neither the step nor the
    // source page is left believing that a text file is active.
    TekstPad t;
    EXPECT_FALSE(t.Start(pad));
    EXPECT_FALSE(t.stap().IsTekstPad());
    EXPECT_FALSE(t.wizard->bron()->TekstPijplijnActief);
}

TEST(ToewijzingStap, EenOntbrekendBestandGeeftSoortDrie)
{
    try {
        ToewijzingStap::OpenTekstbestand(u"/nergens/niet.csv"_qs);
        FAIL();
    } catch (const Kern::BronLeesFoutException& fout) {
        EXPECT_EQ(fout.Soort(), Kern::BronLeesFoutException::NietLeesbaar);
        // The text after this prefix is left open. The cause goes into Detail, which has to be
        // present.
        EXPECT_TRUE(fout.Bericht().startsWith(u"Kon het bestand niet lezen: "_qs));
        EXPECT_TRUE(fout.Detail().has_value());
    }
}

namespace {

// One file and what the step should make of its dates. The name becomes part of the test name, so
// it must be unique in the table and consist of letters, digits or underscores.
struct DatumGeval {
    const char* naam;
    QByteArray inhoud;
    bool moetBevestigen;
    // The order that is already selected before the user does anything; empty when there is no
    // question to answer.
    std::optional<Kern::TekstDatumVolgorde> gekozen;
    // True when the values rule out all orders but one. The user must still confirm it, but reads
    // a different explanation.
    bool eenOvergebleven;
};

// 25/12/1980 cannot have the month first, so in the second case day-month-year remains. 03/04/1980
// alone decides nothing, and day-month-year is then the preselection. ISO dates and a file without
// a date column ask nothing.
const DatumGeval DatumGevallen[] = {
    {"AllemaalIso", "Naam,Datum\nA,1980-04-03\nB,1980-12-25\n", false, std::nullopt, false},
    {"EenVolgordeBlijftOver", "Naam,Datum\nA,03/04/1980\nB,25/12/1980\n", true, Kern::TekstDatumVolgorde::DagMaandJaar,
     true},
    {"NietTeBepalen", "Naam,Datum\nA,03/04/1980\n", true, Kern::TekstDatumVolgorde::DagMaandJaar, false},
    {"GeenDatumkolom", "Naam,Stad\nA,Delft\n", false, std::nullopt, false},
};

class DatumVolgorde : public testing::TestWithParam<DatumGeval> {
};

} // namespace

TEST_P(DatumVolgorde, Opties)
{
    const auto& geval = GetParam();
    TekstPad t;
    ASSERT_TRUE(t.Start(t.Schrijf(u"d.csv"_qs, geval.inhoud)));
    const auto& teksten = t.wizard->Teksten();
    EXPECT_EQ(t.stap().tekstDatumVolgordeMoetBevestigd(), geval.moetBevestigen);
    EXPECT_EQ(t.stap().GekozenDatumVolgorde(), geval.gekozen);
    // The mapping exists in all four cases, even without a date column, although no person can be
    // read then. The chosen order in it must equal the one on the page.
    EXPECT_EQ(t.stap().BouwTekstToewijzing()->DatumVolgorde, geval.gekozen);
    // Without a question the list is empty, so the rows read further down do not exist in these
    // cases.
    if (!geval.moetBevestigen) {
        EXPECT_EQ(t.stap().DatumOpties()->aantal(), 0);
        EXPECT_EQ(t.stap().tekstDatumToelichting(), QString());
        return;
    }
    EXPECT_EQ(t.stap().tekstDatumToelichting(),
              geval.eenOvergebleven ? teksten.ToewijzingDatumEenOvergebleven() : teksten.ToewijzingDatumNietTeBepalen());
    ASSERT_EQ(t.stap().DatumOpties()->aantal(), 3);
    const auto* dmj = static_cast<TekstDatumVolgordeWeergave*>(t.stap().DatumOpties()->Rij(0));
    const auto* mdj = static_cast<TekstDatumVolgordeWeergave*>(t.stap().DatumOpties()->Rij(1));
    EXPECT_EQ(dmj->Volgorde(), Kern::TekstDatumVolgorde::DagMaandJaar);
    EXPECT_TRUE(dmj->isGekozen());
    EXPECT_FALSE(mdj->isGekozen());
    EXPECT_EQ(dmj->label(), teksten.ToewijzingDatumVolgordeNaam(Kern::TekstDatumVolgorde::DagMaandJaar));
    // The expected date is written in the culture of the wizard's texts, as the example on the
    // page is. A fixed English or Dutch month name would tie the test to one language.
    const QString april = teksten.Cultuur().toString(QDate(1980, 4, 3), u"d MMMM yyyy"_qs);
    EXPECT_TRUE(dmj->voorbeeld().startsWith(u"'03/04/1980' \u2192 "_qs + april)) << dmj->voorbeeld().toStdString();
    // Read with the month first, 25/12/1980 would need a month 25. The example then says that the
    // value is unreadable, which shows the user why this order does not fit. The middle dot
    // separates it from the first value.
    if (geval.eenOvergebleven) {
        EXPECT_TRUE(mdj->voorbeeld().contains(u"  \u00B7  '25/12/1980' \u2192 "_qs + teksten.ToewijzingDatumOnleesbaar()))
            << mdj->voorbeeld().toStdString();
    }
}
INSTANTIATE_TEST_SUITE_P(Toewijzing, DatumVolgorde, testing::ValuesIn(DatumGevallen),
                         [](const auto& info) { return std::string(info.param.naam); });

TEST(ToewijzingStap, EenGekozenDatumvolgordeBlijftEnStartEenVoorvertoning)
{
    TekstPad t;
    ASSERT_TRUE(t.Start(t.Schrijf(u"d.csv"_qs, "Naam,Datum\nA,03/04/1980\n")));
    auto* mdj = static_cast<TekstDatumVolgordeWeergave*>(t.stap().DatumOpties()->Rij(1));
    auto* dmj = static_cast<TekstDatumVolgordeWeergave*>(t.stap().DatumOpties()->Rij(0));
    // The options exclude each other: choosing this one clears the other. It also starts a preview
    // immediately, visible in the busy state before anything has been waited for.
    mdj->setIsGekozen(true);
    EXPECT_FALSE(dmj->isGekozen());
    EXPECT_EQ(t.stap().GekozenDatumVolgorde(), Kern::TekstDatumVolgorde::MaandDagJaar);
    EXPECT_EQ(t.wizard->Bezigheid(), WizardBezigheid::Voorvertonen);
    ASSERT_TRUE(t.WachtOpRust());
    // Un-choosing keeps the order; a rebuild keeps it too.
    mdj->setIsGekozen(false);
    EXPECT_EQ(t.stap().GekozenDatumVolgorde(), Kern::TekstDatumVolgorde::MaandDagJaar);
    t.stap().HerbouwTekstKolommen();
    EXPECT_EQ(t.stap().GekozenDatumVolgorde(), Kern::TekstDatumVolgorde::MaandDagJaar);
    // The option is fetched from the list again, so the check does not depend on mdj surviving the
    // rebuild.
    EXPECT_TRUE(static_cast<TekstDatumVolgordeWeergave*>(t.stap().DatumOpties()->Rij(1))->isGekozen());
}

// Choices are kept by column index, not by heading, because the heading itself disappears when the
// header option is switched off. The kind of column 0 and the sign of column 4 both have to
// survive that.
TEST(ToewijzingStap, KolomkeuzesBlijvenPerIndexBijEenHerbouw)
{
    TekstPad t;
    ASSERT_TRUE(t.Start(t.Schrijf(u"p.csv"_qs, Personen)));
    t.Kolom(0)->ZetSoort(S::Notities);
    t.Kolom(4)->setOmkerenTeken(true);
    ASSERT_TRUE(t.WachtOpRust());
    t.stap().setTekstHeeftKopregel(false);
    ASSERT_TRUE(t.WachtOpRust());
    EXPECT_EQ(t.Kolom(0)->Soort(), S::Notities);
    EXPECT_TRUE(t.Kolom(4)->omkerenTeken());
    // With the header off, the former heading line is the first row of data and so the first
    // sample.
    EXPECT_EQ(t.Kolom(0)->voorbeeldwaarden().value(0), u"Naam"_qs);
    const auto toewijzing = t.stap().BouwTekstToewijzing();
    ASSERT_TRUE(toewijzing);
    // The fields are the column index, the kind and whether the sign is inverted. The first and
    // last columns together show that a choice did not slip to a neighbour.
    EXPECT_EQ(toewijzing->Kolommen.front(), (Kern::TekstKolomToewijzing {0, S::Notities, false}));
    EXPECT_EQ(toewijzing->Kolommen.back(), (Kern::TekstKolomToewijzing {4, S::Lengtegraad, true}));
}

// The columns and choices describe the file as it was explored, so a file that has grown since
// cannot be read with them. The file is then rejected as changed, the wizard returns to the source
// step, and the columns and count are cleared.
TEST(ToewijzingStap, EenRegelErbijNaHetVerkennenWijstHetBestandAf)
{
    TekstPad t;
    const QString pad = t.Schrijf(u"p.csv"_qs, Personen);
    ASSERT_TRUE(t.Start(pad));
    t.wizard->ZetStap(WizardStap::Toewijzing);
    t.VoegToe(pad, "Dirk,1970-07-07,07:07,52.0,5.0\n");
    // Changing a kind starts a preview, and that preview is the first read after the line was
    // added. The change is therefore found here and not when the line is appended.
    t.Kolom(0)->ZetSoort(S::Voornaam);
    ASSERT_TRUE(t.WachtOpRust());
    EXPECT_EQ(t.leesFout, Kern::BronLeesFoutException::Gewijzigd);
    EXPECT_EQ(t.wizard->Stap(), WizardStap::Bron);
    EXPECT_FALSE(t.stap().IsTekstPad());
    EXPECT_FALSE(t.wizard->bron()->TekstPijplijnActief);
    EXPECT_EQ(t.stap().Kolommen()->aantal(), 0);
    EXPECT_EQ(t.stap().TekstAantalGelezenPersonen, 0);
}

// A different delimiter is explored from the file itself, unlike a rebuild from kept lines. A file
// that has vanished is therefore noticed and rejected as unreadable.
TEST(ToewijzingStap, EenVerdwenenBestandBijHerverkennenWijstHetAf)
{
    TekstPad t;
    const QString pad = t.Schrijf(u"p.csv"_qs, Personen);
    ASSERT_TRUE(t.Start(pad));
    t.wizard->ZetStap(WizardStap::Toewijzing);
    QFile::remove(pad);
    t.stap().setTekstScheidingIsTab(true);
    ASSERT_TRUE(t.WachtOpRust());
    EXPECT_EQ(t.leesFout, Kern::BronLeesFoutException::NietLeesbaar);
    EXPECT_EQ(t.wizard->Stap(), WizardStap::Bron);
}

// The final read delivers all three persons, including Cor without latitude, whereas the preview
// counts two. Once it succeeds the content belongs to the wizard, the folder names are generated
// and the step stays on the text path.
TEST(ToewijzingStap, DeLaatsteLeesslagGeeftDeInhoudEnDeMapnamen)
{
    TekstPad t;
    QString bronNaam;
    t.wizard->analyse()->GenereerMapnamen = [&](const QString& naam) { bronNaam = naam; };
    ASSERT_TRUE(t.Start(t.Schrijf(u"p.csv"_qs, Personen)));
    t.wizard->ZetStap(WizardStap::Toewijzing);
    auto gelezen = t.stap().BevestigTekstToewijzingEnLeesInhoudAsync();
    // qWaitFor keeps handling events while it waits, so work that is posted back to the UI thread
    // can finish. A plain blocking wait here could hold up the very result it waits for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gelezen.IsKlaar(); }, 10000));
    EXPECT_TRUE(gelezen.Neem());
    ASSERT_NE(t.wizard->Inhoud(), nullptr);
    EXPECT_EQ(t.wizard->Inhoud()->AantalPersonen(), 3);
    EXPECT_EQ(bronNaam, u"Tekst"_qs);
    EXPECT_EQ(t.samenvatting, (std::pair<qint64, qint64> {3, 0}));
    EXPECT_EQ(t.wizard->Bezigheid(), WizardBezigheid::Geen);
    EXPECT_TRUE(t.stap().IsTekstPad());
}

// Content read with a mapping that changed meanwhile must not be used. The step then stays where
// it is, throws the result away and starts a new preview with the current mapping.
TEST(ToewijzingStap, EenSoortWijzigingTijdensDeLaatsteLeesslagHoudtDeStapEnVoorvertoontOpnieuw)
{
    TekstPad t;
    ASSERT_TRUE(t.Start(t.Schrijf(u"p.csv"_qs, Personen)));
    // The gate holds the fake reader until the test opens it, so the change certainly falls within
    // the final read. Gate and counter are shared pointers because the reader keeps its own copies
    // for as long as it runs.
    auto poort = std::make_shared<Poort>();
    auto opruiming = std::make_shared<Wizard::Test::Opruiming>();
    t.wizard->TekstLezer = [poort, opruiming](Kern::Stroom*, const Kern::TekstToewijzing&, qint64,
                                              const Kern::AnnuleringsToken&, Kern::IVoortgang*) {
        poort->Wacht();
        return std::unique_ptr<Kern::IBronInhoud>(std::make_unique<Wizard::Test::NepInhoud>(opruiming));
    };
    t.wizard->ZetStap(WizardStap::Toewijzing);
    ASSERT_TRUE(t.wizard->kanVooruit());
    auto vooruit = t.wizard->VooruitAsync();
    EXPECT_EQ(t.wizard->Bezigheid(), WizardBezigheid::Lezen);
    // A preview is refused while the final read runs.
    t.Kolom(0)->ZetSoort(S::Voornaam);
    EXPECT_EQ(t.wizard->Bezigheid(), WizardBezigheid::Lezen);
    poort->Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return vooruit.IsKlaar(); }, 10000));
    EXPECT_EQ(t.wizard->Stap(), WizardStap::Toewijzing);
    // The reader did return content, but it belonged to the old mapping and so never reaches the
    // wizard.
    EXPECT_EQ(t.wizard->Inhoud(), nullptr);
    // The discarded content is released in the background, so the test waits for it. At least one
    // is asked rather than exactly one, because the new preview goes through the same fake reader
    // and releases its content too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return opruiming->aantal >= 1; }, 5000));
    // Releasing content may take time, so it must not happen on the UI thread.
    EXPECT_FALSE(opruiming->opUiDraad);
    // The new preview read the changed mapping (through the same fake reader).
    ASSERT_TRUE(t.WachtOpRust());
    EXPECT_EQ(t.stap().TekstAantalGelezenPersonen, 0);
    EXPECT_EQ(t.stap().BouwTekstToewijzing()->Kolommen.front().Soort, S::Voornaam);
}

namespace {

// What the reader throws and the error kind reported for it, once for a preview and once for the
// final read. The two differ for a shortage of memory.
struct FoutGeval {
    const char* naam;
    std::function<void()> gooi;
    qint32 voorvertoning;
    qint32 leesslag;
};

// A shortage of memory is named as such by the final read, but a preview reports it as unexpected.
// A read error keeps its own kind in both, and any other exception becomes unexpected.
const FoutGeval FoutGevallen[] = {
    {"GeheugenTekort", [] { throw std::bad_alloc(); }, Kern::BronLeesFoutException::Onverwacht,
     Kern::BronLeesFoutException::GeheugenTekort},
    {"LeesFout",
     [] { throw Kern::BronLeesFoutException(Kern::BronLeesFoutException::Werkbestand, u"kapot"_qs, 0, 0, {}, {}); },
     Kern::BronLeesFoutException::Werkbestand, Kern::BronLeesFoutException::Werkbestand},
    {"AndereFout", [] { throw Kern::OngeldigeBewerkingFout(u"raar"_qs); }, Kern::BronLeesFoutException::Onverwacht,
     Kern::BronLeesFoutException::Onverwacht},
};

class TekstLeesFouten : public testing::TestWithParam<FoutGeval> {
};

} // namespace

TEST_P(TekstLeesFouten, WijzenHetBestandAf)
{
    // Each pass uses a fresh wizard, because a rejection sends it back to the source step and
    // drops the text file.
    for (const bool laatste : {false, true}) {
        SCOPED_TRACE(laatste ? "leesslag" : "voorvertoning");
        TekstPad t;
        ASSERT_TRUE(t.Start(t.Schrijf(u"p.csv"_qs, Personen)));
        t.wizard->ZetStap(WizardStap::Toewijzing);
        // The return type is written out because a bare nullptr would otherwise be deduced as
        // std::nullptr_t. The return itself is not reached, since each case throws first.
        t.wizard->TekstLezer = [gooi = GetParam().gooi](Kern::Stroom*, const Kern::TekstToewijzing&, qint64,
                                                        const Kern::AnnuleringsToken&,
                                                        Kern::IVoortgang*) -> std::unique_ptr<Kern::IBronInhoud> {
            gooi();
            return nullptr;
        };
        if (laatste) {
            // The exception does not come out of the task. Neem gives false, and the error is
            // delivered through the normal rejection.
            auto gelezen = t.stap().BevestigTekstToewijzingEnLeesInhoudAsync();
            ASSERT_TRUE(QTest::qWaitFor([&] { return gelezen.IsKlaar(); }, 10000));
            EXPECT_FALSE(gelezen.Neem());
        } else {
            t.stap().StartTekstPreview();
            ASSERT_TRUE(t.WachtOpRust());
        }
        EXPECT_EQ(t.leesFout, laatste ? GetParam().leesslag : GetParam().voorvertoning);
        EXPECT_EQ(t.wizard->Stap(), WizardStap::Bron);
        EXPECT_FALSE(t.stap().IsTekstPad());
        EXPECT_EQ(t.wizard->Bezigheid(), WizardBezigheid::Geen);
    }
}
INSTANTIATE_TEST_SUITE_P(Toewijzing, TekstLeesFouten, testing::ValuesIn(FoutGevallen),
                         [](const auto& info) { return std::string(info.param.naam); });

// LijstInhoud stands in for the reader's usual content, so the preview has to page through the
// persons and count the usable ones itself.
TEST(ToewijzingStap, EenVoorvertoningZonderWerkbestandTeltDePersonenZelf)
{
    TekstPad t;
    ASSERT_TRUE(t.Start(t.Schrijf(u"p.csv"_qs, Personen)));
    ASSERT_EQ(t.stap().TekstAantalGelezenPersonen, 2);
    t.wizard->TekstLezer = [](Kern::Stroom*, const Kern::TekstToewijzing&, qint64, const Kern::AnnuleringsToken&,
                              Kern::IVoortgang*) {
        auto inhoud = std::make_unique<Kern::Test::LijstInhoud>();
        auto zonderLengte = Kern::Test::Persoon(2, u"Zonder lengte"_qs);
        zonderLengte.Lengtegraad.reset();
        // Persons 1, 4 and 5 count. Number 2 has no longitude and number 3 is made without the
        // data it needs; number 4 has no name, which does not stop a person from being counted.
        inhoud->PersonenLijst = {Kern::Test::Persoon(1, u"Anna"_qs), zonderLengte,
                                 Kern::Test::Persoon(3, u"Zonder alles"_qs, false),
                                 Kern::Test::Persoon(4, {}, true, true), Kern::Test::Persoon(5, u"Bert"_qs)};
        // Fewer per page than the preview asks for: every page is counted.
        inhoud->MaxPagina = 2;
        return std::unique_ptr<Kern::IBronInhoud>(std::move(inhoud));
    };
    t.stap().StartTekstPreview();
    ASSERT_TRUE(t.WachtOpRust());
    // In pages of two, the first page holds one usable person, the second one and the third one.
    // Stopping after the first page would give 1 instead of 3.
    EXPECT_EQ(t.stap().TekstAantalGelezenPersonen, 3);
    EXPECT_EQ(t.stap().tekstPreviewSamenvatting(), t.wizard->Teksten().ToewijzingAantalPersonen(3));
    EXPECT_TRUE(t.stap().TekstMeldingen().isEmpty());
}

// A cancelled preview is not an error of the file: nothing is reported and the text path stays.
// The earlier count of 2 must go, though, because it no longer stands for a finished preview.
TEST(ToewijzingStap, EenGeannuleerdeVoorvertoningToontNul)
{
    TekstPad t;
    ASSERT_TRUE(t.Start(t.Schrijf(u"p.csv"_qs, Personen)));
    ASSERT_EQ(t.stap().TekstAantalGelezenPersonen, 2);
    auto poort = std::make_shared<Poort>();
    t.wizard->TekstLezer = [poort](Kern::Stroom*, const Kern::TekstToewijzing&, qint64,
                                   const Kern::AnnuleringsToken& token,
                                   Kern::IVoortgang*) -> std::unique_ptr<Kern::IBronInhoud> {
        poort->Wacht();
        token.WerpAlsAangevraagd();
        return nullptr;
    };
    t.stap().StartTekstPreview();
    // Cancelling comes before opening the gate, so the token is already set when the reader checks
    // it. The other way round the reader could pass the check and finish normally.
    t.wizard->Annuleer();
    poort->Open();
    ASSERT_TRUE(t.WachtOpRust());
    EXPECT_EQ(t.stap().TekstAantalGelezenPersonen, 0);
    EXPECT_TRUE(t.stap().TekstMeldingen().isEmpty());
    EXPECT_FALSE(t.leesFout.has_value());
    EXPECT_TRUE(t.stap().IsTekstPad());
}

TEST(ToewijzingStap, MeldingregelsKomenUitDeGroepRegel)
{
    TekstPad t;
    ASSERT_TRUE(t.Start(t.Schrijf(u"p.csv"_qs, Personen)));
    const auto regels = t.stap().TekstMeldingen();
    const auto& groepen = t.stap().TekstGroepen();
    // An empty list of groups would make the comparison below pass without comparing anything.
    ASSERT_FALSE(groepen.empty());
    // One line per group and in the same order. The equal counts also show that no extra line
    // precedes them while persons are read.
    ASSERT_EQ(regels.size(), static_cast<qsizetype>(groepen.size()));
    for (std::size_t i = 0; i < groepen.size(); ++i)
        EXPECT_EQ(regels.at(static_cast<qsizetype>(i)), AnalyseStap::GroepRegel(t.wizard->Teksten(), groepen[i]));
}

// Rejecting a file calls a handler that may itself throw. That second error must end up as text on
// the page, and the busy state must still be cleared, or the wizard would stay locked.
TEST(ToewijzingStap, EenFoutBijHetAfwijzenToontZichOpDePagina)
{
    TekstPad t;
    const QString pad = t.Schrijf(u"p.csv"_qs, Personen);
    ASSERT_TRUE(t.Start(pad));
    t.wizard->bron()->ToonLeesFout = [](const Kern::BronLeesFoutException&) {
        throw Kern::OngeldigeBewerkingFout(u"niet te tonen"_qs);
    };
    QFile::remove(pad);
    t.stap().StartTekstPreview();
    ASSERT_TRUE(t.WachtOpRust());
    EXPECT_EQ(t.stap().foutTekst(), u"niet te tonen"_qs);
    EXPECT_EQ(t.wizard->Bezigheid(), WizardBezigheid::Geen);
}

namespace {

// Split at ";" the file has three columns; at "," the header line is one field
// and the data lines four.
const QByteArray PuntkommaPersonen = "Naam;Datum;Breedte\n"
                                     "Anna, van, Jansen;12/03/1980;52,37\n"
                                     "Bert, de, Wit;25/12/1975;51,92\n";

// A choice made halfway through a re-exploration, with the check that belongs to it. Both are
// functions because the columns they touch exist only once a wizard is running.
struct HerverkenningGeval {
    const char* naam;
    // A choice the user makes while the re-exploration runs.
    std::function<void(TekstPad&)> kies;
    // What of that choice the page still shows afterwards.
    std::function<void(const TekstPad&)> controleer;
};

class PreviewTijdensHerverkenning : public testing::TestWithParam<HerverkenningGeval> {};

} // namespace

// A change of the delimiter explores the whole file anew; a choice made before
// that ends must not cancel it. The newest choice wins, and the columns and
// the mapping come from the same split.
TEST_P(PreviewTijdensHerverkenning, DeNieuweSplitsingEnDeNieuwsteKeuzeWinnen)
{
    TekstPad t;
    ASSERT_TRUE(t.Start(t.Schrijf(u"p.csv"_qs, PuntkommaPersonen)));
    ASSERT_TRUE(t.stap().tekstScheidingIsPuntkomma());
    ASSERT_EQ(t.stap().Kolommen()->aantal(), 3);
    t.wizard->ZetStap(WizardStap::Toewijzing);

    auto poort = std::make_shared<Poort>();
    // The hook holds the re-exploration at its start until the gate opens. The choice below is
    // thus certain to be made while the page still shows the old three columns.
    t.stap().VoorHerverkenning = [poort] { poort->Wacht(); };
    t.stap().setTekstScheidingIsKomma(true);
    ASSERT_EQ(t.wizard->Bezigheid(), WizardBezigheid::Verkennen);
    // The old count is of the old split: no final read under it.
    EXPECT_FALSE(t.wizard->kanVooruit());
    GetParam().kies(t);
    EXPECT_EQ(t.wizard->Bezigheid(), WizardBezigheid::Verkennen) << "the choice cancelled the re-exploration";
    poort->Open();
    ASSERT_TRUE(t.WachtOpRust());

    // Split at commas, "Anna, van, Jansen;12/03/1980;52,37" gives four fields: the name in two
    // parts, " Jansen;12/03/1980;52" and "37". Three columns here would mean that the old split
    // had survived.
    ASSERT_EQ(t.stap().Kolommen()->aantal(), 4);
    const auto toewijzing = t.stap().BouwTekstToewijzing();
    ASSERT_TRUE(toewijzing.has_value());
    // The layout in the mapping must be the new delimiter as well. Old columns with a new layout,
    // or the reverse, would read values from the wrong fields.
    EXPECT_EQ(toewijzing->Indeling, Kern::TekstIndeling::MetScheidingsteken(u','));
    for (const auto& kolom : toewijzing->Kolommen)
        EXPECT_LT(kolom.KolomIndex, 4);
    GetParam().controleer(t);
}

// Column 2 exists in both splits, three columns and four, so a kind chosen on the old row can
// carry over by its index. For the date order no check of the choice itself follows: after the
// comma split, the dates sit inside a longer field.
INSTANTIATE_TEST_SUITE_P(
    Keuzes, PreviewTijdensHerverkenning,
    testing::Values(
        HerverkenningGeval {"Kopregel",
                            [](TekstPad& t) { t.stap().setTekstHeeftKopregel(!t.stap().tekstHeeftKopregel()); },
                            [](const TekstPad& t) {
                                // The user's header choice stays; without a header the header line is data.
                                EXPECT_FALSE(t.stap().tekstHeeftKopregel());
                                EXPECT_EQ(t.Kolom(0)->voorbeeldwaarden().value(0), u"Naam;Datum;Breedte"_qs);
                            }},
        HerverkenningGeval {"Veldsoort", [](TekstPad& t) { t.Kolom(2)->ZetSoort(S::Notities); },
                            [](const TekstPad& t) { EXPECT_EQ(t.Kolom(2)->Soort(), S::Notities); }},
        HerverkenningGeval {"Datumvolgorde",
                            [](TekstPad& t) {
                                // An ASSERT inside a lambda leaves just that lambda, so the test
                                // itself goes on after a failure. It does prevent the cast below
                                // from using a row that is not there.
                                ASSERT_EQ(t.stap().DatumOpties()->aantal(), 3);
                                static_cast<TekstDatumVolgordeWeergave*>(t.stap().DatumOpties()->Rij(1))
                                    ->setIsGekozen(true);
                            },
                            [](const TekstPad&) {}}),
    [](const testing::TestParamInfo<HerverkenningGeval>& info) { return std::string(info.param.naam); });

namespace {

// A file, optionally a change to the mapping, and the reason expected as first message. The reason
// is a function of the texts because it is asked in two languages.
struct GeenPersoonGeval {
    const char* naam;
    QByteArray inhoud;
    // What the user then changes on the page; nothing for none.
    std::function<void(TekstPad&)> pasAan;
    // The line that names why no person is read.
    std::function<QString(const Kern::IImportTeksten&)> reden;
};

class WaaromGeenPersoon : public testing::TestWithParam<GeenPersoonGeval> {};

// Builds the expected line from the names of the missing kinds. The order counts, since the names
// are joined into one text: latitude comes before longitude.
QString Ontbreken(const Kern::IImportTeksten& t, std::initializer_list<S> soorten)
{
    QStringList namen;
    for (const S soort : soorten)
        namen.append(t.TekstVeldSoortNaam(soort));
    return t.ToewijzingKolommenOntbreken(namen);
}

} // namespace

// "No person can be read" alone leaves the user guessing: the messages then
// start with the reason, and they change with the mapping.
TEST_P(WaaromGeenPersoon, DeMeldingenNoemenDeReden)
{
    const auto& geval = GetParam();
    TekstPad t;
    ASSERT_TRUE(t.Start(t.Schrijf(u"p.csv"_qs, geval.inhoud)));
    // An empty function means no change. Waiting is needed only after a change, because Start has
    // already finished the first preview.
    if (geval.pasAan) {
        geval.pasAan(t);
        ASSERT_TRUE(t.WachtOpRust());
    }
    const auto& teksten = t.wizard->Teksten();
    EXPECT_EQ(t.stap().TekstAantalGelezenPersonen, 0);
    EXPECT_EQ(t.stap().tekstPreviewSamenvatting(), teksten.ToewijzingGeenPersonen());
    const QStringList meldingen = t.stap().TekstMeldingen();
    ASSERT_FALSE(meldingen.isEmpty());
    EXPECT_EQ(meldingen.front(), geval.reden(teksten));

    // The reason follows the language.
    t.wizard->ZetTeksten(Kern::Taal::KiesVoor(u"de"_qs));
    // The messages are read right after the texts were replaced, without waiting, so the reason
    // has to be rebuilt from the stored result and not by a new preview.
    ASSERT_FALSE(t.stap().TekstMeldingen().isEmpty());
    EXPECT_EQ(t.stap().TekstMeldingen().front(), geval.reden(t.wizard->Teksten()));
    // The current language is set to English at the end, so tests that run later in the same
    // process do not depend on this one.
    Kern::Taal::ZetHuidig(Kern::Taal::Engels());
}

// The cases go from a kind that no column has, through a column the user ignores, to complete
// columns without one usable row and widths that cannot be read. Each needs a different reason,
// since the user has to fix something else.
INSTANTIATE_TEST_SUITE_P(
    Redenen, WaaromGeenPersoon,
    testing::Values(
        GeenPersoonGeval {"GeenDatum", "Naam,Breedtegraad,Lengtegraad\nAnna,52.37,4.89\nBert,51.92,4.48\n", {},
                          [](const Kern::IImportTeksten& t) { return Ontbreken(t, {S::Datum}); }},
        GeenPersoonGeval {"GeenCoordinaten", "Naam,Geboortedatum\nAnna,1980-03-12\nBert,1975-05-03\n", {},
                          [](const Kern::IImportTeksten& t) {
                              return Ontbreken(t, {S::Breedtegraad, S::Lengtegraad});
                          }},
        GeenPersoonGeval {"DatumKolomGenegeerd", Personen,
                          [](TekstPad& t) { t.Kolom(1)->ZetSoort(S::Negeren); },
                          [](const Kern::IImportTeksten& t) { return Ontbreken(t, {S::Datum}); }},
        GeenPersoonGeval {"GeenRijMetAlleDrie",
                          "Naam,Datum,Breedte,Lengte\nAnna,1980-03-12,,\nBert,1975-05-03,,\n",
                          [](TekstPad& t) {
                              // The latitude and longitude cells are all empty, so the kinds are
                              // set by hand rather than left to the guess. All three needed kinds
                              // are then present and the reason must lie in the rows, not in
                              // missing columns.
                              t.Kolom(1)->ZetSoort(S::Datum);
                              t.Kolom(2)->ZetSoort(S::Breedtegraad);
                              t.Kolom(3)->ZetSoort(S::Lengtegraad);
                          },
                          [](const Kern::IImportTeksten& t) { return t.ToewijzingGeenLeesbareRij(); }},
        GeenPersoonGeval {"OnleesbareBreedtes", Personen,
                          [](TekstPad& t) {
                              // The layout is switched first and then the widths are filled in.
                              // "tien" is not a number, so no columns can be made, and that goes
                              // before any remark about missing kinds.
                              t.stap().setTekstScheidingIsVasteBreedte(true);
                              t.stap().setTekstVasteBreedteInvoer(u"tien"_qs);
                          },
                          [](const Kern::IImportTeksten& t) { return t.ToewijzingKolombreedtesOnleesbaar(); }}),
    [](const testing::TestParamInfo<GeenPersoonGeval>& info) { return std::string(info.param.naam); });

// While persons are read, no reason line leads the messages.
TEST(ToewijzingStap, MetGelezenPersonenStaatErGeenRedenBovenaan)
{
    TekstPad t;
    ASSERT_TRUE(t.Start(t.Schrijf(u"p.csv"_qs, Personen)));
    // This makes sure that the situation really is one with persons read; with a count of 0 a
    // reason line would be correct.
    ASSERT_EQ(t.stap().TekstAantalGelezenPersonen, 2);
    for (const QString& regel : t.stap().TekstMeldingen())
        EXPECT_NE(regel, t.wizard->Teksten().ToewijzingGeenLeesbareRij());
}
