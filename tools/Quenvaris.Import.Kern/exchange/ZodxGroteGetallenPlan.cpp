/*
 * Plans which ids and sequence numbers of an exchange file get a 32-bit substitute, then applies
 * the plan to parsed folders and subjects. Bouw reads the arrays element by element: a first
 * reading notes the ids and finds the subjects with a big sequence number, and a second reading of
 * the subjects, only when there are such, notes their sequence numbers. VervangMap and
 * VervangSubject depend on the finished tables. Those for sequence numbers are keyed by the id as
 * the file has it, while the maps back to the originals use the id after replacement.
 */
#include "exchange/ZodxGroteGetallenPlan.h"

#include <utility>

namespace Kern {

namespace {

    // The objects of an array member; an absent or non-array member holds none.
    template <class F>
    void VoorElkObject(const JsonWaarde& object, QStringView naam, F&& doe)
    {
        const JsonWaarde* lijst = object.Lid(naam);
        if (lijst == nullptr || lijst->Type() != JsonWaarde::Soort::Lijst)
            return;
        for (const auto& element : lijst->Elementen())
            if (element.Type() == JsonWaarde::Soort::Object)
                doe(element);
    }

    template <class F>
    void VoorElkObjectTeWijzigen(JsonWaarde& object, QStringView naam, F&& doe)
    {
        JsonWaarde* lijst = object.Lid(naam);
        if (lijst == nullptr || lijst->Type() != JsonWaarde::Soort::Lijst)
            return;
        for (size_t i = 0; i < lijst->Elementen().size(); ++i) {
            JsonWaarde& element = lijst->Element(i);
            if (element.Type() == JsonWaarde::Soort::Object)
                doe(element);
        }
    }

    bool IsGroot(const JsonWaarde* knoop)
    {
        const auto waarde = ZodxGroteGetallen::Waarde(knoop);
        return waarde && ZodxGroteGetallen::IsGroot(*waarde);
    }

    // Parses one element and hands it on when it is an object.
    template <class F>
    ZodxArrayLezer::ElementActie Stap(const AnnuleringsToken& annulering, F&& doe)
    {
        // Captures the token by reference, so it must outlive the action; cancellation is checked
        // before each element is parsed.
        return [&annulering, doe = std::forward<F>(doe)](QByteArrayView element) {
            annulering.WerpAlsAangevraagd();
            const JsonWaarde knoop = JsonWaarde::Lees(element);
            if (knoop.Type() == JsonWaarde::Soort::Object)
                doe(knoop);
        };
    }

} // namespace

ZodxGroteGetallenPlan::ZodxGroteGetallenPlan()
    : m_vervangenVolgnummers(std::make_shared<ZodxGroteIds::VolgnummerMap>())
    , m_volgnummerOorspronkelijk(std::make_shared<ZodxGroteIds::VolgnummerMap>())
{
}

ZodxGroteGetallenPlan ZodxGroteGetallenPlan::Bouw(const ZodxKop& kop, const ZodxArrayLezer::Opener& opener,
                                                  qsizetype voorbewerkingsBuffer, qsizetype tokenBuffer,
                                                  const AnnuleringsToken& annulering)
{
    ZodxGroteGetallenPlan plan;
    std::set<qint64> groteVolgnummers;
    if (kop.MappenBegin >= 0)
        ZodxArrayLezer::LeesElementen(
            opener, kop.MappenBegin, Stap(annulering, [&](const JsonWaarde& map) { plan.ZieMap(map); }),
            voorbewerkingsBuffer, tokenBuffer);
    if (kop.SubjectsBegin >= 0)
        ZodxArrayLezer::LeesElementen(
            opener, kop.SubjectsBegin,
            Stap(annulering, [&](const JsonWaarde& subject) { plan.ZieSubject(subject, groteVolgnummers); }),
            voorbewerkingsBuffer, tokenBuffer);
    // Both tables wait until the subjects are read: these add folder ids through folderId and
    // subject ids through parents, and a substitute handed out earlier could clash with one of
    // them.
    plan.m_subjects.Wijs();
    plan.m_mappen.Wijs();
    if (!groteVolgnummers.empty() && kop.SubjectsBegin >= 0) {
        // The tables must all exist before the second reading, because a parent reference may name
        // a subject that comes earlier or later in the array.
        for (qint64 subject : groteVolgnummers)
            plan.m_volgnummers.emplace(subject, ZodxGroteGetallen::TussenNummers(true));
        ZodxArrayLezer::LeesElementen(
            opener, kop.SubjectsBegin,
            Stap(annulering, [&](const JsonWaarde& subject) { plan.ZieVolgnummers(subject); }),
            voorbewerkingsBuffer, tokenBuffer);
        for (auto& [subject, tabel] : plan.m_volgnummers)
            tabel.Wijs();
    }
    plan.LegVolgnummerOorspronkelijkVast();
    return plan;
}

void ZodxGroteGetallenPlan::ZieMap(const JsonWaarde& map)
{
    m_mappen.Zie(map.Lid(u"id"));
    m_mappen.Zie(map.Lid(u"parentId"));
}

// A subject needs a sequence table when one of its charts or a reference to it holds a big number:
// a parent entry with subject 9 and sequence 3000000000 adds 9, even when the charts of 9 itself
// all fit. Parent subjects are also noted as ids, so that no substitute takes a number that a
// reference uses.
void ZodxGroteGetallenPlan::ZieSubject(const JsonWaarde& subject, std::set<qint64>& groteVolgnummers)
{
    const JsonWaarde* id = subject.Lid(u"id");
    m_subjects.Zie(id);
    m_mappen.Zie(subject.Lid(u"folderId"));
    const auto eigenId = ZodxGroteGetallen::Waarde(id);
    VoorElkObject(subject, u"charts", [&](const JsonWaarde& kaart) {
        if (eigenId && IsGroot(kaart.Lid(u"sequence")))
            groteVolgnummers.insert(*eigenId);
        VoorElkObject(kaart, u"parents", [&](const JsonWaarde& ouder) {
            const JsonWaarde* doel = ouder.Lid(u"subject");
            m_subjects.Zie(doel);
            const auto doelId = ZodxGroteGetallen::Waarde(doel);
            if (doelId && IsGroot(ouder.Lid(u"sequence")))
                groteVolgnummers.insert(*doelId);
        });
    });
}

// Notes fitting sequence numbers as well as big ones, so that a substitute does not fall on a
// number already used by a chart of the same subject or a reference to it.
void ZodxGroteGetallenPlan::ZieVolgnummers(const JsonWaarde& subject)
{
    const auto eigenId = ZodxGroteGetallen::Waarde(subject.Lid(u"id"));
    const auto eigen = eigenId ? m_volgnummers.find(*eigenId) : m_volgnummers.end();
    VoorElkObject(subject, u"charts", [&](const JsonWaarde& kaart) {
        if (eigen != m_volgnummers.end())
            eigen->second.Zie(kaart.Lid(u"sequence"));
        VoorElkObject(kaart, u"parents", [&](const JsonWaarde& ouder) {
            const auto doelId = ZodxGroteGetallen::Waarde(ouder.Lid(u"subject"));
            if (!doelId)
                return;
            const auto doel = m_volgnummers.find(*doelId);
            if (doel != m_volgnummers.end())
                doel->second.Zie(ouder.Lid(u"sequence"));
        });
    });
}

void ZodxGroteGetallenPlan::LegVolgnummerOorspronkelijkVast()
{
    for (const auto& [subject, tabel] : m_volgnummers) {
        // The key needs the id after replacement: if subject 5000000000 became 2147483647 and its
        // sequence 3000000000 became 2147483646, the entry maps {2147483647, 2147483646} to
        // 3000000000. A subject id beyond 2^53 - 1 has no substitute and is left out.
        std::optional<qint32> id;
        if (ZodxGroteGetallen::Past(subject))
            id = static_cast<qint32>(subject);
        else
            id = m_subjects.TussenVoor(subject);
        if (!id)
            continue;
        for (const auto& [waarde, tussen] : tabel.Toewijzing())
            (*m_volgnummerOorspronkelijk)[{*id, tussen}] = waarde;
    }
}

// Falls back on a table without assignments, so callers can ask for a replacement without first
// checking whether the subject has a table.
const ZodxGroteGetallen::TussenNummers& ZodxGroteGetallenPlan::VolgnummersVan(qint64 subject) const
{
    const auto plek = m_volgnummers.find(subject);
    return plek == m_volgnummers.end() ? m_geenVolgnummers : plek->second;
}

ZodxGroteIds ZodxGroteGetallenPlan::Ids() const
{
    return ZodxGroteIds{std::make_shared<const ZodxGroteIds::IdMap>(m_subjects.TussenNaarOorspronkelijk()),
                        std::make_shared<const ZodxGroteIds::IdMap>(m_mappen.TussenNaarOorspronkelijk()),
                        m_vervangenVolgnummers, m_volgnummerOorspronkelijk};
}

bool ZodxGroteGetallenPlan::VervangMap(JsonWaarde& map) const
{
    // Both calls run before their results are joined; placed directly in the ||, a replaced id
    // would keep parentId from being replaced.
    const bool id = m_mappen.Vervang(map, u"id");
    const bool ouder = m_mappen.Vervang(map, u"parentId");
    return id || ouder;
}

bool ZodxGroteGetallenPlan::VervangSubject(JsonWaarde& subject)
{
    if (subject.Type() != JsonWaarde::Soort::Object)
        return false;
    // Read before the id is replaced, because the sequence tables are keyed by the id in the file.
    const auto bestandsId = ZodxGroteGetallen::Waarde(std::as_const(subject).Lid(u"id"));
    bool vervangen = m_subjects.Vervang(subject, u"id");
    vervangen |= m_mappen.Vervang(subject, u"folderId");
    VoorElkObjectTeWijzigen(subject, u"charts", [&](JsonWaarde& kaart) {
        if (bestandsId) {
            const auto& tabel = VolgnummersVan(*bestandsId);
            const auto volgnummer = ZodxGroteGetallen::Waarde(std::as_const(kaart).Lid(u"sequence"));
            // Unlike bestandsId this is the id after replacement, which forms the key of the
            // recorded pair.
            const auto id = ZodxGroteGetallen::Waarde(std::as_const(subject).Lid(u"id"));
            if (volgnummer && *volgnummer > 0 && ZodxGroteGetallen::IsGroot(*volgnummer) && id
                && ZodxGroteGetallen::Past(*id)) {
                if (const auto tussen = tabel.TussenVoor(*volgnummer))
                    (*m_vervangenVolgnummers)[{static_cast<qint32>(*id), *tussen}] = *volgnummer;
            }
            vervangen |= tabel.Vervang(kaart, u"sequence");
        }
        VoorElkObjectTeWijzigen(kaart, u"parents", [&](JsonWaarde& ouder) {
            // Must be taken before the subject is replaced: afterwards 5000000000 would read as
            // its substitute, and the wrong table or none would be found.
            const auto doel = ZodxGroteGetallen::Waarde(std::as_const(ouder).Lid(u"subject"));
            vervangen |= m_subjects.Vervang(ouder, u"subject");
            // Without a usable subject number there is no table to ask, so only the sign of the
            // sequence decides its substitute.
            if (!doel)
                vervangen |= ZodxGroteGetallen::VervangVolgnummerZonderDoel(ouder);
            else
                vervangen |= VolgnummersVan(*doel).Vervang(ouder, u"sequence");
        });
    });
    return vervangen;
}

} // namespace Kern
