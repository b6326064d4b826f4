/*
 * Answers the content queries by scanning the public lists from front to back, so a result follows
 * the lists as they are at the moment of the call. Stuk cuts a page out of a list, and Zoek
 * filters, sorts and caps for the searches by text. LijstInhoud logs its page calls and
 * IndexInhoud counts its own lookups, so a test can tell which way a reader went. Those records
 * change in const methods without a lock, so one content serves one thread at a time.
 */
#include "testsupport/LijstInhoud.h"

#include "basis/TekstRegels.h"
#include "model/NaamDubbelen.h"

#include <algorithm>

namespace Kern::Test {

namespace {

// Clips at the end of the list: of 5 items, begin 3 and aantal 10 give items 3 and 4, and a begin
// past the end gives an empty page. begin must not be negative, since it becomes an unsigned
// index.
template <class T>
std::vector<T> Stuk(const std::vector<T>& lijst, qint64 begin, qint64 aantal)
{
    std::vector<T> stuk;
    for (qint64 i = begin; i < static_cast<qint64>(lijst.size()) && i < begin + aantal; ++i)
        stuk.push_back(lijst[static_cast<std::size_t>(i)]);
    return stuk;
}

PersoonKop KopVan(const BronPersoon& p)
{
    return PersoonKop{p.Id, p.VolledigeNaam(), p.MapId};
}

// The rows of the persons that pass, in name order, the first max.
template <class F>
std::vector<PersoonKop> Zoek(const std::vector<BronPersoon>& personen, qint32 max, F past)
{
    std::vector<PersoonKop> rijen;
    for (const auto& p : personen) {
        PersoonKop kop = KopVan(p);
        if (past(p, kop))
            rijen.push_back(std::move(kop));
    }
    // Persons with the same name are ordered by Id, so the rows that survive the cut below do not
    // depend on the order of the list.
    std::sort(rijen.begin(), rijen.end(), [](const PersoonKop& a, const PersoonKop& b) {
        const int naam = TekstRegels::VergelijkOrdinaal(a.Naam, b.Naam);
        return naam != 0 ? naam < 0 : a.Id < b.Id;
    });
    // Cutting has to wait for the sort: stopping at max matches while collecting would keep the
    // first in list order, not the first by name.
    if (rijen.size() > static_cast<std::size_t>(max))
        rijen.resize(static_cast<std::size_t>(max));
    return rijen;
}

} // namespace

std::vector<BronPersoon> LijstInhoud::Personen(qint64 begin, qint32 aantal) const
{
    // Logs the amount as asked for, before MaxPagina lowers it: with MaxPagina 2, a call for (0,
    // 5) logs 5 and gives at most 2 persons.
    PersonenOpgehaald.emplace_back(begin, aantal);
    return Stuk(PersonenLijst, begin, std::min(aantal, MaxPagina));
}

std::vector<BronHoroscoop> LijstInhoud::Horoscopen(qint64 begin, qint32 aantal) const
{
    HoroscopenOpgehaald.emplace_back(begin, aantal);
    return Stuk(HoroscopenLijst, begin, std::min(aantal, MaxPagina));
}

std::vector<BronHoroscoop> LijstInhoud::HoroscopenVan(qint32 persoonId) const
{
    std::vector<BronHoroscoop> van;
    std::copy_if(HoroscopenLijst.begin(), HoroscopenLijst.end(), std::back_inserter(van),
                 [&](const BronHoroscoop& h) { return h.PersoonId == persoonId; });
    return van;
}

// A chart lands here when its PersoonId matches nobody, and also when it points to a person marked
// IsLosseUurhoek, since IsEchtePersoon rejects both.
Reeks<BronHoroscoop> LijstInhoud::HoroscopenZonderPersoon() const
{
    std::vector<BronHoroscoop> zonder;
    std::copy_if(HoroscopenLijst.begin(), HoroscopenLijst.end(), std::back_inserter(zonder),
                 [&](const BronHoroscoop& h) { return !IsEchtePersoon(h.PersoonId); });
    return Reeks<BronHoroscoop>::VanLijst(std::move(zonder));
}

bool LijstInhoud::IsEchtePersoon(qint32 id) const
{
    return std::any_of(PersonenLijst.begin(), PersonenLijst.end(),
                       [&](const BronPersoon& p) { return p.Id == id && !p.IsLosseUurhoek; });
}

Reeks<MogelijkeDubbele> LijstInhoud::MogelijkeDubbelen() const
{
    std::vector<NaamDubbelen::Lid> leden;
    for (std::size_t i = 0; i < PersonenLijst.size(); ++i) {
        const BronPersoon& p = PersonenLijst[i];
        // The index counts skipped persons too: when person 0 has a blank name, the first member
        // carries position 1, its real place in PersonenLijst.
        if (!p.IsLosseUurhoek && !TekstRegels::IsLeegOfWit(QStringView(p.VolledigeNaam())))
            leden.push_back({static_cast<qint64>(i), p.Id, p.VolledigeNaam()});
    }
    return Reeks<MogelijkeDubbele>::VanLijst(NaamDubbelen::UitGroep(Reeks<NaamDubbelen::Lid>::VanLijst(leden)));
}

Reeks<BronPersoon> LijstInhoud::LosseUurhoeken() const
{
    std::vector<BronPersoon> losse;
    std::copy_if(PersonenLijst.begin(), PersonenLijst.end(), std::back_inserter(losse),
                 [](const BronPersoon& p) { return p.IsLosseUurhoek; });
    return Reeks<BronPersoon>::VanLijst(std::move(losse));
}

std::vector<PersoonKop> IndexInhoud::PersonenInMap(std::optional<qint32> mapId, qint64 begin, qint32 aantal) const
{
    ++IndexGebruikt;
    std::vector<PersoonKop> inMap;
    for (const auto& p : PersonenLijst)
        if (p.MapId == mapId)
            inMap.push_back(KopVan(p));
    return Stuk(inMap, begin, aantal);
}

// `na` is the position in PersonenLijst of the last person already given, so -1 starts at the
// front. With matches at 1, 3 and 4 and aantal 2, the first call gives 1 and 3 with Na 3, and
// passing that 3 back gives 4. Without a match the page is empty and Na stays as it was passed.
std::optional<MapPersonenPagina> IndexInhoud::PersonenInMapNa(std::optional<qint32> mapId, qint64 na,
                                                             qint32 aantal) const
{
    ++IndexGebruikt;
    MapPersonenPagina pagina{{}, na};
    const auto aantalPersonen = static_cast<qint64>(PersonenLijst.size());
    for (qint64 i = na + 1; i < aantalPersonen && pagina.Koppen.size() < static_cast<std::size_t>(aantal); ++i) {
        const BronPersoon& persoon = PersonenLijst[static_cast<std::size_t>(i)];
        if (persoon.MapId != mapId)
            continue;
        pagina.Koppen.push_back(KopVan(persoon));
        pagina.Na = i;
    }
    return pagina;
}

std::vector<PersoonKop> IndexInhoud::ZoekPersonen(const QString& tekst, qint32 max, const KopFilter& filter,
                                                  const AnnuleringsToken& token) const
{
    // Counted before the token is checked, so a cancelled search counts as a use of the index too.
    ++IndexGebruikt;
    token.WerpAlsAangevraagd();
    return Zoek(PersonenLijst, max, [&](const BronPersoon&, const PersoonKop& kop) {
        return TekstRegels::BevatNegeerHoofdletters(kop.Naam, tekst) && (!filter || filter(kop));
    });
}

qint64 IndexInhoud::TelLosseUurhoeken() const
{
    ++IndexGebruikt;
    return std::count_if(PersonenLijst.begin(), PersonenLijst.end(),
                         [](const BronPersoon& p) { return p.IsLosseUurhoek; });
}

// begin counts within the filtered persons, not within PersonenLijst. The base's method of the
// same name does the filtering, so both give the same persons in the same order.
std::vector<BronPersoon> IndexInhoud::LosseUurhoeken(qint64 begin, qint32 aantal) const
{
    ++IndexGebruikt;
    // Cut short like the pages of persons, as a size budget would.
    return Stuk(LijstInhoud::LosseUurhoeken().NaarLijst(), begin, std::min(aantal, MaxPagina));
}

std::vector<PersoonKop> IndexInhoud::ZoekKandidaten(const QString& tekst, qint32 max,
                                                    const AnnuleringsToken& token) const
{
    ++IndexGebruikt;
    token.WerpAlsAangevraagd();
    return Zoek(PersonenLijst, max, [&](const BronPersoon& p, const PersoonKop& kop) {
        return !p.IsLosseUurhoek && p.HeeftBruikbareGeboortegegevens()
            && TekstRegels::BevatNegeerHoofdletters(kop.Naam, tekst);
    });
}

// Takes the first match in list order, without the name sort of Zoek, and compares the whole name
// rather than a part of it.
std::optional<PersoonKop> IndexInhoud::EerstePersoonMetNaam(const QString& naam) const
{
    ++IndexGebruikt;
    for (const auto& p : PersonenLijst)
        if (!p.IsLosseUurhoek && p.HeeftBruikbareGeboortegegevens()
            && TekstRegels::GelijkNegeerHoofdletters(p.VolledigeNaam(), naam))
            return KopVan(p);
    return std::nullopt;
}

} // namespace Kern::Test
