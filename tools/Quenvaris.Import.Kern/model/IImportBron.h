#pragma once

#include "basis/Annulering.h"
#include "model/IBronInhoud.h"
#include "model/ImportVoortgang.h"

#include <QString>

#include <memory>
#include <vector>

namespace Kern {

// A readable source format.
class IImportBron {
public:
    virtual ~IImportBron() = default;

    // "quickchart", "aaf" or "zodx"; what Bronprogramma::Omvat matches.
    virtual QString Sleutel() const = 0;
    // The display name.
    virtual QString Naam() const = 0;
    // File extensions without the dot, for the open-file filter.
    virtual std::vector<QString> Extensies() const = 0;
    // The file at the path is of this format, judged by its content. A missing
    // file gives false; a file that cannot be read or may not be read gives
    // false too, unless the format can still tell it by its extension alone.
    virtual bool Herkent(const QString& pad) const = 0;

    // Reads the whole file into a new working file and returns its content. It
    // runs to the end on the calling thread: the caller runs it on the background
    // task of the read. Progress goes to voortgang when one is given (it may be
    // null). Fails with BronLeesFoutException or GeannuleerdFout; after a failure
    // no working file remains.
    virtual std::unique_ptr<IBronInhoud> LeesPaginasAsync(const QString& pad, IVoortgang* voortgang,
                                                          const AnnuleringsToken& token) const
        = 0;
};

} // namespace Kern
