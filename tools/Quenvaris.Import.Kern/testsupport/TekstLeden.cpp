/*
 * Builds one fixed list of calls on the text interface, so that a test can run the same calls
 * against whichever table it is given. Each entry pairs a member's name and the source text of the
 * call with a function that makes that call on the table passed in. The LID macro derives all
 * three from one spelling, so they can't drift apart. The constants supply arguments that several
 * entries share. The list is written by hand: a new member, or a new enum value that needs its own
 * wording, is covered only once an entry is added.
 */
#include "testsupport/TekstLeden.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace Kern::Test {

namespace {
// Stands in for database, backup and other paths alike. LID turns its arguments into text as they
// are spelled, so a failing test that prints aanroep shows the word Pad and not the path behind
// it.
const QString Pad = u"/data/astrologie.db"_s;
// The detail that failure texts are given to include. Inside this file the name also hides any
// Melding from the enclosing namespace Kern.
const QString Melding = u"schijf vol"_s;
// ToewijzingTekensetHandmatig gets this together with a different second name, so swapped
// arguments would show in its text.
const QString Tekenset = u"UTF-8"_s;
// This key and the three after it go, one by one, to ProgrammaNaam, ProgrammaToelichting and
// BestandUitleg; a further key needs an entry for each of those three members.
const QString Rizivuzida = u"rizivuzida"_s;
const QString ViaQuickchart = u"via-quickchart"_s;
const QString ViaZodx = u"via-zodx"_s;
const QString ViaAaf = u"via-aaf"_s;
// Equals none of the four keys above, so the same three members are also called with a key outside
// that set, and what a table answers then is walked like its other texts.
const QString Onbekend = u"onbekend"_s;
// An empty optional with a name, so that aanroep reads ImportVoltooid(1, 1, 1, GeenBackup). Where
// it is used, a sibling entry passes Pad in the same position, which gives the text once with a
// path and once without.
const std::optional<QString> GeenBackup;
// Day and month differ, and day, month, hour and minute are all below ten, so both the order of
// the fields and their zero padding can be seen in the formatted text.
const QDateTime Moment(QDate(2026, 3, 4), QTime(9, 5));
// Two lines rather than one, so that a text which joins the findings also shows what it puts
// between them.
const QStringList Bevindingen{u"*** in database main ***"_s, u"row 3 missing from index NaamIndex"_s};
// A list of one, for the wording without any separator.
const QStringList EenSoort{u"SOORT"_s};
// Three is the shortest list that can show both a separator between earlier items and a different
// one before the last, as in "a, b and c". The numbers make a dropped or reordered item visible.
const QStringList DrieSoorten{u"SOORT1"_s, u"SOORT2"_s, u"SOORT3"_s};

} // namespace

// Makes one Lid from a member name and its arguments. LID(StapBron, 2, 8) gives the name
// "StapBron", the call text "StapBron(2, 8)" and a function that returns t.StapBron(2, 8). Without
// arguments the call text ends in "()". Commas inside braces, as in FoutUitleg{...}, split the
// macro's arguments, but __VA_ARGS__ puts them back together unchanged. The lambda captures
// nothing, so an argument must be a constant expression or have static storage; a local variable
// would not compile. Its arguments are evaluated anew at each call of tekst, not when the list is
// built.
#define LID(naam, ...) \
    Lid { #naam, #naam "(" #__VA_ARGS__ ")", [](const IImportTeksten& t) { return t.naam(__VA_ARGS__); } }

// Several entries may share a naam, so use aanroep to tell which one failed:
// VragenstellerNogTeKiezen appears as "VragenstellerNogTeKiezen(1)" and
// "VragenstellerNogTeKiezen(2)". Don't call tekst from another source file's static
// initialisation: the functions read the constants above at that moment, and those may not have
// been constructed yet.
const std::vector<Lid>& TekstLeden()
{
    // Built on the first call and then kept; the language has simultaneous first callers wait for
    // that one initialisation. Members whose wording can depend on a count have an entry for 1 and
    // one for 2. For RapportMeldingenAfgekapt it is the difference that varies: 1001 - 1000 = 1
    // against 1500 - 1000 = 500. Renaming or removing an interface member breaks the build here,
    // because each entry really calls it.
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
        LID(SlotToelichting, SlotUitkomst::NietNagegaan, u"Quenvaris"_s),
        LID(DoelDatabaseFoutRegel, DoelDatabaseFoutException::NietGevonden(Pad)),
        LID(DoelDatabaseFoutRegel, DoelDatabaseFoutException::OnbekendSchema(20, 21)),
        LID(DoelDatabaseFoutRegel, DoelDatabaseFoutException::TabelOntbreekt(u"Mappen"_s)),
        LID(DoelDatabaseFoutRegel, DoelDatabaseFoutException::KolommenOntbreken(u"Mappen"_s, QStringList{u"Naam"_s})),
        LID(DoelDatabaseFoutRegel, DoelDatabaseFoutException::AlleenLezen(Pad)),
        LID(DoelDatabaseFoutRegel, DoelDatabaseFoutException::MapAlleenLezen(u"/data"_s)),
        LID(DoelDatabaseFoutRegel, DoelDatabaseFoutException::Vergrendeld(Pad)),
        LID(ImportVoltooid, 1, 1, 1, GeenBackup), LID(ImportVoltooid, 2, 2, 2, Pad), LID(AanmakenMislukt, Pad, Melding),
        LID(BackupMislukt, Melding), LID(SchrijvenMislukt, Melding, Pad), LID(ImportGeannuleerd, Pad),
        LID(SchijfruimteTekort, SchijfRol::Werkbestand, Pad, 2048, 1024),
        LID(SchijfruimteTekort, SchijfRol::Doeldatabase, Pad, 2048, 1024), LID(DoelVrijeRuimte, 4096, 2048),
        LID(SchijfVolTijdensSchrijven, Pad, SchijfRol::Werkbestand),
        LID(SchijfVolTijdensSchrijven, GeenBackup, SchijfRol::Doeldatabase),
        LID(SlotNietNagegaan, Melding),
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
        LID(RapportIntegriteit), LID(IntegriteitNietInOrde, Bevindingen, GeenBackup),
        LID(IntegriteitNietInOrde, Bevindingen, Pad), LID(DoelControleMislukt, Melding),
        LID(RuimteControleMislukt, Melding),
        // Failures a user reads.
        LID(SlotToelichting, SlotUitkomst::AndereImport, u"Quenvaris"_s),
        LID(FoutUitlegTekst, FoutUitleg{FoutReden::ZodxGeenJson, u"41805405"_s, {}}),
        LID(FoutUitlegTekst, FoutUitleg{FoutReden::ZodxGeenJson, {}, {}}),
        LID(FoutUitlegTekst, FoutUitleg{FoutReden::ZodxGeenUtf8, {}, {}}),
        LID(FoutUitlegTekst, FoutUitleg{FoutReden::GeenGewoonBestand, {}, {}}),
        LID(FoutUitlegTekst, FoutUitleg{FoutReden::GeenAafRecords, {}, {}}),
        LID(FoutUitlegTekst, FoutUitleg{FoutReden::GeenQuickchartRegels, {}, {}}),
        LID(FoutUitlegTekst, FoutUitleg{FoutReden::BestandNietGevonden, Pad, {}}),
        LID(FoutUitlegTekst, FoutUitleg{FoutReden::GeenDatabase, u"file is not a database"_s, {}}),
        LID(FoutUitlegTekst, FoutUitleg{FoutReden::DatabaseBeschadigd, u"database disk image is malformed"_s, {}}),
        LID(FoutUitlegTekst, FoutUitleg{FoutReden::DatabaseBezet, u"database is locked"_s, {}}),
        LID(FoutUitlegTekst, FoutUitleg{FoutReden::DatabaseNietTeOpenen, u"unable to open database file"_s, {}}),
        LID(FoutUitlegTekst, FoutUitleg{FoutReden::DatabaseFout, u"disk I/O error"_s, {}}),
        LID(FoutUitlegTekst, FoutUitleg{FoutReden::DatabaseFout, {}, u"SQL uitvoeren mislukt: disk I/O error"_s}),
        LID(UitkomstSlotNaam, SlotUitkomst::QuenvarisDraait),
        LID(UitkomstSlotNaam, SlotUitkomst::QuenvarisProcesGevonden),
        LID(UitkomstSlotNaam, SlotUitkomst::AndereImport), LID(UitkomstSlotNaam, SlotUitkomst::NietNagegaan),
        // The target step's look ahead at the write.
        LID(DoelOverzicht, 1, 1, 1, 0, 0), LID(DoelOverzicht, 2, 23, 5, 1, 4), LID(DoelOverzicht, 0, 0, 0, 2, 1),
        LID(DoelMogelijkInBeveiligdeMappen, 1), LID(DoelMogelijkInBeveiligdeMappen, 3),
        LID(DoelMappenNaastBeveiligde, 1), LID(DoelMappenNaastBeveiligde, 2),
        // The mapping step: why no person can be read.
        LID(ToewijzingKolommenOntbreken, EenSoort), LID(ToewijzingKolommenOntbreken, DrieSoorten),
        LID(ToewijzingGeenLeesbareRij), LID(ToewijzingKolombreedtesOnleesbaar),
        // The target step while its checks run.
        LID(DoelWordtGecontroleerd),
        // Reading a source file, its exchange header, and failures of no known kind.
        LID(FoutUitlegTekst, FoutUitleg{FoutReden::GeenLeestoegang, Pad, {}}),
        LID(FoutUitlegTekst, FoutUitleg{FoutReden::BestandLeesFout, Pad, {}}),
        LID(FoutUitlegTekst, FoutUitleg{FoutReden::ZodxWortelGeenObject, {}, {}}),
        LID(FoutUitlegTekst, FoutUitleg{FoutReden::ZodxFormatOntbreekt, {}, {}}),
        LID(FoutUitlegTekst, FoutUitleg{FoutReden::ZodxAnderFormaat, u"zodiac"_s, {}}),
        LID(FoutUitlegTekst, FoutUitleg{FoutReden::ZodxVersieOngeldig, {}, {}}),
        LID(FoutUitlegTekst, FoutUitleg{FoutReden::ZodxSubjectsOntbreekt, {}, {}}),
        LID(FoutUitlegTekst, FoutUitleg{FoutReden::ZodxFoldersGeenLijst, {}, {}}),
        LID(FoutUitlegTekst, FoutUitleg{FoutReden::ZodxDubbeleNaam, u"format"_s, {}}),
        LID(FoutUitlegTekst, FoutUitleg{FoutReden::Onverwacht, {}, {}}),
    };
    // The vector is const and lives until the program ends, so references to its entries and their
    // char pointers stay valid for a whole test run.
    return leden;
}

#undef LID

} // namespace Kern::Test
