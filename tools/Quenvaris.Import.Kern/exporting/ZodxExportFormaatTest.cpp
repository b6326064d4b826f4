/*
 * Tests the exchange format from its fixed names and null checks up to whole exports to disk. The
 * helpers make one person with a composite chart, write and read files, and pick a chart out of
 * the JSON. The main test exports twice through a single registration and changes the choice and
 * the settings file in between, which shows what each new format takes up. The last test cancels
 * an export over an existing file.
 */
#include "exporting/ZodxExportFormaat.h"

#include "basis/Fouten.h"
#include "basis/GeheugenStroom.h"
#include "basis/JsonWaarde.h"
#include "basis/TijdTekst.h"
#include "exporting/ExportBestandsSchrijver.h"
#include "exporting/ExportFormaatRegister.h"
#include "testsupport/ArgumentFouten.h"
#include "testsupport/LijstInhoud.h"
#include "testsupport/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Kern;
using Kern::Test::LijstInhoud;

namespace {

// Both parents of the composite are chart 0 of the same person, so the content needs no second
// person. In the exported document the birth chart stands at index 0 of the charts and the
// composite at index 1.
LijstInhoud EenPersoon()
{
    LijstInhoud inhoud;
    BronPersoon p;
    p.Id = 4;
    p.Voornaam = QStringLiteral("Anna");
    p.LokaleGeboorteTijd = DatumTijd(1980, 5, 17, 14, 30, 0);
    p.Afwijking = Duur::VanUren(2);
    p.Breedtegraad = 52.0907;
    p.Lengtegraad = 5.1214;
    inhoud.PersonenLijst.push_back(p);
    BronHoroscoop h;
    h.PersoonId = 4;
    h.Volgnummer = 1;
    h.Soort = BronHoroscoopSoort::Composiet;
    h.MomentUtc = Moment::VanUtc(DatumTijd(2020, 1, 1, 12, 0, 0));
    h.Ouder1 = BronKaartVerwijzing{4, 0};
    h.Ouder2 = BronKaartVerwijzing{4, 0};
    inhoud.HoroscopenLijst.push_back(h);
    return inhoud;
}

// ASSERT_TRUE returns from the function it stands in, so this must be void. A failed open ends
// only this helper: the calling test is marked as failed but runs on.
void SchrijfBestand(const QString& pad, const QByteArray& inhoud)
{
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bestand.write(inhoud);
}

// A file that does not open gives the same empty array as an empty file.
QByteArray LeesBestand(const QString& pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

// Both lists must be present, since the results of Lid are used here without a null test. The
// pointer is for use while root lives.
const JsonWaarde* Kaart(const JsonWaarde& root, size_t subject, size_t kaart)
{
    return &root.Lid(u"subjects")->Elementen().at(subject).Lid(u"charts")->Elementen().at(kaart);
}

} // namespace

TEST(ZodxExportFormaatTest, NaamExtensieEnGenerator)
{
    // Empty suppliers will do: the name, the extension and the generator use none of the members.
    const ZodxExportFormaat formaat(std::nullopt, {}, {}, {}, {}, true);
    EXPECT_EQ(formaat.Naam(), QStringLiteral("Quenvaris EXchange Format (.zodx)"));
    EXPECT_EQ(formaat.Extensie(), QStringLiteral("zodx"));
    EXPECT_EQ(ZodxExportFormaat::Generator(), QStringLiteral("Quenvaris Exchange " QV_PROJECT_VERSIE));
}

TEST(ZodxExportFormaatTest, OntbrekendeArgumenten)
{
    ZodxExportFormaat formaat(std::nullopt, {}, {}, {}, {}, true);
    LijstInhoud inhoud;
    GeheugenStroom stroom;
    EXPECT_THAT([&] { formaat.Schrijf(nullptr, &stroom, {}); },
                Kern::Test::FaaltOpArgument<ArgumentNullFout>(QStringLiteral("inhoud")));
    EXPECT_THAT([&] { formaat.Schrijf(&inhoud, nullptr, {}); },
                Kern::Test::FaaltOpArgument<ArgumentNullFout>(QStringLiteral("doel")));
    ExportFormaatRegister formaten;
    EXPECT_THAT([&] { ZodxExportFormaat::Registreer(formaten, {}); },
                Kern::Test::FaaltOpArgument<ArgumentNullFout>(QStringLiteral("keuze")));
}

// The export as the main window runs it: the registered format with the choice
// of the moment, the main program's settings file, and the atomic file writer.
TEST(ZodxExportFormaatTest, GeregistreerdFormaatExporteertAtomairMetDeInstellingenEnDeKeuze)
{
    QTemporaryDir map;
    const QString instellingen = QDir(map.path()).filePath(QStringLiteral("instellingen.json"));
    SchrijfBestand(instellingen, "{\"GebruikWareNode\": true, \"composiet\": {\"gebruikMcMiddelpuntMethode\": true}}");
    const QString doel = QDir(map.path()).filePath(QStringLiteral("export.zodx"));

    ZodxExportFormaat::Keuze keuze;
    keuze.HuizenSysteem = HuizenSysteemKeuze{QStringLiteral("koch"), nullptr};
    ExportFormaatRegister formaten;
    // The lambda holds keuze by reference, so assigning to it further on changes what the next
    // format gets without a new registration.
    ZodxExportFormaat::Registreer(formaten, [&] { return keuze; }, instellingen);
    ASSERT_TRUE(formaten.IsGeregistreerd(ExportFormaatRegister::Zodx));

    LijstInhoud inhoud = EenPersoon();
    const Moment voor = Moment::UtcNu();
    {
        const auto formaat = formaten.Maak(ExportFormaatRegister::Zodx);
        ASSERT_NE(formaat, nullptr);
        EXPECT_EQ(formaat->Extensie(), QStringLiteral("zodx"));
        const auto meldingen = ExportBestandsSchrijver::Schrijf(formaat.get(), &inhoud, doel, {});
        EXPECT_EQ(meldingen, (std::vector<Melding>{Melding{MeldingSoort::ZodxHuizenSysteemOpgelegd,
                                                           QStringLiteral("koch"), QStringLiteral("2"), std::nullopt,
                                                           std::nullopt}}));
    }
    const QByteArray bytes = LeesBestand(doel);
    // Compares the raw bytes, because parsing would hide the member order, the two-space indent
    // and the CRLF line ends.
    EXPECT_TRUE(bytes.startsWith("{\r\n  \"format\": \"zodx\",\r\n  \"version\": 1,\r\n  \"generatedAt\": \""));
    const JsonWaarde root = JsonWaarde::Lees(bytes);
    EXPECT_EQ(root.Lid(u"generator")->Tekst(), ZodxExportFormaat::Generator());
    const auto gemaakt = TijdTekst::ProbeerMoment(root.Lid(u"generatedAt")->Tekst());
    ASSERT_TRUE(gemaakt);
    // Compared in whole seconds, so that a written time without its fraction still passes:
    // 12:00:00 for an export begun at 12:00:00.7 would otherwise lie before voor. The upper bound
    // needs no rounding, as dropping a fraction only makes the time earlier.
    EXPECT_LE(voor.UtcTicks() / Duur::TicksPerSeconde, gemaakt->UtcTicks() / Duur::TicksPerSeconde);
    EXPECT_LE(gemaakt->UtcTicks(), Moment::UtcNu().UtcTicks());
    // The house system comes from the choice. The node follows from GebruikWareNode and the
    // composite's houses from gebruikMcMiddelpuntMethode, both true in the settings file, which
    // has no entry for the black moon.
    EXPECT_EQ(Kaart(root, 0, 0)->Lid(u"houseSystem")->Tekst(), QStringLiteral("koch"));
    EXPECT_EQ(Kaart(root, 0, 0)->Lid(u"lunarNode")->Tekst(), QStringLiteral("true"));
    EXPECT_EQ(Kaart(root, 0, 0)->Lid(u"blackMoon")->Tekst(), QStringLiteral("mean-apogee"));
    EXPECT_EQ(Kaart(root, 0, 1)->Lid(u"parameters")->Lid(u"houses")->Tekst(), QStringLiteral("derived-from-mc"));

    // The next format made takes the choice of then: a second installation, and a
    // settings file that no longer reads.
    keuze = ZodxExportFormaat::Keuze{false, std::nullopt};
    SchrijfBestand(instellingen, "{ kapot");
    // The temporary format lives until the end of the full expression, so the raw pointer stays
    // valid throughout the export.
    const auto meldingen = ExportBestandsSchrijver::Schrijf(formaten.Maak(u"zodx").get(), &inhoud, doel, {});
    // The count and the loop together allow exactly one notice of each kind, so neither the absent
    // house system nor the other two settings add one.
    EXPECT_EQ(meldingen.size(), 2u);
    for (const auto soort : {MeldingSoort::ExportKnoopInstellingOnleesbaar, MeldingSoort::ExportCompositeHuizenOnleesbaar})
        EXPECT_TRUE(std::any_of(meldingen.begin(), meldingen.end(), [&](const Melding& m) { return m.Soort == soort; }));
    // Read from the same path as before, so this also shows that the second export replaced the
    // first.
    const JsonWaarde tweede = JsonWaarde::Lees(LeesBestand(doel));
    // A null member means that it is left out of the document, not written with a default.
    EXPECT_EQ(Kaart(tweede, 0, 0)->Lid(u"houseSystem"), nullptr);
    EXPECT_EQ(Kaart(tweede, 0, 0)->Lid(u"lunarNode"), nullptr);
}

TEST(ZodxExportFormaatTest, GeannuleerdeExportLaatHetBestaandeBestandStaan)
{
    QTemporaryDir map;
    const QString doel = QDir(map.path()).filePath(QStringLiteral("export.zodx"));
    SchrijfBestand(doel, "oud");
    LijstInhoud inhoud = EenPersoon();
    ZodxExportFormaat formaat(std::nullopt, {}, {}, {}, {}, true);
    AnnuleringsBron bron;
    // Cancelled before the export begins, so the token is already set when the writer receives it.
    bron.Annuleer();
    EXPECT_THROW(ExportBestandsSchrijver::Schrijf(&formaat, &inhoud, doel, bron.Token()), GeannuleerdFout);
    EXPECT_EQ(LeesBestand(doel), QByteArray("oud"));
    // The old content alone would not show a half-written file left beside the target, hence the
    // listing of the folder.
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files), QStringList{QStringLiteral("export.zodx")});
}
