/*
 * Exercises the time-zone notice through both of its entries: nothing shown when the newer data is
 * loaded, a refused missing owner, the trace line of the forgiving entry, and the look, language
 * and closing of a shown window. Tests that show a notice make their own owner window and look for
 * notices among the application's top-level windows, so one left open by an earlier test would be
 * found by the next. The callback is counted, not flagged, so that a second call would fail a test
 * just as a missing one does.
 */
#include "Host/TzdbMelding.h"

#include "testhulp/Schermafdruk.h"

#include "basis/Fouten.h"
#include "testsupport/ArgumentFouten.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/SpoorOpvanger.h"
#include "texts/Taal.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gmock/gmock.h>

using namespace Wizard;
using Kern::TzdbStatus;

namespace {

// Sets the current language for one test and puts the old one back.
class MetTaal {
public:
    // The old table is bound in the initialiser list, before the body replaces it; read any later,
    // it would be the new one. Only a reference is kept, so both tables must outlive this object.
    explicit MetTaal(const Kern::IImportTeksten& teksten) : m_vorige(Kern::Taal::Huidig()) { Kern::Taal::ZetHuidig(teksten); }
    ~MetTaal() { Kern::Taal::ZetHuidig(m_vorige); }

private:
    const Kern::IImportTeksten& m_vorige;
};

// Counts visible windows only, so a notice that is closed but not yet deleted is already gone for
// the tests.
QList<QWindow*> Meldingen()
{
    QList<QWindow*> gevonden;
    for (QWindow* venster : QGuiApplication::topLevelWindows())
        if (venster->objectName() == QStringLiteral("tzdbMelding") && venster->isVisible())
            gevonden << venster;
    return gevonden;
}

std::unique_ptr<QQuickWindow> MaakEigenaar()
{
    auto eigenaar = std::make_unique<QQuickWindow>();
    eigenaar->setGeometry(100, 80, 900, 700);
    eigenaar->show();
    return eigenaar;
}

TEST(TzdbMelding, ToontNietsAlsDeNieuwereZonedataGeladenIs)
{
    const auto eigenaar = MaakEigenaar();
    int klaar = 0;

    EXPECT_EQ(TzdbMelding::ToonAlsNodig(eigenaar.get(), TzdbStatus::Uitgebreid, [&] { ++klaar; }), nullptr);

    // No event loop runs between the call and this check, so the callback must have run inside the
    // call.
    EXPECT_EQ(klaar, 1);
    EXPECT_TRUE(Meldingen().isEmpty());
}

TEST(TzdbMelding, ZonderEigenaarFaaltHetEnToonVeiligSchrijftEenSpoorregel)
{
    EXPECT_THAT([] { TzdbMelding::ToonAlsNodig(nullptr, TzdbStatus::Ontbreekt); },
                Kern::Test::FaaltOpArgument<Kern::ArgumentNullFout>("eigenaar"));
    // The overload without a status has to refuse a missing owner as well, whatever data is loaded
    // where the test runs.
    EXPECT_THAT([] { TzdbMelding::ToonAlsNodig(nullptr); },
                Kern::Test::FaaltOpArgument<Kern::ArgumentNullFout>("eigenaar"));

    Kern::Test::SpoorOpvanger spoor;
    int klaar = 0;
    EXPECT_EQ(TzdbMelding::ToonVeilig(nullptr, TzdbStatus::Onleesbaar, [&] { ++klaar; }), nullptr);

    // A caller that waits for the callback would hang if a failed notice did not run it.
    EXPECT_EQ(klaar, 1);
    ASSERT_EQ(spoor.Regels().size(), 1);
    // Only the start is compared; what follows the type name is the failure's own message.
    EXPECT_THAT(spoor.Regels().front().toStdString(),
                ::testing::StartsWith("[Tzdb] De melding over het ontbrekende zoneinfo64.res kon niet getoond worden: "
                                      "ArgumentNullFout: "));
    EXPECT_TRUE(Meldingen().isEmpty());
}

// The parameter is a status with an index into the list of languages.
class TzdbMeldingGetoond : public ::testing::TestWithParam<std::tuple<TzdbStatus, int>> {};

TEST_P(TzdbMeldingGetoond, EenModaalVensterInDeHuidigeTaalMetDeMaten)
{
    const auto [status, taal] = GetParam();
    const Kern::IImportTeksten& teksten = *Kern::Taal::Alle().at(taal);
    // Declared before the owner window, so it is destroyed after it: the old language returns once
    // the owner is gone.
    MetTaal metTaal(teksten);
    const auto eigenaar = MaakEigenaar();
    int klaar = 0;

    QQuickWindow* melding = TzdbMelding::ToonAlsNodig(eigenaar.get(), status, [&] { ++klaar; });

    ASSERT_NE(melding, nullptr);
    // Exactly one notice is visible, and it is the window that was returned.
    ASSERT_EQ(Meldingen(), QList<QWindow*>{melding});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(melding));
    auto* tekst = melding->findChild<QQuickItem*>(QStringLiteral("tzdbTekst"));
    auto* knop = melding->findChild<QQuickItem*>(QStringLiteral("tzdbSluiten"));
    ASSERT_NE(tekst, nullptr);
    ASSERT_NE(knop, nullptr);
    EXPECT_EQ(melding->title(), teksten.VensterTitel());
    EXPECT_EQ(tekst->property("text").toString(), teksten.TzdbOntbreekt());
    EXPECT_EQ(knop->property("text").toString(), teksten.Sluiten());
    EXPECT_EQ(melding->modality(), Qt::WindowModal);
    EXPECT_EQ(melding->transientParent(), eigenaar.get());

    // 520 wide and as high as its content, which it cannot be made other than.
    EXPECT_TRUE(QTest::qWaitFor([&] { return melding->height() > 100; }, 2000));
    EXPECT_EQ(melding->width(), 520);
    // A minimum and maximum equal to the size leave the user nothing to resize.
    EXPECT_EQ(melding->minimumSize(), melding->size());
    EXPECT_EQ(melding->maximumSize(), melding->size());
    const QPointF tekstHoek = tekst->mapToScene(QPointF(0, 0));
    const QPointF knopHoek = knop->mapToScene(QPointF(knop->width(), knop->height()));
    // The margins are 20 on each side: the text starts at 20 and is 520 - 2 * 20 = 480 wide, and
    // the button ends at 520 - 20 = 500.
    EXPECT_EQ(tekstHoek, QPointF(20, 20));
    EXPECT_EQ(tekst->width(), 480);
    EXPECT_GT(tekst->height(), tekst->property("font").value<QFont>().pixelSize());
    EXPECT_EQ(knopHoek.x(), 500);
    EXPECT_EQ(knopHoek.y(), melding->height() - 20);
    EXPECT_GE(knop->width(), 96);
    EXPECT_GE(knop->y() - (tekst->y() + tekst->height()), 16);
    // The notice is centred on the owner wherever that really stands. An owner at x 100 and 900
    // wide has its middle at 550, which puts the notice at 550 - 260 = 290.
    EXPECT_EQ(melding->x() + melding->width() / 2, eigenaar->x() + eigenaar->width() / 2);

    EXPECT_EQ(klaar, 0);
    // The button is known here only as a QQuickItem, so its signal is raised by name. On the same
    // thread this runs the handlers at once, and the count can be checked on the next line.
    QMetaObject::invokeMethod(knop, "clicked");
    EXPECT_EQ(klaar, 1);
    EXPECT_TRUE(Meldingen().isEmpty());
}

// The range leaves out its end, so it gives the indexes 0 to 3; with two statuses that makes eight
// tests.
INSTANTIATE_TEST_SUITE_P(StatusEnTaal, TzdbMeldingGetoond,
                         ::testing::Combine(::testing::Values(TzdbStatus::Ontbreekt, TzdbStatus::Onleesbaar),
                                            ::testing::Range(0, 4)),
                         [](const auto& info) {
                             // Test names must be unique and may not hold characters such as a
                             // space or a hyphen, hence the underscore between status and language
                             // code.
                             return std::string(std::get<0>(info.param) == TzdbStatus::Ontbreekt ? "Ontbreekt"
                                                                                                 : "Onleesbaar")
                                    + "_"
                                    + Kern::Taal::Alle().at(std::get<1>(info.param))->TaalCode().toStdString();
                         });

// Closing the window without the button must run the callback too, and just once.
TEST(TzdbMelding, SluitenMetHetVensterZelfBeeindigtHetWachtenOok)
{
    const auto eigenaar = MaakEigenaar();
    int klaar = 0;
    QQuickWindow* melding = TzdbMelding::ToonVeilig(eigenaar.get(), TzdbStatus::Ontbreekt, [&] { ++klaar; });
    ASSERT_NE(melding, nullptr);

    melding->close();

    EXPECT_EQ(klaar, 1);
    EXPECT_TRUE(Meldingen().isEmpty());
}

// On a real screen: what the user sees, in each language.
TEST(SchermTzdbMelding, SlaatEenSchermafdrukOpPerTaal)
{
    for (const Kern::IImportTeksten* teksten : Kern::Taal::Alle()) {
        // Lives for one pass of the loop, so the old language is back before the next one is set.
        MetTaal metTaal(*teksten);
        const auto eigenaar = MaakEigenaar();
        QQuickWindow* melding = TzdbMelding::ToonAlsNodig(eigenaar.get(), TzdbStatus::Ontbreekt);
        ASSERT_NE(melding, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(melding));
        // Exposed means that the window is on the screen, not that its final frame has been drawn;
        // the pause gives it time for that.
        QTest::qWait(100);
        Wizard::Test::BewaarSchermafdruk(*melding, QStringLiteral("tzdb-melding-") + teksten->TaalCode());
        melding->close();
    }
}

} // namespace
