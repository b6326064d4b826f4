#pragma once

#include "basis/Annulering.h"
#include "basis/DatumTijd.h"
#include "importing/DatabaseSchrijver.h"
#include "importing/ImportVerslag.h"
#include "model/ImportVoortgang.h"
#include "planning/IPlanPaginas.h"
#include "platform/VrijeRuimte.h"
#include "texts/IImportTeksten.h"

#include <QString>

#include <optional>

namespace Kern {

// Carries a planned import out against the main program's database: keeps the
// main program out for the whole import, checks the free disk space, creates a
// database that is not there yet, checks that the database is suitable and can
// be written, backs an existing one up, writes the dry run in one transaction
// and checks the database's integrity afterwards. Every failure it expects becomes an outcome
// of the report; an executor is made per import and keeps nothing between calls.
class ImportUitvoerder {
public:
    // How many lines of a failed integrity check the report carries.
    static constexpr int IntegriteitRegels = 10;

    // backupMap: the folder for the backup (the wizard gives "backups" beside the
    // target). ruimte: the free-space source, the system's when absent; it must
    // outlive the executor. werkMap: the drive of the import's temporary files,
    // the main program's work root when absent.
    ImportUitvoerder(DatabaseSchrijver schrijver, QString backupMap, const IVrijeRuimte* ruimte = nullptr,
                     std::optional<QString> werkMap = std::nullopt);

    // Runs the whole import on the calling thread, which must not change while it
    // runs: the guard is owned by the thread that took it. Without texts the
    // Dutch ones are used; a bronBytes of 0 or less skips the disk-space check.
    // An absent plan is an ArgumentNullFout ("plan"). Failures the steps do not
    // expect (a SQLite error on opening a file that is no database, a failing
    // online backup, a failing integrity check) pass on after the guard is
    // released.
    ImportVerslag Voer(const IPlanPaginas* plan, const DatumTijd& tijdstipUtc, const AnnuleringsToken& token = {},
                       const IImportTeksten* teksten = nullptr, IVoortgang* voortgang = nullptr,
                       qint64 bronBytes = 0) const;

    // The import's check of its target, callable on its own (the wizard's target
    // step runs it too): the database can be written now, its file, its folder
    // and its write lock (DoelSchema::ControleerSchrijfbaar), and it suits the
    // writer (DatabaseSchrijver::ControleerGeschiktheid). Every finding is a
    // DoelDatabaseFoutException that says why; other SQLite failures pass on.
    static void ControleerDoel(const DatabaseSchrijver& schrijver);

private:
    DatabaseSchrijver m_schrijver;
    QString m_backupMap;
    const IVrijeRuimte* m_ruimte;
    std::optional<QString> m_werkMap;
};

} // namespace Kern
