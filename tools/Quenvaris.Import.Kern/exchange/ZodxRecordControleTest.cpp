/*
 * Pins down the record checks with small JSON texts and hand-made notices. Two parameterised
 * suites cover the null search and the required chart members: each case carries a name, its JSON
 * and the expected path, and one test body runs them all. The plain tests after them cover years,
 * references, member names, notice order, blank texts and original numbers. One of these builds
 * its own near-miss names from the known sets, so it follows the member lists as they change. The
 * tests share no state and can run in any order.
 */
#include "basis/JsonWaarde.h"
#include "exchange/ZodxRecordControle.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

// GoogleTest puts this text into the test's name, so each naam must be unique within its suite and
// hold only letters, digits and underscores.
const auto naamVan = [](const auto& info) { return std::string(info.param.naam); };

// ---- invalid nulls ----

struct NullGeval {
    // The three pointers refer to string literals, which live as long as the program, so copying a
    // case is harmless.
    const char* naam;
    const char* array;
    const char* record;
    // None means that the record holds no null the search may report.
    std::optional<QString> pad;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NullGeval. It makes a failure show the case's name instead of its raw contents.
inline void PrintTo(const NullGeval& g, std::ostream* os) { *os << g.naam; }

class ZodxOngeldigeNull : public ::testing::TestWithParam<NullGeval> {};

TEST_P(ZodxOngeldigeNull, VindtDeEersteNullDieHetFormaatNietToestaat)
{
    const auto& g = GetParam();
    // The record gets a fixed index of 7, which is why the expected paths start with "folders[7]"
    // or "subjects[7]". It shows that the given path is used as it stands.
    const QString pad = QString::fromLatin1(g.array) + QStringLiteral("[7]");
    EXPECT_EQ(ZodxRecordControle::ZoekOngeldigeNull(JsonWaarde::Lees(g.record), pad, QString::fromLatin1(g.array)),
              g.pad);
}

// The cases come in pairs around each boundary: a null in a known member against one in an unknown
// member, an extension's own null against one deeper in its value. In LijstInLijst the search
// passes the first chart, the empty object a, the scalar 1 and the list [2,{}] before it meets the
// null at b[2][1]. LegeNaam shows that an empty key still adds its dot, so the path ends in one.
INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxOngeldigeNull,
    ::testing::Values(
        NullGeval{"MapZonderNull", "folders", R"({"id":1,"name":"a","parentId":2})", std::nullopt},
        NullGeval{"MapOuderNull", "folders", R"({"id":1,"name":"a","parentId":null})", std::nullopt},
        NullGeval{"MapIdNull", "folders", R"({"id":null,"name":"a"})", "folders[7].id"},
        NullGeval{"MapOnbekendLidNull", "folders", R"({"id":1,"x":null})", std::nullopt},
        // folderId may be null only on a subject, parentId only on a folder.
        NullGeval{"MapFolderIdNullIsOnbekend", "folders", R"({"id":1,"folderId":null})", std::nullopt},
        NullGeval{"SubjectParentIdNullIsOnbekend", "subjects", R"({"id":1,"parentId":null})", std::nullopt},
        NullGeval{"SubjectMapNull", "subjects", R"({"id":1,"folderId":null,"charts":[]})", std::nullopt},
        NullGeval{"SubjectNaamNull", "subjects", R"({"id":1,"displayName":null})", "subjects[7].displayName"},
        NullGeval{"KaartNull", "subjects", R"({"id":1,"charts":[{"sequence":0},null]})", "subjects[7].charts[1]"},
        NullGeval{"UtcNull", "subjects",
                  R"({"id":1,"charts":[{"sequence":0},{"sequence":1,"time":{"localTime":"x","utc":null}}]})",
                  "subjects[7].charts[1].time.utc"},
        NullGeval{"OnbekendLidInKaart", "subjects", R"({"id":1,"charts":[{"sequence":0,"x":{"y":null}}]})",
                  std::nullopt},
        NullGeval{"OnbekendLidInTijd", "subjects", R"({"id":1,"charts":[{"time":{"zone":null}}]})", std::nullopt},
        // Nested objects of the chart that have no member list are searched whole.
        NullGeval{"ParameterNull", "subjects", R"({"id":1,"charts":[{"parameters":{"anything":null}}]})",
                  "subjects[7].charts[0].parameters.anything"},
        NullGeval{"VerwijzingRolNull", "subjects",
                  R"({"id":1,"charts":[{"parents":[{"subject":1,"sequence":0,"role":null}]}]})",
                  "subjects[7].charts[0].parents[0].role"},
        NullGeval{"VerwijzingOnbekendNull", "subjects",
                  R"({"id":1,"charts":[{"parents":[{"subject":1,"why":null}]}]})", std::nullopt},
        NullGeval{"NotitieNull", "subjects", R"({"id":1,"charts":[{"notes":[{"title":"a"},null]}]})",
                  "subjects[7].charts[0].notes[1]"},
        NullGeval{"FolderIdNullInKaart", "subjects", R"({"id":1,"charts":[{"folderId":null}]})", std::nullopt},
        NullGeval{"ExtensieWaardeNull", "subjects", R"({"id":1,"extensions":{"a.b":1,"c.d":null}})",
                  "subjects[7].extensions.c.d"},
        // Extension values are raw JSON: a null deeper down is theirs.
        NullGeval{"DiepInExtensie", "subjects", R"({"id":1,"extensions":{"a.b":{"c":null}}})", std::nullopt},
        NullGeval{"ModifierExtensieNull", "subjects",
                  R"({"id":1,"charts":[{"modifierExtensions":{"x.y":null}}]})",
                  "subjects[7].charts[0].modifierExtensions.x.y"},
        NullGeval{"EersteInDocumentVolgorde", "subjects", R"({"id":1,"sex":null,"displayName":null})",
                  "subjects[7].sex"},
        // The path is put together only once the null is found, from every step down.
        NullGeval{"LijstInLijst", "subjects",
                  R"({"id":1,"charts":[{"sequence":0},{"parameters":{"a":{},"b":[1,[2,{}],[3,null]]}}]})",
                  "subjects[7].charts[1].parameters.b[2][1]"},
        NullGeval{"LegeNaam", "subjects", R"({"id":1,"charts":[{"parameters":{"a":[],"":null}}]})",
                  "subjects[7].charts[0].parameters."}),
    naamVan);

// ---- required chart members ----

struct VeldGeval {
    const char* naam;
    const char* kaart;
    // The first missing member in the order of the checks, not in the order of the JSON; none when
    // nothing required is missing.
    std::optional<QString> ontbreekt;
};

inline void PrintTo(const VeldGeval& g, std::ostream* os) { *os << g.naam; }

class ZodxOntbrekendKaartVeld : public ::testing::TestWithParam<VeldGeval> {};

// The JSON is parsed and handed to the overload that looks up the four members itself, so the
// lookups are tested along with the rules.
TEST_P(ZodxOntbrekendKaartVeld, NoemtHetEersteVerplichteLidDatOntbreekt)
{
    EXPECT_EQ(ZodxRecordControle::OntbrekendKaartVeld(JsonWaarde::Lees(GetParam().kaart)), GetParam().ontbreekt);
}

// A member without surrounding braces, joined to the text around it by literal concatenation. That
// needs a macro, since a constant could not be joined this way, and the case has to supply the
// commas.
#define TIJD R"("time":{"utc":"2000-01-01T00:00:00Z","localTime":"2000-01-01T01:00:00","utcOffset":"+01:00"})"
#define PLAATS R"("location":{"latitude":52,"longitude":4})"

// Several cases lack more than one member and so fix the order of the checks: RadixZonderTijd and
// TijdZonderUtc stop at the time, the latter before its empty location is looked at.
// TypeAlsGetalZonderTijd has a type, so "type" is not reported, but 5 gives no type text and the
// time stays required. OnbekendTypeZonderTijd passes because an unknown type needs no moment.
INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxOntbrekendKaartVeld,
    ::testing::Values(
        VeldGeval{"RadixVolledig", "{\"sequence\":0," TIJD "," PLAATS "}", std::nullopt},
        VeldGeval{"ZonderVolgnummer", "{" TIJD "," PLAATS "}", "sequence"},
        VeldGeval{"RadixZonderType", "{\"sequence\":0," TIJD "," PLAATS "}", std::nullopt},
        VeldGeval{"AfgeleidZonderType", "{\"sequence\":2," TIJD "," PLAATS "}", "type"},
        VeldGeval{"AfgeleidVolgnummerMetNulFractie", "{\"sequence\":2.0," TIJD "," PLAATS "}", "type"},
        // A sequence that is no integer counts as the radix here.
        VeldGeval{"VolgnummerAlsTekst", "{\"sequence\":\"2\"," TIJD "," PLAATS "}", std::nullopt},
        VeldGeval{"RadixZonderTijd", "{\"sequence\":0," PLAATS "}", "time"},
        VeldGeval{"RadixZonderPlaats", "{\"sequence\":0," TIJD "}", "location"},
        VeldGeval{"CompositeZonderTijdEnPlaats", R"({"sequence":1,"type":"composite"})", std::nullopt},
        VeldGeval{"SynastrieZonderTijdEnPlaats", R"({"sequence":1,"type":"synastry"})", std::nullopt},
        VeldGeval{"GroepZonderTijdEnPlaats", R"({"sequence":1,"type":"group-composite"})", std::nullopt},
        VeldGeval{"OnbekendTypeZonderTijd", R"({"sequence":1,"type":"star-map"})", std::nullopt},
        VeldGeval{"TypeAlsGetalZonderTijd", R"({"sequence":1,"type":5})", "time"},
        VeldGeval{"LevensgebeurtenisZonderPlaats", "{\"sequence\":1,\"type\":\"life-event\"," TIJD "}", std::nullopt},
        VeldGeval{"LevensgebeurtenisZonderTijd", R"({"sequence":1,"type":"life-event"})", "time"},
        VeldGeval{"TransitZonderPlaats", "{\"sequence\":1,\"type\":\"transit\"," TIJD "}", "location"},
        VeldGeval{"TijdZonderOffset",
                  R"({"sequence":0,"time":{"utc":"x","localTime":"y"},"location":{"latitude":1,"longitude":2}})",
                  "time.utcOffset"},
        VeldGeval{"TijdZonderUtc", R"({"sequence":0,"time":{"localTime":"y"},"location":{}})", "time.utc"},
        VeldGeval{"NullTeltAlsAanwezig",
                  R"({"sequence":0,"time":{"utc":null,"localTime":null,"utcOffset":null},)" PLAATS "}",
                  std::nullopt},
        VeldGeval{"TijdGeenObject", "{\"sequence\":0,\"time\":5," PLAATS "}", std::nullopt},
        VeldGeval{"PlaatsZonderLengte", "{\"sequence\":0," TIJD R"(,"location":{"latitude":1}})",
                  "location.longitude"}),
    naamVan);

#undef TIJD
#undef PLAATS

// ---- years, references, order and blanks ----

TEST(ZodxRecordControle, ProbeerJaarLeestAlleenVierCijfersMetTeken)
{
    // Only the start of the text is judged, so 30 February still gives 2021. "0001-" is the
    // shortest text accepted, and without its dash it fails. "12345-01-01" fails because its fifth
    // character is no dash, and the Arabic-Indic digits fail because only ASCII digits count. Year
    // 0 is valid without a sign, but "-0000" is not.
    const std::pair<std::optional<QString>, std::optional<int>> gevallen[] = {
        {QStringLiteral("2021-02-30T00:00:00Z"), 2021},
        {QStringLiteral("-0044-03-15T12:00:00Z"), -44},
        {QStringLiteral("0000-01-01T00:00:00Z"), 0},
        {QStringLiteral("-0000-01-01T00:00:00Z"), std::nullopt},
        {QStringLiteral("0001-"), 1},
        {QStringLiteral("0001"), std::nullopt},
        {QStringLiteral("12345-01-01"), std::nullopt},
        {QStringLiteral("20a1-01-01"), std::nullopt},
        {QStringLiteral("\u0662\u0660\u0662\u0661-01-01"), std::nullopt},
        {QStringLiteral("+2021-01-01"), std::nullopt},
        {QString(), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [tekst, jaar] : gevallen)
        EXPECT_EQ(ZodxRecordControle::ProbeerJaar(tekst), jaar) << tekst.value_or(QStringLiteral("<geen>")).toStdString();
}

TEST(ZodxRecordControle, VerwijzingMetLidVanVerkeerdType)
{
    // An empty object passes because absence is no type error, while a null under the same names
    // is one. 2147483648 is one more than the largest signed 32-bit integer, and 1.0 and 2e0 pass
    // because their values are whole.
    const std::pair<const char*, bool> gevallen[] = {
        {R"({"subject":1,"sequence":2,"role":"parent"})", false},
        {R"({})", false},
        {R"({"subject":1.0,"sequence":2e0})", false},
        {R"({"subject":"1"})", true},
        {R"({"subject":1.5})", true},
        {R"({"sequence":2147483648})", true},
        {R"({"sequence":true})", true},
        {R"({"role":1})", true},
        {R"({"role":null})", true},
        {R"({"subject":null})", true},
    };
    for (const auto& [json, fout] : gevallen)
        EXPECT_EQ(ZodxRecordControle::HeeftLidVanVerkeerdType(JsonWaarde::Lees(json)), fout) << json;
}

TEST(ZodxRecordControle, BekendeLedenPerSoort)
{
    // The counts are written out on purpose: they change when a member is added or dropped, and
    // also when a name is listed twice, since the set would then be smaller than the array.
    // Whoever extends a record has to adjust the number here.
    EXPECT_EQ(ZodxRecordControle::BekendeLeden(ZodxRecordSoort::Map)->size(), 4);
    EXPECT_EQ(ZodxRecordControle::BekendeLeden(ZodxRecordSoort::Subject)->size(), 11);
    EXPECT_EQ(ZodxRecordControle::BekendeLeden(ZodxRecordSoort::Kaart)->size(), 18);
    EXPECT_EQ(ZodxRecordControle::BekendeLeden(ZodxRecordSoort::Tijd)->size(), 8);
    EXPECT_EQ(ZodxRecordControle::BekendeLeden(ZodxRecordSoort::Plaats)->size(), 7);
    EXPECT_EQ(ZodxRecordControle::BekendeLeden(ZodxRecordSoort::Bron)->size(), 3);
    EXPECT_EQ(ZodxRecordControle::BekendeLeden(ZodxRecordSoort::EigenAyanamsa)->size(), 4);
    EXPECT_EQ(ZodxRecordControle::BekendeLeden(ZodxRecordSoort::Notitie)->size(), 5);
    EXPECT_EQ(*ZodxRecordControle::BekendeLeden(ZodxRecordSoort::Verwijzing),
              (QSet<QString>{"subject", "sequence", "role"}));
    // A null pointer, not an empty set: Open knows every name, whereas an empty set would know
    // none.
    EXPECT_EQ(ZodxRecordControle::BekendeLeden(ZodxRecordSoort::Open), nullptr);
    EXPECT_EQ(ZodxRecordControle::ParameterSleutels().size(), 13);
    EXPECT_TRUE(ZodxRecordControle::ParameterSleutels().contains("houseAnchor"));
    // Exact names only.
    EXPECT_FALSE(ZodxRecordControle::BekendeLeden(ZodxRecordSoort::Subject)->contains("DisplayName"));
    // "Utc" differs from the known "utc" in case alone and is still reported. The result follows
    // the member order and carries the prefix on each name.
    EXPECT_EQ(ZodxRecordControle::OnbekendeLedenVan(JsonWaarde::Lees(R"({"utc":1,"Utc":2,"zone":3})"),
                                                    ZodxRecordSoort::Tijd, QStringLiteral("time.")),
              (QStringList{"time.Utc", "time.zone"}));
    EXPECT_TRUE(ZodxRecordControle::OnbekendeLedenVan(JsonWaarde::Lees(R"({"x":1})"), ZodxRecordSoort::Open).isEmpty());
    // The same member name under two parents, to show that the parent's kind decides and not the
    // name alone.
    EXPECT_EQ(ZodxRecordControle::KindRecord(ZodxRecordSoort::Kaart, u"parents"), ZodxRecordSoort::Verwijzing);
    EXPECT_EQ(ZodxRecordControle::KindRecord(ZodxRecordSoort::Subject, u"parents"), ZodxRecordSoort::Open);
}

// The members a kind knows are found without its set: every name of the set is
// known, and every name that differs from one by a character is not.
TEST(ZodxRecordControle, OnbekendeLedenVolgenDeBekendeLeden)
{
    // Open is left out because BekendeLeden gives null for it, which the next line would
    // dereference.
    for (const ZodxRecordSoort soort :
         {ZodxRecordSoort::Map, ZodxRecordSoort::Subject, ZodxRecordSoort::Kaart, ZodxRecordSoort::Tijd,
          ZodxRecordSoort::Plaats, ZodxRecordSoort::Bron, ZodxRecordSoort::EigenAyanamsa, ZodxRecordSoort::Notitie,
          ZodxRecordSoort::Verwijzing}) {
        const QSet<QString>& bekend = *ZodxRecordControle::BekendeLeden(soort);
        JsonWaarde object = JsonWaarde::MaakObject();
        QStringList verwacht;
        // Adds the name to the object and, when the set lacks it, to the expectation. Both grow
        // together, so the unspecified order of a QSet does not matter.
        const auto voegToe = [&](const QString& naam) {
            object.VoegLidToe(naam, JsonWaarde::MaakGetal(1));
            if (!bekend.contains(naam))
                verwacht.append(QStringLiteral("p.") + naam);
        };
        // The empty name tests length zero, where the lookup has no group to compare. Its expected
        // entry is the bare prefix "p.".
        voegToe(QString());
        for (const QString& naam : bekend) {
            // The name itself must be found; the four variants after it aim at different parts of
            // the lookup. One character less or more lands in another length group, and for the
            // longest name one more goes past the end of the index table. A capital first letter
            // and a changed last character keep the length, so only a comparison of the whole name
            // tells them apart.
            voegToe(naam);
            voegToe(naam.chopped(1));
            voegToe(naam + u's');
            voegToe(naam.at(0).toUpper() + naam.mid(1));
            voegToe(naam.left(naam.size() - 1) + QChar(naam.back().unicode() + 1));
        }
        EXPECT_EQ(ZodxRecordControle::OnbekendeLedenVan(object, soort, u"p."), verwacht)
            << static_cast<int>(soort);
        // Guards the test itself: with four variants per name there must be more unknown names
        // than known ones, or the comparison above would prove little.
        EXPECT_GT(verwacht.size(), bekend.size()) << static_cast<int>(soort);
    }
}

TEST(ZodxRecordControle, InRijvolgordeHoudtGelijkeRangenInHunVolgorde)
{
    // The subject serves as a label by which the order is read back later; the other fields stay
    // empty.
    auto melding = [](MeldingSoort soort, const char* onderwerp) {
        return Melding{soort, QString::fromLatin1(onderwerp), {}, {}, {}};
    };
    // The ranks are 31, 30, 17, 40, 17, 1, 17 and 40. c, e and g share rank 17 across two kinds,
    // and d and h both have the rank for kinds not listed, so each group shows whether ties keep
    // their order.
    const std::vector<Melding> invoer{
        melding(MeldingSoort::ZodxInformatiefLidGenegeerd, "a"), melding(MeldingSoort::ZodxLidOnbekend, "b"),
        melding(MeldingSoort::ZodxKaartAlsTransit, "c"),         melding(MeldingSoort::ZodxWaardeOngeldig, "d"),
        melding(MeldingSoort::ZodxEigenRekenwijzeGebruikt, "e"), melding(MeldingSoort::ZodxKaartsoortOvergeslagen, "f"),
        melding(MeldingSoort::ZodxKaartAlsTransit, "g"),         melding(MeldingSoort::OuderKaartOnvindbaar, "h"),
    };
    QStringList volgorde;
    // invoer is const, so the function works on a copy and moves the notices out of that.
    for (const Melding& m : ZodxRecordControle::InRijvolgorde(invoer))
        volgorde.append(*m.Onderwerp);
    // Rank 1 comes first, then the three of rank 17 as they were entered, then 30 and 31, which
    // stood the other way round in the input, and last the two of rank 40.
    EXPECT_EQ(volgorde, (QStringList{"f", "c", "e", "g", "b", "a", "d", "h"}));
    EXPECT_EQ(ZodxRecordControle::RijRang(MeldingSoort::ZodxGeslachtOpNietPersoon), 2);
    EXPECT_EQ(ZodxRecordControle::RijRang(MeldingSoort::ZodxKnoopVariantOnbekend), 20);
}

TEST(ZodxRecordControle, LeegMaarAanwezig)
{
    // White space beyond ASCII counts: a no-break space and an ideographic space together are
    // still a blank text.
    EXPECT_TRUE(ZodxRecordControle::IsLeegMaarAanwezig(QStringLiteral("\u00a0\u3000")));
    // A null QString inside a filled optional is present and empty, unlike the absent optional
    // below.
    EXPECT_TRUE(ZodxRecordControle::IsLeegMaarAanwezig(QString()));
    EXPECT_TRUE(ZodxRecordControle::IsLeegMaarAanwezig(QStringLiteral("\t\u1680\u2028\u205f")));
    EXPECT_FALSE(ZodxRecordControle::IsLeegMaarAanwezig(std::nullopt));
    // Spaces around a letter do not make a text blank.
    EXPECT_FALSE(ZodxRecordControle::IsLeegMaarAanwezig(QStringLiteral(" x ")));
    // A zero-width space is no white space.
    EXPECT_FALSE(ZodxRecordControle::IsLeegMaarAanwezig(QStringLiteral("\u200b")));
    // The Mongolian vowel separator is not treated as white space either.
    EXPECT_FALSE(ZodxRecordControle::IsWitruimte(QChar(0x180E)));
    // The absent a and the filled b are passed over. Both c and d are blank, and the first in the
    // given order wins.
    EXPECT_EQ(ZodxRecordControle::EersteLegeVeld({{"a", std::nullopt}, {"b", "x"}, {"c", " "}, {"d", ""}}),
              QStringLiteral("c"));
    EXPECT_EQ(ZodxRecordControle::EersteLegeVeld({{"a", std::nullopt}, {"b", "x"}}), std::nullopt);
}

TEST(ZodxRecordControle, GetallenZoalsHetBestandZeSchreef)
{
    // The subject table maps -5 to 9007199254740991, and the last table maps sequence 3 of subject
    // -5 to 4294967296. Both values are too large for 32 bits, so a result cut down to qint32
    // would show up. The two members in between are not read by the functions tested here.
    const ZodxGroteIds ids{
        ZodxGedeeld(ZodxGroteIds::IdMap{{-5, 9007199254740991LL}}),
        ZodxGedeeld(ZodxGroteIds::IdMap{}),
        nullptr,
        ZodxGedeeld(ZodxGroteIds::VolgnummerMap{{{-5, 3}, 4294967296LL}}),
    };
    EXPECT_EQ(ZodxRecordControle::SubjectUitBestand(&ids, -5), "9007199254740991");
    // An id missing from the table is its own number, and the next line shows the same when there
    // is no table at all.
    EXPECT_EQ(ZodxRecordControle::SubjectUitBestand(&ids, -6), "-6");
    EXPECT_EQ(ZodxRecordControle::SubjectUitBestand(nullptr, -5), "-5");
    EXPECT_EQ(ZodxRecordControle::VolgnummerUitBestand(&ids, -5, 3), "4294967296");
    // Sequence 3 has an entry under subject -5 only, so under -6 it stays 3.
    EXPECT_EQ(ZodxRecordControle::VolgnummerUitBestand(&ids, -6, 3), "3");
    EXPECT_EQ(ZodxRecordControle::VolgnummerUitBestand(&ZodxGroteIds::Leeg(), -5, 3), "3");
    EXPECT_EQ(ZodxRecordControle::VolgnummerUitBestand(nullptr, 1, 2), "2");
}

TEST(ZodxRecordControle, MeldtOnbekendeEnGenegeerdeLeden)
{
    std::vector<Melding> meldingen;
    // A null list and a list that exists but is empty are separate cases, and neither may add a
    // notice. The same vector is used throughout, so the check for emptiness covers all three
    // calls.
    ZodxRecordControle::MeldOnbekendeLeden(nullptr, QStringLiteral("S"), 4, meldingen);
    ZodxRecordControle::MeldOnbekendeLeden(ZodxGedeeld(QStringList{}), QStringLiteral("S"), 4, meldingen);
    ZodxRecordControle::MeldGenegeerdeLeden(nullptr, QStringLiteral("S"), 4, meldingen);
    EXPECT_TRUE(meldingen.empty());
    ZodxRecordControle::MeldOnbekendeLeden(ZodxGedeeld(QStringList{"x", "time.y"}), QStringLiteral("S"), 4, meldingen);
    // No source person is given here, so the expected notices below leave that field empty where
    // the first one has 4.
    ZodxRecordControle::MeldGenegeerdeLeden(ZodxGedeeld(QStringList{"label", "source.rating"}), QStringLiteral("S"),
                                            std::nullopt, meldingen);
    // The two unknown members share one notice, while each ignored member has its own. Comparing
    // whole vectors also fixes that new notices are added at the end.
    const std::vector<Melding> verwacht{
        {MeldingSoort::ZodxLidOnbekend, "S", "x, time.y", 4, {}},
        {MeldingSoort::ZodxInformatiefLidGenegeerd, "S", "label", {}, {}},
        {MeldingSoort::ZodxInformatiefLidGenegeerd, "S", "source.rating", {}, {}},
    };
    EXPECT_EQ(meldingen, verwacht);
}

} // namespace
