#pragma once

#include "exchange/ZodxFolder.h"
#include "exchange/ZodxGroteIds.h"
#include "exchange/ZodxSanering.h"
#include "exchange/ZodxVoorbewerkingResultaat.h"
#include "model/BronMap.h"
#include "texts/Melding.h"

#include <QHash>
#include <QSet>

#include <optional>
#include <vector>

namespace Kern {

class JsonWaarde;

// The folders of an exchange file before they are stored: each record on its own
// before it is read, and the parent links of all folders once they are read.
class ZodxMapVoorbewerking {
public:
    ZodxMapVoorbewerking() = delete;

    // Rewrites "id" and "parentId" written as 5.0 or 5e0 as integers, and
    // attaches the members the reader does not know (only when `verzamelOnbekend`,
    // for documents of version 1) and those the sanitising set aside.
    static ZodxVoorbewerkingResultaat<ZodxFolder> VoorbewerkMap(JsonWaarde& map, bool verzamelOnbekend,
                                                                const ZodxSanering& sanering);

    // The folders, in file order and with unique ids, with every folder whose
    // parent is not a folder of the file, or which closes a cycle, made a
    // top-level folder: one ZodxMapOuderHersteld notice each (the folder's name,
    // the former parent id as the file wrote it). A cycle loses one link, that of
    // its first folder in file order, and becomes a chain under that folder.
    static std::vector<BronMap> HerstelMapOuders(std::vector<BronMap> mappen, std::vector<Melding>& meldingen,
                                                 const ZodxGroteIds* ids = nullptr);

    // The folder that breaks each cycle of parent links: of the folders on the
    // cycle, the first in file order.
    static QSet<qint32> EersteMapPerCyclus(const std::vector<BronMap>& mappen,
                                           const QHash<qint32, std::optional<qint32>>& ouders);
};

} // namespace Kern
