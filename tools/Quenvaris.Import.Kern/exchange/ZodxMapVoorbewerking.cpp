/*
 * Prepares folder records for reading and afterwards repairs the parent links between the folders.
 * The first step works on one JSON record and returns its new text, if it changed, with a function
 * that attaches member names to the folder once it is read. The second step works on the complete
 * list: it finds one folder to cut in each cycle, then clears the links of those folders and of
 * folders whose parent is absent.
 */
#include "exchange/ZodxMapVoorbewerking.h"

#include "basis/JsonSchrijver.h"
#include "basis/JsonWaarde.h"
#include "exchange/ZodxGetalTekst.h"
#include "exchange/ZodxLeesHulp.h"
#include "exchange/ZodxRecordControle.h"

#include <utility>

namespace Kern {

ZodxVoorbewerkingResultaat<ZodxFolder> ZodxMapVoorbewerking::VoorbewerkMap(JsonWaarde& map, bool verzamelOnbekend,
                                                                           const ZodxSanering& sanering)
{
    ZodxVoorbewerkingResultaat<ZodxFolder> resultaat;
    // A value that is no object is left as it is: no new text and nothing to attach.
    if (map.Type() != JsonWaarde::Soort::Object)
        return resultaat;
    bool gewijzigd = ZodxGetalTekst::NormaliseerGeheel(map, u"id");
    // The call stands before the `||`, because the short circuit would otherwise skip "parentId"
    // whenever "id" had changed.
    gewijzigd = ZodxGetalTekst::NormaliseerGeheel(map, u"parentId") || gewijzigd;
    const QStringList onbekend =
        verzamelOnbekend ? ZodxRecordControle::OnbekendeLedenVan(map, ZodxRecordSoort::Map) : QStringList();
    const QStringList& genegeerd = sanering.GenegeerdeLeden;

    // Without a change `Document` stays empty, and the text the caller already has still holds.
    if (gewijzigd) {
        JsonSchrijver schrijver;
        schrijver.Waarde(map);
        resultaat.Document = schrijver.Uitvoer();
    }
    if (!onbekend.isEmpty() || !genegeerd.isEmpty()) {
        // The function owns its lists, since `genegeerd` refers into `sanering`, which may be gone
        // when the function runs.
        resultaat.Transformatie = [onbekend = ZodxLeesHulp::LijstOfGeen(onbekend),
                                   genegeerd = ZodxLeesHulp::LijstOfGeen(genegeerd)](ZodxFolder folder) {
            folder.OnbekendeLeden = onbekend;
            folder.GenegeerdeLeden = genegeerd;
            return folder;
        };
    }
    return resultaat;
}

// With the links 4 to 5, 5 to 6, 6 to 4 and 7 to 4, the walk from 4 comes back to 4 and finds the
// cycle. The walk from 7 meets 4 as finished and adds nothing.
QSet<qint32> ZodxMapVoorbewerking::EersteMapPerCyclus(const std::vector<BronMap>& mappen,
                                                      const QHash<qint32, std::optional<qint32>>& ouders)
{
    enum class Stand : quint8 { OpPad, Klaar };
    QHash<qint32, size_t> positie;
    positie.reserve(static_cast<qsizetype>(mappen.size()));
    for (size_t i = 0; i < mappen.size(); ++i)
        positie.insert(mappen[i].Id, i);

    QSet<qint32> breekpunten;
    QHash<qint32, Stand> stand;
    stand.reserve(static_cast<qsizetype>(mappen.size()));
    std::vector<qint32> pad;
    // Every folder is walked once: a walk stops at a folder an earlier walk
    // finished, so the whole repair is linear in the number of folders.
    for (const BronMap& begin : mappen) {
        if (stand.contains(begin.Id))
            continue;
        pad.clear();
        qint32 huidig = begin.Id;
        while (true) {
            stand.insert(huidig, Stand::OpPad);
            pad.push_back(huidig);
            const std::optional<qint32> ouder = ouders.value(huidig);
            // A top-level folder or a parent outside the file ends the walk without a cycle.
            if (!ouder || !ouders.contains(*ouder))
                break;
            const auto gezien = stand.constFind(*ouder);
            if (gezien != stand.cend()) {
                if (*gezien == Stand::OpPad) {
                    // The cycle runs from the parent to the end of the path.
                    qint32 eerste = *ouder;
                    // Goes back from the end of the path and stops at the parent, so folders that
                    // merely lead into the cycle are not considered. For the path 10, 11, 12, 13
                    // with parent 12, just 13 is compared with 12.
                    for (size_t i = pad.size(); i-- > 0 && pad[i] != *ouder;)
                        if (positie.value(pad[i]) < positie.value(eerste))
                            eerste = pad[i];
                    breekpunten.insert(eerste);
                }
                break;
            }
            huidig = *ouder;
        }
        // Must wait until the walk is over: a folder still marked `OpPad` would make a later walk
        // see a cycle that is not there.
        for (const qint32 id : pad)
            stand.insert(id, Stand::Klaar);
    }
    return breekpunten;
}

std::vector<BronMap> ZodxMapVoorbewerking::HerstelMapOuders(std::vector<BronMap> mappen,
                                                            std::vector<Melding>& meldingen, const ZodxGroteIds* ids)
{
    // A copy of the links as read, so clearing a link below does not affect the check of a later
    // folder.
    QHash<qint32, std::optional<qint32>> ouders;
    ouders.reserve(static_cast<qsizetype>(mappen.size()));
    for (const BronMap& map : mappen)
        ouders.insert(map.Id, map.OuderId);
    const QSet<qint32> breekpunten = EersteMapPerCyclus(mappen, ouders);

    for (BronMap& map : mappen) {
        if (!map.OuderId)
            continue;
        if (ouders.contains(*map.OuderId) && !breekpunten.contains(map.Id))
            continue;
        // A substitute for an id beyond 32 bits is shown as the file wrote it.
        QString ouder = QString::number(*map.OuderId);
        if (ids && ids->Mappen) {
            const auto origineel = ids->Mappen->find(*map.OuderId);
            if (origineel != ids->Mappen->end())
                ouder = QString::number(origineel->second);
        }
        meldingen.push_back(Melding{MeldingSoort::ZodxMapOuderHersteld, map.Naam, ouder, {}, {}});
        map.OuderId.reset();
    }
    return mappen;
}

} // namespace Kern
