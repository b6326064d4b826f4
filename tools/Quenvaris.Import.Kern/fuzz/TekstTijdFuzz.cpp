// Fuzz entry point of the time parser. It may refuse, never throw; a refusal
// gives zero, a time lies from midnight up to 24:59:59 (hour 24 reaches into
// the next day), and a time read is written back as hh:mm:ss and reads as the
// same time.

#include "basis/Duur.h"
#include "textformats/TekstTijdWaarden.h"

#include "FuzzHulp.h"

using namespace Kern;
using namespace Kern::Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    if (grootte < 1 || grootte > 4096)
        return 0;
    const QString cel = Cel(data, grootte);
    Duur tijd(Duur::TicksPerUur);
    if (!TekstTijdWaarden::Probeer(cel, tijd)) {
        Eis(tijd == Duur::Nul(), "een geweigerde tijd is nul");
        return 0;
    }
    Eis(tijd.Ticks() >= 0 && tijd.Ticks() < Duur::TicksPerDag + Duur::TicksPerUur, "een tijd ligt voor 25:00");
    if (tijd.Ticks() % Duur::TicksPerSeconde == 0) {
        const qint64 seconden = tijd.Ticks() / Duur::TicksPerSeconde;
        const QString tekst = QStringLiteral("%1:%2:%3")
                                  .arg(seconden / 3600, 2, 10, QChar(u'0'))
                                  .arg(seconden / 60 % 60, 2, 10, QChar(u'0'))
                                  .arg(seconden % 60, 2, 10, QChar(u'0'));
        Duur terug;
        Eis(TekstTijdWaarden::Probeer(tekst, terug) && terug == tijd, "een tijd leest terug");
    }
    return 0;
}
