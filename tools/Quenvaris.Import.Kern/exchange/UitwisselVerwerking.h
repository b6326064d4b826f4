#pragma once

#include "basis/Klok.h"
#include "exchange/Leescontext.h"
#include "exchange/ZodxFolder.h"
#include "exchange/ZodxGroteIds.h"
#include "exchange/ZodxSubject.h"
#include "model/BronMap.h"
#include "model/MeldingStroom.h"
#include "texts/Melding.h"

#include <array>
#include <vector>

namespace Kern {

class Werkbestand;

// The processor of one exchange read: turns the folders and the pages of
// subjects into source records in the working file, and sorts every notice
// into its stream. The notices of a page go to the working file when the page
// is done, so memory holds one page's worth at most.
class UitwisselVerwerking {
public:
    // Creates the read's context, which calls the settings readers once.
    UitwisselVerwerking(Werkbestand& bestand, ZodxGroteIds ids, const Leescontext::InstellingLezers& lezers,
                        const Klok& klok);

    // The list of one stream, to be written by the next Spoel.
    std::vector<Melding>& Lijst(MeldingStroom stroom);
    Leescontext& Context() noexcept { return m_context; }

    // All folders of the file, in file order: the first folder of an id wins
    // and the parent links are repaired.
    void Mappen(const std::vector<ZodxFolder>& mappen);
    // One page of subjects, in file order.
    void Pagina(const std::vector<ZodxSubject>& subjects);
    // Resolves the references between charts, adds the summary counters and
    // builds the indexes; gives the folder list of the content.
    std::vector<BronMap> Afronden(int vervangingen);

    // Writes every non-empty list to its stream and empties it.
    void Spoel();

private:
    void VerwerkSubject(const ZodxSubject& subject);
    QString MapUitBestand(qint32 id) const;

    Werkbestand& m_bestand;
    ZodxGroteIds m_ids;
    Leescontext m_context;
    std::array<std::vector<Melding>, AantalMeldingStromen> m_lijsten;
    std::vector<BronMap> m_mappen;
};

} // namespace Kern
