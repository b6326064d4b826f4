/*
 * Compares generated text with a stored file and explains a mismatch by its lines.
 * VergelijkMetReferentie optionally rewrites the file, then reads it back and calls Verschil for
 * the failure message; Zichtbaar is separate and prepares single texts before they are put
 * together.
 */
#include "testsupport/Referentiebestand.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace Kern::Test {

QString Zichtbaar(const QString& tekst)
{
    QString uit;
    uit.reserve(tekst.size());
    for (const QChar teken : tekst) {
        if (teken == u'\\')
            uit += u"\\\\"_s;
        else if (teken == u'\n')
            uit += u"\\n"_s;
        else if (teken == u'\r')
            uit += u"\\r"_s;
        else if (teken == u'\t')
            uit += u"\\t"_s;
        else if ((teken.isSpace() && teken != u' ') || teken.category() == QChar::Other_Control
                 || teken.category() == QChar::Other_Format)
            uit += u"\\u"_s + QString::number(teken.unicode(), 16).toUpper().rightJustified(4, u'0');
        else
            uit += teken;
    }
    return uit;
}

std::string Verschil(const QString& verwacht, const QString& gekregen)
{
    const QStringList a = verwacht.split(u'\n');
    const QStringList b = gekregen.split(u'\n');
    qsizetype begin = 0;
    while (begin < a.size() && begin < b.size() && a[begin] == b[begin])
        ++begin;
    qsizetype eindA = a.size();
    qsizetype eindB = b.size();
    while (eindA > begin && eindB > begin && a[eindA - 1] == b[eindB - 1]) {
        --eindA;
        --eindB;
    }
    constexpr qsizetype maximum = 20;
    std::string uit = "first difference at line " + std::to_string(begin + 1) + ":\n";
    for (qsizetype i = begin; i < std::min(eindA, begin + maximum); ++i)
        uit += "- " + a[i].toStdString() + "\n";
    if (eindA - begin > maximum)
        uit += "- ... " + std::to_string(eindA - begin - maximum) + " more\n";
    for (qsizetype i = begin; i < std::min(eindB, begin + maximum); ++i)
        uit += "+ " + b[i].toStdString() + "\n";
    if (eindB - begin > maximum)
        uit += "+ ... " + std::to_string(eindB - begin - maximum) + " more\n";
    return uit;
}

void VergelijkMetReferentie(const QString& pad, const QByteArray& gekregen)
{
    // Any value that is not empty switches rewriting on, even 0.
    if (!qEnvironmentVariableIsEmpty(TekstenHerschrijfVariabele)) {
        // QSaveFile replaces the file only at commit, so a failed write leaves the old reference
        // in place.
        QSaveFile uit(pad);
        ASSERT_TRUE(uit.open(QIODevice::WriteOnly)) << pad.toStdString();
        uit.write(gekregen);
        ASSERT_TRUE(uit.commit()) << pad.toStdString();
        std::printf("rewritten: %s\n", pad.toUtf8().constData());
    }

    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly))
        << pad.toStdString() << " is missing; run the test through ctest, or make the file with "
        << TekstenHerschrijfVariabele << "=1";
    const QByteArray verwacht = bestand.readAll();
    // GoogleTest evaluates the streamed message only on failure, so Verschil costs nothing when
    // the bytes match.
    EXPECT_TRUE(verwacht == gekregen)
        << pad.toStdString() << " differs from the table's texts (- file, + table); if the change is meant, "
        << "rewrite the file with " << TekstenHerschrijfVariabele << "=1 and review its diff.\n"
        << Verschil(QString::fromUtf8(verwacht), QString::fromUtf8(gekregen));
}

} // namespace Kern::Test
