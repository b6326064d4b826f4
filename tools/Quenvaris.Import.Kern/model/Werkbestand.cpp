/*
 * Gives the rest of the program access to one temporary store that is shared through a slot. Most
 * calls enter the slot, check that the store has not been disposed, and forward their arguments;
 * the access object lasts until the forwarded call is done. Queries that return a Reeks go through
 * Doorloop, which hands the query and the same check to the slot. Selection hosts share the slot,
 * so the store object stays alive until the last of them is gone, even after disposal.
 */
#include "model/Werkbestand.h"

#include "basis/Fouten.h"

#include <QDir>

namespace Kern {

namespace {

// Serves both as a direct check and as the function that Doorloop passes to the slot, which is why
// it takes the store and not the working file.
void ControleerNietVerwijderd(const WerkbestandOpslag& opslag)
{
    if (opslag.IsVerwijderd())
        throw ObjectVerwijderdFout(QStringLiteral("Werkbestand"));
}

// Rethrowing is the way to see what an exception_ptr holds, and the pointer must not be null. Fout
// is tried first so that its own message is used; what() is read as UTF-8, and anything that is
// neither gives a null string.
QString BerichtVan(std::exception_ptr fout)
{
    try {
        std::rethrow_exception(fout);
    } catch (const Fout& f) {
        return f.Bericht();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QString();
    }
}

// Shares the store with the working file, so it can outlive the working file
// object and still tell that the store is disposed.
class WerkbestandSelectieHost final : public ISelectieHost {
public:
    explicit WerkbestandSelectieHost(std::shared_ptr<Beveiligd<WerkbestandOpslag>> opslag)
        : m_opslag(std::move(opslag))
    {
    }

    // The new host holds the same slot and does not refer to this one, so either may go first.
    std::shared_ptr<ISelectieHost> Gedeeld() override { return std::make_shared<WerkbestandSelectieHost>(m_opslag); }

protected:
    void VoerWerk(const std::function<void(SqliteVerbinding&)>& werk) override
    {
        // A local variable keeps the access open until the work is done or throws, because the
        // connection handed to the work belongs to the store behind it.
        auto toegang = m_opslag->Betreed();
        ControleerNietVerwijderd(toegang.Waarde());
        werk(toegang->Verbinding());
    }

private:
    std::shared_ptr<Beveiligd<WerkbestandOpslag>> m_opslag;
};

} // namespace

// The store takes over the work folder and is complete before the slot is shared. If its creation
// throws, this object never existed and its destructor does not run.
Werkbestand::Werkbestand(const std::optional<QString>& pad, int meldingDrempel, std::unique_ptr<Werkmap> werkmap,
                         int cacheKiB)
    : m_opslag(std::make_shared<Slot>(
          std::make_unique<WerkbestandOpslag>(pad, meldingDrempel, std::move(werkmap), cacheKiB)))
{
}

Werkbestand::~Werkbestand()
{
    try {
        // An exception that leaves a destructor ends the program, so it stops here. A caller that
        // wants to know about a failure has to call Dispose itself beforehand.
        Dispose();
    } catch (...) {
        // Only a store without a work folder reports a file it could not delete.
    }
}

std::unique_ptr<Werkbestand> Werkbestand::InMap(const std::optional<QString>& root, int meldingDrempel)
{
    std::unique_ptr<Werkmap> map = Werkmap::Maak(root);
    // The path must be built before the folder is moved into the store, since map is empty after
    // that.
    const QString pad = QDir(map->Pad()).filePath(QStringLiteral("werk.db"));
    // The store takes the folder along: it removes it when its own creation fails.
    return std::make_unique<Werkbestand>(pad, meldingDrempel, std::move(map), StandaardCacheKiB);
}

BronLeesFoutException Werkbestand::NaarLeesfout(std::exception_ptr fout)
{
    // The message is used twice: behind the fixed sentence for the reader and on its own as a
    // separate value. The original exception goes along too.
    const QString bericht = BerichtVan(fout);
    return BronLeesFoutException(BronLeesFoutException::Werkbestand,
                                 QStringLiteral("Kon het tijdelijke werkbestand niet maken of beschrijven: ") + bericht,
                                 0, 0, bericht, fout);
}

// The disposed state is known only to the store, so the slot has to be entered before it can be
// checked. If the check throws, the local access object is released on the way out.
Werkbestand::Slot::Toegang Werkbestand::Betreed() const
{
    Slot::Toegang toegang = m_opslag->Betreed();
    ControleerNietVerwijderd(toegang.Waarde());
    return toegang;
}

template <class T>
Reeks<T> Werkbestand::Doorloop(Reeks<T> (WerkbestandOpslag::*query)())
{
    // The query is wrapped and not run here; the slot gets the store function and the check and
    // calls them with its own store. The lambda copies the member pointer, so it does not depend
    // on this call's parameter.
    return m_opslag->Doorloop<T>([query](WerkbestandOpslag& o) { return (o.*query)(); }, ControleerNietVerwijderd);
}

// ---- ILeesOpslag -----------------------------------------------------------------

bool Werkbestand::VoegSubjectIdToe(qint32 subjectId)
{
    // The temporary access object lives until the end of the full expression, so the store call
    // runs entirely within it. The other forwarding methods rely on the same rule.
    return Betreed()->VoegSubjectIdToe(subjectId);
}

void Werkbestand::VoegOverlevendToe(qint32 subjectId, qint32 volgnummer)
{
    Betreed()->VoegOverlevendToe(subjectId, volgnummer);
}

void Werkbestand::VoegDubbelToe(qint32 subjectId, qint32 volgnummer)
{
    Betreed()->VoegDubbelToe(subjectId, volgnummer);
}

void Werkbestand::SluitSleutelsAf()
{
    Betreed()->SluitSleutelsAf();
}

bool Werkbestand::IsBekend(qint32 subjectId, qint32 volgnummer)
{
    return Betreed()->IsBekend(subjectId, volgnummer);
}

void Werkbestand::Voeg(MeldingStroom stroom, std::span<const Melding> meldingen)
{
    Betreed()->Voeg(stroom, meldingen);
}

void Werkbestand::VoegProgrammaToe(const Programma5b& programma)
{
    Betreed()->VoegProgrammaToe(programma);
}

Reeks<Programma5b> Werkbestand::Programmas()
{
    return Doorloop(&WerkbestandOpslag::Programmas);
}

void Werkbestand::VoegPersoonToe(const BronPersoon& persoon)
{
    Betreed()->VoegPersoonToe(persoon);
}

qint64 Werkbestand::VoegHoroscoopToe(const BronHoroscoop& horoscoop)
{
    return Betreed()->VoegHoroscoopToe(horoscoop);
}

void Werkbestand::ZetOuders(qint64 horoscoop, const std::optional<BronKaartVerwijzing>& ouder1,
                            const std::optional<BronKaartVerwijzing>& ouder2)
{
    Betreed()->ZetOuders(horoscoop, ouder1, ouder2);
}

void Werkbestand::MaakIndexen()
{
    Betreed()->MaakIndexen();
}

qint64 Werkbestand::AantalPersonen() const
{
    // Enters the slot directly, as AantalHoroscopen does, so the disposed check is skipped and the
    // store itself decides what it answers after disposal.
    return m_opslag->Betreed()->AantalPersonen();
}

qint64 Werkbestand::AantalHoroscopen() const
{
    return m_opslag->Betreed()->AantalHoroscopen();
}

// ---- reader of the main program's database ----------------------------------------

void Werkbestand::ZetKaartVerwijzing(qint64 kaartId, const BronKaartVerwijzing& verwijzing)
{
    Betreed()->ZetKaartVerwijzing(kaartId, verwijzing);
}

std::optional<BronKaartVerwijzing> Werkbestand::ProbeerKaartVerwijzing(qint64 kaartId)
{
    return Betreed()->ProbeerKaartVerwijzing(kaartId);
}

void Werkbestand::VoegTeKoppelenToe(qint64 horoscoop, std::optional<qint64> ouder1, std::optional<qint64> ouder2)
{
    Betreed()->VoegTeKoppelenToe(horoscoop, ouder1, ouder2);
}

Reeks<TeKoppelenRij> Werkbestand::TeKoppelen()
{
    return Doorloop(&WerkbestandOpslag::TeKoppelen);
}

void Werkbestand::MarkeerKaartMetNotities(qint64 kaartId)
{
    Betreed()->MarkeerKaartMetNotities(kaartId);
}

bool Werkbestand::HeeftNotities(qint64 kaartId)
{
    return Betreed()->HeeftNotities(kaartId);
}

void Werkbestand::VervangHoroscoop(qint64 horoscoop, const BronHoroscoop& nieuw)
{
    Betreed()->VervangHoroscoop(horoscoop, nieuw);
}

// ---- content ------------------------------------------------------------------------

std::vector<BronPersoon> Werkbestand::PersonenPagina(qint64 begin, int aantal)
{
    // The page comes back as a vector of its own, so the caller can work through it without
    // holding access to the store.
    return Betreed()->PersonenPagina(begin, aantal);
}

std::vector<BronHoroscoop> Werkbestand::HoroscopenPagina(qint64 begin, int aantal)
{
    return Betreed()->HoroscopenPagina(begin, aantal);
}

std::vector<BronHoroscoop> Werkbestand::HoroscopenVan(qint32 persoonId)
{
    return Betreed()->HoroscopenVan(persoonId);
}

std::vector<std::vector<BronHoroscoop>> Werkbestand::HoroscopenVanPersonen(std::span<const qint32> persoonIds)
{
    return Betreed()->HoroscopenVanPersonen(persoonIds);
}

Reeks<BronHoroscoop> Werkbestand::HoroscopenZonderPersoon()
{
    return Doorloop(&WerkbestandOpslag::HoroscopenZonderPersoon);
}

bool Werkbestand::IsEchtePersoon(qint32 id)
{
    return Betreed()->IsEchtePersoon(id);
}

Reeks<BronPersoon> Werkbestand::LosseUurhoeken()
{
    // LosseUurhoeken has two forms in the store. Writing out the type fixes the pointer type that
    // Doorloop expects, and that selects the form without arguments.
    return Doorloop<BronPersoon>(&WerkbestandOpslag::LosseUurhoeken);
}

Reeks<MogelijkeDubbele> Werkbestand::MogelijkeDubbelen()
{
    return Doorloop(&WerkbestandOpslag::MogelijkeDubbelen);
}

Reeks<Melding> Werkbestand::AlleMeldingen()
{
    return Doorloop(&WerkbestandOpslag::AlleMeldingen);
}

// ---- person search --------------------------------------------------------------------

std::vector<PersoonKop> Werkbestand::PersonenInMap(std::optional<qint32> mapId, qint64 begin, int aantal)
{
    return Betreed()->PersonenInMap(mapId, begin, aantal);
}

MapPersonenPagina Werkbestand::PersonenInMapNa(std::optional<qint32> mapId, qint64 na, int aantal)
{
    return Betreed()->PersonenInMapNa(mapId, na, aantal);
}

std::vector<PersoonKop> Werkbestand::ZoekPersonen(const QString& tekst, int max,
                                                  const std::function<bool(const PersoonKop&)>& filter,
                                                  const AnnuleringsToken& token)
{
    // One access covers the whole search, so a filter called during it runs while the store is
    // entered; a slow filter keeps that access open longer.
    return Betreed()->ZoekPersonen(tekst, max, filter, token);
}

qint64 Werkbestand::TelLosseUurhoeken()
{
    // Unlike AantalPersonen, this count goes through Betreed and throws once the store has been
    // disposed.
    return Betreed()->AantalLosseUurhoeken();
}

qint64 Werkbestand::TelBruikbarePersonen()
{
    return Betreed()->TelBruikbarePersonen();
}

std::vector<BronPersoon> Werkbestand::LosseUurhoeken(qint64 begin, int aantal)
{
    // The paged form: access lasts for one page, where the form above returns a series to walk
    // through.
    return Betreed()->LosseUurhoeken(begin, aantal);
}

std::vector<PersoonKop> Werkbestand::ZoekKandidaten(const QString& tekst, int max, const AnnuleringsToken& token)
{
    return Betreed()->ZoekKandidaten(tekst, max, token);
}

std::optional<PersoonKop> Werkbestand::EerstePersoonMetNaam(const QString& naam)
{
    return Betreed()->EerstePersoonMetNaam(naam);
}

// ---- connection and lifetime -----------------------------------------------------------

void Werkbestand::VoerUitWanneerVrij(const QString& sql)
{
    // Only the connection's own method is called here, and access ends with the statement; no
    // reference to the connection leaves this class.
    Betreed()->Verbinding().VoerUitWanneerVrij(sql);
}

std::shared_ptr<ISelectieHost> Werkbestand::SelectieHost() const
{
    // Makes a host even when the store has been disposed; the host checks that each time it is
    // given work.
    return std::make_shared<WerkbestandSelectieHost>(m_opslag);
}

void Werkbestand::Dispose()
{
    // Bypasses the disposed check, because the destructor calls this again after an explicit
    // Dispose and the second call must reach the store instead of failing on the check.
    m_opslag->Betreed()->Dispose();
}

} // namespace Kern
