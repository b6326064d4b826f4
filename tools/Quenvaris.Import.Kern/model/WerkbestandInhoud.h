#pragma once

#include "model/BronMap.h"
#include "model/IBronInhoud.h"
#include "model/IPersoonOpzoeker.h"
#include "model/ISelectieHost.h"
#include "model/Werkbestand.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Kern {

// The content of a loaded source as everything after the reader sees it: a view
// of its working file, which it owns and disposes when it is destroyed. Person
// lookups go through the working file's indexes. It hosts export selections on
// the working file's own connection, under the working file's lock; what it
// shares of that host stays safe to call after the content is destroyed.
class WerkbestandInhoud final : public IBronInhoud, public IPersoonOpzoeker, public ISelectieHost {
public:
    WerkbestandInhoud(std::unique_ptr<Werkbestand> bestand, std::vector<BronMap> mappen, bool oudersExpliciet);
    ~WerkbestandInhoud() override;

    // For callers that know the content is a working file's.
    Werkbestand& Bestand() const noexcept { return *m_bestand; }

    // How many of the persons that Personen pages over, loose horary ones
    // included, have usable birth data; counted by the file, without reading
    // a single person.
    qint64 TelBruikbarePersonen() const;
    // The persons its reader left out (and named in its notices), each with the
    // folder it sat in: whoever reports those notices for an export must not
    // name a person of a folder that the export may not read.
    void ZetWeggelatenPersonen(std::unordered_map<qint32, std::optional<qint32>> mappen);
    const std::unordered_map<qint32, std::optional<qint32>>& WeggelatenPersonen() const noexcept
    {
        return m_weggelaten;
    }
    // The reader's own ids of the persons and folders it gave substitute numbers.
    void ZetEigenIds(std::shared_ptr<const BronEigenIds> ids) { m_eigenIds = std::move(ids); }

    // IBronInhoud
    std::vector<BronMap> Mappen() const override;
    qint64 AantalPersonen() const override;
    qint64 AantalHoroscopen() const override;
    bool OudersExpliciet() const override;
    bool StaatOpSchijf() const override;
    std::vector<BronPersoon> Personen(qint64 begin, qint32 aantal) const override;
    std::vector<BronHoroscoop> Horoscopen(qint64 begin, qint32 aantal) const override;
    std::vector<BronHoroscoop> HoroscopenVan(qint32 persoonId) const override;
    std::vector<std::vector<BronHoroscoop>> HoroscopenVanPersonen(std::span<const qint32> persoonIds) const override;
    Reeks<BronHoroscoop> HoroscopenZonderPersoon() const override;
    bool IsEchtePersoon(qint32 id) const override;
    Reeks<MogelijkeDubbele> MogelijkeDubbelen() const override;
    Reeks<BronPersoon> LosseUurhoeken() const override;
    Reeks<Melding> Meldingen() const override;
    std::shared_ptr<const BronEigenIds> EigenIds() const override { return m_eigenIds; }

    // IPersoonOpzoeker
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

    // ISelectieHost
    std::shared_ptr<ISelectieHost> Gedeeld() override;

protected:
    void VoerWerk(const std::function<void(SqliteVerbinding&)>& werk) override;

private:
    std::unique_ptr<Werkbestand> m_bestand;
    std::vector<BronMap> m_mappen;
    bool m_oudersExpliciet;
    std::unordered_map<qint32, std::optional<qint32>> m_weggelaten;
    std::shared_ptr<const BronEigenIds> m_eigenIds;
};

} // namespace Kern
