#pragma once

#include "exchange/ZodxGedeeld.h"
#include "exchange/ZodxGroteIds.h"
#include "texts/Melding.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>
#include <vector>

namespace Kern {

class JsonWaarde;

// The kinds of JSON object in a folder or subject record that the exchange
// reader knows the members of. Open stands for every other object: all its
// members count as known.
enum class ZodxRecordSoort : quint8 {
    Map,
    Subject,
    Kaart,
    Tijd,
    Plaats,
    Bron,
    EigenAyanamsa,
    Notitie,
    Verwijzing,
    Open,
};

// The checks of one exchange record that run on its JSON before it is read, and
// the small rules the later checks share: which members the reader knows, where a
// null stands that the format does not allow, which member a chart lacks, the
// order of a subject's notices, blank texts, and the numbers as the file wrote
// them. Keeps no state; the member sets and patterns are built once, on first use.
class ZodxRecordControle {
public:
    ZodxRecordControle() = delete;

    // The member names of a kind, compared exactly; none for Open.
    static const QSet<QString>* BekendeLeden(ZodxRecordSoort soort);
    // The thirteen keys of a chart's "parameters".
    static const QSet<QString>& ParameterSleutels();
    // The kind of the object (or of the objects in the array) under a member.
    static ZodxRecordSoort KindRecord(ZodxRecordSoort ouder, QStringView lid);

    // The names of the members of `object` that `soort` does not know, in member
    // order, each with `voorvoegsel` before it; empty for Open and for a value
    // that is no object.
    static QStringList OnbekendeLedenVan(const JsonWaarde& object, ZodxRecordSoort soort,
                                         QStringView voorvoegsel = {});

    // The path of the first null that the format does not allow in a record of
    // "folders" or "subjects": `pad` is the record's path (subjects[12]). Only a
    // folder's "parentId" and a subject's "folderId" may be null, and nothing
    // inside a member the reader does not know is searched. None when there is
    // no such null.
    static std::optional<QString> ZoekOngeldigeNull(const JsonWaarde& record, const QString& pad,
                                                    QStringView arrayNaam);

    // A chart reference whose "subject" or "sequence" is present but no 32-bit
    // integer, or whose "role" is present but no text.
    static bool HeeftLidVanVerkeerdType(const JsonWaarde& verwijzing);

    // The first required member that a chart object lacks ("sequence", "type",
    // "time", "location", "time.utc", "time.localTime", "time.utcOffset",
    // "location.latitude", "location.longitude"); none when it has them all.
    static std::optional<QString> OntbrekendKaartVeld(const JsonWaarde& kaart);
    // As above, for a chart whose members "sequence", "type", "time" and
    // "location" were looked up already (null for those it lacks).
    static std::optional<QString> OntbrekendKaartVeld(const JsonWaarde* volgnummer, const JsonWaarde* type,
                                                      const JsonWaarde* tijd, const JsonWaarde* plaats);
    // Whether a chart may go without "time": derived charts of the types without
    // a moment of their own, and of every type the format does not know.
    static bool MomentOptioneel(bool afgeleid, const std::optional<QString>& type);
    // Whether a chart may go without "location": as MomentOptioneel, and derived
    // life events.
    static bool PlaatsOptioneel(bool afgeleid, const std::optional<QString>& type);

    // The signed year that starts a time text: an optional "-", four ASCII
    // digits, then "-". None for anything else, and for "-0000".
    static std::optional<int> ProbeerJaar(const std::optional<QString>& tijdTekst);
    // In the header: built in the caller, the result needs no trip through memory.
    static std::optional<int> ProbeerJaar(QStringView tekst) noexcept
    {
        const bool negatief = tekst.startsWith(u'-');
        if (negatief)
            tekst = tekst.sliced(1);
        if (tekst.size() < 5 || tekst[4] != u'-')
            return std::nullopt;
        int jaar = 0;
        for (int i = 0; i < 4; ++i) {
            const char16_t c = tekst[i].unicode();
            if (c < u'0' || c > u'9')
                return std::nullopt;
            jaar = jaar * 10 + (c - u'0');
        }
        if (negatief && jaar == 0)
            return std::nullopt;
        return negatief ? -jaar : jaar;
    }

    // One ZodxLidOnbekend notice naming all members, when there are any.
    static void MeldOnbekendeLeden(const ZodxLijst<QString>& leden, const std::optional<QString>& onderwerp,
                                   std::optional<qint32> bronPersoonId, std::vector<Melding>& meldingen);
    // One ZodxInformatiefLidGenegeerd notice per member.
    static void MeldGenegeerdeLeden(const ZodxLijst<QString>& leden, const std::optional<QString>& onderwerp,
                                    std::optional<qint32> bronPersoonId, std::vector<Melding>& meldingen);

    // Where a notice of a subject or chart stands among that record's own
    // notices: the lower, the earlier.
    static int RijRang(MeldingSoort soort) noexcept;
    // The notices by RijRang; equal ranks keep their order.
    static std::vector<Melding> InRijvolgorde(std::vector<Melding> meldingen);

    // The white space of blank texts (TekstRegels::IsWitruimte).
    static bool IsWitruimte(QChar teken) noexcept;
    // Present, and empty or only white space.
    static bool IsLeegMaarAanwezig(const std::optional<QString>& tekst) noexcept;
    // The name of the first pair whose text is present but empty.
    static std::optional<QString> EersteLegeVeld(const std::vector<std::pair<QString, std::optional<QString>>>& velden);

    // The file's own subject id and sequence number for the numbers the reader
    // holds, which may be substitutes for numbers beyond 32 bits; decimal.
    static QString SubjectUitBestand(const ZodxGroteIds* ids, qint32 subjectId);
    static QString VolgnummerUitBestand(const ZodxGroteIds* ids, qint32 subjectId, qint32 volgnummer);
};

} // namespace Kern
