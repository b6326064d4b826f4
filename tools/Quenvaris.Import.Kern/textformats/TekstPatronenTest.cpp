#include "textformats/TekstPatronen.h"

#include "textformats/TekstCoordinaatWaarden.h"
#include "testsupport/QtPrinters.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace Kern;

TEST(TekstPatronen, GraadMinuutLetterKlasseVolgtDeLetters)
{
    const QString breedte = TekstPatronen::MaakGraadMinuutLetterPatroon(u'N', u'S');
    EXPECT_TRUE(breedte.startsWith(QStringLiteral("^(?<letterVoor>[NSns])?"))) << breedte.toStdString();
    EXPECT_TRUE(breedte.endsWith(QStringLiteral("(?<letterNa>[NSns])?$")));
    EXPECT_TRUE(TekstPatronen::MaakGraadMinuutLetterPatroon(u'e', u'w').contains(QStringLiteral("[EWew]")));
    EXPECT_TRUE(TekstPatronen::GraadMinuutLetterPatroon(u'N', u'S').isValid());
}

TEST(TekstPatronen, EenLetterDieInEenKlasseIetsBetekentWordtOntsnapt)
{
    const QRegularExpression expressie = TekstPatronen::GraadMinuutLetterPatroon(u']', u'^');
    ASSERT_TRUE(expressie.isValid()) << expressie.errorString().toStdString();
    EXPECT_TRUE(expressie.match(u"52 ]").hasMatch());
    EXPECT_FALSE(expressie.match(u"52 a").hasMatch());
}

// With adjacent runs of \s* the engine tried every way to share the spaces among
// them: this cell took minutes and could not be cancelled.
TEST(TekstPatronen, VeelSpatiesTussenGraadEnOnbekendeLetterFalenMeteen)
{
    for (const QString& cel : {QStringLiteral("52") + QString(200, u' ') + u'X',
                               u'N' + QString(100, u' ') + QStringLiteral("52") + QString(100, u'\t') + u'?',
                               QStringLiteral("52 22") + QString(200, u' ') + QStringLiteral("30 X")}) {
        // Without the fix the engine gives up at its backtracking limit: the match
        // is then invalid rather than a clean "no".
        const QRegularExpressionMatch treffer = TekstPatronen::GraadMinuutLetterPatroon(u'N', u'S').match(cel);
        EXPECT_TRUE(treffer.isValid());
        EXPECT_FALSE(treffer.hasMatch());
        QElapsedTimer klok;
        klok.start();
        double waarde = 0;
        EXPECT_FALSE(TekstCoordinaatWaarden::Probeer(cel, u'N', u'S', 90, false, waarde));
        EXPECT_LT(klok.elapsed(), 50);
    }
    // The same spaces with a letter at the end still read.
    double waarde = 0;
    EXPECT_TRUE(TekstCoordinaatWaarden::Probeer(QStringLiteral("52") + QString(200, u' ') + u'N', u'N', u'S', 90,
                                                false, waarde));
    EXPECT_DOUBLE_EQ(waarde, 52);
}

TEST(TekstPatronen, GedeeldeExpressiesWerkenOpVeleDradenTegelijk)
{
    std::vector<std::thread> draden;
    std::vector<int> fouten(8, 0);
    for (int d = 0; d < 8; ++d) {
        draden.emplace_back([d, &fouten] {
            for (int i = 0; i < 500; ++i) {
                double waarde = 0;
                const QChar pos = d % 2 ? u'N' : u'E';
                const QChar neg = d % 2 ? u'S' : u'W';
                if (!TekstCoordinaatWaarden::Probeer(QStringLiteral("52 22 ") + pos, pos, neg, 90, false, waarde))
                    ++fouten[d];
            }
        });
    }
    for (auto& draad : draden)
        draad.join();
    EXPECT_EQ(fouten, std::vector<int>(8, 0));
}
