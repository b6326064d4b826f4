/*
 * Holds the fixed key lists of the exchange format and translates zodiac and ayanamsa keys to
 * numbers and back. In the ordered lists the position of a key is its number, so the translations
 * are index lookups; the sets answer whether a key is known and carry no number. Going from number
 * to key always gives a key, with a fallback for unknown numbers. Going from key to number gives
 * nothing when the key has no number.
 */
#include "exchange/ZodxAstronomie.h"

#include "settings/QuenvarisHuisSysteemVertaling.h"

namespace Kern {

const QStringList& ZodxZodiacSystemen::Waarden()
{
    // The order is relied on by position: SleutelVoor and SysteemVoor use 0 and 1, IsDraconisch
    // uses 2 and 3. Inserting or moving a key means changing those methods too.
    static const QStringList waarden{
        QStringLiteral("tropical"),
        QStringLiteral("sidereal"),
        QStringLiteral("draconic-mean-node"),
        QStringLiteral("draconic-true-node"),
    };
    return waarden;
}

bool ZodxZodiacSystemen::IsDraconisch(const std::optional<QString>& sleutel)
{
    const auto& waarden = Waarden();
    // The test for presence comes first, so an absent key gives false and is not dereferenced.
    return sleutel && (*sleutel == waarden[2] || *sleutel == waarden[3]);
}

const QStringList& ZodxAyanamsas::Hoofdprogramma()
{
    // Moving a key changes its number in both directions of the translation. These six keys also
    // stand in Bekend, which is written out separately, so a key added here has to be added there
    // as well.
    static const QStringList waarden{
        QStringLiteral("lahiri"),
        QStringLiteral("raman"),
        QStringLiteral("krishnamurti"),
        QStringLiteral("fagan-bradley"),
        QStringLiteral("de-luce"),
        QStringLiteral("usha-shashi"),
    };
    return waarden;
}

// A set keeps no order, so a position in this list is not a number for AyanamsaVoor:
// "fagan-bradley" is written first here, but its number is 3, its index in Hoofdprogramma.
const QSet<QString>& ZodxAyanamsas::Bekend()
{
    // In the order of the ephemeris' sidereal modes 0 to 46.
    static const QSet<QString> waarden{
        QStringLiteral("fagan-bradley"),
        QStringLiteral("lahiri"),
        QStringLiteral("de-luce"),
        QStringLiteral("raman"),
        QStringLiteral("usha-shashi"),
        QStringLiteral("krishnamurti"),
        QStringLiteral("djwhal-khul"),
        QStringLiteral("yukteshwar"),
        QStringLiteral("jn-bhasin"),
        QStringLiteral("babyl-kugler1"),
        QStringLiteral("babyl-kugler2"),
        QStringLiteral("babyl-kugler3"),
        QStringLiteral("babyl-huber"),
        QStringLiteral("babyl-etpsc"),
        QStringLiteral("aldebaran-15tau"),
        QStringLiteral("hipparchos"),
        QStringLiteral("sassanian"),
        QStringLiteral("galcent-0sag"),
        QStringLiteral("j2000"),
        QStringLiteral("j1900"),
        QStringLiteral("b1950"),
        QStringLiteral("suryasiddhanta"),
        QStringLiteral("suryasiddhanta-msun"),
        QStringLiteral("aryabhata"),
        QStringLiteral("aryabhata-msun"),
        QStringLiteral("ss-revati"),
        QStringLiteral("ss-citra"),
        QStringLiteral("true-citra"),
        QStringLiteral("true-revati"),
        QStringLiteral("true-pushya"),
        QStringLiteral("galcent-rgilbrand"),
        QStringLiteral("galequ-iau1958"),
        QStringLiteral("galequ-true"),
        QStringLiteral("galequ-mula"),
        QStringLiteral("galalign-mardyks"),
        QStringLiteral("true-mula"),
        QStringLiteral("galcent-mula-wilhelm"),
        QStringLiteral("aryabhata-522"),
        QStringLiteral("babyl-britton"),
        QStringLiteral("true-sheoran"),
        QStringLiteral("galcent-cochrane"),
        QStringLiteral("galequ-fiorenza"),
        QStringLiteral("valens-moon"),
        QStringLiteral("lahiri-1940"),
        QStringLiteral("lahiri-vp285"),
        QStringLiteral("krishnamurti-vp291"),
        QStringLiteral("lahiri-icrc"),
    };
    return waarden;
}

const QStringList& ZodxHouseSystemen::Hoofdprogramma()
{
    // Passes on the list of the settings translation, so the keys and their order are kept in one
    // place.
    return QuenvarisHuisSysteemVertaling::Sleutels();
}

const QSet<QString>& ZodxHouseSystemen::Bekend()
{
    // The lambda runs once, at the first call. It starts from the main program's keys and adds
    // nine that the main program does not compute, so a house system added to the settings list
    // becomes known here without a change.
    static const QSet<QString> waarden = [] {
        QSet<QString> alle(Hoofdprogramma().cbegin(), Hoofdprogramma().cend());
        for (const auto& sleutel : {
                 QStringLiteral("equal-mc"),
                 QStringLiteral("equal-aries"),
                 QStringLiteral("vehlow"),
                 QStringLiteral("carter-poli-equatorial"),
                 QStringLiteral("gauquelin-sectors"),
                 QStringLiteral("sunshine"),
                 QStringLiteral("sunshine-alt"),
                 QStringLiteral("apc"),
                 QStringLiteral("savard-a"),
             })
            alle.insert(sleutel);
        return alle;
    }();
    return waarden;
}

const QSet<QString>& ZodxKnoopVarianten::Waarden()
{
    // Membership is all this offers; unlike the zodiacs, the variants get no number from their
    // place.
    static const QSet<QString> waarden{QStringLiteral("mean"), QStringLiteral("true")};
    return waarden;
}

const QSet<QString>& ZodxZwarteMaanVarianten::Waarden()
{
    static const QSet<QString> waarden{
        QStringLiteral("mean-apogee"),
        QStringLiteral("osculating-apogee"),
        QStringLiteral("interpolated-apogee"),
    };
    return waarden;
}

QString ZodxAstronomieVertaling::SleutelVoor(ZodiacNummer zodiac)
{
    // Compares with 1 instead of indexing by the number, so 2 gives "tropical" and not the
    // draconic key at index 2, and -1 cannot reach outside the list.
    return ZodxZodiacSystemen::Waarden()[zodiac.Waarde == 1 ? 1 : 0];
}

QString ZodxAstronomieVertaling::SleutelVoor(AyanamsaNummer ayanamsa)
{
    const auto& hoofdprogramma = ZodxAyanamsas::Hoofdprogramma();
    // Both bounds are checked before indexing. With six keys, 5 gives "usha-shashi", while 6 and
    // -1 fall back to "lahiri", after which the original number cannot be recovered.
    if (ayanamsa.Waarde < 0 || ayanamsa.Waarde >= hoofdprogramma.size())
        return hoofdprogramma.front();
    return hoofdprogramma[ayanamsa.Waarde];
}

std::optional<qint32> ZodxAstronomieVertaling::SysteemVoor(const std::optional<QString>& sleutel)
{
    // Only the first two zodiacs have a number in the main program.
    if (!sleutel)
        return std::nullopt;
    const auto index = ZodxZodiacSystemen::Waarden().indexOf(*sleutel);
    // indexOf gives -1 for an unknown key. "draconic-mean-node" is found at 2 and refused here as
    // well, because its place in the list is not a number of the main program.
    if (index < 0 || index > 1)
        return std::nullopt;
    return static_cast<qint32>(index);
}

std::optional<qint32> ZodxAstronomieVertaling::AyanamsaVoor(const std::optional<QString>& sleutel)
{
    if (!sleutel)
        return std::nullopt;
    // "fagan-bradley" is found at 3 and gives 3. "galcent-0sag" is in Bekend but not in this list,
    // so it gives -1 and then no number.
    const auto index = ZodxAyanamsas::Hoofdprogramma().indexOf(*sleutel);
    if (index < 0)
        return std::nullopt;
    return static_cast<qint32>(index);
}

} // namespace Kern
