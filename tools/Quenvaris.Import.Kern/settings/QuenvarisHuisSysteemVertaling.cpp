/*
 * Ties each house system's name and exchange key together by its number. The name table and the
 * key list both follow the enum's order, so a change to one needs the same change at the same
 * position in the other. Reading accepts names and numbers, not keys: "whole-sign" is refused
 * where "WholeSign" is read.
 */
#include "settings/QuenvarisHuisSysteemVertaling.h"

#include "basis/Fouten.h"

#include <array>

namespace Kern {

namespace {

// The members' own names, indexed by their numbers.
constexpr std::array<QStringView, AantalQuenvarisHuisSystemen> Namen{
    u"Placidus", u"Koch",     u"WholeSign",   u"Equal",     u"Campanus",  u"Regiomontanus",
    u"Porphyry", u"Alcabitius", u"Morinus",   u"Meridian",  u"Azimuthal", u"Polich_Page",
    u"Krusinski", u"Pullen_SD", u"Pullen_SR", u"Sripati",
};

} // namespace

QString QuenvarisHuisSysteemVertaling::SleutelVoor(QuenvarisHuisSysteem systeem)
{
    const auto nummer = static_cast<qint32>(systeem);
    // A cast can put any 32-bit number in the enum, so the range is checked before it indexes the
    // list.
    if (nummer < 0 || nummer >= AantalQuenvarisHuisSystemen)
        throw ArgumentBuitenBereikFout(QStringLiteral("systeem"),
                                       QStringLiteral("Onbekend huizensysteem: %1").arg(nummer));
    return Sleutels()[nummer];
}

const QStringList& QuenvarisHuisSysteemVertaling::Sleutels()
{
    // Built once, at the first call, so the returned reference stays valid after the call.
    static const QStringList waarden{
        QStringLiteral("placidus"),
        QStringLiteral("koch"),
        QStringLiteral("whole-sign"),
        QStringLiteral("equal"),
        QStringLiteral("campanus"),
        QStringLiteral("regiomontanus"),
        QStringLiteral("porphyry"),
        QStringLiteral("alcabitius"),
        QStringLiteral("morinus"),
        QStringLiteral("meridian"),
        QStringLiteral("azimuthal"),
        QStringLiteral("polich-page"),
        QStringLiteral("krusinski"),
        QStringLiteral("pullen-sd"),
        QStringLiteral("pullen-sr"),
        QStringLiteral("sripati"),
    };
    return waarden;
}

std::optional<QuenvarisHuisSysteem> QuenvarisHuisSysteemVertaling::Lees(QStringView tekst)
{
    const QStringView kern = tekst.trimmed();
    if (kern.isEmpty())
        return std::nullopt;
    // A leading digit or sign settles that the text is a number: "+2" gives WholeSign, while "1.0"
    // and "0x1" fail in toInt and are never tried as names.
    if (kern.front().isDigit() || kern.front() == u'-' || kern.front() == u'+') {
        bool ok = false;
        const qint32 nummer = kern.toInt(&ok);
        if (!ok || nummer < 0 || nummer >= AantalQuenvarisHuisSystemen)
            return std::nullopt;
        return static_cast<QuenvarisHuisSysteem>(nummer);
    }
    for (qsizetype i = 0; i < AantalQuenvarisHuisSystemen; ++i) {
        if (kern.compare(Namen[i], Qt::CaseInsensitive) == 0)
            return static_cast<QuenvarisHuisSysteem>(i);
    }
    return std::nullopt;
}

} // namespace Kern
