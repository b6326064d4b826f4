// The five readers of the main program's settings file, side by side: every row
// gives one file and what each reader makes of it.

#include "platform/BekendeMappen.h"
#include "settings/GlobaalHuisSysteemLezer.h"
#include "settings/GlobaleCompositeHuizenLezer.h"
#include "settings/GlobaleGedirigeerdMcLezer.h"
#include "settings/GlobaleKnopenLezer.h"
#include "settings/GlobaleZonneboogHuizenLezer.h"
#include "settings/InstellingenBestand.h"
#include "testsupport/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace Kern;

namespace {

using Tekst = std::optional<QString>;

QString T(const char* tekst)
{
    return QString::fromUtf8(tekst);
}

const Tekst Geen = std::nullopt;
const std::optional<KnoopInstelling> GeenKnopen = std::nullopt;
const KnoopInstelling Gemiddeld{QStringLiteral("mean"), QStringLiteral("mean-apogee")};

// One expected or actual outcome per reader. The member order is the order in which LeesAlle and
// the table rows fill it, so a new member needs a matching place in both.
struct Verwacht {
    GlobaalHuisSysteemLezer::Resultaat huis;
    Tekst composiet;
    Tekst gedirigeerdMc;
    Tekst zonneboog;
    std::optional<KnoopInstelling> knopen;
};

// One row of the table: the name becomes the test's suffix, so it must be unique and hold only
// letters, digits or underscores.
struct LezersGeval {
    const char* naam;
    // The file's bytes; none means there is no file.
    std::optional<QByteArray> inhoud;
    Verwacht verwacht;
};

// What a missing file or an empty object gives. The false beside "placidus" says that the house
// system was not taken from the settings.
const Verwacht Standaard{{T("placidus"), false}, T("cusp-midpoints"), T("method-mc"), T("arc-shifted"), Gemiddeld};
// The house-system reader has no empty result: for an unreadable file it gives the same "placidus"
// and false as in Standaard. Only the other four readers let a caller tell an unreadable file from
// a missing one.
const Verwacht Onleesbaar{{T("placidus"), false}, Geen, Geen, Geen, GeenKnopen};

// Gives each test its own temporary folder and a path in it. No file exists at that path until
// Schrijf is called, which is how the tests get the missing-file case.
class InstellingenTest : public ::testing::Test {
protected:
    // Replaces the file's whole content, so a second call leaves nothing of the first. The local
    // QFile closes on return, which flushes the bytes before a reader opens the path.
    QString Schrijf(const QByteArray& inhoud)
    {
        QFile bestand(m_pad);
        EXPECT_TRUE(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bestand.write(inhoud);
        return m_pad;
    }

    static Verwacht LeesAlle(const QString& pad)
    {
        return {GlobaalHuisSysteemLezer::Lees(pad), GlobaleCompositeHuizenLezer::Lees(pad),
                GlobaleGedirigeerdMcLezer::Lees(pad), GlobaleZonneboogHuizenLezer::Lees(pad),
                GlobaleKnopenLezer::Lees(pad)};
    }

    // Compares field by field, so a failure shows which reader differs instead of one unequal
    // whole.
    static void VergelijkAlle(const Verwacht& gelezen, const Verwacht& verwacht)
    {
        EXPECT_EQ(gelezen.huis.Sleutel, verwacht.huis.Sleutel);
        EXPECT_EQ(gelezen.huis.UitInstellingen, verwacht.huis.UitInstellingen);
        EXPECT_EQ(gelezen.composiet, verwacht.composiet);
        EXPECT_EQ(gelezen.gedirigeerdMc, verwacht.gedirigeerdMc);
        EXPECT_EQ(gelezen.zonneboog, verwacht.zonneboog);
        EXPECT_EQ(gelezen.knopen.has_value(), verwacht.knopen.has_value());
        // Guards the dereferences below: when just one side has a value, the has_value comparison
        // above has already reported it.
        if (gelezen.knopen && verwacht.knopen) {
            EXPECT_EQ(gelezen.knopen->LunarNode, verwacht.knopen->LunarNode);
            EXPECT_EQ(gelezen.knopen->BlackMoon, verwacht.knopen->BlackMoon);
        }
    }

    QTemporaryDir m_map;
    // Initialised from m_map, so it must stay declared after it; members are built in declaration
    // order.
    const QString m_pad = m_map.filePath(QStringLiteral("instellingen.json"));
};

class AlleLezers : public InstellingenTest, public ::testing::WithParamInterface<LezersGeval> {};

// Builds JSON nested exactly `diepte` levels deep: the root object is one level and the arrays
// inside it are the rest. Diep(3) gives {"a":[[]]}. The table uses it on both sides of the
// parser's limit, where 64 levels are read and 65 make the file unreadable.
QByteArray Diep(int diepte)
{
    return "{\"a\":" + QByteArray(diepte - 1, '[') + QByteArray(diepte - 1, ']') + "}";
}

} // namespace

TEST_P(AlleLezers, LezenHetBestandZoalsHetHoofdprogramma)
{
    const LezersGeval& geval = GetParam();
    // A row without content writes nothing, so the readers meet a path with no file; a row with
    // empty content does write a file, and that one is unreadable.
    if (geval.inhoud)
        Schrijf(*geval.inhoud);
    VergelijkAlle(LeesAlle(m_pad), geval.verwacht);
}

// Some rows need their numbers explained. 4294967297 is 2^32 + 1, which would pass for choice 1 if
// it were cut to 32 bits; it must give none, as 1.0 and 1e0 do. -0 is an integer equal to 0 and
// picks the first choice. In VerkeerdeSoorten the node flag is 1, which is not taken for true. A
// `composiet` that is no object counts as absent, not as unreadable. One byte-order mark is
// skipped, but a second stays in the text and breaks the parse.
INSTANTIATE_TEST_SUITE_P(
    Bestanden, AlleLezers,
    ::testing::Values(
        LezersGeval{"GeenBestand", std::nullopt, Standaard},
        LezersGeval{"LeegObject", QByteArray("{}"), Standaard},
        LezersGeval{"AndereLeden", QByteArray(R"({"Taal":"nl","Venster":{"Breedte":800}})"), Standaard},
        LezersGeval{"AllesGekozen",
                    QByteArray(R"({"HuisSysteem":"Equal","composiet":{"gebruikMcMiddelpuntMethode":true},)"
                               R"("gedirigeerdMc":1,"ZonneboogHuizen":"VanuitMc","GebruikWareNode":true,)"
                               R"("GebruikWareZwarteMaan":true})"),
                    {{T("equal"), true}, T("derived-from-mc"), T("ramc-arc"), T("from-directed-mc"),
                     KnoopInstelling{T("true"), T("osculating-apogee")}}},
        LezersGeval{"NamenEnTekstenInAndereLetters",
                    QByteArray(R"({"COMPOSIET":{"GEBRUIKMCMIDDELPUNTMETHODE":true},"GedirigeerdMC":"klassiek",)"
                               R"("zonneboogHUIZEN":"vanuitmc","gebruikwarenode":false,"GEBRUIKWAREZWARTEMAAN":true})"),
                    {{T("placidus"), false}, T("derived-from-mc"), T("ramc-arc"), T("from-directed-mc"),
                     KnoopInstelling{T("mean"), T("osculating-apogee")}}},
        // The first member of a name counts, in whatever letter case; for the
        // house system only the exact name counts.
        LezersGeval{"HerhaaldeLedenInAndereLetters",
                    QByteArray(R"({"huissysteem":"Koch","HuisSysteem":"Equal","HuisSysteem":"Koch",)"
                               R"("composiet":{"GEBRUIKMCMIDDELPUNTMETHODE":true,"gebruikMcMiddelpuntMethode":false},)"
                               R"("GEDIRIGEERDMC":"Klassiek","gedirigeerdMc":"MetDirectiemethode",)"
                               R"("zonneboogHuizen":1,"ZonneboogHuizen":0,)"
                               R"("gebruikwarenode":true,"GebruikWareNode":"nee","gebruikWareNode":false})"),
                    {{T("equal"), true}, T("derived-from-mc"), T("ramc-arc"), T("from-directed-mc"),
                     KnoopInstelling{T("true"), T("mean-apogee")}}},
        LezersGeval{"VerkeerdeSoorten",
                    QByteArray(R"({"HuisSysteem":true,"composiet":{"gebruikMcMiddelpuntMethode":"ja"},)"
                               R"("gedirigeerdMc":true,"ZonneboogHuizen":null,"GebruikWareNode":1})"),
                    Onleesbaar},
        LezersGeval{"OnbekendeKeuzes",
                    QByteArray(R"({"HuisSysteem":99,"composiet":{"gebruikMcMiddelpuntMethode":null},)"
                               R"("gedirigeerdMc":2,"ZonneboogHuizen":"Verschoven",)"
                               R"("GebruikWareNode":true,"GebruikWareZwarteMaan":"ja"})"),
                    Onleesbaar},
        LezersGeval{"GetallenDieGeenGeheelZijn",
                    QByteArray(R"({"HuisSysteem":1.0,"gedirigeerdMc":1e0,"ZonneboogHuizen":4294967297})"),
                    {{T("placidus"), false}, T("cusp-midpoints"), Geen, Geen, Gemiddeld}},
        LezersGeval{"NulAlsGetal", QByteArray(R"({"HuisSysteem":0,"gedirigeerdMc":-0,"ZonneboogHuizen":0})"),
                    {{T("placidus"), true}, T("cusp-midpoints"), T("method-mc"), T("arc-shifted"), Gemiddeld}},
        LezersGeval{"CompositeGeenObject", QByteArray(R"({"composiet":1,"ZonneboogHuizen":"verschuiven"})"),
                    Standaard},
        LezersGeval{"ByteOrderMark", QByteArray("\xEF\xBB\xBF" R"({"HuisSysteem":"Koch","gedirigeerdMc":"Klassiek"})"),
                    {{T("koch"), true}, T("cusp-midpoints"), T("ramc-arc"), T("arc-shifted"), Gemiddeld}},
        LezersGeval{"WitruimteRondom", QByteArray(" \r\n{\"HuisSysteem\":\"Koch\"}\n"),
                    {{T("koch"), true}, T("cusp-midpoints"), T("method-mc"), T("arc-shifted"), Gemiddeld}},
        LezersGeval{"Lijst", QByteArray(R"([{"HuisSysteem":"Koch"}])"), Onleesbaar},
        LezersGeval{"Tekst", QByteArray(R"("Koch")"), Onleesbaar},
        LezersGeval{"KapotteJson", QByteArray(R"({"HuisSysteem":"Koch",})"), Onleesbaar},
        LezersGeval{"Commentaar", QByteArray("{\"HuisSysteem\":\"Koch\" // keuze\n}"), Onleesbaar},
        LezersGeval{"LeegBestand", QByteArray(""), Onleesbaar},
        LezersGeval{"AlleenByteOrderMark", QByteArray("\xEF\xBB\xBF"), Onleesbaar},
        LezersGeval{"TweeByteOrderMarks", QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF{}"), Onleesbaar},
        LezersGeval{"GeenUtf8", QByteArray("{\"Taal\":\"caf\xE9\",\"HuisSysteem\":\"Koch\"}"), Onleesbaar},
        LezersGeval{"TweeWaarden", QByteArray(R"({"HuisSysteem":"Koch"}{})"), Onleesbaar},
        LezersGeval{"TeDiep", Diep(65), Onleesbaar},
        LezersGeval{"NetNietTeDiep", Diep(64), Standaard}),
    [](const auto& info) { return std::string(info.param.naam); });

// A row for the house-system reader alone: the file's text, the key expected from it, and whether
// that key came from the settings.
struct HuisGeval {
    const char* naam;
    const char* inhoud;
    const char* sleutel;
    bool uitInstellingen;
};

class HuisSysteem : public InstellingenTest, public ::testing::WithParamInterface<HuisGeval> {};

// The setting can stand under two names, HuisSysteem and HuisSystemeem; the rows fix which one
// counts when both are present.
TEST_P(HuisSysteem, KiestTussenDeTweeNamen)
{
    const auto gelezen = GlobaalHuisSysteemLezer::Lees(Schrijf(QByteArray(GetParam().inhoud)));
    EXPECT_EQ(gelezen.Sleutel, T(GetParam().sleutel));
    EXPECT_EQ(gelezen.UitInstellingen, GetParam().uitInstellingen);
}

// A usable HuisSysteem other than Placidus wins. Placidus there gives way to a usable
// HuisSystemeem, so Placidus with Equal gives "equal", and an unusable value under one name leaves
// the choice to the other. The flag separates a saved Placidus (true) from the fallback to it
// (false). Numbers also count as text with blanks around them: " 15 " gives "sripati", while 16
// and -1 lie outside the enum. Unlike the other settings, the member name must match in letter
// case.
INSTANTIATE_TEST_SUITE_P(
    Keuzes, HuisSysteem,
    ::testing::Values(HuisGeval{"NieuweNaamWint", R"({"HuisSysteem":"Koch","HuisSystemeem":"Equal"})", "koch", true},
                      HuisGeval{"OudeNaamGaatVoorPlacidus", R"({"HuisSysteem":"Placidus","HuisSystemeem":"Equal"})",
                                "equal", true},
                      HuisGeval{"OudePlacidusGaatVoor", R"({"HuisSysteem":"Koch","HuisSystemeem":"Placidus"})", "koch",
                                true},
                      HuisGeval{"AlleenOudePlacidus", R"({"HuisSystemeem":"Placidus"})", "placidus", true},
                      HuisGeval{"AlleenNieuwePlacidus", R"({"HuisSysteem":"Placidus"})", "placidus", true},
                      HuisGeval{"OnbruikbareNieuweNaam", R"({"HuisSysteem":99,"HuisSystemeem":"Koch"})", "koch", true},
                      HuisGeval{"OnbruikbareOudeNaam", R"({"HuisSysteem":"Placidus","HuisSystemeem":"Geen"})",
                                "placidus", true},
                      HuisGeval{"Getal", R"({"HuisSysteem":3})", "equal", true},
                      HuisGeval{"GetalAlsTekst", R"({"HuisSysteem":" 15 "})", "sripati", true},
                      HuisGeval{"NaamInKleineLetters", R"({"HuisSysteem":"koch"})", "koch", true},
                      HuisGeval{"NaamMetLiggendStreepje", R"({"HuisSysteem":"POLICH_PAGE"})", "polich-page", true},
                      HuisGeval{"SleutelIsGeenNaam", R"({"HuisSysteem":"whole-sign"})", "placidus", false},
                      HuisGeval{"AndereLettersNietGevonden", R"({"huissysteem":"Koch"})", "placidus", false},
                      HuisGeval{"BuitenBereik", R"({"HuisSysteem":16})", "placidus", false},
                      HuisGeval{"Negatief", R"({"HuisSysteem":-1})", "placidus", false},
                      HuisGeval{"GeenLid", R"({"HuisSysteem":"Onbekend"})", "placidus", false}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST_F(InstellingenTest, EenMapMetDeNaamVanHetBestandTeltAlsGeenBestand)
{
    // Makes a folder at the file's own path. Trying to open it would end as unreadable, so this
    // checks that the folder test comes before the opening and yields the defaults.
    ASSERT_TRUE(QDir().mkpath(m_pad));
    VergelijkAlle(LeesAlle(m_pad), Standaard);
}

TEST_F(InstellingenTest, LeestHetBestandBijElkeAanroepOpnieuw)
{
    Schrijf(R"({"HuisSysteem":"Koch","GebruikWareNode":true})");
    EXPECT_EQ(GlobaalHuisSysteemLezer::Lees(m_pad).Sleutel, T("koch"));
    EXPECT_EQ(GlobaleKnopenLezer::Lees(m_pad)->LunarNode, T("true"));
    // The second file leaves out GebruikWareNode altogether, so "mean" below can only come from a
    // fresh read; a remembered value would still say "true".
    Schrijf(R"({"HuisSysteem":"Equal"})");
    EXPECT_EQ(GlobaalHuisSysteemLezer::Lees(m_pad).Sleutel, T("equal"));
    EXPECT_EQ(GlobaleKnopenLezer::Lees(m_pad)->LunarNode, T("mean"));
}

namespace {

// Stands in for the system's known folders and points only the roaming one at a place the test
// controls. The others are empty, since the settings path is built from the roaming folder alone.
struct RoamingIn final : IBekendeMappen {
    explicit RoamingIn(QString map) : roaming(std::move(map)) {}
    QString roaming;
    QString Profiel() const override { return {}; }
    QString Documenten() const override { return {}; }
    QString RoamingGegevens() const override { return roaming; }
    QString LokaleGegevens() const override { return {}; }
    QString Tijdelijk() const override { return {}; }
};

} // namespace

TEST_F(InstellingenTest, ZonderPadWordtHetBestandInDeInstellingenMapGelezen)
{
    RoamingIn mappen(m_map.path());
    // Declared after `mappen`, so it is destroyed first and the folders outlive the replacement
    // that refers to them.
    IBekendeMappen::Vervanging vervanging(mappen);
    EXPECT_EQ(InstellingenBestand::StandaardPad(), m_map.filePath(QStringLiteral("Quenvaris/instellingen.json")));

    // A null QString selects the default path. The Quenvaris folder does not exist yet, so every
    // reader must give its defaults here.
    VergelijkAlle(LeesAlle(QString()), Standaard);

    // Opening a QFile for writing creates the file but not the folder above it, so the folder has
    // to be made first.
    ASSERT_TRUE(QDir(m_map.path()).mkpath(QStringLiteral("Quenvaris")));
    QFile bestand(InstellingenBestand::StandaardPad());
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write(R"({"HuisSysteem":"Koch","ZonneboogHuizen":1})");
    // The write is buffered; closing brings it to disk before the readers open the same file.
    bestand.close();
    // Called without an argument this time, so the default parameter itself is tested as well as
    // an explicit null.
    EXPECT_EQ(GlobaalHuisSysteemLezer::Lees(), (GlobaalHuisSysteemLezer::Resultaat{T("koch"), true}));
    EXPECT_EQ(GlobaleZonneboogHuizenLezer::Lees(), T("from-directed-mc"));
}
