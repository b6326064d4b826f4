/*
 * Tests the AAF parser on short texts held in memory, without files or character codings. A helper
 * splits a text into lines, runs AafOntleder::Ontleed and gathers the persons and notices from
 * both callbacks, and the tests compare those with what they expect. One table covers a Julian day
 * beside a local date, time and zone, and another covers the notices a single record can raise.
 * Most texts extend the same first line, which has a date and time but no zone, so the "B93" line
 * added to it decides what moment comes out.
 */
#include "textformats/AafOntleder.h"

#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

struct Uitkomst {
    std::vector<BronPersoon> personen;
    std::vector<Melding> meldingen;
};

Uitkomst Ontleed(const QString& tekst)
{
    Uitkomst uit;
    std::vector<QString> regels;
    for (const QString& regel : tekst.split(u'\n'))
        regels.push_back(regel);
    // The notices are copied out within the callback, because the parser empties and reuses its
    // list after each call.
    AafOntleder::Ontleed(
        Reeks<QString>::VanLijst(regels), [&](const BronPersoon& p) { uit.personen.push_back(p); },
        [&](const std::vector<Melding>& m) { uit.meldingen.insert(uit.meldingen.end(), m.begin(), m.end()); });
    return uit;
}

// Builds a notice without its last field, the addition; a case that expects one writes out the
// whole Melding instead. The record number defaults to 1, as most texts hold one record.
Melding M(MeldingSoort soort, const QString& onderwerp, std::optional<QString> detail, qint32 n = 1)
{
    return Melding{soort, onderwerp, std::move(detail), n, std::nullopt};
}

// Ends in a line feed so that further lines can be put right behind it.
const QString a93 = QStringLiteral("#A93:Jansen,Piet,*,15.3.1990,14:30,Amsterdam,NL\n");
// The name by which notices tell the record above: field 1 first, then field 0.
const QString pj = QStringLiteral("Piet Jansen");

struct MeldingGeval {
    const char* naam;
    QString tekst;
    std::vector<Melding> meldingen;
};
inline void PrintTo(const MeldingGeval& g, std::ostream* os) { *os << g.naam; }

// Each case is one record, with the exact list of notices it must give.
class AafRecordMeldingen : public testing::TestWithParam<MeldingGeval> {};

// A record with a Julian day beside its local date, time and zone.
struct JuliaansGeval {
    const char* naam;
    QString datumEnTijd; // "A93" fields 3 and 4
    // The whole value behind "#B93:", with the Julian day in field 0.
    QString b93;
    DatumTijd lokaal;
    Duur afwijking;
    // The one notice the record gives, if any.
    std::optional<Melding> melding = std::nullopt;
};
inline void PrintTo(const JuliaansGeval& g, std::ostream* os) { *os << g.naam; }

class AafJuliaanseDag : public testing::TestWithParam<JuliaansGeval> {};

} // namespace

TEST(AafOntleder, LeestEenVolledigRecord)
{
    // The note lines carry spaces, and the last one holds only "*". The notes must come out
    // trimmed, without the star, and joined by CR LF.
    const auto uit = Ontleed(QStringLiteral("#A93:Jansen,Piet van,*,15.3.1990,14:30,Amsterdam,NL\n"
                                            "#B93:*,52n22,4e54,1he,0\n#COM: Born at home \n#SRC:x\n#VIA: * "));
    ASSERT_EQ(uit.personen.size(), 1u);
    EXPECT_TRUE(uit.meldingen.empty());
    const BronPersoon& p = uit.personen[0];
    EXPECT_EQ(p.Id, 1);
    EXPECT_EQ(p.Voornaam, QStringLiteral("Piet van"));
    EXPECT_EQ(p.Achternaam, QStringLiteral("Jansen"));
    EXPECT_EQ(p.LokaleGeboorteTijd, DatumTijd(1990, 3, 15, 14, 30));
    EXPECT_EQ(p.Afwijking, Duur::VanUren(1));
    // "52n22" is 52 degrees and 22 minutes, so the minutes count as sixtieths.
    EXPECT_NEAR(*p.Breedtegraad, 52 + 22 / 60.0, 1e-9);
    EXPECT_NEAR(*p.Lengtegraad, 4 + 54 / 60.0, 1e-9);
    EXPECT_EQ(p.GeboorteStad, QStringLiteral("Amsterdam"));
    EXPECT_EQ(p.GeboorteLand, QStringLiteral("NL"));
    EXPECT_EQ(p.Notities, QStringLiteral("Born at home\r\nx"));
    EXPECT_FALSE(p.TijdOnbekend);
    EXPECT_EQ(p.RadixDetails, std::nullopt);
}

TEST(AafOntleder, JuliaanseDagGaatVoor)
{
    // The day tells 1 January 1900 and the clock time a date 90 years later. No offset can bridge
    // that, so the instant of the day is kept, in universal time.
    const auto uit = Ontleed(a93 + QStringLiteral("#B93:2415020.5,52n22,4e54,1he,0"));
    EXPECT_EQ(uit.personen.at(0).LokaleGeboorteTijd, DatumTijd(1900, 1, 1));
    EXPECT_EQ(uit.personen.at(0).Afwijking, Duur());
}

TEST_P(AafJuliaanseDag, HoudtDeLokaleTijdAlsEenKlokDieKanTonen)
{
    const auto uit = Ontleed(QStringLiteral("#A93:Jansen,Piet,*,") + GetParam().datumEnTijd +
                             QStringLiteral(",Amsterdam,NL\n#B93:") + GetParam().b93);
    ASSERT_EQ(uit.personen.size(), 1u);
    std::vector<Melding> verwacht;
    if (GetParam().melding)
        verwacht.push_back(*GetParam().melding);
    // Comparing the complete lists also catches a notice that no one expected.
    EXPECT_EQ(uit.meldingen, verwacht);
    const BronPersoon& p = uit.personen[0];
    EXPECT_EQ(p.LokaleGeboorteTijd, GetParam().lokaal);
    EXPECT_EQ(p.Afwijking, GetParam().afwijking);
    // Holds even for the case without a clock time, since the Julian day supplies one.
    EXPECT_FALSE(p.TijdOnbekend);
}

// A Julian day starts at noon, so in 2447966.0625 the fraction is 1.5 hours and the instant is
// 13:30 on 15 March 1990. One hour east makes that 14:30, and three and a half hours west makes it
// 10:00. In BinnenDeMinuut the day lies 45 seconds later and still agrees; in EenMinuutVerschil it
// lies a full minute later, which leaves 59 minutes. SecondenVerschil has a zone that cannot be
// read and a day at 13:30:20, and the 59 minutes and 40 seconds between them are refused as an
// offset.
INSTANTIATE_TEST_SUITE_P(
    Geval, AafJuliaanseDag,
    testing::Values(
        JuliaansGeval{"ZelfdeMoment", QStringLiteral("15.3.1990,14:30"),
                      QStringLiteral("2447966.0625,52n22,4e54,1he,0"), DatumTijd(1990, 3, 15, 14, 30),
                      Duur::VanUren(1)},
        // In universal time the birth lies on the day before.
        JuliaansGeval{"DatumOverMiddernacht", QStringLiteral("1.1.1990,0:30"),
                      QStringLiteral("2447892.4791666665,52n22,4e54,1he,0"), DatumTijd(1990, 1, 1, 0, 30),
                      Duur::VanUren(1)},
        JuliaansGeval{"MetZomertijd", QStringLiteral("15.3.1990,15:30"),
                      QStringLiteral("2447966.0625,52n22,4e54,1he,1"), DatumTijd(1990, 3, 15, 15, 30),
                      Duur::VanUren(2)},
        JuliaansGeval{"HalfUurWest", QStringLiteral("15.3.1990,10:00"),
                      QStringLiteral("2447966.0625,47n34,52w43,3hw30,0"), DatumTijd(1990, 3, 15, 10, 0),
                      -Duur::VanMinuten(210)},
        // The day holds seconds the clock time left out.
        JuliaansGeval{"BinnenDeMinuut", QStringLiteral("15.3.1990,14:30"),
                      QStringLiteral("2447966.0630208333,52n22,4e54,1he,0"), DatumTijd(1990, 3, 15, 14, 30),
                      Duur::VanUren(1)},
        // A zone that does not tell the instant the day gives: the clock time
        // keeps the offset it has with the day, and the notice says so.
        JuliaansGeval{"EenMinuutVerschil", QStringLiteral("15.3.1990,14:30"),
                      QStringLiteral("2447966.0631944444,52n22,4e54,1he,0"), DatumTijd(1990, 3, 15, 14, 30),
                      Duur::VanMinuten(59), M(MeldingSoort::AafJuliaanseDagAfwijking, pj, QStringLiteral("UTC+00:59"))},
        JuliaansGeval{"AnderUur", QStringLiteral("15.3.1990,14:30"),
                      QStringLiteral("2447966.0625,52n22,4e54,1he,1"), DatumTijd(1990, 3, 15, 14, 30), Duur::VanUren(1),
                      M(MeldingSoort::AafJuliaanseDagAfwijking, pj, QStringLiteral("UTC+01:00"))},
        // London in double summer time, written as zone 0W with one daylight hour.
        JuliaansGeval{"DubbeleZomertijd", QStringLiteral("6.6.1944,10:00"),
                      QStringLiteral("2431247.8333333333,51n30,0w07,0W,1"), DatumTijd(1944, 6, 6, 10, 0),
                      Duur::VanUren(2), M(MeldingSoort::AafJuliaanseDagAfwijking, pj, QStringLiteral("UTC+02:00"))},
        JuliaansGeval{"ZoneOnleesbaar", QStringLiteral("15.3.1990,14:30"),
                      QStringLiteral("2447966.0625,52n22,4e54,15he,0"), DatumTijd(1990, 3, 15, 14, 30),
                      Duur::VanUren(1), M(MeldingSoort::AafJuliaanseDagAfwijking, pj, QStringLiteral("UTC+01:00"))},
        JuliaansGeval{"ZoneOntbreekt", QStringLiteral("15.3.1990,14:30"), QStringLiteral("2447966.0625,52n22,4e54"),
                      DatumTijd(1990, 3, 15, 14, 30), Duur::VanUren(1),
                      M(MeldingSoort::AafJuliaanseDagAfwijking, pj, QStringLiteral("UTC+01:00"))},
        JuliaansGeval{"VlagOnbekend", QStringLiteral("15.3.1990,14:30"),
                      QStringLiteral("2447966.0625,52n22,4e54,1he,x"), DatumTijd(1990, 3, 15, 14, 30),
                      Duur::VanUren(1), M(MeldingSoort::AafJuliaanseDagAfwijking, pj, QStringLiteral("UTC+01:00"))},
        // No clock is 19 hours off: the day's instant, in UTC, and the notice
        // names both sides.
        JuliaansGeval{"EenDagVerschil", QStringLiteral("16.8.1958,7:05"),
                      QStringLiteral("2436431.003472,40n43,74w00,5hW00,0"), DatumTijd(1958, 8, 15, 12, 5), Duur(),
                      Melding{MeldingSoort::AafJuliaanseDagStrijdig, pj, QStringLiteral("16.8.1958 7:05"), 1,
                              QStringLiteral("1958-08-15 12:05 UTC")}},
        // An offset of seconds fits no clock either.
        JuliaansGeval{"SecondenVerschil", QStringLiteral("15.3.1990,14:30"),
                      QStringLiteral("2447966.0627314815,52n22,4e54,15he,0"), DatumTijd(1990, 3, 15, 13, 30, 20),
                      Duur(),
                      Melding{MeldingSoort::AafJuliaanseDagStrijdig, pj, QStringLiteral("15.3.1990 14:30"), 1,
                              QStringLiteral("1990-03-15 13:30:20 UTC")}},
        // Without a clock time or a readable date there is nothing to keep.
        JuliaansGeval{"TijdOnbekend", QStringLiteral("15.3.1990,*"), QStringLiteral("2447966.0625,52n22,4e54,1he,0"),
                      DatumTijd(1990, 3, 15, 13, 30), Duur()},
        JuliaansGeval{"DatumOnleesbaar", QStringLiteral("29.2.1990,14:30"),
                      QStringLiteral("2447966.0625,52n22,4e54,1he,0"), DatumTijd(1990, 3, 15, 13, 30), Duur()}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(AafOntleder, JuliaanseDagMetGemiddeldePlaatselijkeTijd)
{
    // 14:30 at 4°54' east is 14:10:24 in universal time.
    const auto uit = Ontleed(a93 + QStringLiteral("#B93:2447966.0905555557,52n22,4e54,*,L"));
    const BronPersoon& p = uit.personen.at(0);
    EXPECT_EQ(p.LokaleGeboorteTijd, DatumTijd(1990, 3, 15, 14, 30));
    // Local mean time runs 4 minutes ahead for each degree east: 4.9 degrees give 19.6 minutes, or
    // 19 minutes and 36 seconds. The offset must come from the longitude, as the zone field is
    // "*".
    EXPECT_EQ(p.Afwijking, Duur::VanSeconden(19 * 60 + 36));
    ASSERT_TRUE(p.RadixDetails);
    EXPECT_TRUE(p.RadixDetails->IsLmt);
    EXPECT_EQ(uit.meldingen, (std::vector<Melding>{M(MeldingSoort::GemiddeldePlaatselijkeTijd, pj, std::nullopt)}));
}

TEST(AafOntleder, OntbrekendeTijdIsMiddernachtEnOnbekend)
{
    // The zone is readable and there is no Julian day, so an unknown time leaves midnight on the
    // date with its flag set.
    const auto uit = Ontleed(QStringLiteral("#A93:Jansen,Piet,*,15.3.1990,*,A,NL\n#B93:*,52n22,4e54,1he,0"));
    EXPECT_EQ(uit.personen.at(0).LokaleGeboorteTijd, DatumTijd(1990, 3, 15));
    EXPECT_TRUE(uit.personen.at(0).TijdOnbekend);
}

TEST(AafOntleder, RecordsEnKleineLetters)
{
    // The first three lines open no record: a note before any record, a key in lower case, and a
    // line that starts with a space. The first person thus comes from the line with empty names.
    const auto uit = Ontleed(QStringLiteral("#COM:voor elk record\n#a93:Doe,John,*,1.1.1900,12:00,X,Y\n"
                                            " #A93:niet\n#A93:,,*,1.1.1900\n#A93:Twee"));
    ASSERT_EQ(uit.personen.size(), 2u);
    EXPECT_EQ(uit.personen[0].Voornaam, QString());
    EXPECT_EQ(uit.personen[0].Achternaam, QString());
    // Numbers count the records opened, not the lines read.
    EXPECT_EQ(uit.personen[1].Id, 2);
    EXPECT_EQ(uit.personen[1].Notities, std::nullopt);
    // With both names empty, the notice about the moment needs another subject and falls back to
    // the record number.
    EXPECT_EQ(uit.meldingen.at(0).Onderwerp, QStringLiteral("AAF-record 1"));
}

TEST(AafOntleder, VeldenVerliezenHunWitEnLegeVeldenTellenMee)
{
    // The fields are padded with spaces, a tab and a no-break space. The empty city between two
    // commas must keep its place, or "NL" would be read as the city.
    const auto uit = Ontleed(QStringLiteral("#A93: Jansen ,\tPiet\u00A0, * , 15.3.1990 ,14:30,, NL \n"
                                            "#B93:*, 52n22 ,4e54 ,1he,0"));
    ASSERT_EQ(uit.personen.size(), 1u);
    const BronPersoon& p = uit.personen[0];
    EXPECT_EQ(p.Achternaam, QStringLiteral("Jansen"));
    EXPECT_EQ(p.Voornaam, QStringLiteral("Piet"));
    EXPECT_EQ(p.GeboorteStad, std::nullopt);
    EXPECT_EQ(p.GeboorteLand, QStringLiteral("NL"));
    EXPECT_EQ(p.LokaleGeboorteTijd, DatumTijd(1990, 3, 15, 14, 30));
    ASSERT_TRUE(p.Breedtegraad);
    EXPECT_NEAR(*p.Breedtegraad, 52 + 22 / 60.0, 1e-9);
    EXPECT_TRUE(uit.meldingen.empty());
}

TEST(AafOntleder, EenRecordNeemtNietsOverVanHetVorige)
{
    // The first record fills every kind of field and the second has a name only, so a value left
    // in the reused record object would show up in the second person.
    const auto uit = Ontleed(a93 + QStringLiteral("#B93:*,52n22,4e54,1he,0\n#COM:eerste\n#A93:Twee"));
    ASSERT_EQ(uit.personen.size(), 2u);
    const BronPersoon& tweede = uit.personen[1];
    EXPECT_EQ(tweede.Achternaam, QStringLiteral("Twee"));
    EXPECT_EQ(tweede.Voornaam, QString());
    EXPECT_EQ(tweede.GeboorteStad, std::nullopt);
    EXPECT_EQ(tweede.Breedtegraad, std::nullopt);
    EXPECT_EQ(tweede.Notities, std::nullopt);
    EXPECT_EQ(tweede.LokaleGeboorteTijd, std::nullopt);
    // The one notice belongs to the second record, which has no date; the first raises none.
    ASSERT_EQ(uit.meldingen.size(), 1u);
    EXPECT_EQ(uit.meldingen[0].Onderwerp, QStringLiteral("Twee"));
}

TEST_P(AafRecordMeldingen, GeeftDeMeldingenEnTochEenPersoon)
{
    const auto uit = Ontleed(GetParam().tekst);
    // A notice never costs the person: the record is still handed over, with the part that failed
    // left out.
    EXPECT_EQ(uit.personen.size(), 1u);
    EXPECT_EQ(uit.meldingen, GetParam().meldingen);
}

// The detail of a notice is the text that could not be used, and is unset when that field is
// absent, as in GeenB93. LmtZonderLengte gives no notice about coordinates, because the longitude
// is empty and not wrong; the flag "L" is known, so the zone "1he" is named. In
// ZoneOnleesbaarEnVlagOnbekend both fail and the zone goes first. In Subrecord each sub-record is
// named in the order of the file, with its key as written, while the note between them disappears
// without a notice.
INSTANTIATE_TEST_SUITE_P(
    Geval, AafRecordMeldingen,
    testing::Values(
        MeldingGeval{"GeenB93", a93, {M(MeldingSoort::OnleesbaarMoment, pj, std::nullopt)}},
        MeldingGeval{"OngeldigeCoordinaat", a93 + QStringLiteral("#B93:*,91n,4e54,1he,0"),
                     {M(MeldingSoort::OngeldigeCoordinaat, pj, QStringLiteral("91n / 4e54"))}},
        MeldingGeval{"OngeldigeDatum", QStringLiteral("#A93:Jansen,Piet,*,29.2.1900\n#B93:*,52n22,4e54,1he,0"),
                     {M(MeldingSoort::OnleesbaarMoment, pj, QStringLiteral("29.2.1900"))}},
        MeldingGeval{"Juliaans1Jan1", QStringLiteral("#A93:Jansen,Piet,*,1.1.1\n#B93:*,52n22,4e54,1he,0"),
                     {M(MeldingSoort::OnleesbaarMoment, pj, QStringLiteral("1.1.1"))}},
        MeldingGeval{"Juliaans2Jan1", QStringLiteral("#A93:Jansen,Piet,*,2.1.1j,12:00\n#B93:*,52n22,4e54,1he,0"),
                     {M(MeldingSoort::OnleesbaarMoment, pj, QStringLiteral("2.1.1j"))}},
        MeldingGeval{"Middernacht9999", QStringLiteral("#A93:Jansen,Piet,*,31.12.9999,24:00\n#B93:*,52n22,4e54,0he,0"),
                     {M(MeldingSoort::OnleesbaarMoment, pj, QStringLiteral("31.12.9999"))}},
        MeldingGeval{"ZoneOntbreekt", a93 + QStringLiteral("#B93:*,52n22,4e54"),
                     {M(MeldingSoort::OnleesbaarMoment, pj, std::nullopt)}},
        MeldingGeval{"ZoneOnleesbaar", a93 + QStringLiteral("#B93:*,52n22,4e54,15he,0"),
                     {M(MeldingSoort::OnleesbaarMoment, pj, QStringLiteral("15he"))}},
        MeldingGeval{"ZomertijdVlagOnbekend", a93 + QStringLiteral("#B93:*,52n22,4e54,1he,x"),
                     {M(MeldingSoort::OnleesbaarMoment, pj, QStringLiteral("x"))}},
        MeldingGeval{"ZoneOnleesbaarEnVlagOnbekend", a93 + QStringLiteral("#B93:*,52n22,4e54,15he,x"),
                     {M(MeldingSoort::OnleesbaarMoment, pj, QStringLiteral("15he"))}},
        MeldingGeval{"GemiddeldePlaatselijkeTijd", a93 + QStringLiteral("#B93:*,52n22,4e54,*,L"),
                     {M(MeldingSoort::GemiddeldePlaatselijkeTijd, pj, std::nullopt)}},
        MeldingGeval{"LmtZonderLengte", a93 + QStringLiteral("#B93:*,52n22,,1he,L"),
                     {M(MeldingSoort::OnleesbaarMoment, pj, QStringLiteral("1he"))}},
        MeldingGeval{"Subrecord", a93 + QStringLiteral("#B93:*,52n22,4e54,1he,0\n#SUB1_A93:x\n#COM:weg\n#sub22_B93:y"),
                     {M(MeldingSoort::AafSubrecordOvergeslagen, pj, QStringLiteral("SUB1_A93")),
                      M(MeldingSoort::AafSubrecordOvergeslagen, pj, QStringLiteral("sub22_B93"))}}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(AafOntleder, SubrecordSluitDeNotitiesAf)
{
    // After "SUB1_A93" the record takes no more notes, so "nee" is lost. "SUBX" is no sub-record
    // key and does not open the record again.
    const auto uit = Ontleed(a93 + QStringLiteral("#COM:ja\n#SUB1_A93:x\n#COM:nee\n#SUBX:geen subrecord"));
    EXPECT_EQ(uit.personen.at(0).Notities, QStringLiteral("ja"));
}

TEST(AafOntleder, SubrecordSleutelVraagtEenLiggendStreepjeNaDeCijfers)
{
    struct Geval {
        const char* sleutel;
        bool subrecord;
    };
    // The accepted keys have digits right behind "sub" and then "_", whatever follows. The refused
    // ones lack the "_", lack the digits, have a letter among them, or, like "SU", are shorter
    // than the prefix itself.
    for (const Geval& g : {Geval{"SUB1_A93", true}, Geval{"sub22_", true}, Geval{"Sub7_x_y", true},
                           Geval{"SUB1", false}, Geval{"sub22", false}, Geval{"SUB_A93", false},
                           Geval{"SUB1x_A93", false}, Geval{"SUBX_A93", false}, Geval{"SU", false}})
        EXPECT_EQ(AafOntleder::AafRecord::ProbeerSubrecord(QString::fromLatin1(g.sleutel)), g.subrecord) << g.sleutel;
}

TEST(AafOntleder, SleutelZonderLiggendStreepjeSluitHetRecordNietAf)
{
    // An unknown line before the birth line: the record goes on after it.
    const auto uit = Ontleed(a93 + QStringLiteral("#SUB1:x\n#B93:*,52n22,4e54,1he,0\n#COM:ja"));
    ASSERT_EQ(uit.personen.size(), 1u);
    EXPECT_TRUE(uit.meldingen.empty());
    EXPECT_EQ(uit.personen[0].LokaleGeboorteTijd, DatumTijd(1990, 3, 15, 14, 30));
    EXPECT_EQ(uit.personen[0].Afwijking, Duur::VanUren(1));
    EXPECT_TRUE(uit.personen[0].Breedtegraad);
    EXPECT_EQ(uit.personen[0].Notities, QStringLiteral("ja"));
}

TEST(AafOntleder, ZoneZonderHEnDubbeleZomertijd)
{
    // "0W" with flag "D" is zero plus two hours of double summer time. "5:30E" has no "h" and puts
    // its minutes behind a colon, which makes 330 minutes.
    const auto uit = Ontleed(QStringLiteral("#A93:Smith,Ann,*,1.6.1943,12:00,London,GB\n#B93:*,51n30,0w07,0W,D\n"
                                            "#A93:Rao,Ravi,*,15.3.1990,19:00,Pune,IN\n#B93:*,18n31,73e51,5:30E,0"));
    ASSERT_EQ(uit.personen.size(), 2u);
    EXPECT_TRUE(uit.meldingen.empty());
    EXPECT_EQ(uit.personen[0].LokaleGeboorteTijd, DatumTijd(1943, 6, 1, 12, 0));
    EXPECT_EQ(uit.personen[0].Afwijking, Duur::VanUren(2));
    EXPECT_EQ(uit.personen[1].LokaleGeboorteTijd, DatumTijd(1990, 3, 15, 19, 0));
    EXPECT_EQ(uit.personen[1].Afwijking, Duur::VanMinuten(330));
}

TEST(AafOntleder, LmtMarkeertDePersoon)
{
    // The flag for local mean time is taken in lower case too, and without a Julian day beside it.
    const auto uit = Ontleed(a93 + QStringLiteral("#B93:*,52n22,4e54,*,l"));
    const BronPersoon& p = uit.personen.at(0);
    ASSERT_TRUE(p.RadixDetails);
    EXPECT_TRUE(p.RadixDetails->IsLmt);
    // 4.9 degrees times 240 seconds is 1176 seconds, the same offset as in the test with a Julian
    // day.
    EXPECT_EQ(p.Afwijking, Duur::VanSeconden(19 * 60 + 36));
}

TEST(AafOntleder, Chunks)
{
    QString sleutel;
    QString waarde;
    // White space around the key is dropped, while the value is kept as it stands, with its second
    // colon.
    EXPECT_TRUE(AafOntleder::ProbeerChunk(QStringLiteral("# COM :a:b,c"), sleutel, waarde));
    EXPECT_EQ(sleutel, QStringLiteral("COM"));
    EXPECT_EQ(waarde, QStringLiteral("a:b,c"));
    // Refused in turn: a key of only white space, a line without a colon, and a "#" that is not
    // the first character.
    EXPECT_FALSE(AafOntleder::ProbeerChunk(QStringLiteral("# :x"), sleutel, waarde));
    EXPECT_FALSE(AafOntleder::ProbeerChunk(QStringLiteral("#COM"), sleutel, waarde));
    EXPECT_FALSE(AafOntleder::ProbeerChunk(QStringLiteral(" #COM:x"), sleutel, waarde));
    // The text splits into three fields, "a", "*" and an empty one after the last comma. Index 3
    // lies past the end, and all three ways of having no value give the same answer.
    EXPECT_EQ(AafOntleder::Veld(AafOntleder::Velden(QStringLiteral(" a , * ,")), 0), QStringLiteral("a"));
    EXPECT_EQ(AafOntleder::Veld(AafOntleder::Velden(QStringLiteral(" a , * ,")), 1), std::nullopt);
    EXPECT_EQ(AafOntleder::Veld(AafOntleder::Velden(QStringLiteral(" a , * ,")), 2), std::nullopt);
    EXPECT_EQ(AafOntleder::Veld(AafOntleder::Velden(QStringLiteral(" a , * ,")), 3), std::nullopt);
}
