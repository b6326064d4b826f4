#pragma once

#include "basis/Stroom.h"
#include "platform/Vervangbaar.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

namespace Kern {

// A file this process has just created, open for writing only and held with an
// exclusive flock until it is closed, so a clean-up in another process can tell
// it is still being written. Writes go straight to the system; Spoel does
// nothing more.
class INieuwBestand : public Stroom {
public:
    // Flushes what was written through the system's buffers to the disk (fsync).
    virtual void SpoelNaarSchijf() = 0;
};

// A file found by BestandVervanging::Bestanden.
struct GevondenBestand {
    QString naam;
    QDateTime laatstGeschrevenUtc;
};

// What writing a file in place of another needs of the file system: the final
// target of a link, a new file that cannot already exist, the atomic move over
// the target, and finding and removing files left behind by earlier writes.
class IBestandVervanging : public Vervangbaar<IBestandVervanging> {
public:
    virtual ~IBestandVervanging() = default;

    // The file that the absolute path `pad` finally names after following every
    // symbolic link, so that replacing it leaves the links in place. A path that
    // does not exist (or is no link) is given back as it is; a link whose target
    // does not exist gives that target.
    virtual QString EindDoel(const QString& pad) const = 0;

    // Creates `pad` (O_CREAT | O_EXCL | O_CLOEXEC: never an existing file or
    // link) and takes its flock. When `rechtenVan` names an existing file, the
    // new file gets its permission bits, and its owner and group as far as the
    // process may set them (any owner as root, otherwise a group the user
    // belongs to), so that it keeps them once it has replaced it. InOutFout when
    // the name exists already; ToegangGeweigerdFout when access is refused.
    virtual std::unique_ptr<INieuwBestand> MaakNieuw(const QString& pad, const QString& rechtenVan) const = 0;

    // Puts the closed file `bron` in the place of `doel` in the same folder in one
    // step: over an existing target by rename, else by a move that never
    // overwrites (a target that appeared meanwhile fails the move). Then flushes
    // the folder, so the new name survives a power cut. InOutFout or
    // ToegangGeweigerdFout when it fails.
    virtual void ZetOpPlaats(const QString& bron, const QString& doel) const = 0;

    // Removes the name `pad`; a failure is ignored.
    virtual void Verwijder(const QString& pad) const noexcept = 0;

    // The regular files directly in `map` whose names begin with `voorvoegsel`
    // and end with `achtervoegsel`, with their last write time. Links and
    // folders are left out. InOutFout when the folder cannot be listed.
    virtual std::vector<GevondenBestand> Bestanden(const QString& map, const QString& voorvoegsel,
                                                   const QString& achtervoegsel) const = 0;

    // Removes the regular file `pad` only when it can take the file's flock, that
    // is when no one is writing it; true when it was removed.
    virtual bool VerwijderAlsVrij(const QString& pad) const noexcept = 0;

    static IBestandVervanging& Standaard();
};

} // namespace Kern
