#include "exchange/ZodxChartType.h"

#include "basis/TekstRegels.h"

#include <algorithm>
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

constexpr size_t AantalTypen = 25;

const std::array<Type, AantalTypen>& Tabel()
{
    const QString richtingEnLeeftijd[] = {QStringLiteral("direction"), QStringLiteral("age")};
    const QStringList progressie(std::begin(richtingEnLeeftijd), std::end(richtingEnLeeftijd));
    static const std::array<Type, AantalTypen> tabel{{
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

// The position of a key in the table, or -1. Every derived chart looks its
// type up, and most keys differ from it in length and are passed over
// without reading their text, which costs less than hashing the type.
qsizetype Plek(QStringView sleutel)
{
    const auto& tabel = Tabel();
    const auto gevonden = std::find_if(tabel.begin(), tabel.end(), [&](const Type& kandidaat) {
        return TekstRegels::GelijkOrdinaal(kandidaat.sleutel, sleutel);
    });
    return gevonden == tabel.end() ? -1 : gevonden - tabel.begin();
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
    const qsizetype plek = Plek(*sleutel);
    return plek < 0 ? std::nullopt : Tabel()[static_cast<size_t>(plek)].soort;
}

const QStringList& ZodxChartType::BepalendeParameters(const std::optional<QString>& type)
{
    static const QStringList geen;
    if (!type)
        return geen;
    const qsizetype plek = Plek(*type);
    return plek < 0 ? geen : Tabel()[static_cast<size_t>(plek)].bepalend;
}

} // namespace Kern
