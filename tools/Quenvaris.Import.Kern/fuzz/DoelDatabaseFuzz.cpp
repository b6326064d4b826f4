// Fuzz entry point of the main program's database as the export source: the
// input is a database file (the seeds are small databases of the schema, whose
// pages the fuzzer mutates), read as the main window reads it at start-up. The
// read fails with the reader's own failures (an unsuitable database) or
// SQLite's, or gives a content: persons in ascending id order, each chart of a
// stored person numbered 1, 2, ... per person, only the reader's notices, each
// naming a person. Nothing remains under the work root, and the database file
// is as it was: the export side never writes to it.
//
// SQLite on a damaged file can run long; every connection to the input gets a
// budget of virtual-machine steps per input, after which SQLite interrupts it
// with a failure of its own.

#include "basis/Sqlite.h"
#include "database/DoelDatabaseLezer.h"
#include "model/BronInhoudExtensies.h"
#include "model/BronLeesFoutException.h"
#include "texts/DoelDatabaseFout.h"

#include "FuzzHulp.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <vector>

using namespace Kern;
using namespace Kern::Fuzz;

namespace {

// Progress calls of one input, each after 1000 virtual-machine steps.
constexpr int Budget = 2000;
int g_stappen = 0;

int Voortgang(void*)
{
    return ++g_stappen > Budget ? 1 : 0;
}

// Every connection to a file named like the input gets the budget; the
// working file's own connections do not.
int Aansluiten(sqlite3* db, const char**, const void*)
{
    const char* naam = sqlite3_db_filename(db, "main");
    const std::size_t lengte = naam ? std::strlen(naam) : 0;
    constexpr const char* invoer = "/astrologie.db";
    if (lengte >= std::strlen(invoer) && std::strcmp(naam + lengte - std::strlen(invoer), invoer) == 0)
        sqlite3_progress_handler(db, 1000, Voortgang, nullptr);
    return SQLITE_OK;
}

void Controleer(const WerkbestandInhoud& inhoud)
{
    std::vector<BronPersoon> personen;
    for (const BronPersoon& persoon : BronInhoudExtensies::AllePersonen(&inhoud, 1000))
        personen.push_back(persoon);
    Eis(static_cast<qint64>(personen.size()) == inhoud.AantalPersonen(), "alle personen zijn te lezen");
    std::set<qint32> ids;
    for (std::size_t i = 0; i < personen.size(); ++i) {
        Eis(i == 0 || personen[i].Id > personen[i - 1].Id, "personen in oplopende id-volgorde");
        Eis(!personen[i].IsLosseUurhoek, "de database kent geen losse uurhoeken");
        ids.insert(personen[i].Id);
    }
    std::map<qint32, qint32> volgnummers;
    qint64 kaarten = 0;
    for (qint64 begin = 0;; ) {
        const std::vector<BronHoroscoop> pagina = inhoud.Horoscopen(begin, 1000);
        if (pagina.empty())
            break;
        for (const BronHoroscoop& kaart : pagina) {
            Eis(ids.count(kaart.PersoonId) == 1, "een kaart hoort bij een gelezen persoon");
            Eis(kaart.Volgnummer == ++volgnummers[kaart.PersoonId], "kaarten tellen per persoon op vanaf 1");
        }
        begin += static_cast<qint64>(pagina.size());
        kaarten = begin;
    }
    Eis(kaarten == inhoud.AantalHoroscopen(), "alle kaarten zijn te lezen");
    for (const Melding& melding : inhoud.Meldingen()) {
        Eis(melding.Soort == MeldingSoort::SpookrecordOvergeslagen || melding.Soort == MeldingSoort::OnleesbaarMoment
                || melding.Soort == MeldingSoort::PersoonZonderGeboortegegevens
                || melding.Soort == MeldingSoort::TijdzoneNietGevonden
                || melding.Soort == MeldingSoort::OuderKaartOnvindbaar
                || melding.Soort == MeldingSoort::HoroscoopOvergeslagen
                || melding.Soort == MeldingSoort::ZodxMapOuderHersteld || melding.Soort == MeldingSoort::OnbekendeMap,
            "alleen de meldingen van de databaselezer");
        // Only the mended folder tree is no one's.
        Eis(melding.BronPersoonId.has_value() != (melding.Soort == MeldingSoort::ZodxMapOuderHersteld),
            "een melding noemt een persoon, behalve die van een map");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    if (grootte > 1 << 20)
        return 0;
    static const bool aangesloten = sqlite3_auto_extension(reinterpret_cast<void (*)()>(Aansluiten)) == SQLITE_OK;
    Eis(aangesloten, "de stappenteller sluit aan");
    g_stappen = 0;

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(grootte));
    const InvoerMap map;
    const QString pad = map.Bestand(QStringLiteral("astrologie.db"), bytes);
    try {
        const auto inhoud = DoelDatabaseLezer(pad, map.WerkRoot(), 1000).LeesPaginas();
        Controleer(*inhoud);
    } catch (const DoelDatabaseFoutException&) {
    } catch (const SqliteFout&) {
    }
    Eis(map.WerkRootLeeg(), "de lezing laat geen werkbestand achter");

    QFile bestand(pad);
    Eis(bestand.open(QIODevice::ReadOnly) && bestand.readAll() == bytes, "de database blijft zoals ze was");
    return 0;
}
