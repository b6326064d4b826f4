#pragma once

#include "basis/Annulering.h"
#include "database/BestaandeNaamIndex.h"
#include "model/IBronInhoud.h"
#include "model/VragenstellerKeuze.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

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

// The name index of one target, read once per target and shared by the
// workers that look names up in it: readers of the same target wait for one
// read instead of reading twice. Clearing never waits for a read under way
// (the UI thread clears it whenever the target may have changed); a read that
// began before the clearing is not kept.
class NaamIndexCache {
public:
    // The index of that target; `lees` reads it when none is held for it.
    std::shared_ptr<const Kern::BestaandeNaamIndex> Voor(const QString& doelPad,
                                                         const std::function<Kern::BestaandeNaamIndex()>& lees);
    void Wis();
    // How often an index was read; for tests.
    int AantalGelezen() const { return m_gelezen; }

private:
    // Held through a read; only workers read.
    std::mutex m_lezen;
    // Guards the fields below, never held through a read.
    std::mutex m_slot;
    quint64 m_stand = 0;
    bool m_geldig = false;
    QString m_pad;
    std::shared_ptr<const Kern::BestaandeNaamIndex> m_index;
    std::atomic<int> m_gelezen = 0;
};

// Two paths name the same target: compared after resolving links and dots,
// exactly, since file names differ by case on most systems.
bool IsZelfdeDoel(const QString& a, const QString& b);

// For each name, the first accessible target person with exactly that full
// name, in the names' order, looked up on one connection of the target with
// the cache's name index. None for every name without a target file or on a
// failure. A cancellation passes on. Plain values only: for workers.
std::vector<std::optional<Kern::BestaandeVragensteller>> BestaandeVoorstellen(NaamIndexCache& cache,
                                                                             const QString& doelPad,
                                                                             const QStringList& namen,
                                                                             const Kern::AnnuleringsToken& token);

// BestaandeVoorstellen for one name.
std::optional<Kern::BestaandeVragensteller> BestaandVoorstel(NaamIndexCache& cache, const QString& doelPad,
                                                             const QString& naam, const Kern::AnnuleringsToken& token);

// The person of the import that a chart of that trimmed name proposes, if any.
// Reads the content.
std::optional<KandidaatGegevens> ImportVoorstel(const Kern::IBronInhoud* inhoud, const QString& getrimd);

// The proposal for a chart of that trimmed name from what the import and the
// target hold under it: the person of the import, else the one of the target,
// else a new person.
VoorstelUitkomst Voorstel(const QString& getrimd, const std::optional<KandidaatGegevens>& import,
                          const std::optional<Kern::BestaandeVragensteller>& doel);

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
// Its two halves: the import's persons (reading the content), and then the
// target's added to those (plain values: for workers).
ZoekUitkomst ZoekInImport(const Kern::IBronInhoud* inhoud, const QString& tekst, const Kern::AnnuleringsToken& token);
ZoekUitkomst VulAanUitDoel(ZoekUitkomst uitkomst, const QString& doelPad, const QString& tekst,
                           const Kern::AnnuleringsToken& token);

} // namespace Wizard
