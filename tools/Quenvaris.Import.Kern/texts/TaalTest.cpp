/*
 * Checks the language registry: the order and cultures of its tables, the choice by code, the
 * replaceable current table and the choice by locale. For the last one the program starts itself
 * again with a prepared environment; the child prints one language code during static
 * initialisation and exits, and the parent compares that output with the expected code.
 */
#include "texts/Taal.h"
#include "testsupport/QtPrinters.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using namespace Kern;

namespace {

// Started again by OsTaalKeuze below with QV_TOON_OS_TAAL set, this test
// program only prints the code of the table the session's locale chooses and
// stops before any test runs. A fresh process is the one honest way to see the
// platform's locale: it reads the environment once per process.
const bool alleenOsTaalTonen = [] {
    // In an ordinary run the variable is absent or empty, so the constant becomes false and the
    // tests go on.
    if (qEnvironmentVariableIsEmpty("QV_TOON_OS_TAAL"))
        return false;
    // This runs before main, and so before QCoreApplication exists. It works because the tables
    // are function-local statics, built at this first call.
    std::fputs(Taal::KiesVoorOs().TaalCode().toUtf8().constData(), stdout);
    // _Exit does not flush the C streams, so without this the code could stay in the buffer and
    // the parent would read nothing.
    std::fflush(stdout);
    std::_Exit(0);
}();

TEST(Taal, AlleHoudtDeVierTabellenInVasteVolgorde)
{
    const auto& alle = Taal::Alle();
    ASSERT_EQ(alle.size(), 4u);
    const char* codes[] = {"nl", "en", "de", "fr"};
    const char* culturen[] = {"nl_NL", "en_GB", "de_DE", "fr_FR"};
    for (size_t i = 0; i < alle.size(); ++i) {
        EXPECT_EQ(alle[i]->TaalCode(), codes[i]);
        EXPECT_EQ(alle[i]->Cultuur().name(), culturen[i]);
    }
    // Compares addresses and not codes: Engels() must return the registry's own instance, at the
    // index it also uses as its fallback.
    EXPECT_EQ(&Taal::Engels(), alle[1]);
}

// `verwacht` is the code of the table that comes back, which differs from `code` where the lookup
// falls back to English.
struct CodeGeval {
    const char* naam;
    QString code;
    QString verwacht;
};

inline void PrintTo(const CodeGeval& geval, std::ostream* os)
{
    *os << geval.naam;
}

class TaalKiesVoor : public ::testing::TestWithParam<CodeGeval> {};

TEST_P(TaalKiesVoor, KiestTabelOfEngels)
{
    EXPECT_EQ(Taal::KiesVoor(GetParam().code).TaalCode(), GetParam().verwacht);
}

// The comparison is exact: "NL" matches no table and gives English, just as "es", "c" and the
// empty string do.
INSTANTIATE_TEST_SUITE_P(Gevallen, TaalKiesVoor,
                         ::testing::Values(CodeGeval{"Nederlands", "nl", "nl"}, CodeGeval{"Duits", "de", "de"},
                                           CodeGeval{"Frans", "fr", "fr"}, CodeGeval{"Engels", "en", "en"},
                                           CodeGeval{"OnbekendWordtEngels", "es", "en"},
                                           CodeGeval{"LeegWordtEngels", "", "en"},
                                           CodeGeval{"HoofdlettersTellen", "NL", "en"},
                                           CodeGeval{"CWordtEngels", "c", "en"}),
                         [](const auto& info) { return std::string(info.param.naam); });

// The current table is shared by the whole process, so the earlier one is put back; otherwise
// later tests would see French. The check in between is not fatal, so the restoring call is
// reached when it fails.
TEST(Taal, HuidigIsTeVervangen)
{
    const IImportTeksten& vorige = Taal::Huidig();
    Taal::ZetHuidig(*Taal::Alle()[3]);
    EXPECT_EQ(Taal::Huidig().TaalCode(), "fr");
    Taal::ZetHuidig(vorige);
    EXPECT_EQ(&Taal::Huidig(), &vorige);
}

// A null pointer leaves the variable out of the child's environment, while an empty string sets it
// to nothing. LegeLanguageTeltNiet needs that difference.
struct OmgevingGeval {
    const char* naam;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* language;
    const char* verwacht;
};

inline void PrintTo(const OmgevingGeval& geval, std::ostream* os)
{
    *os << geval.naam;
}

class OsTaalKeuze : public ::testing::TestWithParam<OmgevingGeval> {};

TEST_P(OsTaalKeuze, VolgtDeLocaleVanDeSessie)
{
    const OmgevingGeval& geval = GetParam();
    // The child keeps the rest of the environment, which it may need to start at all. The four
    // locale variables are removed first, so the settings of the machine running the tests cannot
    // leak into a case.
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    for (const char* naam : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
        omgeving.remove(QString::fromLatin1(naam));
    const auto zet = [&omgeving](const char* naam, const char* waarde) {
        if (waarde)
            omgeving.insert(QString::fromLatin1(naam), QString::fromLatin1(waarde));
    };
    zet("LC_ALL", geval.lcAll);
    zet("LC_MESSAGES", geval.lcMessages);
    zet("LANG", geval.lang);
    zet("LANGUAGE", geval.language);
    // The marker is what makes the child print and stop; without it the child would run the test
    // suite and start children of its own.
    omgeving.insert(QStringLiteral("QV_TOON_OS_TAAL"), QStringLiteral("1"));

    QProcess proces;
    proces.setProcessEnvironment(omgeving);
    proces.start(QCoreApplication::applicationFilePath(), {});
    // False after 30 seconds, or when the child could not be started; the test then stops before
    // it compares output.
    ASSERT_TRUE(proces.waitForFinished(30000));
    // The child writes the bare code without a line break, so the whole output can be compared.
    EXPECT_EQ(QString::fromUtf8(proces.readAllStandardOutput()), QString::fromLatin1(geval.verwacht));
}

// In the plain cases the region is ignored: nl_BE gives nl and de_AT gives de. Next LC_ALL beats
// LC_MESSAGES, which beats LANG. LANGUAGE beats these three, but just its first entry counts:
// "de:fr" gives de, and "es:fr" gives English although French has a table.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, OsTaalKeuze,
    ::testing::Values(OmgevingGeval{"VlaamsWordtNederlands", nullptr, nullptr, "nl_BE.UTF-8", nullptr, "nl"},
                      OmgevingGeval{"CanadeesWordtFrans", nullptr, nullptr, "fr_CA.UTF-8", nullptr, "fr"},
                      OmgevingGeval{"OostenrijksWordtDuits", nullptr, nullptr, "de_AT", nullptr, "de"},
                      OmgevingGeval{"AmerikaansWordtEngels", nullptr, nullptr, "en_US.UTF-8", nullptr, "en"},
                      OmgevingGeval{"CWordtEngels", nullptr, nullptr, "C", nullptr, "en"},
                      OmgevingGeval{"SpaansWordtEngels", nullptr, nullptr, "es_ES.UTF-8", nullptr, "en"},
                      OmgevingGeval{"GeenLocaleWordtEngels", nullptr, nullptr, nullptr, nullptr, "en"},
                      OmgevingGeval{"LcAllGaatVoor", "de_DE.UTF-8", "fr_FR.UTF-8", "nl_NL.UTF-8", nullptr, "de"},
                      OmgevingGeval{"LcMessagesGaatVoorLang", nullptr, "fr_FR.UTF-8", "nl_NL.UTF-8", nullptr, "fr"},
                      // The desktop's language list: its first entry wins over the
                      // locale, as it does for every other program of the session.
                      OmgevingGeval{"LanguageGaatVoorLang", nullptr, nullptr, "nl_NL.UTF-8", "fr", "fr"},
                      OmgevingGeval{"LanguageGaatVoorLcAll", "de_DE.UTF-8", nullptr, nullptr, "fr", "fr"},
                      OmgevingGeval{"AlleenDeEersteTelt", nullptr, nullptr, "nl_NL.UTF-8", "de:fr", "de"},
                      OmgevingGeval{"OnbekendeEersteWordtEngels", nullptr, nullptr, "nl_NL.UTF-8", "es:fr", "en"},
                      OmgevingGeval{"LegeLanguageTeltNiet", nullptr, nullptr, "nl_NL.UTF-8", "", "nl"},
                      // Without a locale, or with the C locale, the list is not read.
                      OmgevingGeval{"LanguageNaastCTeltNiet", nullptr, nullptr, "C", "fr", "en"},
                      OmgevingGeval{"LanguageZonderLocaleTeltNiet", nullptr, nullptr, nullptr, "fr", "en"}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace
