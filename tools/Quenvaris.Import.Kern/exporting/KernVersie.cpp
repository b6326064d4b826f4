/*
 * Reduces the build's dotted version text to three plain numbers, giving Onbekend as a whole
 * rather than a partly parsed result.
 */
#include "exporting/KernVersie.h"

#include "KernVersieWaarden.h"

#include <QList>

namespace Kern {

QString KernVersie::Tekst()
{
    return DrieDelen(QStringLiteral(QV_KERN_VERSIE));
}

QString KernVersie::DrieDelen(QStringView versie)
{
    const QList<QStringView> delen = versie.split(u'.');
    if (delen.size() < 3)
        return Onbekend;
    QString tekst;
    for (qsizetype i = 0; i < 3; ++i) {
        const QStringView deel = delen[i];
        bool getal = !deel.isEmpty();
        // Digits are checked one by one because toULongLong alone would also accept a sign, as in
        // "+1".
        for (const QChar teken : deel)
            getal = getal && teken >= u'0' && teken <= u'9';
        if (!getal)
            return Onbekend;
        // Written back as the number it is, so "01" reads as 1 like any version.
        if (i > 0)
            tekst += u'.';
        // A component of digits only can still overflow 64 bits; toULongLong then sets getal to
        // false.
        tekst += QString::number(deel.toULongLong(&getal));
        if (!getal)
            return Onbekend;
    }
    return tekst;
}

} // namespace Kern
