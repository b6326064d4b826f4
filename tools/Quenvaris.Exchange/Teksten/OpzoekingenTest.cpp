// The lookups of keys and kinds: every known one has a name of its own in
// every table, and the fall-backs are the same in all four.

#include "Teksten/ExchangeTaal.h"
#include "exporting/ExportFormaatRegister.h"
#include "settings/QuenvarisHuisSysteemVertaling.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quenvaris::Exchange::Teksten;
using namespace Qt::StringLiterals;
using Kern::BronHoroscoopSoort;

namespace {

// The parameter is a language code, so each test below runs once per table and a failure names the
// language in the test name.
class ExchangeOpzoeking : public ::testing::TestWithParam<const char*> {
protected:
    // Hands out a reference, so the table has to outlive this call; the QString with the code is a
    // temporary and is gone by then.
    const IExchangeTeksten& Tabel() const { return ExchangeTaal::VoorCode(QString::fromLatin1(GetParam())); }
};

TEST_P(ExchangeOpzoeking, ElkFormaatHeeftEenNaamEnEenToelichting)
{
    // Collects the names seen so far, so that two formats sharing one name in the same table are
    // caught.
    QStringList namen;
    for (const QString& sleutel : Kern::ExportFormaatRegister::Sleutels()) {
        const std::optional<QString> naam = Tabel().FormaatNaam(sleutel);
        // An assert and not an expect: it ends the test here, so the dereferences below are
        // reached only with a value.
        ASSERT_TRUE(naam.has_value());
        // An unknown key comes back as itself, so a name equal to its key means that the lookup
        // fell through.
        EXPECT_NE(*naam, sleutel);
        EXPECT_FALSE(namen.contains(*naam)) << naam->toStdString();
        namen << *naam;
        EXPECT_FALSE(Tabel().FormaatToelichting(sleutel).isEmpty()) << sleutel.toStdString();
    }
}

TEST_P(ExchangeOpzoeking, ElkHuizenSysteemHeeftEenEigenNaam)
{
    const QStringList& sleutels = Kern::QuenvarisHuisSysteemVertaling::Sleutels();
    // Fixes the number of systems. With an empty key list the loop below would pass without
    // checking anything.
    ASSERT_EQ(sleutels.size(), 16);
    QStringList namen;
    for (const QString& sleutel : sleutels) {
        const std::optional<QString> naam = Tabel().HuizenSysteemNaam(sleutel);
        ASSERT_TRUE(naam.has_value());
        EXPECT_NE(*naam, sleutel);
        EXPECT_FALSE(namen.contains(*naam)) << naam->toStdString();
        namen << *naam;
    }
}

TEST_P(ExchangeOpzoeking, ElkeHoroscoopSoortHeeftEenEigenNaam)
{
    // Starts with the name for no kind, the birth chart, so that no numbered kind may share it
    // either.
    QStringList namen{Tabel().HoroscoopSoortNaam(std::nullopt)};
    // Walks the numbers from 0 up to the count, which relies on the kinds being numbered without
    // gaps. An entry left out at the end of a table's array would be an empty view and fail the
    // check for empty names.
    for (qint32 waarde = 0; waarde < Kern::AantalBronHoroscoopSoorten; ++waarde) {
        const QString naam = Tabel().HoroscoopSoortNaam(static_cast<BronHoroscoopSoort>(waarde));
        EXPECT_FALSE(naam.isEmpty());
        EXPECT_FALSE(namen.contains(naam)) << naam.toStdString();
        namen << naam;
    }
}

TEST_P(ExchangeOpzoeking, OnbekendeSleutelsEnSoortenVallenTerug)
{
    // Keys compare exactly: case and blanks count.
    for (const QString& sleutel : {u"csv"_s, u"ZODX"_s, u" zodx"_s, u""_s}) {
        // The name falls back to the key, so the reader still sees something; the explanation
        // falls back to nothing. An empty key is a key like the others and gives an empty text,
        // not none.
        EXPECT_EQ(Tabel().FormaatNaam(sleutel), std::optional<QString>(sleutel));
        EXPECT_EQ(Tabel().FormaatToelichting(sleutel), u""_s);
    }
    // None stays none, which keeps "no key given" apart from the empty key tried above.
    EXPECT_EQ(Tabel().FormaatNaam(std::nullopt), std::nullopt);
    for (const QString& sleutel : {u"Placidus"_s, u"placidus "_s, u"whole sign"_s, u""_s})
        EXPECT_EQ(Tabel().HuizenSysteemNaam(sleutel), std::optional<QString>(sleutel));
    EXPECT_EQ(Tabel().HuizenSysteemNaam(std::nullopt), std::nullopt);
    // -1 lies just below the range and 18 just past its last kind, 17. Both must come out as their
    // number and not read outside the array of names.
    for (const qint32 waarde : {-1, 18, 25})
        EXPECT_EQ(Tabel().HoroscoopSoortNaam(static_cast<BronHoroscoopSoort>(waarde)), QString::number(waarde));
    for (const QChar teken : {QChar(u'|'), QChar(u' '), QChar(u':'), QChar(0x00E9)})
        EXPECT_EQ(Tabel().ScheidingstekenNaam(teken), QString(teken));
    // The fall-back returns the character itself, one long, so a longer text proves that the
    // separator has a name.
    for (const QChar teken : {QChar(u'\t'), QChar(u','), QChar(u';')})
        EXPECT_GT(Tabel().ScheidingstekenNaam(teken).size(), 1) << int(teken.unicode());
}

INSTANTIATE_TEST_SUITE_P(Talen, ExchangeOpzoeking, ::testing::Values("nl", "en", "de", "fr"),
                         [](const auto& info) { return std::string(info.param); });

// Only five names differ in French; the other tables take the shared names.
TEST(ExchangeOpzoekingHuizen, AlleenFransWijktAfEnDanBijVijfSystemen)
{
    // English serves as the yardstick for the shared names; the comparisons below do not check
    // what those names are.
    const IExchangeTeksten& engels = ExchangeTaal::VoorCode(u"en"_s);
    const QStringList eigenFrans{u"whole-sign"_s, u"azimuthal"_s, u"porphyry"_s, u"meridian"_s, u"equal"_s};
    for (const QString& sleutel : Kern::QuenvarisHuisSysteemVertaling::Sleutels()) {
        EXPECT_EQ(ExchangeTaal::VoorCode(u"nl"_s).HuizenSysteemNaam(sleutel), engels.HuizenSysteemNaam(sleutel));
        EXPECT_EQ(ExchangeTaal::VoorCode(u"de"_s).HuizenSysteemNaam(sleutel), engels.HuizenSysteemNaam(sleutel));
        const bool gelijk =
            ExchangeTaal::VoorCode(u"fr"_s).HuizenSysteemNaam(sleutel) == engels.HuizenSysteemNaam(sleutel);
        // Checks both directions: it fails when French differs for a system outside the list, and
        // also when one of the five listed systems has the shared name.
        EXPECT_EQ(gelijk, !eigenFrans.contains(sleutel)) << sleutel.toStdString();
    }
    const IExchangeTeksten& frans = ExchangeTaal::VoorCode(u"fr"_s);
    EXPECT_EQ(frans.HuizenSysteemNaam(u"whole-sign"_s), u"Signe entier"_s);
    EXPECT_EQ(frans.HuizenSysteemNaam(u"azimuthal"_s), u"Azimutal"_s);
    EXPECT_EQ(frans.HuizenSysteemNaam(u"porphyry"_s), u"Porphyre"_s);
    EXPECT_EQ(frans.HuizenSysteemNaam(u"meridian"_s), u"Méridien"_s);
    EXPECT_EQ(frans.HuizenSysteemNaam(u"equal"_s), u"Maisons égales"_s);
}

} // namespace
