// Every text of every table, each member with fixed arguments that reach its
// forms, against a reference file per language. A changed word, space or quote
// anywhere shows as a failing line here; the rule tests say whether the change
// is right.
//
// After an intended change, rewrite the reference files (the import side's too)
// and review their diff:
//   QV_TEKSTEN_HERSCHRIJVEN=1 ctest --test-dir build -R TekstenReferentie

#include "Teksten/ExchangeTaal.h"
#include "Teksten/Opbouw.h"
#include "Teksten/testhulp/ExchangeLeden.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/Referentiebestand.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <gtest/gtest.h>

#include <string>

using namespace Quenvaris::Exchange::Teksten;
using namespace Qt::StringLiterals;

namespace {

QString ReferentieBestand(const QString& taalCode)
{
    // The compiler may name this file relative to the build folder (ccache does);
    // ctest starts the tests in their own source folder, so the data is found there.
    const QFileInfo bron(QString::fromUtf8(__FILE__));
    const QString map = bron.isAbsolute() ? bron.absolutePath() : QDir::currentPath();
    return map + u"/testdata/exchange-teksten-"_s + taalCode + u".txt"_s;
}

QString Weergave(const IExchangeTeksten& tabel)
{
    QStringList regels;
    regels << u"# Every text of the executable's table \""_s + tabel.TaalCode() + u"\". Rewritten by "_s
            + QString::fromLatin1(Kern::Test::TekstenHerschrijfVariabele)
            + u"=1 (see ExchangeTekstenReferentieTest.cpp)."_s;
    for (const TestHulp::Lid& lid : TestHulp::ExchangeLeden()) {
        const std::optional<QString> tekst = lid.tekst(tabel);
        const QString aanroep = QString::fromStdString(lid.aanroep);
        regels << (tekst ? aanroep + u" = "_s + Kern::Test::Zichtbaar(*tekst) : aanroep + u" is none"_s);
    }
    return regels.join(u'\n') + u'\n';
}

class ExchangeTekstenReferentie : public ::testing::TestWithParam<const char*> {};

TEST_P(ExchangeTekstenReferentie, ElkeTekstIsGelijkAanHetReferentiebestand)
{
    // The files hold the lock-out times as the locales of all four languages
    // write them.
    if (Opbouw::TijdScheiding(QLocale::system()) != u":"_s)
        GTEST_SKIP() << "the system locale separates hours and minutes otherwise than with \":\"";
    const IExchangeTeksten& tabel = ExchangeTaal::VoorCode(QString::fromLatin1(GetParam()));
    ASSERT_EQ(tabel.TaalCode(), QString::fromLatin1(GetParam()));
    Kern::Test::VergelijkMetReferentie(ReferentieBestand(tabel.TaalCode()), Weergave(tabel).toUtf8());
}

INSTANTIATE_TEST_SUITE_P(Talen, ExchangeTekstenReferentie, ::testing::Values("nl", "en", "de", "fr"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
