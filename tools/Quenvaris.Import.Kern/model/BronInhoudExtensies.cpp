/*
 * Turns a content that is read by position into lazy sequences of pages or of single items, and
 * finds the one page that holds a given carrier. The page sequences read the total at once and
 * hand a fetch routine to Paginas; the item sequences flatten those pages with Plat. The single
 * page is found by fetching directly, without a sequence. Each route passes Vereist first, so a
 * null content fails at the call.
 */
#include "model/BronInhoudExtensies.h"

#include "model/PersoonOpzoekerExtensies.h"

namespace Kern {

namespace {

// The items of every page, one after the other; the next page is fetched only
// when the current one is used up.
template <class T>
Reeks<T> Plat(Reeks<Pagina<T>> paginas)
{
    return Reeks<T>::VanGenerator([paginas]() -> typename Reeks<T>::Generator {
        struct Stand {
            std::unique_ptr<Teller<Pagina<T>>> teller;
            bool heeftPagina = false;
            std::size_t volgende = 0;
        };
        // Made anew for each pass, so a second pass starts at the first page again.
        auto stand = std::make_shared<Stand>(Stand{paginas.MaakTeller()});
        return [stand]() -> std::optional<T> {
            // The flag keeps Huidig from being asked before the first Volgende. A loop rather than
            // a single test, so that a page without items is passed over instead of indexed.
            while (!stand->heeftPagina || stand->volgende >= stand->teller->Huidig().Elementen.size()) {
                if (!stand->teller->Volgende())
                    return std::nullopt;
                stand->heeftPagina = true;
                stand->volgende = 0;
            }
            return stand->teller->Huidig().Elementen[stand->volgende++];
        };
    });
}

} // namespace

Reeks<Pagina<BronPersoon>> BronInhoudExtensies::PersonenPaginas(const IBronInhoud* inhoud, qint32 pagina)
{
    const IBronInhoud& bron = BronInhoudExtensies::Vereist(inhoud);
    return Paginas<BronPersoon>(bron.AantalPersonen(), pagina,
                                [&bron](qint64 begin, qint32 aantal) { return bron.Personen(begin, aantal); });
}

Reeks<Pagina<BronHoroscoop>> BronInhoudExtensies::HoroscopenPaginas(const IBronInhoud* inhoud, qint32 pagina)
{
    const IBronInhoud& bron = BronInhoudExtensies::Vereist(inhoud);
    return Paginas<BronHoroscoop>(bron.AantalHoroscopen(), pagina,
                                  [&bron](qint64 begin, qint32 aantal) { return bron.Horoscopen(begin, aantal); });
}

Reeks<Pagina<BronPersoon>> BronInhoudExtensies::LosseUurhoekPaginas(const IBronInhoud* inhoud, qint32 pagina)
{
    const IBronInhoud& bron = BronInhoudExtensies::Vereist(inhoud);
    return Paginas<BronPersoon>(PersoonOpzoekerExtensies::TelLosseUurhoeken(&bron), pagina,
                                [&bron](qint64 begin, qint32 aantal) {
                                    return PersoonOpzoekerExtensies::LosseUurhoeken(&bron, begin, aantal);
                                });
}

Pagina<BronPersoon> BronInhoudExtensies::LosseUurhoekPaginaMet(const IBronInhoud* inhoud, qint64 index,
                                                               qint32 pagina)
{
    const IBronInhoud& bron = BronInhoudExtensies::Vereist(inhoud);
    if (index < 0)
        throw ArgumentBuitenBereikFout(QStringLiteral("index"));
    if (pagina < 1)
        throw ArgumentBuitenBereikFout(QStringLiteral("pagina"));

    // Rounds down to a multiple of the page size: index 2500 with pages of 1000 begins at 2000.
    qint64 begin = index - index % pagina;
    while (true) {
        auto elementen = PersoonOpzoekerExtensies::LosseUurhoeken(&bron, begin, pagina);
        const auto aantal = static_cast<qint64>(elementen.size());
        // A page cut short by a size budget may end before index; then the next
        // page starts where this one ended.
        if (aantal == 0 || index < begin + aantal)
            return Pagina<BronPersoon>{begin, std::move(elementen)};
        // The step is at least 1 here, so the loop ends. With 25 carriers, index 25 and pages of
        // 10, begin goes from 20 to 25 and the empty fetch there ends the search.
        begin += aantal;
    }
}

Reeks<BronPersoon> BronInhoudExtensies::AllePersonen(const IBronInhoud* inhoud, qint32 pagina)
{
    return Plat(PersonenPaginas(inhoud, pagina));
}

Reeks<BronHoroscoop> BronInhoudExtensies::AlleHoroscopen(const IBronInhoud* inhoud, qint32 pagina)
{
    return Plat(HoroscopenPaginas(inhoud, pagina));
}

} // namespace Kern
