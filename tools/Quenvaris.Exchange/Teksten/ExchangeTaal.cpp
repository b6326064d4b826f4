/*
 * Holds the language tables as shared static instances and finds one by a linear search on its
 * code.
 */
#include "Teksten/ExchangeTaal.h"

#include "Teksten/TekstenDe.h"
#include "Teksten/TekstenEn.h"
#include "Teksten/TekstenFr.h"
#include "Teksten/TekstenNl.h"

using namespace Qt::StringLiterals;

namespace Quenvaris::Exchange::Teksten {

const std::vector<const IExchangeTeksten*>& ExchangeTaal::Alle()
{
    static const TekstenNl nl;
    static const TekstenEn en;
    static const TekstenDe de;
    static const TekstenFr fr;
    // Declared after the tables whose addresses it stores; the order here is the search order.
    static const std::vector<const IExchangeTeksten*> alle{&nl, &en, &de, &fr};
    return alle;
}

const IExchangeTeksten& ExchangeTaal::VoorCode(const QString& code)
{
    // Remembered during the same walk, so an unmatched code such as "es" needs no second search.
    const IExchangeTeksten* engels = nullptr;
    for (const IExchangeTeksten* tabel : Alle()) {
        if (tabel->TaalCode() == code)
            return *tabel;
        if (!engels && tabel->TaalCode() == u"en"_s)
            engels = tabel;
    }
    // The fixed list always holds the English table.
    return *engels;
}

} // namespace Quenvaris::Exchange::Teksten
