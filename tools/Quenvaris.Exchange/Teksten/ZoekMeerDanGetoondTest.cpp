/*
 * Checks that the notice about a capped search result writes its number with the separator of the
 * text table's own language, whatever language the session is in. Each case first puts the
 * environment and Qt's default locale in a language that groups digits differently, then fetches
 * the table by its code and compares the whole sentence for 200 and for 1000. The session object
 * puts the old settings back when the test body ends.
 */
#include "Teksten/ExchangeTaal.h"
#include "testsupport/QtPrinters.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace Quenvaris::Exchange::Teksten;
using namespace Qt::StringLiterals;

namespace {

// The session set to another language, as far as a running process can be:
// the environment a locale lookup reads and Qt's default locale. Restored
// afterwards, so other tests see the session as it was.
class AndereTaalInDeSessie {
public:
    AndereTaalInDeSessie(const char* locale, const char* taal, const QLocale& standaard)
    {
        for (const char* naam : {"LC_ALL", "LANG", "LANGUAGE"}) {
            // Saved before the qputenv calls below overwrite it. An unset variable is kept as
            // nullopt, apart from one set to an empty value, so the destructor can remove the
            // first and write back the second.
            m_vorige.push_back({naam, qEnvironmentVariableIsSet(naam) ? std::optional<QByteArray>(qgetenv(naam))
                                                                      : std::nullopt});
        }
        qputenv("LC_ALL", locale);
        qputenv("LANG", locale);
        qputenv("LANGUAGE", taal);
        QLocale::setDefault(standaard);
    }

    ~AndereTaalInDeSessie()
    {
        for (const auto& [naam, waarde] : m_vorige) {
            if (waarde)
                qputenv(naam, *waarde);
            else
                qunsetenv(naam);
        }
        QLocale::setDefault(m_standaard);
    }

    AndereTaalInDeSessie(const AndereTaalInDeSessie&) = delete;
    AndereTaalInDeSessie& operator=(const AndereTaalInDeSessie&) = delete;

private:
    std::vector<std::pair<const char*, std::optional<QByteArray>>> m_vorige;
    // A default-constructed QLocale takes the default locale of that moment. Members are
    // initialised before the constructor body runs, so this holds the old default before
    // setDefault replaces it.
    QLocale m_standaard;
};

struct ZoekGeval {
    const char* taal;
    // A session language whose separator differs from the table's.
    const char* sessieLocale;
    const char* sessieTaal;
    QLocale sessie;
    QString tweehonderd;
    QString duizend;
};

// GoogleTest finds this by argument type and prints the language code of a case instead of the
// object's raw bytes.
inline void PrintTo(const ZoekGeval& geval, std::ostream* os) { *os << geval.taal; }

class ZoekMeerDanGetoond : public ::testing::TestWithParam<ZoekGeval> {};

TEST_P(ZoekMeerDanGetoond, GroepeertInDeVasteLocaleVanDeTabel)
{
    const ZoekGeval& geval = GetParam();
    // Has to come before the table is looked up, so that a table taking its locale from the
    // session would take the foreign one.
    const AndereTaalInDeSessie sessie(geval.sessieLocale, geval.sessieTaal, geval.sessie);
    const IExchangeTeksten& tabel = ExchangeTaal::VoorCode(QString::fromLatin1(geval.taal));
    EXPECT_EQ(tabel.ZoekMeerDanGetoond(200), geval.tweehonderd);
    EXPECT_EQ(tabel.ZoekMeerDanGetoond(1000), geval.duizend);
}

// Each session can be told from its table at 1000: English under Dutch must give 1,000 and not
// 1.000, French under German a narrow no-break space (U+202F) and not a dot. The language code
// becomes the test's name, so a second case for the same code would clash.
INSTANTIATE_TEST_SUITE_P(
    Talen, ZoekMeerDanGetoond,
    ::testing::Values(
        ZoekGeval{"en", "nl_NL.UTF-8", "nl", QLocale(QLocale::Dutch, QLocale::Netherlands),
                  u"Only the first 200 people are shown. Type more of the name to narrow it down."_s,
                  u"Only the first 1,000 people are shown. Type more of the name to narrow it down."_s},
        ZoekGeval{"nl", "fr_FR.UTF-8", "fr", QLocale(QLocale::French, QLocale::France),
                  u"Alleen de eerste 200 personen worden getoond. Typ meer van de naam om te verfijnen."_s,
                  u"Alleen de eerste 1.000 personen worden getoond. Typ meer van de naam om te verfijnen."_s},
        ZoekGeval{"de", "en_GB.UTF-8", "en", QLocale(QLocale::English, QLocale::UnitedKingdom),
                  u"Es werden nur die ersten 200 Personen angezeigt. Geben Sie weitere Buchstaben des Namens ein, um "
                  u"die Suche einzugrenzen."_s,
                  u"Es werden nur die ersten 1.000 Personen angezeigt. Geben Sie weitere Buchstaben des Namens ein, "
                  u"um die Suche einzugrenzen."_s},
        ZoekGeval{"fr", "de_DE.UTF-8", "de", QLocale(QLocale::German, QLocale::Germany),
                  u"Seules les 200 premières personnes sont affichées. Saisissez davantage de lettres du nom pour "
                  u"affiner la recherche."_s,
                  u"Seules les 1\u202F000 premières personnes sont affichées. Saisissez davantage de lettres du nom "
                  u"pour affiner la recherche."_s}),
    [](const auto& info) { return std::string(info.param.taal); });

} // namespace
