#include "exchange/ZodxChartType.h"

#include <array>
#include <utility>

namespace Kern {

namespace {

using S = BronHoroscoopSoort;

// Every type key in the format's order, with its chart kind where it has one.
const std::array<std::pair<QString, std::optional<S>>, 25>& Tabel()
{
    static const std::array<std::pair<QString, std::optional<S>>, 25> tabel{{
        {QStringLiteral("solar-return"), S::Solaar},
        {QStringLiteral("lunar-return"), S::Lunaar},
        {QStringLiteral("ingress"), S::Ingres},
        {QStringLiteral("harmonic"), S::Harmonisch},
        {QStringLiteral("primary-direction"), S::PrimaireDirecties},
        {QStringLiteral("secondary-progression"), S::SecundaireDirecties},
        {QStringLiteral("solar-arc"), S::ZonneboogDirecties},
        {QStringLiteral("transit"), S::Transit},
        {QStringLiteral("synastry"), S::Synastrie},
        {QStringLiteral("composite"), S::Composiet},
        {QStringLiteral("horary"), S::Uurhoek},
        {QStringLiteral("mundane"), S::Mundaan},
        {QStringLiteral("davison"), S::Combine},
        {QStringLiteral("tertiary-progression"), S::TertiaireDirecties},
        // The main program's minus-one direction is the sidereal variant; the plain
        // minor progression has no kind there.
        {QStringLiteral("minor-progression"), std::nullopt},
        {QStringLiteral("sidereal-minor-progression"), S::MinEenDirectie},
        {QStringLiteral("prenatal-syzygy"), S::PrenataleSyzygie},
        {QStringLiteral("prenatal-lunation"), S::PrenataleLunatie},
        {QStringLiteral("prenatal-eclipse"), S::PrenataleEclips},
        {QStringLiteral("relocation"), std::nullopt},
        {QStringLiteral("planet-return"), std::nullopt},
        {QStringLiteral("group-composite"), std::nullopt},
        {QStringLiteral("electional"), std::nullopt},
        {QStringLiteral("life-event"), std::nullopt},
        {QStringLiteral("profection"), std::nullopt},
    }};
    return tabel;
}

} // namespace

const QStringList& ZodxChartType::Waarden()
{
    static const QStringList waarden = [] {
        QStringList lijst;
        for (const auto& [sleutel, soort] : Tabel())
            lijst.append(sleutel);
        return lijst;
    }();
    return waarden;
}

const std::map<BronHoroscoopSoort, QString>& ZodxChartType::SleutelPerSoort()
{
    static const std::map<BronHoroscoopSoort, QString> map = [] {
        std::map<BronHoroscoopSoort, QString> m;
        for (const auto& [sleutel, soort] : Tabel())
            if (soort)
                m.emplace(*soort, sleutel);
        return m;
    }();
    return map;
}

const QHash<QString, BronHoroscoopSoort>& ZodxChartType::SoortPerSleutel()
{
    static const QHash<QString, BronHoroscoopSoort> map = [] {
        QHash<QString, BronHoroscoopSoort> m;
        for (const auto& [sleutel, soort] : Tabel())
            if (soort)
                m.insert(sleutel, *soort);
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

} // namespace Kern
