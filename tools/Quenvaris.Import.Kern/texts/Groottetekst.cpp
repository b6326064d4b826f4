/*
 * Writes a byte count in a readable unit: it divides by 1024 until the number is small enough or
 * the units run out, then formats it in the given locale. For example, 1536 gives 1.5 and the
 * second unit.
 */
#include "texts/Groottetekst.h"

#include "basis/Fouten.h"

namespace Kern {

const QStringList& Groottetekst::Eenheden()
{
    static const QStringList eenheden{QStringLiteral("B"), QStringLiteral("KiB"), QStringLiteral("MiB"),
                                      QStringLiteral("GiB"), QStringLiteral("TiB")};
    return eenheden;
}

const QStringList& Groottetekst::FranseEenheden()
{
    static const QStringList eenheden{QStringLiteral("o"), QStringLiteral("Kio"), QStringLiteral("Mio"),
                                      QStringLiteral("Gio"), QStringLiteral("Tio")};
    return eenheden;
}

QString Groottetekst::Formatteer(qint64 bytes, const QLocale& cultuur, const std::optional<QStringList>& eenheden)
{
    const QStringList& lijst = eenheden ? *eenheden : Eenheden();
    if (lijst.isEmpty())
        throw ArgumentFout(QStringLiteral("eenheden"), QStringLiteral("Er is geen eenheid om in te schrijven."));

    QLocale zonderGroepen = cultuur;
    // Set on a copy, so the caller's locale keeps its grouping.
    zonderGroepen.setNumberOptions(QLocale::OmitGroupSeparator);

    double x = static_cast<double>(bytes);
    qsizetype i = 0;
    // Stopping at the last index keeps lijst.at(i) within range. A negative size never enters the
    // loop and stays in the first unit.
    while (x >= 1024.0 && i < lijst.size() - 1) {
        x /= 1024.0;
        ++i;
    }
    // Uses the original integer, so no decimal appears.
    if (i == 0)
        return zonderGroepen.toString(bytes) + u' ' + lijst.first();

    // At most one decimal, and none when it rounds to a whole number, so that
    // 1023.999 KiB reads as 1024 KiB.
    QString getal = zonderGroepen.toString(x, 'f', 1);
    // Built from the locale, because the separator may be a comma: "2,0" becomes "2".
    const QString nulDecimaal = zonderGroepen.decimalPoint() + zonderGroepen.zeroDigit();
    if (getal.endsWith(nulDecimaal))
        getal.chop(nulDecimaal.size());
    return getal + u' ' + lijst.at(i);
}

} // namespace Kern
