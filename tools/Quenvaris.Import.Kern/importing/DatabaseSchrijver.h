#pragma once

#include "basis/Annulering.h"
#include "basis/Klok.h"
#include "basis/Reeks.h"
#include "basis/Sqlite.h"
#include "database/BestaandeMap.h"
#include "database/BestaandeNaamIndex.h"
#include "database/BestaandePersoonRegel.h"
#include "importing/SchrijfResultaat.h"
#include "importing/SchrijfVooruitblik.h"
#include "model/BeveiligingsMapRij.h"
#include "model/ImportVoortgang.h"
#include "planning/IPlanPaginas.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Kern {

// The tool's one writer of the main program's database. This side answers what
// the import wizard and the planner ask before anything is written: is the
// database suitable, which folders exist and may be used, which existing persons
// match a search or a name, and are chosen persons still there. All of it reads
// only, as if no folder were unlocked: a protected folder and everything below it
// are blocked, and persons in a blocked folder or without a natal chart do not
// exist for the import. Every call opens its own connection and closes it again;
// the object holds nothing between calls.
class DatabaseSchrijver {
public:
    // The most persons a search keeps before it sorts.
    static constexpr int GrootsteZoekAantal = 5000;

    DatabaseSchrijver(Klok klok, QString databasePad);

    const QString& DatabasePad() const noexcept { return m_pad; }
    const Klok& Tijd() const noexcept { return m_klok; }

    // The writer's suitability check (DoelSchema, Kant::Schrijver).
    void ControleerGeschiktheid() const;

    // One per folder row, in row order.
    std::vector<BestaandeMap> LeesBestaandeMappen() const;

    // Those of the ids that are accessible persons. An empty set never opens the
    // database.
    QSet<qint32> BestaandePersonenAanwezig(const QSet<qint32>& ids, const AnnuleringsToken& token = {}) const;
    QSet<qint32> BestaandePersonenAanwezig(const std::vector<qint32>& ids, const AnnuleringsToken& token = {}) const;

    // Accessible persons whose full name contains the text ignoring case (the
    // first 5000 found by id), sorted by name in the user's language ignoring
    // case, then by id; at most max. An absent text is an ArgumentNullFout
    // ("tekst"), max below 1 an ArgumentBuitenBereikFout ("max").
    std::vector<BestaandePersoonRegel> ZoekBestaandePersonen(const std::optional<QString>& tekst, int max,
                                                             const AnnuleringsToken& token = {}) const;

    // Every accessible person with a name that is not blank, by name hash.
    BestaandeNaamIndex LeesNaamIndex(const AnnuleringsToken& token = {}) const;

    // The accessible person of the index with exactly that full name (ignoring
    // case) and the lowest id, read back from the database, so that a stale index
    // gives none rather than a wrong person. A blank name, or one the index does
    // not hold, gives none without opening the database. An absent index or name
    // is an ArgumentNullFout.
    std::optional<BestaandePersoonRegel> ZoekBestaandePersoonMetNaam(const BestaandeNaamIndex* index,
                                                                     const std::optional<QString>& naam,
                                                                     const AnnuleringsToken& token = {}) const;

    // Where a lookup of many names gets its name index: handed a reader that
    // reads the index on the lookup's own connection, it gives the index to use,
    // calling the reader only when it holds none. Giving none is an
    // ArgumentNullFout ("index").
    using NaamIndexBron
        = std::function<std::shared_ptr<const BestaandeNaamIndex>(const std::function<BestaandeNaamIndex()>& lees)>;

    // ZoekBestaandePersoonMetNaam for many names at once, on one connection that
    // is opened only when needed (to read the index, or to read back a name the
    // index holds) and at most once. One answer per name, in the names' order.
    std::vector<std::optional<BestaandePersoonRegel>> ZoekBestaandePersonenMetNamen(
        const QStringList& namen, const NaamIndexBron& index, const AnnuleringsToken& token = {}) const;

    // Writes a finished dry run into the database in one immediate transaction:
    // new folders with their PINs, new persons with their charts and notes,
    // horary charts at existing persons; new folders that stayed empty are
    // removed again. The journal is switched to TRUNCATE with synchronous EXTRA
    // for the write and back to the mode the database had afterwards, whether
    // the write succeeded or not.
    // Any failure rolls the whole write back: an absent plan is an
    // ArgumentNullFout ("plan"); an unsuitable target a DoelDatabaseFoutException;
    // cancellation (checked per folder, person, chart and note, and right before
    // the commit) a GeannuleerdFout; a full disk a SchijfVolException naming the
    // disk that ran full (the work drive for the temporary tables and the plan
    // file, the target's drive for the target); other failures pass unchanged.
    SchrijfResultaat Schrijf(const IPlanPaginas* plan, IVoortgang* voortgang = nullptr,
                             const AnnuleringsToken& token = {}) const;

    // What Schrijf would write of this dry run now, by the write's own first
    // pass, without writing: the target is only read (no transaction, no
    // change of its journal), and the decisions go to temporary tables of a
    // connection of its own. A target that does not exist yet counts as the
    // fresh database the executor would create. The same failures as Schrijf
    // for an absent plan, an unsuitable target and cancellation.
    SchrijfVooruitblik Vooruitblik(const IPlanPaginas* plan, const AnnuleringsToken& token = {}) const;

    // SQLite's integrity check on a connection of its own: its first line ("ok"
    // for a sound database), or "onbekend" when that is not text.
    QString ControleerIntegriteit() const;
    // The check's first lines, at most `maximum` (from 1): "ok" alone for a sound
    // database, else SQLite's findings; a line that is not text reads "onbekend".
    QStringList IntegriteitsRegels(int maximum) const;

    // The first free id of Personen or Horoscopen: one above both the table's
    // entry in sqlite_sequence and its largest id, so that the ids of deleted
    // rows are never given again.
    static qint64 LeesBeginId(SqliteVerbinding& verbinding, const QString& tabel);

    // Shared with the write, on a connection the caller holds.
    static std::vector<BeveiligingsMapRij> LeesMapToegankelijkheidsRijen(SqliteVerbinding& verbinding);
    // Accessible persons in id order. Nothing runs before the first step; ending
    // or abandoning a pass closes its statement. The connection must outlive it.
    static Reeks<BestaandePersoonRegel> ToegankelijkePersonen(SqliteVerbinding& verbinding,
                                                              const AnnuleringsToken& token = {});
    static QString VolledigeNaam(const std::optional<QString>& voornaam, const std::optional<QString>& tussenvoegsels,
                                 const std::optional<QString>& achternaam);

private:
    static BestaandeNaamIndex LeesNaamIndex(SqliteVerbinding& verbinding, const AnnuleringsToken& token);
    // The first of the ids whose name, read back with the statement, equals naam.
    static std::optional<BestaandePersoonRegel> LeesTerugMetNaam(SqliteOpdracht& opdracht,
                                                                  const std::vector<qint32>& ids, const QString& naam,
                                                                  const AnnuleringsToken& token);

    Klok m_klok;
    QString m_pad;
};

} // namespace Kern
