#include "texts/Taal.h"
#include "texts/TekstenEn.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

using namespace Kern;
using namespace Qt::StringLiterals;

namespace {

// Every member of the text interface except the two notice-line members, with
// arguments that reach each of its forms (keys, enum values, singular and plural).
struct Lid {
    const char* naam;
    const char* aanroep;
    std::function<QString(const IImportTeksten&)> tekst;
};

const QString Pad = u"/data/astrologie.db"_s;
const QString Melding = u"schijf vol"_s;
const QString Tekenset = u"UTF-8"_s;
const QString Rizivuzida = u"rizivuzida"_s;
const QString ViaQuickchart = u"via-quickchart"_s;
const QString ViaZodx = u"via-zodx"_s;
const QString ViaAaf = u"via-aaf"_s;
const QString Onbekend = u"onbekend"_s;
const std::optional<QString> GeenBackup;
const QDateTime Moment(QDate(2026, 3, 4), QTime(9, 5));

#define LID(naam, ...) \
    Lid { #naam, #naam "(" #__VA_ARGS__ ")", [](const IImportTeksten& t) { return t.naam(__VA_ARGS__); } }

const std::vector<Lid>& Leden()
{
    static const std::vector<Lid> leden{
        LID(VensterTitel), LID(TzdbOntbreekt), LID(RapportTzdbIngebouwd), LID(KopScheiding),
        LID(StapProgramma, 1, 8), LID(StapBron, 2, 8), LID(StapToewijzing, 3, 8), LID(StapAnalyse, 4, 8),
        LID(StapPincodes, 5, 8), LID(StapVragensteller, 6, 8), LID(StapDoel, 7, 8), LID(StapUitvoeren, 8, 8),
        LID(PincodesUitleg), LID(PincodeMapKop), LID(PincodeNieuweKop), LID(PincodeWatermerk), LID(PincodeOnvolledig),
        LID(VragenstellerUitleg), LID(VragenstellerBestaande), LID(VragenstellerNieuwe), LID(VragenstellerOverslaan),
        LID(VragenstellerKiesWatermerk), LID(VragenstellerNaamWatermerk), LID(VragenstellerVoorAlleVolgende),
        LID(VragenstellerUitDezeImport), LID(VragenstellerOnvolledig), LID(VragenstellerZoekLabel),
        LID(VragenstellerZoekMeer, 1000), LID(VragenstellerZoekGeenResultaat), LID(VragenstellerAllesVoorgesteld),
        LID(VragenstellerVeelUurhoeken, 12345), LID(VragenstellerNogTeKiezen, 1), LID(VragenstellerNogTeKiezen, 2),
        LID(FictieveVragenstellerNotitieTitel), LID(FictieveVragenstellerNotitie),
        LID(Vorige), LID(Volgende), LID(Importeren), LID(Sluiten), LID(Bladeren), LID(ZodxInformatieLink),
        LID(ZodxInformatieOpenenMislukt, Pad), LID(ProgrammaUitleg),
        LID(ProgrammaNaam, Rizivuzida), LID(ProgrammaNaam, ViaQuickchart), LID(ProgrammaNaam, ViaZodx),
        LID(ProgrammaNaam, ViaAaf), LID(ProgrammaNaam, Onbekend),
        LID(ProgrammaToelichting, Rizivuzida), LID(ProgrammaToelichting, ViaQuickchart),
        LID(ProgrammaToelichting, ViaZodx), LID(ProgrammaToelichting, ViaAaf), LID(ProgrammaToelichting, Onbekend),
        LID(BestandUitleg, Rizivuzida), LID(BestandUitleg, ViaQuickchart), LID(BestandUitleg, ViaZodx),
        LID(BestandUitleg, ViaAaf), LID(BestandUitleg, Onbekend),
        LID(BronWatermerk), LID(BronNogGeenBestand), LID(BronNietHerkend), LID(BronRecordTeGroot, 70, 64),
        LID(BronRegelTeGroot, 64), LID(BronBestandNietLeesbaar, Melding), LID(BronBestandGeheugenTekort),
        LID(BronBestandGewijzigd), LID(BronWerkbestandNietTeMaken, Melding), LID(BronBestandOnverwachteFout, Melding),
        LID(PlanOnverwachteFout, Melding), LID(BronAutomatischGevondenGekozen, u"AAF"_s, Pad),
        LID(BronAutomatischGevondenOnbekend, u"AAF"_s, Pad), LID(BronGevonden, 1, 1, 1), LID(BronGevonden, 2, 2, 2),
        LID(BronWaarvanVerweesd, 1), LID(BronWaarvanVerweesd, 2), LID(BronTekstHerkend),
        LID(ToewijzingUitleg), LID(ToewijzingVoorbeeldKop), LID(ToewijzingTekensetKop),
        LID(ToewijzingTekensetAanname, Tekenset), LID(ToewijzingTekensetZeker, Tekenset),
        LID(ToewijzingTekensetHandmatig, Tekenset, u"Windows-1252"_s), LID(ToewijzingTekensetUtf8),
        LID(ToewijzingTekensetWindows1252), LID(ToewijzingScheidingstekenKop), LID(ToewijzingKomma),
        LID(ToewijzingPuntkomma), LID(ToewijzingTab), LID(ToewijzingVasteBreedte), LID(ToewijzingVasteBreedteWatermerk),
        LID(ToewijzingVasteBreedteUitleg), LID(ToewijzingScheidingstekenOnzeker), LID(ToewijzingKopregelLabel),
        LID(ToewijzingKopregelToelichting), LID(ToewijzingKolomZonderKop, 3),
        LID(TekstVeldSoortNaam, TekstVeldSoort::Negeren), LID(TekstVeldSoortNaam, TekstVeldSoort::Naam),
        LID(TekstVeldSoortNaam, TekstVeldSoort::Voornaam), LID(TekstVeldSoortNaam, TekstVeldSoort::Tussenvoegsels),
        LID(TekstVeldSoortNaam, TekstVeldSoort::Achternaam), LID(TekstVeldSoortNaam, TekstVeldSoort::Datum),
        LID(TekstVeldSoortNaam, TekstVeldSoort::Tijd), LID(TekstVeldSoortNaam, TekstVeldSoort::Tijdzone),
        LID(TekstVeldSoortNaam, TekstVeldSoort::Plaats), LID(TekstVeldSoortNaam, TekstVeldSoort::Land),
        LID(TekstVeldSoortNaam, TekstVeldSoort::Map), LID(TekstVeldSoortNaam, TekstVeldSoort::Submap),
        LID(TekstVeldSoortNaam, TekstVeldSoort::Breedtegraad), LID(TekstVeldSoortNaam, TekstVeldSoort::Lengtegraad),
        LID(TekstVeldSoortNaam, TekstVeldSoort::Notities),
        LID(ToewijzingOmkerenTekenLabel), LID(ToewijzingDatumVolgordeKop), LID(ToewijzingDatumEenOvergebleven),
        LID(ToewijzingDatumNietTeBepalen), LID(ToewijzingDatumVolgordeNaam, TekstDatumVolgorde::DagMaandJaar),
        LID(ToewijzingDatumVolgordeNaam, TekstDatumVolgorde::MaandDagJaar),
        LID(ToewijzingDatumVolgordeNaam, TekstDatumVolgorde::JaarMaandDag), LID(ToewijzingDatumOnleesbaar),
        LID(ToewijzingAantalPersonen, 1), LID(ToewijzingAantalPersonen, 2), LID(ToewijzingGeenPersonen),
        LID(ToewijzingMeldingenKop),
        LID(Mappenstructuur), LID(DoelMapKop), LID(GeenMappenUitleg), LID(BoomOvernemen), LID(OnderEenNieuweMap),
        LID(DiepteUitleg), LID(AfgeleideMeenemen), LID(VoorbeeldKop), LID(WaarschuwingenKop), LID(BestaatAl),
        LID(PersonenAchtervoegsel, 1), LID(PersonenAchtervoegsel, 2), LID(Samenvatting, 1, 1, 1, 0, 1),
        LID(Samenvatting, 2, 5, 2, 3, 2), LID(SamenvattingHergebruikt, 2), LID(SamenvattingBerekend, 1),
        LID(SamenvattingBerekend, 2),
        LID(DoelUitleg), LID(DoelWatermerk), LID(DoelGeschikt), LID(DoelWordtAangemaakt, Pad),
        LID(QuenvarisDraaitNiet), LID(TijdensImportGeslotenUitleg), LID(OpnieuwControleren),
        LID(SlotToelichting, SlotUitkomst::QuenvarisDraait, u"Quenvaris"_s),
        LID(SlotToelichting, SlotUitkomst::QuenvarisProcesGevonden, u"Quenvaris"_s),
        LID(DoelDatabaseFoutRegel, DoelDatabaseFoutException::NietGevonden(Pad)),
        LID(DoelDatabaseFoutRegel, DoelDatabaseFoutException::OnbekendSchema(20, 21)),
        LID(DoelDatabaseFoutRegel, DoelDatabaseFoutException::TabelOntbreekt(u"Mappen"_s)),
        LID(DoelDatabaseFoutRegel, DoelDatabaseFoutException::KolommenOntbreken(u"Mappen"_s, QStringList{u"Naam"_s})),
        LID(ImportVoltooid, 1, 1, 1, GeenBackup), LID(ImportVoltooid, 2, 2, 2, Pad), LID(AanmakenMislukt, Pad, Melding),
        LID(BackupMislukt, Melding), LID(SchrijvenMislukt, Melding, Pad), LID(ImportGeannuleerd, Pad),
        LID(SchijfruimteTekort, SchijfRol::Werkbestand, Pad, 2048, 1024),
        LID(SchijfruimteTekort, SchijfRol::Doeldatabase, Pad, 2048, 1024), LID(DoelVrijeRuimte, 4096, 2048),
        LID(SchijfVolTijdensSchrijven, Pad, SchijfRol::Werkbestand),
        LID(SchijfVolTijdensSchrijven, GeenBackup, SchijfRol::Doeldatabase),
        LID(Annuleren), LID(BezigLezen), LID(BezigVerkennen), LID(BezigVoorvertonen), LID(BezigPlannen),
        LID(BezigToekennen), LID(BezigSchrijven), LID(VoortgangPersonen, 1, 1), LID(VoortgangPersonen, 1, 2),
        LID(BronLezenGeannuleerd), LID(PlanGeannuleerd), LID(BezigMetImporteren), LID(BezigUitleg),
        LID(SluitWachtOpImport), LID(SluitWachtOpRapport), LID(SluitWachtOpWerk),
        LID(RapportOpslaan), LID(RapportTitel, Moment), LID(RapportBron), LID(RapportDoel), LID(RapportUitkomst),
        LID(UitkomstNaam, ImportUitkomst::Voltooid), LID(UitkomstNaam, ImportUitkomst::QuenvarisDraait),
        LID(UitkomstNaam, ImportUitkomst::DoelNietGeschikt), LID(UitkomstNaam, ImportUitkomst::AanmakenMislukt),
        LID(UitkomstNaam, ImportUitkomst::BackupMislukt), LID(UitkomstNaam, ImportUitkomst::SchrijvenMislukt),
        LID(UitkomstNaam, ImportUitkomst::Geannuleerd), LID(UitkomstNaam, ImportUitkomst::OnvoldoendeSchijfruimte),
        LID(UitkomstNaam, ImportUitkomst::SchijfVol),
        LID(RapportAangemaakt), LID(RapportNieuweMappen), LID(RapportPersonen), LID(RapportHoroscopen),
        LID(RapportBackup), LID(RapportBackupUitleg), LID(RapportWaarschuwingen, 3),
        LID(RapportMeldingenAfgekapt, 1000, 1001), LID(RapportMeldingenAfgekapt, 1000, 1500), LID(OnverwachteFout),
        LID(KiesRizivuzidaBestand), LID(KiesDatabase), LID(RizivuzidaDatabase), LID(QuenvarisDatabase),
        LID(AlleBestanden), LID(Tekstbestand), LID(BezigRapportOpslaan), LID(RapportOpslaanMislukt, Melding),
    };
    return leden;
}

#undef LID

// Texts that are rightly the same in Dutch and English: a separator, names,
// a standard key and a word both languages share. Keep this list short.
const std::set<std::string> GelijkInNederlandsEnEngels{
    "KopScheiding()",
    "ProgrammaNaam(Rizivuzida)",
    "ToewijzingTekensetUtf8()",
    "ToewijzingTekensetWindows1252()",
    "ToewijzingTab()",
    "RapportBackup()",
};

TEST(TekstenVolledigheid, DeLijstDektElkLidBuitenDeMeldingsregels)
{
    std::set<std::string> namen;
    for (const Lid& lid : Leden())
        namen.insert(lid.naam);
    // 163 members less MeldingRegel and MeldingSoortNaam, which the notice
    // sentence tables answer, and less the identity TaalCode and Cultuur.
    EXPECT_EQ(namen.size(), 163u - 2u - 2u);
}

class TekstenVolledigheid : public ::testing::TestWithParam<const char*> {};

TEST_P(TekstenVolledigheid, GeenTekstIsLeeg)
{
    const IImportTeksten& tabel = Taal::KiesVoor(QString::fromLatin1(GetParam()));
    ASSERT_EQ(tabel.TaalCode(), QString::fromLatin1(GetParam()));
    EXPECT_FALSE(tabel.Cultuur().name().isEmpty());
    for (const Lid& lid : Leden())
        EXPECT_FALSE(lid.tekst(tabel).trimmed().isEmpty()) << lid.aanroep;
}

INSTANTIATE_TEST_SUITE_P(Talen, TekstenVolledigheid, ::testing::Values("nl", "en", "de", "fr"),
                         [](const auto& info) { return std::string(info.param); });

TEST(TekstenVolledigheid, NederlandsBevatGeenEngelseTekst)
{
    const IImportTeksten& nl = Taal::KiesVoor(u"nl"_s);
    const IImportTeksten& en = Taal::KiesVoor(u"en"_s);
    for (const Lid& lid : Leden()) {
        const bool gelijk = lid.tekst(nl) == lid.tekst(en);
        const bool toegestaan = GelijkInNederlandsEnEngels.count(lid.aanroep) > 0;
        if (toegestaan)
            EXPECT_TRUE(gelijk) << lid.aanroep << " staat ten onrechte op de lijst van gelijke teksten";
        else
            EXPECT_FALSE(gelijk) << lid.aanroep << " is in het Nederlands nog Engels: " << lid.tekst(nl).toStdString();
    }
}

// The English wording with another table's culture: what a table answers for
// a member it does not word itself yet.
class EngelsMetCultuur final : public TekstenEn {
public:
    explicit EngelsMetCultuur(const QLocale& cultuur)
        : TekstenEn(cultuur)
    {
    }
};

// French typography in every text the French table already words itself: a
// no-break space before a colon and inside guillemets, a narrow one before a
// semicolon and a question mark.
TEST(TekstenVolledigheid, FransVolgtDeFranseTypografie)
{
    const IImportTeksten& fr = Taal::KiesVoor(u"fr"_s);
    const EngelsMetCultuur en(fr.Cultuur());
    const QChar nbsp(0x00A0);
    const QChar smal(0x202F);
    for (const Lid& lid : Leden()) {
        const QString tekst = lid.tekst(fr);
        if (tekst == lid.tekst(en))
            continue;
        for (qsizetype i = 0; i < tekst.size(); ++i) {
            const QChar teken = tekst.at(i);
            const QChar ervoor = i > 0 ? tekst.at(i - 1) : QChar();
            const QChar erna = i + 1 < tekst.size() ? tekst.at(i + 1) : QChar();
            const bool inTijd = ervoor.isDigit() && erna.isDigit();
            if (teken == u':' && i > 0 && !inTijd) {
                EXPECT_EQ(ervoor, nbsp) << lid.aanroep << " op " << i;
            }
            if ((teken == u';' || teken == u'?') && i > 0) {
                EXPECT_EQ(ervoor, smal) << lid.aanroep << " op " << i;
            }
            if (teken == u'\u00AB') {
                EXPECT_EQ(erna, nbsp) << lid.aanroep << " op " << i;
            }
            if (teken == u'\u00BB') {
                EXPECT_EQ(ervoor, nbsp) << lid.aanroep << " op " << i;
            }
            EXPECT_NE(teken, u'\u2018') << lid.aanroep;
            EXPECT_NE(teken, u'\u2019') << lid.aanroep;
        }
    }
}

// German quotes with „ and “, never with the English marks.
TEST(TekstenVolledigheid, DuitsCiteertMetDuitseAanhalingstekens)
{
    const IImportTeksten& de = Taal::KiesVoor(u"de"_s);
    const EngelsMetCultuur en(de.Cultuur());
    for (const Lid& lid : Leden()) {
        const QString tekst = lid.tekst(de);
        if (tekst == lid.tekst(en))
            continue;
        EXPECT_FALSE(tekst.contains(u'\u2018') || tekst.contains(u'\u2019')) << lid.aanroep;
        EXPECT_EQ(tekst.count(u'\u201E'), tekst.count(u'\u201C')) << lid.aanroep;
    }
}

} // namespace
