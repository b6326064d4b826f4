#pragma once

#include "model/IBronInhoud.h"
#include "model/IPersoonOpzoeker.h"

#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace Kern::Test {

// A content over lists in memory, for tests of what reads any content. It keeps
// no indexes, so lookups over it take the scanning path. Pages may be cut short
// as a size budget would, and every page fetch is logged.
class LijstInhoud : public IBronInhoud {
public:
    std::vector<BronMap> MappenLijst;
    std::vector<BronPersoon> PersonenLijst;
    std::vector<BronHoroscoop> HoroscopenLijst;
    std::vector<Melding> MeldingenLijst;
    bool Expliciet = false;
    // Pages hold at most this many items, whatever the caller asked for.
    qint32 MaxPagina = std::numeric_limits<qint32>::max();
    // What EigenIds gives.
    std::shared_ptr<const BronEigenIds> EigenIdsWaarde;

    // (begin, aantal) of every call of Personen and of Horoscopen.
    mutable std::vector<std::pair<qint64, qint32>> PersonenOpgehaald;
    mutable std::vector<std::pair<qint64, qint32>> HoroscopenOpgehaald;

    std::vector<BronMap> Mappen() const override { return MappenLijst; }
    qint64 AantalPersonen() const override { return static_cast<qint64>(PersonenLijst.size()); }
    qint64 AantalHoroscopen() const override { return static_cast<qint64>(HoroscopenLijst.size()); }
    bool OudersExpliciet() const override { return Expliciet; }
    bool StaatOpSchijf() const override { return false; }
    std::vector<BronPersoon> Personen(qint64 begin, qint32 aantal) const override;
    std::vector<BronHoroscoop> Horoscopen(qint64 begin, qint32 aantal) const override;
    std::vector<BronHoroscoop> HoroscopenVan(qint32 persoonId) const override;
    Reeks<BronHoroscoop> HoroscopenZonderPersoon() const override;
    bool IsEchtePersoon(qint32 id) const override;
    Reeks<MogelijkeDubbele> MogelijkeDubbelen() const override;
    Reeks<BronPersoon> LosseUurhoeken() const override;
    Reeks<Melding> Meldingen() const override { return Reeks<Melding>::VanLijst(MeldingenLijst); }
    std::shared_ptr<const BronEigenIds> EigenIds() const override { return EigenIdsWaarde; }
};

// The same content with indexed lookups, answered straight from the whole list:
// the reference the scans must agree with. Counts its indexed calls.
class IndexInhoud : public LijstInhoud, public IPersoonOpzoeker {
public:
    mutable int IndexGebruikt = 0;

    std::vector<PersoonKop> PersonenInMap(std::optional<qint32> mapId, qint64 begin, qint32 aantal) const override;
    std::vector<PersoonKop> ZoekPersonen(const QString& tekst, qint32 max, const KopFilter& filter,
                                         const AnnuleringsToken& token) const override;
    qint64 TelLosseUurhoeken() const override;
    std::vector<BronPersoon> LosseUurhoeken(qint64 begin, qint32 aantal) const override;
    std::vector<PersoonKop> ZoekKandidaten(const QString& tekst, qint32 max,
                                           const AnnuleringsToken& token) const override;
    std::optional<PersoonKop> EerstePersoonMetNaam(const QString& naam) const override;
    std::optional<MapPersonenPagina> PersonenInMapNa(std::optional<qint32> mapId, qint64 na,
                                                     qint32 aantal) const override;
    using LijstInhoud::LosseUurhoeken;
};

} // namespace Kern::Test
