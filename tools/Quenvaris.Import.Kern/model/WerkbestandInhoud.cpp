/*
 * Serves a filled working file as the readable content of a source. Queries go straight to the
 * owned Werkbestand, which does the SQL and the locking, while the folders, the flag on parents
 * and the left-out persons are held here beside it. Personen and Horoscopen check their page
 * arguments before the file is asked. Destroying the content disposes the file, after which a
 * selection host handed out earlier can still be called but reports the file as disposed.
 */
#include "model/WerkbestandInhoud.h"

#include "basis/Fouten.h"

namespace Kern {

namespace {

// The order of the checks decides which argument is named: begin -1 with aantal 0 is reported as
// begin. A begin past the last row is no error and gives an empty page.
void ControleerPagina(qint64 begin, qint32 aantal)
{
    if (begin < 0)
        throw ArgumentBuitenBereikFout(QStringLiteral("begin"));
    if (aantal < 1)
        throw ArgumentBuitenBereikFout(QStringLiteral("aantal"));
}

} // namespace

WerkbestandInhoud::WerkbestandInhoud(std::unique_ptr<Werkbestand> bestand, std::vector<BronMap> mappen,
                                     bool oudersExpliciet)
    : m_bestand(std::move(bestand))
    , m_mappen(std::move(mappen))
    , m_oudersExpliciet(oudersExpliciet)
{
    // Tests the member, because the parameter has already been moved from. Throwing here also
    // means the destructor, which uses m_bestand without a check, does not run for this object.
    if (!m_bestand)
        throw ArgumentNullFout(QStringLiteral("bestand"));
}

WerkbestandInhoud::~WerkbestandInhoud()
{
    // An exception leaving a destructor would end the program, so Dispose is called explicitly
    // here, where its failure can be caught.
    try {
        m_bestand->Dispose();
    } catch (...) {
        // The work folder's removal takes the file along; nothing to report here.
    }
}

std::vector<BronMap> WerkbestandInhoud::Mappen() const
{
    return m_mappen;
}

qint64 WerkbestandInhoud::AantalPersonen() const
{
    return m_bestand->AantalPersonen();
}

qint64 WerkbestandInhoud::AantalHoroscopen() const
{
    return m_bestand->AantalHoroscopen();
}

bool WerkbestandInhoud::OudersExpliciet() const
{
    return m_oudersExpliciet;
}

bool WerkbestandInhoud::StaatOpSchijf() const
{
    // A constant, so a working file made without a path, whose store lives in memory, gives the
    // same answer.
    return true;
}

qint64 WerkbestandInhoud::TelBruikbarePersonen() const
{
    return m_bestand->TelBruikbarePersonen();
}

std::vector<BronPersoon> WerkbestandInhoud::Personen(qint64 begin, qint32 aantal) const
{
    ControleerPagina(begin, aantal);
    return m_bestand->PersonenPagina(begin, aantal);
}

std::vector<BronHoroscoop> WerkbestandInhoud::Horoscopen(qint64 begin, qint32 aantal) const
{
    ControleerPagina(begin, aantal);
    return m_bestand->HoroscopenPagina(begin, aantal);
}

std::vector<BronHoroscoop> WerkbestandInhoud::HoroscopenVan(qint32 persoonId) const
{
    return m_bestand->HoroscopenVan(persoonId);
}

std::vector<std::vector<BronHoroscoop>>
WerkbestandInhoud::HoroscopenVanPersonen(std::span<const qint32> persoonIds) const
{
    return m_bestand->HoroscopenVanPersonen(persoonIds);
}

Reeks<BronHoroscoop> WerkbestandInhoud::HoroscopenZonderPersoon() const
{
    return m_bestand->HoroscopenZonderPersoon();
}

bool WerkbestandInhoud::IsEchtePersoon(qint32 id) const
{
    return m_bestand->IsEchtePersoon(id);
}

Reeks<MogelijkeDubbele> WerkbestandInhoud::MogelijkeDubbelen() const
{
    return m_bestand->MogelijkeDubbelen();
}

Reeks<BronPersoon> WerkbestandInhoud::LosseUurhoeken() const
{
    return m_bestand->LosseUurhoeken();
}

void WerkbestandInhoud::ZetWeggelatenPersonen(std::unordered_map<qint32, std::optional<qint32>> mappen)
{
    // Replaces the whole map; a second call does not add to the first.
    m_weggelaten = std::move(mappen);
}

Reeks<Melding> WerkbestandInhoud::Meldingen() const
{
    return m_bestand->AlleMeldingen();
}

std::vector<PersoonKop> WerkbestandInhoud::PersonenInMap(std::optional<qint32> mapId, qint64 begin,
                                                         qint32 aantal) const
{
    return m_bestand->PersonenInMap(mapId, begin, aantal);
}

std::optional<MapPersonenPagina> WerkbestandInhoud::PersonenInMapNa(std::optional<qint32> mapId, qint64 na,
                                                                   qint32 aantal) const
{
    // The optional belongs to the interface; here it is filled on every normal return.
    return m_bestand->PersonenInMapNa(mapId, na, aantal);
}

std::vector<PersoonKop> WerkbestandInhoud::ZoekPersonen(const QString& tekst, qint32 max, const KopFilter& filter,
                                                        const AnnuleringsToken& token) const
{
    return m_bestand->ZoekPersonen(tekst, max, filter, token);
}

qint64 WerkbestandInhoud::TelLosseUurhoeken() const
{
    return m_bestand->TelLosseUurhoeken();
}

std::vector<BronPersoon> WerkbestandInhoud::LosseUurhoeken(qint64 begin, qint32 aantal) const
{
    return m_bestand->LosseUurhoeken(begin, aantal);
}

std::vector<PersoonKop> WerkbestandInhoud::ZoekKandidaten(const QString& tekst, qint32 max,
                                                          const AnnuleringsToken& token) const
{
    return m_bestand->ZoekKandidaten(tekst, max, token);
}

std::optional<PersoonKop> WerkbestandInhoud::EerstePersoonMetNaam(const QString& naam) const
{
    return m_bestand->EerstePersoonMetNaam(naam);
}

std::shared_ptr<ISelectieHost> WerkbestandInhoud::Gedeeld()
{
    // The host comes from the working file and holds no pointer to this object, so it can outlive
    // the content.
    return m_bestand->SelectieHost();
}

void WerkbestandInhoud::VoerWerk(const std::function<void(SqliteVerbinding&)>& werk)
{
    // The lock is held until werk returns, so its statements run without another thread's calls
    // between them. An exception from werk passes on to the caller after the lock is released.
    m_bestand->MetVerbinding([&](SqliteVerbinding& verbinding) { werk(verbinding); });
}

} // namespace Kern
