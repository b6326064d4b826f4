/*
 * Gives each folder and sub-folder name an id, making the folder at first sight and finding it
 * again through a map per level. VoegToe trims the cells and returns the deepest folder.
 */
#include "textformats/TekstMapBouwer.h"

#include "basis/Fouten.h"
#include "basis/TekstWit.h"

namespace Kern {

std::optional<qint32> TekstMapBouwer::VoegToe(const QString& map, const QString& submap,
                                              std::vector<Melding>* meldingen)
{
    if (!meldingen)
        throw ArgumentNullFout(QStringLiteral("meldingen"));
    const QString root = TekstWit::Bijsnijden(map);
    const QString sub = TekstWit::Bijsnijden(submap);
    if (root.isEmpty() && sub.isEmpty())
        return std::nullopt;
    if (root.isEmpty()) {
        meldingen->push_back(Melding{MeldingSoort::SubmapZonderMap, sub, std::nullopt, std::nullopt, std::nullopt});
        return RootId(sub);
    }
    // The parent is made first, since its id is part of the sub-folder's key.
    const qint32 rootId = RootId(root);
    if (sub.isEmpty())
        return rootId;
    return SubId(sub, rootId);
}

qint32 TekstMapBouwer::RootId(const QString& naam)
{
    const auto it = m_roots.find(naam);
    if (it != m_roots.end())
        return it->second;
    // The id is the position the folder is about to get, so the list may only grow at its end.
    const auto id = static_cast<qint32>(m_mappen.size());
    m_mappen.push_back(BronMap{id, naam, std::nullopt, false});
    m_roots.emplace(naam, id);
    return id;
}

qint32 TekstMapBouwer::SubId(const QString& naam, qint32 ouderId)
{
    // The parent id keeps equal names under different folders apart.
    SubmapVergelijker::Sleutel sleutel{naam, ouderId};
    const auto it = m_subs.find(sleutel);
    if (it != m_subs.end())
        return it->second;
    const auto id = static_cast<qint32>(m_mappen.size());
    m_mappen.push_back(BronMap{id, naam, ouderId, false});
    m_subs.emplace(std::move(sleutel), id);
    return id;
}

} // namespace Kern
