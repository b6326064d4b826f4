/*
 * Holds the regular expressions with which cell texts are split into named groups. The fixed
 * patterns are compiled once, at first use, and shared by reference; those that depend on two
 * direction letters are built on request and cached per pair. They check only the shape of a text,
 * so ranges such as month 13 are left to the code that reads the groups.
 */
#include "textformats/TekstPatronen.h"

#include <mutex>
#include <unordered_map>

namespace Kern {

namespace {

QRegularExpression Maak(const QString& patroon)
{
    // With this option \d and \s also match the digits and white space of other scripts, so a
    // match does not mean that a number can be read.
    QRegularExpression expressie(patroon, QRegularExpression::UseUnicodePropertiesOption);
    // Compiled now, so that threads that share the instance only read it.
    expressie.optimize();
    Q_ASSERT(expressie.isValid());
    return expressie;
}

} // namespace

const QRegularExpression& TekstPatronen::GeheelGetalPatroon()
{
    // Admits a fraction as well: "12" and "+12,5" match, "12," does not.
    static const QRegularExpression expressie = Maak(QStringLiteral(R"(^[+-]?\d+([.,]\d+)?$)"));
    return expressie;
}

const QRegularExpression& TekstPatronen::DdmmssPatroon()
{
    static const QRegularExpression expressie =
        Maak(QStringLiteral(R"(^(?<teken>[+-])?(?<cijfers>\d{6,7})\s*(?<letter>[A-Za-z])?$)"));
    return expressie;
}

const QRegularExpression& TekstPatronen::MaandnaamEerstPatroon()
{
    // Takes the day first, then the month word and a year of four digits.
    static const QRegularExpression expressie =
        Maak(QStringLiteral(u"(?<dag>\\d{1,2})\\s+(?<maand>[A-Za-z\u00eb]+)\\.?,?\\s+(?<jaar>\\d{4})"));
    return expressie;
}

const QRegularExpression& TekstPatronen::DagEerstPatroon()
{
    // Takes the month word first, then the day.
    static const QRegularExpression expressie =
        Maak(QStringLiteral(u"(?<maand>[A-Za-z\u00eb]+)\\.?\\s+(?<dag>\\d{1,2}),?\\s+(?<jaar>\\d{4})"));
    return expressie;
}

const QRegularExpression& TekstPatronen::IsoPatroon()
{
    static const QRegularExpression expressie =
        Maak(QStringLiteral(R"((?<jaar>\d{4})-(?<maand>\d{1,2})-(?<dag>\d{1,2}))"));
    return expressie;
}

const QRegularExpression& TekstPatronen::DrieGetallenPatroon()
{
    // The two separators need not be the same. Without anchors the three numbers may stand
    // anywhere in the text.
    static const QRegularExpression expressie =
        Maak(QStringLiteral(R"((?<a>\d{1,4})[/\-.](?<b>\d{1,4})[/\-.](?<c>\d{1,4}))"));
    return expressie;
}

const QRegularExpression& TekstPatronen::TijdPatroon()
{
    static const QRegularExpression expressie = Maak(
        QStringLiteral(R"((?<uur>\d{1,2}):(?<minuut>\d{2})(:(?<seconde>\d{2}))?\s*(?<ampm>[AaPp]\.?[Mm]\.?)?)"));
    return expressie;
}

const QRegularExpression& TekstPatronen::AaneengeschrevenTijdPatroon()
{
    // "930" gives hour 9 and minute 30: the hour first takes two digits, then gives one back
    // because the minute needs two.
    static const QRegularExpression expressie =
        Maak(QStringLiteral(R"(^(?<uur>\d{1,2})(?<minuut>\d{2})(?<ampm>[APap])?$)"));
    return expressie;
}

const QRegularExpression& TekstPatronen::UurMinuutPatroon()
{
    // Seconds are possible only after minutes; a bare hour such as "+1" matches.
    static const QRegularExpression expressie =
        Maak(QStringLiteral(R"(^(?<teken>[+-])?(?<uur>\d{1,2})(:(?<minuut>\d{2})(:(?<seconde>\d{2}))?)?$)"));
    return expressie;
}

QString TekstPatronen::MaakGraadMinuutLetterPatroon(QChar positief, QChar negatief)
{
    // Both cases of both letters go in one class, so N and S give [NSns]. Escaping keeps a
    // character with a meaning in patterns literal.
    const QString letters = QString(positief.toUpper()) + negatief.toUpper() + positief.toLower() + negatief.toLower();
    const QString klasse = u'[' + QRegularExpression::escape(letters) + u']';
    // Every run of white space is taken whole by its first \s*+: the items between
    // the runs never match white space, so no text is lost, and a cell such as
    // "52", many spaces and "X" fails at once instead of trying every way to
    // share the spaces among the runs.
    return QStringLiteral("^(?<letterVoor>") + klasse +
           QStringLiteral(")?\\s*+(?<graad>\\d{1,3})\\s*+(?<letterTussen>") + klasse + QStringLiteral(")?") +
           QStringLiteral(u"\\s*+[\u00b0oO]?\\s*+(?<minuut>\\d{1,2})?\\s*+[:'\u2019]?\\s*+") +
           QStringLiteral("(?<seconde>\\d{1,2})?\\s*+[") + u'"' + QStringLiteral(u"\u201d]?") +
           QStringLiteral("\\s*+(?<letterNa>") + klasse + QStringLiteral(")?$");
}

QRegularExpression TekstPatronen::GraadMinuutLetterPatroon(QChar positief, QChar negatief)
{
    static std::mutex slot;
    static std::unordered_map<quint32, QRegularExpression> cache;
    // One half of the key per letter, so the same pair the other way round is another entry.
    const quint32 sleutel = (quint32(negatief.unicode()) << 16) | positief.unicode();
    // Held while the pattern is compiled, so two threads never change the map at once. The caller
    // gets a copy, not a reference into the map.
    std::lock_guard lock(slot);
    auto it = cache.find(sleutel);
    if (it == cache.end())
        it = cache.emplace(sleutel, Maak(MaakGraadMinuutLetterPatroon(positief, negatief))).first;
    return it->second;
}

} // namespace Kern
