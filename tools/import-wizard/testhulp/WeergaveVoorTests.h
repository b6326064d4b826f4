#pragma once

#include "Views/WizardWeergave.h"
#include "ViewModels/WizardViewModel.h"
#include "testhulp/WizardVoorTests.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace Wizard::Test {

// Every warning the QML engine (or anything else) writes while a test runs.
class WaarschuwingenOpvanger {
public:
    WaarschuwingenOpvanger()
    {
        s_huidige = this;
        m_vorige = qInstallMessageHandler(&Vang);
    }
    ~WaarschuwingenOpvanger()
    {
        qInstallMessageHandler(m_vorige);
        s_huidige = nullptr;
    }
    const QStringList& Waarschuwingen() const { return m_waarschuwingen; }

private:
    static void Vang(QtMsgType soort, const QMessageLogContext&, const QString& bericht)
    {
        if (soort != QtDebugMsg && soort != QtInfoMsg && s_huidige)
            s_huidige->m_waarschuwingen.append(bericht);
    }

    static inline WaarschuwingenOpvanger* s_huidige = nullptr;
    QtMessageHandler m_vorige;
    QStringList m_waarschuwingen;
};

// The texts of every visible text item in `item`'s tree, in tree order.
inline QStringList ZichtbareTeksten(QQuickItem* item)
{
    QStringList teksten;
    std::function<void(QQuickItem*)> lees = [&](QQuickItem* deel) {
        if (deel->inherits("QQuickText") && deel->isVisible())
            teksten << deel->property("text").toString();
        for (auto* kind : deel->childItems())
            lees(kind);
    };
    lees(item);
    return teksten;
}

// Deletes what a window's items let go of with deleteLater (the items of lists
// and repeaters whose model was reset) while the window is still there, and
// has it render one more frame. The scene graph frees the texture of a deleted
// image at its next frame, and the software renderer the tests run on never
// frees it once the window is gone.
inline void RuimOpInVenster(QQuickWindow& venster)
{
    // Deleting one object may release others with deleteLater.
    for (int ronde = 0; ronde < 3; ++ronde)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (venster.isVisible())
        venster.grabWindow();
}

// Deletes a view that a test loaded into a window of its own, and cleans up
// after it as above.
inline void VerwijderWeergave(std::unique_ptr<QQuickItem>& weergave, QQuickWindow& venster)
{
    weergave.reset();
    RuimOpInVenster(venster);
}

// The view over one wizard in a window of its own.
class WizardWeergaveTest : public ::testing::Test {
protected:
    void SetUp() override { RegistreerWizardWeergave(); }

    // A wizard that outlives the view, as the host's does.
    WizardViewModel& NieuweWizard()
    {
        m_wizards.push_back(MaakWizard());
        return *m_wizards.back();
    }

    QQuickItem* Laad(WizardViewModel& wizard, QSize grootte = QSize(900, 700))
    {
        QQmlComponent component(&m_engine, WizardWeergaveAdres());
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
        auto* object = component.createWithInitialProperties({{QStringLiteral("wizard"), QVariant::fromValue(&wizard)}});
        auto* item = qobject_cast<QQuickItem*>(object);
        EXPECT_NE(item, nullptr) << component.errorString().toStdString();
        if (!item)
            return nullptr;
        m_view.reset(item);
        m_venster.resize(grootte);
        item->setParentItem(m_venster.contentItem());
        item->setSize(grootte);
        m_venster.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_venster));
        // Layouts and lists settle when the window is polished; a grab
        // polishes and renders at once, twice for layouts nested in layouts.
        m_venster.grabWindow();
        m_venster.grabWindow();
        return item;
    }

    template <class T = QQuickItem> T* Zoek(const char* naam) const
    {
        return m_view ? m_view->findChild<T*>(QString::fromLatin1(naam)) : nullptr;
    }

    // Every item of that name in the view's item tree, delegates included, in
    // the order of the tree.
    std::vector<QQuickItem*> ZoekAlle(const char* naam) const
    {
        std::vector<QQuickItem*> gevonden;
        std::function<void(QQuickItem*)> loop = [&](QQuickItem* item) {
            if (item->objectName() == QLatin1String(naam))
                gevonden.push_back(item);
            for (auto* kind : item->childItems())
                loop(kind);
        };
        if (m_view)
            loop(m_view.get());
        return gevonden;
    }

    // A click of the mouse on the middle of an item.
    void Klik(QQuickItem* item)
    {
        const QPointF midden = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&m_venster, Qt::LeftButton, {}, midden.toPoint());
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        VerwijderWeergave(m_view, m_venster);
        QCoreApplication::processEvents();
        EXPECT_TRUE(m_opvanger.Waarschuwingen().isEmpty())
            << m_opvanger.Waarschuwingen().join(QLatin1Char('\n')).toStdString();
    }

    WaarschuwingenOpvanger m_opvanger;
    std::vector<std::unique_ptr<WizardViewModel>> m_wizards;
    QQmlEngine m_engine;
    QQuickWindow m_venster;
    std::unique_ptr<QQuickItem> m_view;
};

} // namespace Wizard::Test
