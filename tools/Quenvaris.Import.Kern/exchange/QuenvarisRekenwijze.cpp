/*
 * Translates direction methods to the main program's names and back through one table, and decides
 * for a parameter whether a value is supported. Ondersteunt holds most keys against fixed words,
 * sends "method" through that table, and compares "angles" and "houses" with a setting where the
 * chart type asks for it. Whatever is not recognised gives none or false.
 */
#include "exchange/QuenvarisRekenwijze.h"

#include <QList>

#include <utility>

namespace Kern {

namespace {

// Method key and the main program's name for it.
const QList<std::pair<QString, QString>>& Methoden()
{
    // Both translations scan this list, so a new method needs one row here, and keys and names
    // must each stay unique.
    static const QList<std::pair<QString, QString>> methoden{
        {QStringLiteral("ra-rotation"), QStringLiteral("Ptolemaeisch")},
        {QStringLiteral("semi-arc-scaled-rotation"), QStringLiteral("Placidus")},
        {QStringLiteral("position-circle-rotation"), QStringLiteral("Regiomontanus")},
    };
    return methoden;
}

// An absent setting or value never matches.
bool Gelijk(const std::optional<QString>& waarde, const std::optional<QString>& instelling)
{
    // Two absent optionals compare equal in C++, so presence has to be tested first.
    return waarde && instelling && *waarde == *instelling;
}

} // namespace

std::optional<QString> QuenvarisRekenwijze::QuenvarisMethodeVoor(const std::optional<QString>& methode)
{
    // An absent optional equals no string, so an absent method runs through the loop and gives
    // none.
    for (const auto& [sleutel, naam] : Methoden())
        if (methode == sleutel)
            return naam;
    return std::nullopt;
}

std::optional<QString> QuenvarisRekenwijze::RegisterWaardeVoor(const std::optional<QString>& naam)
{
    for (const auto& [sleutel, quenvarisNaam] : Methoden())
        if (naam == quenvarisNaam)
            return sleutel;
    return std::nullopt;
}

bool QuenvarisRekenwijze::Ondersteunt(const std::optional<QString>& sleutel, const std::optional<QString>& waarde,
                                      const std::optional<QString>& compositeHuizen,
                                      const std::optional<QString>& type,
                                      const std::optional<QString>& zonneboogHuizen,
                                      const std::optional<QString>& gedirigeerdMc)
{
    if (!sleutel || !waarde)
        return false;
    const auto& s = *sleutel;
    const auto& w = *waarde;
    if (s == u"key")
        return w == u"naibod";
    if (s == u"method")
        return QuenvarisMethodeVoor(waarde).has_value();
    if (s == u"aspects")
        return w == u"zodiacal";
    if (s == u"latitude")
        return w == u"promissor" || w == u"both";
    // An absent type counts as not a primary direction and takes the fixed "quotidian" rule.
    if (s == u"angles") {
        // The main program progresses angles only one way; a primary direction
        // follows its directed-MC setting.
        if (type == QStringLiteral("primary-direction"))
            return Gelijk(waarde, gedirigeerdMc);
        return w == u"quotidian";
    }
    // A solar arc without its own setting is refused; it does not fall back on the composite one.
    if (s == u"houses")
        return Gelijk(waarde, type == QStringLiteral("solar-arc") ? zonneboogHuizen : compositeHuizen);
    if (s == u"houseAnchor")
        return w == u"none";
    return false;
}

} // namespace Kern
