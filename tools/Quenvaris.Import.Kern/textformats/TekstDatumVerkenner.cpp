/*
 * Works out whether the dates in a column put the day, the month or the year first. Verken drops
 * blank samples and checks whether all the others can be read without knowing an order. If not,
 * BepaalZekerheid strikes out the orders that the samples contradict, and Vertaal reads the
 * samples in each of the three orders, so that someone can compare the readings and confirm one.
 */
#include "textformats/TekstDatumVerkenner.h"

#include "basis/Fouten.h"
#include "basis/TekstRegels.h"
#include "textformats/TekstBronVerkenner.h"
#include "textformats/TekstDatumWaarden.h"
#include "textformats/TekstGetallen.h"
#include "textformats/TekstPatronen.h"

#include <algorithm>
#include <array>

namespace Kern {

namespace {

// Also the order in which the proposals appear in the result.
constexpr std::array<TekstDatumVolgorde, 3> AlleVolgorden{
    TekstDatumVolgorde::DagMaandJaar, TekstDatumVolgorde::MaandDagJaar, TekstDatumVolgorde::JaarMaandDag};

// A sample is judged by its start: no date is longer, and the patterns search
// the whole text they are given.
QStringView Begin(const QString& sample) noexcept
{
    return TekstBronVerkenner::Steekproef(sample);
}

bool IsZonderVolgordeLeesbaar(const QString& sample)
{
    DatumTijd datum;
    const QStringView begin = Begin(sample);
    return TekstDatumWaarden::ProbeerMetMaandnaam(begin, datum) || TekstDatumWaarden::ProbeerIso(begin, datum);
}

} // namespace

TekstDatumKolomVerkenning TekstDatumVerkenner::Verken(const Reeks<QString>& steekproefWaarden)
{
    if (steekproefWaarden.IsAfwezig())
        throw ArgumentNullFout(QStringLiteral("steekproefWaarden"));
    QStringList samples;
    for (const QString& waarde : steekproefWaarden) {
        if (!TekstRegels::IsLeegOfWit(waarde))
            samples.append(waarde);
    }

    TekstDatumKolomVerkenning verkenning;
    // The check for emptiness is needed because all_of is true for an empty range, and a column
    // without values would pass as unambiguous. A single sample that needs an order sends the
    // whole column to the elimination.
    if (!samples.isEmpty() && std::all_of(samples.begin(), samples.end(), IsZonderVolgordeLeesbaar)) {
        verkenning.MoetBevestigen = false;
        verkenning.Zekerheid = TekstDatumZekerheid::Ondubbelzinnig;
        // The order has no influence on these samples, each of which is readable without one, so
        // no proposals are added.
        verkenning.VoorgesteldeVolgorde = TekstDatumVolgorde::DagMaandJaar;
        return verkenning;
    }
    const auto [zekerheid, over] = BepaalZekerheid(samples);
    verkenning.MoetBevestigen = true;
    verkenning.Zekerheid = zekerheid;
    // Day first is the fallback both when several orders remain and when none does.
    verkenning.VoorgesteldeVolgorde = over.size() == 1 ? over.front() : TekstDatumVolgorde::DagMaandJaar;
    for (TekstDatumVolgorde volgorde : AlleVolgorden)
        verkenning.Voorstellen.push_back(TekstDatumVolgordeVoorstel{volgorde, Vertaal(samples, volgorde)});
    return verkenning;
}

std::pair<TekstDatumZekerheid, std::vector<TekstDatumVolgorde>>
TekstDatumVerkenner::BepaalZekerheid(const QStringList& samples)
{
    // The flags only ever go from true to false, so the sequence of the samples does not matter.
    // 25/12/1975 leaves only day first; 03/04/1981 leaves day first and month first; 25/12/1975
    // together with 12/25/1975 leaves none.
    bool dmj = true, mdj = true, jmd = true;
    for (const QString& sample : samples) {
        const QRegularExpressionMatch treffer = TekstPatronen::DrieGetallenPatroon().match(Begin(sample));
        if (!treffer.hasMatch())
            continue;
        const std::optional<int> a = TekstGetallen::Groep(treffer, u"a");
        const std::optional<int> b = TekstGetallen::Groep(treffer, u"b");
        const std::optional<int> c = TekstGetallen::Groep(treffer, u"c");
        // Digits of another script make the sample unreadable in every order.
        if (!a || !b || !c)
            continue;
        // A small first number with a last number of four digits puts the year at the end.
        if (*a < 1000 && *c >= 1000)
            jmd = false;
        if (*b < 1 || *b > 12)
            dmj = false;
        if (*a < 1 || *a > 12)
            mdj = false;
    }
    std::vector<TekstDatumVolgorde> over;
    if (dmj)
        over.push_back(TekstDatumVolgorde::DagMaandJaar);
    if (mdj)
        over.push_back(TekstDatumVolgorde::MaandDagJaar);
    if (jmd)
        over.push_back(TekstDatumVolgorde::JaarMaandDag);
    const TekstDatumZekerheid zekerheid =
        over.size() == 1 ? TekstDatumZekerheid::EenVolgordeOvergebleven : TekstDatumZekerheid::NietTeBepalen;
    return {zekerheid, over};
}

std::vector<TekstDatumVoorbeeld> TekstDatumVerkenner::Vertaal(const QStringList& samples, TekstDatumVolgorde volgorde)
{
    std::vector<TekstDatumVoorbeeld> voorbeelden;
    voorbeelden.reserve(static_cast<std::size_t>(samples.size()));
    for (const QString& sample : samples) {
        if (TekstRegels::IsLeegOfWit(sample))
            continue;
        DatumTijd datum;
        std::optional<DatumTijd> gelezen;
        // An unreadable sample keeps its place with an empty reading, so the lists of the three
        // orders line up row by row.
        if (TekstDatumWaarden::Probeer(Begin(sample), volgorde, datum))
            gelezen = datum;
        // The whole sample is stored, although only its start was read.
        voorbeelden.push_back(TekstDatumVoorbeeld{sample, gelezen});
    }
    return voorbeelden;
}

} // namespace Kern
