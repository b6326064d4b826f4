/*
 * Checks a folder or subject record while it is still parsed JSON, and holds the shared rules for
 * notices, blank texts and original numbers. Member names come from the Json::Alle array of each
 * record type and are kept in two forms: a QSet for callers and a length-grouped list for the
 * lookups here. ZoekOngeldigeNull picks the starting kind and walks the tree through ZoekNull,
 * which asks KindRecord for the kind under each member it enters. The required-member check on
 * charts rests on MomentOptioneel and PlaatsOptioneel. Apart from constant tables built on first
 * use, nothing is kept between calls.
 */
#include "exchange/ZodxRecordControle.h"

#include "basis/JsonWaarde.h"
#include "basis/TekstRegels.h"
#include "exchange/ZodxChart.h"
#include "exchange/ZodxChartType.h"
#include "exchange/ZodxFolder.h"
#include "exchange/ZodxGetalTekst.h"
#include "exchange/ZodxLeesHulp.h"
#include "exchange/ZodxSubject.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace Kern {

namespace {

using Soort = JsonWaarde::Soort;
using ZodxLeesHulp::Lid;
using ZodxLeesHulp::TekstVan;

// The size is passed along because a string_view promises no closing zero. Equal names collapse,
// so the size of the set is the number of distinct names.
template <size_t N>
QSet<QString> Namen(const std::array<std::string_view, N>& namen)
{
    QSet<QString> set;
    set.reserve(static_cast<qsizetype>(N));
    for (const std::string_view naam : namen)
        set.insert(QString::fromLatin1(naam.data(), static_cast<qsizetype>(naam.size())));
    return set;
}

// The member names of one kind, grouped by length: every member of every
// record is looked up, and this needs no text to be built or hashed, only the
// few names of the same length compared. The same names as the kind's set.
class Namenlijst {
public:
    // Widens each char to one UTF-16 unit, which gives the right text only while the member names
    // are plain ASCII.
    template <size_t N>
    explicit Namenlijst(const std::array<std::string_view, N>& namen)
    {
        for (const std::string_view naam : namen)
            m_namen.emplace_back(naam.begin(), naam.end());
        // Length alone decides the order, since Bevat compares all names within one length group.
        // The index table below is valid only for this sorted order.
        std::stable_sort(m_namen.begin(), m_namen.end(),
                         [](const std::u16string& a, const std::u16string& b) { return a.size() < b.size(); });
        const size_t langste = m_namen.empty() ? 0 : m_namen.back().size();
        // m_begin[n] is the first name of length n or more.
        m_begin.assign(langste + 2, m_namen.size());
        // Going backwards lets the lowest index be written last and so win. Names of length 4, 4
        // and 9 give entries 0 to 4 the value 0 and entries 5 to 9 the value 2, while the closing
        // entry 10 keeps 3, the number of names.
        for (size_t i = m_namen.size(); i-- > 0;)
            for (size_t n = 0; n <= m_namen[i].size(); ++n)
                m_begin[n] = i;
    }

    bool Bevat(QStringView naam) const noexcept
    {
        const auto lengte = static_cast<size_t>(naam.size());
        // The table holds entries up to one past the longest length, so this test must come before
        // m_begin[lengte + 1] is read. With a longest name of 9 there are 11 entries, and a name
        // of length 10 is turned away here.
        if (lengte + 1 >= m_begin.size())
            return false;
        // A length that no name has gives two equal bounds, so the loop does not run. Within a
        // group the comparison is exact, upper and lower case included.
        for (size_t i = m_begin[lengte]; i < m_begin[lengte + 1]; ++i)
            if (TekstRegels::GelijkeBytes(m_namen[i].data(), naam.utf16(), lengte * sizeof(char16_t)))
                return true;
        return false;
    }

private:
    // Sorted by length once in the constructor. m_begin holds indexes into it, so the two may only
    // change together.
    std::vector<std::u16string> m_namen;
    std::vector<size_t> m_begin;
};

// One value per kind of record with a fixed member list, each made from that
// kind's member names.
template <class T>
struct PerSoort {
    // The arrays differ in length and therefore in type, so maak has to be callable with each of
    // them, as a generic lambda is.
    template <class Maak>
    explicit PerSoort(const Maak& maak)
        : map(maak(ZodxFolder::Json::Alle))
        , subject(maak(ZodxSubject::Json::Alle))
        , kaart(maak(ZodxChart::Json::Alle))
        , tijd(maak(ZodxTime::Json::Alle))
        , plaats(maak(ZodxLocation::Json::Alle))
        , bron(maak(ZodxSource::Json::Alle))
        , eigenAyanamsa(maak(ZodxCustomAyanamsa::Json::Alle))
        , notitie(maak(ZodxNote::Json::Alle))
        , verwijzing(maak(ZodxChartReference::Json::Alle))
    {
    }

    // None for Open, whose members all count as known.
    const T* Van(ZodxRecordSoort soort) const
    {
        // Without a default label, a compiler that warns about unhandled enumerators points here
        // when a kind is added.
        switch (soort) {
        case ZodxRecordSoort::Map:
            return &map;
        case ZodxRecordSoort::Subject:
            return &subject;
        case ZodxRecordSoort::Kaart:
            return &kaart;
        case ZodxRecordSoort::Tijd:
            return &tijd;
        case ZodxRecordSoort::Plaats:
            return &plaats;
        case ZodxRecordSoort::Bron:
            return &bron;
        case ZodxRecordSoort::EigenAyanamsa:
            return &eigenAyanamsa;
        case ZodxRecordSoort::Notitie:
            return &notitie;
        case ZodxRecordSoort::Verwijzing:
            return &verwijzing;
        case ZodxRecordSoort::Open:
            break;
        }
        return nullptr;
    }

    T map;
    T subject;
    T kaart;
    T tijd;
    T plaats;
    T bron;
    T eigenAyanamsa;
    T notitie;
    T verwijzing;
};

// The lists are built on the first call, which C++ makes thread-safe for a local static. The
// pointer leads into that static, so callers neither own nor free it.
const Namenlijst* LijstVan(ZodxRecordSoort soort)
{
    static const PerSoort<Namenlijst> lijsten([](const auto& namen) { return Namenlijst(namen); });
    return lijsten.Van(soort);
}

// A null list means Open, and then every name passes.
bool IsBekend(ZodxRecordSoort soort, QStringView naam)
{
    const Namenlijst* lijst = LijstVan(soort);
    return !lijst || lijst->Bevat(naam);
}

bool IsExtensies(QStringView naam)
{
    return naam == u"extensions" || naam == u"modifierExtensions";
}

// One step of the way from the record to a value: a member's name, or the
// index of an element when there is no name. The null search keeps its way on
// the stack and builds the path text only for the null it finds.
struct PadStap {
    // The step one level nearer the record, null for the first one. It points into the stack frame
    // of a calling search, so a step must not outlive the call that made it.
    const PadStap* vorige = nullptr;
    // Borrowed from the JSON value being searched, not copied.
    const QString* naam = nullptr;
    size_t index = 0;
};

// The chain runs from the value back to the record, so the steps are gathered first and written in
// reverse. With begin "subjects[7]" and the steps charts, 1 and time, the result is
// "subjects[7].charts[1].time". Names go in as they are, so a key "c.d" adds ".c.d".
QString PadTekst(const QString& begin, const PadStap* stap)
{
    std::vector<const PadStap*> stappen;
    for (; stap; stap = stap->vorige)
        stappen.push_back(stap);
    QString pad = begin;
    for (auto it = stappen.rbegin(); it != stappen.rend(); ++it) {
        if ((*it)->naam)
            pad += u'.' + *(*it)->naam;
        else
            pad += u'[' + QString::number((*it)->index) + u']';
    }
    return pad;
}

bool IsScalair(const JsonWaarde& waarde)
{
    return !waarde.IsNull() && waarde.Type() != Soort::Object && waarde.Type() != Soort::Lijst;
}

// Searches depth first in member order and stops at the first hit, so the earliest null in the
// document is reported. For an object, soort is its own kind; for an array, it is the kind of the
// elements. diepte is 0 only for the record itself.
std::optional<QString> ZoekNull(const JsonWaarde& waarde, const QString& begin, const PadStap* pad, int diepte,
                                ZodxRecordSoort soort)
{
    if (waarde.Type() == Soort::Lijst) {
        const auto& elementen = waarde.Elementen();
        for (size_t i = 0; i < elementen.size(); ++i) {
            const JsonWaarde& element = elementen[i];
            if (IsScalair(element))
                continue;
            // The step must exist before the null test, because the path has to include this
            // index. A null element is reported in every array searched: the two permitted nulls
            // are named members, never elements.
            const PadStap elementPad{pad, nullptr, i};
            if (element.IsNull())
                return PadTekst(begin, &elementPad);
            if (auto gevonden = ZoekNull(element, begin, &elementPad, diepte + 1, soort))
                return gevonden;
        }
        return std::nullopt;
    }
    if (waarde.Type() != Soort::Object)
        return std::nullopt;
    const auto& namen = waarde.Namen();
    const auto& leden = waarde.Elementen();
    for (size_t i = 0; i < namen.size(); ++i) {
        const JsonWaarde& lid = leden[i];
        // Scalars hold no null below them: most members end here.
        if (IsScalair(lid))
            continue;
        const QString& naam = namen[i];
        // What the reader does not know, it does not read either.
        if (!IsBekend(soort, naam))
            continue;
        const PadStap lidPad{pad, &naam, 0};
        if (lid.IsNull()) {
            // The depth test ties both exceptions to the record itself. A folder's "folderId" or a
            // subject's "parentId" does not get this far if its kind does not list it, because
            // unknown members were skipped above.
            const bool magNull = diepte == 0
                && ((soort == ZodxRecordSoort::Map && naam == u"parentId")
                    || (soort == ZodxRecordSoort::Subject && naam == u"folderId"));
            if (magNull)
                continue;
            return PadTekst(begin, &lidPad);
        }
        // The name decides this at any depth where the member counts as known, inside Open objects
        // too. An extensions member that is no object falls through to the ordinary search.
        if (IsExtensies(naam) && lid.Type() == Soort::Object) {
            // Extension values are kept as raw JSON, so only their own null counts.
            const auto& sleutels = lid.Namen();
            for (size_t k = 0; k < sleutels.size(); ++k) {
                if (lid.Elementen()[k].IsNull()) {
                    const PadStap sleutelPad{&lidPad, &sleutels[k], 0};
                    return PadTekst(begin, &sleutelPad);
                }
            }
            // Skips the recursion below, which would otherwise report nulls inside the raw
            // extension values.
            continue;
        }
        // The kind changes with the member entered: "charts" under a subject gives Kaart, and
        // "time" under that gives Tijd. A member without a kind of its own goes on as Open, where
        // every null counts.
        if (auto gevonden =
                ZoekNull(lid, begin, &lidPad, diepte + 1, ZodxRecordControle::KindRecord(soort, naam)))
            return gevonden;
    }
    return std::nullopt;
}

} // namespace

// Made from the same name arrays as the lists behind IsBekend, so both give the same answer for a
// name.
const QSet<QString>* ZodxRecordControle::BekendeLeden(ZodxRecordSoort soort)
{
    static const PerSoort<QSet<QString>> sets([](const auto& namen) { return Namen(namen); });
    return sets.Van(soort);
}

const QSet<QString>& ZodxRecordControle::ParameterSleutels()
{
    static const QSet<QString> sleutels{
        QStringLiteral("number"), QStringLiteral("point"),    QStringLiteral("age"),
        QStringLiteral("method"), QStringLiteral("direction"), QStringLiteral("question"),
        QStringLiteral("body"),   QStringLiteral("key"),       QStringLiteral("aspects"),
        QStringLiteral("latitude"), QStringLiteral("angles"),  QStringLiteral("houses"),
        QStringLiteral("houseAnchor"),
    };
    return sleutels;
}

// Looks only at the parent's kind and the name, not at the value. A name means something under its
// own parent alone: "parents" gives Verwijzing under a chart and Open under a subject.
ZodxRecordSoort ZodxRecordControle::KindRecord(ZodxRecordSoort ouder, QStringView lid)
{
    if (ouder == ZodxRecordSoort::Subject && lid == u"charts")
        return ZodxRecordSoort::Kaart;
    if (ouder == ZodxRecordSoort::Kaart) {
        if (lid == u"time")
            return ZodxRecordSoort::Tijd;
        if (lid == u"location")
            return ZodxRecordSoort::Plaats;
        if (lid == u"source")
            return ZodxRecordSoort::Bron;
        if (lid == u"customAyanamsa")
            return ZodxRecordSoort::EigenAyanamsa;
        if (lid == u"notes")
            return ZodxRecordSoort::Notitie;
        if (lid == u"parents")
            return ZodxRecordSoort::Verwijzing;
    }
    return ZodxRecordSoort::Open;
}

// Looks at the object's own members only. A caller that wants nested names calls it per object,
// with a prefix such as "time." to keep the names apart.
QStringList ZodxRecordControle::OnbekendeLedenVan(const JsonWaarde& object, ZodxRecordSoort soort,
                                                  QStringView voorvoegsel)
{
    QStringList onbekend;
    const Namenlijst* bekend = LijstVan(soort);
    if (!bekend || object.Type() != Soort::Object)
        return onbekend;
    for (const QString& naam : object.Namen())
        if (!bekend->Bevat(naam))
            onbekend.append(voorvoegsel.toString() + naam);
    return onbekend;
}

std::optional<QString> ZodxRecordControle::ZoekOngeldigeNull(const JsonWaarde& record, const QString& pad,
                                                            QStringView arrayNaam)
{
    // Every array name other than "folders" is treated as subjects.
    const ZodxRecordSoort soort = arrayNaam == u"folders" ? ZodxRecordSoort::Map : ZodxRecordSoort::Subject;
    return ZoekNull(record, pad, nullptr, 0, soort);
}

bool ZodxRecordControle::HeeftLidVanVerkeerdType(const JsonWaarde& verwijzing)
{
    for (const QStringView naam : {QStringView(u"subject"), QStringView(u"sequence")}) {
        // An absent member is fine, but one that is present with null is not. Whole numbers
        // written as 1.0 or 2e0 pass as integers.
        const JsonWaarde* lid = Lid(verwijzing, naam);
        if (lid && !ZodxGetalTekst::ProbeerGeheel(lid))
            return true;
    }
    const JsonWaarde* rol = Lid(verwijzing, u"role");
    return rol && rol->Type() != Soort::Tekst;
}

std::optional<QString> ZodxRecordControle::OntbrekendKaartVeld(const JsonWaarde& kaart)
{
    return OntbrekendKaartVeld(Lid(kaart, u"sequence"), Lid(kaart, u"type"), Lid(kaart, u"time"),
                               Lid(kaart, u"location"));
}

std::optional<QString> ZodxRecordControle::OntbrekendKaartVeld(const JsonWaarde* volgnummer, const JsonWaarde* type,
                                                              const JsonWaarde* tijd, const JsonWaarde* plaats)
{
    // Runs before the presence test below, so a missing sequence reaches ProbeerGeheel as a null
    // pointer.
    const auto geheel = ZodxGetalTekst::ProbeerGeheel(volgnummer);
    // Any whole number but 0 makes the chart a derived one. 2.0 counts as 2, while the text "2"
    // yields no integer and leaves the chart under the stricter rules of sequence 0.
    const bool afgeleid = geheel && *geheel != 0;

    if (!volgnummer)
        return QStringLiteral("sequence");
    if (afgeleid && !type)
        return QStringLiteral("type");
    // The type's text is copied only for a chart that lacks one of the two.
    if (!tijd && !MomentOptioneel(afgeleid, TekstVan(type)))
        return QStringLiteral("time");
    // Reached only when "time" is present or optional, so a chart that must have both and lacks
    // both is reported for "time".
    if (!plaats && !PlaatsOptioneel(afgeleid, TekstVan(type)))
        return QStringLiteral("location");
    // Only presence is tested: a null utc counts as there, and a "time" that is no object is
    // passed over without a report.
    if (tijd && tijd->Type() == Soort::Object)
        for (const QStringView naam : {QStringView(u"utc"), QStringView(u"localTime"), QStringView(u"utcOffset")})
            if (!Lid(*tijd, naam))
                return QStringLiteral("time.") + naam.toString();
    if (plaats && plaats->Type() == Soort::Object)
        for (const QStringView naam : {QStringView(u"latitude"), QStringView(u"longitude")})
            if (!Lid(*plaats, naam))
                return QStringLiteral("location.") + naam.toString();
    return std::nullopt;
}

// Without a type text the moment stays required. That also covers a type that is present but not a
// text, such as 5.
bool ZodxRecordControle::MomentOptioneel(bool afgeleid, const std::optional<QString>& type)
{
    if (!afgeleid || !type)
        return false;
    // An unknown type needs no moment here; the conversion decides its fate.
    return *type == u"composite" || *type == u"synastry" || *type == u"group-composite"
        || !ZodxChartType::Waarden().contains(*type);
}

bool ZodxRecordControle::PlaatsOptioneel(bool afgeleid, const std::optional<QString>& type)
{
    // Life events differ from the moment rule in this one point: their place may be missing, but
    // their time may not.
    return MomentOptioneel(afgeleid, type) || (afgeleid && type && *type == u"life-event");
}

std::optional<int> ZodxRecordControle::ProbeerJaar(const std::optional<QString>& tijdTekst)
{
    if (!tijdTekst)
        return std::nullopt;
    // The explicit QStringView selects the parser in the header; a bare QString could convert to
    // the parameter of either overload.
    return ProbeerJaar(QStringView(*tijdTekst));
}

// The names "x" and "time.y" become one notice with the detail "x, time.y". A null list and an
// empty list both add nothing.
void ZodxRecordControle::MeldOnbekendeLeden(const ZodxLijst<QString>& leden, const std::optional<QString>& onderwerp,
                                            std::optional<qint32> bronPersoonId, std::vector<Melding>& meldingen)
{
    if (!leden || leden->isEmpty())
        return;
    meldingen.push_back(
        Melding{MeldingSoort::ZodxLidOnbekend, onderwerp, leden->join(QStringLiteral(", ")), bronPersoonId, {}});
}

void ZodxRecordControle::MeldGenegeerdeLeden(const ZodxLijst<QString>& leden, const std::optional<QString>& onderwerp,
                                             std::optional<qint32> bronPersoonId, std::vector<Melding>& meldingen)
{
    if (!leden)
        return;
    for (const QString& lid : *leden)
        meldingen.push_back(Melding{MeldingSoort::ZodxInformatiefLidGenegeerd, onderwerp, lid, bronPersoonId, {}});
}

// The gaps carry no meaning; only the order of the numbers counts. Kinds that share a rank, such
// as the two at 17, stay in the order they were reported, and a kind not listed goes to the end
// with 40.
int ZodxRecordControle::RijRang(MeldingSoort soort) noexcept
{
    switch (soort) {
    case MeldingSoort::ZodxKaartsoortOvergeslagen:
        return 1;
    case MeldingSoort::ZodxGeslachtOpNietPersoon:
        return 2;
    case MeldingSoort::ZodxRekenparameterNietVastgelegd:
        return 5;
    case MeldingSoort::ZodxTijdOnbekendGenegeerd:
        return 10;
    case MeldingSoort::ZodxZodiacSysteemOnbekend:
        return 11;
    case MeldingSoort::ZodxAyanamsaOnbekend:
        return 12;
    case MeldingSoort::ZodxHuizenSysteemOnbekend:
        return 13;
    case MeldingSoort::ZodxOudersNietVanToepassing:
        return 16;
    case MeldingSoort::ZodxEigenRekenwijzeGebruikt:
    case MeldingSoort::ZodxKaartAlsTransit:
        return 17;
    case MeldingSoort::ZodxTijdStandaardOnbekend:
        return 19;
    case MeldingSoort::ZodxKnoopVariantOnbekend:
        return 20;
    case MeldingSoort::ZodxLidOnbekend:
        return 30;
    case MeldingSoort::ZodxInformatiefLidGenegeerd:
        return 31;
    default:
        return 40;
    }
}

std::vector<Melding> ZodxRecordControle::InRijvolgorde(std::vector<Melding> meldingen)
{
    // Sorted by index, so only small pairs move while sorting.
    std::vector<std::pair<int, size_t>> volgorde;
    volgorde.reserve(meldingen.size());
    for (size_t i = 0; i < meldingen.size(); ++i)
        volgorde.emplace_back(RijRang(meldingen[i].Soort), i);
    // Compares the rank alone. The pairs were added in input order, so the stable sort keeps that
    // order among equal ranks.
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Melding> gesorteerd;
    gesorteerd.reserve(meldingen.size());
    // Each index occurs exactly once, so no notice is moved from twice. The vector is the
    // function's own copy, which leaves a caller's named vector intact.
    for (const auto& [rang, index] : volgorde)
        gesorteerd.push_back(std::move(meldingen[index]));
    return gesorteerd;
}

bool ZodxRecordControle::IsWitruimte(QChar teken) noexcept
{
    return TekstRegels::IsWitruimte(teken);
}

// An absent text is not blank: only a text that is there can be reported as empty.
bool ZodxRecordControle::IsLeegMaarAanwezig(const std::optional<QString>& tekst) noexcept
{
    return tekst && TekstRegels::IsLeegOfWit(QStringView(*tekst));
}

std::optional<QString>
ZodxRecordControle::EersteLegeVeld(const std::vector<std::pair<QString, std::optional<QString>>>& velden)
{
    for (const auto& [naam, tekst] : velden)
        if (IsLeegMaarAanwezig(tekst))
            return naam;
    return std::nullopt;
}

// Falls back to the number itself when there is no table or the id is not in it, so ids that were
// never replaced need no entry.
QString ZodxRecordControle::SubjectUitBestand(const ZodxGroteIds* ids, qint32 subjectId)
{
    if (ids && ids->Subjects) {
        const auto gevonden = ids->Subjects->find(subjectId);
        if (gevonden != ids->Subjects->end())
            return QString::number(gevonden->second);
    }
    return QString::number(subjectId);
}

// The key pairs the sequence with the subject, since the same sequence can occur under several
// subjects. subjectId must be the number the reader holds, not the result of SubjectUitBestand.
QString ZodxRecordControle::VolgnummerUitBestand(const ZodxGroteIds* ids, qint32 subjectId, qint32 volgnummer)
{
    if (ids && ids->VolgnummerOorspronkelijk) {
        const auto gevonden = ids->VolgnummerOorspronkelijk->find({subjectId, volgnummer});
        if (gevonden != ids->VolgnummerOorspronkelijk->end())
            return QString::number(gevonden->second);
    }
    return QString::number(volgnummer);
}

} // namespace Kern
