/*
 * Tells which calculation parameters go with a chart type and whether one of them matters given
 * the values of the others. VoorType searches a flat table of views that is laid over the map from
 * PerType, while Gebruikt and GebruiktAnker judge a chart's own parameters, which they read
 * through Lees. The tables are function-local statics, initialised once even when threads arrive
 * together, so the returned references stay valid while the program runs.
 */
#include "exchange/ZodxRekenparameters.h"

#include "exchange/ZodxComposietAnkers.h"
#include "exchange/ZodxComposietHuizen.h"
#include "exchange/ZodxDirectieAspecten.h"
#include "exchange/ZodxDirectieBreedtes.h"
#include "exchange/ZodxDirectieMethoden.h"
#include "exchange/ZodxDirectieSleutels.h"
#include "exchange/ZodxGedirigeerdMc.h"
#include "exchange/ZodxProgressieHoeken.h"
#include "exchange/ZodxZonneboogHuizen.h"

#include <QHash>

#include <algorithm>
#include <utility>
#include <vector>

namespace Kern {

namespace {

using Parameter = ZodxRekenparameters::Parameter;

// An absent map and an absent key both give nullopt, which equals no string; the comparisons below
// therefore need no check of their own for a missing value.
std::optional<QString> Lees(const ZodxTekstMap* parameters, QStringView sleutel)
{
    if (!parameters)
        return std::nullopt;
    const auto* waarde = parameters->Zoek(sleutel);
    return waarde ? std::optional<QString>(*waarde) : std::nullopt;
}

// The order within each list is the order that VoorType hands out. "houseAnchor" is in none of
// them, so a caller must ask for it through Anker.
const QHash<QString, QList<Parameter>>& PerType()
{
    static const QHash<QString, QList<Parameter>> perType = [] {
        const QList<Parameter> primaireDirectie{
            {QStringLiteral("key"), ZodxDirectieSleutels::Waarden()},
            {QStringLiteral("method"), ZodxDirectieMethoden::Waarden()},
            {QStringLiteral("aspects"), ZodxDirectieAspecten::Waarden()},
            {QStringLiteral("latitude"), ZodxDirectieBreedtes::Waarden()},
            {QStringLiteral("angles"), ZodxGedirigeerdMc::Waarden()},
        };
        const QList<Parameter> progressie{{QStringLiteral("angles"), ZodxProgressieHoeken::Waarden()}};
        const QList<Parameter> composiet{{QStringLiteral("houses"), ZodxComposietHuizen::Waarden()}};
        const QList<Parameter> zonneboog{{QStringLiteral("houses"), ZodxZonneboogHuizen::Waarden()}};

        QHash<QString, QList<Parameter>> h;
        h.insert(QStringLiteral("primary-direction"), primaireDirectie);
        for (const auto& type : {QStringLiteral("secondary-progression"), QStringLiteral("tertiary-progression"),
                                 QStringLiteral("minor-progression"), QStringLiteral("sidereal-minor-progression")})
            h.insert(type, progressie);
        h.insert(QStringLiteral("composite"), composiet);
        h.insert(QStringLiteral("group-composite"), composiet);
        h.insert(QStringLiteral("solar-arc"), zonneboog);
        return h;
    }();
    return perType;
}

} // namespace

const QList<Parameter>& ZodxRekenparameters::VoorType(const std::optional<QString>& type)
{
    // Every derived chart looks its type up, most of them twice; the few types
    // are compared in turn through views kept side by side, which passes over
    // most by their length and costs less than hashing the type.
    using Type = std::pair<QStringView, const QList<Parameter>*>;
    // The views and pointers refer into the map of PerType, which must therefore never change
    // after this table is built. The hash decides the order of the entries, which does no harm
    // because each type occurs once.
    static const std::vector<Type> typen = [] {
        std::vector<Type> lijst;
        for (auto it = PerType().cbegin(); it != PerType().cend(); ++it)
            lijst.emplace_back(it.key(), &it.value());
        return lijst;
    }();
    // The result is a reference, so the empty list has to outlive the call.
    static const QList<Parameter> geen;
    if (!type)
        return geen;
    const QStringView gezocht(*type);
    const auto gevonden =
        std::find_if(typen.begin(), typen.end(), [&](const Type& kandidaat) { return kandidaat.first == gezocht; });
    return gevonden == typen.end() ? geen : *gevonden->second;
}

const Parameter& ZodxRekenparameters::Anker()
{
    static const Parameter anker{QStringLiteral("houseAnchor"), ZodxComposietAnkers::Waarden()};
    return anker;
}

bool ZodxRekenparameters::Gebruikt(const std::optional<QString>& type, const ZodxTekstMap* parameters,
                                   QStringView sleutel)
{
    // The only rule that looks at the chart type. The others go by key and values alone, so
    // "latitude" with method "campanus" and aspects "mundane" gives false for any type.
    if (sleutel == Anker().Sleutel)
        return GebruiktAnker(type, parameters);
    // The rotation methods take no choice of aspects.
    if (sleutel == u"aspects")
        return !ZodxDirectieMethoden::IsRotatie(Lees(parameters, u"method"));
    // A classical method that directs in mundo takes no latitude option.
    if (sleutel == u"latitude")
        return !(ZodxDirectieMethoden::IsKlassiek(Lees(parameters, u"method"))
                 && Lees(parameters, u"aspects") == QStringLiteral("mundane"));
    // Keys without a rule always matter, unknown ones included.
    return true;
}

bool ZodxRekenparameters::GebruiktAnker(const std::optional<QString>& type, const ZodxTekstMap* parameters)
{
    // An absent type differs from both names and so ends here as well.
    if (!parameters || (type != QStringLiteral("composite") && type != QStringLiteral("group-composite")))
        return false;
    return Lees(parameters, u"houses") == QStringLiteral("cusp-midpoints");
}

} // namespace Kern

