#pragma once

#include "exchange/ZodxChart.h"
#include "exchange/ZodxKaartAfwijzing.h"
#include "exchange/ZodxSanering.h"
#include "exchange/ZodxSubject.h"
#include "exchange/ZodxVoorbewerkingResultaat.h"
#include "texts/Melding.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace Kern {

class JsonWaarde;

// What the pre-processing found in one chart object of a subject, to be attached
// to the chart once it is read. An empty member list stands for none.
struct ZodxKaartVoorbewerking {
    std::optional<ZodxKaartAfwijzing> Afwijzing;
    std::optional<ZodxKaartAfwijzing> TijdAfwijzing;
    std::optional<QString> JaarBuitenBereik;
    QStringList OnbekendeLeden;
    QStringList GenegeerdeLeden;
    // Per element of "notes": its unknown and its set-aside members.
    QList<std::pair<QStringList, QStringList>> NotitieLeden;
    // Per element of "parents" that was kept: its unknown members.
    QList<QStringList> VerwijzingLeden;
    // One ZodxVerwijzingOngeldig per reference removed, in array order.
    std::vector<Melding> ReferentieMeldingen;
    bool VolgnummerOntbreekt = false;

    // Something must be attached to the chart.
    bool HeeftIets() const;
};

// The subjects of an exchange file before they are read: integers in another
// notation rewritten, every chart annotated with why it must be refused or
// flagged later (a missing member, a time text that is invalid, out of range or
// inconsistent) without refusing the subject, invalid parent references removed
// with a notice, and the members the reader does not know (documents of version
// 1 only) and those the sanitising set aside collected for the later notices.
class ZodxSubjectVoorbewerking {
public:
    ZodxSubjectVoorbewerking() = delete;

    // The UTC text that stands in for a chart's refused moment, so that the
    // chart can still be read; it is never used as data.
    static QString PlaatsvervangendeUtc();

    // `subject` is the record's tree, changed in place; `recordPad` its path in
    // the file (subjects[12]), which the reference notices start with.
    static ZodxVoorbewerkingResultaat<ZodxSubject> VoorbewerkSubject(JsonWaarde& subject, const QString& recordPad,
                                                                     bool verzamelOnbekend,
                                                                     const ZodxSanering& sanering);

    // A copy of the chart with the pre-processing attached. Notes and references
    // get their member lists only when their number matches.
    static ZodxChart PasKaartVoorbewerkingToe(const ZodxChart& kaart, const ZodxKaartVoorbewerking& voorbewerking);
};

} // namespace Kern
