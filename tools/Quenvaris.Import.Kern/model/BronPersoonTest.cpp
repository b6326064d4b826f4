/*
 * Checks the name, birth data, equality, hash and text form of a person record. Two table-driven
 * suites feed rows of input and expected result to VolledigeNaam() and
 * HeeftBruikbareGeboortegegevens(). The equality test builds its records with Voorbeeld() and then
 * alters one member at a time in a copy; the text test fills a few members and compares parts of
 * the output literally.
 */
#include "model/BronPersoon.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

using namespace Kern;

namespace {

using Tekst = std::optional<QString>;

// The result is a filled optional; a table row writes {} for a name part that is absent.
Tekst T(const char16_t* tekst) { return QString::fromUtf16(tekst); }

// The lambda at the instantiation makes naam a part of the test name, so it must be unique within
// the table and hold only characters that GoogleTest accepts there.
struct NaamGeval {
    const char* naam;
    Tekst voornaam, tussenvoegsels, achternaam;
    const char16_t* verwacht;
};
// GoogleTest finds this overload by argument-dependent lookup and then shows the case name instead
// of the raw bytes of the struct.
inline void PrintTo(const NaamGeval& g, std::ostream* os) { *os << g.naam; }

class VolledigeNaam : public testing::TestWithParam<NaamGeval> {};

TEST_P(VolledigeNaam, SlaatLegeDelenOverEnLaatDeRestZoalsHijIs)
{
    const auto& g = GetParam();
    BronPersoon persoon;
    persoon.Voornaam = g.voornaam;
    persoon.Tussenvoegsels = g.tussenvoegsels;
    persoon.Achternaam = g.achternaam;
    EXPECT_EQ(persoon.VolledigeNaam(), QString::fromUtf16(g.verwacht));
}

// Parts of only white space, the no-break space included, add neither text nor a separator: an
// absent first name, " " and "Berg" give "Berg". Parts that do count are not trimmed, so "  Jan"
// and "Berg " give "  Jan Berg ".
INSTANTIATE_TEST_SUITE_P(
    Geval, VolledigeNaam,
    testing::Values(NaamGeval{"AlleDrie", T(u"Jan"), T(u"van der"), T(u"Berg"), u"Jan van der Berg"},
                    NaamGeval{"GeenVoornaamEnSpatieAlsTussenvoegsel", {}, T(u" "), T(u"Berg"), u"Berg"},
                    NaamGeval{"AllesAfwezig", {}, {}, {}, u""},
                    NaamGeval{"AllesLeegOfWit", T(u""), T(u"\t"), T(u"\u00a0 "), u""},
                    NaamGeval{"SpatiesVooraanBlijven", T(u"  Jan"), {}, T(u"Berg "), u"  Jan Berg "},
                    NaamGeval{"AlleenTussenvoegsel", {}, T(u"de"), {}, u"de"},
                    NaamGeval{"VoornaamEnAchternaam", T(u"\u00c9lodie"), T(u""), T(u"M\u00fcller"),
                              u"\u00c9lodie M\u00fcller"}),
    [](const auto& info) { return std::string(info.param.naam); });

// The rows fill these flags by position: the first three and afwijking decide which optionals are
// set, tijdOnbekend is copied as it is, and bruikbaar is the expected answer.
struct GeboorteGeval {
    const char* naam;
    bool tijd, breedte, lengte, tijdOnbekend, afwijking;
    bool bruikbaar;
};
inline void PrintTo(const GeboorteGeval& g, std::ostream* os) { *os << g.naam; }

class BruikbareGeboortegegevens : public testing::TestWithParam<GeboorteGeval> {};

TEST_P(BruikbareGeboortegegevens, VragenTijdEnBeideCoordinaten)
{
    const auto& g = GetParam();
    BronPersoon persoon;
    // A flag that is false leaves its optional absent, as a new BronPersoon has it.
    if (g.tijd)
        persoon.LokaleGeboorteTijd = DatumTijd(1980, 5, 17, 14, 30);
    if (g.breedte)
        persoon.Breedtegraad = 52.37;
    if (g.lengte)
        persoon.Lengtegraad = 4.9;
    if (g.afwijking)
        persoon.Afwijking = Duur::VanUren(2);
    persoon.TijdOnbekend = g.tijdOnbekend;
    EXPECT_EQ(persoon.HeeftBruikbareGeboortegegevens(), g.bruikbaar);
}

// Time, latitude and longitude are each left out in turn while the other two stay, and each time
// the answer turns false. Changing tijdOnbekend or afwijking with all three present leaves it
// true.
INSTANTIATE_TEST_SUITE_P(
    Geval, BruikbareGeboortegegevens,
    testing::Values(GeboorteGeval{"Alles", true, true, true, false, true, true},
                    GeboorteGeval{"ZonderAfwijking", true, true, true, false, false, true},
                    GeboorteGeval{"TijdOnbekendTeltNiet", true, true, true, true, false, true},
                    GeboorteGeval{"GeenLengte", true, true, false, false, true, false},
                    GeboorteGeval{"GeenLengteMetTijdOnbekend", true, true, false, true, true, false},
                    GeboorteGeval{"GeenBreedte", true, false, true, false, true, false},
                    GeboorteGeval{"GeenTijd", false, true, true, false, true, false}),
    [](const auto& info) { return std::string(info.param.naam); });

// The values follow the declaration order of BronPersoon, so a member inserted halfway shifts
// those after it. The NaN values, the absent Tussenvoegsels and the present but empty Notities are
// there for the equality test.
BronPersoon Voorbeeld()
{
    KaartDetails details;
    details.TijdzoneId = QStringLiteral("Europe/Amsterdam");
    details.Hoogte = std::numeric_limits<double>::quiet_NaN();
    return BronPersoon{7,
                       QStringLiteral("Anna"),
                       {},
                       QStringLiteral("Bos"),
                       3,
                       DatumTijd(1980, 5, 17, 14, 30),
                       Duur::VanUren(2),
                       std::numeric_limits<double>::quiet_NaN(),
                       4.9,
                       QStringLiteral("Amsterdam"),
                       QStringLiteral("Nederland"),
                       QString(),
                       false,
                       details,
                       false};
}

// Plain comparison of doubles would make two results of Voorbeeld() unequal, since NaN differs
// from itself; the member comparison has to treat NaN as equal to NaN, and the hash has to agree.
// The changes dereference LokaleGeboorteTijd and RadixDetails, so Voorbeeld() must keep both
// filled.
TEST(BronPersoon, GelijkheidVolgtElkLidEnDeHashStemtOvereen)
{
    const BronPersoon a = Voorbeeld();
    const BronPersoon b = Voorbeeld(); // NaN in a coordinate and in the details equals NaN
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));

    // Every change of one member, made as a copy with that member replaced,
    // breaks the equality.
    const std::vector<std::function<void(BronPersoon&)>> wijzigingen{
        [](BronPersoon& p) { p.Id = 8; },
        [](BronPersoon& p) { p.Voornaam = QStringLiteral("anna"); },
        [](BronPersoon& p) { p.Tussenvoegsels = QString(); }, // empty is not absent
        [](BronPersoon& p) { p.MapId.reset(); },
        [](BronPersoon& p) { p.LokaleGeboorteTijd = *p.LokaleGeboorteTijd + Duur(1); },
        [](BronPersoon& p) { p.Afwijking = Duur(); },
        [](BronPersoon& p) { p.Breedtegraad = 0.0; },
        [](BronPersoon& p) { p.Lengtegraad.reset(); },
        [](BronPersoon& p) { p.Notities.reset(); },
        [](BronPersoon& p) { p.TijdOnbekend = true; },
        [](BronPersoon& p) { p.RadixDetails->Ayanamsa = 1; },
        [](BronPersoon& p) { p.IsLosseUurhoek = true; },
    };
    // The index in the failure message counts from 0: "wijziging 1" is the first name in lower
    // case, which shows that names compare case-sensitively.
    for (size_t i = 0; i < wijzigingen.size(); ++i) {
        BronPersoon kopie = a;
        wijzigingen[i](kopie);
        EXPECT_NE(kopie, a) << "wijziging " << i;
        // Guards against a copy that shares state with its source, for example through the details
        // that one of the changes edits in place.
        EXPECT_EQ(a, Voorbeeld()) << "het origineel blijft ongewijzigd";
    }
}

TEST(BronPersoon, TekstvormNoemtElkLidEnDeAfgeleide)
{
    BronPersoon persoon;
    persoon.Id = 1;
    persoon.Achternaam = QStringLiteral("Bos");
    persoon.Breedtegraad = 52.5;
    const QString tekst = persoon.NaarTekst();
    // An absent optional shows as nothing after its equals sign, and the separator still follows.
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("BronPersoon { Id = 1, Voornaam = , Tussenvoegsels = , "
                                                 "Achternaam = Bos, MapId = , ")))
        << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Breedtegraad = 52.5, ")));
    // Only the last name and the latitude are set, so the full name is just "Bos" and the birth
    // data are not usable.
    EXPECT_TRUE(tekst.endsWith(QStringLiteral("IsLosseUurhoek = False, VolledigeNaam = Bos, "
                                              "HeeftBruikbareGeboortegegevens = False }")))
        << tekst.toStdString();
}

} // namespace
