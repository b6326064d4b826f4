/*
 * Judges whether texts and control edges in a live Qt Quick scene stand out enough, using the
 * contrast ratio of WCAG. A walk over the visible items picks the candidates; for each, a climb
 * through its parents finds what is painted beneath, and colours are blended through opacity until
 * an opaque one is left. Ratios under the limit are collected and can be written out as text. The
 * outcome follows from properties and geometry, not from pixels: rectangles, control backgrounds
 * and the window colour are what counts as painted.
 */
#include "testhulp/Contrast.h"

#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Wizard::Test {

namespace {

// Undoes the sRGB curve for a channel from 0 to 1: a straight line near black, a power above it. A
// channel of 0.5 becomes about 0.21, so averaging raw values would overrate mid tones.
double Lineair(double kanaal)
{
    return kanaal <= 0.04045 ? kanaal / 12.92 : std::pow((kanaal + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so white gives 1 and black 0; green counts the most.
double Luminantie(const QColor& kleur)
{
    return 0.2126 * Lineair(kleur.redF()) + 0.7152 * Lineair(kleur.greenF()) + 0.0722 * Lineair(kleur.blueF());
}

// Goes by class name, which also accepts types derived from the rectangle.
bool IsRechthoek(const QObject* object)
{
    return object->inherits("QQuickRectangle");
}

QColor KleurVan(const QObject* object)
{
    return object->property("color").value<QColor>();
}

// The item that paints under `kind`, a child of `ouder`, with the colour it
// paints: a rectangle beside it and below it that covers its middle, the
// control's background, or the rectangle `ouder` is.
const QQuickItem* SchildertOnder(const QQuickItem* ouder, const QQuickItem* kind)
{
    const QList<QQuickItem*> kinderen = ouder->childItems();
    const qsizetype plek = kinderen.indexOf(const_cast<QQuickItem*>(kind));
    // One point decides: a sibling that covers the middle counts as lying under the whole item.
    // The point is converted to the parent's coordinates, in which the siblings' positions are
    // given.
    const QPointF midden = kind->mapToItem(ouder, QPointF(kind->width() / 2, kind->height() / 2));
    const QQuickItem* onder = nullptr;
    for (qsizetype i = 0; i < kinderen.size(); ++i) {
        const QQuickItem* ander = kinderen[i];
        // Qt Quick paints by z, and at equal z in child order, so an earlier sibling with the same
        // z lies below.
        const bool eronder = ander->z() < kind->z() || (ander->z() == kind->z() && i < plek);
        if (ander == kind || !eronder || !ander->isVisible() || !IsRechthoek(ander) || KleurVan(ander).alpha() == 0
            || !QRectF(ander->position(), ander->size()).contains(midden))
            continue;
        // Keeps the topmost candidate. With z values 0, 1 and 1 the third wins, because >= lets
        // the later of two equals replace the earlier.
        if (!onder || ander->z() >= onder->z())
            onder = ander;
    }
    if (onder)
        return onder;
    // Comes after the siblings, which paint over the background. When the item asked about is that
    // background itself, it is skipped, as nothing lies under itself.
    if (auto* achtergrond = ouder->property("background").value<QQuickItem*>();
        achtergrond && achtergrond != kind && achtergrond->isVisible() && IsRechthoek(achtergrond)
        && KleurVan(achtergrond).alpha() > 0)
        return achtergrond;
    if (IsRechthoek(ouder) && KleurVan(ouder).alpha() > 0)
        return ouder;
    return nullptr;
}

// The last resort when no item paints underneath; an item outside a window is judged against
// white.
QColor Venster(const QQuickItem* item)
{
    const QQuickWindow* venster = item->window();
    if (!venster)
        return Qt::white;
    // An application window paints its background under its content.
    if (auto* achtergrond = venster->property("background").value<QQuickItem*>();
        achtergrond && achtergrond->isVisible() && IsRechthoek(achtergrond) && KleurVan(achtergrond).alpha() > 0)
        return Over(KleurVan(achtergrond), venster->color());
    return venster->color();
}

// Builds a short path from the nearest named ancestors, outermost first, and stops at three names,
// as in a/b/c.
QString Naam(const QQuickItem* item)
{
    QString pad;
    for (const QQuickItem* deel = item; deel; deel = deel->parentItem())
        if (!deel->objectName().isEmpty()) {
            pad = deel->objectName() + (pad.isEmpty() ? QString() : QStringLiteral("/") + pad);
            if (pad.count(QLatin1Char('/')) >= 2)
                break;
        }
    return QString::fromLatin1(item->metaObject()->className()) + QStringLiteral(" in ") + pad;
}

// A hidden or fully transparent item ends the walk for its whole subtree, since its children do
// not show either.
void Loop(QQuickItem* item, const std::function<void(QQuickItem*)>& bezoek)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    bezoek(item);
    for (auto* kind : item->childItems())
        Loop(kind, bezoek);
}

} // namespace

double ContrastVerhouding(const QColor& a, const QColor& b)
{
    const double la = Luminantie(a);
    const double lb = Luminantie(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The result is opaque. The alpha of achter is ignored, so it has to be an opaque colour already.
QColor Over(const QColor& voor, const QColor& achter)
{
    const double a = voor.alphaF();
    return QColor::fromRgbF(static_cast<float>(voor.redF() * a + achter.redF() * (1 - a)),
                            static_cast<float>(voor.greenF() * a + achter.greenF() * (1 - a)),
                            static_cast<float>(voor.blueF() * a + achter.blueF() * (1 - a)));
}

// Works out the colour as seen by blending it over what lies beneath, which is first resolved by
// the same function. The recursion goes down layer by layer until the window's colour is reached.
QColor OpScherm(const QQuickItem* item, const QColor& kleur)
{
    double alfa = kleur.alphaF();
    const QQuickItem* kind = item;
    // The item's own background lies under what it draws (a text box's text).
    const QQuickItem* onder = nullptr;
    if (auto* eigen = item->property("background").value<QQuickItem*>();
        eigen && eigen->isVisible() && IsRechthoek(eigen) && KleurVan(eigen).alpha() > 0)
        onder = eigen;
    // Opacity multiplies down the tree, so 0.5 inside 0.5 leaves 0.25. The climb ends at the first
    // level with a painter; opacity further up is counted when that painter is resolved in turn.
    for (const QQuickItem* deel = item; deel && !onder; deel = deel->parentItem()) {
        alfa *= deel->opacity();
        if (const QQuickItem* ouder = deel->parentItem())
            onder = SchildertOnder(ouder, deel);
        kind = deel;
    }
    Q_UNUSED(kind);
    QColor zuiver = kleur;
    zuiver.setAlphaF(static_cast<float>(std::clamp(alfa, 0.0, 1.0)));
    return Over(zuiver, onder ? OpScherm(onder, KleurVan(onder)) : Venster(item));
}

// Looks behind the item: unlike OpScherm, it leaves the item's own background out.
QColor AchtergrondAchter(const QQuickItem* item)
{
    for (const QQuickItem* deel = item; deel; deel = deel->parentItem())
        if (const QQuickItem* ouder = deel->parentItem())
            if (const QQuickItem* onder = SchildertOnder(ouder, deel))
                return OpScherm(onder, KleurVan(onder));
    return Venster(item);
}

std::vector<ContrastTekort> TekstenMetTeWeinigContrast(QQuickItem* wortel)
{
    std::vector<ContrastTekort> tekorten;
    Loop(wortel, [&](QQuickItem* item) {
        const bool tekst = item->inherits("QQuickText") || item->inherits("QQuickTextInput")
                           || item->inherits("QQuickTextEdit");
        // Disabled, blank and zero-sized texts are not judged.
        if (!tekst || !item->isEnabled() || item->property("text").toString().trimmed().isEmpty()
            || item->width() <= 0 || item->height() <= 0)
            return;
        const QFont font = item->property("font").value<QFont>();
        // A font set in points has no pixel size, so it is converted at 96 dots per inch: 12
        // points become 16 pixels.
        const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
        // Large text is 18 points (24 pixels), or 14 points (about 18.66 pixels) when bold, and
        // may do with a ratio of 3 instead of 4.5.
        const bool groot = pixels >= 24 || (font.weight() >= QFont::Bold && pixels >= 18.66);
        const double nodig = groot ? 3.0 : 4.5;
        const QColor voor = OpScherm(item, KleurVan(item));
        const QColor achter = item->property("background").value<QQuickItem*>()
                                  ? OpScherm(item->property("background").value<QQuickItem*>(),
                                             KleurVan(item->property("background").value<QQuickItem*>()))
                                  : AchtergrondAchter(item);
        const double verhouding = ContrastVerhouding(voor, achter);
        if (verhouding < nodig)
            tekorten.push_back({Naam(item) + QStringLiteral(" \"") + item->property("text").toString().left(40)
                                    + QStringLiteral("\" ") + voor.name() + QStringLiteral(" on ") + achter.name(),
                                verhouding, nodig});
    });
    return tekorten;
}

std::vector<ContrastTekort> RandenMetTeWeinigContrast(QQuickItem* wortel)
{
    std::vector<ContrastTekort> tekorten;
    Loop(wortel, [&](QQuickItem* item) {
        if (!item->isEnabled())
            return;
        // A check box's or radio button's box, a text box's or drop-down's own
        // field: where the user aims, which its edge or fill shows.
        QQuickItem* vak = nullptr;
        if (item->inherits("QQuickCheckBox") || item->inherits("QQuickRadioButton"))
            vak = item->property("indicator").value<QQuickItem*>();
        else if (item->inherits("QQuickTextField") || item->inherits("QQuickComboBox"))
            vak = item->property("background").value<QQuickItem*>();
        if (!vak || !vak->isVisible() || !IsRechthoek(vak))
            return;
        const QColor buiten = AchtergrondAchter(vak);
        const QObject* rand = vak->property("border").value<QObject*>();
        // Without a border object the transparent colour blends into what lies outside, giving a
        // ratio of 1, so the fill decides.
        const QColor randKleur = OpScherm(vak, rand ? KleurVan(rand) : QColor(Qt::transparent));
        const QColor vulling = OpScherm(vak, KleurVan(vak));
        // One of the two is enough: a white field on white passes if its edge reaches 3, and so
        // does a borderless field whose fill does.
        const double verhouding
            = std::max(ContrastVerhouding(randKleur, buiten), ContrastVerhouding(vulling, buiten));
        if (verhouding < 3.0)
            tekorten.push_back({Naam(item) + QStringLiteral(" \"") + item->property("text").toString().left(40)
                                    + QStringLiteral("\" edge ") + randKleur.name() + QStringLiteral(" fill ")
                                    + vulling.name() + QStringLiteral(" on ") + buiten.name(),
                                verhouding, 3.0});
    });
    return tekorten;
}

// Writes one line per shortfall, ending for example in "2.31 < 4.5"; an empty list gives an empty
// string.
QString Beschrijf(const std::vector<ContrastTekort>& tekorten)
{
    QStringList regels;
    for (const auto& tekort : tekorten)
        regels << QStringLiteral("%1: %2 < %3").arg(tekort.wat).arg(tekort.verhouding, 0, 'f', 2).arg(tekort.nodig);
    return regels.join(QLatin1Char('\n'));
}

} // namespace Wizard::Test
