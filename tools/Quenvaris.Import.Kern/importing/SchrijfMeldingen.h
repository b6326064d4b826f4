#pragma once

#include "planning/ISchrijfMeldingOverloop.h"
#include "texts/Melding.h"

#include <optional>
#include <vector>

namespace Kern {

// The write's notice collector: the first 1000 notices stay in memory for the
// report, every further one goes to the overflow, so a large import never holds
// all its notices at once. Creating a collector empties the overflow, so a plan
// written again reports only the notices of its last write.
class SchrijfMeldingen {
public:
    static constexpr std::size_t KopGrootte = 1000;

    // The overflow may be absent: then every notice stays in memory. A full work
    // drive while the overflow (the plan file) is written is a
    // SchijfVolException with the role Werkbestand.
    explicit SchrijfMeldingen(ISchrijfMeldingOverloop* overloop);

    void Add(const Melding& melding);

    // The notices held in memory; absent when there are none.
    std::optional<std::vector<Melding>> Kop() const;
    qint64 AantalInOverloop() const noexcept { return m_inOverloop; }

private:
    ISchrijfMeldingOverloop* m_overloop;
    std::vector<Melding> m_kop;
    qint64 m_inOverloop = 0;
};

} // namespace Kern
