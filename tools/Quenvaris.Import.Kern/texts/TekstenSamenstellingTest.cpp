/*
 * Checks the wording that the import's language tables compose, from counts and plurals to dates,
 * paths and disk sizes. Most checks are rows of data: a row holds a language code, a lambda that
 * calls a text method, and the exact text expected, and one small test body runs the rows after
 * picking the table through Taal::KiesVoor. A second group gives one and the same notice to the
 * tables and looks for a word of the table's own language. The last group puts a large count in
 * one place of a text at a time and checks its digit grouping in the tables that Taal::Alle lists.
 */
#include "texts/AantalTekst.h"
#include "texts/Taal.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Kern;
using namespace Qt::StringLiterals;

namespace {

// Composed texts of the tables: words, counts, number forms and word order per language.
struct SamenstellingGeval {
    // Becomes the last part of the test's name, through the lambda that closes each
    // INSTANTIATE_TEST_SUITE_P. Google Test therefore needs it to be non-empty, unique within one
    // instantiation and made of ASCII letters, digits or underscores. A space or a hyphen here
    // makes the test program stop at registration.
    const char* naam;
    // Language code in the form that TaalCode() returns, such as "nl". It both selects the table
    // and is compared with the code of the table that came back.
    const char* taal;
    // Takes the table as an argument instead of capturing one, so a row can be built before a
    // table is chosen. The call runs inside the test body, with the table for taal.
    std::function<QString(const IImportTeksten&)> tekst;
    QString verwacht;
};

// Google Test finds PrintTo through the namespace of its argument, so it has to stay in the same
// namespace as SamenstellingGeval. Without it the value of a failing case would be shown as raw
// bytes, because the struct has no stream operator.
inline void PrintTo(const SamenstellingGeval& geval, std::ostream* os)
{
    *os << geval.naam;
}

// Needs no set-up of its own: a case carries its data in the parameter. The instantiations below
// share this fixture, and their prefixes (Stappen, Aantallen and so on) keep equal case names
// apart.
class TekstenSamenstelling : public ::testing::TestWithParam<SamenstellingGeval> {};

TEST_P(TekstenSamenstelling, GeeftDeVerwachteTekst)
{
    const SamenstellingGeval& geval = GetParam();
    const IImportTeksten& tabel = Taal::KiesVoor(QString::fromLatin1(geval.taal));
    // An ASSERT and not an EXPECT: if the table of another language comes back, the test ends here
    // with the two codes. Going on would only add a long text difference that hides the real
    // cause.
    ASSERT_EQ(tabel.TaalCode(), QString::fromLatin1(geval.taal));
    // The lambda runs here for the first time, so a row whose language check failed has not called
    // its text method.
    EXPECT_EQ(geval.tekst(tabel), geval.verwacht);
}

using T = const IImportTeksten&;

// Fixed moment for the report titles, so that the result doesn't depend on the clock. Day, month,
// hour and minute are all single digits, which shows where a leading zero belongs: the titles
// expect "4 March" but "09:05". 4 March 2026 is a Wednesday, and the expected day names rest on
// that, so a new date means new day names in four languages. The lambdas can use it without a
// capture because it has static storage.
const QDateTime Moment(QDate(2026, 3, 4), QTime(9, 5));

INSTANTIATE_TEST_SUITE_P(
    Stappen, TekstenSamenstelling,
    ::testing::Values(
        SamenstellingGeval{"En", "en", [](T t) { return t.StapBron(2, 5); }, u"Step 2 of 5: choose the file"_s},
        SamenstellingGeval{"Nl", "nl", [](T t) { return t.StapBron(2, 5); }, u"Stap 2 van 5: kies het bestand"_s},
        SamenstellingGeval{"De", "de", [](T t) { return t.StapBron(2, 5); }, u"Schritt 2 von 5: Datei wählen"_s},
        SamenstellingGeval{"Fr", "fr", [](T t) { return t.StapBron(2, 5); },
                           u"Étape 2 sur 5\u00A0: choisissez le fichier"_s},
        SamenstellingGeval{"FrVraagteken", "fr", [](T t) { return t.StapProgramma(1, 8); },
                           u"Étape 1 sur 8\u00A0: d'où venez-vous\u202F?"_s}),
    [](const auto& info) { return std::string(info.param.naam); });

INSTANTIATE_TEST_SUITE_P(
    Aantallen, TekstenSamenstelling,
    ::testing::Values(
        SamenstellingGeval{"AantalTekstNl", "nl", [](T t) { return *AantalTekst::Formatteer(u"1234"_s, t.Cultuur()); },
                           u"1.234"_s},
        SamenstellingGeval{"AantalTekstEn", "en", [](T t) { return *AantalTekst::Formatteer(u"1234"_s, t.Cultuur()); },
                           u"1,234"_s},
        SamenstellingGeval{"AantalTekstDe", "de", [](T t) { return *AantalTekst::Formatteer(u"1234"_s, t.Cultuur()); },
                           u"1.234"_s},
        SamenstellingGeval{"AantalTekstFr", "fr", [](T t) { return *AantalTekst::Formatteer(u"1234"_s, t.Cultuur()); },
                           u"1\u202F234"_s},
        SamenstellingGeval{"VeelUurhoekenEnGroepeert", "en", [](T t) { return t.VragenstellerVeelUurhoeken(12345); },
                           u"This file has 12,345 loose horary charts. With so many, no suggestion has been filled in "
                           u"per chart: choose per chart, or accept the suggestion (the same name as an existing "
                           u"person, otherwise a new person with that name) for all charts without a choice."_s},
        SamenstellingGeval{"ZoekMeerNlGroepeert", "nl", [](T t) { return t.VragenstellerZoekMeer(1000); },
                           u"Alleen de eerste 1.000 personen staan in de lijst. Typ meer van de naam om de keuze te "
                           u"verkleinen."_s},
        SamenstellingGeval{"NogTeKiezenEnEen", "en", [](T t) { return t.VragenstellerNogTeKiezen(1); },
                           u"1 horary chart has no choice yet."_s},
        SamenstellingGeval{"NogTeKiezenEnNul", "en", [](T t) { return t.VragenstellerNogTeKiezen(0); },
                           u"0 horary charts have no choice yet."_s},
        SamenstellingGeval{"NogTeKiezenNlGroot", "nl", [](T t) { return t.VragenstellerNogTeKiezen(2500); },
                           u"2.500 uurhoeken hebben nog geen keuze."_s},
        SamenstellingGeval{"BronGevondenEn", "en", [](T t) { return t.BronGevonden(1, 0, 1); },
                           u"Found 1 person, 0 folders and 1 derived chart"_s},
        SamenstellingGeval{"BronGevondenEnMeervoud", "en", [](T t) { return t.BronGevonden(2, 1, 12345); },
                           u"Found 2 people, 1 folder and 12,345 derived charts"_s},
        SamenstellingGeval{"BronGevondenNl", "nl", [](T t) { return t.BronGevonden(1, 0, 1); },
                           u"1 persoon, 0 mappen en 1 afgeleide horoscoop gevonden"_s},
        SamenstellingGeval{"BronGevondenDe", "de", [](T t) { return t.BronGevonden(2, 1, 2); },
                           u"2 Personen, 1 Ordner und 2 abgeleitete Horoskope gefunden"_s},
        SamenstellingGeval{"BronGevondenFrNulEnkelvoud", "fr", [](T t) { return t.BronGevonden(1, 0, 1); },
                           u"1 personne, 0 dossier et 1 thème dérivé trouvés"_s},
        SamenstellingGeval{"VerweesdFr", "fr", [](T t) { return t.BronWaarvanVerweesd(3); },
                           u" (dont 3 orphelins)"_s},
        SamenstellingGeval{"VerweesdNl", "nl", [](T t) { return t.BronWaarvanVerweesd(1); },
                           u" (waarvan 1 verweesd)"_s},
        SamenstellingGeval{"AantalPersonenEnEen", "en", [](T t) { return t.ToewijzingAantalPersonen(1); },
                           u"With this mapping, 1 person is read."_s},
        SamenstellingGeval{"AantalPersonenEnNul", "en", [](T t) { return t.ToewijzingAantalPersonen(0); },
                           u"With this mapping, 0 people are read."_s},
        SamenstellingGeval{"AantalPersonenNl", "nl", [](T t) { return t.ToewijzingAantalPersonen(2); },
                           u"Met deze toewijzing worden 2 personen gelezen."_s},
        SamenstellingGeval{"AantalPersonenDe", "de", [](T t) { return t.ToewijzingAantalPersonen(1); },
                           u"Mit dieser Zuordnung wird 1 Person gelesen."_s},
        SamenstellingGeval{"AantalPersonenFrNul", "fr", [](T t) { return t.ToewijzingAantalPersonen(0); },
                           u"Avec cette attribution, 0 personne est lue."_s},
        SamenstellingGeval{"KolomZonderKopEn", "en", [](T t) { return t.ToewijzingKolomZonderKop(3); },
                           u"Column 3"_s},
        SamenstellingGeval{"KolomZonderKopNl", "nl", [](T t) { return t.ToewijzingKolomZonderKop(3); },
                           u"Kolom 3"_s},
        SamenstellingGeval{"KolomZonderKopFr", "fr", [](T t) { return t.ToewijzingKolomZonderKop(3); },
                           u"Colonne 3"_s},
        SamenstellingGeval{"RecordTeGrootEn", "en", [](T t) { return t.BronRecordTeGroot(70, 64); },
                           u"This file was not read: one person or folder is too large (70 MiB; the limit is 64 MiB "
                           u"per person or folder). Nothing was imported."_s},
        SamenstellingGeval{"RecordTeGrootFrMio", "fr", [](T t) { return t.BronRecordTeGroot(70, 64); },
                           u"Ce fichier n'a pas été lu\u00A0: une personne ou un dossier est trop volumineux (70 "
                           u"Mio\u202F; la limite est de 64 Mio par personne ou par dossier). Rien n'a été importé."_s},
        SamenstellingGeval{"RecordTeGrootGroepeertNiet", "en", [](T t) { return t.BronRegelTeGroot(12345); },
                           u"This file was not read: one line is too long (the limit is 12345 MiB of text per line). "
                           u"Nothing was imported."_s}),
    [](const auto& info) { return std::string(info.param.naam); });

// The arguments of Samenvatting are persons, charts, birth charts, derived charts and new folders,
// in that order. So (12, 30, 12, 18, 2) reads as 30 charts, split into 12 birth charts and 18
// derived. The text itself doesn't need the split to be the sum; the caller supplies all three.
// French keeps the singular at zero here too, "0 dérivé", against "3 dérivés".
// PersonenAchtervoegsel returns the bare noun without the number, which leaves the count to the
// caller.
INSTANTIATE_TEST_SUITE_P(
    Samenvattingen, TekstenSamenstelling,
    ::testing::Values(
        SamenstellingGeval{"EnEnkelvoud", "en", [](T t) { return t.Samenvatting(1, 1, 1, 0, 1); },
                           u"1 person · 1 chart (1 birth chart + 0 derived) · 1 new folder"_s},
        SamenstellingGeval{"EnVolledig", "en",
                           [](T t) {
                               // The three parts are made to be joined in this order.
                               // SamenvattingHergebruikt brings its own comma and has to follow
                               // the new folders directly, giving "2 new folders, 1 reused".
                               // SamenvattingBerekend brings its own " · ". Adding a separator
                               // between the calls would double it.
                               return t.Samenvatting(12, 30, 12, 18, 2) + t.SamenvattingHergebruikt(1)
                                   + t.SamenvattingBerekend(3);
                           },
                           u"12 people · 30 charts (12 birth charts + 18 derived) · 2 new folders, 1 reused · 3 "
                           u"moments calculated here"_s},
        SamenstellingGeval{"EnBerekendEen", "en", [](T t) { return t.SamenvattingBerekend(1); },
                           u" · 1 moment calculated here"_s},
        SamenstellingGeval{"NlVolledig", "nl",
                           [](T t) {
                               // Same counts as the English case, so the two can be laid side by
                               // side. Dutch has the irregular plural "radices" for 12, where
                               // NlEnkelvoud expects "1 radix", and "afgeleide" keeps one form for
                               // 0 and for 18.
                               return t.Samenvatting(12, 30, 12, 18, 2) + t.SamenvattingHergebruikt(1)
                                   + t.SamenvattingBerekend(3);
                           },
                           u"12 personen · 30 horoscopen (12 radices + 18 afgeleide) · 2 nieuwe mappen, 1 "
                           u"hergebruikt · 3 momenten zelf berekend"_s},
        SamenstellingGeval{"NlEnkelvoud", "nl", [](T t) { return t.Samenvatting(1, 1, 1, 0, 1); },
                           u"1 persoon · 1 horoscoop (1 radix + 0 afgeleide) · 1 nieuwe map"_s},
        SamenstellingGeval{"DeVolledig", "de",
                           [](T t) {
                               // Ends with a count of 1 where the English and Dutch cases use 3,
                               // so the singular "1 Zeitpunkt" is checked at the end of a joined
                               // line as well.
                               return t.Samenvatting(12, 30, 12, 18, 2) + t.SamenvattingHergebruikt(1)
                                   + t.SamenvattingBerekend(1);
                           },
                           u"12 Personen · 30 Horoskope (12 Radizes + 18 abgeleitete) · 2 neue Ordner, 1 "
                           u"weiterverwendet · 1 Zeitpunkt selbst berechnet"_s},
        SamenstellingGeval{"FrEnkelvoudBijNul", "fr", [](T t) { return t.Samenvatting(1, 1, 1, 0, 1); },
                           u"1 personne · 1 thème (1 thème natal + 0 dérivé) · 1 nouveau dossier"_s},
        SamenstellingGeval{"FrMeervoud", "fr",
                           [](T t) { return t.Samenvatting(2, 5, 2, 3, 2) + t.SamenvattingHergebruikt(2); },
                           u"2 personnes · 5 thèmes (2 thèmes natals + 3 dérivés) · 2 nouveaux dossiers, 2 "
                           u"réutilisés"_s},
        SamenstellingGeval{"PersonenAchtervoegselNl", "nl", [](T t) { return t.PersonenAchtervoegsel(1); },
                           u"persoon"_s},
        SamenstellingGeval{"PersonenAchtervoegselFrNul", "fr", [](T t) { return t.PersonenAchtervoegsel(0); },
                           u"personne"_s}),
    [](const auto& info) { return std::string(info.param.naam); });

// A backup path is optional, and std::nullopt selects another ending instead of leaving a gap.
// After a completed import it says that a new database was created; after a cancelled or failed
// one the backup sentence drops out. Causes such as "Schijffout." are inserted as given,
// untranslated, and must bring their own full stop. German puts the path before the verb ("unter
// /b bereit"), so a text can't be built by adding the path at the end. Mind the argument order:
// SchijfruimteTekort takes the role first, SchijfVolTijdensSchrijven takes the backup first.
INSTANTIATE_TEST_SUITE_P(
    Uitkomsten, TekstenSamenstelling,
    ::testing::Values(
        SamenstellingGeval{"VoltooidEnZonderBackup", "en", [](T t) { return t.ImportVoltooid(1, 1, 0, std::nullopt); },
                           u"Imported 1 person, 1 chart and 0 new folders. A new database was created; there was "
                           u"nothing yet to make a backup of."_s},
        SamenstellingGeval{"VoltooidEnMetBackup", "en", [](T t) { return t.ImportVoltooid(2, 3, 1, u"/b/x.db"_s); },
                           u"Imported 2 people, 3 charts and 1 new folder. Backup: /b/x.db"_s},
        SamenstellingGeval{"VoltooidNl", "nl", [](T t) { return t.ImportVoltooid(2, 1, 1, u"/b/x.db"_s); },
                           u"2 personen, 1 horoscoop en 1 nieuwe map geïmporteerd. Backup: /b/x.db"_s},
        SamenstellingGeval{"VoltooidDe", "de", [](T t) { return t.ImportVoltooid(1, 2, 1, u"/b/x.db"_s); },
                           u"1 Person, 2 Horoskope und 1 neue Ordner importiert. Backup: /b/x.db"_s},
        SamenstellingGeval{"VoltooidFr", "fr", [](T t) { return t.ImportVoltooid(1, 1, 0, u"/b/x.db"_s); },
                           u"1 personne, 1 thème et 0 nouveau dossier importés. Sauvegarde\u00A0: /b/x.db"_s},
        SamenstellingGeval{"GeannuleerdZonderBackup", "en", [](T t) { return t.ImportGeannuleerd(std::nullopt); },
                           u"The import was cancelled and fully rolled back; the database is unchanged."_s},
        SamenstellingGeval{"GeannuleerdMetBackup", "en", [](T t) { return t.ImportGeannuleerd(u"/b/x.db"_s); },
                           u"The import was cancelled and fully rolled back; the database is unchanged. The backup "
                           u"made before the import is still available at /b/x.db."_s},
        SamenstellingGeval{"AanmakenMisluktDePadVoorHetWerkwoord", "de",
                           [](T t) { return t.AanmakenMislukt(u"/d"_s, u"Kein Zugriff."_s); },
                           u"Unter /d wurde keine bestehende Quenvaris-Datenbank gefunden, und es konnte auch keine "
                           u"neue angelegt werden. Kein Zugriff."_s},
        SamenstellingGeval{"GeannuleerdDeBackupBereit", "de", [](T t) { return t.ImportGeannuleerd(u"/b"_s); },
                           u"Der Import wurde abgebrochen und vollständig zurückgenommen; die Datenbank ist "
                           u"unverändert. Das vor dem Import angelegte Backup steht weiterhin unter /b bereit."_s},
        SamenstellingGeval{"GeannuleerdNlZonderBackup", "nl", [](T t) { return t.ImportGeannuleerd(std::nullopt); },
                           u"De import is geannuleerd en volledig teruggedraaid; de database is ongewijzigd."_s},
        SamenstellingGeval{"SchrijvenMisluktZonderBackup", "en",
                           [](T t) { return t.SchrijvenMislukt(u"Schijffout."_s, std::nullopt); },
                           u"Writing failed and was fully rolled back; the database is unchanged. Schijffout."_s},
        SamenstellingGeval{"SchrijvenMisluktMetBackupNl", "nl",
                           [](T t) { return t.SchrijvenMislukt(u"Schijffout."_s, u"/b"_s); },
                           u"Het schrijven is mislukt en volledig teruggedraaid; de database is ongewijzigd. "
                           u"Schijffout. Lijkt er toch iets niet te kloppen, dan staat de backup klaar op /b."_s},
        SamenstellingGeval{"SchijfruimteEn", "en",
                           [](T t) {
                               // Needed bytes come first, free bytes second. 1 << 31 is
                               // 2,147,483,648 bytes, or 2 GiB, which is one more than a 32-bit
                               // int can hold; hence the qint64 before the shift. Whole amounts
                               // are written without decimals: "2 GiB", not "2.0 GiB".
                               return t.SchijfruimteTekort(SchijfRol::Doeldatabase, u"/d"_s, qint64(1) << 31,
                                                           qint64(1) << 30);
                           },
                           u"There is too little free disk space for the database (/d): 2 GiB is needed and 1 GiB is "
                           u"free. Free up some space and try again; nothing has been imported."_s},
        SamenstellingGeval{"SchijfruimteOnbekendeRolIsDoel", "en",
                           [](T t) {
                               // The cast stands for a role that the table doesn't know. The
                               // sentence must then name the database, just as for Doeldatabase,
                               // and not come out with a hole. The amounts cover the small units:
                               // 1536 / 1024 gives "1.5 KiB", and 5 stays below 1024 and so is
                               // written as "5 B".
                               return t.SchijfruimteTekort(static_cast<SchijfRol>(7), u"/d"_s, 1536, 5);
                           },
                           u"There is too little free disk space for the database (/d): 1.5 KiB is needed and 5 B is "
                           u"free. Free up some space and try again; nothing has been imported."_s},
        SamenstellingGeval{"SchijfruimteNlWerkbestand", "nl",
                           [](T t) { return t.SchijfruimteTekort(SchijfRol::Werkbestand, u"/w"_s, 1536, 0); },
                           u"Er is te weinig vrije schijfruimte voor het tijdelijke werkbestand (/w): er is 1,5 KiB "
                           u"nodig en er is 0 B vrij. Maak wat ruimte vrij en probeer het opnieuw; er is niets "
                           u"geïmporteerd."_s},
        SamenstellingGeval{"SchijfruimteFrGio", "fr",
                           [](T t) {
                               return t.SchijfruimteTekort(SchijfRol::Doeldatabase, u"/d"_s, qint64(1) << 31,
                                                           qint64(1) << 30);
                           },
                           u"L'espace disque libre est insuffisant pour la base de données (/d)\u00A0: il faut 2 Gio, "
                           u"alors que l'espace libre n'est que de 1 Gio. Libérez de l'espace et réessayez\u202F; "
                           u"rien n'a été importé."_s},
        SamenstellingGeval{"SchijfVolWerkbestandMetBackup", "en",
                           [](T t) { return t.SchijfVolTijdensSchrijven(u"/b"_s, SchijfRol::Werkbestand); },
                           u"The disk with the import's temporary working file filled up while writing. Writing was "
                           u"fully rolled back; the database is unchanged. Free up some space on that disk and try "
                           u"again. The backup made before the import is still available at /b."_s},
        SamenstellingGeval{"SchijfVolOnbekendeRolIsDoel", "en",
                           [](T t) { return t.SchijfVolTijdensSchrijven(std::nullopt, static_cast<SchijfRol>(-1)); },
                           u"The disk filled up while writing. Writing was fully rolled back; the database is "
                           u"unchanged. Free up some space and try again."_s},
        SamenstellingGeval{"SlotVerkregenIsLeeg", "nl",
                           [](T t) { return t.SlotToelichting(SlotUitkomst::Verkregen, u"Quenvaris"_s); }, u""_s},
        SamenstellingGeval{"SlotProcesEn", "en",
                           [](T t) { return t.SlotToelichting(SlotUitkomst::QuenvarisProcesGevonden, u"Quenvaris"_s); },
                           u"A process named ‘Quenvaris’ is running. Close Quenvaris and try again."_s},
        SamenstellingGeval{"SlotProcesDe", "de",
                           [](T t) { return t.SlotToelichting(SlotUitkomst::QuenvarisProcesGevonden, u"Quenvaris"_s); },
                           u"Ein Prozess mit dem Namen „Quenvaris“ läuft. Schließen Sie Quenvaris und versuchen Sie "
                           u"es erneut."_s},
        // Without the guard's cause at hand the sentence still ends.
        SamenstellingGeval{"SlotNietNagegaanZonderOorzaakFr", "fr",
                           [](T t) { return t.SlotToelichting(SlotUitkomst::NietNagegaan, u"Quenvaris"_s); },
                           u"Impossible de vérifier si Quenvaris est en cours d'exécution."_s}),
    [](const auto& info) { return std::string(info.param.naam); });

// In VoortgangPersonen the noun follows the total and not the number done: (0, 1) gives "0 of 1
// person". RapportMeldingenAfgekapt receives the number shown and the total, and writes the
// difference: 1001 - 1000 gives "1 more message", 2500 - 1000 gives "1.500 meldingen". That
// remainder decides singular or plural for itself, while the total keeps its own plural. The two
// spaces before the ellipsis are part of the text. KopScheiding is the bare separator after a
// heading; in French it has a no-break space before the colon and an ordinary one after it.
INSTANTIATE_TEST_SUITE_P(
    Rapport, TekstenSamenstelling,
    ::testing::Values(
        SamenstellingGeval{"VoortgangEn", "en", [](T t) { return t.VoortgangPersonen(1234, 5000); },
                           u"1,234 of 5,000 people"_s},
        SamenstellingGeval{"VoortgangEnEen", "en", [](T t) { return t.VoortgangPersonen(0, 1); },
                           u"0 of 1 person"_s},
        SamenstellingGeval{"VoortgangNl", "nl", [](T t) { return t.VoortgangPersonen(1234, 5000); },
                           u"1.234 van 5.000 personen"_s},
        SamenstellingGeval{"VoortgangDe", "de", [](T t) { return t.VoortgangPersonen(1, 1); },
                           u"1 von 1 Person"_s},
        SamenstellingGeval{"VoortgangFrEnkelvoudBijNul", "fr", [](T t) { return t.VoortgangPersonen(0, 0); },
                           u"0 sur 0 personne"_s},
        SamenstellingGeval{"AfgekaptEnEen", "en", [](T t) { return t.RapportMeldingenAfgekapt(1000, 1001); },
                           u"  … and 1 more message. Choose Save report to get all 1,001 messages in a file."_s},
        SamenstellingGeval{"AfgekaptEnNul", "en", [](T t) { return t.RapportMeldingenAfgekapt(1000, 1000); },
                           u"  … and 0 more messages. Choose Save report to get all 1,000 messages in a file."_s},
        SamenstellingGeval{"AfgekaptNl", "nl", [](T t) { return t.RapportMeldingenAfgekapt(1000, 2500); },
                           u"  … en nog 1.500 meldingen. Kies Rapport opslaan om alle 2.500 meldingen in een bestand "
                           u"te krijgen."_s},
        SamenstellingGeval{"AfgekaptDe", "de", [](T t) { return t.RapportMeldingenAfgekapt(1000, 1001); },
                           u"  … und 1 weitere Meldung. Wählen Sie „Bericht speichern“, um alle 1.001 Meldungen in "
                           u"einer Datei zu erhalten."_s},
        SamenstellingGeval{"AfgekaptFrNul", "fr", [](T t) { return t.RapportMeldingenAfgekapt(1000, 1000); },
                           u"  … et 0 autre message. Choisissez «\u00A0Enregistrer le rapport\u00A0» pour obtenir les "
                           u"1\u202F000 messages dans un fichier."_s},
        SamenstellingGeval{"WaarschuwingenNl", "nl", [](T t) { return t.RapportWaarschuwingen(1500); },
                           u"WAARSCHUWINGEN (1.500)"_s},
        SamenstellingGeval{"TitelEn", "en", [](T t) { return t.RapportTitel(Moment); },
                           u"Import: Wednesday 4 March 2026, 09:05"_s},
        SamenstellingGeval{"TitelNl", "nl", [](T t) { return t.RapportTitel(Moment); },
                           u"Import: woensdag 4 maart 2026, 09:05"_s},
        SamenstellingGeval{"TitelDe", "de", [](T t) { return t.RapportTitel(Moment); },
                           u"Import: Mittwoch, 4. März 2026, 09:05"_s},
        SamenstellingGeval{"TitelFr", "fr", [](T t) { return t.RapportTitel(Moment); },
                           u"Importation\u00A0: mercredi 4 mars 2026, 09:05"_s},
        SamenstellingGeval{"KopScheidingFr", "fr", [](T t) { return t.KopScheiding(); }, u"\u00A0: "_s}),
    [](const auto& info) { return std::string(info.param.naam); });

INSTANTIATE_TEST_SUITE_P(
    Programmas, TekstenSamenstelling,
    ::testing::Values(
        SamenstellingGeval{"AafEn", "en", [](T t) { return t.ProgrammaNaam(u"via-aaf"_s); },
                           u"A program that exports AAF (Astrologisches Austauschformat)"_s},
        SamenstellingGeval{"HoofdlettersOnbekendEn", "en", [](T t) { return t.ProgrammaNaam(u"VIA-AAF"_s); },
                           u"I don't know"_s},
        SamenstellingGeval{"OnbekendNl", "nl", [](T t) { return t.ProgrammaNaam(u"onbekend"_s); },
                           u"Ik weet het niet"_s},
        SamenstellingGeval{"OnbekendFr", "fr", [](T t) { return t.ProgrammaNaam(u""_s); }, u"Je ne sais pas"_s},
        SamenstellingGeval{"ToelichtingOnbekendSleutelIsOnbekend", "en",
                           [](T t) { return t.ProgrammaToelichting(u"Rizivuzida"_s); },
                           u"Then simply choose your file; we try to recognise the format from its contents. If it is "
                           u"none of the known formats but is plain text or CSV, you can specify what each column "
                           u"means yourself. If even that fails, check whether your program can export to "
                           u"Quick*Chart, ZODX or AAF."_s},
        SamenstellingGeval{"BestandUitlegZodxNl", "nl", [](T t) { return t.BestandUitleg(u"via-zodx"_s); },
                           u"Kies het .zodx-bestand dat je hebt gekregen. Er wordt alleen uit gelezen."_s},
        SamenstellingGeval{"AutomatischGevondenDe", "de",
                           [](T t) { return t.BronAutomatischGevondenGekozen(u"AAF"_s, u"/a.aaf"_s); },
                           u"Diese Datei wurde automatisch am üblichen Ort von AAF gefunden: /a.aaf. Nicht die "
                           u"richtige? Wählen Sie selbst eine andere Datei."_s},
        SamenstellingGeval{"AutomatischGevondenFr", "fr",
                           [](T t) { return t.BronAutomatischGevondenGekozen(u"AAF"_s, u"/a.aaf"_s); },
                           u"Ce fichier a été trouvé automatiquement à l'endroit où AAF range habituellement ses "
                           u"données\u00A0: /a.aaf. Ce n'est pas le bon\u202F? Choisissez vous-même un autre "
                           u"fichier."_s},
        SamenstellingGeval{"AutomatischGevondenEn", "en",
                           [](T t) { return t.BronAutomatischGevondenGekozen(u"AAF"_s, u"/a.aaf"_s); },
                           u"This file was found automatically at the usual location for AAF: /a.aaf. Not the right "
                           u"one? Choose another file yourself."_s}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace

namespace {

// Each table renders notices with the sentence table of its own language.
struct MeldingTaalGeval {
    // Selects the table and also serves as the test name, so a language can have one row here.
    const char* taal;
    // Expected name of the notice's kind. An empty string means that the row doesn't check it, as
    // in the German and French rows.
    QString soortNaam;
    // Part of the sentence, not the whole. Where the value includes quotation marks, as in
    // ‘mappen’, the way the table quotes is checked along with the word.
    QString tabelNaamInZin;
};

// Prints the code alone; the test's own message already shows the sentence that was produced.
inline void PrintTo(const MeldingTaalGeval& geval, std::ostream* os)
{
    *os << geval.taal;
}

class TekstenMeldingen : public ::testing::TestWithParam<MeldingTaalGeval> {};

// The notice carries the subject "Persgrp", but the expected words are "mappen", "folders",
// "Ordnern" and "dossiers". The table thus has to put that subject into the user's language. A
// table that borrowed the sentences of another language would still give a readable line, and this
// check is what tells them apart.
TEST_P(TekstenMeldingen, GebruikenDeZinnenVanDeEigenTaal)
{
    const IImportTeksten& tabel = Taal::KiesVoor(QString::fromLatin1(GetParam().taal));
    // Holds no language at all: the same kind, subject and detail go to each table, so a
    // difference in the result comes from the table.
    Melding melding;
    melding.Soort = MeldingSoort::RizivuzidaRijOvergeslagen;
    melding.Onderwerp = u"Persgrp"_s;
    melding.Detail = u"kapot"_s;
    // Without this guard the rows with an empty name would demand that the kind has an empty name
    // in that language.
    if (!GetParam().soortNaam.isEmpty()) {
        EXPECT_EQ(tabel.MeldingSoortNaam(melding.Soort), GetParam().soortNaam);
    }
    const QString zin = tabel.MeldingRegel(melding);
    // Searches for a fragment, so the rest of the sentence can be reworded without touching this
    // test. The full sentence is printed on failure, because a plain false says nothing about what
    // was written instead.
    EXPECT_TRUE(zin.contains(GetParam().tabelNaamInZin)) << zin.toStdString();
}

// German expects "Ordnern", the dative plural that its sentence needs, and not the dictionary form
// "Ordner". The German and French fragments come without quotation marks, so the quoting in those
// two languages isn't checked here.
INSTANTIATE_TEST_SUITE_P(Talen, TekstenMeldingen,
                         ::testing::Values(MeldingTaalGeval{"nl", u"rij overgeslagen"_s, u"‘mappen’"_s},
                                           MeldingTaalGeval{"en", u"row skipped"_s, u"‘folders’"_s},
                                           MeldingTaalGeval{"de", QString(), u"Ordnern"_s},
                                           MeldingTaalGeval{"fr", QString(), u"dossiers"_s}),
                         [](const auto& info) { return std::string(info.param.taal); });

} // namespace

namespace {

// The counts of persons, charts, folders and messages that the wizard shows,
// each given 20003 in every one of its places.
struct AantalGeval {
    // Names the text method plus the place that receives the count, such as BronGevondenMappen, so
    // a failure points at one argument. The rules for test names apply here as well.
    const char* naam;
    // The lambda decides which argument receives the count; the others get a fixed 2 or no backup.
    // The test therefore needs no knowledge of how many arguments a method has.
    std::function<QString(const IImportTeksten&, qint32)> tekst;
};

class TekstenAantallen : public ::testing::TestWithParam<AantalGeval> {};

// A count reads as the user's language writes it, "20,003" in English and
// "20.003" in Dutch, whatever the system's locale: the progress bar does, and
// so must every result.
TEST_P(TekstenAantallen, GroepeertDeCijfersVolgensDeTaal)
{
    // Large enough to need grouping in each of the languages. The filler value 2 in the other
    // places can't produce these digits, so a match has to come from the place under test.
    const qint32 n = 20003;
    // The languages are walked inside one test instead of being parameters, so a table that
    // Taal::Alle gains is covered without a new row. The checks are EXPECTs, which lets the loop
    // go on after a failure, and the language code in the message tells which table it was.
    for (const IImportTeksten* tabel : Taal::Alle()) {
        const QString tekst = GetParam().tekst(*tabel, n);
        // This check and the next one need each other. A text that left the count out would pass
        // this one, and a text that wrote the count twice, once grouped and once bare, would pass
        // the next.
        EXPECT_FALSE(tekst.contains(u"20003"_s)) << tabel->TaalCode().toStdString() << ": " << tekst.toStdString();
        // Compares with what the table's own Cultuur() makes of the number, so it also holds for a
        // language that has no literal below.
        EXPECT_TRUE(tekst.contains(tabel->Cultuur().toString(n)))
            << tabel->TaalCode().toStdString() << ": " << tekst.toStdString();
    }
    // The languages' own grouping, not the system's.
    EXPECT_TRUE(GetParam().tekst(Taal::KiesVoor(u"en"_s), n).contains(u"20,003"_s));
    // The loop can't notice a table with the wrong Cultuur(), because text and expectation would
    // then be wrong together. The written-out forms settle that for English, Dutch and French.
    EXPECT_TRUE(GetParam().tekst(Taal::KiesVoor(u"nl"_s), n).contains(u"20.003"_s));
    EXPECT_TRUE(GetParam().tekst(Taal::KiesVoor(u"fr"_s), n).contains(u"20\u202F003"_s));
}

// A method with several counts has one row per place: three for BronGevonden, five for
// Samenvatting, three for ImportVoltooid. Otherwise one forgotten place could hide behind another
// that is grouped well. The numbers need not add up: Samenvatting(2, n, 2, 2, 2) speaks of 20,003
// charts made of 2 and 2, which is fine because the wording is tested and not the sum. Nothing
// collects these methods by itself, so a new count has to be added as a row by hand.
INSTANTIATE_TEST_SUITE_P(
    Leden, TekstenAantallen,
    ::testing::Values(
        AantalGeval{"BronGevondenPersonen", [](T t, qint32 n) { return t.BronGevonden(n, 2, 2); }},
        AantalGeval{"BronGevondenMappen", [](T t, qint32 n) { return t.BronGevonden(2, n, 2); }},
        AantalGeval{"BronGevondenAfgeleid", [](T t, qint32 n) { return t.BronGevonden(2, 2, n); }},
        AantalGeval{"BronWaarvanVerweesd", [](T t, qint32 n) { return t.BronWaarvanVerweesd(n); }},
        AantalGeval{"ToewijzingAantalPersonen", [](T t, qint32 n) { return t.ToewijzingAantalPersonen(n); }},
        AantalGeval{"SamenvattingPersonen", [](T t, qint32 n) { return t.Samenvatting(n, 2, 2, 2, 2); }},
        AantalGeval{"SamenvattingHoroscopen", [](T t, qint32 n) { return t.Samenvatting(2, n, 2, 2, 2); }},
        AantalGeval{"SamenvattingRadix", [](T t, qint32 n) { return t.Samenvatting(2, 2, n, 2, 2); }},
        AantalGeval{"SamenvattingAfgeleid", [](T t, qint32 n) { return t.Samenvatting(2, 2, 2, n, 2); }},
        AantalGeval{"SamenvattingMappen", [](T t, qint32 n) { return t.Samenvatting(2, 2, 2, 2, n); }},
        AantalGeval{"SamenvattingHergebruikt", [](T t, qint32 n) { return t.SamenvattingHergebruikt(n); }},
        AantalGeval{"SamenvattingBerekend", [](T t, qint32 n) { return t.SamenvattingBerekend(n); }},
        AantalGeval{"ImportVoltooidPersonen",
                    [](T t, qint32 n) { return t.ImportVoltooid(n, 2, 2, std::nullopt); }},
        AantalGeval{"ImportVoltooidHoroscopen",
                    [](T t, qint32 n) { return t.ImportVoltooid(2, n, 2, std::nullopt); }},
        AantalGeval{"ImportVoltooidMappen", [](T t, qint32 n) { return t.ImportVoltooid(2, 2, n, std::nullopt); }},
        AantalGeval{"RapportWaarschuwingen", [](T t, qint32 n) { return t.RapportWaarschuwingen(n); }}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace
