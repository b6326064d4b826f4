#pragma once

#include "basis/Reeks.h"
#include "basis/Sqlite.h"
#include "model/GeplandeHoroscoop.h"
#include "model/Werkmap.h"
#include "planning/GeplandePersoon.h"
#include "planning/GeplandeUurhoekBijBestaande.h"
#include "planning/OuderKaart.h"
#include "planning/PlanStroom.h"
#include "texts/Melding.h"

#include <QHash>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Kern {

// The plan file "plan.db" in a work folder of its own: one connection, private
// to this process and this dry run, without journal or syncing, inside one
// transaction that is never committed; the file and its folder go on disposal.
// It does no locking of its own: SqlitePlanOpslag calls every operation, and
// every step of every sequence, under its lock. After disposal every operation
// fails with ObjectVerwijderdFout ("PlanSqlite").
class PlanSqlite {
public:
    static constexpr int CacheKiB = 16384;
    static QString BestandsNaam() { return QStringLiteral("plan.db"); }

    ~PlanSqlite();
    PlanSqlite(const PlanSqlite&) = delete;
    PlanSqlite& operator=(const PlanSqlite&) = delete;

    // A new plan file in a new work folder under the root (absent: the default
    // work root). A failure after the folder was made removes the folder again.
    static std::unique_ptr<PlanSqlite> Maak(const std::optional<QString>& root = std::nullopt);
    // The same in a work folder the caller made; the plan file takes it over and
    // disposes it, also when its own creation fails.
    static std::unique_ptr<PlanSqlite> InMap(std::unique_ptr<Werkmap> map);

    const QString& Pad() const noexcept { return m_pad; }
    const QString& MapPad() const noexcept { return m_mapPad; }
    bool IsVerwijderd() const noexcept { return m_verwijderd; }

    void VoegMelding(PlanStroom stroom, const Melding& melding, qint64 volg);
    Reeks<Melding> Meldingen(PlanStroom stroom);
    void WisMeldingen(PlanStroom stroom);
    qint64 VoegGeplandePersoonToe(qint32 bronId, const QString& naam, std::span<const qint32> volgnummers,
                                  std::optional<qint32> grootsteZonderOuders,
                                  std::span<const OuderKaartInvoer> ouderKaarten);
    bool IsGepland(qint32 persoonId, qint32 volgnummer);
    Reeks<OuderKaart> OuderKaarten();
    void MarkeerOngeldig(qint64 volgorde, qint32 index);
    bool IsOngeldig(qint64 volgorde, qint32 index);
    std::optional<qint64> EerstGeplandeVolgorde(qint32 persoonId);
    std::optional<qint32> GrootsteVolgnummerVanEerste(qint32 persoonId);
    void BewaarPagina(const std::vector<GeplandePersoon>& pagina);
    std::optional<std::vector<GeplandePersoon>> Pagina(qint64 nummer);
    void VoegToewijzingToe(qint32 doelPersoonId, const GeplandeHoroscoop& kaart);
    std::vector<GeplandeHoroscoop> Toewijzingen(qint32 doelPersoonId);
    void VoegBijBestaandeToe(const GeplandeUurhoekBijBestaande& uurhoek);
    Reeks<GeplandeUurhoekBijBestaande> BijBestaande();
    void VoegNieuweKaartToe(qint32 sleutel, const GeplandeHoroscoop& kaart);
    std::vector<GeplandeHoroscoop> NieuweKaarten(qint32 sleutel);

    // Closes the connection and deletes the file and the work folder. Once only;
    // later calls do nothing. Failures of the file system are swallowed (the
    // folder's removal takes what it can); the folder is disposed in every case.
    void Dispose();

private:
    struct Opdrachten;

    PlanSqlite(std::unique_ptr<Werkmap> map, QString pad);
    void Open();
    void ControleerOpen() const;
    // The first row of the person's first planning: planning order and largest
    // number without parents.
    std::optional<std::pair<qint64, std::optional<qint32>>> Gepland(qint32 persoonId);
    template <class T, class Lees>
    Reeks<T> Rijen(QString sql, std::function<void(SqliteOpdracht&)> bind, Lees lees);
    std::vector<GeplandeHoroscoop> Kaarten(const QString& sql, const char* param, qint32 waarde);

    std::unique_ptr<Werkmap> m_werkmap;
    QString m_mapPad;
    QString m_pad;
    std::unique_ptr<SqliteVerbinding> m_verbinding;
    std::unique_ptr<Opdrachten> m_opdrachten;
    bool m_verwijderd = false;

    std::array<qint64, AantalPlanStromen> m_automatisch{};
    qint64 m_toegevoegd = 0;
    qint64 m_planning = 0;
    qint64 m_toewijzing = 0;
    qint64 m_bijBestaande = 0;
    QHash<qint32, qint64> m_perSleutel;
    qint64 m_paginas = 0;
};

} // namespace Kern
