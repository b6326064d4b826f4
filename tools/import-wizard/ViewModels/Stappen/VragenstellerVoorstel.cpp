/*
 * Picks the person that a chart's querent row proposes, and searches an import's content and a
 * target database for people it could choose instead. The import goes before the target
 * throughout: its person wins a proposal, and its matches fill the candidate list first. Target
 * lookups by name go through a shared name index, which is kept under the target's resolved path
 * until it is cleared or another target replaces it. A target that is missing or cannot be read
 * adds nothing, while a cancellation reaches the caller.
 */
#include "ViewModels/Stappen/VragenstellerVoorstel.h"

#include "basis/Fouten.h"
#include "importing/DatabaseSchrijver.h"
#include "model/PersoonOpzoekerExtensies.h"

#include <QFileInfo>

namespace Wizard {

std::optional<Kern::VragenstellerKeuze> NaarKeuze(VragenstellerSoort soort,
                                                  const std::optional<Kern::VragenstellerKeuze>& kandidaat,
                                                  const QString& naam)
{
    switch (soort) {
    case VragenstellerSoort::Bestaande:
        return kandidaat;
    case VragenstellerSoort::Nieuwe: {
        // "  Jan " becomes "Jan"; a name of blanks only gives no choice, so the row stays
        // incomplete.
        const QString getrimd = naam.trimmed();
        if (getrimd.isEmpty())
            return std::nullopt;
        return Kern::NieuweVragensteller {getrimd};
    }
    case VragenstellerSoort::Overslaan:
        return Kern::UurhoekOverslaan {};
    }
    // Reached only by a value outside the three kinds, such as a number cast to the enum.
    return std::nullopt;
}

namespace {

QString Canoniek(const QString& pad)
{
    const QFileInfo info(pad);
    const QString echt = info.canonicalFilePath();
    // A file that does not exist has an empty canonical path. Without the absolute path instead,
    // two different missing files would compare as equal.
    return echt.isEmpty() ? info.absoluteFilePath() : echt;
}

} // namespace

bool IsZelfdeDoel(const QString& a, const QString& b)
{
    return Canoniek(a) == Canoniek(b);
}

std::shared_ptr<const Kern::BestaandeNaamIndex> NaamIndexCache::Voor(
    const QString& doelPad, const std::function<Kern::BestaandeNaamIndex()>& lees)
{
    const QString pad = Canoniek(doelPad);
    // Taken before m_slot and held through the read: a second worker waits here and then finds the
    // first one's index below.
    std::lock_guard lezen(m_lezen);
    quint64 stand = 0;
    {
        std::lock_guard slot(m_slot);
        if (m_geldig && m_pad == pad)
            return m_index;
        // Noted before the read: if this is 3 and Wis makes it 4 meanwhile, the index still goes
        // to this caller but is not stored.
        stand = m_stand;
    }
    // Runs without m_slot, so Wis can go ahead. When the read throws, nothing is stored or
    // counted.
    auto index = std::make_shared<const Kern::BestaandeNaamIndex>(lees());
    ++m_gelezen;
    std::lock_guard slot(m_slot);
    if (stand == m_stand) {
        m_index = index;
        m_pad = pad;
        m_geldig = true;
    }
    return index;
}

void NaamIndexCache::Wis()
{
    std::lock_guard slot(m_slot);
    ++m_stand;
    m_geldig = false;
    m_pad.clear();
    m_index.reset();
}

std::vector<std::optional<Kern::BestaandeVragensteller>> BestaandeVoorstellen(NaamIndexCache& cache,
                                                                             const QString& doelPad,
                                                                             const QStringList& namen,
                                                                             const Kern::AnnuleringsToken& token)
{
    // One empty answer per name from the start, so an early return still matches the names by
    // position.
    std::vector<std::optional<Kern::BestaandeVragensteller>> voorstellen(static_cast<std::size_t>(namen.size()));
    if (namen.isEmpty() || doelPad.isEmpty() || !QFileInfo(doelPad).isFile())
        return voorstellen;
    try {
        const Kern::DatabaseSchrijver schrijver({}, doelPad);
        // The lambda captures by reference, so it may only be called while this lookup runs.
        const auto gevonden = schrijver.ZoekBestaandePersonenMetNamen(
            namen, [&](const std::function<Kern::BestaandeNaamIndex()>& lees) { return cache.Voor(doelPad, lees); },
            token);
        // Answer i belongs to name i, so the result may not be longer than the list of names.
        for (std::size_t i = 0; i < gevonden.size(); ++i)
            if (gevonden[i])
                voorstellen[i] = Kern::BestaandeVragensteller {gevonden[i]->Id, gevonden[i]->Naam};
    } catch (const Kern::GeannuleerdFout&) {
        // Has to stand before the general handler, which would turn a cancellation into "nobody
        // found".
        throw;
    } catch (const std::exception&) {
        // A target that cannot be read proposes nobody from it: the answers
        // are filled only once the whole lookup has succeeded.
    }
    return voorstellen;
}

std::optional<Kern::BestaandeVragensteller> BestaandVoorstel(NaamIndexCache& cache, const QString& doelPad,
                                                             const QString& naam, const Kern::AnnuleringsToken& token)
{
    // One name gives exactly one entry, also on failure, so front() is valid.
    return BestaandeVoorstellen(cache, doelPad, {naam}, token).front();
}

std::optional<KandidaatGegevens> ImportVoorstel(const Kern::IBronInhoud* inhoud, const QString& getrimd)
{
    if (!inhoud || getrimd.isEmpty())
        return std::nullopt;
    const auto persoon = Kern::PersoonOpzoekerExtensies::EerstePersoonMetNaam(inhoud, getrimd);
    if (!persoon)
        return std::nullopt;
    return KandidaatGegevens {Kern::VragenstellerUitImport {persoon->Id}, persoon->Naam, true};
}

VoorstelUitkomst Voorstel(const QString& getrimd, const std::optional<KandidaatGegevens>& import,
                          const std::optional<Kern::BestaandeVragensteller>& doel)
{
    if (import)
        return {import, {}, VragenstellerSoort::Bestaande};
    if (doel)
        return {KandidaatGegevens {*doel, doel->Naam.value_or(QString()), false}, {}, VragenstellerSoort::Bestaande};
    return {std::nullopt, getrimd, VragenstellerSoort::Nieuwe};
}

ZoekUitkomst ZoekKandidaten(const Kern::IBronInhoud* inhoud, const QString& doelPad, const QString& tekst,
                            const Kern::AnnuleringsToken& token)
{
    return VulAanUitDoel(ZoekInImport(inhoud, tekst, token), doelPad, tekst, token);
}

ZoekUitkomst ZoekInImport(const Kern::IBronInhoud* inhoud, const QString& tekst, const Kern::AnnuleringsToken& token)
{
    ZoekUitkomst uitkomst;
    if (!inhoud)
        return uitkomst;
    // Asks for 201 so that the 201st can show there are more; with exactly 200 found, Meer stays
    // false.
    const auto personen = Kern::PersoonOpzoekerExtensies::ZoekKandidaten(inhoud, tekst, ZoekMaximum + 1, token);
    for (const auto& persoon : personen) {
        if (static_cast<qint32>(uitkomst.Kandidaten.size()) == ZoekMaximum) {
            uitkomst.Meer = true;
            break;
        }
        uitkomst.Kandidaten.push_back({Kern::VragenstellerUitImport {persoon.Id}, persoon.Naam, true});
    }
    return uitkomst;
}

ZoekUitkomst VulAanUitDoel(ZoekUitkomst uitkomst, const QString& doelPad, const QString& tekst,
                           const Kern::AnnuleringsToken& token)
{
    // With Meer set the list is already full, so the target is not opened. A full list without
    // Meer still searches it, to learn whether one more exists.
    if (uitkomst.Meer || doelPad.isEmpty() || !QFileInfo(doelPad).isFile())
        return uitkomst;
    // What the target adds is an extra: on its failure what the import gave stands.
    ZoekUitkomst aangevuld = uitkomst;
    try {
        const Kern::DatabaseSchrijver schrijver({}, doelPad);
        for (const auto& persoon : schrijver.ZoekBestaandePersonen(tekst, ZoekMaximum + 1, token)) {
            // With 150 from the import and 60 in the target, 50 are added and the 51st only sets
            // Meer.
            if (static_cast<qint32>(aangevuld.Kandidaten.size()) >= ZoekMaximum) {
                aangevuld.Meer = true;
                break;
            }
            aangevuld.Kandidaten.push_back(
                {Kern::BestaandeVragensteller {persoon.Id, persoon.Naam}, persoon.Naam, false});
        }
    } catch (const Kern::GeannuleerdFout&) {
        throw;
    } catch (const std::exception&) {
        // Gives back the untouched input, dropping target persons added before the failure.
        return uitkomst;
    }
    return aangevuld;
}

} // namespace Wizard
