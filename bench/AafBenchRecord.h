#pragma once

// Record n of a generated AAF file, shared by the benchmarks that read one. The
// values vary from record to record so that the parser takes its branches:
// dates before 1582 (Julian), times with and without seconds, both hemispheres,
// local mean time, notes and non-ASCII names.

#include <QByteArray>
#include <QChar>
#include <QString>

namespace Kern::Bench {

inline QByteArray AafRecord(qint32 n)
{
    const int jaar = n % 10 == 0 ? 1400 + n % 180 : 1900 + n % 120;
    const QString naam = QStringLiteral("Achternaam%1,Voornaam%2").arg(n % 7919).arg(n % 997);
    QString record = QStringLiteral("#A93:%1,*,%2.%3.%4,%5:%6,Plaats%7,NL\n")
                         .arg(naam)
                         .arg(1 + n % 28)
                         .arg(1 + n % 12)
                         .arg(jaar)
                         .arg(n % 24)
                         .arg(n % 60, 2, 10, QChar(u'0'))
                         .arg(n % 503);
    record += QStringLiteral("#B93:*,%1%2%3,%4%5%6,%7,0\n")
                  .arg(n % 80)
                  .arg(QChar(n % 3 ? u'n' : u's'))
                  .arg(n % 60, 2, 10, QChar(u'0'))
                  .arg(n % 170)
                  .arg(QChar(n % 2 ? u'e' : u'w'))
                  .arg((n * 7) % 60, 2, 10, QChar(u'0'))
                  .arg(n % 7 == 0 ? QStringLiteral("LMT") : QStringLiteral("%1he").arg(n % 3));
    if (n % 4 == 0)
        record += QStringLiteral("#COM:Geboren thuis, notitie %1 \u00E9\u00E8\n").arg(n);
    return record.toLatin1();
}

} // namespace Kern::Bench
