#pragma once

#include "basis/Levensteken.h"
#include "basis/Sqlite.h"
#include "model/BegrensdeReeks.h"
#include "model/BronHoroscoopSoort.h"
#include "model/BronMap.h"
#include "model/BronSelectieOpdracht.h"
#include "model/MeegetrokkenRegel.h"
#include "model/PersoonStaat.h"
#include "texts/Melding.h"

#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Kern {

class IBronInhoud;
class ISelectieHost;
class SelectieIndex;

// Which persons, charts and folders one export request takes, evaluated in SQL
// over a selection index: a person's state (0 not exported, 1 chosen, 2 pulled
// in) is an expression over the index and the plan's own tables, never a list
// in memory. Made by BronSelecteerder::Plan; must be disposed before its index.
class SelectiePlan {
public:
    ~SelectiePlan();
    SelectiePlan(const SelectiePlan&) = delete;
    SelectiePlan& operator=(const SelectiePlan&) = delete;

    // Drops the plan's tables; later calls do nothing. After its index the plan
    // has nothing left to drop. While the index is still there but its host is
    // disposed already, this fails with ObjectVerwijderdFout, yet the plan is
    // disposed all the same.
    void Dispose();
    // Ends when the plan is disposed or destroyed.
    const Levensteken& Teken() const noexcept { return m_levend; }
    // Fails with ObjectVerwijderdFout when the plan or its index is disposed.
    void ControleerBruikbaar() const;

    // Fails with ObjectVerwijderdFout once the index is disposed.
    SelectieIndex& Index() const;
    // The plan covers the whole content: there was no request.
    bool Alles() const noexcept { return m_alles; }
    // The content's folders that the access filter marks inaccessible.
    const QSet<qint32>& Geblokkeerd() const noexcept { return m_geblokkeerd; }
    // The request's folders with their accessible sub-folders.
    const QSet<qint32>& GekozenMappen() const noexcept { return m_gekozenMappen; }

    // The folders the export writes, in content order.
    const std::vector<BronMap>& Mappen() const noexcept { return m_mappen; }
    // The first 1000 pulled-in persons, in pulling order, and how many there are.
    const std::vector<MeegetrokkenRegel>& Meegetrokken() const noexcept { return m_meegetrokken; }
    qint64 AantalMeegetrokken() const noexcept { return m_aantalMeegetrokken; }
    // The first 1000 notices, and how many there are.
    const std::vector<Melding>& Meldingen() const noexcept { return m_meldingen; }
    qint64 AantalMeldingen() const noexcept { return m_aantalMeldingen; }

    // Persons with state 1 or 2, and the charts that go with the export.
    qint64 AantalPersonen() const noexcept { return m_aantalPersonen; }
    qint64 AantalHoroscopen() const noexcept { return m_aantalHoroscopen; }
    // At least one exported person has usable birth data.
    bool HeeftBruikbareGeboortegegevens() const noexcept { return m_bruikbaar; }
    // A chart of this kind goes with the export.
    bool HeeftSoort(BronHoroscoopSoort soort) const noexcept;

    // The state of the person with this id, or none when the id is not indexed.
    std::optional<PersoonStaat> ProbeerStaat(qint32 persoonId);
    // ProbeerStaat for each of ids, which must be ascending and distinct, in
    // their order: nearby ids are read together in one pass over the index.
    std::vector<std::optional<PersoonStaat>> ProbeerStaten(const std::vector<qint32>& ids);
    // The index positions of the exported persons with ranks begin + 1 up to
    // begin + aantal, in export order (source order).
    std::vector<qint32> Plaatsen(qint64 begin, qint32 aantal);
    // The person's export rank from 1, or 0 when not exported or not indexed.
    qint64 RangVan(qint32 persoonId);

    QString KeuzeTabel() const { return m_voorvoegsel + QStringLiteral("_keuze"); }
    QString RangTabel() const { return m_voorvoegsel + QStringLiteral("_rang"); }
    QString MeeTabel() const { return m_voorvoegsel + QStringLiteral("_mee"); }

    // SQL over an index person row p and its optional choice row k.
    QString StaatSql(const QString& p, const QString& k) const;
    // The same rule as StaatSql over a person's folder and the kind of its
    // choice row (none without one).
    quint8 StaatVan(std::optional<qint32> map, std::optional<qint64> keuze) const;
    QString KeuzeJoin(const QString& p, const QString& k) const;
    QString PersoonVan(const QString& p, const QString& k) const;
    // A folder column lies in an inaccessible folder; NULL never does.
    QString Verwijderd(const QString& kolom) const;
    // A folder column lies in a chosen folder.
    QString Gekozen(const QString& kolom) const;
    // A chart row drops out: its owner's folder is readable but a parent's is not.
    QString Vervallen(const QString& kaart) const;

private:
    friend class BronSelecteerder;
    using MappenKeuze = std::function<std::vector<BronMap>(const QSet<qint32>&)>;

    SelectiePlan(SelectieIndex& index, bool alles, QSet<qint32> geblokkeerd, QSet<qint32> gekozenMappen);
    void Vul(SqliteVerbinding& verbinding, IBronInhoud& inhoud, const std::optional<BronSelectieOpdracht>& opdracht,
             std::vector<Melding> mapMeldingen, std::vector<BronMap> toegankelijk, const MappenKeuze& bepaalMappen);
    void MaakTabel(SqliteVerbinding& verbinding, const QString& tabel, const QString& kolommen);
    void MeldVervallenKaarten(SqliteVerbinding& verbinding, IBronInhoud& inhoud, BegrensdeReeks<Melding>& meldingen);
    // The source's own notices about what the plan exports: its persons' and,
    // for the whole content, those about no person (the folders).
    void MeldBronMeldingen(IBronInhoud& inhoud, BegrensdeReeks<Melding>& meldingen);
    void KiesPersonen(SqliteVerbinding& verbinding, const BronSelectieOpdracht& opdracht, QSet<qint32>& mappen);
    void TrekOudersMee(SqliteVerbinding& verbinding, IBronInhoud& inhoud, const BronSelectieOpdracht& opdracht,
                       QSet<qint32>& mappen);
    void LeesMeegetrokken(SqliteVerbinding& verbinding, IBronInhoud& inhoud, qint32 max);
    void Tel(SqliteVerbinding& verbinding);
    void MaakRangTabel(SqliteVerbinding& verbinding);
    void BouwRang(SqliteVerbinding& verbinding);
    QString StaatKolommenSql() const;
    std::optional<PersoonStaat> LeesStaat(const SqliteOpdracht& rij, int eerste) const;

    SelectieIndex* m_index;
    // The index's host, shared, and the index's token: the plan may outlive both
    // the index and the content.
    std::shared_ptr<ISelectieHost> m_host;
    Levensteken m_indexTeken;
    Levensteken m_levend;
    bool m_alles;
    QSet<qint32> m_geblokkeerd;
    QSet<qint32> m_gekozenMappen;
    QString m_voorvoegsel;
    QString m_geblokkeerdLijst;
    QString m_gekozenLijst;
    SqliteOpdracht m_staatOpdracht;
    SqliteOpdracht m_statenOpdracht;
    SqliteOpdracht m_rangOpdracht;
    SqliteOpdracht m_plaatsenOpdracht;
    SqliteOpdracht m_verderOpdracht;
    std::vector<BronMap> m_mappen;
    std::vector<MeegetrokkenRegel> m_meegetrokken;
    std::vector<Melding> m_meldingen;
    qint64 m_aantalPersonen = 0;
    qint64 m_aantalHoroscopen = 0;
    qint64 m_aantalMeegetrokken = 0;
    qint64 m_aantalMeldingen = 0;
    quint32 m_soorten = 0;
    bool m_bruikbaar = false;
    bool m_rangTabelGemaakt = false;
    bool m_rangGebouwd = false;
    // The last page of positions read on from a position without the rank
    // table: its first rank less one, the position it read on from, and itself.
    qint64 m_vorigeBegin = 0;
    qint64 m_vorigeNa = 0;
    std::vector<qint32> m_vorigePlaatsen;
};

} // namespace Kern
