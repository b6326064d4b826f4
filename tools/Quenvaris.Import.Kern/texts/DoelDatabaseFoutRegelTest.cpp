/*
 * Checks the sentence each language table builds from a database exception. A row names a
 * language, a function that makes the exception and the exact line expected; the test body picks
 * the table, makes the exception and compares. The small functions above the table hold the sample
 * values, so the same failure is worded in English, Dutch, German and French from identical
 * fields. A change of wording in a table therefore needs the same change in its row here.
 */
#include "texts/DoelDatabaseFout.h"
#include "texts/Taal.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Kern;
using namespace Qt::StringLiterals;

namespace {

// One row of the table: a failure in one language. The same maker function returns in several
// rows, with another language code and another expected line.
struct FoutRegelGeval {
    const char* naam;
    const char* taal;
    // A function rather than a finished exception, so that the factory runs inside the test body
    // and not while the rows are being registered.
    std::function<DoelDatabaseFoutException()> fout;
    QString verwacht;
};

// Must stay in the same unnamed namespace as the struct, since GoogleTest finds it by the
// argument's type. Without it a failing row would be shown without its readable name.
inline void PrintTo(const FoutRegelGeval& geval, std::ostream* os)
{
    *os << geval.naam;
}

// Empty on purpose: the rows share no set-up, and the class only ties the test body to the table
// below.
class DoelDatabaseFoutRegel : public ::testing::TestWithParam<FoutRegelGeval> {};

// The body runs once per row, and a failing row does not stop the others, so one run shows every
// language whose wording is off.
TEST_P(DoelDatabaseFoutRegel, LeestDeVeldenVanDeFout)
{
    const FoutRegelGeval& geval = GetParam();
    // The temporary exception lives until the comparison is done, so the table can read its fields
    // by reference. The match is exact, down to punctuation and the kind of space.
    EXPECT_EQ(Taal::KiesVoor(QString::fromLatin1(geval.taal)).DoelDatabaseFoutRegel(geval.fout()), geval.verwacht);
}

// The class qualifier in the body is needed: this free function has the same name as the factory
// but takes no arguments. The other makers below follow the same pattern.
DoelDatabaseFoutException NietGevonden()
{
    return DoelDatabaseFoutException::NietGevonden(u"/data/astrologie.db"_s);
}

// Two different numbers, so that a table which swaps found and expected fails: the English line
// must give 20 for the database and 21 for the program.
DoelDatabaseFoutException Schema()
{
    return DoelDatabaseFoutException::OnbekendSchema(20, 21);
}

// Carries a table name and no path. The expected lines put the name between each language's own
// quotation marks, whereas the exception's own sentence uses straight ones.
DoelDatabaseFoutException Tabel()
{
    return DoelDatabaseFoutException::TabelOntbreekt(u"Mappen"_s);
}

// Two columns, so that the separator and the order show in the result: each language must give
// "Naam, MapId".
DoelDatabaseFoutException Kolommen()
{
    return DoelDatabaseFoutException::KolommenOntbreken(u"Personen"_s, QStringList{u"Naam"_s, u"MapId"_s});
}

// The factory turns the absent list into an empty one, so the table receives no column names. The
// expected English line keeps the gap, "column(s) .", and this case has a row in English only.
DoelDatabaseFoutException GeenKolommen()
{
    return DoelDatabaseFoutException::KolommenOntbreken(u"Personen"_s, std::nullopt);
}

// Uses the same path as the not-found and locked cases, so those lines differ through the kind
// alone and not through their data.
DoelDatabaseFoutException AlleenLezen()
{
    return DoelDatabaseFoutException::AlleenLezen(u"/data/astrologie.db"_s);
}

// Passes the folder without a file name. The path accessor returns it just as it returns a file
// for other kinds, so the table has to choose the word for folder by looking at the kind.
DoelDatabaseFoutException MapAlleenLezen()
{
    return DoelDatabaseFoutException::MapAlleenLezen(u"/data"_s);
}

// The expected lines tell the user to close the other program, advice that the exception's own
// sentence does not contain; a table must add it itself.
DoelDatabaseFoutException Vergrendeld()
{
    return DoelDatabaseFoutException::Vergrendeld(u"/data/astrologie.db"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, DoelDatabaseFoutRegel,
    ::testing::Values(
        FoutRegelGeval{"EnNietGevonden", "en", NietGevonden, u"No database was found at /data/astrologie.db."_s},
        FoutRegelGeval{"EnSchema", "en", Schema,
                       u"The database has schema version 20; this import program is built for version 21. Update "
                       u"Quenvaris or the import program: importing against an unknown schema is not safe."_s},
        FoutRegelGeval{"EnTabel", "en", Tabel, u"Table ‘Mappen’ is missing. Is this really a Quenvaris database?"_s},
        FoutRegelGeval{"EnKolommen", "en", Kolommen,
                       u"Table ‘Personen’ is missing the column(s) Naam, MapId. Quenvaris's schema has changed; "
                       u"update the import program."_s},
        FoutRegelGeval{"EnGeenKolommen", "en", GeenKolommen,
                       u"Table ‘Personen’ is missing the column(s) . Quenvaris's schema has changed; update the "
                       u"import program."_s},
        FoutRegelGeval{"NlNietGevonden", "nl", NietGevonden, u"Er is geen database gevonden op /data/astrologie.db."_s},
        FoutRegelGeval{"NlSchema", "nl", Schema,
                       u"De database heeft schemaversie 20; dit importprogramma is gemaakt voor versie 21. Werk "
                       u"Quenvaris of het importprogramma bij: importeren tegen een onbekend schema is niet veilig."_s},
        FoutRegelGeval{"NlTabel", "nl", Tabel, u"Tabel ‘Mappen’ ontbreekt. Is dit wel een Quenvaris-database?"_s},
        FoutRegelGeval{"NlKolommen", "nl", Kolommen,
                       u"Tabel ‘Personen’ mist de kolom(men) Naam, MapId. Het schema van Quenvaris is gewijzigd; werk "
                       u"het importprogramma bij."_s},
        FoutRegelGeval{"DeNietGevonden", "de", NietGevonden,
                       u"Unter /data/astrologie.db wurde keine Datenbank gefunden."_s},
        FoutRegelGeval{"DeSchema", "de", Schema,
                       u"Die Datenbank hat Schemaversion 20; dieses Importprogramm ist für Version 21 gebaut. "
                       u"Aktualisieren Sie Quenvaris oder das Importprogramm: Ein Import gegen ein unbekanntes Schema "
                       u"ist nicht sicher."_s},
        FoutRegelGeval{"DeTabel", "de", Tabel,
                       u"Die Tabelle „Mappen“ fehlt. Ist das wirklich eine Quenvaris-Datenbank?"_s},
        FoutRegelGeval{"DeKolommen", "de", Kolommen,
                       u"Der Tabelle „Personen“ fehlen die Spalte(n) Naam, MapId. Das Schema von Quenvaris hat sich "
                       u"geändert; aktualisieren Sie das Importprogramm."_s},
        FoutRegelGeval{"FrNietGevonden", "fr", NietGevonden,
                       u"Aucune base de données n'a été trouvée à l'emplacement /data/astrologie.db."_s},
        FoutRegelGeval{"FrSchema", "fr", Schema,
                       u"La base de données a la version de schéma 20\u202F; ce programme d'importation est conçu "
                       u"pour la version 21. Mettez à jour Quenvaris ou le programme d'importation\u00A0: importer "
                       u"avec un schéma inconnu n'est pas sûr."_s},
        FoutRegelGeval{"FrTabel", "fr", Tabel,
                       u"La table «\u00A0Mappen\u00A0» est absente. S'agit-il vraiment d'une base de données "
                       u"Quenvaris\u202F?"_s},
        FoutRegelGeval{"FrKolommen", "fr", Kolommen,
                       u"Il manque à la table «\u00A0Personen\u00A0» la ou les colonnes Naam, MapId. Le schéma de "
                       u"Quenvaris a changé\u202F; mettez à jour le programme d'importation."_s},
        FoutRegelGeval{"EnAlleenLezen", "en", AlleenLezen,
                       u"The database at /data/astrologie.db is read-only, so nothing can be imported into it. Make "
                       u"the file writable and try again."_s},
        FoutRegelGeval{"EnMapAlleenLezen", "en", MapAlleenLezen,
                       u"The folder /data cannot be written to. During the import a journal file is placed beside the "
                       u"database, so the folder must be writable. Make the folder writable and try again."_s},
        FoutRegelGeval{"EnVergrendeld", "en", Vergrendeld,
                       u"Another program holds the database at /data/astrologie.db locked for writing. Close that "
                       u"program and try again."_s},
        FoutRegelGeval{"NlAlleenLezen", "nl", AlleenLezen,
                       u"De database op /data/astrologie.db is alleen-lezen, dus er kan niets in worden geïmporteerd. "
                       u"Maak het bestand schrijfbaar en probeer het opnieuw."_s},
        FoutRegelGeval{"NlMapAlleenLezen", "nl", MapAlleenLezen,
                       u"In de map /data kan niet worden geschreven. Tijdens de import komt er een journaalbestand "
                       u"naast de database, dus de map moet schrijfbaar zijn. Maak de map schrijfbaar en probeer het "
                       u"opnieuw."_s},
        FoutRegelGeval{"NlVergrendeld", "nl", Vergrendeld,
                       u"Een ander programma houdt de database op /data/astrologie.db vergrendeld om erin te "
                       u"schrijven. Sluit dat programma en probeer het opnieuw."_s},
        FoutRegelGeval{"DeAlleenLezen", "de", AlleenLezen,
                       u"Die Datenbank unter /data/astrologie.db ist schreibgeschützt, daher kann nichts in sie "
                       u"importiert werden. Machen Sie die Datei beschreibbar und versuchen Sie es erneut."_s},
        FoutRegelGeval{"DeMapAlleenLezen", "de", MapAlleenLezen,
                       u"In den Ordner /data kann nicht geschrieben werden. Während des Imports wird neben der "
                       u"Datenbank eine Journaldatei angelegt, daher muss der Ordner beschreibbar sein. Machen Sie den "
                       u"Ordner beschreibbar und versuchen Sie es erneut."_s},
        FoutRegelGeval{"DeVergrendeld", "de", Vergrendeld,
                       u"Ein anderes Programm hält die Datenbank unter /data/astrologie.db zum Schreiben gesperrt. "
                       u"Schließen Sie dieses Programm und versuchen Sie es erneut."_s},
        FoutRegelGeval{"FrAlleenLezen", "fr", AlleenLezen,
                       u"La base de données à l'emplacement /data/astrologie.db est en lecture seule, rien ne peut "
                       u"donc y être importé. Rendez le fichier accessible en écriture et réessayez."_s},
        FoutRegelGeval{"FrMapAlleenLezen", "fr", MapAlleenLezen,
                       u"Impossible d'écrire dans le dossier /data. Pendant l'importation, un fichier journal est créé "
                       u"à côté de la base de données\u202F; le dossier doit donc être accessible en écriture. Rendez "
                       u"le dossier accessible en écriture et réessayez."_s},
        FoutRegelGeval{"FrVergrendeld", "fr", Vergrendeld,
                       u"Un autre programme verrouille en écriture la base de données à l'emplacement "
                       u"/data/astrologie.db. Fermez ce programme et réessayez."_s}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace
