// Every page of the main window, the hosted wizard's pages included, at the
// window's smallest and its first size, in each language: every text can be
// read (it lies in the page's room or in a scroll area that shows a scroll
// bar and moves), no label is cut short, every button has room around its
// label, and Back and Next stand in one place on every page.

#include "Views/MasterWachtwoordDialog.h"
#include "Views/PincodeInvoerDialog.h"
#include "Views/testhulp/DialoogVoorTests.h"
#include "Views/testhulp/HoofdWeergaveVoorTests.h"

#include "testhulp/ElkePagina.h"

#include "testhulp/PassendeWeergave.h"

#include <gtest/gtest.h>

namespace Quenvaris::Exchange {
namespace {

using Stap = HoofdViewModel::ExportStap;

// The source and format step counts as three pages, because the chosen format changes what it
// shows. ToonPagina handles the values up to ExportVerslag by name and sends the rest, from
// Programma on, to the hosted wizard in its default branch. A new export page therefore needs a
// case of its own there.
enum class Pagina {
    Start,
    BronFormaatTekst,
    BronFormaatPerSoort,
    BronFormaatPerKaart,
    Selectie,
    ExportVerslag,
    Programma,
    Bron,
    Toewijzing,
    Analyse,
    Pincodes,
    Vragensteller,
    Doel,
    Uitvoeren,
};

struct PaginaNaam {
    Pagina pagina;
    const char* naam;
};

// The table drives the test cases, so a page that is in the enum but not here is not tested. Each
// name becomes part of a test name and has to be unique.
constexpr PaginaNaam Paginas[] = {
    {Pagina::Start, "Start"},
    {Pagina::BronFormaatTekst, "BronFormaatTekst"},
    {Pagina::BronFormaatPerSoort, "BronFormaatPerSoort"},
    {Pagina::BronFormaatPerKaart, "BronFormaatPerKaart"},
    {Pagina::Selectie, "Selectie"},
    {Pagina::ExportVerslag, "ExportVerslag"},
    {Pagina::Programma, "WizardProgramma"},
    {Pagina::Bron, "WizardBron"},
    {Pagina::Toewijzing, "WizardToewijzing"},
    {Pagina::Analyse, "WizardAnalyse"},
    {Pagina::Pincodes, "WizardPincodes"},
    {Pagina::Vragensteller, "WizardVragensteller"},
    {Pagina::Doel, "WizardDoel"},
    {Pagina::Uitvoeren, "WizardUitvoeren"},
};

// One combination of page, window size and language.
struct Geval {
    PaginaNaam pagina;
    QSize grootte;
    const char* taal;
};

// Gives names such as Start_720x560_nl. GoogleTest takes only letters, digits and underscores in
// them, and no name twice.
std::string GevalNaam(const ::testing::TestParamInfo<Geval>& info)
{
    return std::string(info.param.pagina.naam) + "_" + std::to_string(info.param.grootte.width()) + "x" +
        std::to_string(info.param.grootte.height()) + "_" + info.param.taal;
}

// Crosses the 14 pages with 2 sizes and 4 languages, which makes 112 cases.
std::vector<Geval> AlleGevallen()
{
    std::vector<Geval> gevallen;
    for (const auto& pagina : Paginas)
        for (const QSize grootte : {QSize(720, 560), QSize(860, 760)})
            for (const char* taal : {"nl", "en", "de", "fr"})
                gevallen.push_back({pagina, grootte, taal});
    return gevallen;
}

// Buttons whose design gives a narrow padding: the expand signs of the tree,
// and a section's header, which shows no frame.
const QSet<QString> SmalleKnoppen {QStringLiteral("UitklapKnop"), QStringLiteral("ZonderMapUitklapKnop"),
                                   QStringLiteral("InklapKop")};
// Values shown in a room of a fixed width, cut at the end of their line by design.
const QSet<QString> IngekorteWaarden {QStringLiteral("Voorbeeldwaarde")};
// Room left and right of a button's label, so no label touches the button's edge.
constexpr qreal Zijruimte = 12;

// Adds to the base fixture what both page tests need: a fuller protected folder, a choice of
// language by code, and the way to each page.
class PaginaPassing : public Test::HoofdWeergaveTest {
protected:
    // A person right in the protected folder, so that the opened folder
    // shows persons beside its subfolder.
    void VulAan() override
    {
        bouwer.VoegPersoonMetRadixToe(QStringLiteral("Bea"), QStringLiteral("Beveiligd"), v.Beveiligd);
    }

    // A code other than nl, de or fr gives English, so a mistyped code does not fail here.
    void ZetTaal(const QString& code)
    {
        if (code == QLatin1String("nl"))
            hoofd->setIsNederlands(true);
        else if (code == QLatin1String("de"))
            hoofd->setIsDuits(true);
        else if (code == QLatin1String("fr"))
            hoofd->setIsFrans(true);
        else
            hoofd->setIsEngels(true);
        Vernieuw();
    }

    // The wizard's view, once the main window has loaded it.
    QQuickItem* WizardWeergave()
    {
        // Null means that there is no loader, or that it had no item after ten seconds. The result
        // of the wait can be dropped because the last line then gives null by itself; callers
        // assert on it.
        auto* lader = Zoek("WizardLader");
        if (!lader)
            return nullptr;
        (void)QTest::qWaitFor([&] { return lader->property("item").value<QQuickItem*>() != nullptr; }, 10000);
        return lader->property("item").value<QQuickItem*>();
    }

    // Shows the page of the case; for the wizard's pages also its view.
    void ToonPagina(Pagina pagina)
    {
        // Start needs no step, so it keeps what the loaded window shows. A failed ASSERT in this
        // method leaves only this method, which is why the caller asks for HasFatalFailure
        // afterwards.
        switch (pagina) {
        case Pagina::Start:
            return;
        case Pagina::BronFormaatTekst:
            NaarExportStap(Stap::BronFormaat);
            hoofd->setGekozenFormaat(Formaat(QStringLiteral("tekst")));
            break;
        case Pagina::BronFormaatPerSoort:
        case Pagina::BronFormaatPerKaart:
            // Both pages share the format and the choice for another program; they differ only in
            // the setter that picks per kind or per card. The wait lets the loading of the cards
            // end, so that the page is not measured half filled.
            NaarExportStap(Stap::BronFormaat);
            hoofd->setGekozenFormaat(Formaat(QStringLiteral("zodx")));
            hoofd->setIsAnderProgramma(true);
            if (pagina == Pagina::BronFormaatPerSoort)
                hoofd->setIsPerKaartsoort(true);
            else
                hoofd->setIsPerKaart(true);
            (void)QTest::qWaitFor([&] { return !hoofd->huizenSysteemKaartenLaden(); }, 5000);
            break;
        case Pagina::Selectie:
            NaarExportStap(Stap::Selectie);
            hoofd->setEenSelectieGekozen(true);
            // The PIN goes straight to the view model, without a dialog. The folder has to be
            // unlocked and the view refreshed before it is expanded, or its contents would not be
            // there to measure.
            ASSERT_EQ(hoofd->ProbeerMapPincode(v.Beveiligd, QStringLiteral("1234")).Status,
                      Kern::PincodeControleStatus::Juist);
            Vernieuw();
            Quenvaris::Exchange::Test::Map(*hoofd, v.Beveiligd)->setIsUitgeklapt(true);
            hoofd->setZonderMapUitgeklapt(true);
            break;
        case Pagina::ExportVerslag:
            // Put in place before the move to the Uitvoeren step, so that the step finds it. It
            // runs no export: it shows a report with a fixed path and one extra line, and returns
            // a task that has already ended with true.
            hoofd->ExportUitvoerder = [this] {
                hoofd->ToonVerslag(QStringLiteral("/tmp/quenvaris-export.zodx"), {}, {QStringLiteral("Extra")});
                return Wizard::Taak<bool>::Klaar(true);
            };
            hoofd->setAllesExporteren(true);
            NaarExportStap(Stap::Uitvoeren);
            break;
        default: {
            // The wizard and its view are there only after this choice, hence the two assertions
            // before either is used. The data for all pages is filled in before the step is set.
            hoofd->KiesImporteren();
            ASSERT_NE(hoofd->Wizard(), nullptr);
            ASSERT_NE(WizardWeergave(), nullptr);
            auto& wizard = *hoofd->Wizard();
            Wizard::Test::VulVoorElkePagina(wizard, Wizard::Test::VollePaginas);
            const std::pair<Pagina, Wizard::WizardStap> stappen[] = {
                {Pagina::Programma, Wizard::WizardStap::Programma},
                {Pagina::Bron, Wizard::WizardStap::Bron},
                {Pagina::Toewijzing, Wizard::WizardStap::Toewijzing},
                {Pagina::Analyse, Wizard::WizardStap::Analyse},
                {Pagina::Pincodes, Wizard::WizardStap::Pincodes},
                {Pagina::Vragensteller, Wizard::WizardStap::Vragensteller},
                {Pagina::Doel, Wizard::WizardStap::Doel},
                {Pagina::Uitvoeren, Wizard::WizardStap::Uitvoeren},
            };
            // A page without an entry in the table above would leave the wizard on its current
            // step without any failure, so a new wizard page needs a line there.
            for (const auto& [p, stap] : stappen)
                if (p == pagina)
                    wizard.ZetStap(stap);
            // Refreshed first, so that the sections of the new step can be found; the refresh at
            // the end of the method then lays them out opened.
            Vernieuw();
            // The sections the user can open, opened.
            for (auto* sectie : ZoekAlle("MeldingenSectie"))
                sectie->setProperty("open", true);
            for (auto* sectie : ZoekAlle("WaarschuwingenSectie"))
                sectie->setProperty("open", true);
            break;
        }
        }
        Vernieuw();
    }
};

// Only the table test takes a parameter; the plain TEST_F further down uses PaginaPassing without
// one.
class PaginaPassingTabel : public PaginaPassing, public ::testing::WithParamInterface<Geval> {};

TEST_P(PaginaPassingTabel, EveryTextCanBeReadAndEveryButtonFitsItsLabel)
{
    const Geval& geval = GetParam();
    ASSERT_NE(Laad(geval.grootte), nullptr);
    // The language is set before the page is shown, so the page is reached with its final texts.
    ZetTaal(QLatin1String(geval.taal));
    ToonPagina(geval.pagina.pagina);
    if (HasFatalFailure())
        return;
    // Twice: a layout that settles late shows only after a second pass.
    Vernieuw();

    // Findings are collected over all parts and reported together, each with the part it came
    // from, so one run shows everything that does not fit.
    QStringList bevindingen;
    for (const char* deel : {"Kopbalk", "SchermGebied", "Voetbalk"}) {
        auto* item = Zoek(deel);
        ASSERT_NE(item, nullptr) << deel;
        for (const auto& bevinding : Wizard::Test::NietTeLezen(item, IngekorteWaarden))
            bevindingen << QLatin1String(deel) + QStringLiteral(": ") + bevinding;
    }
    // Unlike the three parts above, this area may be absent or hidden on a page, and that is no
    // failure.
    if (auto* gebied = Zoek("PaginaGebied"); gebied && Zichtbaar(gebied))
        for (const auto& bevinding : Wizard::Test::NietTeLezen(gebied, IngekorteWaarden))
            bevindingen << QStringLiteral("PaginaGebied: ") + bevinding;
    bevindingen << Wizard::Test::KrappeKnoppen(m_view.get(), Zijruimte, SmalleKnoppen);
    EXPECT_TRUE(bevindingen.isEmpty()) << bevindingen.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Gevallen, PaginaPassingTabel, ::testing::ValuesIn(AlleGevallen()), GevalNaam);

// Back and Next keep one place and one size on the wizard's pages and on the
// export's steps, in every language and at both sizes.
TEST_F(PaginaPassing, BackAndNextStandInOnePlaceOnEveryPage)
{
    ASSERT_NE(Laad(), nullptr);
    for (const QSize grootte : {QSize(720, 560), QSize(860, 760)}) {
        ZetGrootte(grootte);
        for (const char* taal : {"nl", "en", "de", "fr"}) {
            ZetTaal(QLatin1String(taal));
            hoofd->Terug();
            // A new list for each size and language, because labels differ in length and only
            // places within one such round are compared.
            std::vector<std::pair<QString, std::pair<QRectF, QRectF>>> plekken;
            // Several items can bear the same name, so it takes the visible one, and the last if
            // there are more. Scene coordinates make buttons with different parents comparable. A
            // failed ASSERT leaves only the lambda, and that page is then not noted.
            const auto noteer = [&](const QString& waar, const char* terug, const char* vooruit) {
                Vernieuw();
                QQuickItem* t = nullptr;
                QQuickItem* n = nullptr;
                for (auto* item : ZoekAlle(terug))
                    t = Zichtbaar(item) ? item : t;
                for (auto* item : ZoekAlle(vooruit))
                    n = Zichtbaar(item) ? item : n;
                ASSERT_NE(t, nullptr) << waar.toStdString();
                ASSERT_NE(n, nullptr) << waar.toStdString();
                plekken.push_back({waar, {t->mapRectToScene(QRectF(0, 0, t->width(), t->height())),
                                          n->mapRectToScene(QRectF(0, 0, n->width(), n->height()))}});
            };
            NaarExportStap(Stap::BronFormaat);
            noteer(QStringLiteral("export step 1"), "VorigeKnop", "VolgendeKnop");
            NaarExportStap(Stap::Selectie);
            noteer(QStringLiteral("export step 2"), "VorigeKnop", "VolgendeKnop");
            hoofd->Terug();
            hoofd->KiesImporteren();
            ASSERT_NE(WizardWeergave(), nullptr);
            for (const auto stap : {Wizard::WizardStap::Programma, Wizard::WizardStap::Doel,
                                    Wizard::WizardStap::Uitvoeren}) {
                // The wizard's buttons have other object names than the export's but go into the
                // same list, so they are held to the same place and size.
                hoofd->Wizard()->ZetStap(stap);
                noteer(QStringLiteral("import step %1").arg(static_cast<int>(stap)), "TerugKnop", "VooruitKnop");
            }
            hoofd->Terug();
            // The first entry, export step 1, is the measure for the others and is also compared
            // with itself. With an empty list the loop does not run, so front() is never called on
            // one.
            for (const auto& [waar, rechthoeken] : plekken) {
                EXPECT_EQ(rechthoeken.first, plekken.front().second.first)
                    << "Back on " << waar.toStdString() << " in " << taal << " at " << grootte.width();
                EXPECT_EQ(rechthoeken.second, plekken.front().second.second)
                    << "Next on " << waar.toStdString() << " in " << taal << " at " << grootte.width();
            }
        }
    }
}

// The unlock dialogs, as they first show and after a wrong PIN or password,
// in each language.
class DialoogPassing : public Test::DialoogTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Renders the window before measuring it. Unlike the pages, the dialogs get no exceptions for
    // shortened values or narrow buttons.
    void Controleer(QQuickWindow& venster, const char* wanneer)
    {
        venster.grabWindow();
        QStringList bevindingen = Wizard::Test::NietTeLezen(venster.contentItem());
        bevindingen << Wizard::Test::KrappeKnoppen(venster.contentItem(), Zijruimte);
        EXPECT_TRUE(bevindingen.isEmpty()) << wanneer << ":\n" << bevindingen.join(QLatin1Char('\n')).toStdString();
    }
};

TEST_P(DialoogPassing, EveryTextCanBeReadAndEveryButtonFitsItsLabel)
{
    const QString taal = QLatin1String(GetParam());
    // All four flags are set, and exactly one comparison is true for each of the test's codes.
    hoofd->setIsNederlands(taal == QLatin1String("nl"));
    hoofd->setIsDuits(taal == QLatin1String("de"));
    hoofd->setIsFrans(taal == QLatin1String("fr"));
    hoofd->setIsEngels(taal == QLatin1String("en"));
    {
        const auto map = hoofd->ZoekBeveiligingsMap(v.Beveiligd);
        ASSERT_TRUE(map.has_value());
        PincodeInvoerDialog dialoog(engine, *hoofd, *map, hoofd->heeftMasterwachtwoord());
        dialoog.Toon(&eigenaar);
        Quenvaris::Exchange::Test::Toon(*dialoog.Venster());
        Controleer(*dialoog.Venster(), "PIN dialog");
        // This folder opens with 1234 elsewhere in the tests, so 9999 is wrong. The hook is not
        // replaced here, so the dialog's own check gives the answer.
        Quenvaris::Exchange::Test::Typ(*dialoog.Venster(), QStringLiteral("9999"));
        Quenvaris::Exchange::Test::Toets(*dialoog.Venster(), Qt::Key_Return);
        (void)QTest::qWaitFor([&] { return Quenvaris::Exchange::Test::Zichtbaar(*dialoog.Venster(), "FoutText"); }, 5000);
        Controleer(*dialoog.Venster(), "PIN dialog after a wrong PIN");
        dialoog.Venster()->close();
    }
    {
        MasterWachtwoordDialog dialoog(engine, *hoofd, v.Beveiligd, QStringLiteral("Prive"));
        dialoog.Toon(&eigenaar);
        Quenvaris::Exchange::Test::Toon(*dialoog.Venster());
        Controleer(*dialoog.Venster(), "master password dialog");
        Quenvaris::Exchange::Test::Typ(*dialoog.Venster(), QStringLiteral("fout"));
        Quenvaris::Exchange::Test::Toets(*dialoog.Venster(), Qt::Key_Return);
        QTest::qWait(200);
        Controleer(*dialoog.Venster(), "master password dialog after a wrong password");
        dialoog.Venster()->close();
    }
}

// Without a name function GoogleTest numbers the cases, so 0 is nl and 3 is fr.
INSTANTIATE_TEST_SUITE_P(Talen, DialoogPassing, ::testing::Values("nl", "en", "de", "fr"));

} // namespace
} // namespace Quenvaris::Exchange
