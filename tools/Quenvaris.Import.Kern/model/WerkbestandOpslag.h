#pragma once

#include "basis/Annulering.h"
#include "basis/JsonSchrijver.h"
#include "basis/Reeks.h"
#include "basis/Sqlite.h"
#include "model/BronHoroscoop.h"
#include "model/BronKaartVerwijzing.h"
#include "model/BronPersoon.h"
#include "model/MeldingStroom.h"
#include "model/MogelijkeDubbele.h"
#include "model/PersoonKop.h"
#include "model/Programma5b.h"
#include "model/VerwijzingRegel.h"
#include "model/Werkmap.h"
#include "texts/Melding.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

namespace Kern {

// A stored chart whose parent chart ids (of the main program's database) still
// have to be linked: chart number, parent 1, parent 2.
using TeKoppelenRij = std::tuple<qint64, std::optional<qint64>, std::optional<qint64>>;

// The private SQLite store behind one working file: one connection to scratch
// space of this process, written without journal inside one transaction that is
// never committed, and deleted on disposal. It does no locking of its own; the
// working file calls every operation, and every step of every sequence it hands
// out, while it holds its lock.
class WerkbestandOpslag {
public:
    // A page holds more JSON than this only when its single first entry is larger.
    static constexpr qint64 PaginaBudget = 8 * 1024 * 1024;

    // Without a path the store lives in a private in-memory database. The work
    // folder, when given, is disposed with the store, also when creation fails
    // after the connection was opened.
    WerkbestandOpslag(const std::optional<QString>& pad, int meldingDrempel, std::unique_ptr<Werkmap> werkmap,
                      int cacheKiB);
    ~WerkbestandOpslag();
    WerkbestandOpslag(const WerkbestandOpslag&) = delete;
    WerkbestandOpslag& operator=(const WerkbestandOpslag&) = delete;

    // Persons and charts.
    void VoegPersoonToe(const BronPersoon& persoon);
    qint64 VoegHoroscoopToe(const BronHoroscoop& horoscoop);
    void ZetOuders(qint64 horoscoop, const std::optional<BronKaartVerwijzing>& ouder1,
                   const std::optional<BronKaartVerwijzing>& ouder2);
    void VervangHoroscoop(qint64 horoscoop, const BronHoroscoop& nieuw);

    // Keys of the exchange reader.
    bool VoegSubjectIdToe(qint32 id);
    void VoegOverlevendToe(qint32 p, qint32 v);
    void VoegDubbelToe(qint32 p, qint32 v);
    void SluitSleutelsAf();
    bool IsBekend(qint32 p, qint32 v);

    // Deferred rows of the exchange reader.
    void VoegProgrammaToe(const Programma5b& programma);
    Reeks<Programma5b> Programmas();

    // Links of the reader of the main program's database.
    void ZetKaartVerwijzing(qint64 kaartId, const BronKaartVerwijzing& verwijzing);
    std::optional<BronKaartVerwijzing> ProbeerKaartVerwijzing(qint64 kaartId);
    void VoegTeKoppelenToe(qint64 horoscoop, std::optional<qint64> ouder1, std::optional<qint64> ouder2);
    Reeks<TeKoppelenRij> TeKoppelen();
    void MarkeerKaartMetNotities(qint64 kaartId);
    bool HeeftNotities(qint64 kaartId);

    // Reading.
    std::vector<BronPersoon> PersonenPagina(qint64 begin, int aantal);
    std::vector<BronHoroscoop> HoroscopenPagina(qint64 begin, int aantal);
    std::vector<BronPersoon> LosseUurhoeken(qint64 begin, int aantal);
    Reeks<BronPersoon> LosseUurhoeken();
    std::vector<BronHoroscoop> HoroscopenVan(qint32 persoonId);
    std::vector<std::vector<BronHoroscoop>> HoroscopenVanPersonen(std::span<const qint32> persoonIds);
    Reeks<BronHoroscoop> HoroscopenZonderPersoon();
    bool IsEchtePersoon(qint32 id);
    Reeks<MogelijkeDubbele> MogelijkeDubbelen();

    qint64 AantalPersonen() const noexcept { return m_aantalPersonen; }
    qint64 AantalHoroscopen() const noexcept { return m_aantalHoroscopen; }
    qint64 AantalLosseUurhoeken() const noexcept { return m_aantalLosse; }
    // The persons, loose horary ones included, with a birth moment and both
    // coordinates.
    qint64 TelBruikbarePersonen();

    // Person search.
    std::vector<PersoonKop> PersonenInMap(std::optional<qint32> mapId, qint64 begin, int aantal);
    // The same rows by key: those after reading position na (-1 before the first).
    MapPersonenPagina PersonenInMapNa(std::optional<qint32> mapId, qint64 na, int aantal);
    std::vector<PersoonKop> ZoekPersonen(const QString& tekst, int max,
                                         const std::function<bool(const PersoonKop&)>& filter,
                                         const AnnuleringsToken& token);
    std::vector<PersoonKop> ZoekKandidaten(const QString& tekst, int max, const AnnuleringsToken& token);
    std::optional<PersoonKop> EerstePersoonMetNaam(const QString& naam);

    // Notices.
    void Voeg(MeldingStroom stroom, std::span<const Melding> meldingen);
    Reeks<Melding> AlleMeldingen();

    // The read indexes, once after loading; a second call fails in SQLite.
    void MaakIndexen();

    // What a selection index is built from, as queries over this file's tables
    // in the order of the content: per person `plaats`, `id`, `map_id` and
    // `bruikbaar`; per chart `volg`, `persoon`, `volgnummer`, `soort` and the
    // owners of the charts it refers to, `ouder1` and `ouder2`.
    static const QString& SelectiePersonen();
    static const QString& SelectieKaarten();

    // For work that the working file runs on the connection itself.
    SqliteVerbinding& Verbinding() { return *m_verbinding; }

    bool IsVerwijderd() const noexcept { return m_verwijderd; }
    // Closes the connection, deletes the file and the work folder. Once only.
    void Dispose();

    // The byte layout of a reference list in the deferred rows.
    static QByteArray Codeer(const std::vector<VerwijzingRegel>& regels);
    static std::vector<VerwijzingRegel> Decodeer(const QByteArray& bytes);

private:
    struct Opdrachten;

    void Voer(const QString& sql);
    SqliteOpdracht Maak(const QString& sql);
    void VoegPaarToe(SqliteOpdracht& opdracht, qint32 p, qint32 v);
    void MaakSelectieIndexen();
    void MaakKandidaatIndex();
    std::vector<PersoonKop> Zoek(const QString& sql, const QString& tekst, int max,
                                 const std::function<bool(const PersoonKop&)>& filter, const AnnuleringsToken& token);
    void ZetOpSchijf(int stroom);
    Reeks<Melding> MeldingenVan(int stroom);
    void Sluit() noexcept;

    template <class T, class Lees>
    std::vector<T> Pagina(SqliteOpdracht& opdracht, int aantal, Lees lees);
    // A page through a command prepared on the first call and kept in `opdracht`.
    template <class T, class Lees>
    std::vector<T> VolgendePagina(std::optional<SqliteOpdracht>& opdracht, const QString& sql, qint64 begin,
                                  int aantal, Lees lees);
    // A sequence that runs its query anew for every pass and reads each row with lees.
    template <class T>
    Reeks<T> Rijen(QString sql, std::function<T(const SqliteOpdracht&)> lees);

    static BronHoroscoop LeesHoroscoop(const SqliteOpdracht& rij);
    static PersoonKop LeesKop(const SqliteOpdracht& rij);

    std::optional<QString> m_pad;
    std::unique_ptr<Werkmap> m_werkmap;
    // The one buffer every stored record is encoded into; the insert commands
    // read it where it is, so it is declared before them and outlives them.
    JsonSchrijver m_json;
    std::unique_ptr<SqliteVerbinding> m_verbinding;
    std::unique_ptr<Opdrachten> m_opdrachten;
    std::optional<SqliteOpdracht> m_horoscopenVan;
    std::optional<SqliteOpdracht> m_horoscopenVanPersonen;
    std::optional<SqliteOpdracht> m_personenPagina;
    std::optional<SqliteOpdracht> m_horoscopenPagina;

    std::array<std::vector<Melding>, AantalMeldingStromen> m_meldingen;
    std::array<qint64, AantalMeldingStromen> m_opSchijf{};
    qint64 m_aantalPersonen = 0;
    qint64 m_aantalHoroscopen = 0;
    qint64 m_aantalLosse = 0;
    int m_meldingDrempel = 0;

    bool m_sleutelsAf = false;
    bool m_selectieIndexen = false;
    bool m_kandidaatIndex = false;
    bool m_verwijderd = false;
};

} // namespace Kern
