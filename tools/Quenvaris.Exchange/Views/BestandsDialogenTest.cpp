#include "Views/BestandsDialogen.h"

#include "testhulp/WeergaveVoorTests.h"

#include "testsupport/QtPrinters.h"
#include "testsupport/Sanitizers.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gmock/gmock.h>

using namespace Quenvaris::Exchange;

namespace {

struct NaamGeval {
    const char* naam;
    BestandsFilter filter;
    // What Qt's dialog makes of the entry: its name and extensions.
    QString qtNaam;
    QStringList qtExtensies;
};

class NaamFilters : public ::testing::TestWithParam<NaamGeval> {
protected:
    Wizard::Test::WaarschuwingenOpvanger opvanger;
};

// The dialog shows each entry's name and filters by the extensions it reads
// from the entry, so an entry must come out of Qt's parsing as it went in.
TEST_P(NaamFilters, KomenUitDeDialoogZoalsZeErinGingen)
{
    QQmlEngine engine;
    QQuickWindow venster;
    venster.resize(400, 300);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Quenvaris/Exchange/BestandsDialoog.qml")));
    std::unique_ptr<QObject> dialoog(component.create());
    ASSERT_NE(dialoog, nullptr) << component.errorString().toStdString();
    dialoog->setProperty("parentWindow", QVariant::fromValue(static_cast<QWindow*>(&venster)));
    dialoog->setProperty("nameFilters",
                         QStringList {AlsNaamFilter(GetParam().filter),
                                      AlsNaamFilter({QStringLiteral("Daarna"), {QStringLiteral("*.een")}})});
    // Qt reads the chosen entry, the first, when the dialog opens.
    QMetaObject::invokeMethod(dialoog.get(), "open");
    auto* gekozen = dialoog->property("selectedNameFilter").value<QObject*>();
    ASSERT_NE(gekozen, nullptr);

    EXPECT_EQ(gekozen->property("name").toString(), GetParam().qtNaam);
    EXPECT_EQ(gekozen->property("extensions").toStringList(), GetParam().qtExtensies);
    EXPECT_TRUE(opvanger.Waarschuwingen().isEmpty()) << opvanger.Waarschuwingen().join(QLatin1Char('\n')).toStdString();
    QMetaObject::invokeMethod(dialoog.get(), "reject");
}

INSTANTIATE_TEST_SUITE_P(
    Namen, NaamFilters,
    ::testing::Values(
        NaamGeval {"Gewoon", {QStringLiteral("AAF"), {QStringLiteral("*.aaf"), QStringLiteral("*.txt")}},
                   QStringLiteral("AAF"), {QStringLiteral("aaf"), QStringLiteral("txt")}},
        NaamGeval {"MetHaakjes", {QStringLiteral("Quenvaris (.zodx)"), {QStringLiteral("*.zodx")}},
                   QStringLiteral("Quenvaris [.zodx]"), {QStringLiteral("zodx")}},
        NaamGeval {"MetSterretje", {QStringLiteral("Quick*Chart"), {QStringLiteral("*.qck")}},
                   QStringLiteral("Quick*Chart"), {QStringLiteral("qck")}},
        NaamGeval {"AlleBestanden", {QStringLiteral("All files"), {QStringLiteral("*")}},
                   QStringLiteral("All files"), {QStringLiteral("*")}}),
    [](const auto& info) { return std::string(info.param.naam); });

struct PadGeval {
    const char* naam;
    QUrl adres;
    std::optional<QString> pad;
};

class LokalePaden : public ::testing::TestWithParam<PadGeval> {};

TEST_P(LokalePaden, AlleenEenAbsoluutLokaalBestand)
{
    EXPECT_EQ(LokaalPad(GetParam().adres), GetParam().pad);
}

INSTANTIATE_TEST_SUITE_P(
    Adressen, LokalePaden,
    ::testing::Values(
        PadGeval {"Lokaal", QUrl(QStringLiteral("file:///home/an/uit%20(1).zodx")),
                  QStringLiteral("/home/an/uit (1).zodx")},
        PadGeval {"MetOmweg", QUrl(QStringLiteral("file:///home/an/../bo/uit.zodx")), QStringLiteral("/home/bo/uit.zodx")},
        PadGeval {"Netwerk", QUrl(QStringLiteral("sftp://server/uit.zodx")), std::nullopt},
        PadGeval {"Prullenbak", QUrl(QStringLiteral("trash:/uit.zodx")), std::nullopt},
        PadGeval {"Relatief", QUrl(QStringLiteral("file:uit.zodx")), std::nullopt},
        PadGeval {"ZonderSchema", QUrl(QStringLiteral("/home/an/uit (1).zodx")), QStringLiteral("/home/an/uit (1).zodx")},
        PadGeval {"ZonderSchemaRelatief", QUrl(QStringLiteral("an/uit.zodx")), std::nullopt},
        PadGeval {"Leeg", QUrl(), std::nullopt}),
    [](const auto& info) { return std::string(info.param.naam); });

// The real dialog over a window: opened with what it was given, and a cancel
// ends the task with nothing.
TEST(EchteBestandsDialoog, OpentMetDeOptiesEnEenAnnuleringGeeftNiets)
{
    Wizard::Test::WaarschuwingenOpvanger opvanger;
    QQmlEngine engine;
    QQuickWindow venster;
    venster.resize(400, 300);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    auto dialogen = MaakBestandsDialogen(engine, venster);

    BestandsDialoogOpties opties;
    opties.soort = BestandsDialoogOpties::Soort::Opslaan;
    opties.titel = QStringLiteral("Save export");
    opties.filters = {{QStringLiteral("Quenvaris (.zodx)"), {QStringLiteral("*.zodx")}}};
    opties.voorgesteldeNaam = QStringLiteral("quenvaris-export-20261215-1405.zodx");
    opties.standaardExtensie = QStringLiteral("zodx");
    auto taak = dialogen->Toon(opties);

    QObject* dialoog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (auto* kind : venster.children())
            if (kind->metaObject()->indexOfProperty("fileMode") >= 0 && kind->property("visible").toBool())
                dialoog = kind;
        return dialoog != nullptr;
    }, 5000));
    EXPECT_EQ(dialoog->property("title").toString(), opties.titel);
    EXPECT_EQ(dialoog->property("fileMode").toInt(), 2);
    EXPECT_EQ(dialoog->property("defaultSuffix").toString(), QStringLiteral("zodx"));
    EXPECT_EQ(dialoog->property("nameFilters").toStringList(), QStringList {QStringLiteral("Quenvaris [.zodx] (*.zodx)")});
    EXPECT_TRUE(dialoog->property("selectedFile").toUrl().toString().endsWith(opties.voorgesteldeNaam))
        << dialoog->property("selectedFile").toUrl().toString().toStdString();
    EXPECT_FALSE(taak.IsKlaar());

    QMetaObject::invokeMethod(dialoog, "reject");

    ASSERT_TRUE(QTest::qWaitFor([&] { return taak.IsKlaar(); }, 5000));
    EXPECT_EQ(taak.Neem(), std::nullopt);
    venster.close();
}

} // namespace

namespace {

// The window's dialogs go before its QML engine: one still open ends its task
// with nothing chosen.
TEST(EchteBestandsDialoog, EenOpenDialoogGaatMetZijnEigenaar)
{
    QQmlEngine engine;
    QQuickWindow venster;
    venster.resize(400, 300);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    auto dialogen = MaakBestandsDialogen(engine, venster);
    BestandsDialoogOpties opties;
    opties.titel = QStringLiteral("Choose the source file");
    opties.filters = {{QStringLiteral("All files"), {QStringLiteral("*")}}};
    auto taak = dialogen->Toon(opties);
    EXPECT_FALSE(taak.IsKlaar());

    dialogen.reset();

    ASSERT_TRUE(taak.IsKlaar());
    EXPECT_EQ(taak.Neem(), std::nullopt);
}

} // namespace

namespace {

// A name the user types into the real save dialog (the field, Enter, then the
// accept button by Tab and Space) gives that file in the dialog's folder as a
// local path, not a location that cannot be written.
TEST(EchteBestandsDialoog, EenGetypteNaamGeeftHetBestandInDeMapVanDeDialoog)
{
    // The dialog's folder view leaves its file icons in the window's pop-up
    // layer until the window goes, and the offscreen software renderer never
    // frees a texture once its window is gone: the leak check would report
    // the toolkit's icons, not this program's.
    if (Kern::Test::ControleertLekken)
        GTEST_SKIP() << "Not under the leak check: the toolkit's dialog leaves textures the renderer never frees.";
    Wizard::Test::WaarschuwingenOpvanger opvanger;
    QQmlEngine engine;
    QQuickWindow venster;
    venster.resize(800, 600);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    auto dialogen = MaakBestandsDialogen(engine, venster);
    BestandsDialoogOpties opties;
    opties.soort = BestandsDialoogOpties::Soort::Opslaan;
    opties.titel = QStringLiteral("Save export");
    opties.filters = {{QStringLiteral("Quenvaris (.zodx)"), {QStringLiteral("*.zodx")}}};
    opties.voorgesteldeNaam = QStringLiteral("quenvaris-export-20261215-1405.zodx");
    opties.standaardExtensie = QStringLiteral("zodx");
    auto taak = dialogen->Toon(opties);

    QQuickItem* veld = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        veld = venster.findChild<QQuickItem*>(QStringLiteral("fileNameTextField"));
        return veld && veld->isVisible();
    }, 5000));
    QObject* dialoog = nullptr;
    for (auto* kind : venster.children())
        if (kind->metaObject()->indexOfProperty("fileMode") >= 0)
            dialoog = kind;
    ASSERT_NE(dialoog, nullptr);
    const QString map = dialoog->property("currentFolder").toUrl().toLocalFile();
    ASSERT_FALSE(map.isEmpty());
    veld->forceActiveFocus();
    veld->setProperty("text", QString());
    for (const char teken : std::string("getypt.zodx"))
        QTest::keyClick(&venster, teken);
    QTest::keyClick(&venster, Qt::Key_Return);
    QTest::keyClick(&venster, Qt::Key_Tab);
    QTest::keyClick(&venster, Qt::Key_Tab);
    QTest::keyClick(&venster, Qt::Key_Space);

    ASSERT_TRUE(QTest::qWaitFor([&] { return taak.IsKlaar(); }, 5000));
    const auto adres = taak.Neem();
    ASSERT_TRUE(adres.has_value());
    const auto pad = LokaalPad(*adres);
    ASSERT_TRUE(pad.has_value()) << adres->toString().toStdString();
    EXPECT_EQ(*pad, QDir::cleanPath(QDir(map).filePath(QStringLiteral("getypt.zodx"))));
    // The dialog goes while the window can still free what it drew.
    dialogen.reset();
    Wizard::Test::RuimOpInVenster(venster);
    venster.close();
}

} // namespace
