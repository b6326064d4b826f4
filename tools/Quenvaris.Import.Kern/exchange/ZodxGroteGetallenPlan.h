#pragma once

#include "basis/Annulering.h"
#include "basis/JsonWaarde.h"
#include "exchange/ZodxArrayLezer.h"
#include "exchange/ZodxGroteGetallen.h"
#include "exchange/ZodxGroteIds.h"
#include "exchange/ZodxKop.h"

#include <map>
#include <memory>
#include <set>

namespace Kern {

// The substitute numbers of one read of a ZODX file that holds ids or
// sequence numbers beyond 32 bits, built in extra passes over its arrays
// before anything is stored, and the rewriting of one record with them.
// Numbers only: memory grows with the distinct ids, not with the file.
class ZodxGroteGetallenPlan {
public:
    // Reads "folders" and "subjects" (and "subjects" once more when a
    // sequence number is big) through `opener`, each through its own stream.
    // Cancellation raises GeannuleerdFout from the next element; the failures
    // of ZodxArrayLezer pass through.
    static ZodxGroteGetallenPlan Bouw(const ZodxKop& kop, const ZodxArrayLezer::Opener& opener,
                                      qsizetype voorbewerkingsBuffer, qsizetype tokenBuffer,
                                      const AnnuleringsToken& annulering);

    ZodxGroteGetallenPlan();

    ZodxGroteIds Ids() const;

    // Replaces a folder's "id" and "parentId"; true when either changed.
    bool VervangMap(JsonWaarde& map) const;
    // Replaces a subject's "id" and "folderId", its charts' "sequence" and
    // their references' "subject" and "sequence"; true when anything changed.
    bool VervangSubject(JsonWaarde& subject);

    // The steps of the passes, per element.
    void ZieMap(const JsonWaarde& map);
    // Also collects into `groteVolgnummers` the file ids of the subjects whose
    // charts, or the charts that references name, carry a big sequence.
    void ZieSubject(const JsonWaarde& subject, std::set<qint64>& groteVolgnummers);
    void ZieVolgnummers(const JsonWaarde& subject);

private:
    const ZodxGroteGetallen::TussenNummers& VolgnummersVan(qint64 subject) const;
    void LegVolgnummerOorspronkelijkVast();

    ZodxGroteGetallen::TussenNummers m_subjects{false};
    ZodxGroteGetallen::TussenNummers m_mappen{false};
    // Per subject id of the file that has a big sequence somewhere.
    std::map<qint64, ZodxGroteGetallen::TussenNummers> m_volgnummers;
    // Serves every other subject: stays empty.
    ZodxGroteGetallen::TussenNummers m_geenVolgnummers{true};
    std::shared_ptr<ZodxGroteIds::VolgnummerMap> m_vervangenVolgnummers;
    std::shared_ptr<ZodxGroteIds::VolgnummerMap> m_volgnummerOorspronkelijk;
};

} // namespace Kern
