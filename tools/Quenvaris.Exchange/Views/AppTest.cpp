/*
 * Tests the message filter and the program's start in this process. The first test puts a
 * recording handler beneath the filter and compares what comes through. The second runs the real
 * start routine with a replaced event loop, which finds the window, inspects it and closes it.
 */
#include "Views/App.h"

#include "Views/HoofdVenster.h"

#include "testhulp/WeergaveVoorTests.h"

#include "basis/Spoor.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/WerkRoot.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include <gmock/gmock.h>

using namespace Quenvaris::Exchange;
using namespace std::chrono_literals;

namespace {

QStringList s_gevangen;

void Vang(QtMsgType, const QMessageLogContext& context, const QString& bericht)
{
    s_gevangen << QString::fromLatin1(context.category ? context.category : "") + QLatin1Char(' ') + bericht;
}

TEST(QtBerichten, AlleenWaarschuwingenEnHogerVanQtZelfEnHetEigenSpoorHelemaal)
{
    s_gevangen.clear();
    // The recorder is installed first, so that the filter finds it as the previous handler and
    // forwards to it.
    const QtMessageHandler vorige = qInstallMessageHandler(&Vang);
    LeidQtBerichtenNaarSpoor();
    // The category is enabled from debug upward, so the missing debug and info lines can only have
    // been dropped by the handler.
    QLoggingCategory qt("qt.proef", QtDebugMsg);

    qCDebug(qt) << "debug";
    qCInfo(qt) << "info";
    qCWarning(qt) << "waarschuwing";
    qCCritical(qt) << "kritiek";
    Kern::Spoor::Info(QStringLiteral("[Proef] eigen info"));
    qInstallMessageHandler(vorige);

    EXPECT_EQ(s_gevangen, (QStringList {QStringLiteral("qt.proef waarschuwing"), QStringLiteral("qt.proef kritiek"),
                                        QStringLiteral("quenvaris [Proef] eigen info")}));
}

// The program's own start, in this process: the start routine with the
// application's builder, whose window is there and shown while the loop runs
// and gone with the builder afterwards.
TEST(ProgrammaStart, DraaitHetHoofdvensterOverHetViewModel)
{
    Wizard::Test::WaarschuwingenOpvanger opvanger;
    Kern::Test::WerkRoot root;
    // Becomes null by itself when the window is destroyed, which the check after the run relies
    // on.
    QPointer<HoofdVenster> gezien;
    Wizard::StartOpties opties;
    opties.werkRoot = root.Pad();
    opties.wachtTijd = 100ms;
    opties.tzdbStatus = [] { return Kern::TzdbStatus::Uitgebreid; };
    opties.lus = [&] {
        for (auto* venster : QGuiApplication::topLevelWindows())
            if (auto* hoofd = qobject_cast<HoofdVenster*>(venster))
                gezien = hoofd;
        // Differs from the 7 below, so the exit code shows whether the loop found its window.
        if (!gezien)
            return 1;
        EXPECT_TRUE(gezien->isVisible());
        EXPECT_NE(gezien->Weergave(), nullptr);
        EXPECT_TRUE(gezien->Model().isRichting());
        gezien->close();
        return 7;
    };
    int argc = 1;
    char naam[] = "quenvaris-exchange";
    char* argv[] = {naam, nullptr};

    const auto uitkomst = Wizard::ProgrammaStart::Draai(App::Fabriek(), argc, argv, opties);

    EXPECT_EQ(uitkomst.afsluitCode, 7);
    EXPECT_TRUE(gezien.isNull()) << "the builder owns the window";
    EXPECT_TRUE(opvanger.Waarschuwingen().isEmpty()) << opvanger.Waarschuwingen().join(QLatin1Char('\n')).toStdString();
}

} // namespace
