// Previewing a large text file: progress shows soon, a cancellation ends the
// preview soon, and the UI thread never stalls meanwhile.

#include "testhulp/TekstPadVoorTests.h"

#include "texts/Taal.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Wizard;
using Wizard::Test::TekstPad;

// The 10 ms tick timer and the preview's continuations share the UI thread's event loop, so the
// longest time between two ticks shows how long that thread was held up.
TEST(ToewijzingVoortgang, EenVoorvertoningVanHonderdduizendRegelsToontVoortgangEnLaatZichAnnuleren)
{
    TekstPad t;
    QByteArray inhoud = "Naam,Geboortedatum,Tijd,Breedtegraad,Lengtegraad\n";
    for (int i = 0; i < 100'000; ++i)
        inhoud += "Persoon " + QByteArray::number(i) + ",1980-03-12,14:30,52.37,4.89\n";
    ASSERT_TRUE(t.Start(t.Schrijf(u"groot.csv"_qs, inhoud), false));

    qint64 langsteGat = 0;
    QElapsedTimer klok;
    QTimer tik;
    tik.setInterval(10);
    // restart() returns the milliseconds since the previous tick and starts counting again, so
    // ticks at 10 and 45 ms leave 35 in langsteGat.
    QObject::connect(&tik, &QTimer::timeout, [&] { langsteGat = std::max(langsteGat, klok.restart()); });
    klok.start();
    tik.start();

    QElapsedTimer tot;
    tot.start();
    t.stap().StartTekstPreview();
    // StartBewerking runs before StartTekstPreview returns, so the state is already set without
    // the event loop having turned.
    ASSERT_EQ(t.wizard->Bezigheid(), WizardBezigheid::Voorvertonen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.wizard->Voortgang().has_value(); }, 1000));
    const qint64 totVoortgang = tot.elapsed();
    EXPECT_TRUE(t.wizard->kanAnnuleren());
    EXPECT_FALSE(t.wizard->bezigTekst().isEmpty());

    tot.restart();
    t.wizard->annuleerCommand()->voerUit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.wizard->Bezigheid() == WizardBezigheid::Geen; }, 1000));
    const qint64 totEinde = tot.elapsed();
    tik.stop();

    // A cancelled preview goes through LeegVoorvertoning, not WijsTekstbestandAf: the count is 0,
    // but the path stays and no read error is shown.
    EXPECT_EQ(t.stap().TekstAantalGelezenPersonen, 0);
    EXPECT_TRUE(t.stap().IsTekstPad());
    EXPECT_FALSE(t.leesFout.has_value());
    EXPECT_LT(langsteGat, 50) << "ms between ticks of a 10 ms timer";
    std::printf("progress after %lld ms, ended %lld ms after cancel, longest gap %lld ms\n",
                static_cast<long long>(totVoortgang), static_cast<long long>(totEinde),
                static_cast<long long>(langsteGat));
}

TEST(ToewijzingVoortgang, EenTaalwisselHernoemtDeOptiesEnHoudtDeKeuzes)
{
    TekstPad t;
    ASSERT_TRUE(t.Start(t.Schrijf(u"p.csv"_qs, "Naam,Stad\nAnna,Delft\n")));
    t.Kolom(1)->ZetSoort(Kern::TekstVeldSoort::Notities);
    ASSERT_TRUE(t.WachtOpRust());
    // Takes whichever language is not in use, so that the names really change whatever language
    // the test starts in.
    const auto& ander = &t.wizard->Teksten() == &Kern::Taal::Engels() ? Kern::Taal::KiesVoor(u"nl"_qs)
                                                                       : Kern::Taal::Engels();
    t.wizard->ZetTeksten(ander);
    EXPECT_EQ(t.stap().Opties()->Keuzes().at(8).Naam, ander.TekstVeldSoortNaam(Kern::TekstVeldSoort::Plaats));
    EXPECT_EQ(t.Kolom(1)->Soort(), Kern::TekstVeldSoort::Notities);
    // No column is mapped to a date or coordinates, so the count is 0 and the summary is the text
    // for no persons, now in the new language.
    EXPECT_EQ(t.stap().tekstPreviewSamenvatting(), ander.ToewijzingGeenPersonen());
}
