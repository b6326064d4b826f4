// Fuzz entry point of the date parser: a cell read with each numeric order and
// without one. It may refuse, never throw; a refusal gives the empty date, a
// date lies in years 1 to 9999 at midnight, and a date read is written back in
// each form it can take and reads as the same date.

#include "basis/DatumTijd.h"
#include "textformats/TekstDatumWaarden.h"

#include "FuzzHulp.h"

#include <optional>

using namespace Kern;
using namespace Kern::Fuzz;

namespace {

constexpr TekstDatumVolgorde Volgorden[] = {TekstDatumVolgorde::DagMaandJaar, TekstDatumVolgorde::MaandDagJaar,
                                            TekstDatumVolgorde::JaarMaandDag};

const char16_t* const EngelseMaanden[] = {u"January", u"February", u"March",     u"April",   u"May",      u"June",
                                          u"July",    u"August",   u"September", u"October", u"November", u"December"};

QString Numeriek(const DatumTijd& d, TekstDatumVolgorde volgorde)
{
    const QString dag = QString::number(d.Dag());
    const QString maand = QString::number(d.Maand());
    const QString jaar = QStringLiteral("%1").arg(d.Jaar(), 4, 10, QChar(u'0'));
    switch (volgorde) {
    case TekstDatumVolgorde::DagMaandJaar:
        return dag + u'/' + maand + u'/' + jaar;
    case TekstDatumVolgorde::MaandDagJaar:
        return maand + u'/' + dag + u'/' + jaar;
    default:
        return jaar + u'/' + maand + u'/' + dag;
    }
}

void Controleer(const QString& cel, std::optional<TekstDatumVolgorde> volgorde)
{
    DatumTijd datum(2000, 1, 1);
    if (!TekstDatumWaarden::Probeer(cel, volgorde, datum)) {
        Eis(datum == DatumTijd(), "een geweigerde datum is de lege datum");
        return;
    }
    Eis(datum.Jaar() >= 1 && datum.Jaar() <= 9999, "een datum in de jaren 1 tot 9999");
    Eis(datum.TijdVanDeDag() == Duur::Nul(), "een datum valt op middernacht");

    DatumTijd terug;
    const QString metNaam = QString::number(datum.Dag()) + u' ' + QString::fromUtf16(EngelseMaanden[datum.Maand() - 1])
        + u' ' + QStringLiteral("%1").arg(datum.Jaar(), 4, 10, QChar(u'0'));
    Eis(TekstDatumWaarden::ProbeerMetMaandnaam(metNaam, terug) && terug == datum, "met maandnaam leest terug");
    // Years below 100 written as numbers get a century, so only later years
    // come back unchanged from the numeric form.
    if (datum.Jaar() >= 100) {
        for (TekstDatumVolgorde andere : Volgorden)
            Eis(TekstDatumWaarden::ProbeerNumeriekMetVolgorde(Numeriek(datum, andere), andere, terug)
                    && terug == datum,
                "de numerieke vorm leest terug");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    if (grootte < 1 || grootte > 4096)
        return 0;
    const QString cel = Cel(data, grootte);
    Controleer(cel, std::nullopt);
    for (TekstDatumVolgorde volgorde : Volgorden)
        Controleer(cel, volgorde);
    DatumTijd datum(2000, 1, 1);
    TekstDatumWaarden::Maand(cel);
    if (!TekstDatumWaarden::ProbeerIso(cel, datum))
        Eis(datum == DatumTijd(), "een geweigerde ISO-datum is de lege datum");
    return 0;
}
