#pragma once

#include <QChar>
#include <QRegularExpression>
#include <QString>

namespace Kern {

// The fixed expressions that read the cells of a text source. Each is compiled
// once, case-sensitive, with \d and \s in their Unicode meaning (any decimal
// digit, any white space); groups are read by name. Patterns without ^ and $ are
// searched anywhere in the cell and the first match counts. A shared instance may
// be used from any thread.
class TekstPatronen {
public:
    // [+-]digits with an optional decimal part after a point or a comma.
    static const QRegularExpression& GeheelGetalPatroon();
    // Packed degrees, minutes and seconds: teken, cijfers (6 or 7), letter.
    static const QRegularExpression& DdmmssPatroon();
    // Day, month name, year: dag, maand, jaar.
    static const QRegularExpression& MaandnaamEerstPatroon();
    // Month name, day, year: maand, dag, jaar.
    static const QRegularExpression& DagEerstPatroon();
    // jaar-maand-dag.
    static const QRegularExpression& IsoPatroon();
    // Three numbers a, b, c separated by / - or .
    static const QRegularExpression& DrieGetallenPatroon();
    // uur:minuut[:seconde] with an optional ampm.
    static const QRegularExpression& TijdPatroon();
    // uur and minuut written together, with an optional ampm letter.
    static const QRegularExpression& AaneengeschrevenTijdPatroon();
    // [teken]uur[:minuut[:seconde]].
    static const QRegularExpression& UurMinuutPatroon();

    // Degrees, minutes and seconds with a hemisphere letter before, between or after
    // (groups letterVoor, graad, letterTussen, minuut, seconde, letterNa), for the
    // positive and negative letter of one axis; built once per pair and kept.
    static QRegularExpression GraadMinuutLetterPatroon(QChar positief, QChar negatief);
    static QString MaakGraadMinuutLetterPatroon(QChar positief, QChar negatief);
};

} // namespace Kern
