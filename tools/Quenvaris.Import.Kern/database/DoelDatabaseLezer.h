#pragma once

#include "basis/Annulering.h"
#include "model/ImportVoortgang.h"
#include "model/Werkbestand.h"
#include "model/WerkbestandInhoud.h"

#include <QString>

#include <memory>
#include <optional>

namespace Kern {

// Reads the main program's database into a working file: the export source. Each
// person with a readable natal chart becomes a BronPersoon, each derived chart
// whose kind and moment are readable a BronHoroscoop (numbered 1, 2, … per person
// in chart-id order) with its details and notes, and parent chart ids become
// chart references, resolved once every person is in. What cannot be carried
// becomes a notice in the stream Database; one bad row never stops the read.
//
// The database is read on a read-only connection inside one deferred
// transaction, so every query sees one state even while the main program runs.
// The object holds only its settings; every read makes a new working file.
class DoelDatabaseLezer {
public:
    // Persons are read, reported and checked for cancellation in pages of this size.
    static constexpr int PaginaGrootte = 1000;

    // werkRoot: where the working file's folder is made (absent: the default work
    // root); meldingDrempel: notices per stream kept in memory before they go to disk.
    explicit DoelDatabaseLezer(QString databasePad, std::optional<QString> werkRoot = std::nullopt,
                               int meldingDrempel = Werkbestand::StandaardMeldingDrempel);

    const QString& DatabasePad() const noexcept { return m_pad; }

    // The reader's suitability check: DoelDatabaseFoutException when the database
    // is missing, of another schema version, or lacks a table or column it reads.
    void ControleerGeschiktheid() const;

    // Reads the whole database into a new working file and hands its content to
    // the caller, whose destruction deletes the file. Progress counts persons: a
    // forced report at 0 before the first, one per page, and a forced one when
    // everything is in. Cancellation is checked on every row.
    //
    // An unsuitable database fails before anything is made. Any failure after the
    // working file exists (SQLite, the working file, GeannuleerdFout) deletes it
    // with its work folder and passes on unchanged; a working file that cannot be
    // made at all is the read failure of kind 6.
    std::unique_ptr<WerkbestandInhoud> LeesPaginas(IVoortgang* voortgang = nullptr,
                                                   const AnnuleringsToken& token = {}) const;

private:
    QString m_pad;
    std::optional<QString> m_werkRoot;
    int m_meldingDrempel;
};

} // namespace Kern
