#pragma once

// The focus frame inside an open drop-down list, as a keyboard user sees it.

#include "testhulp/Contrast.h"
#include "testhulp/Schermafdruk.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <optional>

namespace Wizard::Test {

// Every visible, enabled drop-down list (combo box) under `wortel`.
inline QList<QQuickItem*> ZichtbareKeuzelijsten(QQuickItem* wortel)
{
    QList<QQuickItem*> lijsten;
    std::function<void(QQuickItem*)> zoek = [&](QQuickItem* item) {
        if (!item->isVisible())
            return;
        if (item->inherits("QQuickComboBox") && item->isEnabled())
            lijsten << item;
        for (auto* kind : item->childItems())
            zoek(kind);
    };
    zoek(wortel);
    return lijsten;
}

// Opens `keuzelijst` from the keyboard (Space on the focused box), moves one
// choice down and measures the highlighted choice: a shortfall when it shows
// no focus frame, or one thinner than 2 pixels, not over the whole choice or
// standing out from the choice's background by less than 3:1. The list is
// closed again with Escape; a screenshot named `schermafdruk`, when given,
// shows it open.
inline std::optional<ContrastTekort> KeuzeZonderFocusRand(QQuickWindow& venster, QQuickItem* keuzelijst,
                                                          const QString& schermafdruk = {})
{
    const QString naam = QString::fromLatin1(keuzelijst->metaObject()->className()) + QLatin1Char(' ')
                         + keuzelijst->objectName();
    keuzelijst->forceActiveFocus(Qt::TabFocusReason);
    auto* popup = keuzelijst->property("popup").value<QObject*>();
    if (!keuzelijst->hasActiveFocus() || !popup)
        return ContrastTekort {naam + QStringLiteral(": takes no keyboard or has no list"), 0, 3};
    QTest::keyClick(&venster, Qt::Key_Space);
    if (!QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, 5000))
        return ContrastTekort {naam + QStringLiteral(": Space did not open the list"), 0, 3};
    QTest::keyClick(&venster, Qt::Key_Down);
    // The list lays out its rows when the window is drawn.
    venster.grabWindow();
    venster.grabWindow();
    if (!schermafdruk.isEmpty())
        BewaarSchermafdruk(venster, schermafdruk);

    const auto sluit = [&] {
        QTest::keyClick(&venster, Qt::Key_Escape);
        (void)QTest::qWaitFor([&] { return !popup->property("visible").toBool(); }, 5000);
    };
    auto* lijst = popup->property("contentItem").value<QQuickItem*>();
    auto* keuze = lijst ? lijst->property("currentItem").value<QQuickItem*>() : nullptr;
    auto* plaats = lijst ? lijst->property("highlightItem").value<QQuickItem*>() : nullptr;
    if (!keuze) {
        sluit();
        return ContrastTekort {naam + QStringLiteral(": no choice is highlighted"), 0, 3};
    }
    // The list's highlight over the choice, or the frame inside it.
    QQuickItem* rand = plaats && plaats->property("border").isValid() ? plaats : nullptr;
    for (auto* kind : plaats ? plaats->childItems() : QList<QQuickItem*> {})
        if (kind->property("border").isValid())
            rand = kind;
    auto* lijn = rand ? rand->property("border").value<QObject*>() : nullptr;
    if (!rand || !rand->isVisible() || !lijn || lijn->property("width").toReal() < 2.0) {
        sluit();
        return ContrastTekort {naam + QStringLiteral(": the highlighted choice shows no focus frame"), 0, 3};
    }
    // Over the choice, within it and around nearly all of it.
    const QRectF plek = rand->mapRectToItem(keuze, QRectF(0, 0, rand->width(), rand->height()));
    const QRectF binnen = QRectF(0, 0, keuze->width(), keuze->height()).adjusted(4, 4, -4, -4);
    if (!QRectF(0, 0, keuze->width(), keuze->height()).contains(plek) || !plek.contains(binnen)
        || plaats->z() <= keuze->z()) {
        sluit();
        return ContrastTekort {naam + QStringLiteral(": the frame does not lie over the highlighted choice"), 0, 3};
    }
    // The frame lies on the choice's own background, under its text.
    auto* tekst = keuze->property("contentItem").value<QQuickItem*>();
    const QColor kleur = OpScherm(rand, lijn->property("color").value<QColor>());
    const QColor achter = AchtergrondAchter(tekst ? tekst : keuze);
    const double verhouding = ContrastVerhouding(kleur, achter);
    sluit();
    if (verhouding < 3.0)
        return ContrastTekort {naam + QStringLiteral(": frame ") + kleur.name() + QStringLiteral(" on ") + achter.name(),
                               verhouding, 3.0};
    return std::nullopt;
}

} // namespace Wizard::Test
