#pragma once

#include <QColor>
#include <QString>

#include <vector>

class QQuickItem;

namespace Wizard::Test {

// The contrast ratio of two colours as the accessibility guidelines define it:
// (L1 + 0.05) / (L2 + 0.05) of their relative luminances, 1 to 21.
double ContrastVerhouding(const QColor& a, const QColor& b);

// `voor` with its alpha laid over the opaque `achter`.
QColor Over(const QColor& voor, const QColor& achter);

// The opaque colour that `kleur`, drawn by `item`, has on screen: its alpha
// times the opacity of the item and of its ancestors, over what lies behind
// it (the background of the nearest control or rectangle below it, itself
// seen the same way; the window's colour behind everything).
QColor OpScherm(const QQuickItem* item, const QColor& kleur);

// The opaque colour behind `item`: what its own painting lies on.
QColor AchtergrondAchter(const QQuickItem* item);

struct ContrastTekort {
    QString wat;
    double verhouding = 0;
    double nodig = 0;
};

// Every visible, enabled text under `wortel` (labels, text boxes, their
// placeholders) whose contrast with its background is below 4.5:1, or 3:1
// for large text (24 px, or bold from 18.7 px).
std::vector<ContrastTekort> TekstenMetTeWeinigContrast(QQuickItem* wortel);

// Every visible, enabled check box, radio button, text box and drop-down
// under `wortel` whose box, circle or field (its edge or its fill) stands out
// from its background by less than 3:1.
std::vector<ContrastTekort> RandenMetTeWeinigContrast(QQuickItem* wortel);

// One line per shortfall, for a test's message.
QString Beschrijf(const std::vector<ContrastTekort>& tekorten);

} // namespace Wizard::Test
