/*
 * Answers lookups of persons and loose charts on any content. Each public method first checks its
 * arguments, then hands the call to the content's own index if it has one, and otherwise works out
 * the answer by reading through the content. Walks over all persons share one helper that stops
 * early or on cancellation, and the two searches share a bounded heap for their name order.
 * Because the checks come before the choice of path, bad arguments fail the same way with or
 * without an index.
 */
#include "model/PersoonOpzoekerExtensies.h"

#include "basis/Fouten.h"
#include "basis/TekstRegels.h"
#include "model/BronInhoudExtensies.h"

#include <algorithm>
#include <limits>

namespace Kern {

namespace {

// Returns a reference into the caller's optional, so the result may be used only as long as that
// optional lives.
const QString& VereistTekst(const std::optional<QString>& tekst, const char* naam)
{
    if (!tekst)
        throw ArgumentNullFout(QString::fromLatin1(naam));
    return *tekst;
}

// Takes 64-bit values so that one check serves both positions and 32-bit counts. The minimum
// itself is accepted.
void VereisMinstens(qint64 waarde, qint64 minimum, const char* naam)
{
    if (waarde < minimum)
        throw ArgumentBuitenBereikFout(QString::fromLatin1(naam));
}

// The content's own indexes, when it keeps them.
const IPersoonOpzoeker* Index(const IBronInhoud& inhoud)
{
    // The cast gives null when the content does not implement the lookup interface, which sends
    // the caller to its own scan.
    return dynamic_cast<const IPersoonOpzoeker*>(&inhoud);
}

PersoonKop KopVan(const BronPersoon& persoon)
{
    return PersoonKop{persoon.Id, persoon.VolledigeNaam(), persoon.MapId};
}

// Orders by name first and by id among equal names, so the result does not depend on reading
// order: two persons named Jan with ids 7 and 3 come out as 3, 7.
bool VoorAlInNaamvolgorde(const PersoonKop& a, const PersoonKop& b)
{
    const int naam = TekstRegels::VergelijkOrdinaal(a.Naam, b.Naam);
    return naam != 0 ? naam < 0 : a.Id < b.Id;
}

// Keeps the first max rows in name order while holding no more than max of them.
class EersteInNaamvolgorde {
public:
    explicit EersteInNaamvolgorde(qint32 max)
        : m_max(static_cast<std::size_t>(max))
    {
    }

    void Voeg(PersoonKop kop)
    {
        // A heap with the last row kept on top, so it is the one to drop.
        m_rijen.push_back(std::move(kop));
        std::push_heap(m_rijen.begin(), m_rijen.end(), VoorAlInNaamvolgorde);
        // The heap grows to max + 1 for a moment, so that the new row competes with the kept ones.
        // With max 2 and rows B, C, then A, the top is C and it is dropped, leaving A and B.
        if (m_rijen.size() > m_max) {
            std::pop_heap(m_rijen.begin(), m_rijen.end(), VoorAlInNaamvolgorde);
            m_rijen.pop_back();
        }
    }

    // Callable only on an rvalue, since it sorts the heap in place and moves the rows out.
    // sort_heap needs the heap order that Voeg maintains.
    std::vector<PersoonKop> Resultaat() &&
    {
        std::sort_heap(m_rijen.begin(), m_rijen.end(), VoorAlInNaamvolgorde);
        return std::move(m_rijen);
    }

private:
    std::size_t m_max;
    std::vector<PersoonKop> m_rijen;
};

// Walks every person in reading order until doe returns false, checking the
// token before each one.
template <class F>
void VoorElkePersoon(const IBronInhoud& inhoud, const AnnuleringsToken& token, F doe)
{
    const auto teller
        = BronInhoudExtensies::AllePersonen(&inhoud, PersoonOpzoekerExtensies::PaginaGrootte).MaakTeller();
    while (true) {
        // Comes before fetching, so a cancelled token throws even when there is no person to read.
        token.WerpAlsAangevraagd();
        if (!teller->Volgende() || !doe(teller->Huidig()))
            return;
    }
}

} // namespace

std::vector<PersoonKop> PersoonOpzoekerExtensies::PersonenInMap(const IBronInhoud* inhoud,
                                                                std::optional<qint32> mapId, qint64 begin,
                                                                qint32 aantal)
{
    const IBronInhoud& bron = BronInhoudExtensies::Vereist(inhoud);
    VereisMinstens(begin, 0, "begin");
    VereisMinstens(aantal, 1, "aantal");
    if (const auto* index = Index(bron))
        return index->PersonenInMap(mapId, begin, aantal);

    std::vector<PersoonKop> rijen;
    qint64 overgeslagen = 0;
    VoorElkePersoon(bron, {}, [&](const BronPersoon& persoon) {
        // Two absent values compare equal, so an absent mapId selects the persons without a
        // folder.
        if (persoon.MapId != mapId)
            return true;
        // begin counts matching persons, not reading positions: with begin 2 the first two persons
        // of this folder are passed over, however many others lie between them.
        if (overgeslagen < begin) {
            ++overgeslagen;
            return true;
        }
        rijen.push_back(KopVan(persoon));
        // Returning false on the row that fills the page ends the walk without reading another
        // person.
        return rijen.size() < static_cast<std::size_t>(aantal);
    });
    return rijen;
}

MapPersonenPagina PersoonOpzoekerExtensies::PersonenInMapNa(const IBronInhoud* inhoud, std::optional<qint32> mapId,
                                                           qint64 na, qint32 aantal)
{
    const IBronInhoud& bron = BronInhoudExtensies::Vereist(inhoud);
    VereisMinstens(na, -1, "na");
    VereisMinstens(aantal, 1, "aantal");
    if (const auto* index = Index(bron)) {
        // The index may return no page, in which case the scan below answers instead.
        if (auto pagina = index->PersonenInMapNa(mapId, na, aantal))
            return std::move(*pagina);
    }

    // The key is a reading position, so the scan starts right after it.
    MapPersonenPagina pagina{{}, na};
    // A key of -1 starts at position 0. With folder members at positions 0, 3 and 5 and aantal 2,
    // the first page ends with Na 3, and the next call starts at 4 and finds 5.
    for (qint64 positie = na + 1;;) {
        const std::vector<BronPersoon> personen = bron.Personen(positie, PaginaGrootte);
        if (personen.empty())
            return pagina;
        for (const BronPersoon& persoon : personen) {
            if (persoon.MapId == mapId) {
                pagina.Koppen.push_back(KopVan(persoon));
                pagina.Na = positie;
                if (pagina.Koppen.size() >= static_cast<std::size_t>(aantal))
                    return pagina;
            }
            // Advances for persons of other folders too, because positie must stay the reading
            // position of the current person and also tells where the next block starts.
            ++positie;
        }
    }
}

qint64 PersoonOpzoekerExtensies::TelLosseUurhoeken(const IBronInhoud* inhoud)
{
    const IBronInhoud& bron = BronInhoudExtensies::Vereist(inhoud);
    if (const auto* index = Index(bron))
        return index->TelLosseUurhoeken();

    qint64 aantal = 0;
    // Without an index the count costs a full pass over the loose charts.
    for ([[maybe_unused]] const BronPersoon& persoon : bron.LosseUurhoeken())
        ++aantal;
    return aantal;
}

std::vector<BronPersoon> PersoonOpzoekerExtensies::LosseUurhoeken(const IBronInhoud* inhoud, qint64 begin,
                                                                  qint32 aantal)
{
    const IBronInhoud& bron = BronInhoudExtensies::Vereist(inhoud);
    VereisMinstens(begin, 0, "begin");
    VereisMinstens(aantal, 1, "aantal");
    if (const auto* index = Index(bron))
        return index->LosseUurhoeken(begin, aantal);

    if (begin > std::numeric_limits<qint32>::max())
        throw OverloopFout(QStringLiteral("Het beginpunt past niet in 32 bits."));
    std::vector<BronPersoon> pagina;
    qint64 overgeslagen = 0;
    const auto teller = bron.LosseUurhoeken().MaakTeller();
    // The size is tested first, so a full page does not advance the sequence once more.
    while (pagina.size() < static_cast<std::size_t>(aantal) && teller->Volgende()) {
        if (overgeslagen < begin)
            ++overgeslagen;
        else
            pagina.push_back(teller->Huidig());
    }
    return pagina;
}

std::vector<PersoonKop> PersoonOpzoekerExtensies::ZoekKandidaten(const IBronInhoud* inhoud,
                                                                 const std::optional<QString>& tekst, qint32 max,
                                                                 const AnnuleringsToken& token)
{
    const IBronInhoud& bron = BronInhoudExtensies::Vereist(inhoud);
    const QString& deel = VereistTekst(tekst, "tekst");
    VereisMinstens(max, 1, "max");
    if (const auto* index = Index(bron))
        return index->ZoekKandidaten(deel, max, token);

    EersteInNaamvolgorde eerste(max);
    VoorElkePersoon(bron, token, [&](const BronPersoon& persoon) {
        // Loose charts and persons without usable birth data are ruled out before the name is
        // built and compared.
        if (!persoon.IsLosseUurhoek && persoon.HeeftBruikbareGeboortegegevens()) {
            PersoonKop kop = KopVan(persoon);
            if (TekstRegels::BevatNegeerHoofdletters(kop.Naam, deel))
                eerste.Voeg(std::move(kop));
        }
        // The walk goes on to the end, since a later person may still sort before the rows kept so
        // far.
        return true;
    });
    return std::move(eerste).Resultaat();
}

std::optional<PersoonKop> PersoonOpzoekerExtensies::EerstePersoonMetNaam(const IBronInhoud* inhoud,
                                                                         const std::optional<QString>& naam)
{
    const IBronInhoud& bron = BronInhoudExtensies::Vereist(inhoud);
    const QString& gezocht = VereistTekst(naam, "naam");
    // A blank name finds nobody, and this is settled before the index is asked.
    if (TekstRegels::IsLeegOfWit(QStringView(gezocht)))
        return std::nullopt;
    if (const auto* index = Index(bron))
        return index->EerstePersoonMetNaam(gezocht);

    std::optional<PersoonKop> gevonden;
    VoorElkePersoon(bron, {}, [&](const BronPersoon& persoon) {
        if (persoon.IsLosseUurhoek || !persoon.HeeftBruikbareGeboortegegevens())
            return true;
        PersoonKop kop = KopVan(persoon);
        if (!TekstRegels::GelijkNegeerHoofdletters(kop.Naam, gezocht))
            return true;
        gevonden = std::move(kop);
        // Stops at the first match, so of several persons with this name the earliest in reading
        // order is returned.
        return false;
    });
    return gevonden;
}

std::vector<PersoonKop> PersoonOpzoekerExtensies::ZoekPersonen(const IBronInhoud* inhoud,
                                                               const std::optional<QString>& tekst, qint32 max,
                                                               const IPersoonOpzoeker::KopFilter& filter,
                                                               const AnnuleringsToken& token)
{
    const IBronInhoud& bron = BronInhoudExtensies::Vereist(inhoud);
    const QString& deel = VereistTekst(tekst, "tekst");
    VereisMinstens(max, 1, "max");
    if (const auto* index = Index(bron))
        return index->ZoekPersonen(deel, max, filter, token);

    EersteInNaamvolgorde eerste(max);
    VoorElkePersoon(bron, token, [&](const BronPersoon& persoon) {
        PersoonKop kop = KopVan(persoon);
        // An empty filter lets every row through. A given one is called only for rows whose name
        // already matched, and before the row competes for a place, so rejected rows do not use up
        // max.
        if (TekstRegels::BevatNegeerHoofdletters(kop.Naam, deel) && (!filter || filter(kop)))
            eerste.Voeg(std::move(kop));
        return true;
    });
    return std::move(eerste).Resultaat();
}

} // namespace Kern
