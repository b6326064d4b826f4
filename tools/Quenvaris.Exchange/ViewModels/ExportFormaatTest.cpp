/*
 * Checks how HoofdViewModel handles the choice of export format: the list of formats, the
 * separators offered for text, the selection plan and the writer that BouwFormaat returns. The
 * fixture makes a small database in which one value holds a comma, so the advice on separators has
 * a known outcome. Tests choose a format by key or clear the choice, then read the lists and the
 * chosen row back. The separator list stays empty until the text format is chosen or
 * HuidigScheidingsteken is asked for.
 */
#include "ViewModels/testhulp/HoofdVoorTests.h"

#include "ViewModels/ScheidingstekenKeuze.h"

#include "exchange/ZodxInformatie.h"
#include "model/GeselecteerdeBronInhoud.h"
#include "exporting/ZodxExportFormaat.h"
#include "textformats/AafSchrijver.h"
#include "textformats/QuickchartSchrijver.h"
#include "textformats/TekstSchrijver.h"
#include "testsupport/DoelDatabaseBouwer.h"

#include <QAbstractItemModelTester>

using namespace Quenvaris::Exchange;
using namespace Quenvaris::Exchange::Test;
using Kern::Test::DoelDatabaseBouwer;

namespace {

// Collects the keys in list order, so a comparison also checks the order. The model holds plain
// QObject pointers and the cast is unchecked: it holds as long as formaten() has nothing but
// ExportKeuzeRij rows.
std::vector<QString> Sleutels(const HoofdViewModel& hoofd)
{
    std::vector<QString> sleutels;
    for (auto* rij : hoofd.formaten()->Rijen())
        sleutels.push_back(static_cast<ExportKeuzeRij*>(rij)->Keuze().Sleutel);
    return sleutels;
}

std::vector<QChar> Tekens(const HoofdViewModel& hoofd)
{
    std::vector<QChar> tekens;
    for (auto* rij : hoofd.scheidingstekens()->Rijen())
        tekens.push_back(static_cast<ScheidingstekenKeuze*>(rij)->Teken());
    return tekens;
}

// Returns the candidate for a character, or null when the list does not offer it. The row stays
// with the view model, so the tests look it up anew and do not delete it.
ScheidingstekenKeuze* Kandidaat(const HoofdViewModel& hoofd, QChar teken)
{
    for (auto* rij : hoofd.scheidingstekens()->Rijen())
        if (static_cast<ScheidingstekenKeuze*>(rij)->Teken() == teken)
            return static_cast<ScheidingstekenKeuze*>(rij);
    return nullptr;
}

class ExportFormaten : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A tab is in no value and the comma in one: tab is recommended.
        bouwer.VoegPersoonMetRadixToe(QStringLiteral("Anna"), QStringLiteral("Jansen, de"));
        // This value holds none of the three separators, so the count for the comma stays at 1.
        bouwer.VoegPersoonMetRadixToe(QStringLiteral("Bram"), QStringLiteral("Smit"));
        bouwer.Sluit();
        hoofd = MaakHoofd(bouwer.Pad());
    }

    // Declared before hoofd and so destroyed after it: the database is still there while the view
    // model is being torn down.
    DoelDatabaseBouwer bouwer;
    std::unique_ptr<HoofdViewModel> hoofd;
};

} // namespace

TEST_F(ExportFormaten, ZonderKeuzeIsHetUitwisselformaatGekozen)
{
    // Rows and keys must agree in number and order, so a key added to FormaatSleutels without a
    // row fails here.
    EXPECT_EQ(Sleutels(*hoofd), HoofdViewModel::FormaatSleutels());
    ASSERT_TRUE(hoofd->GekozenFormaat().has_value());
    EXPECT_EQ(hoofd->GekozenFormaat()->Sleutel, QStringLiteral("zodx"));
    EXPECT_TRUE(hoofd->isZodxFormaat());
    EXPECT_FALSE(hoofd->isTekstFormaat());
    EXPECT_TRUE(hoofd->kanExporteren());
    EXPECT_EQ(hoofd->scheidingstekens()->aantal(), 0);
}

// Only the exchange format pulls parents along, and only into a selection:
// any other change of format leaves the plan as it is.
TEST_F(ExportFormaten, EenAnderFormaatMaaktAlleenEenNieuwPlanAlsDatIetsVerandert)
{
    // Plans are compared by address and not by content: the test is about whether a new plan was
    // made.
    const auto* alles = hoofd->Selectie();
    ASSERT_NE(alles, nullptr);
    // Ends on zodx on purpose, so that the selection below starts in the format that pulls parents
    // along.
    for (const auto* sleutel : {"aaf", "tekst", "zodx"}) {
        hoofd->KiesFormaat(QString::fromLatin1(sleutel));
        EXPECT_EQ(hoofd->Selectie(), alles) << sleutel << ": everything is everything in every format";
    }

    hoofd->setEenSelectieGekozen(true);
    const auto* metOuders = hoofd->Selectie();
    ASSERT_NE(metOuders, alles);
    hoofd->KiesFormaat(QStringLiteral("aaf"));
    const auto* zonderOuders = hoofd->Selectie();
    EXPECT_NE(zonderOuders, metOuders) << "the exchange format pulled parents along, AAF does not";
    // Neither AAF nor this format pulls parents along, so the plan stays the same one; going back
    // to zodx has to make another.
    hoofd->KiesFormaat(QStringLiteral("quickchart"));
    EXPECT_EQ(hoofd->Selectie(), zonderOuders);
    hoofd->KiesFormaat(QStringLiteral("zodx"));
    EXPECT_NE(hoofd->Selectie(), zonderOuders);
}

TEST_F(ExportFormaten, EenTaalwisselBehoudtDeKeuzeEnHernoemtAlleVier)
{
    hoofd->KiesFormaat(QStringLiteral("quickchart"));
    hoofd->KiesTaal(QStringLiteral("nl"));

    const auto& nl = Teksten::ExchangeTaal::VoorCode(QStringLiteral("nl"));
    ASSERT_EQ(hoofd->formaten()->aantal(), 4);
    for (auto* rij : hoofd->formaten()->Rijen()) {
        const auto& keuze = static_cast<ExportKeuzeRij*>(rij)->Keuze();
        // FormaatNaam gives an optional; a key for which the table has no name is expected to show
        // as an empty name.
        EXPECT_EQ(keuze.Naam, nl.FormaatNaam(keuze.Sleutel).value_or(QString()));
        EXPECT_EQ(keuze.Toelichting, nl.FormaatToelichting(keuze.Sleutel));
        // Without this the test would also pass if the Dutch table simply repeated the English
        // explanations.
        EXPECT_NE(keuze.Toelichting, Engels().FormaatToelichting(keuze.Sleutel));
    }
    ASSERT_TRUE(hoofd->GekozenFormaat().has_value());
    EXPECT_EQ(hoofd->GekozenFormaat()->Sleutel, QStringLiteral("quickchart"));
    // Compares pointers: the chosen row must be the very object in the list now, not one left from
    // before the change of language. Row 3 is the fourth and last, quickchart.
    EXPECT_EQ(hoofd->gekozenFormaat(), hoofd->formaten()->Rij(3));
    hoofd->KiesTaal(QStringLiteral("en"));
}

TEST_F(ExportFormaten, HetTekstformaatToontDeKandidatenMetDeAanbevolenGekozen)
{
    hoofd->KiesFormaat(QStringLiteral("tekst"));

    // The order counts too. Tab and semicolon occur in no value and the comma in one, yet the
    // comma is still offered, just not recommended.
    EXPECT_EQ(Tekens(*hoofd), (std::vector<QChar> {u'\t', u';', u','}));
    ASSERT_NE(hoofd->gekozenScheidingsteken(), nullptr);
    EXPECT_EQ(hoofd->gekozenScheidingsteken()->Teken(), QChar(u'\t'));
    EXPECT_TRUE(hoofd->gekozenScheidingsteken()->isAanbevolen());
    const auto* komma = Kandidaat(*hoofd, u',');
    ASSERT_NE(komma, nullptr);
    EXPECT_FALSE(komma->isAanbevolen());
    EXPECT_EQ(komma->naam(), Engels().ScheidingstekenNaam(u','));
    // The 1 is the number of values with a comma, and the text beside it is the value given as
    // example.
    EXPECT_EQ(komma->gevolg(), Engels().ScheidingstekenGevolg(1, QStringLiteral("Jansen, de")));
    EXPECT_EQ(komma->aanbevolenLabel(), Engels().Aanbevolen());
}

TEST_F(ExportFormaten, EenGekozenKommaBlijftZolangHetEenKandidaatIs)
{
    hoofd->KiesFormaat(QStringLiteral("tekst"));
    hoofd->setGekozenScheidingsteken(Kandidaat(*hoofd, u','));

    // Goes to a selection and back with a recalculation in between. If the advice were applied
    // again on the way, the choice would fall back to tab and the checks below would fail.
    hoofd->setEenSelectieGekozen(true);
    hoofd->HerbereekSelectie();
    hoofd->setAllesExporteren(true);

    ASSERT_EQ(hoofd->scheidingstekens()->aantal(), 3);
    ASSERT_NE(hoofd->gekozenScheidingsteken(), nullptr);
    EXPECT_EQ(hoofd->gekozenScheidingsteken()->Teken(), QChar(u','));
    EXPECT_EQ(hoofd->HuidigScheidingsteken(), QChar(u','));
}

TEST_F(ExportFormaten, DeTekstschrijverKrijgtHetAdviesOokZonderDatHetBerekendIs)
{
    hoofd->setGekozenFormaat(nullptr);
    // Has to come before the next call: HuidigScheidingsteken works out the candidates itself,
    // after which the list holds 3.
    EXPECT_EQ(hoofd->scheidingstekens()->aantal(), 0);

    EXPECT_EQ(hoofd->HuidigScheidingsteken(), QChar(u'\t'));
    EXPECT_EQ(hoofd->scheidingstekens()->aantal(), 3);
}

TEST(ExportZonderBron, ZonderIetsOmTeOnderzoekenIsHetScheidingstekenTab)
{
    QTemporaryDir map;
    // The file is not created, so there is no source to examine. Tab is then the answer without
    // any candidate behind it, and MaakExportBron gives null.
    auto hoofd = MaakHoofd(map.filePath(QStringLiteral("bestaat-niet.db")));
    hoofd->KiesFormaat(QStringLiteral("tekst"));

    EXPECT_EQ(hoofd->scheidingstekens()->aantal(), 0);
    EXPECT_EQ(hoofd->gekozenScheidingsteken(), nullptr);
    EXPECT_EQ(hoofd->HuidigScheidingsteken(), QChar(u'\t'));
    EXPECT_EQ(hoofd->MaakExportBron(), nullptr);
}

namespace {

// One case for BouwFormaat. No sleutel means that the choice is cleared; an empty isSoort means
// that no writer may come back.
struct FormaatGeval {
    const char* naam;
    std::optional<QString> sleutel;
    std::function<bool(Kern::IExportFormaat*)> isSoort;
};

// Joins the database fixture to the parameters: the first base brings SetUp and hoofd, the second
// GetParam.
class BouwFormaatPerSleutel : public ExportFormaten, public ::testing::WithParamInterface<FormaatGeval> {};

// Makes a check on the actual class of the writer. The dynamic_cast gives null for another class,
// so a writer of the wrong format fails the test.
template <class T> std::function<bool(Kern::IExportFormaat*)> Is()
{
    return [](Kern::IExportFormaat* f) { return dynamic_cast<T*>(f) != nullptr; };
}

} // namespace

TEST_P(BouwFormaatPerSleutel, GeeftDeSchrijverVanHetGekozenFormaat)
{
    if (GetParam().sleutel)
        hoofd->KiesFormaat(*GetParam().sleutel);
    else
        hoofd->setGekozenFormaat(nullptr);

    const auto formaat = hoofd->BouwFormaat();
    // An empty std::function counts as false. The fixture starts with zodx chosen, so the unknown
    // key xml must not leave that choice standing, or a writer would come back here.
    if (!GetParam().isSoort) {
        EXPECT_EQ(formaat, nullptr);
        return;
    }
    ASSERT_NE(formaat, nullptr);
    EXPECT_TRUE(GetParam().isSoort(formaat.get()));
}

// The last argument turns naam into the end of the test name, so the names must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, BouwFormaatPerSleutel,
    ::testing::Values(FormaatGeval {"Zodx", QStringLiteral("zodx"), Is<Kern::ZodxExportFormaat>()},
                      FormaatGeval {"Aaf", QStringLiteral("aaf"), Is<Kern::AafSchrijver>()},
                      FormaatGeval {"Tekst", QStringLiteral("tekst"), Is<Kern::TekstSchrijver>()},
                      FormaatGeval {"Quickchart", QStringLiteral("quickchart"), Is<Kern::QuickchartSchrijver>()},
                      FormaatGeval {"Geen", std::nullopt, {}},
                      FormaatGeval {"OnbekendeSleutel", QStringLiteral("xml"), {}}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST_F(ExportFormaten, EenLinkDieNietOpentNoemtHetAdres)
{
    // With no opener the link cannot be opened. The error is still empty before the command, which
    // shows that the text below comes from the attempt.
    hoofd->LinkOpener = nullptr;
    EXPECT_TRUE(hoofd->zodxLinkFout().isEmpty());

    hoofd->openZodxInformatieCommand()->voerUit();

    EXPECT_TRUE(hoofd->zodxLinkMislukt());
    EXPECT_EQ(hoofd->zodxLinkFout(), Kern::Taal::Engels().ZodxInformatieOpenenMislukt(Kern::ZodxInformatie::Adres()));
}

TEST_F(ExportFormaten, DeLijstenDoorstaanDeModeltester)
{
    // The testers are attached before the changes, so they see the inserts and resets that follow
    // and stop the run at the first broken model rule.
    QAbstractItemModelTester formaten(hoofd->formaten(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester tekens(hoofd->scheidingstekens(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    hoofd->KiesFormaat(QStringLiteral("tekst"));
    hoofd->KiesTaal(QStringLiteral("de"));
    Herlaad(*hoofd);
    // Called for its effect and not its result: it makes sure that the separator candidates have
    // been worked out while the tester watches.
    hoofd->HuidigScheidingsteken();
    hoofd->KiesTaal(QStringLiteral("en"));
    EXPECT_EQ(hoofd->formaten()->aantal(), 4);
}
