#pragma once

#include "Views/BestandsDialogen.h"

#include "Teksten/ExchangeTaal.h"

#include "testhulp/WeergaveVoorTests.h"

#include "testsupport/Sanitizers.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace Quenvaris::Exchange::Test {

// The real file dialogs over a window of the main window's size, in a folder
// of the test's own that holds a folder the dialog's list puts first.
class EchteDialoogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dialog's folder view leaves its file icons in the window's pop-up
        // layer until the window goes, and the offscreen software renderer
        // never frees a texture once its window is gone: the leak check would
        // report the toolkit's icons, not this program's.
        if (Kern::Test::ControleertLekken)
            GTEST_SKIP() << "Not under the leak check: the toolkit's dialog leaves textures the renderer never frees.";
        ASSERT_TRUE(map.isValid());
        ASSERT_TRUE(QDir(map.path()).mkdir(QStringLiteral("aaa-map")));
        venster.resize(860, 760);
        venster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
        dialogen = MaakBestandsDialogen(engine, venster);
    }

    void TearDown() override
    {
        // The dialog goes while the window can still free what it drew.
        dialogen.reset();
        Wizard::Test::RuimOpInVenster(venster);
        venster.close();
    }

    static const Teksten::IExchangeTeksten& Taal(const char* code)
    {
        return Teksten::ExchangeTaal::VoorCode(QString::fromLatin1(code));
    }

    // The export's save dialog as the window asks it.
    BestandsDialoogOpties Opslaan(const Teksten::IExchangeTeksten& teksten, const QString& sleutel = QStringLiteral("zodx"),
                                  const QString& extensie = QStringLiteral("zodx")) const
    {
        BestandsDialoogOpties opties;
        opties.soort = BestandsDialoogOpties::Soort::Opslaan;
        opties.titel = teksten.ExportOpslaanTitel();
        opties.filters = {{teksten.FormaatNaam(sleutel).value_or(sleutel), {QStringLiteral("*.") + extensie}}};
        opties.voorgesteldeNaam = QStringLiteral("quenvaris-export-20261215-1405.") + extensie;
        opties.standaardExtensie = extensie;
        opties.startMap = map.path();
        opties.teksten = &teksten;
        return opties;
    }

    QString Pad(const QString& naam) const { return QDir::cleanPath(QDir(map.path()).filePath(naam)); }

    // The visible item named `naam`, once there is one.
    QQuickItem* WachtOp(const QString& naam)
    {
        QQuickItem* gevonden = nullptr;
        (void)QTest::qWaitFor([&] {
            gevonden = Zichtbaar(naam);
            return gevonden != nullptr;
        }, 5000);
        return gevonden;
    }

    QQuickItem* Zichtbaar(const QString& naam) const
    {
        for (auto* item : venster.findChildren<QQuickItem*>(naam))
            if (item->isVisible())
                return item;
        return nullptr;
    }

    // The name field of the open save dialog, once it has the focus.
    QQuickItem* NaamVeld()
    {
        QQuickItem* veld = WachtOp(QStringLiteral("fileNameTextField"));
        if (veld)
            (void)QTest::qWaitFor([&] { return veld->hasActiveFocus(); }, 5000);
        return veld;
    }

    // Every visible item of the given kind (a class name of Qt's).
    QList<QQuickItem*> ZichtbareVanSoort(const char* soort) const
    {
        QList<QQuickItem*> gevonden;
        for (auto* item : venster.findChildren<QQuickItem*>())
            if (item->inherits(soort) && item->isVisible())
                gevonden << item;
        return gevonden;
    }

    void Typ(const QString& tekst)
    {
        for (const QChar teken : tekst)
            QTest::keyClick(&venster, teken.toLatin1());
    }

    Wizard::Test::WaarschuwingenOpvanger opvanger;
    QTemporaryDir map;
    QQmlEngine engine;
    QQuickWindow venster;
    std::unique_ptr<IBestandsDialogen> dialogen;
};

} // namespace Quenvaris::Exchange::Test
