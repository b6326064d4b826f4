#pragma once

#include "basis/Fouten.h"
#include "basis/Reeks.h"
#include "model/IBronInhoud.h"

#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Kern {

// One page of a walk: where it begins and what it holds.
template <class T>
struct Pagina {
    qint64 Begin = 0;
    std::vector<T> Elementen;

    bool operator==(const Pagina&) const = default;
};

// Walks over any content page by page, so persons and charts are never all held
// in memory. Every operation raises ArgumentNullFout("inhoud") for a null content;
// the sequences refer to the content, which must outlive every pass over them.
class BronInhoudExtensies {
public:
    template <class T>
    using Ophaler = std::function<std::vector<T>(qint64 begin, qint32 aantal)>;

    // Lazily fetches pages of at most `pagina` items until `totaal` items were
    // received or a page comes back empty. Each next page starts where the last
    // one ended, not a full page further: a page cut short by a size budget does
    // not end the walk. A page size below 1 raises ArgumentBuitenBereikFout
    // ("pagina") when a pass starts, not when the sequence is made.
    template <class T>
    static Reeks<Pagina<T>> Paginas(qint64 totaal, qint32 pagina, Ophaler<T> haal)
    {
        return Reeks<Pagina<T>>::VanGenerator([totaal, pagina, haal]() -> typename Reeks<Pagina<T>>::Generator {
            if (pagina < 1)
                throw ArgumentBuitenBereikFout(QStringLiteral("pagina"));
            auto positie = std::make_shared<qint64>(0);
            return [totaal, pagina, haal, positie]() -> std::optional<Pagina<T>> {
                if (*positie >= totaal)
                    return std::nullopt;
                std::vector<T> elementen = haal(*positie, pagina);
                if (elementen.empty())
                    return std::nullopt;
                Pagina<T> stap{*positie, std::move(elementen)};
                *positie += static_cast<qint64>(stap.Elementen.size());
                return stap;
            };
        });
    }

    // The content itself; ArgumentNullFout("inhoud") when there is none.
    static const IBronInhoud& Vereist(const IBronInhoud* inhoud)
    {
        if (!inhoud)
            throw ArgumentNullFout(QStringLiteral("inhoud"));
        return *inhoud;
    }

    // The totals are read when the sequence is made.
    static Reeks<Pagina<BronPersoon>> PersonenPaginas(const IBronInhoud* inhoud, qint32 pagina);
    static Reeks<Pagina<BronHoroscoop>> HoroscopenPaginas(const IBronInhoud* inhoud, qint32 pagina);
    static Reeks<Pagina<BronPersoon>> LosseUurhoekPaginas(const IBronInhoud* inhoud, qint32 pagina);

    // The page of loose horary carriers that holds position index, pages starting
    // at multiples of the page size. A position beyond the last carrier gives an
    // empty page beginning where the carriers end. Raises
    // ArgumentBuitenBereikFout("index") for a negative index and ("pagina") for a
    // page size below 1.
    static Pagina<BronPersoon> LosseUurhoekPaginaMet(const IBronInhoud* inhoud, qint64 index, qint32 pagina);

    // Every person (chart), fetched a page at a time.
    static Reeks<BronPersoon> AllePersonen(const IBronInhoud* inhoud, qint32 pagina);
    static Reeks<BronHoroscoop> AlleHoroscopen(const IBronInhoud* inhoud, qint32 pagina);
};

} // namespace Kern
