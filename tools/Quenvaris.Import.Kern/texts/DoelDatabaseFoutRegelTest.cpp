#include "texts/DoelDatabaseFout.h"
#include "texts/Taal.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Kern;
using namespace Qt::StringLiterals;

namespace {

struct FoutRegelGeval {
    const char* naam;
    const char* taal;
    std::function<DoelDatabaseFoutException()> fout;
    QString verwacht;
};

inline void PrintTo(const FoutRegelGeval& geval, std::ostream* os)
{
    *os << geval.naam;
}

class DoelDatabaseFoutRegel : public ::testing::TestWithParam<FoutRegelGeval> {};

TEST_P(DoelDatabaseFoutRegel, LeestDeVeldenVanDeFout)
{
    const FoutRegelGeval& geval = GetParam();
    EXPECT_EQ(Taal::KiesVoor(QString::fromLatin1(geval.taal)).DoelDatabaseFoutRegel(geval.fout()), geval.verwacht);
}

DoelDatabaseFoutException NietGevonden()
{
    return DoelDatabaseFoutException::NietGevonden(u"/data/astrologie.db"_s);
}

DoelDatabaseFoutException Schema()
{
    return DoelDatabaseFoutException::OnbekendSchema(20, 21);
}

DoelDatabaseFoutException Tabel()
{
    return DoelDatabaseFoutException::TabelOntbreekt(u"Mappen"_s);
}

DoelDatabaseFoutException Kolommen()
{
    return DoelDatabaseFoutException::KolommenOntbreken(u"Personen"_s, QStringList{u"Naam"_s, u"MapId"_s});
}

DoelDatabaseFoutException GeenKolommen()
{
    return DoelDatabaseFoutException::KolommenOntbreken(u"Personen"_s, std::nullopt);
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
                       u"Quenvaris a changé\u202F; mettez à jour le programme d'importation."_s}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace
