#include "model/UitgebreideTzdbBron.h"
#include "texts/Taal.h"
#include "texts/TekstenEn.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/TekstLeden.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

using namespace Kern;
using namespace Qt::StringLiterals;

namespace {

using Kern::Test::Lid;
const std::vector<Lid>& Leden() { return Kern::Test::TekstLeden(); }

// Texts that are rightly the same in Dutch and English: a separator, names,
// a standard key and a word both languages share. Keep this list short.
const std::set<std::string> GelijkInNederlandsEnEngels{
    "KopScheiding()",
    "ProgrammaNaam(Rizivuzida)",
    "ToewijzingTekensetUtf8()",
    "ToewijzingTekensetWindows1252()",
    "ToewijzingTab()",
    "RapportBackup()",
};

TEST(TekstenVolledigheid, DeLijstDektElkLidBuitenDeMeldingsregels)
{
    std::set<std::string> namen;
    for (const Lid& lid : Leden())
        namen.insert(lid.naam);
    // 178 members less MeldingRegel, MeldingSoortNaam and MeldingNaam, which the
    // notice sentence tables answer, and less the identity TaalCode and Cultuur.
    EXPECT_EQ(namen.size(), 178u - 3u - 2u);
}

class TekstenVolledigheid : public ::testing::TestWithParam<const char*> {};

TEST_P(TekstenVolledigheid, GeenTekstIsLeeg)
{
    const IImportTeksten& tabel = Taal::KiesVoor(QString::fromLatin1(GetParam()));
    ASSERT_EQ(tabel.TaalCode(), QString::fromLatin1(GetParam()));
    EXPECT_FALSE(tabel.Cultuur().name().isEmpty());
    for (const Lid& lid : Leden())
        EXPECT_FALSE(lid.tekst(tabel).trimmed().isEmpty()) << lid.aanroep;
}

// The notice about the time-zone file and its report line tell the user where to
// put the file the program actually reads; advice naming another file changes nothing.
TEST_P(TekstenVolledigheid, TijdzoneTekstenNoemenHetGelezenBestand)
{
    const IImportTeksten& tabel = Taal::KiesVoor(QString::fromLatin1(GetParam()));
    const QString pad = u"resources/"_s + UitgebreideTzdbBron::BestandsNaam;
    for (const QString& tekst : {tabel.TzdbOntbreekt(), tabel.RapportTzdbIngebouwd()}) {
        EXPECT_TRUE(tekst.contains(pad)) << tekst.toStdString();
        EXPECT_FALSE(tekst.contains(u"tzdb"_s, Qt::CaseInsensitive)) << tekst.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Talen, TekstenVolledigheid, ::testing::Values("nl", "en", "de", "fr"),
                         [](const auto& info) { return std::string(info.param); });

TEST(TekstenVolledigheid, NederlandsBevatGeenEngelseTekst)
{
    const IImportTeksten& nl = Taal::KiesVoor(u"nl"_s);
    const IImportTeksten& en = Taal::KiesVoor(u"en"_s);
    for (const Lid& lid : Leden()) {
        const bool gelijk = lid.tekst(nl) == lid.tekst(en);
        const bool toegestaan = GelijkInNederlandsEnEngels.count(lid.aanroep) > 0;
        if (toegestaan)
            EXPECT_TRUE(gelijk) << lid.aanroep << " staat ten onrechte op de lijst van gelijke teksten";
        else
            EXPECT_FALSE(gelijk) << lid.aanroep << " is in het Nederlands nog Engels: " << lid.tekst(nl).toStdString();
    }
}

using Kern::Test::EngelsMetCultuur;

// French typography in every text the French table already words itself: a
// no-break space before a colon and inside guillemets, a narrow one before a
// semicolon and a question mark.
TEST(TekstenVolledigheid, FransVolgtDeFranseTypografie)
{
    const IImportTeksten& fr = Taal::KiesVoor(u"fr"_s);
    const EngelsMetCultuur en(fr.Cultuur());
    const QChar nbsp(0x00A0);
    const QChar smal(0x202F);
    for (const Lid& lid : Leden()) {
        const QString tekst = lid.tekst(fr);
        if (tekst == lid.tekst(en))
            continue;
        for (qsizetype i = 0; i < tekst.size(); ++i) {
            const QChar teken = tekst.at(i);
            const QChar ervoor = i > 0 ? tekst.at(i - 1) : QChar();
            const QChar erna = i + 1 < tekst.size() ? tekst.at(i + 1) : QChar();
            const bool inTijd = ervoor.isDigit() && erna.isDigit();
            if (teken == u':' && i > 0 && !inTijd) {
                EXPECT_EQ(ervoor, nbsp) << lid.aanroep << " op " << i;
            }
            if ((teken == u';' || teken == u'?') && i > 0) {
                EXPECT_EQ(ervoor, smal) << lid.aanroep << " op " << i;
            }
            if (teken == u'\u00AB') {
                EXPECT_EQ(erna, nbsp) << lid.aanroep << " op " << i;
            }
            if (teken == u'\u00BB') {
                EXPECT_EQ(ervoor, nbsp) << lid.aanroep << " op " << i;
            }
            EXPECT_NE(teken, u'\u2018') << lid.aanroep;
            EXPECT_NE(teken, u'\u2019') << lid.aanroep;
        }
    }
}

// German quotes with „ and “, never with the English marks.
TEST(TekstenVolledigheid, DuitsCiteertMetDuitseAanhalingstekens)
{
    const IImportTeksten& de = Taal::KiesVoor(u"de"_s);
    const EngelsMetCultuur en(de.Cultuur());
    for (const Lid& lid : Leden()) {
        const QString tekst = lid.tekst(de);
        if (tekst == lid.tekst(en))
            continue;
        EXPECT_FALSE(tekst.contains(u'\u2018') || tekst.contains(u'\u2019')) << lid.aanroep;
        EXPECT_EQ(tekst.count(u'\u201E'), tekst.count(u'\u201C')) << lid.aanroep;
    }
}

} // namespace
