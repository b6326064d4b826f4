/*
 * Checks the stored bytes of texts that went through the inserts, against a new in-memory database
 * with the application's schema for each case. One text, or its absence, is put in the text fields
 * of a person, a chart and a note, and the columns are then read back as raw bytes. The expected
 * values come from QString::toUtf8, once with absence kept as NULL and once with absence turned
 * into an empty text.
 */
#include "importing/Invoegers.h"

#include "basis/Sqlite.h"
#include "database/DatabaseAanmaker.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Kern;

namespace {

// A text column as stored: NULL, or the bytes of its text.
std::optional<QByteArray> Opgeslagen(SqliteVerbinding& db, const QString& sql)
{
    // The query must give two columns: the value cast to a blob, then the storage type of the
    // value before the cast.
    auto opdracht = db.Bereid(sql);
    EXPECT_TRUE(opdracht.Stap());
    std::optional<QByteArray> waarde;
    if (!opdracht.IsNull(0)) {
        // The cast would hide a value stored as a blob, so the original type is checked
        // separately.
        EXPECT_EQ(opdracht.Tekst(1), QStringLiteral("text"));
        waarde = opdracht.Blob(0);
    }
    opdracht.Reset();
    return waarde;
}

// naam becomes part of the test's name, so it must be unique and hold only characters GoogleTest
// accepts there.
struct TekstGeval {
    const char* naam;
    std::optional<QString> tekst;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// TekstGeval.
void PrintTo(const TekstGeval& geval, std::ostream* uit)
{
    *uit << geval.naam;
}

// The inserts bind their texts from buffers of their own; what is stored must
// be exactly the text's UTF-8 as Qt converts it, NULL where the text is absent
// in a column that allows it, and the empty text where it is absent in one
// that does not.
class InvoegersTekstTest : public testing::TestWithParam<TekstGeval> {};

TEST_P(InvoegersTekstTest, SlaatDeTekstOpAlsZijnUtf8)
{
    SqliteVerbinding db(QStringLiteral(":memory:"));
    db.VoerUit(DatabaseAanmaker::LeesSchemaSql());
    // Both persons below are placed in folder 1, so that row is made first.
    db.VoerUit(QStringLiteral("INSERT INTO Mappen (Id, Naam, PincodeMislukt) VALUES (1, 'Map', 0)"));
    Invoegers invoegers(db, [] { return Moment::VanUtc(DatumTijd(2026, 3, 1, 9, 15, 2)); });
    const std::optional<QString>& tekst = GetParam().tekst;
    const std::optional<QByteArray> utf8 = tekst ? std::optional<QByteArray>(tekst->toUtf8()) : std::nullopt;
    // Qt treats a null and an empty QByteArray as equal, so absent and empty texts both match a
    // stored text of length 0 here. In utf8 they stay apart, because nullopt differs from an empty
    // value.
    const QByteArray ofLeeg = utf8.value_or(QByteArray());

    // A longer row first, so that the buffers of the row under test are reused.
    GeplandePersoon langer;
    langer.Voornaam = QStringLiteral("Een veel langere voornaam dan de rest");
    langer.Tussenvoegsels = QStringLiteral("van der");
    langer.Achternaam = QStringLiteral("Een veel langere achternaam dan de rest");
    langer.Notities = QStringLiteral("Een notitie die langer is dan elke tekst van de tabel");
    invoegers.VoegPersoonIn(1, langer, 1);

    GeplandePersoon persoon;
    persoon.Voornaam = tekst;
    persoon.Tussenvoegsels = tekst;
    persoon.Achternaam = tekst;
    persoon.Notities = tekst;
    invoegers.VoegPersoonIn(2, persoon, 1);

    GeplandeHoroscoop kaart;
    kaart.Soort = tekst;
    kaart.Label = tekst;
    kaart.MomentUtc = Moment::VanUtc(DatumTijd(2024, 5, 17, 8, 12, 0));
    kaart.TijdzoneId = tekst;
    kaart.Plaatsnaam = tekst;
    kaart.DirectieMethode = tekst;
    kaart.Vraag = tekst;
    kaart.HeersersOverrideJson = tekst;
    BronNotitie notitie;
    notitie.Titel = tekst;
    notitie.Tekst = tekst;
    notitie.AangemaaktOp = Moment::VanUtc(DatumTijd(2025, 1, 2, 3, 4, 5));
    kaart.Notities = std::make_shared<const std::vector<BronNotitie>>(std::vector<BronNotitie>{notitie});
    // Chart 1 belongs to person 2, the row under test, and has no parent charts.
    invoegers.VoegHoroscoopIn(1, 2, kaart, std::nullopt, std::nullopt);
    EXPECT_EQ(invoegers.VoegNotitiesIn(1, kaart.Notities, {}), 1);

    // Reading the column as a blob compares bytes without decoding them, so a text with a zero
    // character in the middle is compared over its full length.
    const auto kolom = [&db](const char* tabel, const char* naam, const char* waar) {
        return Opgeslagen(db, QStringLiteral("SELECT CAST(%2 AS BLOB), typeof(%2) FROM %1 WHERE %3")
                                  .arg(QLatin1String(tabel), QLatin1String(naam), QLatin1String(waar)));
    };
    EXPECT_EQ(kolom("Personen", "Voornaam", "Id = 2"), ofLeeg);
    EXPECT_EQ(kolom("Personen", "Tussenvoegsels", "Id = 2"), utf8);
    EXPECT_EQ(kolom("Personen", "Achternaam", "Id = 2"), ofLeeg);
    EXPECT_EQ(kolom("Personen", "Notities", "Id = 2"), utf8);
    // Row 1 is read after row 2 has reused the buffers, which shows that its stored text did not
    // change along with them.
    EXPECT_EQ(kolom("Personen", "Voornaam", "Id = 1"), langer.Voornaam->toUtf8());
    EXPECT_EQ(kolom("Horoscopen", "Type", "Id = 1"), ofLeeg);
    EXPECT_EQ(kolom("Horoscopen", "Label", "Id = 1"), ofLeeg);
    EXPECT_EQ(kolom("Horoscopen", "TijdzoneId", "Id = 1"), ofLeeg);
    EXPECT_EQ(kolom("Horoscopen", "Plaatsnaam", "Id = 1"), utf8);
    EXPECT_EQ(kolom("Horoscopen", "DirectieMethode", "Id = 1"), ofLeeg);
    EXPECT_EQ(kolom("Horoscopen", "Vraag", "Id = 1"), utf8);
    EXPECT_EQ(kolom("Horoscopen", "HeersersOverrideJson", "Id = 1"), utf8);
    EXPECT_EQ(kolom("Horoscopen", "GeboorteTijdUtc", "Id = 1"), QByteArray("2024-05-17T08:12:00.0000000+00:00"));
    EXPECT_EQ(kolom("Logboeknotities", "Titel", "RadixId = 1"), ofLeeg);
    EXPECT_EQ(kolom("Logboeknotities", "Tekst", "RadixId = 1"), ofLeeg);
    // The note never gets a change time, so this is NULL in every case, whatever the text.
    EXPECT_EQ(kolom("Logboeknotities", "LaatstGewijzigdOp", "RadixId = 1"), std::nullopt);
}

// The cases cover both ways through Zet: plain ASCII, including an embedded zero that must not end
// the text, and Qt's conversion. The last case has its only non-ASCII character at the very end,
// so the scan gives up late and the whole text must still be converted.
INSTANTIATE_TEST_SUITE_P(
    Teksten, InvoegersTekstTest,
    testing::Values(TekstGeval{"Afwezig", std::nullopt}, TekstGeval{"Leeg", QString()},
                    TekstGeval{"Ascii", QStringLiteral("Amsterdam")},
                    TekstGeval{"Latijn", QStringLiteral("Zoë Ærø Köln")},
                    TekstGeval{"Chinees", QStringLiteral("李小龙")},
                    TekstGeval{"Emoji", QStringLiteral("ster \U0001F31F")},
                    TekstGeval{"LosSurrogaat", QString(QChar(0xD800)) + QStringLiteral("x")},
                    TekstGeval{"NulTeken", QStringLiteral("a") + QChar(0) + QStringLiteral("b")},
                    TekstGeval{"AsciiNaNietAscii", QStringLiteral("abcdefghijklmnopqrstuvwxyz é")}),
    [](const testing::TestParamInfo<TekstGeval>& info) { return std::string(info.param.naam); });

} // namespace
