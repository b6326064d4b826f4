#pragma once

#include <QMetaObject>
#include <QQuickItem>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <functional>

// Checks of what a user can read on a page: every text lies in the page's
// room or in a scroll area that can bring it there, no label is cut short,
// and every button has room around its label. Used by the fit tests of both
// windows; each finding is one readable line.
namespace Wizard::Test {

namespace Passing {

// A little slack for rounding in the layouts.
inline constexpr qreal Speling = 1.0;

inline bool Binnen(const QRectF& binnen, const QRectF& buiten)
{
    return binnen.left() >= buiten.left() - Speling && binnen.top() >= buiten.top() - Speling &&
           binnen.right() <= buiten.right() + Speling && binnen.bottom() <= buiten.bottom() + Speling;
}

inline bool IsTekst(const QQuickItem* item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextEdit");
}

// The item and everything above it up to `tot` are shown and not see-through.
inline bool Zichtbaar(const QQuickItem* item, const QQuickItem* tot)
{
    for (auto* i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || i->opacity() <= 0.0)
            return false;
        if (i == tot)
            return true;
    }
    return true;
}

inline QString Beschrijf(const QQuickItem* item)
{
    QString tekst = item->property("text").toString().simplified();
    if (tekst.size() > 60)
        tekst = tekst.left(57) + QStringLiteral("...");
    QString naam = item->objectName();
    for (auto* ouder = item->parentItem(); naam.isEmpty() && ouder; ouder = ouder->parentItem())
        naam = ouder->objectName();
    return QStringLiteral("\"%1\" (%2 in %3)").arg(tekst, QString::fromLatin1(item->metaObject()->className()), naam);
}

// Whether a scroll bar of that orientation beside the scroll area shows: a
// bar that appears only under the pointer tells nobody there is more.
inline bool ZichtbareRolbalk(const QQuickItem* flick, Qt::Orientation richting)
{
    const QQuickItem* bij = flick->parentItem() ? flick->parentItem() : flick;
    std::function<bool(const QQuickItem*)> zoek = [&](const QQuickItem* item) -> bool {
        if (item->inherits("QQuickScrollBar")) {
            // AlwaysOn is 2 in ScrollBar.Policy.
            return item->isVisible() && item->property("orientation").toInt() == richting &&
                   item->property("policy").toInt() == 2 && item->width() > 0 && item->height() > 0;
        }
        if (item == flick->property("contentItem").value<QQuickItem*>())
            return false;
        const auto kinderen = item->childItems();
        return std::any_of(kinderen.begin(), kinderen.end(), zoek);
    };
    return zoek(bij);
}

// Why the text cannot be brought into the page's room, or an empty string.
inline QString Onbereikbaar(QQuickItem* tekst, QQuickItem* pagina)
{
    const qreal breedte = std::max(tekst->width(), tekst->property("contentWidth").toReal());
    const qreal hoogte = std::max(tekst->height(), tekst->property("contentHeight").toReal());
    QRectF rand(0, 0, breedte, hoogte);
    QQuickItem* plek = tekst;
    for (auto* ouder = tekst->parentItem(); ouder; ouder = ouder->parentItem()) {
        rand = plek->mapRectToItem(ouder, rand);
        plek = ouder;
        if (ouder == pagina)
            break;
        if (ouder->inherits("QQuickFlickable")) {
            auto* inhoud = ouder->property("contentItem").value<QQuickItem*>();
            const QRectF inInhoud = ouder->mapRectToItem(inhoud, rand);
            // A list sets its size only in the direction it scrolls; the
            // other is the scroll area's own (-1).
            const qreal inhoudBreedte = ouder->property("contentWidth").toReal();
            const qreal inhoudHoogte = ouder->property("contentHeight").toReal();
            const QRectF omvang(ouder->property("originX").toReal(), ouder->property("originY").toReal(),
                                inhoudBreedte < 0 ? ouder->width() : inhoudBreedte,
                                inhoudHoogte < 0 ? ouder->height() : inhoudHoogte);
            if (!Binnen(inInhoud, omvang))
                return QStringLiteral("beyond the content of its scroll area %1").arg(ouder->objectName());
            const QRectF zicht(0, 0, ouder->width(), ouder->height());
            const bool verticaal = rand.top() < -Speling || rand.bottom() > zicht.bottom() + Speling;
            const bool horizontaal = rand.left() < -Speling || rand.right() > zicht.right() + Speling;
            const bool beweegt = ouder->property("interactive").toBool();
            if (verticaal && !(beweegt && ZichtbareRolbalk(ouder, Qt::Vertical)))
                return QStringLiteral("out of sight in %1, which shows no vertical scroll bar or does not move")
                    .arg(ouder->objectName());
            if (horizontaal && !(beweegt && ZichtbareRolbalk(ouder, Qt::Horizontal)))
                return QStringLiteral("out of sight in %1, which shows no horizontal scroll bar or does not move")
                    .arg(ouder->objectName());
            // Scrolled to, it lies somewhere in the scroll area's own room.
            rand = zicht;
        } else if (ouder->clip() && !Binnen(rand, QRectF(0, 0, ouder->width(), ouder->height()))) {
            return QStringLiteral("cut off by %1").arg(ouder->objectName().isEmpty()
                                                            ? QString::fromLatin1(ouder->metaObject()->className())
                                                            : ouder->objectName());
        }
    }
    if (plek != pagina)
        return QStringLiteral("not on the page");
    if (!Binnen(rand, QRectF(0, 0, pagina->width(), pagina->height())))
        return QStringLiteral("outside the page (%1,%2 %3x%4 in %5x%6)")
            .arg(rand.x())
            .arg(rand.y())
            .arg(rand.width())
            .arg(rand.height())
            .arg(pagina->width())
            .arg(pagina->height());
    return {};
}

} // namespace Passing

// Every visible text under `pagina` that lies outside its room with no scroll
// area to bring it there, and every label cut short. Texts whose object name
// is in `ingekortToegestaan` may be cut short (values shown in a fixed room).
inline QStringList NietTeLezen(QQuickItem* pagina, const QSet<QString>& ingekortToegestaan = {})
{
    QStringList bevindingen;
    std::function<void(QQuickItem*)> loop = [&](QQuickItem* item) {
        if (!item->isVisible() || item->opacity() <= 0.0)
            return;
        if (Passing::IsTekst(item) && !item->property("text").toString().trimmed().isEmpty()) {
            if (item->property("truncated").toBool() && !ingekortToegestaan.contains(item->objectName()))
                bevindingen << Passing::Beschrijf(item) + QStringLiteral(": cut short");
            if (const QString waarom = Passing::Onbereikbaar(item, pagina); !waarom.isEmpty())
                bevindingen << Passing::Beschrijf(item) + QStringLiteral(": ") + waarom;
        }
        for (auto* kind : item->childItems())
            loop(kind);
    };
    loop(pagina);
    return bevindingen;
}

// Every visible button under `wortel` whose label lacks `zijruimte` on either
// side, or is wider than the button. Buttons named in `uitgezonderd` keep
// the narrow padding their design gives them (an expand sign).
inline QStringList KrappeKnoppen(QQuickItem* wortel, qreal zijruimte, const QSet<QString>& uitgezonderd = {})
{
    QStringList bevindingen;
    std::function<void(QQuickItem*)> loop = [&](QQuickItem* item) {
        if (!item->isVisible())
            return;
        // A flat button is a link or a header: it has no edge to touch.
        if (item->inherits("QQuickButton") && !uitgezonderd.contains(item->objectName()) &&
            !item->property("flat").toBool() && !item->property("text").toString().isEmpty()) {
            const qreal inhoud = item->property("implicitContentWidth").toReal();
            const qreal links = item->property("leftPadding").toReal();
            const qreal rechts = item->property("rightPadding").toReal();
            if (links < zijruimte || rechts < zijruimte || inhoud + links + rechts > item->width() + Passing::Speling)
                bevindingen << QStringLiteral("button \"%1\" (%2): label %3 wide, padding %4 + %5, button %6 wide")
                                   .arg(item->property("text").toString(), item->objectName())
                                   .arg(inhoud)
                                   .arg(links)
                                   .arg(rechts)
                                   .arg(item->width());
        }
        for (auto* kind : item->childItems())
            loop(kind);
    };
    loop(wortel);
    return bevindingen;
}

} // namespace Wizard::Test
