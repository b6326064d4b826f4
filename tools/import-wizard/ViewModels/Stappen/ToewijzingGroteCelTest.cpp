// A cell of megabytes in a text file's heading line or in its date column:
// the column rows, their suggested kinds and the date orders are built on the
// UI thread, and they must not hold it. What is read stays the whole file.

#include "ViewModels/Stappen/TekstDatumVolgordeWeergave.h"
#include "testhulp/TekstPadVoorTests.h"

#include "testsupport/StilstandPeiler.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace Wizard;
using namespace std::chrono_literals;
using Wizard::Test::TekstPad;
using S = Kern::TekstVeldSoort;

namespace {

constexpr qsizetype TienMiljoen = 10'000'000;

struct GroteCelGeval {
    const char* naam;
    // Made when the case runs: every suite of this program is a process of its own.
    QByteArray (*inhoud)();
    bool kopregel;
    std::vector<S> soorten;
    // The date order section shows, with this many options.
    qsizetype datumOpties;
    qint64 personen;
};
inline void PrintTo(const GroteCelGeval& g, std::ostream* os) { *os << g.naam; }

std::vector<S> Soorten(const TekstPad& t)
{
    std::vector<S> soorten;
    for (QObject* rij : t.stap().Kolommen()->Rijen())
        soorten.push_back(static_cast<TekstKolomWeergave*>(rij)->Soort());
    return soorten;
}

// A letter no heading word and no month name holds: every search of the
// heading or a value runs to its end.
QByteArray Letters() { return QByteArray(TienMiljoen, 'x'); }
// Digits: every date pattern tries at every position.
QByteArray Cijfers() { return QByteArray(TienMiljoen, '1'); }

const GroteCelGeval GroteCelGevallen[] = {
    {"InDeKop",
     [] {
         return "Naam,Geboortedatum,Breedtegraad,Lengtegraad," + Letters()
             + "\nAnna,03/04/1980,52.1,4.3,a\nBert,25/12/1980,51.9,4.5,b\n";
     },
     true, {S::Naam, S::Datum, S::Breedtegraad, S::Lengtegraad, S::Negeren}, 3, 2},
    {"InDeDatumkolom",
     [] {
         return "Naam,Geboortedatum,Breedtegraad,Lengtegraad\nAnna,03/04/1980,52.1,4.3\nBert," + Cijfers()
             + ",51.9,4.5\nCor,25/12/1980,50.8,5.7\n";
     },
     true, {S::Naam, S::Datum, S::Breedtegraad, S::Lengtegraad}, 3, 2},
    // Without a heading the first line's cells are values that suggest kinds.
    {"InDeEersteRegelZonderKop",
     [] { return Cijfers() + ",12 March 1980,14:30\n1,3 May 1975,08:15\n"; }, false, {S::Negeren, S::Datum, S::Tijd}, 0, 0},
};

class GroteCel : public testing::TestWithParam<GroteCelGeval> {};

TEST_P(GroteCel, HoudtDeGebruikersdraadNietVast)
{
    const GroteCelGeval& geval = GetParam();
    TekstPad t;
    const QString pad = t.Schrijf(u"groot.csv"_qs, geval.inhoud());
    Kern::Test::StilstandPeiler peiler;
    peiler.Begin();
    ASSERT_TRUE(t.Start(pad));
    const auto langste = peiler.Langste();

    EXPECT_EQ(t.stap().tekstHeeftKopregel(), geval.kopregel);
    EXPECT_EQ(Soorten(t), geval.soorten);
    EXPECT_EQ(t.stap().DatumOpties()->aantal(), geval.datumOpties);
    EXPECT_EQ(t.stap().TekstAantalGelezenPersonen, geval.personen);
    EXPECT_LT(langste, 100ms) << "the longest stall of the UI thread while the file was explored and shown";

    // The header flag rebuilds the columns on the UI thread, and back.
    peiler.Begin();
    t.stap().setTekstHeeftKopregel(!geval.kopregel);
    t.stap().setTekstHeeftKopregel(geval.kopregel);
    ASSERT_TRUE(t.WachtOpRust());
    const auto wissel = peiler.Langste();
    EXPECT_LT(wissel, 100ms) << "the longest stall while the header flag was switched twice";
    std::printf("longest stall: %lld ms exploring and showing, %lld ms switching the header flag\n",
                static_cast<long long>(langste.count()), static_cast<long long>(wissel.count()));
    EXPECT_EQ(Soorten(t), geval.soorten);
}

INSTANTIATE_TEST_SUITE_P(Toewijzing, GroteCel, testing::ValuesIn(GroteCelGevallen),
                         [](const auto& info) { return std::string(info.param.naam); });

} // namespace
