#pragma once

#include "basis/TekstRegels.h"
#include "model/BronMap.h"
#include "texts/Melding.h"

#include <QString>

#include <optional>
#include <unordered_map>
#include <vector>

namespace Kern {

// Turns the folder and sub-folder cells of a text source into folders: one
// top-level folder per name and one sub-folder per name under it, names compared
// ignoring case and kept as first seen. Ids are positions in the folder list, from
// 0, shared by both levels. Folder texts are never split at / or \.
class TekstMapBouwer {
public:
    // Sub-folders are equal when their parents are and their names are ignoring case.
    struct SubmapVergelijker {
        struct Sleutel {
            QString naam;
            qint32 ouder = 0;
        };
        size_t operator()(const Sleutel& s) const noexcept
        {
            return static_cast<size_t>(TekstRegels::HashNegeerHoofdletters(s.naam)) ^
                   (static_cast<size_t>(s.ouder) * 0x9E3779B97F4A7C15ull);
        }
        bool operator()(const Sleutel& a, const Sleutel& b) const noexcept
        {
            return a.ouder == b.ouder && TekstRegels::GelijkNegeerHoofdletters(a.naam, b.naam);
        }
    };

    // The id of the person's folder, absent when both cells are blank. A sub-folder
    // without a folder gives SubmapZonderMap in `meldingen` (absent: ArgumentNullFout)
    // and becomes a top-level folder.
    std::optional<qint32> VoegToe(const QString& map, const QString& submap, std::vector<Melding>* meldingen);

    qint32 RootId(const QString& naam);
    qint32 SubId(const QString& naam, qint32 ouderId);

    // In creation order; every folder unprotected.
    const std::vector<BronMap>& Mappen() const noexcept { return m_mappen; }

private:
    std::vector<BronMap> m_mappen;
    std::unordered_map<QString, qint32, NegeerHoofdlettersHash, NegeerHoofdlettersGelijk> m_roots;
    std::unordered_map<SubmapVergelijker::Sleutel, qint32, SubmapVergelijker, SubmapVergelijker> m_subs;
};

} // namespace Kern
