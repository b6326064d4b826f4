#pragma once

#include "basis/Annulering.h"
#include "database/BestaandeNaamIndex.h"
#include "model/IBronInhoud.h"
#include "model/VragenstellerKeuze.h"

#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Kern {
class DatabaseSchrijver;
}

namespace Wizard {

// What a querent row chooses.
enum class VragenstellerSoort : int {
    Bestaande = 0,
    Nieuwe = 1,
    Overslaan = 2,
};

// A person a querent row can choose, as plain values: workers hand these back
// and the UI thread makes the objects the page shows.
struct KandidaatGegevens {
    Kern::VragenstellerKeuze Keuze;
    QString Naam;
    bool UitDezeImport = false;

    bool operator==(const KandidaatGegevens&) const = default;
};

// A proposal for one loose chart: a person (kind Bestaande), or a new person
// under the trimmed name (kind Nieuwe; an empty name is not usable).
struct VoorstelUitkomst {
    std::optional<KandidaatGegevens> Kandidaat;
    QString Naam;
    VragenstellerSoort Soort = VragenstellerSoort::Nieuwe;
};

// The choice that a kind with its person and name stands for; none when the
// choice is not complete.
std::optional<Kern::VragenstellerKeuze> NaarKeuze(VragenstellerSoort soort,
                                                  const std::optional<Kern::VragenstellerKeuze>& kandidaat,
                                                  const QString& naam);

// The name index of one target, read once per target and shared by the UI
// thread and the dry run's worker. The index is read while the lock is held,
// so callers for the same target wait for one read instead of reading twice.
class NaamIndexCache {
public:
    std::shared_ptr<const Kern::BestaandeNaamIndex> Voor(const QString& doelPad, const Kern::DatabaseSchrijver& schrijver,
                                                         const Kern::AnnuleringsToken& token);
    void Wis();
    // How often an index was read; for tests.
    int AantalGelezen() const { return m_gelezen; }

private:
    std::mutex m_slot;
    bool m_geldig = false;
    QString m_pad;
    std::shared_ptr<const Kern::BestaandeNaamIndex> m_index;
    std::atomic<int> m_gelezen = 0;
};

// Two paths name the same target: compared after resolving links and dots,
// exactly, since file names differ by case on most systems.
bool IsZelfdeDoel(const QString& a, const QString& b);

// The first accessible target person with exactly that full name; none without
// a target file or on a failure. A cancellation passes on.
std::optional<Kern::BestaandeVragensteller> BestaandVoorstel(NaamIndexCache& cache, const QString& doelPad,
                                                             const QString& naam, const Kern::AnnuleringsToken& token);

// The proposal for a chart of that name: a person of the import, else one of
// the target, else a new person. Safe on any thread.
VoorstelUitkomst Voorstel(const Kern::IBronInhoud* inhoud, const QString& doelPad, const QString& naam,
                          const Kern::AnnuleringsToken& token, NaamIndexCache& cache);

struct ZoekUitkomst {
    std::vector<KandidaatGegevens> Kandidaten;
    bool Meer = false;
};

// The querent search: at most this many candidates, the import's first.
constexpr qint32 ZoekMaximum = 200;

// Persons of the import, then of the target, whose name contains the text.
// A failure of the target's search keeps what was found; one of the import's
// passes on.
ZoekUitkomst ZoekKandidaten(const Kern::IBronInhoud* inhoud, const QString& doelPad, const QString& tekst,
                            const Kern::AnnuleringsToken& token);

} // namespace Wizard
