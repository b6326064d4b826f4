#pragma once

#include "ViewModels/testhulp/HoofdVoorTests.h"

#include "testhulp/WeergaveVoorTests.h"

#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/QtPrinters.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>

namespace Quenvaris::Exchange::Test {

// Local time is Central European for as long as it lives, so that a lock-out
// shown in local time differs from the stored UTC time; UTC again afterwards,
// as the tests' main sets it.
class MiddenEuropeseTijd {
public:
    MiddenEuropeseTijd()
    {
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        tzset();
    }
    ~MiddenEuropeseTijd()
    {
        qputenv("TZ", "UTC");
        tzset();
    }
    MiddenEuropeseTijd(const MiddenEuropeseTijd&) = delete;
    MiddenEuropeseTijd& operator=(const MiddenEuropeseTijd&) = delete;
};

// Waits until a dialog's window is shown and has the keyboard.
inline void Toon(QQuickWindow& venster)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));
    // The layout settles when the window is polished.
    venster.grabWindow();
}

// The item of that name in the window's item tree.
inline QQuickItem* Zoek(QQuickWindow& venster, const char* naam)
{
    std::function<QQuickItem*(QQuickItem*)> loop = [&](QQuickItem* item) -> QQuickItem* {
        if (item->objectName() == QLatin1String(naam))
            return item;
        for (auto* kind : item->childItems())
            if (auto* gevonden = loop(kind))
                return gevonden;
        return nullptr;
    };
    auto* gevonden = loop(venster.contentItem());
    EXPECT_NE(gevonden, nullptr) << naam;
    return gevonden;
}

inline QString Tekst(QQuickWindow& venster, const char* naam)
{
    auto* item = Zoek(venster, naam);
    return item ? item->property("text").toString() : QString();
}

inline bool Zichtbaar(QQuickWindow& venster, const char* naam)
{
    auto* item = Zoek(venster, naam);
    return item && item->isVisible();
}

inline bool Ingeschakeld(QQuickWindow& venster, const char* naam)
{
    auto* item = Zoek(venster, naam);
    return item && item->isEnabled();
}

inline bool HeeftFocus(QQuickWindow& venster, const char* naam)
{
    auto* item = Zoek(venster, naam);
    return item && item->hasActiveFocus();
}

// A click of the mouse on the middle of an item.
inline void Klik(QQuickWindow& venster, const char* naam)
{
    auto* item = Zoek(venster, naam);
    ASSERT_NE(item, nullptr);
    const QPointF midden = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&venster, Qt::LeftButton, {}, midden.toPoint());
    QCoreApplication::processEvents();
}

// The item lies wholly inside the window and above its bottom margin of 20,
// once the window has settled.
inline bool BinnenHetVenster(QQuickWindow& venster, const char* naam)
{
    venster.grabWindow();
    auto* item = Zoek(venster, naam);
    if (!item)
        return false;
    const QRectF rand = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QRectF(0, 0, venster.width(), venster.height() - 20).contains(rand);
}

inline void Toets(QQuickWindow& venster, Qt::Key toets)
{
    QTest::keyClick(&venster, toets);
    QCoreApplication::processEvents();
}

inline void Typ(QQuickWindow& venster, const QString& tekst)
{
    for (const QChar teken : tekst)
        QTest::keyClick(&venster, teken.toLatin1());
    QCoreApplication::processEvents();
}

// The unlock dialogs over a stand-in for the main window, on the view models'
// shared scene: folder Beveiligd ("Prive", PIN 1234), folder Vergrendeld
// ("Dicht", locked until 12:00:30 UTC, the clock being at 12:00:00) and the
// master password "geheim". Any warning while a test runs fails it.
class DialoogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        v = bouwer.VulMetVoorbeelden();
        bouwer.Sluit();
        hoofd = MaakHoofd(bouwer.Pad());
        eigenaar.resize(860, 760);
        eigenaar.setPosition(100, 80);
        eigenaar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&eigenaar));
    }

    void TearDown() override
    {
        QCoreApplication::processEvents();
        EXPECT_TRUE(opvanger.Waarschuwingen().isEmpty())
            << opvanger.Waarschuwingen().join(QLatin1Char('\n')).toStdString();
    }

    Wizard::Test::WaarschuwingenOpvanger opvanger;
    Kern::Test::DoelDatabaseBouwer bouwer;
    Kern::Test::DoelDatabaseBouwer::Voorbeelden v;
    std::unique_ptr<HoofdViewModel> hoofd;
    QQmlEngine engine;
    QQuickWindow eigenaar;
};

} // namespace Quenvaris::Exchange::Test
