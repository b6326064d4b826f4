/*
 * Compares AccountNaam with the output of `id -un`, which also names the effective user; trimming
 * removes the newline that id prints.
 */
#include "platform/Gebruiker.h"

#include "testsupport/QtPrinters.h"

#include <QProcess>

#include <gtest/gtest.h>

TEST(Gebruiker, AccountNaamIsDeLoginnaamVanDeEffectieveGebruiker)
{
    QProcess id;
    id.start(QStringLiteral("id"), {QStringLiteral("-un")});
    ASSERT_TRUE(id.waitForFinished());
    ASSERT_EQ(id.exitCode(), 0);
    EXPECT_EQ(Kern::Gebruiker::AccountNaam(), QString::fromLocal8Bit(id.readAllStandardOutput()).trimmed());
}
