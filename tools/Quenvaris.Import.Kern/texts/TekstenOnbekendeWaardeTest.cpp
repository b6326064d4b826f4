/*
 * Casts numbers outside the enums to enum values, passes them to the text lookups and expects an
 * argument error from each language table. A row in the list at the bottom pairs a number with a
 * lambda that makes one lookup call. The single test body runs that row against all tables from
 * Taal::Alle(), so covering another lookup takes only another row.
 */
#include "basis/Fouten.h"
#include "testsupport/ArgumentFouten.h"
#include "testsupport/QtPrinters.h"
#include "texts/Taal.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Kern;
using Kern::Test::BerichtBevat;
using Kern::Test::FaaltOpArgument;
using namespace Qt::StringLiterals;

namespace {

// A value outside the enum a renderer takes is a programming error: every table
// fails, naming the parameter and carrying the value, and makes up no text.
struct OnbekendGeval {
    // Also becomes the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* naam;
    const char* param;
    qint32 waarde;
    std::function<QString(const IImportTeksten&, qint32)> tekst;
};

// GoogleTest finds this by argument-dependent lookup; without it, a failure would print the struct
// as raw bytes.
inline void PrintTo(const OnbekendGeval& geval, std::ostream* os)
{
    *os << geval.naam;
}

class TekstenOnbekendeWaarde : public ::testing::TestWithParam<OnbekendGeval> {};

TEST_P(TekstenOnbekendeWaarde, FaaltInElkeTaalMetDeWaarde)
{
    const OnbekendGeval& geval = GetParam();
    for (const IImportTeksten* tabel : Taal::Alle()) {
        // Tells which language failed, as the loop repeats the same expectation and continues
        // after a failure.
        SCOPED_TRACE(tabel->TaalCode().toStdString());
        EXPECT_THAT([&] { geval.tekst(*tabel, geval.waarde); },
                    FaaltOpArgument(QString::fromLatin1(geval.param), BerichtBevat(QString::number(geval.waarde))));
    }
}

// The numbers are fixed: if TekstDatumVolgorde gains a member with value 3, that row stops failing
// as expected and needs a higher number.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, TekstenOnbekendeWaarde,
    ::testing::Values(
        OnbekendGeval{"VeldSoortVoorbijHetEind", "soort", 15,
                      [](const IImportTeksten& t, qint32 w) {
                          return t.TekstVeldSoortNaam(static_cast<TekstVeldSoort>(w));
                      }},
        OnbekendGeval{"VeldSoortNegatief", "soort", -1,
                      [](const IImportTeksten& t, qint32 w) {
                          // A signed check of the upper bound alone would let -1 through.
                          return t.TekstVeldSoortNaam(static_cast<TekstVeldSoort>(w));
                      }},
        OnbekendGeval{"DatumVolgorde", "volgorde", 3,
                      [](const IImportTeksten& t, qint32 w) {
                          return t.ToewijzingDatumVolgordeNaam(static_cast<TekstDatumVolgorde>(w));
                      }},
        OnbekendGeval{"ImportUitkomst", "uitkomst", 9,
                      [](const IImportTeksten& t, qint32 w) {
                          return t.UitkomstNaam(static_cast<ImportUitkomst>(w));
                      }},
        OnbekendGeval{"SlotUitkomst", "uitkomst", 5,
                      [](const IImportTeksten& t, qint32 w) {
                          return t.SlotToelichting(static_cast<SlotUitkomst>(w), u"Quenvaris"_s);
                      }},
        OnbekendGeval{"UitkomstSlot", "uitkomst", 5,
                      [](const IImportTeksten& t, qint32 w) {
                          return t.UitkomstSlotNaam(static_cast<SlotUitkomst>(w));
                      }},
        OnbekendGeval{"FoutReden", "reden", 21,
                      [](const IImportTeksten& t, qint32 w) {
                          // The bad value sits inside a struct, yet the error must name "reden".
                          return t.FoutUitlegTekst(FoutUitleg{static_cast<FoutReden>(w), {}, {}});
                      }}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace
