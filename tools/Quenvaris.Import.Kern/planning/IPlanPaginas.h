#pragma once

#include "basis/Annulering.h"
#include "basis/Reeks.h"
#include "planning/GeplandeMap.h"
#include "planning/GeplandePersoon.h"
#include "planning/IPlanOpslag.h"

#include <vector>

namespace Kern {

// What the database writer reads of a finished dry run: the planned folders,
// the plan store (assignments, querents to create, the notice overflow) and the
// planned persons page by page. The writer never reads the source itself.
class IPlanPaginas {
public:
    virtual ~IPlanPaginas() = default;

    virtual const std::vector<GeplandeMap>& Mappen() const = 0;
    virtual IPlanOpslag& Opslag() const = 0;
    // The planned persons in pages of at most 1000. Every call yields the same
    // persons in the same order with the same chart numbers, so
    // the writer may make as many passes as it needs.
    virtual Reeks<std::vector<GeplandePersoon>> Paginas(const AnnuleringsToken& token) const = 0;
    // How many persons the pages hold (the dry run's count), the total of the
    // writer's progress reports; 0 or less when unknown.
    virtual qint64 AantalPersonen() const { return 0; }
};

} // namespace Kern
