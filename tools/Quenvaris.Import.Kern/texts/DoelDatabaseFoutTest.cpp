/*
 * Checks the exceptions themselves, apart from the language tables: the kind, the fields each
 * factory fills, a number of fields it must leave empty, and the exact Dutch sentence. The
 * path-only kinds and the missing-column kind run from case tables, the others have a test each.
 * The last test pins numeric values of the enums declared in the same header.
 */
#include "texts/DoelDatabaseFout.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

TEST(DoelDatabaseFout, NietGevondenZetAlleenHetPad)
{
    const auto fout = DoelDatabaseFoutException::NietGevonden("/data/astrologie.db");
    EXPECT_EQ(fout.Soort(), DoelDatabaseFoutSoort::NietGevonden);
    EXPECT_EQ(fout.Pad(), QString("/data/astrologie.db"));
    // The fields of other kinds must stay absent, since a reader may use their presence to decide
    // what to show.
    EXPECT_FALSE(fout.Tabel());
    EXPECT_FALSE(fout.GevondenVersie());
    EXPECT_FALSE(fout.VerwachteVersie());
    EXPECT_TRUE(fout.Kolommen().isEmpty());
    EXPECT_EQ(fout.Bericht(), "Database niet gevonden: /data/astrologie.db");
}

TEST(DoelDatabaseFout, OnbekendSchemaZetBeideVersies)
{
    const auto fout = DoelDatabaseFoutException::OnbekendSchema(20, 21);
    EXPECT_EQ(fout.Soort(), DoelDatabaseFoutSoort::OnbekendSchema);
    // Comparing an optional with a plain number also covers absence: an empty optional equals no
    // number, so the check fails without a separate test.
    EXPECT_EQ(fout.GevondenVersie(), 20);
    EXPECT_EQ(fout.VerwachteVersie(), 21);
    EXPECT_FALSE(fout.Pad());
    EXPECT_FALSE(fout.Tabel());
    EXPECT_EQ(fout.Bericht(),
              QString::fromUtf8("De database heeft schemaversie 20; dit importprogramma is gemaakt voor versie 21. "
                                "Werk Quenvaris of het importprogramma bij \xE2\x80\x94 importeren tegen een onbekend "
                                "schema is niet veilig."));
    // Ties the standard what() to the same sentence in UTF-8. The temporary byte array lives until
    // the comparison ends, so its pointer is still valid.
    EXPECT_STREQ(fout.what(), fout.Bericht().toUtf8().constData());
}

TEST(DoelDatabaseFout, TabelOntbreekt)
{
    const auto fout = DoelDatabaseFoutException::TabelOntbreekt("Mappen");
    EXPECT_EQ(fout.Soort(), DoelDatabaseFoutSoort::TabelOntbreekt);
    EXPECT_EQ(fout.Tabel(), QString("Mappen"));
    EXPECT_TRUE(fout.Kolommen().isEmpty());
    EXPECT_EQ(fout.Bericht(), "Tabel 'Mappen' ontbreekt. Is dit wel een Quenvaris-database?");
}

// The kinds that say why the program cannot write: each carries only its path.
struct SchrijfGeval {
    const char* naam;
    // A plain function pointer suffices because these factories are static and take a single path;
    // one with other parameters does not fit this table.
    DoelDatabaseFoutException (*maak)(const QString&);
    DoelDatabaseFoutSoort soort;
    const char* bericht;
};

inline void PrintTo(const SchrijfGeval& geval, std::ostream* os)
{
    *os << geval.naam;
}

class DoelDatabaseFoutSchrijven : public ::testing::TestWithParam<SchrijfGeval> {};

TEST_P(DoelDatabaseFoutSchrijven, ZetAlleenHetPad)
{
    const SchrijfGeval& geval = GetParam();
    // Every row gets the same path, also the one that means a folder, so the expected sentences
    // all contain /data/x.
    const auto fout = geval.maak("/data/x");
    EXPECT_EQ(fout.Soort(), geval.soort);
    EXPECT_EQ(fout.Pad(), QString("/data/x"));
    EXPECT_FALSE(fout.Tabel());
    EXPECT_FALSE(fout.GevondenVersie());
    EXPECT_TRUE(fout.Kolommen().isEmpty());
    EXPECT_EQ(fout.Bericht(), QString::fromUtf8(geval.bericht));
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, DoelDatabaseFoutSchrijven,
    ::testing::Values(
        SchrijfGeval{"AlleenLezen", &DoelDatabaseFoutException::AlleenLezen, DoelDatabaseFoutSoort::AlleenLezen,
                     "De database /data/x is alleen-lezen; het importprogramma kan er niet in schrijven."},
        SchrijfGeval{"MapAlleenLezen", &DoelDatabaseFoutException::MapAlleenLezen,
                     DoelDatabaseFoutSoort::MapAlleenLezen,
                     "In de map /data/x kan niet geschreven worden; het journaal van de import komt naast de "
                     "database."},
        SchrijfGeval{"Vergrendeld", &DoelDatabaseFoutException::Vergrendeld, DoelDatabaseFoutSoort::Vergrendeld,
                     "Een andere verbinding houdt de database /data/x vergrendeld om te schrijven."}),
    [](const auto& info) { return std::string(info.param.naam); });

struct KolommenGeval {
    const char* naam;
    // Absent and empty are different inputs here, but the exception shows both as an empty list.
    std::optional<QStringList> kolommen;
    QStringList verwacht;
    const char* bericht;
};

// Case tables print their name only, so test names stay readable.
inline void PrintTo(const KolommenGeval& geval, std::ostream* os)
{
    *os << geval.naam;
}


class DoelDatabaseFoutKolommen : public ::testing::TestWithParam<KolommenGeval> {};

// The list must come back in the order given, both in the field and in the sentence.
TEST_P(DoelDatabaseFoutKolommen, HoudtDeKolommenInVolgorde)
{
    const KolommenGeval& geval = GetParam();
    const auto fout = DoelDatabaseFoutException::KolommenOntbreken("Personen", geval.kolommen);
    EXPECT_EQ(fout.Soort(), DoelDatabaseFoutSoort::KolommenOntbreken);
    EXPECT_EQ(fout.Tabel(), QString("Personen"));
    EXPECT_EQ(fout.Kolommen(), geval.verwacht);
    EXPECT_EQ(fout.Bericht(), QString::fromUtf8(geval.bericht));
}

// The two columns are not in alphabetical order, so a factory that sorted them would fail. The row
// without a list expects the bare gap before the full stop.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, DoelDatabaseFoutKolommen,
    ::testing::Values(
        KolommenGeval{"ZonderLijst", std::nullopt, {},
                      "Tabel 'Personen' mist de kolom(men) . Het schema van Quenvaris is gewijzigd; werk het "
                      "importprogramma bij."},
        KolommenGeval{"TweeKolommen", QStringList{"Geboortedatum", "Achternaam"}, {"Geboortedatum", "Achternaam"},
                      "Tabel 'Personen' mist de kolom(men) Geboortedatum, Achternaam. Het schema van Quenvaris is "
                      "gewijzigd; werk het importprogramma bij."}),
    [](const auto& info) { return std::string(info.param.naam); });

// Pins numbers so that renumbering an enum is noticed. Zero is the good outcome for the two
// outcome enums only; for the other enums the checks just hold the value of one member.
TEST(GedeeldeEnums, NulBetekentSucces)
{
    EXPECT_EQ(static_cast<int>(SlotUitkomst::Verkregen), 0);
    EXPECT_EQ(static_cast<int>(SlotUitkomst::NietNagegaan), 3);
    EXPECT_EQ(static_cast<int>(ImportUitkomst::Voltooid), 0);
    EXPECT_EQ(static_cast<int>(ImportUitkomst::SchijfVol), 8);
    EXPECT_EQ(static_cast<int>(SchijfRol::Doeldatabase), 1);
    EXPECT_EQ(static_cast<int>(TekstVeldSoort::Notities), 14);
    EXPECT_EQ(static_cast<int>(TekstDatumVolgorde::JaarMaandDag), 2);
}
