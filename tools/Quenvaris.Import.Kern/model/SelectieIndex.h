#pragma once

#include "basis/Annulering.h"
#include "basis/Levensteken.h"
#include "model/BronHoroscoopSoort.h"
#include "model/GeheugenSelectieHost.h"
#include "model/ISelectieHost.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Kern {

class IBronInhoud;
struct BronHoroscoop;
struct BronPersoon;

// A compact SQL index of a loaded source, over which export selections are
// evaluated: a row per person, an id lookup, a row per chart that refers to
// other charts, and per-folder totals. Its tables live on the connection of a
// selection host: the content's own when the content is a host, else a private
// in-memory database that the index owns. The index shares the host's
// connection rather than pointing at the content, so it may outlive the content:
// from then on every call that reaches the tables fails with ObjectVerwijderdFout.
class SelectieIndex {
public:
    // Builds the index over inhoud, which is read only here. A failed or
    // cancelled build leaves no tables behind.
    static std::unique_ptr<SelectieIndex> Bouw(IBronInhoud* inhoud, const AnnuleringsToken& token = {});

    ~SelectieIndex();
    SelectieIndex(const SelectieIndex&) = delete;
    SelectieIndex& operator=(const SelectieIndex&) = delete;

    // The shared host whose connection holds the tables.
    ISelectieHost& Host() const noexcept { return *m_host; }
    // "sel" and a process-wide sequence number.
    const QString& Voorvoegsel() const noexcept { return m_voorvoegsel; }
    QString PersoonTabel() const { return m_voorvoegsel + QStringLiteral("_persoon"); }
    QString PlaatsTabel() const { return m_voorvoegsel + QStringLiteral("_plaats"); }
    QString KaartTabel() const { return m_voorvoegsel + QStringLiteral("_kaart"); }
    QString MapTabel() const { return m_voorvoegsel + QStringLiteral("_map"); }
    // Charts per owner id while an index is built from a working file.
    QString TelTabel() const { return m_voorvoegsel + QStringLiteral("_tel"); }

    // Persons per folder id, and those without folder.
    const QHash<qint32, qint32>& PersonenPerMap() const noexcept { return m_personenPerMap; }
    qint32 PersonenZonderMap() const noexcept { return m_personenZonderMap; }
    // Charts whose owner id is not an indexed person, and the kinds of those
    // among them that refer to no other chart.
    qint64 AantalHoroscopenZonderPersoon() const noexcept { return m_horoscopenZonderPersoon; }
    quint32 SoortenZonderPersoon() const noexcept { return m_soortenZonderPersoon; }

    // The position of the person with this id (the first one when several share
    // it), or none when the id is not indexed.
    std::optional<qint32> ProbeerPlaats(qint32 persoonId);

    // A table prefix for a new plan on this index, unique in the process.
    QString NieuwPlanVoorvoegsel() const;
    // Records a table a plan created, so that disposing the index drops it too.
    // Call inside a host call.
    void RegistreerPlanTabel(const QString& tabel);
    const QSet<QString>& PlanTabellen() const noexcept { return m_planTabellen; }
    // Disposes a plan's statements and drops those of its tables that are still
    // registered; a drop waits until no statement of the connection is mid-pass.
    void RuimPlanOp(const std::vector<SqliteOpdracht*>& opdrachten, const std::vector<QString>& tabellen);

    // Drops every table of the index and of its plans; then closes its own host.
    // When the host is disposed already (its tables went with it) this fails with
    // ObjectVerwijderdFout, yet the index is disposed all the same. Later calls
    // do nothing.
    void Dispose();
    bool IsVerwijderd() const noexcept { return !m_levend.Leeft(); }
    // Ends when the index is disposed or destroyed: plans check it before they
    // touch the index.
    const Levensteken& Teken() const noexcept { return m_levend; }

    // 1 shifted left by the kind's value modulo 32.
    static quint32 SoortBit(BronHoroscoopSoort soort) noexcept;
    // The bit of every chart kind, in declaration order.
    static const std::array<quint32, AantalBronHoroscoopSoorten>& SoortBits() noexcept;

    QString ZoekPlaatsSql() const;
    QString TelHoroscoopSql() const;

private:
    SelectieIndex(std::shared_ptr<ISelectieHost> host, std::unique_ptr<GeheugenSelectieHost> eigenHost);
    void Vul(IBronInhoud& inhoud, const AnnuleringsToken& token);
    void VulUitWerkbestand(const AnnuleringsToken& token);
    void VoegPersoonToe(const BronPersoon& persoon, qint32 plaats);
    void VoegHoroscoopToe(const BronHoroscoop& horoscoop);
    void LaatOpdrachtenLos() noexcept;

    std::shared_ptr<ISelectieHost> m_host;
    std::unique_ptr<GeheugenSelectieHost> m_eigenHost;
    QString m_voorvoegsel;
    QHash<qint32, qint32> m_personenPerMap;
    QSet<QString> m_planTabellen;
    SqliteOpdracht m_invoegPlaats;
    SqliteOpdracht m_invoegPersoon;
    SqliteOpdracht m_telHoroscoop;
    SqliteOpdracht m_invoegKaart;
    SqliteOpdracht m_zoekPlaats;
    qint64 m_horoscopenZonderPersoon = 0;
    qint32 m_volgendeKaart = 0;
    qint32 m_personenZonderMap = 0;
    quint32 m_soortenZonderPersoon = 0;
    Levensteken m_levend;
};

} // namespace Kern
