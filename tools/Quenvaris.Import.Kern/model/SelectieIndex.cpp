#include "model/SelectieIndex.h"

#include "basis/Fouten.h"
#include "model/BronHoroscoop.h"
#include "model/BronInhoudExtensies.h"
#include "model/BronPersoon.h"
#include "model/IBronInhoud.h"
#include "model/WerkbestandInhoud.h"

#include <algorithm>
#include <atomic>
#include <map>

namespace Kern {

namespace {

    std::atomic<qint64> indexVolgnummer{0};
    std::atomic<qint64> planVolgnummer{0};

    constexpr qint32 Paginagrootte = 1000;

    template <class T>
    void BindOptioneel(SqliteOpdracht& opdracht, const char* naam, const std::optional<T>& waarde)
    {
        if (waarde)
            opdracht.Bind(naam, static_cast<qint64>(*waarde));
        else
            opdracht.Bind(naam, std::nullopt);
    }

} // namespace

SelectieIndex::SelectieIndex(std::shared_ptr<ISelectieHost> host, std::unique_ptr<GeheugenSelectieHost> eigenHost)
    : m_host(std::move(host))
    , m_eigenHost(std::move(eigenHost))
    , m_voorvoegsel(QStringLiteral("sel") + QString::number(++indexVolgnummer))
{
}

SelectieIndex::~SelectieIndex()
{
    try {
        Dispose();
    } catch (const Fout&) {
        // The host is gone already, and its tables with it.
    }
}

std::unique_ptr<SelectieIndex> SelectieIndex::Bouw(IBronInhoud* inhoud, const AnnuleringsToken& token)
{
    if (!inhoud)
        throw ArgumentNullFout(QStringLiteral("inhoud"));
    std::unique_ptr<SelectieIndex> index;
    if (auto* host = dynamic_cast<ISelectieHost*>(inhoud)) {
        index.reset(new SelectieIndex(host->Gedeeld(), nullptr));
    } else {
        auto eigen = std::make_unique<GeheugenSelectieHost>();
        std::shared_ptr<ISelectieHost> gedeeld = eigen->Gedeeld();
        index.reset(new SelectieIndex(std::move(gedeeld), std::move(eigen)));
    }
    try {
        index->Vul(*inhoud, token);
    } catch (...) {
        index->Dispose();
        throw;
    }
    return index;
}

void SelectieIndex::Vul(IBronInhoud& inhoud, const AnnuleringsToken& token)
{
    m_host->Voer([&](SqliteVerbinding& verbinding) {
        verbinding.VoerUit(QStringLiteral(
            "CREATE TABLE %1 (plaats INTEGER PRIMARY KEY, id INTEGER NOT NULL, map_id INTEGER,"
            " horoscopen INTEGER NOT NULL, soorten INTEGER NOT NULL, vlaggen INTEGER NOT NULL);"
            "CREATE TABLE %2 (id INTEGER PRIMARY KEY, plaats INTEGER NOT NULL);"
            "CREATE TABLE %3 (i INTEGER PRIMARY KEY, persoon INTEGER NOT NULL, volgnummer INTEGER NOT NULL,"
            " soort INTEGER NOT NULL, ouder1 INTEGER, ouder2 INTEGER, eigenaar_plaats INTEGER,"
            " eigenaar_map INTEGER, ouder1_map INTEGER, ouder2_map INTEGER);")
                               .arg(PersoonTabel(), PlaatsTabel(), KaartTabel()));
        m_invoegPlaats = verbinding.Bereid(
            QStringLiteral("INSERT OR IGNORE INTO %1 (id, plaats) VALUES ($id, $plaats)").arg(PlaatsTabel()));
        m_invoegPersoon = verbinding.Bereid(
            QStringLiteral("INSERT INTO %1 (plaats, id, map_id, horoscopen, soorten, vlaggen)"
                           " VALUES ($plaats, $id, $map, 0, 0, $vlaggen)")
                .arg(PersoonTabel()));
        m_telHoroscoop = verbinding.Bereid(TelHoroscoopSql());
        m_invoegKaart = verbinding.Bereid(
            QStringLiteral("INSERT INTO %1 (i, persoon, volgnummer, soort, ouder1, ouder2)"
                           " VALUES ($i, $persoon, $volgnummer, $soort, $ouder1, $ouder2)")
                .arg(KaartTabel()));
    });

    const bool uitKolommen = dynamic_cast<WerkbestandInhoud*>(&inhoud) != nullptr;
    if (uitKolommen) {
        VulUitWerkbestand(token);
    } else {
        qint32 plaats = 0;
        for (const BronPersoon& persoon : BronInhoudExtensies::AllePersonen(&inhoud, Paginagrootte)) {
            token.WerpAlsAangevraagd();
            VoegPersoonToe(persoon, plaats++);
        }
        for (const BronHoroscoop& horoscoop : BronInhoudExtensies::AlleHoroscopen(&inhoud, Paginagrootte)) {
            token.WerpAlsAangevraagd();
            VoegHoroscoopToe(horoscoop);
        }
    }

    m_host->Voer([&](SqliteVerbinding& verbinding) {
        // The folder of the person behind an id, through the id lookup.
        const auto mapVan = [&](const QString& kolom) {
            return QStringLiteral("(SELECT p.map_id FROM %1 sp JOIN %2 p ON p.plaats = sp.plaats WHERE sp.id = %3.%4)")
                .arg(PlaatsTabel(), PersoonTabel(), KaartTabel(), kolom);
        };
        // The working file's charts got their owner and folders as they went in.
        if (!uitKolommen) {
            verbinding.VoerUit(
                QStringLiteral("UPDATE %1 SET eigenaar_plaats = (SELECT sp.plaats FROM %2 sp WHERE sp.id = %1.persoon),"
                               " eigenaar_map = %3, ouder1_map = %4, ouder2_map = %5;")
                    .arg(KaartTabel(), PlaatsTabel(), mapVan(QStringLiteral("persoon")),
                         mapVan(QStringLiteral("ouder1")), mapVan(QStringLiteral("ouder2"))));
        }
        verbinding.VoerUit(QStringLiteral("CREATE TABLE %1 (map_id INTEGER, soorten INTEGER NOT NULL,"
                                          " aantal INTEGER NOT NULL, horoscopen INTEGER NOT NULL,"
                                          " bruikbaar INTEGER NOT NULL)")
                               .arg(MapTabel()));
        // Totalled in one pass over the narrow person rows: a GROUP BY sorted
        // every person first. The groups go in in the order it gave them.
        struct Totaal {
            qint64 aantal = 0;
            qint64 horoscopen = 0;
            qint64 bruikbaar = 0;
        };
        std::map<std::pair<std::optional<qint64>, qint64>, Totaal> totalen;
        auto personen = verbinding.Bereid(
            QStringLiteral("SELECT map_id, soorten, horoscopen, vlaggen & 1 FROM %1").arg(PersoonTabel()));
        while (personen.Stap()) {
            const std::optional<qint64> map = personen.IsNull(0) ? std::nullopt : std::optional(personen.Geheel(0));
            Totaal& totaal = totalen[{map, personen.Geheel(1)}];
            ++totaal.aantal;
            totaal.horoscopen += personen.Geheel(2);
            totaal.bruikbaar = std::max(totaal.bruikbaar, personen.Geheel(3));
        }
        personen = SqliteOpdracht();
        auto invoegen = verbinding.Bereid(
            QStringLiteral("INSERT INTO %1 (map_id, soorten, aantal, horoscopen, bruikbaar)"
                           " VALUES ($map, $soorten, $aantal, $horoscopen, $bruikbaar)")
                .arg(MapTabel()));
        for (const auto& [sleutel, totaal] : totalen) {
            invoegen.Bind("$map", sleutel.first)
                .Bind("$soorten", sleutel.second)
                .Bind("$aantal", totaal.aantal)
                .Bind("$horoscopen", totaal.horoscopen)
                .Bind("$bruikbaar", totaal.bruikbaar)
                .VoerUit();
            if (!uitKolommen)
                continue;
            // The folder totals hold the persons per folder already.
            if (sleutel.first)
                m_personenPerMap[static_cast<qint32>(*sleutel.first)] += static_cast<qint32>(totaal.aantal);
            else
                m_personenZonderMap += static_cast<qint32>(totaal.aantal);
        }
    });
}

void SelectieIndex::VulUitWerkbestand(const AnnuleringsToken& token)
{
    // The same rows as person by person and chart by chart, made by SQLite from
    // the working file's columns on the same connection: decoding every record
    // cost several times what the selection does with it.
    const QString kaarten = QStringLiteral("SELECT k.*, CASE WHEN k.ouder1 IS NULL AND k.ouder2 IS NULL"
                                           " THEN 1 << (k.soort & 31) ELSE 0 END AS bit FROM (%1) k")
                                .arg(WerkbestandOpslag::SelectieKaarten());
    // The folder of the person behind an id, through the id lookup.
    const auto mapVan = [&](const QString& id) {
        return QStringLiteral("(SELECT p.map_id FROM %1 sp JOIN %2 p ON p.plaats = sp.plaats WHERE sp.id = %3)")
            .arg(PlaatsTabel(), PersoonTabel(), id);
    };
    const QStringList stappen{
        // The charts per owner id, counted in one pass over the charts in their
        // stored order: a GROUP BY through the owner index looked up every chart
        // row out of order, and SUM(DISTINCT) kept a set per owner, where OR-ing
        // the single-bit kinds gives the same union. ("WHERE 1" tells SQLite the
        // ON that follows is the upsert's, not a join's.) Joined to the persons
        // as they go in rather than updated into them afterwards.
        QStringLiteral("CREATE TABLE %1 (persoon INTEGER PRIMARY KEY, aantal INTEGER NOT NULL,"
                       " soorten INTEGER NOT NULL);"
                       "INSERT INTO %1 (persoon, aantal, soorten)"
                       " SELECT persoon, 1, bit FROM (%2) WHERE 1"
                       " ON CONFLICT (persoon) DO UPDATE SET aantal = aantal + 1, soorten = soorten | excluded.soorten")
            .arg(TelTabel(), kaarten),
        // The working file's person rows are wide, so they are read once: the
        // id lookup is made afterwards from the index's own narrow rows.
        QStringLiteral("INSERT INTO %1 (plaats, id, map_id, horoscopen, soorten, vlaggen)"
                       " SELECT p.plaats, p.id, p.map_id, COALESCE(t.aantal, 0), COALESCE(t.soorten, 0), p.bruikbaar"
                       " FROM (%2) p LEFT JOIN %3 t ON t.persoon = p.id ORDER BY p.plaats")
            .arg(PersoonTabel(), WerkbestandOpslag::SelectiePersonen(), TelTabel()),
        // A shared id points at its first person.
        QStringLiteral("INSERT OR IGNORE INTO %1 (id, plaats) SELECT id, plaats FROM %2 ORDER BY plaats")
            .arg(PlaatsTabel(), PersoonTabel()),
        // Only the first person of a shared id gets the id's charts.
        QStringLiteral("UPDATE %1 SET horoscopen = 0, soorten = 0"
                       " WHERE plaats <> (SELECT sp.plaats FROM %2 sp WHERE sp.id = %1.id)")
            .arg(PersoonTabel(), PlaatsTabel()),
        // The owner and the folders come along as the row goes in: an UPDATE
        // afterwards would write every row twice.
        QStringLiteral("INSERT INTO %1 (i, persoon, volgnummer, soort, ouder1, ouder2, eigenaar_plaats, eigenaar_map,"
                       " ouder1_map, ouder2_map)"
                       " SELECT ROW_NUMBER() OVER (ORDER BY k.volg) - 1, k.persoon, k.volgnummer, k.soort, k.ouder1,"
                       " k.ouder2, (SELECT sp.plaats FROM %2 sp WHERE sp.id = k.persoon), %3, %4, %5"
                       " FROM (%6) k WHERE k.ouder1 IS NOT NULL OR k.ouder2 IS NOT NULL")
            .arg(KaartTabel(), PlaatsTabel(), mapVan(QStringLiteral("k.persoon")), mapVan(QStringLiteral("k.ouder1")),
                 mapVan(QStringLiteral("k.ouder2")), WerkbestandOpslag::SelectieKaarten()),
    };
    m_host->Voer([&](SqliteVerbinding& verbinding) {
        qint64 personen = 0;
        for (int stap = 0; stap < stappen.size(); ++stap) {
            token.WerpAlsAangevraagd();
            // Without shared ids every person leads its id: nothing to clear.
            if (stap == 3 && verbinding.Wijzigingen() == personen)
                continue;
            verbinding.VoerUit(stappen[stap]);
            if (stap == 1)
                personen = verbinding.Wijzigingen();
        }
        token.WerpAlsAangevraagd();
        // Usually every chart has its person: then the totals add up and no
        // lookup per owner is needed to find the charts without one.
        const auto los = verbinding.GeheelVan(QStringLiteral("SELECT (SELECT TOTAL(aantal) FROM %1)"
                                                             " - (SELECT TOTAL(horoscopen) FROM %2)")
                                                  .arg(TelTabel(), PersoonTabel()));
        if (los != 0) {
            auto zonderPersoon = verbinding.Bereid(
                QStringLiteral("SELECT t.aantal, t.soorten FROM %1 t"
                               " WHERE NOT EXISTS (SELECT 1 FROM %2 sp WHERE sp.id = t.persoon)")
                    .arg(TelTabel(), PlaatsTabel()));
            while (zonderPersoon.Stap()) {
                m_horoscopenZonderPersoon += zonderPersoon.Geheel(0);
                m_soortenZonderPersoon |= static_cast<quint32>(zonderPersoon.Geheel(1));
            }
        }
        verbinding.VoerUitWanneerVrij(QStringLiteral("DROP TABLE IF EXISTS ") + TelTabel());
    });
}

void SelectieIndex::VoegPersoonToe(const BronPersoon& persoon, qint32 plaats)
{
    m_host->Voer([&](SqliteVerbinding&) {
        m_invoegPlaats.Bind("$id", persoon.Id).Bind("$plaats", plaats).VoerUit();
        m_invoegPersoon.Bind("$plaats", plaats).Bind("$id", persoon.Id);
        BindOptioneel(m_invoegPersoon, "$map", persoon.MapId);
        m_invoegPersoon.Bind("$vlaggen", persoon.HeeftBruikbareGeboortegegevens() ? 1 : 0).VoerUit();
        if (persoon.MapId)
            ++m_personenPerMap[*persoon.MapId];
        else
            ++m_personenZonderMap;
    });
}

void SelectieIndex::VoegHoroscoopToe(const BronHoroscoop& horoscoop)
{
    m_host->Voer([&](SqliteVerbinding& verbinding) {
        quint32 bit = 0;
        if (horoscoop.Ouder1 || horoscoop.Ouder2) {
            // Whether such a chart goes along depends on the folders of the
            // persons it refers to: the plan reads its kind from this row.
            m_invoegKaart.Bind("$i", m_volgendeKaart++)
                .Bind("$persoon", horoscoop.PersoonId)
                .Bind("$volgnummer", horoscoop.Volgnummer)
                .Bind("$soort", static_cast<qint32>(horoscoop.Soort));
            BindOptioneel(m_invoegKaart, "$ouder1",
                          horoscoop.Ouder1 ? std::optional<qint32>(horoscoop.Ouder1->PersoonId) : std::nullopt);
            BindOptioneel(m_invoegKaart, "$ouder2",
                          horoscoop.Ouder2 ? std::optional<qint32>(horoscoop.Ouder2->PersoonId) : std::nullopt);
            m_invoegKaart.VoerUit();
        } else {
            bit = SoortBit(horoscoop.Soort);
        }
        m_telHoroscoop.Bind("$bit", static_cast<qint64>(bit)).Bind("$id", horoscoop.PersoonId).VoerUit();
        if (verbinding.Wijzigingen() == 0) {
            ++m_horoscopenZonderPersoon;
            m_soortenZonderPersoon |= bit;
        }
    });
}

std::optional<qint32> SelectieIndex::ProbeerPlaats(qint32 persoonId)
{
    return m_host->Voer([&](SqliteVerbinding& verbinding) -> std::optional<qint32> {
        m_levend.Controleer(QStringLiteral("SelectieIndex"));
        if (!m_zoekPlaats.IsGeldig())
            m_zoekPlaats = verbinding.Bereid(ZoekPlaatsSql());
        m_zoekPlaats.Bind("$id", persoonId);
        std::optional<qint32> plaats;
        if (m_zoekPlaats.Stap())
            plaats = static_cast<qint32>(m_zoekPlaats.Geheel(0));
        m_zoekPlaats.Reset();
        return plaats;
    });
}

QString SelectieIndex::NieuwPlanVoorvoegsel() const
{
    return m_voorvoegsel + u'p' + QString::number(++planVolgnummer);
}

void SelectieIndex::RegistreerPlanTabel(const QString& tabel) { m_planTabellen.insert(tabel); }

void SelectieIndex::RuimPlanOp(const std::vector<SqliteOpdracht*>& opdrachten, const std::vector<QString>& tabellen)
{
    m_host->Voer([&](SqliteVerbinding& verbinding) {
        for (SqliteOpdracht* opdracht : opdrachten)
            *opdracht = SqliteOpdracht();
        if (!m_levend.Leeft())
            return;
        for (const QString& tabel : tabellen) {
            if (m_planTabellen.remove(tabel))
                verbinding.VoerUitWanneerVrij(QStringLiteral("DROP TABLE IF EXISTS ") + tabel);
        }
    });
}

void SelectieIndex::Dispose()
{
    if (!m_levend.Leeft())
        return;
    try {
        m_host->Voer([&](SqliteVerbinding& verbinding) {
            if (!m_levend.Leeft())
                return;
            // Ended under the host's lock: a plan that checks under the lock never
            // sees a live token of an index that is going.
            m_levend.Beeindig();
            LaatOpdrachtenLos();
            for (const QString& tabel : std::as_const(m_planTabellen))
                verbinding.VoerUitWanneerVrij(QStringLiteral("DROP TABLE IF EXISTS ") + tabel);
            m_planTabellen.clear();
            for (const QString& tabel : {MapTabel(), KaartTabel(), PlaatsTabel(), PersoonTabel(), TelTabel()})
                verbinding.VoerUitWanneerVrij(QStringLiteral("DROP TABLE IF EXISTS ") + tabel);
        });
    } catch (...) {
        // A host that is gone took the tables along with its connection, and its
        // closing finalised the statements.
        m_levend.Beeindig();
        LaatOpdrachtenLos();
        m_planTabellen.clear();
        if (m_eigenHost)
            m_eigenHost->Dispose();
        throw;
    }
    if (m_eigenHost)
        m_eigenHost->Dispose();
}

void SelectieIndex::LaatOpdrachtenLos() noexcept
{
    for (SqliteOpdracht* opdracht : {&m_invoegPlaats, &m_invoegPersoon, &m_telHoroscoop, &m_invoegKaart, &m_zoekPlaats})
        *opdracht = SqliteOpdracht();
}

quint32 SelectieIndex::SoortBit(BronHoroscoopSoort soort) noexcept
{
    // & 31 rather than % 32: a negative value must not become a negative shift.
    return quint32(1) << (static_cast<qint32>(soort) & 31);
}

const std::array<quint32, AantalBronHoroscoopSoorten>& SelectieIndex::SoortBits() noexcept
{
    static const std::array<quint32, AantalBronHoroscoopSoorten> bits = [] {
        std::array<quint32, AantalBronHoroscoopSoorten> uit{};
        for (int i = 0; i < AantalBronHoroscoopSoorten; ++i)
            uit[static_cast<std::size_t>(i)] = SoortBit(static_cast<BronHoroscoopSoort>(i));
        return uit;
    }();
    return bits;
}

QString SelectieIndex::ZoekPlaatsSql() const
{
    return QStringLiteral("SELECT plaats FROM ") + PlaatsTabel() + QStringLiteral(" WHERE id = $id");
}

QString SelectieIndex::TelHoroscoopSql() const
{
    return QStringLiteral("UPDATE %1 SET horoscopen = horoscopen + 1, soorten = soorten | $bit"
                          " WHERE plaats = (SELECT plaats FROM %2 WHERE id = $id)")
        .arg(PersoonTabel(), PlaatsTabel());
}

} // namespace Kern
