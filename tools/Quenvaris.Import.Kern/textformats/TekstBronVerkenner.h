#pragma once

#include "basis/Annulering.h"
#include "basis/Stroom.h"
#include "basis/Tekenset.h"
#include "textformats/TekstIndeling.h"

#include <QChar>
#include <QStringList>

#include <optional>
#include <vector>

namespace Kern {

// What the user has fixed for an exploration; absent fields are detected.
struct TekstVerkenOpties {
    std::optional<Kern::Tekenset> Tekenset;
    std::optional<QChar> Scheidingsteken;
    std::optional<bool> HeeftKopregel;
    bool operator==(const TekstVerkenOpties&) const = default;
};

// What one exploration of a text source found.
struct TekstVerkenning {
    Kern::Tekenset Tekenset = Kern::Tekenset::Utf8;
    // Windows-1252 was assumed because the content is not valid UTF-8; false when
    // the character set was given.
    bool TekensetIsAanname = false;
    // Delimited by the given or detected delimiter with the double quote; absent
    // without a delimiter.
    std::optional<TekstIndeling> VoorgesteldeIndeling;
    bool IndelingIsZeker = false;
    bool VoorgesteldeKopregel = false;
    // There is a non-blank line and all non-blank physical lines are this long (in
    // UTF-16 units): a hint that the columns may have fixed widths.
    bool RegelsHebbenGelijkeLengte = false;
    std::optional<qint64> GemeenschappelijkeRegelLengte;
    // The most fields among the preview rows.
    qint64 KolomAantal = 0;
    // The first 20 non-blank logical rows, parsed (one cell per row without a delimiter).
    std::vector<QStringList> Voorbeeldregels;
    bool operator==(const TekstVerkenning&) const = default;
};

// Explores a text source before its columns are mapped: character set, delimiter,
// equal line lengths, a preview and a header guess. It only reads, and keeps no
// state between calls.
class TekstBronVerkenner {
public:
    static constexpr int AantalVoorbeeldregels = 20;

    // The stream must read and seek: it is read up to three times, each time from
    // the position it had at the call. Lines longer than grootsteRegel fail with
    // the line-too-long read failure; the token is consulted before every block read.
    static TekstVerkenning VerkenStroom(Stroom* stroom, const std::optional<TekstVerkenOpties>& opties,
                                        int blokGrootte, qint64 grootsteRegel, const AnnuleringsToken& token);

    // True when some column whose first cell holds no decimal digit (of any
    // script) holds one in a later row; a single row gives false.
    static bool GokKopregel(const std::vector<QStringList>& rijen);

    // The most characters of a cell that a guess at what the cell holds looks
    // at: a heading's words, a date, a clock time. None of them comes near
    // this length, and a cell of megabytes then costs a guess no more than a
    // short one. Reading a value still takes the whole cell.
    static constexpr qsizetype GrootsteSteekproef = 4096;
    // The part of a cell such a guess looks at: the cell without white space
    // at either end, then its first GrootsteSteekproef characters.
    static QStringView Steekproef(QStringView cel) noexcept;
};

} // namespace Kern
