#pragma once

#include "basis/Annulering.h"
#include "basis/Stroom.h"
#include "model/IBronInhoud.h"
#include "model/ImportVoortgang.h"
#include "model/Werkbestand.h"
#include "textformats/TekstToewijzing.h"

#include <QString>

#include <memory>
#include <optional>

namespace Kern {

// Reads a whole text source with a confirmed mapping into a new working file:
// one person per data row (ids 1, 2, 3 in row order), folders from the folder
// columns, and a notice for each cell it cannot read. Cell problems never fail the
// read. On any failure, and on cancellation, the working file is deleted before
// the failure leaves; a SQLite failure becomes the working file's read failure.
class TekstBronLezer {
public:
    // The caller owns the stream and the returned content. Without a root the
    // default work root is used. Progress goes by bytes when the stream can seek;
    // the token is consulted at every block read and every row.
    static std::unique_ptr<IBronInhoud> LeesStroom(Stroom* stroom, const TekstToewijzing* toewijzing,
                                                   int blokGrootte, const std::optional<QString>& werkRoot,
                                                   int meldingDrempel, qint64 grootsteRegel,
                                                   const AnnuleringsToken& token, IVoortgang* voortgang = nullptr);

    // The same read into a working file that the caller made; it is disposed on failure.
    static std::unique_ptr<IBronInhoud> LeesNaarOpslag(Stroom* stroom, const TekstToewijzing* toewijzing,
                                                       std::unique_ptr<Werkbestand> opslag, int blokGrootte,
                                                       qint64 grootsteRegel, const AnnuleringsToken& token,
                                                       IVoortgang* voortgang = nullptr);

    // The stream's length when it can seek and tells it, else 0.
    static qint64 TotaalBytes(Stroom& stroom) noexcept;
};

} // namespace Kern
