/*
 * Answers the import's questions about the target database without changing it. Person lookups
 * share one lazy pass, ToegankelijkePersonen, which applies the folder and natal chart rules, so a
 * person hidden from the search is also missing from the name index. Finding a person by name
 * takes two steps: a hash index narrows the name to a few ids, and LeesTerugMetNaam then reads
 * those ids back and compares the stored names.
 */
#include "importing/DatabaseSchrijver.h"

#include "basis/Fouten.h"
#include "basis/TekstRegels.h"
#include "database/DoelMapRijen.h"
#include "database/DoelSchema.h"
#include "database/DoelVerbinding.h"
#include "model/MapToegankelijkheid.h"
#include "model/PersoonsNaam.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <memory>

namespace Kern {

namespace {

    // The persons a pass of ToegankelijkePersonen walks over: those with a
    // natal chart, by id.
    const QString ToegankelijkePersonenSql = QStringLiteral(
        "SELECT p.Id, p.Voornaam, p.Tussenvoegsels, p.Achternaam, p.MapId FROM Personen p "
        "WHERE EXISTS (SELECT 1 FROM Horoscopen h WHERE h.PersoonId = p.Id AND h.Type = 'Geboortekaart') "
        "ORDER BY p.Id");

    // State of one walk over the persons. An empty toegang marks a walk that has not taken its
    // first step; the statement is prepared right after toegang is filled.
    struct PersonenPas {
        std::optional<MapToegankelijkheid> toegang;
        SqliteOpdracht opdracht;
    };

} // namespace

DatabaseSchrijver::DatabaseSchrijver(Klok klok, QString databasePad)
    : m_klok(std::move(klok))
    , m_pad(std::move(databasePad))
{
}

void DatabaseSchrijver::ControleerGeschiktheid() const
{
    DoelSchema::ControleerGeschiktheid(m_pad, DoelSchema::Kant::Schrijver);
}

std::vector<BestaandeMap> DatabaseSchrijver::LeesBestaandeMappen() const
{
    const auto verbinding = DoelVerbinding::Open(m_pad);
    const auto rijen = LeesMapToegankelijkheidsRijen(*verbinding);
    // Needs the complete row list, because a folder can be blocked by one above it. The arguments
    // match those in ToegankelijkePersonen, so a folder reported as accessible here is one whose
    // persons are visible there.
    const MapToegankelijkheid toegang(rijen, {}, MapToegankelijkheid::Kringen::Dicht);
    std::vector<BestaandeMap> mappen;
    mappen.reserve(rijen.size());
    for (const BeveiligingsMapRij& rij : rijen)
        mappen.push_back(BestaandeMap{rij.Id, rij.Naam, rij.ParentMapId, toegang.IsToegankelijk(rij.Id)});
    return mappen;
}

QSet<qint32> DatabaseSchrijver::BestaandePersonenAanwezig(const QSet<qint32>& ids,
                                                          const AnnuleringsToken& token) const
{
    QSet<qint32> aanwezig;
    if (ids.isEmpty())
        return aanwezig;
    const auto verbinding = DoelVerbinding::Open(m_pad);
    // Walks all accessible persons instead of querying the ids, which keeps the access rules in
    // one place. Even a single id therefore costs a complete pass.
    for (const BestaandePersoonRegel& persoon : ToegankelijkePersonen(*verbinding, token)) {
        if (ids.contains(persoon.Id))
            aanwezig.insert(persoon.Id);
    }
    return aanwezig;
}

QSet<qint32> DatabaseSchrijver::BestaandePersonenAanwezig(const std::vector<qint32>& ids,
                                                          const AnnuleringsToken& token) const
{
    // Duplicate ids collapse in the set.
    return BestaandePersonenAanwezig(QSet<qint32>(ids.begin(), ids.end()), token);
}

std::vector<BestaandePersoonRegel> DatabaseSchrijver::ZoekBestaandePersonen(const std::optional<QString>& tekst,
                                                                            int max,
                                                                            const AnnuleringsToken& token) const
{
    if (!tekst)
        throw ArgumentNullFout(QStringLiteral("tekst"));
    if (max < 1)
        throw ArgumentBuitenBereikFout(QStringLiteral("max"));
    std::vector<BestaandePersoonRegel> gevonden;
    {
        // The inner scope closes the connection before the sort, which needs only the collected
        // rows.
        const auto verbinding = DoelVerbinding::Open(m_pad);
        for (const BestaandePersoonRegel& persoon : ToegankelijkePersonen(*verbinding, token)) {
            if (!TekstRegels::BevatNegeerHoofdletters(persoon.Naam, *tekst))
                continue;
            gevonden.push_back(persoon);
            // The cut falls in id order, before any sorting. With 6000 matches, the 1000 with the
            // highest ids never reach the sort, even if their names would come first.
            if (static_cast<int>(gevonden.size()) == GrootsteZoekAantal)
                break;
        }
    }
    // Names are shown to the user, so they sort as the user's language sorts them.
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(gevonden.begin(), gevonden.end(), [&collator](const auto& a, const auto& b) {
        const int volgorde = collator.compare(a.Naam, b.Naam);
        // std::sort does not keep equal elements in order, so the id settles equal names. Without
        // it, the cut to max could keep different persons from one call to the next.
        return volgorde != 0 ? volgorde < 0 : a.Id < b.Id;
    });
    if (static_cast<int>(gevonden.size()) > max)
        gevonden.resize(static_cast<std::size_t>(max));
    return gevonden;
}

BestaandeNaamIndex DatabaseSchrijver::LeesNaamIndex(const AnnuleringsToken& token) const
{
    const auto verbinding = DoelVerbinding::Open(m_pad);
    return LeesNaamIndex(*verbinding, token);
}

// Persons with equal names, or with names whose hashes collide, share one list. Because the pass
// runs by id, each list is ascending: persons 3 and 8 with the same name give 3, 8.
// LeesTerugMetNaam relies on that order to return the lowest id.
BestaandeNaamIndex DatabaseSchrijver::LeesNaamIndex(SqliteVerbinding& verbinding, const AnnuleringsToken& token)
{
    BestaandeNaamIndex index;
    for (const BestaandePersoonRegel& persoon : ToegankelijkePersonen(verbinding, token)) {
        // The lookups turn a blank name away before they consult the index, so an entry for one
        // would never be used.
        if (TekstRegels::IsLeegOfWit(persoon.Naam))
            continue;
        index.PerHash[TekstRegels::Hash32NegeerHoofdletters(persoon.Naam)].push_back(persoon.Id);
    }
    return index;
}

namespace {

    const QString NaamVanIdSql
        = QStringLiteral("SELECT Voornaam, Tussenvoegsels, Achternaam FROM Personen WHERE Id = $id");

} // namespace

// Tries the ids in the given order and stops at the first whose current name matches. The
// comparison is what decides: an id may be in the list through a hash collision, or its person may
// have been renamed or deleted since the index was read.
std::optional<BestaandePersoonRegel> DatabaseSchrijver::LeesTerugMetNaam(SqliteOpdracht& opdracht,
                                                                         const std::vector<qint32>& ids,
                                                                         const QString& naam,
                                                                         const AnnuleringsToken& token)
{
    for (const qint32 id : ids) {
        token.WerpAlsAangevraagd();
        opdracht.Bind("$id", id);
        const bool gevonden = opdracht.Stap();
        const QString gelezen
            = gevonden ? VolledigeNaam(opdracht.Tekst(0), opdracht.Tekst(1), opdracht.Tekst(2)) : QString();
        // The name is taken out before the reset, while the row is still current. The reset comes
        // before the possible return, so the statement is ready for the next id or the next name.
        opdracht.Reset();
        if (gevonden && TekstRegels::GelijkNegeerHoofdletters(gelezen, naam))
            return BestaandePersoonRegel{id, gelezen};
    }
    return std::nullopt;
}

std::optional<BestaandePersoonRegel>
DatabaseSchrijver::ZoekBestaandePersoonMetNaam(const BestaandeNaamIndex* index, const std::optional<QString>& naam,
                                               const AnnuleringsToken& token) const
{
    if (!index)
        throw ArgumentNullFout(QStringLiteral("index"));
    if (!naam)
        throw ArgumentNullFout(QStringLiteral("naam"));
    if (TekstRegels::IsLeegOfWit(*naam))
        return std::nullopt;
    // Uses the same case-ignoring hash as LeesNaamIndex; a different hash on either side would
    // make existing persons unfindable.
    const auto ids = index->PerHash.constFind(TekstRegels::Hash32NegeerHoofdletters(*naam));
    if (ids == index->PerHash.cend())
        return std::nullopt;
    const auto verbinding = DoelVerbinding::Open(m_pad);
    auto opdracht = verbinding->Bereid(NaamVanIdSql);
    return LeesTerugMetNaam(opdracht, *ids, *naam, token);
}

std::vector<std::optional<BestaandePersoonRegel>> DatabaseSchrijver::ZoekBestaandePersonenMetNamen(
    const QStringList& namen, const NaamIndexBron& index, const AnnuleringsToken& token) const
{
    std::unique_ptr<SqliteVerbinding> verbinding;
    // Opens the connection on first use and hands out the same one afterwards, both to the index
    // reader and to the reading back.
    const auto open = [&]() -> SqliteVerbinding& {
        if (!verbinding)
            verbinding = DoelVerbinding::Open(m_pad);
        return *verbinding;
    };
    // An empty function and a source that returns null end in the same error. The reader captures
    // locals by reference, so the source may call it only during this call and must not keep it.
    const auto naamIndex = index ? index([&] { return LeesNaamIndex(open(), token); }) : nullptr;
    if (!naamIndex)
        throw ArgumentNullFout(QStringLiteral("index"));
    std::vector<std::optional<BestaandePersoonRegel>> gevonden;
    gevonden.reserve(static_cast<std::size_t>(namen.size()));
    // Declared after the connection, so it is destroyed first and the statement is closed before
    // its database.
    SqliteOpdracht opdracht;
    bool bereid = false;
    for (const QString& naam : namen) {
        token.WerpAlsAangevraagd();
        const auto ids = TekstRegels::IsLeegOfWit(naam)
            ? naamIndex->PerHash.cend()
            : naamIndex->PerHash.constFind(TekstRegels::Hash32NegeerHoofdletters(naam));
        if (ids == naamIndex->PerHash.cend()) {
            // The empty entry keeps answers and names aligned: if the second of three names is
            // unknown, the result still has three entries, with none at index 1.
            gevonden.emplace_back();
            continue;
        }
        if (!bereid) {
            opdracht = open().Bereid(NaamVanIdSql);
            bereid = true;
        }
        gevonden.push_back(LeesTerugMetNaam(opdracht, *ids, naam, token));
    }
    return gevonden;
}

std::vector<BeveiligingsMapRij> DatabaseSchrijver::LeesMapToegankelijkheidsRijen(SqliteVerbinding& verbinding)
{
    return DoelMapRijen::LeesAlle(verbinding);
}

// The generator function creates a fresh PersonenPas for each walk, so two walks do not disturb
// each other. Within one walk the shared pointer lets copies of the step function continue from
// the same row.
Reeks<BestaandePersoonRegel> DatabaseSchrijver::ToegankelijkePersonen(SqliteVerbinding& verbinding,
                                                                      const AnnuleringsToken& token)
{
    SqliteVerbinding* db = &verbinding;
    return Reeks<BestaandePersoonRegel>::VanGenerator([db, token]() -> Reeks<BestaandePersoonRegel>::Generator {
        auto pas = std::make_shared<PersonenPas>();
        return [db, token, pas]() -> std::optional<BestaandePersoonRegel> {
            if (!pas->toegang) {
                pas->toegang.emplace(LeesMapToegankelijkheidsRijen(*db), QSet<qint32>(),
                                     MapToegankelijkheid::Kringen::Dicht);
                pas->opdracht = db->Bereid(ToegankelijkePersonenSql);
            }
            while (true) {
                // Checked for each row, including those skipped below, so a long run of blocked
                // persons can still be cancelled.
                token.WerpAlsAangevraagd();
                if (!pas->opdracht.Stap())
                    return std::nullopt;
                // Column 4 is MapId. A person without a folder has NULL there and counts as
                // accessible.
                if (!pas->opdracht.IsNull(4)
                    && !pas->toegang->IsToegankelijk(static_cast<qint32>(pas->opdracht.Geheel(4))))
                    continue;
                return BestaandePersoonRegel{
                    static_cast<qint32>(pas->opdracht.Geheel(0)),
                    VolledigeNaam(pas->opdracht.Tekst(1), pas->opdracht.Tekst(2), pas->opdracht.Tekst(3))};
            }
        };
    });
}

QString DatabaseSchrijver::VolledigeNaam(const std::optional<QString>& voornaam,
                                         const std::optional<QString>& tussenvoegsels,
                                         const std::optional<QString>& achternaam)
{
    return PersoonsNaam::Volledig(voornaam, tussenvoegsels, achternaam);
}

} // namespace Kern
