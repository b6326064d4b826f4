// The text export read back the way a user would import it: the written file
// explored (character set, delimiter, header, date order), its columns mapped by
// their header texts, and read into a working file. Over generated persons with
// awkward values, what comes back must be what was written, within the export's
// rounding: whole seconds, six decimals of a degree, and values made safe.
#include "textformats/TekstSchrijver.h"

#include "basis/GeheugenStroom.h"
#include "basis/TekstWit.h"
#include "model/FictieveVragensteller.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/LijstInhoud.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/WerkRoot.h"
#include "textformats/TekstBronLezer.h"
#include "textformats/TekstBronVerkenner.h"
#include "textformats/TekstDatumVerkenner.h"

#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>

using namespace Kern;
using Kern::Test::LijstInhoud;

namespace {

// Ten thousand ids hold exactly ten multiples of 997 (997 up to 9970), so ten persons are skipped
// on export and 9990 rows are written, spread over several of the writer's pages.
constexpr int AantalPersonen = 10'000;

// Makes a content whose values hold everything the writer must make safe or
// keep: every candidate delimiter, double quotes, line breaks of three kinds,
// white space at the ends, letters outside ASCII and outside the Basic
// Multilingual Plane.
class Generator {
public:
    // The same seed gives the same persons again only with the same standard library, since the
    // distributions are not fixed by the standard. Adding, removing or moving a single draw
    // changes everything generated after it.
    explicit Generator(unsigned zaad)
        : m_rng(zaad)
    {
    }

    // Folder ids run from 100 to 129 and person ids from 1. Persoon relies on that folder range
    // when it hands out a MapId, and adds the charts to the same content as it goes.
    LijstInhoud Maak()
    {
        LijstInhoud inhoud;
        // Ten top-level folders, ten below them and ten a level deeper still.
        for (qint32 i = 0; i < 30; ++i) {
            std::optional<qint32> ouder;
            // Folders 110 to 119 hang under 100 to 109, and 120 to 129 under 110 to 119. Folder
            // 125 may thus lie in 113, which lies in 104; its exported path names 113 and 125 and
            // drops 104.
            if (i >= 10)
                ouder = 100 + (i < 20 ? Tussen(0, 9) : Tussen(10, 19));
            // The number in the name keeps folders apart even when their random words are equal,
            // and it survives the replacement of awkward characters.
            inhoud.MappenLijst.push_back(
                Kern::Test::Map(100 + i, ouder, QStringLiteral("Map %1 ").arg(i) + Woord() + Speciaal(0.3)));
        }
        for (qint32 i = 0; i < AantalPersonen; ++i)
            inhoud.PersonenLijst.push_back(Persoon(i + 1, inhoud));
        return inhoud;
    }

private:
    // Both ends are included, so Tussen(0, 99) gives a hundred equally likely values that can be
    // read as percentages.
    int Tussen(int laag, int hoog) { return std::uniform_int_distribution<int>(laag, hoog)(m_rng); }
    bool Kans(double kans) { return std::bernoulli_distribution(kans)(m_rng); }
    // The upper end is excluded, which is why Persoon puts in the exact poles and the 180th
    // meridian by hand.
    double Reeel(double laag, double hoog) { return std::uniform_real_distribution<double>(laag, hoog)(m_rng); }

    QString Woord()
    {
        // None of these holds a character the writer replaces; the apostrophe is kept as it is.
        // U+1F31E takes two QChars, so a writer that encoded each QChar on its own would break it.
        static const QStringList lettergrepen{
            QStringLiteral("jan"), QStringLiteral("de"),  QStringLiteral("vries"), QStringLiteral(u"zoë"),
            QStringLiteral(u"ü"),  QStringLiteral(u"ß"),  QStringLiteral(u"ø"),    QStringLiteral(u"中文"),
            QStringLiteral(u"\U0001F31E"), QStringLiteral("an"), QStringLiteral("o'"), QStringLiteral("ma"),
            QStringLiteral("12"),
        };
        QString woord;
        const int n = Tussen(1, 3);
        for (int i = 0; i < n; ++i)
            woord += lettergrepen[Tussen(0, static_cast<int>(lettergrepen.size()) - 1)];
        return woord;
    }

    QString Speciaal(double kans)
    {
        // The plain space is the one entry that needs no replacing. CR CR LF must become two
        // spaces, one for the loose CR and one for the CR LF pair.
        static const QStringList tekens{QStringLiteral(";"),    QStringLiteral(","),  QStringLiteral("\t"),
                                        QStringLiteral("\""),   QStringLiteral("\r\n"), QStringLiteral("\r"),
                                        QStringLiteral("\n"),   QStringLiteral(" "),  QStringLiteral("\"\""),
                                        QStringLiteral("\r\r\n")};
        // A chance of 1.0 always gives a character, which Tekst uses between words so that they
        // never run together there.
        return Kans(kans) ? tekens[Tussen(0, static_cast<int>(tekens.size()) - 1)] : QString();
    }

    // Words with now and then an awkward character between them or at an end.
    std::optional<QString> Tekst(double afwezig, int woorden)
    {
        if (Kans(afwezig))
            return std::nullopt;
        // At least one word always follows, so a present value never becomes blank after trimming.
        // For example, a semicolon, "jan", CR LF and "de" are written as " jan de" with a
        // semicolon as delimiter and come back as "jan de".
        QString tekst = Speciaal(0.05);
        const int n = Tussen(1, woorden);
        for (int i = 0; i < n; ++i) {
            if (i > 0)
                tekst += Kans(0.2) ? Speciaal(1.0) : QStringLiteral(" ");
            tekst += Woord();
        }
        tekst += Speciaal(0.05);
        return tekst;
    }

    BronPersoon Persoon(qint32 id, LijstInhoud& inhoud)
    {
        // The ten multiples of 997 become the persons the writer must leave out: loose carriers
        // for the even ids, fictitious querents for the odd ones. Only these can have
        // RadixDetails, and the test relies on that to predict which persons are skipped.
        if (id % 997 == 0) {
            // The carrier of a horary chart without querent, or a fictitious querent.
            BronPersoon p = Kern::Test::Persoon(id, QStringLiteral("Uurhoek %1").arg(id), true, id % 2 == 0);
            // Time, place, unknown time and time zone are copied from FictieveVragensteller,
            // because the writer has to recognise the querent by this data; the name plays no part
            // in the comparison made here.
            if (!p.IsLosseUurhoek) {
                p.LokaleGeboorteTijd = FictieveVragensteller::LokaleGeboorteTijd();
                p.Breedtegraad = FictieveVragensteller::Breedtegraad;
                p.Lengtegraad = FictieveVragensteller::Lengtegraad;
                p.TijdOnbekend = true;
                p.RadixDetails = KaartDetails{};
                p.RadixDetails->TijdzoneId = FictieveVragensteller::TijdzoneId;
            }
            // One chart for each skipped person and none for the others, so the content ends up
            // with ten charts. The writer reports that total in a single notice.
            inhoud.HoroscopenLijst.push_back(Kern::Test::Horoscoop(id, 1, BronHoroscoopSoort::Uurhoek));
            return p;
        }
        BronPersoon p;
        p.Id = id;
        p.Voornaam = Tekst(0.1, 2);
        if (Kans(0.3))
            p.Tussenvoegsels = Kans(0.5) ? QStringLiteral("van der") : QStringLiteral("de");
        // Always a family name with letters, so no row is ever blank.
        p.Achternaam = QStringLiteral("Fam") + Tekst(0.0, 3).value_or(QString());
        // One person in twenty gets no date. TijdOnbekend must then be true, because a row without
        // a date and time comes back with the time unknown and the test compares the flag
        // directly.
        if (Kans(0.95)) {
            // Mostly modern years, some of the first millennium.
            const int jaar = Kans(0.05) ? Tussen(1, 999) : Tussen(1600, 2100);
            // The day is drawn up to the length of the chosen month, leap years included, so
            // DatumTijd never gets an impossible date. Half the times have zero seconds and are
            // written without a seconds part.
            const int maand = Tussen(1, 12);
            DatumTijd tijd(jaar, maand, Tussen(1, DatumTijd::DagenInMaand(jaar, maand)), Tussen(0, 23),
                           Tussen(0, 59), Kans(0.5) ? 0 : Tussen(0, 59));
            // Loose ticks on top of the whole seconds give the writer something to cut off;
            // HeleSeconden cuts the expected value in the same way.
            if (Kans(0.1))
                tijd = tijd + Duur(Tussen(1, 9'999'999));
            p.LokaleGeboorteTijd = tijd;
            p.TijdOnbekend = Kans(0.15);
        } else {
            p.TijdOnbekend = true;
        }
        // The offset is drawn apart from the date, so persons without a date can have one too, and
        // it must still come back.
        if (Kans(0.8)) {
            // Quarters of an hour from -48 to 56, which is -12:00 up to and including +14:00.
            Duur afwijking = Duur::VanMinuten(15 * Tussen(-12 * 4, 14 * 4));
            // A few offsets get odd seconds and ticks of either sign. One hour less a few ticks
            // has to be written as +00:59:59, because the rest is cut towards zero and not
            // rounded.
            if (Kans(0.05))
                afwijking = Duur(0, 0, Tussen(-10 * 3600, 10 * 3600)) + Duur(Tussen(-9'999'999, 9'999'999));
            p.Afwijking = afwijking;
        }
        // 85 in a hundred get both coordinates, 3 get just one and 12 get none. The single one
        // stays within 90 degrees, so it is in range whether it lands in the latitude or the
        // longitude.
        const int coordinaten = Tussen(0, 99);
        if (coordinaten < 85) {
            p.Breedtegraad = Kans(0.01) ? (Kans(0.5) ? 90.0 : -90.0) : Reeel(-90, 90);
            p.Lengtegraad = Kans(0.01) ? (Kans(0.5) ? 180.0 : -180.0) : Reeel(-180, 180);
            // Two decimals give short numbers among the long ones, so that cells with fewer than
            // six decimals are read back as well.
            if (Kans(0.1))
                p.Breedtegraad = std::round(*p.Breedtegraad * 100) / 100;
        } else if (coordinaten < 88) {
            (Kans(0.5) ? p.Breedtegraad : p.Lengtegraad) = Reeel(-90, 90);
        }
        p.GeboorteStad = Tekst(0.2, 2);
        p.GeboorteLand = Tekst(0.3, 1);
        p.Notities = Tekst(0.5, 12);
        // 70 in a hundred get a folder of the content and 5 get id 5000, which no folder has and
        // which must come out as two empty folder cells. The other 25 have no folder at all.
        const int map = Tussen(0, 99);
        if (map < 70)
            p.MapId = 100 + Tussen(0, 29);
        else if (map < 75)
            p.MapId = 5000;
        return p;
    }

    // Shared by every draw and advanced by each one, so a second call of Maak on the same
    // generator gives other persons.
    std::mt19937 m_rng;
};

// What the reader must give for a written value: the value made safe the plain
// way (CR LF first, then each other character on its own), with white space
// at the ends trimmed as every cell is.
QString Veilig(const std::optional<QString>& waarde, QChar scheidingsteken)
{
    QString tekst = waarde.value_or(QString());
    // CR LF has to go first: replacing CR and LF one by one would turn the pair into two spaces,
    // where the writer gives one.
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (const QChar teken : {QChar(u'\r'), QChar(u'\n'), QChar(u'"'), scheidingsteken})
        tekst.replace(teken, u' ');
    // Not trimmed yet. Verandert needs the untrimmed text, as white space at the ends alone is no
    // change and earns no notice; Terug does the trimming.
    return tekst;
}

bool Verandert(const std::optional<QString>& waarde, QChar scheidingsteken)
{
    // Predicts whether the writer gives a notice for this value. It counts once however many
    // characters are replaced, and an absent value never counts.
    return waarde && Veilig(waarde, scheidingsteken) != *waarde;
}

QString Terug(const std::optional<QString>& waarde, QChar scheidingsteken)
{
    // For the fields where an absent and an empty value are compared as the same thing: both give
    // an empty text here.
    return TekstWit::Bijsnijden(Veilig(waarde, scheidingsteken));
}

std::optional<QString> TerugNietLeeg(const std::optional<QString>& waarde, QChar scheidingsteken)
{
    // For the fields where an empty cell must come back as no value at all and not as an empty
    // text.
    const QString terug = Terug(waarde, scheidingsteken);
    return terug.isEmpty() ? std::nullopt : std::optional<QString>(terug);
}

// The columns as a user maps them, by the header texts.
TekstToewijzing ToewijzingVanKop(const TekstVerkenning& verkenning, std::optional<TekstDatumVolgorde> volgorde)
{
    static const std::map<QString, TekstVeldSoort> soorten{
        {QStringLiteral("Voornaam"), TekstVeldSoort::Voornaam},
        {QStringLiteral("Tussenvoegsels"), TekstVeldSoort::Tussenvoegsels},
        {QStringLiteral("Achternaam"), TekstVeldSoort::Achternaam},
        {QStringLiteral("Datum"), TekstVeldSoort::Datum},
        {QStringLiteral("Tijd"), TekstVeldSoort::Tijd},
        {QStringLiteral("Tijdzone"), TekstVeldSoort::Tijdzone},
        {QStringLiteral("Plaats"), TekstVeldSoort::Plaats},
        {QStringLiteral("Land"), TekstVeldSoort::Land},
        {QStringLiteral("Breedtegraad"), TekstVeldSoort::Breedtegraad},
        {QStringLiteral("Lengtegraad"), TekstVeldSoort::Lengtegraad},
        {QStringLiteral("Map"), TekstVeldSoort::Map},
        {QStringLiteral("Submap"), TekstVeldSoort::Submap},
        {QStringLiteral("Notities"), TekstVeldSoort::Notities},
    };
    TekstToewijzing toewijzing;
    // Read without a check, so the caller must first have asserted that a layout was proposed and
    // that there is at least one sample row.
    toewijzing.Indeling = *verkenning.VoorgesteldeIndeling;
    toewijzing.Tekenset = verkenning.Tekenset;
    toewijzing.HeeftKopregel = verkenning.VoorgesteldeKopregel;
    toewijzing.DatumVolgorde = volgorde;
    const QStringList& kop = verkenning.Voorbeeldregels.front();
    for (qsizetype i = 0; i < kop.size(); ++i) {
        const auto soort = soorten.find(kop[i]);
        // A fatal assertion cannot be used in a function that returns a value. An unknown header
        // is therefore recorded and passed over, and the caller's check on the number of columns
        // then stops the test.
        EXPECT_NE(soort, soorten.end()) << kop[i].toStdString();
        if (soort != soorten.end())
            toewijzing.Kolommen.push_back(TekstKolomToewijzing{static_cast<qint32>(i), soort->second, false});
    }
    return toewijzing;
}

// Gathers differences over all persons instead of failing on each one: a single broken column
// would otherwise give thousands of failures. The count is complete, the texts stop at twenty.
struct Verschillen {
    std::vector<std::string> lijst;
    qint64 aantal = 0;

    template <class T>
    void Vergelijk(qint32 id, const char* veld, const T& geschreven, const T& gelezen)
    {
        // Both sides must have the same type or the template does not resolve, so callers wrap a
        // plain value in std::optional where the read side has one.
        if (geschreven == gelezen)
            return;
        ++aantal;
        if (lijst.size() < 20)
            lijst.push_back("person " + std::to_string(id) + ": " + veld + " differs");
    }
};

// Whole seconds of a duration, towards zero, as the writer writes it.
Duur HeleSeconden(Duur duur)
{
    // The remainder takes the sign of the ticks, so negative durations are cut towards zero as
    // well: minus one and a half seconds becomes minus one second.
    return Duur(duur.Ticks() - duur.Ticks() % Duur::TicksPerSeconde);
}

class TekstSchrijverRondreis : public testing::TestWithParam<char16_t> {};

} // namespace

// Runs once for each delimiter. The notices are predicted in the same loop that compares the
// persons, so the counts checked at the end depend on every row having been visited.
TEST_P(TekstSchrijverRondreis, LezerGeeftTerugWatDeSchrijverSchreef)
{
    const QChar scheidingsteken(GetParam());
    // The delimiter is added to the seed, so each run works on persons of its own.
    const LijstInhoud bron = Generator(20261217u + GetParam()).Maak();

    TekstSchrijver schrijver(scheidingsteken);
    GeheugenStroom stroom;
    const std::vector<Melding> schrijfMeldingen = schrijver.Schrijf(const_cast<LijstInhoud*>(&bron), &stroom, {});

    // Explored as the import wizard explores an unknown text file.
    stroom.ZetPositie(0);
    const TekstVerkenning verkenning =
        TekstBronVerkenner::VerkenStroom(&stroom, std::nullopt, 32768, 16'777'216, AnnuleringsToken());
    // The writer's byte-order mark settles the character set, so the explorer must not report it
    // as an assumption.
    EXPECT_EQ(verkenning.Tekenset, Tekenset::Utf8);
    EXPECT_FALSE(verkenning.TekensetIsAanname);
    // Fatal, because the proposed layout is dereferenced further on.
    ASSERT_EQ(verkenning.VoorgesteldeIndeling, TekstIndeling::MetScheidingsteken(scheidingsteken));
    EXPECT_TRUE(verkenning.IndelingIsZeker);
    EXPECT_TRUE(verkenning.VoorgesteldeKopregel);
    EXPECT_EQ(verkenning.KolomAantal, TekstSchrijver::AantalKolommen);
    ASSERT_FALSE(verkenning.Voorbeeldregels.empty());
    EXPECT_EQ(verkenning.Voorbeeldregels.front(), TekstSchrijver::Koppen());

    const auto datumKolom = TekstSchrijver::Koppen().indexOf(QStringLiteral("Datum"));
    std::vector<QString> datums;
    // Starts at 1 to pass over the header row, whose text is no date. A row that is too short
    // gives an empty text instead of an index out of range.
    for (size_t i = 1; i < verkenning.Voorbeeldregels.size(); ++i)
        datums.push_back(verkenning.Voorbeeldregels[i].value(datumKolom));
    const TekstDatumKolomVerkenning datumVerkenning = TekstDatumVerkenner::Verken(Reeks<QString>::VanLijst(datums));
    EXPECT_EQ(datumVerkenning.Zekerheid, TekstDatumZekerheid::Ondubbelzinnig);
    EXPECT_FALSE(datumVerkenning.MoetBevestigen);

    const TekstToewijzing toewijzing = ToewijzingVanKop(verkenning, datumVerkenning.VoorgesteldeVolgorde);
    ASSERT_EQ(toewijzing.Kolommen.size(), static_cast<size_t>(TekstSchrijver::AantalKolommen));

    // Exploring has moved the position, so the stream goes back to the start a second time before
    // the actual read.
    stroom.ZetPositie(0);
    // Declared before the read content and therefore destroyed after it, as that content was given
    // this path to work under.
    Kern::Test::WerkRoot root;
    const auto gelezen = TekstBronLezer::LeesStroom(&stroom, &toewijzing, 32768, root.Pad(), 1000, 16'777'216,
                                                    AnnuleringsToken());
    // Asks for more persons than can have been written, so that surplus rows show up in the final
    // count.
    const std::vector<BronPersoon> terug = gelezen->Personen(0, AantalPersonen + 1);
    const std::vector<BronMap> mappenTerug = gelezen->Mappen();
    // Points into mappenTerug, which must stay unchanged for as long as the map is used.
    QHash<qint32, const BronMap*> mapTerugPerId;
    for (const BronMap& map : mappenTerug)
        mapTerugPerId.insert(map.Id, &map);

    // The expected paths come from the writer's own function. What is checked here is that a path
    // survives the file, not how it is put together.
    const auto paden = TekstSchrijver::BouwMapPaden(bron.MappenLijst);
    Verschillen verschillen;
    qint64 overgeslagen = 0;
    qint64 vervangen = 0;
    qint64 zonderDatum = 0;
    qint64 halveCoordinaat = 0;
    size_t volgende = 0;
    for (const BronPersoon& p : bron.PersonenLijst) {
        // The same mark the generator left: no written person has RadixDetails, so this picks out
        // the loose carriers and the fictitious querents.
        if (p.IsLosseUurhoek || p.RadixDetails) {
            ++overgeslagen;
            continue;
        }
        for (const auto* waarde : {&p.Voornaam, &p.Tussenvoegsels, &p.Achternaam, &p.GeboorteStad,
                                   &p.GeboorteLand, &p.Notities})
            vervangen += Verandert(*waarde, scheidingsteken) ? 1 : 0;
        // An unknown folder id gives an empty path. Folder names are counted for each person and
        // not for each folder: a name with a semicolon used by three hundred persons brings three
        // hundred notices in the semicolon run.
        const auto pad = p.MapId ? paden.value(*p.MapId) : TekstSchrijver::MapPad{};
        vervangen += (Verandert(pad.first, scheidingsteken) ? 1 : 0) + (Verandert(pad.second, scheidingsteken) ? 1 : 0);

        // Persons are matched by position and not by id, so this also checks that the order is
        // kept. It is fatal because the next line uses the index.
        ASSERT_LT(volgende, terug.size()) << "too few persons came back";
        const BronPersoon& q = terug[volgende++];
        verschillen.Vergelijk(p.Id, "Voornaam", Terug(p.Voornaam, scheidingsteken), q.Voornaam.value_or(QString()));
        verschillen.Vergelijk(p.Id, "Tussenvoegsels", TerugNietLeeg(p.Tussenvoegsels, scheidingsteken),
                              q.Tussenvoegsels);
        verschillen.Vergelijk(p.Id, "Achternaam", Terug(p.Achternaam, scheidingsteken),
                              q.Achternaam.value_or(QString()));
        verschillen.Vergelijk(p.Id, "Plaats", TerugNietLeeg(p.GeboorteStad, scheidingsteken), q.GeboorteStad);
        verschillen.Vergelijk(p.Id, "Land", TerugNietLeeg(p.GeboorteLand, scheidingsteken), q.GeboorteLand);
        verschillen.Vergelijk(p.Id, "Notities", TerugNietLeeg(p.Notities, scheidingsteken), q.Notities);

        if (p.LokaleGeboorteTijd) {
            const DatumTijd datum = p.LokaleGeboorteTijd->Datum();
            // With an unknown time only the date is written, so the expected moment is midnight
            // even when the person did carry a time.
            const DatumTijd verwacht =
                p.TijdOnbekend ? datum : datum + HeleSeconden(p.LokaleGeboorteTijd->TijdVanDeDag());
            verschillen.Vergelijk(p.Id, "moment", std::optional<DatumTijd>(verwacht), q.LokaleGeboorteTijd);
        } else {
            ++zonderDatum;
            verschillen.Vergelijk(p.Id, "moment", std::optional<DatumTijd>(), q.LokaleGeboorteTijd);
        }
        verschillen.Vergelijk(p.Id, "TijdOnbekend", p.TijdOnbekend, q.TijdOnbekend);

        // Absent must stay absent: it is written as an empty cell, while an offset of zero is
        // written as +00:00.
        std::optional<Duur> afwijking;
        if (p.Afwijking)
            afwijking = HeleSeconden(*p.Afwijking);
        verschillen.Vergelijk(p.Id, "Afwijking", afwijking, q.Afwijking);

        if (p.Breedtegraad && p.Lengtegraad) {
            // The reader has to give both coordinates or neither. A person with only one is
            // expected back without any, and is counted for the reader's notice about it.
            const bool beide = q.Breedtegraad && q.Lengtegraad;
            verschillen.Vergelijk(p.Id, "coordinaten", true, beide);
            if (beide) {
                // Six decimals: half a millionth of a degree, and a little for the double.
                verschillen.Vergelijk(p.Id, "Breedtegraad", true,
                                      std::abs(*q.Breedtegraad - *p.Breedtegraad) <= 0.5e-6 + 1e-12);
                verschillen.Vergelijk(p.Id, "Lengtegraad", true,
                                      std::abs(*q.Lengtegraad - *p.Lengtegraad) <= 0.5e-6 + 1e-12);
            }
        } else {
            if (p.Breedtegraad || p.Lengtegraad)
                ++halveCoordinaat;
            verschillen.Vergelijk(p.Id, "coordinaten", false, q.Breedtegraad.has_value() || q.Lengtegraad.has_value());
        }

        // The folder comes back as the two names of its path.
        std::optional<QString> map;
        std::optional<QString> submap;
        if (q.MapId) {
            const BronMap* eigen = mapTerugPerId.value(*q.MapId, nullptr);
            // The person points at the deepest folder. With a parent, the parent's name is the Map
            // cell and its own name the Submap cell; without one, its own name is the Map cell.
            const BronMap* ouder = eigen && eigen->OuderId ? mapTerugPerId.value(*eigen->OuderId, nullptr) : nullptr;
            if (eigen && ouder) {
                map = ouder->Naam;
                submap = eigen->Naam;
            } else if (eigen) {
                map = eigen->Naam;
            }
        }
        verschillen.Vergelijk(p.Id, "Map", TerugNietLeeg(pad.first, scheidingsteken), map);
        verschillen.Vergelijk(p.Id, "Submap", TerugNietLeeg(pad.second, scheidingsteken), submap);
    }
    EXPECT_EQ(volgende, terug.size()) << "more persons came back than were written";
    EXPECT_EQ(verschillen.aantal, 0) << testing::PrintToString(verschillen.lijst);

    // The writer's notices: charts dropped, persons skipped, values changed.
    std::map<MeldingSoort, qint64> perSoort;
    for (const Melding& m : schrijfMeldingen)
        ++perSoort[m.Soort];
    // Makes sure the generator really produced such persons; with none, the equality below would
    // hold without testing anything.
    EXPECT_GT(overgeslagen, 0);
    EXPECT_EQ(perSoort[MeldingSoort::FictieveVragenstellerNietGeexporteerd], overgeslagen);
    EXPECT_EQ(perSoort[MeldingSoort::ExportAfgeleideVervallen], 1);
    // The notice about dropped charts comes before those about persons, and carries the number of
    // charts as text.
    EXPECT_EQ(schrijfMeldingen.front().Detail, QString::number(bron.HoroscopenLijst.size()));
    EXPECT_GT(vervangen, 100);
    EXPECT_EQ(perSoort[MeldingSoort::ExportTekenVervangen], vervangen);
    // The lookups above have already made an entry for each of the three kinds, so a size of 3
    // says that no fourth kind was reported.
    EXPECT_EQ(perSoort.size(), 3u);

    // The reader's: only what the writer had no value for.
    std::map<MeldingSoort, qint64> gelezenPerSoort;
    for (const Melding& m : gelezen->Meldingen())
        ++gelezenPerSoort[m.Soort];
    // One notice for each person without a date. An empty offset, place or folder cell must not
    // bring a notice of its own, which the size check below guards.
    EXPECT_EQ(gelezenPerSoort[MeldingSoort::OnleesbaarMoment], zonderDatum);
    EXPECT_EQ(gelezenPerSoort[MeldingSoort::OngeldigeCoordinaat], halveCoordinaat);
    EXPECT_EQ(gelezenPerSoort.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Scheidingsteken, TekstSchrijverRondreis, testing::Values(u'\t', u';', u','),
                         [](const auto& info) {
                             // The names become part of the test names, where googletest takes
                             // only letters, digits and underscores, so the delimiter itself
                             // cannot be used.
                             switch (info.param) {
                             case u'\t':
                                 return std::string("Tab");
                             case u';':
                                 return std::string("Puntkomma");
                             default:
                                 return std::string("Komma");
                             }
                         });
