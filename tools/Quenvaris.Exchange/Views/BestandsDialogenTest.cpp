#include "Views/BestandsDialogen.h"
#include "ViewModels/WizardViewModel.h"
#include "Views/WizardWeergave.h"

#include "Views/testhulp/EchteDialoogVoorTests.h"

#include "testhulp/Contrast.h"
#include "testhulp/KeuzelijstRand.h"
#include "testhulp/Schermafdruk.h"
#include "testhulp/WeergaveVoorTests.h"

#include "testsupport/QtPrinters.h"
#include "testsupport/Sanitizers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gmock/gmock.h>

#include <functional>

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
    // The dialog takes the theme's colours, which the wizard's types give.
    Wizard::RegistreerWizardWeergave();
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
    // The dialog takes the theme's colours, which the wizard's types give.
    Wizard::RegistreerWizardWeergave();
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
    // The dialog takes the theme's colours, which the wizard's types give.
    Wizard::RegistreerWizardWeergave();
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
    // The dialog takes the theme's colours, which the wizard's types give.
    Wizard::RegistreerWizardWeergave();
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
    // The dialog puts the focus on the name once it has opened.
    ASSERT_TRUE(QTest::qWaitFor([&] { return veld->hasActiveFocus(); }, 5000));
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

namespace {

using Quenvaris::Exchange::Test::EchteDialoogTest;

struct ExtensieGeval {
    const char* naam;
    QString pad;
    QString verwacht;
};

class StandaardExtensie : public ::testing::TestWithParam<ExtensieGeval> {};

TEST_P(StandaardExtensie, AlleenEenNaamZonderEigenExtensieKrijgtDie)
{
    EXPECT_EQ(MetStandaardExtensie(GetParam().pad, QStringLiteral("zodx")), GetParam().verwacht);
}

INSTANTIATE_TEST_SUITE_P(
    Namen, StandaardExtensie,
    ::testing::Values(ExtensieGeval {"ZonderExtensie", QStringLiteral("/d/uit"), QStringLiteral("/d/uit.zodx")},
                      ExtensieGeval {"MetDeExtensie", QStringLiteral("/d/uit.zodx"), QStringLiteral("/d/uit.zodx")},
                      ExtensieGeval {"MetEenAndere", QStringLiteral("/d/uit.json"), QStringLiteral("/d/uit.json")},
                      ExtensieGeval {"EindigtOpPunt", QStringLiteral("/d/uit."), QStringLiteral("/d/uit.zodx")},
                      ExtensieGeval {"AlleenVoorPunt", QStringLiteral("/d/.uit"), QStringLiteral("/d/.uit.zodx")},
                      ExtensieGeval {"PuntInDeMap", QStringLiteral("/d.v2/uit"), QStringLiteral("/d.v2/uit.zodx")},
                      ExtensieGeval {"Spatie", QStringLiteral("/d/mijn uit"), QStringLiteral("/d/mijn uit.zodx")}),
    [](const auto& info) { return std::string(info.param.naam); });

// Enter on the suggested name saves under that name, although the dialog's
// list has a folder first.
TEST_F(EchteDialoogTest, EnterOpDeVoorgesteldeNaamSlaatDieOp)
{
    const auto opties = Opslaan(Taal("en"));
    auto taak = dialogen->Toon(opties);
    auto* veld = NaamVeld();
    ASSERT_NE(veld, nullptr);
    ASSERT_TRUE(veld->hasActiveFocus());
    EXPECT_EQ(veld->property("text").toString(), opties.voorgesteldeNaam);

    QTest::keyClick(&venster, Qt::Key_Return);

    ASSERT_TRUE(QTest::qWaitFor([&] { return taak.IsKlaar(); }, 5000));
    const auto adres = taak.Neem();
    ASSERT_TRUE(adres.has_value());
    EXPECT_EQ(LokaalPad(*adres), Pad(opties.voorgesteldeNaam));
}

// Typing replaces the suggested name up to its extension; a name given
// without one gets the format's.
TEST_F(EchteDialoogTest, EenGetypteNaamZonderExtensieKrijgtDieVanHetFormaat)
{
    auto taak = dialogen->Toon(Opslaan(Taal("en"), QStringLiteral("tekst"), QStringLiteral("tsv")));
    ASSERT_NE(NaamVeld(), nullptr);
    QTest::keyClick(&venster, Qt::Key_A, Qt::ControlModifier);
    Typ(QStringLiteral("mijn uitvoer"));
    QTest::keyClick(&venster, Qt::Key_Return);

    ASSERT_TRUE(QTest::qWaitFor([&] { return taak.IsKlaar(); }, 5000));
    const auto adres = taak.Neem();
    ASSERT_TRUE(adres.has_value());
    EXPECT_EQ(LokaalPad(*adres), Pad(QStringLiteral("mijn uitvoer.tsv")));
}

// Over a file that exists the dialog asks first; no brings the user back to
// the dialog with the name, and only yes gives the file.
TEST_F(EchteDialoogTest, VraagtVoordatHetEenBestaandBestandVervangt)
{
    const auto& teksten = Taal("en");
    {
        QFile oud(Pad(QStringLiteral("uit.zodx")));
        ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
        oud.write("oud");
    }
    auto opties = Opslaan(teksten);
    opties.voorgesteldeNaam = QStringLiteral("uit");
    auto taak = dialogen->Toon(opties);
    ASSERT_NE(NaamVeld(), nullptr);
    QTest::keyClick(&venster, Qt::Key_Return);

    auto* vraag = WachtOp(QStringLiteral("VervangVraag"));
    ASSERT_NE(vraag, nullptr);
    EXPECT_EQ(vraag->property("text").toString(), teksten.BestandVervangenVraag(QStringLiteral("uit.zodx")));
    auto* nee = WachtOp(QStringLiteral("NietVervangenKnop"));
    ASSERT_NE(nee, nullptr);
    EXPECT_EQ(nee->property("text").toString(), teksten.Annuleren());
    ASSERT_TRUE(QTest::qWaitFor([&] { return nee->hasActiveFocus(); }, 5000));
    QTest::keyClick(&venster, Qt::Key_Return);

    auto* veld = NaamVeld();
    ASSERT_NE(veld, nullptr);
    EXPECT_EQ(veld->property("text").toString(), QStringLiteral("uit.zodx"));
    EXPECT_EQ(Zichtbaar(QStringLiteral("VervangVraag")), nullptr);
    EXPECT_FALSE(taak.IsKlaar());

    QTest::keyClick(&venster, Qt::Key_Return);
    auto* ja = WachtOp(QStringLiteral("VervangKnop"));
    ASSERT_NE(ja, nullptr);
    EXPECT_EQ(ja->property("text").toString(), teksten.BestandVervangenKnop());
    QTest::qWait(50);
    const QPointF midden = ja->mapToScene(QPointF(ja->width() / 2, ja->height() / 2));
    QTest::mouseClick(&venster, Qt::LeftButton, {}, midden.toPoint());

    ASSERT_TRUE(QTest::qWaitFor([&] { return taak.IsKlaar(); }, 5000));
    const auto adres = taak.Neem();
    ASSERT_TRUE(adres.has_value());
    EXPECT_EQ(LokaalPad(*adres), Pad(QStringLiteral("uit.zodx")));
}

// Escape on the question is a no as well.
TEST_F(EchteDialoogTest, EscapeOpDeVraagIsNee)
{
    {
        QFile oud(Pad(QStringLiteral("uit.zodx")));
        ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
    }
    auto opties = Opslaan(Taal("nl"));
    opties.voorgesteldeNaam = QStringLiteral("uit.zodx");
    auto taak = dialogen->Toon(opties);
    ASSERT_NE(NaamVeld(), nullptr);
    QTest::keyClick(&venster, Qt::Key_Return);
    ASSERT_NE(WachtOp(QStringLiteral("VervangVraag")), nullptr);

    QTest::keyClick(&venster, Qt::Key_Escape);

    ASSERT_NE(NaamVeld(), nullptr);
    EXPECT_FALSE(taak.IsKlaar());
    EXPECT_EQ(Zichtbaar(QStringLiteral("VervangVraag")), nullptr);
}

struct TaalGeval {
    const char* naam;
    const char* taal;
    const char* sleutel;
    const char* extensie;
};

class EchteDialoogInDeTaal : public EchteDialoogTest, public ::testing::WithParamInterface<TaalGeval> {};

// The save dialog's buttons say save and cancel in the window's language, and
// its filter shows the format's whole name.
TEST_P(EchteDialoogInDeTaal, ZegtOpslaanEnToontHetFilterHeel)
{
    const auto& teksten = Taal(GetParam().taal);
    auto taak = dialogen->Toon(
        Opslaan(teksten, QString::fromLatin1(GetParam().sleutel), QString::fromLatin1(GetParam().extensie)));
    ASSERT_NE(NaamVeld(), nullptr);

    QStringList knoppen;
    for (auto* knop : ZichtbareVanSoort("QQuickAbstractButton"))
        knoppen << knop->property("text").toString();
    EXPECT_TRUE(knoppen.contains(teksten.BestandOpslaanKnop())) << knoppen.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(knoppen.contains(teksten.Annuleren())) << knoppen.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(knoppen.contains(QStringLiteral("Open"))) << knoppen.join(QLatin1Char('|')).toStdString();

    const auto keuzes = ZichtbareVanSoort("QQuickComboBox");
    ASSERT_EQ(keuzes.size(), 1);
    auto* tekst = keuzes.front()->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(tekst, nullptr);
    EXPECT_EQ(tekst->property("text").toString(),
              AlsNaamFilter({teksten.FormaatNaam(QString::fromLatin1(GetParam().sleutel)).value(),
                             {QStringLiteral("*.") + QString::fromLatin1(GetParam().extensie)}}));
    EXPECT_LE(tekst->property("contentWidth").toReal(), tekst->width()) << tekst->property("text").toString().toStdString();

    QTest::keyClick(&venster, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return taak.IsKlaar(); }, 5000));
    EXPECT_EQ(taak.Neem(), std::nullopt);
}

// The dialog's own labels of the name box and the file types are the window's
// language's, not Qt's English.
TEST_P(EchteDialoogInDeTaal, ZijnEigenLabelsZijnInDeTaal)
{
    const auto& teksten = Taal(GetParam().taal);
    auto taak = dialogen->Toon(
        Opslaan(teksten, QString::fromLatin1(GetParam().sleutel), QString::fromLatin1(GetParam().extensie)));
    ASSERT_NE(NaamVeld(), nullptr);

    QStringList labels;
    for (auto* label : ZichtbareVanSoort("QQuickLabel"))
        labels << label->property("text").toString();
    EXPECT_TRUE(labels.contains(teksten.BestandsnaamLabel())) << labels.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(labels.contains(teksten.BestandsfilterLabel())) << labels.join(QLatin1Char('|')).toStdString();
    if (QLatin1String(GetParam().taal) != QLatin1String("en")) {
        EXPECT_FALSE(labels.contains(QStringLiteral("File name"))) << labels.join(QLatin1Char('|')).toStdString();
    }

    QTest::keyClick(&venster, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return taak.IsKlaar(); }, 5000));
}

// The open dialog's buttons, like the save dialog's, say open and cancel in
// the window's language, and its own labels are the language's too.
TEST_P(EchteDialoogInDeTaal, DeOpenDialoogZegtOpenenInDeTaal)
{
    const auto& teksten = Taal(GetParam().taal);
    BestandsDialoogOpties opties = Opslaan(teksten, QString::fromLatin1(GetParam().sleutel),
                                           QString::fromLatin1(GetParam().extensie));
    opties.soort = BestandsDialoogOpties::Soort::Openen;
    opties.voorgesteldeNaam.clear();
    auto taak = dialogen->Toon(opties);
    ASSERT_NE(WachtOp(QStringLiteral("fileDialogListView")), nullptr);

    QStringList knoppen;
    for (auto* knop : ZichtbareVanSoort("QQuickAbstractButton"))
        knoppen << knop->property("text").toString();
    EXPECT_TRUE(knoppen.contains(teksten.BestandOpenenKnop())) << knoppen.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(knoppen.contains(teksten.Annuleren())) << knoppen.join(QLatin1Char('|')).toStdString();
    QStringList labels;
    for (auto* label : ZichtbareVanSoort("QQuickLabel"))
        labels << label->property("text").toString();
    EXPECT_TRUE(labels.contains(teksten.BestandsfilterLabel())) << labels.join(QLatin1Char('|')).toStdString();
    if (QLatin1String(GetParam().taal) != QLatin1String("en")) {
        for (const QString& engels : {QStringLiteral("Open"), QStringLiteral("Cancel")})
            EXPECT_FALSE(knoppen.contains(engels)) << knoppen.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(labels.contains(QStringLiteral("Filter"))) << labels.join(QLatin1Char('|')).toStdString();
    }

    QTest::keyClick(&venster, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return taak.IsKlaar(); }, 5000));
    EXPECT_EQ(taak.Neem(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Talen, EchteDialoogInDeTaal,
    ::testing::Values(TaalGeval {"EngelsZodx", "en", "zodx", "zodx"}, TaalGeval {"EngelsTekst", "en", "tekst", "tsv"},
                      TaalGeval {"EngelsAaf", "en", "aaf", "aaf"}, TaalGeval {"NederlandsZodx", "nl", "zodx", "zodx"},
                      TaalGeval {"NederlandsTekst", "nl", "tekst", "csv"}, TaalGeval {"DuitsZodx", "de", "zodx", "zodx"},
                      TaalGeval {"DuitsAaf", "de", "aaf", "aaf"}, TaalGeval {"FransZodx", "fr", "zodx", "zodx"},
                      TaalGeval {"FransTekst", "fr", "tekst", "tsv"}),
    [](const auto& info) { return std::string(info.param.naam); });

// The open dialog starts in the folder it is given, not in the folder the
// program was started from.
TEST_F(EchteDialoogTest, DeOpenDialoogBegintInDeGegevenMap)
{
    BestandsDialoogOpties opties;
    opties.titel = QStringLiteral("Choose the source file");
    opties.filters = {{QStringLiteral("Supported source files"),
                       {QStringLiteral("*.qck"), QStringLiteral("*.aaf"), QStringLiteral("*.txt"), QStringLiteral("*.zodx"),
                        QStringLiteral("*.csv"), QStringLiteral("*.tsv")}}};
    opties.startMap = map.path();
    opties.teksten = &Taal("en");
    auto taak = dialogen->Toon(opties);
    ASSERT_NE(WachtOp(QStringLiteral("fileDialogListView")), nullptr);
    // Its filters too are shown whole.
    const auto keuzes = ZichtbareVanSoort("QQuickComboBox");
    ASSERT_EQ(keuzes.size(), 1);
    auto* filter = keuzes.front()->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(filter, nullptr);
    QTest::qWait(50);
    EXPECT_LE(filter->property("contentWidth").toReal(), filter->width());

    QObject* dialoog = nullptr;
    for (auto* kind : venster.children())
        if (kind->metaObject()->indexOfProperty("fileMode") >= 0)
            dialoog = kind;
    ASSERT_NE(dialoog, nullptr);
    EXPECT_EQ(QDir::cleanPath(dialoog->property("currentFolder").toUrl().toLocalFile()), QDir::cleanPath(map.path()));
    QTest::keyClick(&venster, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return taak.IsKlaar(); }, 5000));
}

// The dialogs in the light and the dark variant of the theme.
class EchteDialoogInHetThema : public EchteDialoogTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        licht = QGuiApplication::palette();
        if (GetParam())
            QGuiApplication::setPalette(Wizard::Test::DonkerPalet());
        EchteDialoogTest::SetUp();
    }

    void TearDown() override
    {
        EchteDialoogTest::TearDown();
        QGuiApplication::setPalette(licht);
    }

    // The dialog's own view: the item of its pop-up that holds the file list.
    QQuickItem* DialoogItem()
    {
        QQuickItem* item = WachtOp(QStringLiteral("fileDialogListView"));
        while (item && item->parentItem() && !item->parentItem()->inherits("QQuickOverlay"))
            item = item->parentItem();
        return item;
    }

    QPalette licht;
};

// The dialog follows the theme (dark in the dark variant), and every text of
// it (the file list's current item's and the folder bar's included) reads at
// 4.5:1 against its background.
TEST_P(EchteDialoogInHetThema, VolgtHetThemaEnElkeTekstIsLeesbaar)
{
    QFile bestand(Pad(QStringLiteral("kaarten.zodx")));
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.close();
    for (const bool opslaan : {true, false}) {
        BestandsDialoogOpties opties = Opslaan(Taal("de"));
        if (!opslaan)
            opties.soort = BestandsDialoogOpties::Soort::Openen;
        auto taak = dialogen->Toon(opties);
        QQuickItem* dialoog = DialoogItem();
        ASSERT_NE(dialoog, nullptr);
        QTest::qWait(50);
        venster.grabWindow();
        // The list's current item is highlighted.
        auto* lijst = WachtOp(QStringLiteral("fileDialogListView"));
        ASSERT_NE(lijst, nullptr);
        lijst->setProperty("currentIndex", 0);
        venster.grabWindow();
        auto* huidig = lijst->property("currentItem").value<QQuickItem*>();
        ASSERT_NE(huidig, nullptr);
        ASSERT_TRUE(huidig->property("highlighted").toBool());

        const QColor achtergrond = Wizard::Test::OpScherm(
            dialoog, dialoog->property("background").value<QQuickItem*>()
                         ? dialoog->property("background").value<QQuickItem*>()->property("color").value<QColor>()
                         : QColor());
        EXPECT_EQ(achtergrond.lightness() < 128, GetParam()) << achtergrond.name().toStdString();
        // Every text of the dialog: its title, the folder bar, the list, the
        // labels, the boxes and the buttons.
        const auto tekorten = Wizard::Test::TekstenMetTeWeinigContrast(dialoog);
        EXPECT_TRUE(tekorten.empty()) << Wizard::Test::Beschrijf(tekorten).toStdString();
        // The name box's and the file-type list's edges, focused or not.
        const auto randen = Wizard::Test::RandenMetTeWeinigContrast(dialoog);
        EXPECT_TRUE(randen.empty()) << Wizard::Test::Beschrijf(randen).toStdString();
        // The separators between the folders of the folder bar read as its
        // folder names do.
        const auto inKnop = [](const QQuickItem* item) {
            for (auto* ouder = item->parentItem(); ouder; ouder = ouder->parentItem())
                if (ouder->inherits("QQuickAbstractButton"))
                    return true;
            return false;
        };
        int scheidingen = 0;
        for (auto* balk : ZichtbareVanSoort("QQuickFolderBreadcrumbBar"))
            for (auto* teken : balk->findChildren<QQuickItem*>())
                if (teken->inherits("QQuickIconImage") && teken->isVisible() && !inKnop(teken)) {
                    ++scheidingen;
                    const QColor kleur = Wizard::Test::OpScherm(teken, teken->property("color").value<QColor>());
                    const QColor achter = Wizard::Test::AchtergrondAchter(teken);
                    EXPECT_GE(Wizard::Test::ContrastVerhouding(kleur, achter), 4.5)
                        << kleur.name().toStdString() << " on " << achter.name().toStdString();
                }
        EXPECT_GT(scheidingen, 0);

        QTest::keyClick(&venster, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return taak.IsKlaar(); }, 5000));
    }
}

// The focus frame on `focus`, as the window's controls show it: a line of 2
// pixels or more that stands out at 3:1 from what it lies on. Empty: none.
std::string RandTekort(QQuickItem* focus)
{
    const std::string naam = focus ? focus->objectName().toStdString() : std::string("nothing");
    QQuickItem* rand = nullptr;
    for (auto* kind : focus ? focus->childItems() : QList<QQuickItem*> {})
        if (kind->objectName() == QLatin1String("FocusRand") && kind->isVisible())
            rand = kind;
    if (!rand)
        return naam + " shows no focus frame";
    auto* lijn = rand->property("border").value<QObject*>();
    if (lijn->property("width").toReal() < 2.0)
        return naam + ": the frame is too thin";
    const QColor kleur = Wizard::Test::OpScherm(rand, lijn->property("color").value<QColor>());
    const QColor achter = Wizard::Test::AchtergrondAchter(rand);
    if (Wizard::Test::ContrastVerhouding(kleur, achter) < 3.0)
        return naam + ": frame " + kleur.name().toStdString() + " on " + achter.name().toStdString();
    return {};
}

// Both buttons of the question before a file is replaced show the focus
// frame when the keyboard is on them: the one the question starts on, and
// the other one after Tab.
TEST_P(EchteDialoogInHetThema, DeKnoppenVanDeVraagTonenDeFocusRand)
{
    {
        QFile oud(Pad(QStringLiteral("uit.zodx")));
        ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
    }
    auto opties = Opslaan(Taal("fr"));
    opties.voorgesteldeNaam = QStringLiteral("uit.zodx");
    auto taak = dialogen->Toon(opties);
    ASSERT_NE(NaamVeld(), nullptr);
    QTest::keyClick(&venster, Qt::Key_Return);
    auto* nee = WachtOp(QStringLiteral("NietVervangenKnop"));
    ASSERT_NE(nee, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return nee->hasActiveFocus(); }, 5000));
    venster.grabWindow();
    EXPECT_EQ(RandTekort(nee), "");

    QTest::keyClick(&venster, Qt::Key_Tab);
    auto* ja = WachtOp(QStringLiteral("VervangKnop"));
    ASSERT_NE(ja, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ja->hasActiveFocus(); }, 5000));
    venster.grabWindow();
    EXPECT_EQ(RandTekort(ja), "");
    EXPECT_EQ(RandTekort(nee), "NietVervangenKnop shows no focus frame");

    QTest::keyClick(&venster, Qt::Key_Escape);
    ASSERT_NE(NaamVeld(), nullptr);
    QTest::keyClick(&venster, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return taak.IsKlaar(); }, 5000));
}

// The keyboard opens the file-type list and moves through it: the
// highlighted type carries the focus frame.
TEST_P(EchteDialoogInHetThema, DeKeuzeInDeOpenTypelijstToontDeFocusRand)
{
    auto opties = Opslaan(Taal("de"));
    opties.filters.push_back({QStringLiteral("Alle Dateien"), {QStringLiteral("*")}});
    auto taak = dialogen->Toon(opties);
    ASSERT_NE(NaamVeld(), nullptr);
    const auto lijsten = ZichtbareVanSoort("QQuickComboBox");
    ASSERT_EQ(lijsten.size(), 1);
    const auto tekort = Wizard::Test::KeuzeZonderFocusRand(venster, lijsten.front());
    EXPECT_FALSE(tekort.has_value()) << Wizard::Test::Beschrijf({*tekort}).toStdString();
    QTest::keyClick(&venster, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return taak.IsKlaar(); }, 5000));
}

INSTANTIATE_TEST_SUITE_P(Thema, EchteDialoogInHetThema, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Donker" : "Licht"); });

} // namespace

namespace {

using Quenvaris::Exchange::Test::EchteDialoogTest;

struct DatumGeval {
    const char* naam;
    QLocale cultuur;
};

class DatumInDeTaal : public EchteDialoogTest, public ::testing::WithParamInterface<DatumGeval> {};

// The file list writes each file's time as the window's language does, not
// as the process's default locale (the C locale, often) does.
TEST_P(DatumInDeTaal, DeLijstSchrijftDeTijdVanEenBestandInDeTaal)
{
    const QString pad = Pad(QStringLiteral("kaarten.zodx"));
    {
        QFile bestand(pad);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        // A day after the twelfth, so that day and month cannot change places.
        ASSERT_TRUE(bestand.setFileTime(QDateTime(QDate(2025, 3, 24), QTime(16, 7)), QFileDevice::FileModificationTime));
    }
    const QDateTime tijd = QFileInfo(pad).lastModified();
    const QString verwacht = GetParam().cultuur.toString(tijd, QLocale::ShortFormat);
    ASSERT_NE(verwacht, QLocale::c().toString(tijd, QLocale::ShortFormat));

    BestandsDialoogOpties opties = Opslaan(Taal("en"));
    opties.soort = BestandsDialoogOpties::Soort::Openen;
    opties.voorgesteldeNaam.clear();
    opties.cultuur = GetParam().cultuur;
    auto taak = dialogen->Toon(opties);
    auto* lijst = WachtOp(QStringLiteral("fileDialogListView"));
    ASSERT_NE(lijst, nullptr);

    // The texts of the list's rows.
    QStringList teksten;
    const bool gevonden = QTest::qWaitFor([&] {
        teksten = Wizard::Test::ZichtbareTeksten(lijst);
        return teksten.contains(verwacht);
    }, 5000);
    EXPECT_TRUE(gevonden) << verwacht.toStdString() << " not in " << teksten.join(QLatin1Char('|')).toStdString();
    const QString standaard = QLocale().toString(tijd, QLocale::ShortFormat);
    if (standaard != verwacht) {
        EXPECT_FALSE(teksten.contains(standaard)) << teksten.join(QLatin1Char('|')).toStdString();
    }
    QTest::keyClick(&venster, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return taak.IsKlaar(); }, 5000));
}

INSTANTIATE_TEST_SUITE_P(Talen, DatumInDeTaal,
                         ::testing::Values(DatumGeval {"Engels", QLocale(QLocale::English, QLocale::UnitedKingdom)},
                                           DatumGeval {"Nederlands", QLocale(QLocale::Dutch, QLocale::Netherlands)},
                                           DatumGeval {"Duits", QLocale(QLocale::German, QLocale::Germany)},
                                           DatumGeval {"Frans", QLocale(QLocale::French, QLocale::France)}),
                         [](const auto& info) { return std::string(info.param.naam); });

// How the user ends a dialog: whatever the way, the keyboard is back where
// it was when the dialog opened.
enum class Afloop { OpenenGeannuleerd, OpslaanGeannuleerd, Opgeslagen, Vervangen, NietVervangenEnGeannuleerd };

struct AfloopGeval {
    const char* naam;
    Afloop afloop;
};

class FocusNaDeDialoog : public EchteDialoogTest, public ::testing::WithParamInterface<AfloopGeval> {};

TEST_P(FocusNaDeDialoog, DeFocusGaatTerugNaarWatHemHad)
{
    // The control that opened the dialog: it has the keyboard.
    auto* knop = new QQuickItem(venster.contentItem());
    knop->setSize(QSizeF(80, 24));
    knop->setActiveFocusOnTab(true);
    knop->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_EQ(venster.activeFocusItem(), knop);

    const Afloop afloop = GetParam().afloop;
    const bool bestaand = afloop == Afloop::Vervangen || afloop == Afloop::NietVervangenEnGeannuleerd;
    if (bestaand) {
        QFile oud(Pad(QStringLiteral("uit.zodx")));
        ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
    }
    BestandsDialoogOpties opties = Opslaan(Taal("nl"));
    opties.voorgesteldeNaam = QStringLiteral("uit.zodx");
    if (afloop == Afloop::OpenenGeannuleerd) {
        opties.soort = BestandsDialoogOpties::Soort::Openen;
        opties.voorgesteldeNaam.clear();
    }
    auto taak = dialogen->Toon(opties);
    if (afloop == Afloop::OpenenGeannuleerd) {
        auto* lijst = WachtOp(QStringLiteral("fileDialogListView"));
        ASSERT_NE(lijst, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !knop->hasActiveFocus(); }, 5000));
    } else {
        ASSERT_NE(NaamVeld(), nullptr);
    }
    switch (afloop) {
    case Afloop::OpenenGeannuleerd:
    case Afloop::OpslaanGeannuleerd:
        QTest::keyClick(&venster, Qt::Key_Escape);
        break;
    case Afloop::Opgeslagen:
        QTest::keyClick(&venster, Qt::Key_Return);
        break;
    case Afloop::Vervangen: {
        QTest::keyClick(&venster, Qt::Key_Return);
        auto* ja = WachtOp(QStringLiteral("VervangKnop"));
        ASSERT_NE(ja, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            auto* nee = Zichtbaar(QStringLiteral("NietVervangenKnop"));
            return nee && nee->hasActiveFocus();
        }, 5000));
        QTest::keyClick(&venster, Qt::Key_Tab);
        ASSERT_TRUE(ja->hasActiveFocus());
        QTest::keyClick(&venster, Qt::Key_Return);
        break;
    }
    case Afloop::NietVervangenEnGeannuleerd:
        QTest::keyClick(&venster, Qt::Key_Return);
        ASSERT_NE(WachtOp(QStringLiteral("VervangVraag")), nullptr);
        QTest::keyClick(&venster, Qt::Key_Escape);
        ASSERT_NE(NaamVeld(), nullptr);
        QTest::keyClick(&venster, Qt::Key_Escape);
        break;
    }

    ASSERT_TRUE(QTest::qWaitFor([&] { return taak.IsKlaar(); }, 5000));
    EXPECT_EQ(taak.Neem().has_value(), afloop == Afloop::Opgeslagen || afloop == Afloop::Vervangen);
    EXPECT_TRUE(QTest::qWaitFor([&] { return venster.activeFocusItem() == knop; }, 2000))
        << "focus on "
        << (venster.activeFocusItem() ? venster.activeFocusItem()->metaObject()->className() : "nothing");
}

INSTANTIATE_TEST_SUITE_P(
    Afloop, FocusNaDeDialoog,
    ::testing::Values(AfloopGeval {"OpenenGeannuleerd", Afloop::OpenenGeannuleerd},
                      AfloopGeval {"OpslaanGeannuleerd", Afloop::OpslaanGeannuleerd},
                      AfloopGeval {"Opgeslagen", Afloop::Opgeslagen}, AfloopGeval {"Vervangen", Afloop::Vervangen},
                      AfloopGeval {"NietVervangenEnGeannuleerd", Afloop::NietVervangenEnGeannuleerd}),
    [](const auto& info) { return std::string(info.param.naam); });

// What the dialog's end brings (a new page) may take the keyboard on a
// control of its own: it keeps it.
TEST_F(EchteDialoogTest, EenNieuwePaginaNaDeDialoogHoudtDeFocus)
{
    auto* knop = new QQuickItem(venster.contentItem());
    knop->setActiveFocusOnTab(true);
    knop->forceActiveFocus(Qt::TabFocusReason);
    auto* nieuw = new QQuickItem(venster.contentItem());
    nieuw->setActiveFocusOnTab(true);
    auto taak = dialogen->Toon(Opslaan(Taal("en")));
    taak.Dan(&venster, [nieuw](const auto&) { nieuw->forceActiveFocus(Qt::TabFocusReason); });
    ASSERT_NE(NaamVeld(), nullptr);
    QTest::keyClick(&venster, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return taak.IsKlaar(); }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(venster.activeFocusItem(), nieuw);
}

} // namespace
