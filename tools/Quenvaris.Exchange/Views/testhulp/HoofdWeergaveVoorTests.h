#pragma once

#include "ViewModels/ExportKeuze.h"
#include "ViewModels/testhulp/HoofdVoorTests.h"
#include "Views/HoofdWeergave.h"

#include "testhulp/WeergaveVoorTests.h"
#include "testsupport/DoelDatabaseBouwer.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Quenvaris::Exchange::Test {

// Stands in for the main window: it only notes which folder rows asked to be unlocked.
class TestVenster final : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void ontgrendelMap(QObject* rij) { Gevraagd.push_back(rij); }

    std::vector<QObject*> Gevraagd;
};

// The main window's view over a real view model on the shared fixture
// database, in a plain window of its own. Any warning fails the test.
class HoofdWeergaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegistreerHoofdWeergave();
        v = bouwer.VulMetVoorbeelden();
        VulAan();
        bouwer.Sluit();
        hoofd = MaakHoofd(bouwer.Pad());
    }

    // What a suite adds to the shared scene before the view model reads it.
    virtual void VulAan() {}

    void TearDown() override
    {
        Wizard::Test::VerwijderWeergave(m_view, m_venster);
        QCoreApplication::processEvents();
        QStringList onverwacht;
        for (const auto& waarschuwing : m_opvanger.Waarschuwingen())
            if (std::none_of(m_verwachteSporen.begin(), m_verwachteSporen.end(),
                             [&](const QString& begin) { return waarschuwing.startsWith(begin); }))
                onverwacht.append(waarschuwing);
        EXPECT_TRUE(onverwacht.isEmpty()) << onverwacht.join(QLatin1Char('\n')).toStdString();
    }

    QQuickItem* Laad(QSize grootte = QSize(860, 760))
    {
        QQmlComponent component(&m_engine, HoofdWeergaveAdres());
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
        auto* object = component.createWithInitialProperties(
            {{QStringLiteral("model"), QVariant::fromValue(hoofd.get())},
             {QStringLiteral("venster"), QVariant::fromValue(static_cast<QObject*>(&venster))}});
        auto* item = qobject_cast<QQuickItem*>(object);
        EXPECT_NE(item, nullptr) << component.errorString().toStdString();
        if (!item)
            return nullptr;
        m_view.reset(item);
        item->setParentItem(m_venster.contentItem());
        ZetGrootte(grootte);
        m_venster.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_venster));
        Vernieuw();
        return item;
    }

    void ZetGrootte(QSize grootte)
    {
        m_venster.resize(grootte);
        if (m_view)
            m_view->setSize(grootte);
        Vernieuw();
    }

    // Layouts and lists settle when the window is polished; a grab polishes
    // and renders at once, more than once for layouts nested in layouts.
    void Vernieuw()
    {
        QCoreApplication::processEvents();
        if (!m_venster.isVisible())
            return;
        m_venster.grabWindow();
        m_venster.grabWindow();
        m_venster.grabWindow();
    }

    template <class T = QQuickItem> T* Zoek(const char* naam) const
    {
        return m_view ? m_view->findChild<T*>(QString::fromLatin1(naam)) : nullptr;
    }

    // Every item of that name in the view's item tree, delegates included.
    std::vector<QQuickItem*> ZoekAlle(const char* naam, QQuickItem* onder = nullptr) const
    {
        std::vector<QQuickItem*> gevonden;
        std::function<void(QQuickItem*)> loop = [&](QQuickItem* item) {
            if (item->objectName() == QLatin1String(naam))
                gevonden.push_back(item);
            for (auto* kind : item->childItems())
                loop(kind);
        };
        if (auto* begin = onder ? onder : m_view.get())
            loop(begin);
        return gevonden;
    }

    // Whether the item and every item above it are visible.
    static bool Zichtbaar(const QQuickItem* item) { return item && item->isVisible(); }

    // Scrolls every scroll area around the item so that the item is in view,
    // the innermost first.
    void BrengInBeeld(QQuickItem* item)
    {
        for (auto* ouder = item->parentItem(); ouder; ouder = ouder->parentItem()) {
            auto* flick = ouder->inherits("QQuickFlickable") ? ouder : nullptr;
            if (!flick)
                continue;
            auto* inhoud = flick->property("contentItem").value<QQuickItem*>();
            const qreal boven = item->mapToItem(inhoud, QPointF(0, 0)).y();
            const qreal ruimte = flick->property("contentHeight").toReal() - flick->height();
            flick->setProperty("contentY", std::clamp(boven - 10, 0.0, std::max(0.0, ruimte)));
            Vernieuw();
        }
    }

    void Klik(QQuickItem* item)
    {
        BrengInBeeld(item);
        const QPointF midden = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&m_venster, Qt::LeftButton, {}, midden.toPoint());
        Vernieuw();
    }

    // The pointer moved to a point of the window, without a button.
    void Beweeg(QPoint punt)
    {
        QTest::mouseMove(&m_venster, punt);
        QCoreApplication::processEvents();
        QTest::qWait(20);
        Vernieuw();
    }

    void Toets(Qt::Key toets, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(&m_venster, toets, modifiers);
        Vernieuw();
    }

    // Lets queued continuations run until the export and its command have ended.
    void WachtOpEinde()
    {
        QDeadlineTimer grens(5000);
        do
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        while ((hoofd->isExportBezig() || hoofd->exportVolgendeCommand()->bezig()) && !grens.hasExpired());
        Vernieuw();
    }

    // From the start screen to the given export step, by the view model's commands.
    void NaarExportStap(HoofdViewModel::ExportStap stap)
    {
        hoofd->KiesExporteren();
        while (hoofd->HuidigeExportStap() != stap && hoofd->kanExportVolgende()) {
            hoofd->exportVolgendeCommand()->voerUit();
            WachtOpEinde();
        }
        Vernieuw();
    }

    ExportKeuzeRij* Formaat(const QString& sleutel) const
    {
        for (auto* rij : hoofd->formaten()->Rijen())
            if (auto* keuze = qobject_cast<ExportKeuzeRij*>(rij); keuze && keuze->sleutel() == sleutel)
                return keuze;
        return nullptr;
    }

    Wizard::Test::WaarschuwingenOpvanger m_opvanger;
    // How the trace lines begin that a test provokes on purpose.
    QStringList m_verwachteSporen;
    Kern::Test::DoelDatabaseBouwer bouwer;
    Kern::Test::DoelDatabaseBouwer::Voorbeelden v;
    std::unique_ptr<HoofdViewModel> hoofd;
    TestVenster venster;
    QQmlEngine m_engine;
    QQuickWindow m_venster;
    std::unique_ptr<QQuickItem> m_view;
};

} // namespace Quenvaris::Exchange::Test
