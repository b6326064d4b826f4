#pragma once

#include "basis/Annulering.h"
#include "basis/Reeks.h"
#include "basis/Sqlite.h"
#include "model/Beveiligd.h"
#include "model/BronLeesFoutException.h"
#include "model/ILeesOpslag.h"
#include "model/ISelectieHost.h"
#include "model/MogelijkeDubbele.h"
#include "model/PersoonKop.h"
#include "model/WerkbestandOpslag.h"
#include "model/Werkmap.h"

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <span>
#include <vector>

namespace Kern {

// The working file of one loaded source: a store on disk in its own work folder,
// shared by the reader that fills it and by everything that reads it afterwards,
// from any thread. One re-entrant lock serialises every call and every step of
// every sequence; after disposal every call fails with ObjectVerwijderdFout
// ("Werkbestand"), except the two counts and Dispose.
class Werkbestand final : public ILeesOpslag {
public:
    static constexpr int StandaardMeldingDrempel = 1000;
    static constexpr int StandaardCacheKiB = 16384;

    // Without a path the store lives in memory.
    Werkbestand(const std::optional<QString>& pad, int meldingDrempel, std::unique_ptr<Werkmap> werkmap,
                int cacheKiB);
    ~Werkbestand() override;
    Werkbestand(const Werkbestand&) = delete;
    Werkbestand& operator=(const Werkbestand&) = delete;

    // A new work folder under the root (absent: the default work root) with
    // "werk.db" in it. When the working file cannot be made the folder is removed
    // again and the failure passed on.
    static std::unique_ptr<Werkbestand> InMap(const std::optional<QString>& root, int meldingDrempel);

    // Runs the factory; a SQLite, input-output or access failure becomes the read
    // failure of the working file.
    template <class F>
    static std::invoke_result_t<F> MaakOfLeesfout(F&& fabriek)
    {
        try {
            return std::forward<F>(fabriek)();
        } catch (const SqliteFout&) {
            throw NaarLeesfout(std::current_exception());
        } catch (const InOutFout&) {
            throw NaarLeesfout(std::current_exception());
        } catch (const ToegangGeweigerdFout&) {
            throw NaarLeesfout(std::current_exception());
        }
    }

    // The read failure (kind 6) for a failure of the working file.
    static BronLeesFoutException NaarLeesfout(std::exception_ptr fout);

    // ILeesOpslag
    bool VoegSubjectIdToe(qint32 subjectId) override;
    void VoegOverlevendToe(qint32 subjectId, qint32 volgnummer) override;
    void VoegDubbelToe(qint32 subjectId, qint32 volgnummer) override;
    void SluitSleutelsAf() override;
    bool IsBekend(qint32 subjectId, qint32 volgnummer) override;
    void Voeg(MeldingStroom stroom, std::span<const Melding> meldingen) override;
    void VoegProgrammaToe(const Programma5b& programma) override;
    Reeks<Programma5b> Programmas() override;
    void VoegPersoonToe(const BronPersoon& persoon) override;
    qint64 VoegHoroscoopToe(const BronHoroscoop& horoscoop) override;
    void ZetOuders(qint64 horoscoop, const std::optional<BronKaartVerwijzing>& ouder1,
                   const std::optional<BronKaartVerwijzing>& ouder2) override;
    void MaakIndexen() override;

    // The last counts, also after disposal.
    qint64 AantalPersonen() const;
    qint64 AantalHoroscopen() const;

    // Reader of the main program's database.
    void ZetKaartVerwijzing(qint64 kaartId, const BronKaartVerwijzing& verwijzing);
    std::optional<BronKaartVerwijzing> ProbeerKaartVerwijzing(qint64 kaartId);
    void VoegTeKoppelenToe(qint64 horoscoop, std::optional<qint64> ouder1, std::optional<qint64> ouder2);
    Reeks<TeKoppelenRij> TeKoppelen();
    void MarkeerKaartMetNotities(qint64 kaartId);
    bool HeeftNotities(qint64 kaartId);
    void VervangHoroscoop(qint64 horoscoop, const BronHoroscoop& nieuw);

    // Content.
    std::vector<BronPersoon> PersonenPagina(qint64 begin, int aantal);
    std::vector<BronHoroscoop> HoroscopenPagina(qint64 begin, int aantal);
    std::vector<BronHoroscoop> HoroscopenVan(qint32 persoonId);
    // HoroscopenVan of each id, at the same positions, in one query.
    std::vector<std::vector<BronHoroscoop>> HoroscopenVanPersonen(std::span<const qint32> persoonIds);
    Reeks<BronHoroscoop> HoroscopenZonderPersoon();
    bool IsEchtePersoon(qint32 id);
    Reeks<BronPersoon> LosseUurhoeken();
    Reeks<MogelijkeDubbele> MogelijkeDubbelen();
    Reeks<Melding> AlleMeldingen();

    // Person search.
    std::vector<PersoonKop> PersonenInMap(std::optional<qint32> mapId, qint64 begin, int aantal);
    MapPersonenPagina PersonenInMapNa(std::optional<qint32> mapId, qint64 na, int aantal);
    std::vector<PersoonKop> ZoekPersonen(const QString& tekst, int max,
                                         const std::function<bool(const PersoonKop&)>& filter,
                                         const AnnuleringsToken& token);
    qint64 TelLosseUurhoeken();
    qint64 TelBruikbarePersonen();
    std::vector<BronPersoon> LosseUurhoeken(qint64 begin, int aantal);
    std::vector<PersoonKop> ZoekKandidaten(const QString& tekst, int max, const AnnuleringsToken& token);
    std::optional<PersoonKop> EerstePersoonMetNaam(const QString& naam);

    // Runs work on the connection under the lock; the work may call back into
    // this working file on the same thread.
    template <class F>
    std::invoke_result_t<F, SqliteVerbinding&> MetVerbinding(F&& functie)
    {
        auto toegang = Betreed();
        return std::forward<F>(functie)(toegang->Verbinding());
    }

    // For tables of a selection: runs the SQL now, or, while a sequence of this
    // working file still has a statement open, as soon as the last one closes.
    // SQLite refuses to drop a table while any statement of the connection reads.
    void VoerUitWanneerVrij(const QString& sql);

    // A selection host on this working file's connection, under its lock, that
    // stays safe to call when the working file object is gone: once the working
    // file is disposed, every call fails with ObjectVerwijderdFout ("Werkbestand").
    std::shared_ptr<ISelectieHost> SelectieHost() const;

    // Deletes the file and its work folder; a second call does nothing.
    void Dispose() override;

private:
    using Slot = Beveiligd<WerkbestandOpslag>;

    Slot::Toegang Betreed() const;
    template <class T>
    Reeks<T> Doorloop(Reeks<T> (WerkbestandOpslag::*query)());

    std::shared_ptr<Slot> m_opslag;
};

} // namespace Kern
