/*
 * Checks the register of export formats through its public methods, without writing a file. A
 * small format that only carries a name shows which maker ran and with which choices; the text,
 * AAF and Quick*Chart writers are then made through their own registrations and recognised by name
 * and extension. Each test fills its own register, so no registration carries over to another.
 */
#include "exporting/ExportFormaatRegister.h"

#include "basis/Fouten.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

// Its name is fixed at construction, so the name tells what the maker saw at that moment. Schrijf
// does nothing and reports no messages.
class NaamFormaat final : public IExportFormaat {
public:
    explicit NaamFormaat(QString naam) : m_naam(std::move(naam)) {}
    QString Naam() const override { return m_naam; }
    QString Extensie() const override { return QStringLiteral("txt"); }
    std::vector<Melding> Schrijf(IBronInhoud*, Stroom*, const AnnuleringsToken&) override { return {}; }

private:
    QString m_naam;
};

} // namespace

TEST(ExportFormaatRegisterTest, KentDeVierSleutelsInDeVolgordeVanHetExportscherm)
{
    EXPECT_EQ(ExportFormaatRegister::Sleutels(),
              (QStringList{QStringLiteral("zodx"), QStringLiteral("aaf"), QStringLiteral("tekst"),
                           QStringLiteral("quickchart")}));
}

TEST(ExportFormaatRegisterTest, MaaktElkeKeerEenNieuwFormaatMetDeKeuzesVanDatMoment)
{
    ExportFormaatRegister formaten;
    QString scheidingsteken = QStringLiteral("tab");
    // Captures the variable by reference, so each Maak reads its current value. The first format
    // keeps "tab" although the variable has changed to "komma" before the second is made.
    formaten.Registreer(ExportFormaatRegister::Tekst,
                        [&] { return std::make_unique<NaamFormaat>(QStringLiteral("tekst met ") + scheidingsteken); });

    const auto eerste = formaten.Maak(u"tekst");
    scheidingsteken = QStringLiteral("komma");
    const auto tweede = formaten.Maak(u"tekst");
    ASSERT_NE(eerste, nullptr);
    ASSERT_NE(tweede, nullptr);
    EXPECT_EQ(eerste->Naam(), QStringLiteral("tekst met tab"));
    EXPECT_EQ(tweede->Naam(), QStringLiteral("tekst met komma"));

    // Registering again replaces the maker.
    formaten.Registreer(ExportFormaatRegister::Tekst,
                        [] { return std::make_unique<NaamFormaat>(QStringLiteral("ander")); });
    EXPECT_EQ(formaten.Maak(u"tekst")->Naam(), QStringLiteral("ander"));
}

TEST(ExportFormaatRegisterTest, GeeftGeenFormaatVoorEenOnbekendeOfOngeregistreerdeSleutel)
{
    ExportFormaatRegister formaten;
    formaten.Registreer(ExportFormaatRegister::Zodx, [] { return std::make_unique<NaamFormaat>(QStringLiteral("z")); });
    EXPECT_TRUE(formaten.IsGeregistreerd(u"zodx"));
    EXPECT_FALSE(formaten.IsGeregistreerd(u"aaf"));
    // A known key without a maker, a registered key in the wrong case, an empty key and an unknown
    // key all give null rather than an exception.
    for (const char16_t* sleutel : {u"aaf", u"ZODX", u"", u"csv"})
        EXPECT_EQ(formaten.Maak(sleutel), nullptr);
}

TEST(ExportFormaatRegisterTest, WeigertAndereSleutelsEnEenOntbrekendeMaker)
{
    ExportFormaatRegister formaten;
    try {
        formaten.Registreer(QStringLiteral("csv"), [] { return std::make_unique<NaamFormaat>(QStringLiteral("c")); });
        // Reached only when the unknown key was accepted without an exception.
        ADD_FAILURE();
    } catch (const ArgumentFout& fout) {
        EXPECT_EQ(fout.ParamNaam(), QStringLiteral("sleutel"));
    }
    // The braces give an empty maker under a valid key, so it is the maker that is refused. The
    // checks below confirm that neither attempt left an entry behind.
    EXPECT_THROW(formaten.Registreer(ExportFormaatRegister::Aaf, {}), ArgumentNullFout);
    EXPECT_FALSE(formaten.IsGeregistreerd(u"aaf"));
    EXPECT_FALSE(formaten.IsGeregistreerd(u"csv"));
}

TEST(ExportFormaatRegisterTest, TekstKrijgtHetScheidingstekenVanHetMoment)
{
    ExportFormaatRegister formaten;
    QChar scheidingsteken = u'\t';
    formaten.RegistreerTekst([&] { return scheidingsteken; });
    const auto tab = formaten.Maak(ExportFormaatRegister::Tekst);
    // Changed after the first format was made, so the two results must differ: the tab gives .tsv
    // and the semicolon .csv from one registration.
    scheidingsteken = u';';
    const auto puntkomma = formaten.Maak(ExportFormaatRegister::Tekst);
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(puntkomma, nullptr);
    EXPECT_EQ(tab->Naam(), QStringLiteral("Tabgescheiden tekst (.tsv)"));
    EXPECT_EQ(tab->Extensie(), QStringLiteral("tsv"));
    EXPECT_EQ(puntkomma->Naam(), QStringLiteral("Puntkomma-gescheiden tekst (.csv)"));
    EXPECT_EQ(puntkomma->Extensie(), QStringLiteral("csv"));
    EXPECT_THROW(formaten.RegistreerTekst({}), ArgumentNullFout);
}

TEST(ExportFormaatRegisterTest, KentDeVasteTekstformaten)
{
    // These two registrations take no arguments, so the names and extensions checked here come
    // from the writers themselves.
    ExportFormaatRegister formaten;
    formaten.RegistreerQuickchart();
    formaten.RegistreerAaf();
    const auto aaf = formaten.Maak(u"aaf");
    ASSERT_NE(aaf, nullptr);
    EXPECT_EQ(aaf->Naam(), QStringLiteral("AAF (Astrologisches Austauschformat)"));
    EXPECT_EQ(aaf->Extensie(), QStringLiteral("aaf"));
    const auto quickchart = formaten.Maak(u"quickchart");
    ASSERT_NE(quickchart, nullptr);
    EXPECT_EQ(quickchart->Naam(), QStringLiteral("Quick*Chart (.qck)"));
    EXPECT_EQ(quickchart->Extensie(), QStringLiteral("qck"));
}
