/*
 * Checks that planned persons survive a trip through the binary form and that damaged bytes are
 * refused. Vol and Persoon build persons whose members take values that are easy to lose, Rondreis
 * writes and reads them back, and VerwachtGelijk compares the result member by member. Charts are
 * compared through Tekst, because plain equality would miss or wrongly report some differences.
 * The last two tests cut the bytes short at every length and add one byte too many.
 */
#include "planning/GeplandePersoonVorm.h"

#include "basis/Fouten.h"
#include "basis/TijdTekst.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace Kern;

namespace {

// Every member a value of its own, the doubles at their edges, texts absent,
// empty and beyond the BMP, notes absent, empty and full.
GeplandeHoroscoop Vol(qint32 volgnummer)
{
    GeplandeHoroscoop kaart;
    kaart.Soort = QStringLiteral("SecundaireProgressie");
    kaart.Label = QString::fromUtf16(u"Zo\u00EB \"+\" \U0001F600");
    // The ticks beyond the whole second and the offset of -345 minutes, which is -05:45, would
    // expose a form that rounds moments or drops the sign of the offset.
    kaart.MomentUtc = Moment(DatumTijd::VanTicks(DatumTijd(1899, 12, 31, 23, 59, 59).Ticks() + 1234567),
                             Duur::VanMinuten(-345));
    kaart.TijdzoneId = QStringLiteral("America/St_Johns");
    // Negative zero equals 0.0 under ==, so only a look at the bits or the sign shows whether it
    // came back intact.
    kaart.Breedtegraad = -0.0;
    kaart.Lengtegraad = 179.99999999999997;
    kaart.Plaatsnaam = QStringLiteral("");
    kaart.DirectieWaarde = std::numeric_limits<double>::quiet_NaN();
    kaart.DirectieMethode = QStringLiteral("Naibod");
    kaart.MomentZelfBerekend = true;
    kaart.Hoogte = -std::numeric_limits<double>::infinity();
    kaart.Vraag = QStringLiteral("Komt het?\r\n");
    kaart.HeersersOverrideJson = QStringLiteral("{\"a\":[1,2]}");
    kaart.HeersersOverrideVersie = -2;
    // Between them the two notes cover an absent title, an absent text, an empty text, a default
    // moment and an absent change moment.
    kaart.Notities = std::make_shared<const std::vector<BronNotitie>>(std::vector<BronNotitie>{
        BronNotitie{QStringLiteral("t"), std::nullopt, Moment(DatumTijd(2020, 1, 2, 3, 4, 5), Duur::VanMinuten(60)),
                    Moment(DatumTijd(2021, 6, 7, 8, 9, 10), Duur::VanMinuten(-120))},
        BronNotitie{std::nullopt, QStringLiteral(""), Moment(), std::nullopt},
    });
    kaart.Volgnummer = volgnummer;
    kaart.Ouder1 = BronKaartVerwijzing{-5, 2147483647};
    kaart.OudersExpliciet = true;
    kaart.ZodiacSysteem = 1;
    // The smallest qint32 is written as a subtraction, because the literal 2147483648 does not fit
    // an int before the minus sign is applied.
    kaart.Ayanamsa = -2147483647 - 1;
    return kaart;
}

GeplandePersoon Persoon()
{
    GeplandePersoon persoon;
    persoon.BronId = -3;
    persoon.Voornaam = QStringLiteral("");
    persoon.Achternaam = QString::fromUtf16(u"\u00C5ngstr\u00F6m");
    persoon.Notities = QStringLiteral("regel\nregel");
    persoon.MapIndex = 7;
    persoon.IsTijdOnbekend = true;
    persoon.Radix = Vol(0);
    persoon.Radix.Soort = GeplandeHoroscoop::Geboortekaart();
    // An empty list here, against no list at all in the second derived chart, so that the two
    // states are told apart after reading.
    persoon.Radix.Notities = std::make_shared<const std::vector<BronNotitie>>();
    GeplandeHoroscoop leeg;
    leeg.Ouder2 = BronKaartVerwijzing{1, 0};
    // The first derived chart is full and the second has little more than one parent reference, so
    // absent members follow directly after present ones in the bytes.
    persoon.Afgeleid = {Vol(2), leeg};
    return persoon;
}

// Everything a chart carries as text: equality compares note lists by
// identity, moments by instant and NaN never equal, so the text compares.
QString Tekst(const GeplandeHoroscoop& kaart)
{
    QString tekst = kaart.NaarTekst() + u'@' + TijdTekst::FormatteerRondreis(kaart.MomentUtc);
    for (const double d : {kaart.Breedtegraad, kaart.Lengtegraad, kaart.DirectieWaarde, kaart.Hoogte}) {
        quint64 bits = 0;
        // Copying the bytes shows the exact value: -0.0 gives 8000000000000000 where 0.0 gives 0,
        // and a NaN can be compared with itself.
        std::memcpy(&bits, &d, sizeof(bits));
        tekst += u'#' + QString::number(bits, 16);
    }
    // Without this mark a missing list and an empty list would give the same text.
    tekst += kaart.Notities ? QStringLiteral("|lijst") : QStringLiteral("|geen");
    if (kaart.Notities)
        for (const BronNotitie& notitie : *kaart.Notities)
            tekst += u'|' + notitie.NaarTekst() + u'@' + TijdTekst::FormatteerRondreis(notitie.AangemaaktOp)
                + (notitie.LaatstGewijzigdOp ? TijdTekst::FormatteerRondreis(*notitie.LaatstGewijzigdOp)
                                             : QStringLiteral("-"));
    return tekst;
}

void VerwachtGelijk(const GeplandePersoon& a, const GeplandePersoon& b)
{
    EXPECT_EQ(a.BronId, b.BronId);
    EXPECT_EQ(a.Voornaam, b.Voornaam);
    EXPECT_EQ(a.Tussenvoegsels, b.Tussenvoegsels);
    EXPECT_EQ(a.Achternaam, b.Achternaam);
    EXPECT_EQ(a.Notities, b.Notities);
    EXPECT_EQ(a.MapIndex, b.MapIndex);
    EXPECT_EQ(a.IsTijdOnbekend, b.IsTijdOnbekend);
    EXPECT_EQ(Tekst(a.Radix), Tekst(b.Radix));
    // A fatal check, since the loop below indexes both lists by the size of the first. It leaves
    // only this helper; the calling test goes on.
    ASSERT_EQ(a.Afgeleid.size(), b.Afgeleid.size());
    for (std::size_t i = 0; i < a.Afgeleid.size(); ++i)
        EXPECT_EQ(Tekst(a.Afgeleid[i]), Tekst(b.Afgeleid[i])) << i;
}

} // namespace

std::vector<GeplandePersoon> Rondreis(const std::vector<GeplandePersoon>& personen)
{
    return GeplandePersoonVorm::Lees(GeplandePersoonVorm::Schrijf(personen));
}

TEST(GeplandePersoonVormTest, EenPaginaKomtInAlleLedenTerug)
{
    GeplandePersoon tweede = Persoon();
    tweede.BronId = 9;
    tweede.Afgeleid.clear();
    // A full person, one with nothing but defaults and one without derived charts: a reader that
    // loses its place in one of them spoils the next.
    const std::vector<GeplandePersoon> pagina{Persoon(), GeplandePersoon{}, tweede};
    const std::vector<GeplandePersoon> terug = Rondreis(pagina);
    ASSERT_EQ(terug.size(), 3u);
    for (std::size_t i = 0; i < pagina.size(); ++i)
        VerwachtGelijk(terug[i], pagina[i]);
    const GeplandePersoon& persoon = terug[0];
    EXPECT_FALSE(persoon.Tussenvoegsels);
    ASSERT_TRUE(persoon.Voornaam);
    EXPECT_TRUE(persoon.Voornaam->isEmpty());
    ASSERT_TRUE(persoon.Radix.Notities);
    EXPECT_TRUE(persoon.Radix.Notities->empty());
    EXPECT_FALSE(persoon.Afgeleid[1].Notities);
    EXPECT_FALSE(persoon.Afgeleid[1].HeersersOverrideVersie);
    // These checks look at the read values directly, so that a mistake in the comparing text
    // cannot hide a lost sign or NaN.
    EXPECT_TRUE(std::signbit(persoon.Radix.Breedtegraad));
    EXPECT_TRUE(std::isnan(persoon.Radix.DirectieWaarde));
    EXPECT_TRUE(persoon.Afgeleid[0].MomentUtc.IsExactGelijk(pagina[0].Afgeleid[0].MomentUtc));
    EXPECT_TRUE(Rondreis({}).empty());
}

// Whatever byte the form ends at, reading it fails instead of making up the rest.
TEST(GeplandePersoonVormTest, ElkAfgebrokenBeginWordtGeweigerd)
{
    const std::vector<GeplandePersoon> pagina{Persoon(), Persoon()};
    const QByteArray bytes = GeplandePersoonVorm::Schrijf(pagina);
    // The length runs from 0 to one byte less than the whole, so the complete form, which must be
    // accepted, is left out.
    for (qsizetype lengte = 0; lengte < bytes.size(); ++lengte)
        EXPECT_THROW(GeplandePersoonVorm::Lees(QByteArrayView(bytes).first(lengte)), FormaatFout) << lengte;
}

TEST(GeplandePersoonVormTest, BytesNaDeLaatstePersoonWordenGeweigerd)
{
    const std::vector<GeplandePersoon> pagina{Persoon()};
    EXPECT_THROW(GeplandePersoonVorm::Lees(GeplandePersoonVorm::Schrijf(pagina) + '\0'), FormaatFout);
}
