// Fuzz entry point of the coordinate parser: a cell read as latitude and as
// longitude, each way of reading as well as the whole. It may refuse, never
// throw; a refusal gives 0, a value lies within its range, and reversing the
// sign changes only the plain decimal form.

#include "textformats/TekstCoordinaatWaarden.h"

#include "FuzzHulp.h"

#include <cmath>

using namespace Kern;
using namespace Kern::Fuzz;

namespace {

void Geldig(bool gelezen, double waarde, double grootste, const char* wat)
{
    Eis(gelezen ? std::isfinite(waarde) && std::abs(waarde) <= grootste : waarde == 0, wat);
}

void Controleer(const QString& cel, QChar positief, QChar negatief, double grootste)
{
    double waarde = 1;
    const bool gelezen = TekstCoordinaatWaarden::Probeer(cel, positief, negatief, grootste, false, waarde);
    Geldig(gelezen, waarde, grootste, "een coordinaat binnen haar bereik, of 0");
    double omgekeerd = 1;
    Eis(TekstCoordinaatWaarden::Probeer(cel, positief, negatief, grootste, true, omgekeerd) == gelezen,
        "omkeren verandert niet of een cel leesbaar is");
    Eis(omgekeerd == waarde || omgekeerd == -waarde, "omkeren verandert hoogstens het teken");

    double los = 1;
    bool decimaal = TekstCoordinaatWaarden::ProbeerDecimaleGraden(cel, grootste, los);
    Geldig(decimaal, los, grootste, "decimale graden binnen het bereik, of 0");
    const bool graadMinuut = TekstCoordinaatWaarden::ProbeerGraadMinuutLetter(cel, positief, negatief, grootste, los);
    Geldig(graadMinuut, los, grootste, "graden en minuten binnen het bereik, of 0");
    const bool ddmmss = TekstCoordinaatWaarden::ProbeerDdmmss(cel, positief, negatief, grootste, los);
    Geldig(ddmmss, los, grootste, "DDMMSS binnen het bereik, of 0");
    Eis(gelezen == (graadMinuut || ddmmss || decimaal), "het geheel leest wat een van de vormen leest");
    if (graadMinuut || ddmmss) {
        Eis(omgekeerd == waarde, "een vorm met letter of teken wordt niet omgekeerd");
    } else if (gelezen) {
        Eis(omgekeerd == -waarde, "alleen de decimale vorm wordt omgekeerd");
        // What the decimal form read, written with twelve decimals, reads back.
        double terug = 1;
        Eis(TekstCoordinaatWaarden::ProbeerDecimaleGraden(QString::number(waarde, 'f', 12), grootste, terug)
                && std::abs(terug - waarde) < 1e-9,
            "een decimale waarde leest terug");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    if (grootte < 1 || grootte > 4096)
        return 0;
    const QString cel = Cel(data, grootte);
    Controleer(cel, u'N', u'S', 90);
    Controleer(cel, u'E', u'W', 180);
    return 0;
}
