#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace Kern {

// The astronomical vocabularies of the exchange format: zodiac systems, ayanamsas,
// house systems and the lunar node and Black Moon variants, and the translation of
// zodiac and ayanamsa keys to the main program's numbers. Every collection is built
// once, on first use, and never changed, so any thread may read it. Keys compare
// exactly: another letter case or a surrounding blank is not a key.

class ZodxZodiacSystemen {
public:
    ZodxZodiacSystemen() = delete;

    // In the main program's order: "tropical" is its 0, "sidereal" its 1; the two
    // draconic zodiacs have no number there.
    static const QStringList& Waarden();

    // True for the two draconic zodiacs only.
    static bool IsDraconisch(const std::optional<QString>& sleutel);
};

class ZodxAyanamsas {
public:
    ZodxAyanamsas() = delete;

    // The ayanamsas the main program computes; the index is its ayanamsa number.
    static const QStringList& Hoofdprogramma();

    // Every ayanamsa key the format knows.
    static const QSet<QString>& Bekend();
};

class ZodxHouseSystemen {
public:
    ZodxHouseSystemen() = delete;

    // The house systems the main program computes; the index is its house-system
    // number (QuenvarisHuisSysteem). The export screen offers them in this order.
    static const QStringList& Hoofdprogramma();

    // Every house-system key the format knows.
    static const QSet<QString>& Bekend();
};

// Mean or true lunar node.
class ZodxKnoopVarianten {
public:
    ZodxKnoopVarianten() = delete;
    static const QSet<QString>& Waarden();
};

// The Black Moon as mean, osculating or interpolated lunar apogee; the main program
// has no interpolated apogee.
class ZodxZwarteMaanVarianten {
public:
    ZodxZwarteMaanVarianten() = delete;
    static const QSet<QString>& Waarden();
};

// The main program's zodiac-system number (0 tropical, 1 sidereal) and ayanamsa
// number (0 to 5). Both are plain integers there; these wrappers let the two
// translations to a key share one name without mixing the numbers up.
struct ZodiacNummer {
    qint32 Waarde = 0;
};

struct AyanamsaNummer {
    qint32 Waarde = 0;
};

class ZodxAstronomieVertaling {
public:
    ZodxAstronomieVertaling() = delete;

    // "sidereal" for 1; every other number is written as tropical.
    static QString SleutelVoor(ZodiacNummer zodiac);

    // The main program's key at that number; an unknown number is written as "lahiri",
    // the main program's own default.
    static QString SleutelVoor(AyanamsaNummer ayanamsa);

    // 0 for "tropical", 1 for "sidereal"; none for the draconic zodiacs, any other
    // text and an absent key.
    static std::optional<qint32> SysteemVoor(const std::optional<QString>& sleutel);

    // The main program's ayanamsa number; none for a key it does not compute.
    static std::optional<qint32> AyanamsaVoor(const std::optional<QString>& sleutel);
};

} // namespace Kern
