#include "exchange/ZodxChartType.h"

#include <array>
#include <iterator>
#include <utility>

namespace Kern {

namespace {

using S = BronHoroscoopSoort;

// Every type key in the format's order, with its chart kind where it has one
// and the parameters that say which chart of that type is meant.
struct Type {
    QString sleutel;
    std::optional<S> soort;
    QStringList bepalend;
};

const std::array<Type, 25>& Tabel()
{
    const QString richtingEnLeeftijd[] = {QStringLiteral("direction"), QStringLiteral("age")};
    const QStringList progressie(std::begin(richtingEnLeeftijd), std::end(richtingEnLeeftijd));
    static const std::array<Type, 25> tabel{{
        {QStringLiteral("solar-return"), S::Solaar, {}},
        {QStringLiteral("lunar-return"), S::Lunaar, {}},
        {QStringLiteral("ingress"), S::Ingres, {QStringLiteral("point")}},
        {QStringLiteral("harmonic"), S::Harmonisch, {QStringLiteral("number")}},
        {QStringLiteral("primary-direction"), S::PrimaireDirecties, progressie},
        {QStringLiteral("secondary-progression"), S::SecundaireDirecties, progressie},
        {QStringLiteral("solar-arc"), S::ZonneboogDirecties, progressie},
        {QStringLiteral("transit"), S::Transit, {}},
        {QStringLiteral("synastry"), S::Synastrie, {}},
        {QStringLiteral("composite"), S::Composiet, {}},
        {QStringLiteral("horary"), S::Uurhoek, {}},
        {QStringLiteral("mundane"), S::Mundaan, {}},
        {QStringLiteral("davison"), S::Combine, {}},
        {QStringLiteral("tertiary-progression"), S::TertiaireDirecties, progressie},
        // The main program's minus-one direction is the sidereal variant; the plain
        // minor progression has no kind there.
        {QStringLiteral("minor-progression"), std::nullopt, progressie},
        {QStringLiteral("sidereal-minor-progression"), S::MinEenDirectie, progressie},
        {QStringLiteral("prenatal-syzygy"), S::PrenataleSyzygie, {}},
        {QStringLiteral("prenatal-lunation"), S::PrenataleLunatie, {}},
        {QStringLiteral("prenatal-eclipse"), S::PrenataleEclips, {}},
        {QStringLiteral("relocation"), std::nullopt, {}},
        {QStringLiteral("planet-return"), std::nullopt, {QStringLiteral("body")}},
        {QStringLiteral("group-composite"), std::nullopt, {}},
        {QStringLiteral("electional"), std::nullopt, {}},
        {QStringLiteral("life-event"), std::nullopt, {}},
        {QStringLiteral("profection"), std::nullopt, {QStringLiteral("age")}},
    }};
    return tabel;
}

} // namespace

const QStringList& ZodxChartType::Waarden()
{
    static const QStringList waarden = [] {
        QStringList lijst;
        for (const auto& type : Tabel())
            lijst.append(type.sleutel);
        return lijst;
    }();
    return waarden;
}

const std::map<BronHoroscoopSoort, QString>& ZodxChartType::SleutelPerSoort()
{
    static const std::map<BronHoroscoopSoort, QString> map = [] {
        std::map<BronHoroscoopSoort, QString> m;
        for (const auto& type : Tabel())
            if (type.soort)
                m.emplace(*type.soort, type.sleutel);
        return m;
    }();
    return map;
}

const QHash<QString, BronHoroscoopSoort>& ZodxChartType::SoortPerSleutel()
{
    static const QHash<QString, BronHoroscoopSoort> map = [] {
        QHash<QString, BronHoroscoopSoort> m;
        for (const auto& type : Tabel())
            if (type.soort)
                m.insert(type.sleutel, *type.soort);
        return m;
    }();
    return map;
}

std::optional<BronHoroscoopSoort> ZodxChartType::SoortVoor(const std::optional<QString>& sleutel)
{
    if (!sleutel)
        return std::nullopt;
    const auto& map = SoortPerSleutel();
    const auto gevonden = map.constFind(*sleutel);
    if (gevonden == map.cend())
        return std::nullopt;
    return *gevonden;
}

const QStringList& ZodxChartType::BepalendeParameters(const std::optional<QString>& type)
{
    static const QHash<QString, QStringList> perType = [] {
        QHash<QString, QStringList> m;
        for (const auto& t : Tabel())
            m.insert(t.sleutel, t.bepalend);
        return m;
    }();
    static const QStringList geen;
    if (!type)
        return geen;
    const auto gevonden = perType.constFind(*type);
    return gevonden == perType.cend() ? geen : *gevonden;
}

} // namespace Kern
