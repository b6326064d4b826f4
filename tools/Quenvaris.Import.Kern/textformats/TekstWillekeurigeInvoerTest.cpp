// Random input through every layer of the text formats, the way the program
// drives them: value parsers on random cells, and the exploration and the reader
// on random bytes in random block sizes. They may refuse, never crash, and never
// fail with anything but the failures they document.

#include "basis/GeheugenStroom.h"
#include "model/BronLeesFoutException.h"
#include "testsupport/WerkRoot.h"
#include "textformats/TekstBronLezer.h"
#include "textformats/TekstBronVerkenner.h"
#include "textformats/TekstCoordinaatWaarden.h"
#include "textformats/TekstDatumVerkenner.h"
#include "textformats/TekstDatumWaarden.h"
#include "textformats/TekstRegelOntleder.h"
#include "textformats/TekstTijdWaarden.h"
#include "textformats/TekstTijdzoneWaarden.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

using namespace Kern;

namespace {

// Characters the patterns care about, so that random cells come near to matching.
constexpr std::array<char16_t, 30> Bouwstenen{
    u'0', u'1', u'2', u'5', u'9', u' ', u'\t', u'\u00a0', u':', u'.', u',', u'/', u'-', u'+', u'\'', u'"',
    u'\u00b0', u'\u2019', u'N', u's', u'E', u'w', u'p', u'M', u'a', u'r', u'\u0663', u'\u00eb', u'\n', u'\xd800'};

// Builds a cell of 0 to 24 characters, each drawn with equal chance. The list has U+D800 but no
// low surrogate, so a cell that contains it is ill-formed UTF-16.
QString WillekeurigeCel(std::mt19937& gen)
{
    std::uniform_int_distribution<int> lengte(0, 24);
    std::uniform_int_distribution<std::size_t> teken(0, Bouwstenen.size() - 1);
    QString cel;
    for (int i = lengte(gen); i > 0; --i)
        cel.append(QChar(Bouwstenen[teken(gen)]));
    return cel;
}

// Joins 0 to 60 pieces rather than single random bytes, so that separators, quotes, dates and
// broken UTF-8 often occur together. E2 82 is the start of a three-byte character, and FF occurs
// nowhere in valid UTF-8.
QByteArray WillekeurigeBytes(std::mt19937& gen)
{
    // The zero byte needs its explicit length, because a QByteArray made from a plain C string
    // ends at the first zero.
    static const QByteArray stukken[] = {"a", ",", ";", "\t", "\"", "\r", "\n", "12/03/1980", "14:30", "\xc3\xab",
                                         "\xe2\x82", "\xef\xbb\xbf", "\xff", " ", "52N22", QByteArray("\0", 1)};
    std::uniform_int_distribution<int> lengte(0, 60);
    std::uniform_int_distribution<std::size_t> stuk(0, std::size(stukken) - 1);
    QByteArray bytes;
    for (int i = lengte(gen); i > 0; --i)
        bytes += stukken[stuk(gen)];
    return bytes;
}

} // namespace

TEST(TekstWillekeurigeInvoer, WaardeParsersWeigerenZonderTeFalen)
{
    // A fixed seed repeats the same cells on each run, so a failure can be reproduced with the
    // same standard library; the distributions may differ between libraries.
    std::mt19937 gen(20261217);
    QStringList samples;
    for (int i = 0; i < 20000; ++i) {
        const QString cel = WillekeurigeCel(gen);
        double graden = 0;
        DatumTijd datum;
        Duur duur;
        // The returned flags are ignored, as refusing is a proper outcome here; only an exception
        // fails the test, and the cell is then printed. The i % 2 argument alternates, so both
        // settings get 10000 cells.
        ASSERT_NO_THROW({
            TekstCoordinaatWaarden::Probeer(cel, u'N', u'S', 90, i % 2 == 0, graden);
            TekstCoordinaatWaarden::Probeer(cel, u'E', u'W', 180, false, graden);
            for (auto volgorde : {TekstDatumVolgorde::DagMaandJaar, TekstDatumVolgorde::MaandDagJaar,
                                  TekstDatumVolgorde::JaarMaandDag})
                TekstDatumWaarden::Probeer(cel, volgorde, datum);
            TekstTijdWaarden::Probeer(cel, duur);
            TekstTijdzoneWaarden::Probeer(cel, false, duur);
        }) << cel.toStdString();
        // Both coordinate calls share graden, so the check uses the wider bound of 180 instead of
        // the 90 for latitude.
        EXPECT_LE(std::abs(graden), 180.0);
        // The first 20 cells are kept to run the date exploration on a list as well.
        if (samples.size() < 20)
            samples.append(cel);
    }
    EXPECT_NO_THROW(TekstDatumVerkenner::Verken(Reeks<QString>::VanLijst({samples.begin(), samples.end()})));
}

TEST(TekstWillekeurigeInvoer, VerkenningEnLezerGevenAlleenHunEigenFouten)
{
    std::mt19937 gen(17122026);
    // Inputs can be several hundred bytes long, so blocks of at most 40 often split lines, quoted
    // fields and characters.
    std::uniform_int_distribution<int> blok(1, 40);
    Kern::Test::WerkRoot root;
    for (int i = 0; i < 300; ++i) {
        const QByteArray bytes = WillekeurigeBytes(gen);
        const int blokGrootte = blok(gen);
        try {
            GeheugenStroom stroom(bytes);
            const TekstVerkenning verkenning =
                TekstBronVerkenner::VerkenStroom(&stroom, std::nullopt, blokGrootte, 64, {});
            TekstToewijzing toewijzing;
            // Without a proposed layout the reader still gets one, with fixed widths 3, 5 and 2,
            // so such input is read too instead of being skipped.
            toewijzing.Indeling = verkenning.VoorgesteldeIndeling.value_or(TekstIndeling::VasteBreedte{{3, 5, 2}});
            toewijzing.Tekenset = verkenning.Tekenset;
            toewijzing.HeeftKopregel = verkenning.VoorgesteldeKopregel;
            toewijzing.DatumVolgorde = TekstDatumVolgorde::DagMaandJaar;
            using S = TekstVeldSoort;
            // Columns 0, 1 and 2 each serve more than one kind, so one random field reaches
            // several parsers. Short rows lack some of these indexes, which tests how the reader
            // deals with missing fields.
            toewijzing.Kolommen = {{0, S::Naam},         {1, S::Datum},       {2, S::Tijd},   {0, S::Tijdzone},
                                   {1, S::Breedtegraad}, {2, S::Lengtegraad}, {0, S::Submap}, {3, S::Notities}};
            // Exploration has already read from the first stream, so the reader gets a new one
            // that starts at the first byte.
            GeheugenStroom opnieuw(bytes);
            auto inhoud = TekstBronLezer::LeesStroom(&opnieuw, &toewijzing, blokGrootte, root.Pad(), 5, 64, {});
            EXPECT_GE(inhoud->AantalPersonen(), 0);
        } catch (const BronLeesFoutException& fout) {
            // A source failure is accepted only when it reports a line that is too long. An
            // exception of another type is not caught here and makes GoogleTest fail the test.
            EXPECT_EQ(fout.Soort(), BronLeesFoutException::RegelTeLang);
        }
    }
}
