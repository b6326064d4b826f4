#pragma once

#include "basis/Annulering.h"
#include "exchange/ZodxGroteIds.h"
#include "exchange/ZodxKop.h"
#include "model/BronMap.h"
#include "model/ImportVoortgang.h"
#include "texts/Melding.h"

#include <vector>

namespace Kern {

class UitwisselLezer;
class Werkbestand;
class ZodxBronControle;
class ZodxGroteGetallenPlan;

// The storing pass of an exchange read: reads "folders" and then "subjects"
// once more, in pages, checks and converts every record and stores it, with
// every notice, in the working file. A page closes at a number of elements or
// at a number of raw bytes, whichever comes first, so one page document stays
// small whatever the records hold.
class UitwisselOpslagPas {
public:
    UitwisselOpslagPas() = delete;

    // When a page of one array is full.
    struct PaginaBudget {
        int Elementen = 1000;
        qint64 Bytes = 8'388'608;

        // A page of `elementen` elements of `bytes` raw bytes in all; a page
        // may pass the byte budget by its last element.
        bool IsVol(qsizetype elementen, qint64 bytes) const noexcept
        {
            return elementen >= Elementen || bytes >= Bytes;
        }
    };

    // Stores the file's folders and subjects and closes the working file's
    // content; gives the folder list of the content. Keeps the statistics on
    // the reader. Cancellation is checked before each page; the failures of
    // the array readings and of the working file pass on.
    static std::vector<BronMap> LeesInOpslag(const UitwisselLezer& lezer, ZodxBronControle& controle,
                                             const AnnuleringsToken& annulering, const ZodxKop& kop,
                                             qint64 versie, const std::vector<Melding>& kopMeldingen,
                                             ZodxGroteGetallenPlan* plan, const ZodxGroteIds& ids,
                                             Werkbestand& bestand, IVoortgang* voortgang);

};

} // namespace Kern
