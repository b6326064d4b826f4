#pragma once

#include "exchange/ZodxChart.h"

#include <QList>

#include <memory>

namespace Kern {

// The chart lists of a read that reads many subjects one after the other:
// a list comes back here when the last record holding it goes, and serves a
// later subject; its old charts go when it is taken again. A chart is over a
// kilobyte, so even a one-chart list is a block that the allocator hands out
// only after it has swept all its small free blocks together, and the tree
// of every subject read in between leaves thousands of those: a new list for
// every subject would pay for that sweep each time.
//
// Lists may be taken and come back on any thread; one that comes back after
// the stock itself is gone is freed.
class ZodxKaartVoorraad {
public:
    ZodxKaartVoorraad();
    ~ZodxKaartVoorraad();
    ZodxKaartVoorraad(const ZodxKaartVoorraad&) = delete;
    ZodxKaartVoorraad& operator=(const ZodxKaartVoorraad&) = delete;

    // An empty list with room for `aantal` charts. Fill it before it is
    // shared: it comes back here when the last owner lets go of it.
    std::shared_ptr<QList<ZodxChart>> Neem(qsizetype aantal);

    // Lists waiting to be taken again.
    qsizetype AantalVrij() const;

    // A list that held more charts than this is freed on its return instead
    // of kept, so that one big subject does not keep its room for the rest.
    static constexpr qsizetype MaxBewaardeCapaciteit = 16;

private:
    struct Staat;
    struct Terug;
    std::shared_ptr<Staat> m_staat;
};

} // namespace Kern
