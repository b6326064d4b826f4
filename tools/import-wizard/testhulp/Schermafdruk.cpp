#include "testhulp/Schermafdruk.h"

#include <QDir>
#include <QImage>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace Wizard::Test {

void BewaarSchermafdruk(QQuickWindow& venster, const QString& naam)
{
    const QString map = qEnvironmentVariable("QV_SCHERMAFDRUKKEN", QDir::tempPath() + QStringLiteral("/schermafdrukken"));
    ASSERT_TRUE(QDir().mkpath(map)) << map.toStdString();
    const QImage beeld = venster.grabWindow();
    ASSERT_FALSE(beeld.isNull()) << naam.toStdString();
    const QString pad = map + QLatin1Char('/') + naam + QStringLiteral(".png");
    ASSERT_TRUE(beeld.save(pad)) << pad.toStdString();
}

} // namespace Wizard::Test
