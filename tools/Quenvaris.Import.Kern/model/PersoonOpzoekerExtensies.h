#pragma once

#include "basis/Annulering.h"
#include "model/IBronInhoud.h"
#include "model/IPersoonOpzoeker.h"

#include <QString>

#include <optional>
#include <vector>

namespace Kern {

// Person lookups for any content. Each operation checks its arguments first
// (ArgumentNullFout for a null content, "inhoud", or an absent text; and
// ArgumentBuitenBereikFout naming the parameter), then takes the indexed path
// when the content keeps indexes (implements IPersoonOpzoeker), and otherwise
// scans every person in reading order, a page of 1000 at a time. Both paths give
// the same answers.
//
// "Sorted" below means by name in ordinal order, ties by id.
class PersoonOpzoekerExtensies {
public:
    static constexpr qint32 PaginaGrootte = 1000;

    // Persons whose folder is mapId (no folder matches an absent mapId), skipping
    // the first begin of them, at most aantal.
    static std::vector<PersoonKop> PersonenInMap(const IBronInhoud* inhoud, std::optional<qint32> mapId,
                                                 qint64 begin, qint32 aantal);
    // The same persons a page at a time by key (MapPersonenPagina): those after
    // reading position na (-1 before the first), at most aantal. Every page of a
    // folder costs alike, wherever it lies, on the indexed path.
    static MapPersonenPagina PersonenInMapNa(const IBronInhoud* inhoud, std::optional<qint32> mapId, qint64 na,
                                             qint32 aantal);

    static qint64 TelLosseUurhoeken(const IBronInhoud* inhoud);

    // The loose horary carriers from the begin-th on, at most aantal. A begin
    // beyond the 32-bit range raises OverloopFout on the scan.
    static std::vector<BronPersoon> LosseUurhoeken(const IBronInhoud* inhoud, qint64 begin, qint32 aantal);

    // Real persons with usable birth data whose full name contains tekst (ignoring
    // case; the empty text is in every name); sorted, the first max. The token is
    // checked before each person.
    static std::vector<PersoonKop> ZoekKandidaten(const IBronInhoud* inhoud, const std::optional<QString>& tekst,
                                                  qint32 max, const AnnuleringsToken& token = {});

    // The first real person in reading order with usable birth data whose full
    // name equals naam ignoring case; none for a blank naam, without reading.
    static std::optional<PersoonKop> EerstePersoonMetNaam(const IBronInhoud* inhoud,
                                                          const std::optional<QString>& naam);

    // Every person, loose horary carriers included, whose full name contains
    // tekst, kept when the filter (if any) accepts the row; sorted, the first
    // max. The token is checked before each person.
    static std::vector<PersoonKop> ZoekPersonen(const IBronInhoud* inhoud, const std::optional<QString>& tekst,
                                                qint32 max, const IPersoonOpzoeker::KopFilter& filter = {},
                                                const AnnuleringsToken& token = {});
};

} // namespace Kern
