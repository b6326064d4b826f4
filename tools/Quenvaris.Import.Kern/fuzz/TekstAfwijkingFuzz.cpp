// Fuzz entry point of the UTC offset parser. It may refuse, never throw; a
// refusal gives zero, an offset stays below 15 hours either way (hour 14 takes
// any minutes), reversing only changes its sign, and an offset of whole seconds
// written back as +hh:mm:ss reads as the same offset.

#include "basis/Duur.h"
#include "textformats/TekstTijdzoneWaarden.h"

#include "FuzzHulp.h"

using namespace Kern;
using namespace Kern::Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    if (grootte < 1 || grootte > 4096)
        return 0;
    const QString cel = Cel(data, grootte);
    Duur afwijking(Duur::TicksPerUur);
    const bool gelezen = TekstTijdzoneWaarden::Probeer(cel, false, afwijking);
    Duur omgekeerd(Duur::TicksPerUur);
    Eis(TekstTijdzoneWaarden::Probeer(cel, true, omgekeerd) == gelezen, "omkeren verandert niet wat leesbaar is");
    Duur los;
    const bool uurMinuut = TekstTijdzoneWaarden::ProbeerUurMinuut(cel, los);
    Eis(uurMinuut || los == Duur::Nul(), "een geweigerd uur en minuut is nul");
    const bool decimaal = TekstTijdzoneWaarden::ProbeerDecimaalUur(cel, los);
    Eis(decimaal || los == Duur::Nul(), "een geweigerd decimaal uur is nul");
    Eis((uurMinuut || decimaal) == gelezen, "het geheel leest wat een van de vormen leest");
    if (!gelezen) {
        Eis(afwijking == Duur::Nul() && omgekeerd == Duur::Nul(), "een geweigerde afwijking is nul");
        return 0;
    }
    Eis(omgekeerd == -afwijking, "omkeren keert het teken");
    const qint64 grens = 15 * Duur::TicksPerUur;
    Eis(afwijking.Ticks() > -grens && afwijking.Ticks() < grens, "minder dan 15 uur");
    if (afwijking.Ticks() % Duur::TicksPerSeconde == 0) {
        const qint64 seconden = afwijking.Ticks() / Duur::TicksPerSeconde;
        const qint64 omvang = seconden < 0 ? -seconden : seconden;
        const QString tekst = QStringLiteral("%1%2:%3:%4")
                                  .arg(QChar(seconden < 0 ? u'-' : u'+'))
                                  .arg(omvang / 3600, 2, 10, QChar(u'0'))
                                  .arg(omvang / 60 % 60, 2, 10, QChar(u'0'))
                                  .arg(omvang % 60, 2, 10, QChar(u'0'));
        Duur terug;
        Eis(TekstTijdzoneWaarden::Probeer(tekst, false, terug) && terug == afwijking, "een afwijking leest terug");
    }
    return 0;
}
