/*
 * Renders a Quick window to a PNG file, and builds a dark palette that the caller has to apply
 * itself. The two functions share no state.
 */
#include "testhulp/Schermafdruk.h"

#include <QDir>
#include <QImage>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace Wizard::Test {

void BewaarSchermafdruk(QQuickWindow& venster, const QString& naam)
{
    const QString map = qEnvironmentVariable("QV_SCHERMAFDRUKKEN", QDir::tempPath() + QStringLiteral("/schermafdrukken"));
    // A failed ASSERT returns from this function only, so the calling test runs on unless it
    // checks for fatal failures.
    ASSERT_TRUE(QDir().mkpath(map)) << map.toStdString();
    const QImage beeld = venster.grabWindow();
    ASSERT_FALSE(beeld.isNull()) << naam.toStdString();
    // The name goes into the path unchanged, so a second picture with the same name replaces the
    // first.
    const QString pad = map + QLatin1Char('/') + naam + QStringLiteral(".png");
    ASSERT_TRUE(beeld.save(pad)) << pad.toStdString();
}

QPalette DonkerPalet()
{
    QPalette palet;
    const QColor venster(0x2B, 0x2B, 0x2F);
    const QColor basis(0x1E, 0x1E, 0x22);
    // Without a colour group, setColor fills the active, inactive and disabled groups alike, so
    // disabled text is white too.
    palet.setColor(QPalette::Window, venster);
    palet.setColor(QPalette::WindowText, Qt::white);
    palet.setColor(QPalette::Base, basis);
    palet.setColor(QPalette::AlternateBase, venster);
    palet.setColor(QPalette::Text, Qt::white);
    palet.setColor(QPalette::Button, QColor(0x35, 0x35, 0x3A));
    palet.setColor(QPalette::ButtonText, Qt::white);
    palet.setColor(QPalette::PlaceholderText, QColor(0xA0, 0xA0, 0xA0));
    palet.setColor(QPalette::Highlight, QColor(0x3D, 0x7E, 0xD6));
    palet.setColor(QPalette::HighlightedText, Qt::white);
    palet.setColor(QPalette::Link, QColor(0x8A, 0xB4, 0xF8));
    return palet;
}

} // namespace Wizard::Test
