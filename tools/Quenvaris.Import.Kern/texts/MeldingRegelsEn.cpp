/*
 * Turns an import or export notice into English text: a full sentence about what happened, or a
 * short label for its kind. A notice carries a kind plus optional text fields, and what a field
 * means differs per kind, so the switch in Regel is where each field gets its role. Labels come
 * from a table indexed by the numeric value of the kind, with one exception for a kind that covers
 * two situations. Counts arrive as text and are compared as text to choose singular or plural.
 * Unpacking fields, checking a kind and refusing an unknown one is left to helpers in
 * MeldingRegelsGedeeld.
 */
#include "texts/MeldingRegels.h"

#include "texts/AantalTekst.h"
#include "texts/MeldingRegelsGedeeld.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace Kern::MeldingRegelsEn {

namespace {

// Compares the count as text, so just the exact string "1" gives the singular. "0", "12" and even
// "01" give the plural, and so does an absent count, because an empty optional is never equal to a
// value. Both forms are passed in ready made, which lets one function serve nouns and verbs:
// folder/folders as well as was/were.
QString Meervoud(const std::optional<QString>& aantal, const QString& enkelvoud, const QString& meervoud)
{
    return aantal == u"1"_s ? enkelvoud : meervoud;
}

// Supplies the three English words; the shared function decides which table name selects which
// word, and what an absent name gives. The words are positional, so swapping two of them would
// still compile and put the wrong table in the sentence.
QString RizivuzidaTabelNaam(const std::optional<QString>& tabel)
{
    return MeldingRegelsGedeeld::RizivuzidaTabel(tabel, u"folders"_s, u"people"_s, u"charts"_s);
}

// The one count a sentence re-formats, grouped the English way (1,234).
QString Aantal(const std::optional<QString>& aantal)
{
    // Built once, on the first call, and reused afterwards; C++ lets one thread do that while
    // others wait. Naming the locale keeps the comma as group separator even on a computer set to
    // a region that groups with a point or a space.
    static const QLocale cultuur(QLocale::English, QLocale::UnitedKingdom);
    // If the formatter returns nothing, the result is a null QString, which adds no characters
    // when joined, so the sentence would show a gap where the number belongs. Regel calls this
    // after seeing that the text is not empty.
    return AantalTekst::Formatteer(aantal, cultuur).value_or(QString());
}

// The position of a label is the numeric value of its MeldingSoort, because SoortNaam indexes with
// the cast enum value; a label inserted at the wrong place shifts all the ones after it. Too many
// labels do not compile, but too few do: the tail is then filled with null pointers, which show up
// as empty labels. Labels are not unique ("year out of range" stands at 86 and 112), so they
// cannot serve as a key.
constexpr std::array<const char16_t*, AantalMeldingSoorten> soortNamen = {
    u"empty record skipped", // 0
    u"unusable coordinates", // 1
    u"southern or western location", // 2
    u"unreadable birth moment", // 3
    u"true local time", // 4
    u"row skipped", // 5
    u"ayanamsa assumed", // 6
    u"time zone offset unreadable", // 7
    u"sub-folder without folder", // 8
    u"duplicate folder id", // 9
    u"unknown folder", // 10
    u"folder flattened", // 11
    u"existing folder reused", // 12
    u"existing folder not accessible", // 13
    u"folder chain too long", // 14
    u"defining parameter missing", // 15
    u"empty required field", // 16
    u"empty note", // 17
    u"wrong number of linked charts", // 18
    u"age rounded too coarsely", // 19
    u"folder with a PIN", // 20
    u"person without birth data", // 21
    u"birth time unknown", // 22
    u"time zone not found", // 23
    u"time zone differs", // 24
    u"possible duplicate person", // 25
    u"chart without a person", // 26
    u"derived charts lost", // 27
    u"parent chart not found", // 28
    u"chart skipped", // 29
    u"moment calculated here", // 30
    u"PIN set on existing folder", // 31
    u"PIN not applied (folder already protected)", // 32
    u"person already present", // 33
    u"parent link not made", // 34
    u"deduplication limited to unprotected folders", // 35
    u"empty folder not created", // 36
    u"folders do not travel", // 37
    u"derived charts do not travel", // 38
    u"character outside the character set", // 39
    u"tab or line break replaced", // 40
    u"zodx version newer", // 41
    u"subject skipped", // 42
    u"subject kind ignored", // 43
    u"chart type skipped", // 44
    u"modifier extension unrecognised", // 45
    u"time inconsistent", // 46
    u"unknown role", // 47
    u"direction invalid", // 48
    u"offset normalised to UTC", // 49
    u"unknown-time flag ignored", // 50
    u"zodiac value unrecognised", // 51
    u"house system ignored", // 52
    u"house system imposed", // 53
    u"house system deviates", // 54
    u"Quenvaris-specific field used", // 55
    u"empty note skipped", // 56
    u"parent link missing", // 57
    u"unknown note format", // 58
    u"folder not unlocked", // 59
    u"parent in inaccessible folder", // 60
    u"age invalid", // 61
    u"links on a chart type without links", // 62
    u"point unrecognised", // 63
    u"calculation parameter not recorded", // 64
    u"own setting used", // 65
    u"node or Black Moon variant unrecognised", // 66
    u"invalid detail ignored", // 67
    u"node or Black Moon variant not kept per chart", // 68
    u"node setting not read", // 69
    u"solar arc houses setting not read", // 70
    u"directed MC setting not read", // 71
    u"chart imported as a transit", // 72
    u"composite houses not read", // 73
    u"lone surrogate replaced", // 74
    u"zodiac system unrecognised (calculated as tropical)", // 75
    u"house system unrecognised", // 76
    u"unrecognised key in the file", // 77
    u"unrecognised keys not stored", // 78
    u"record unreadable", // 79
    u"duplicate subject id", // 80
    u"duplicate sequence", // 81
    u"invalid value", // 82
    u"sex not stored", // 83
    u"sex on a non-person", // 84
    u"source not stored", // 85
    u"year out of range", // 86
    u"sequence out of range", // 87
    u"parent folder repaired", // 88
    u"invalid reference", // 89
    u"ayanamsa unrecognised (calculated with lahiri)", // 90
    u"derived chart skipped", // 91
    u"derived charts of standalone horary skipped", // 92
    u"time standard not recognised", // 93
    u"local mean time", // 94
    u"local mean time differs", // 95
    u"summer-time part not stored", // 96
    u"time standard not stored", // 97
    u"horary chart without querent", // 98
    u"horary chart skipped", // 99
    u"querent not available", // 100
    u"querent with fictitious birth data", // 101
    u"fictitious querent left out", // 102
    u"horary chart already present", // 103
    u"unknown member not kept", // 104
    u"value rounded", // 105
    u"time replaced by 12:00", // 106
    u"Quick*Chart keeps only name, moment and place", // 107
    u"character replaced by a question mark", // 108
    u"field truncated", // 109
    u"clock time adjusted by a few seconds", // 110
    u"unknown birth time written as a known time", // 111
    u"year out of range", // 112
    u"chart without a place", // 113
    u"querent in several folders", // 114
    u"chart cannot be written", // 115
    u"lone surrogate replaced", // 116
    // AAF records whose Julian day and zone disagree
    u"offset from the Julian day", // 117
    u"Julian day conflicts with date and time", // 118
};

} // namespace

// Picks the sentence by kind and fills it by joining pieces, so a name that contains a percent
// sign and a digit is printed as it stands; with chained arg() calls it could be taken for a
// placeholder. A new kind needs a case here and a label in soortNamen. Each path through a case
// has to return, because there is no break and control would run on into the sentence of the next
// kind.
QString Regel(const Melding& m)
{
    // The fields are unpacked before the switch, whether the kind needs them or not. Cases print
    // and compare these strings, and go back to the optional in m where absent must be told from
    // present or where a helper takes the optional itself.
    const QString o = MeldingRegelsGedeeld::Tekst(m.Onderwerp);
    const QString d = MeldingRegelsGedeeld::Tekst(m.Detail);
    const QString a = MeldingRegelsGedeeld::Tekst(m.Aanvulling);
    // Used by two kinds that identify a person by number in the source: the sidereal chart with an
    // assumed ayanamsa and the chart whose person is gone.
    const QString id = MeldingRegelsGedeeld::Getal(m.BronPersoonId);

    // There is no default label, so a compiler that checks enum switches can warn when a new kind
    // has no case. The order of the cases has no effect, unlike the order of soortNamen. A value
    // outside the known kinds reaches WeigerSoort after the switch; that call must not return,
    // since running off the end of a function that returns a QString is undefined behaviour.
    switch (m.Soort) {
    case MeldingSoort::SpookrecordOvergeslagen:
        // The main-database reader raises this kind for a person with more than
        // one birth chart; such a notice names the person and the charts left out.
        if (m.Onderwerp) {
            // This opening ends in "and ", so each of the three endings below has to be a clause
            // that can follow it.
            const QString begin = u"‘"_s + o + u"’ has more than one birth chart in Quenvaris; the first one was used and "_s;
            // Without chart numbers the sentence can speak only of "the others".
            if (d.isEmpty())
                return begin + u"the others were skipped."_s;
            // A comma is taken as the sign of more than one number: "12,15" gives "the birth
            // charts with numbers 12,15 were skipped", while "12" goes on to the singular below. A
            // list with another separator would be treated as a single number.
            if (d.contains(u','))
                return begin + u"the birth charts with numbers "_s + d + u" were skipped."_s;
            return begin + u"the birth chart with number "_s + d + u" was skipped."_s;
        }
        // Reached when the subject is absent. A subject that is present but empty takes the branch
        // above, because the test looks at the optional and not at its text.
        return u"An empty folder record was skipped: a leftover from a deleted folder."_s;
    case MeldingSoort::OngeldigeCoordinaat:
        return o + u": unusable coordinates ("_s + d + u"); not imported."_s;
    case MeldingSoort::NegatieveCoordinaat:
        return o + u" lies in the southern hemisphere or at western longitude ("_s + d + u"). Please check this chart: the source file examined contained only north and east, so the sign convention could not be confirmed against data."_s;
    case MeldingSoort::OnleesbaarMoment:
        return o + u": the birth moment cannot be converted; not imported."_s;
    case MeldingSoort::WarePlaatselijkeTijd:
        return o + u" is set to true local time. The stored offset has been kept; please check this chart."_s;
    case MeldingSoort::RizivuzidaRijOvergeslagen:
        // The subject is a table name here, not a person or chart, so it goes through
        // RizivuzidaTabelNaam to become an English word instead of being printed from o.
        return u"One row in table ‘"_s + RizivuzidaTabelNaam(m.Onderwerp) + u"’ could not be read ("_s + d + u") and was skipped; the rest of the table was imported normally."_s;
    case MeldingSoort::RizivuzidaAyanamsaOnbekend:
        return u"‘"_s + o + u"’ (person "_s + id + u") was calculated in sidereal mode, but Rizivuzida does not store which ayanamsa was used; Lahiri was assumed. Check this chart."_s;
    case MeldingSoort::OffsetOnleesbaar:
        return o + u": the time zone offset ‘"_s + d + u"’ could not be read. The time was treated as if the offset were zero (UTC); please check this chart."_s;
    case MeldingSoort::SubmapZonderMap:
        return u"‘"_s + o + u"’ appeared only in the sub-folder column, without a matching folder on that row; it has therefore been placed as an ordinary folder at the top level."_s;
    case MeldingSoort::DubbeleMapId:
        return u"‘"_s + o + u"’ had a duplicate folder Id ("_s + d + u") in the source file and was skipped; the first folder found with that Id was kept."_s;
    case MeldingSoort::OnbekendeMap:
        // Tests presence, not content, and keeps the brackets out of the sentence when there is no
        // detail to put in them. A detail that is present but empty still takes the version with
        // brackets.
        if (m.Detail.has_value())
            return o + u" refers to a folder that is not in the file ("_s + d + u"); it goes to the top level or the fallback folder."_s;
        return o + u" refers to a folder that is not in the file; it goes to the top level or the fallback folder."_s;
    case MeldingSoort::MapPlatgeslagen:
        // The detail is the folder that the subject now sits under, so the two may not change
        // places. Subject "C" with detail "A" reads as: C was three levels deep and has been
        // placed under A.
        return u"Folder ‘"_s + o + u"’ was three levels deep; Quenvaris supports two. It has been placed under ‘"_s + d + u"’."_s;
    case MeldingSoort::BestaandeMapHergebruikt:
        return u"Folder ‘"_s + o + u"’ already exists in Quenvaris; the people are added to it instead of creating a second folder with the same name."_s;
    case MeldingSoort::BestaandeMapOntoegankelijk:
        // Prints none of the fields, so several notices of this kind give identical lines.
        return u"An existing folder was not accessible (PIN-protected); a new folder was created instead."_s;
    case MeldingSoort::MapKetenTeLang:
        return u"The folder tree around ‘"_s + o + u"’ is unusually deep; the rest of the chain was not followed further from here, so this folder ends up at the top level."_s;
    case MeldingSoort::ZodxParameterOntbreekt:
        return u"‘"_s + o + u"’ is missing the ‘"_s + d + u"’ parameter that defines this chart type; the chart was skipped. Without it the chart cannot be rebuilt, and picking a value would produce a chart nobody asked for."_s;
    case MeldingSoort::ZodxVeldLeeg:
        return u"‘"_s + o + u"’ has an empty ‘"_s + d + u"’ field where content belongs; this record was skipped. Empty is not the same as omitted: leaving a field out is allowed, leaving it blank means something went wrong while writing."_s;
    case MeldingSoort::ZodxNotitieLeeg:
        return u"A note on ‘"_s + o + u"’ had neither a title nor any text and was skipped. Either one may be missing, but not both."_s;
    case MeldingSoort::ZodxOudersAantalOnjuist:
        return u"‘"_s + o + u"’ has "_s + d + u" linked charts, which does not match what this chart type allows; the chart was skipped. Which of them were meant cannot be recovered, and guessing would produce a chart that is neither correct nor recognisable."_s;
    case MeldingSoort::ZodxLeeftijdTeGrof:
        return u"‘"_s + o + u"’ carries an age with too few decimals ("_s + d + u"); the chart was skipped. It was already rounded before it reached us, and that cannot be undone here."_s;
    case MeldingSoort::MapWasBeveiligd:
        // The last sentence promises a later step in which a PIN can be set, so this text depends
        // on the order of the import and has to change along with it.
        return u"Folder ‘"_s + o + u"’ had a PIN on it. The lock does not travel with the file: a four-digit code can be worked back out of any encrypted form sent along with it, so carrying it would amount to carrying the code itself. You can set a new PIN in a moment."_s;
    case MeldingSoort::PersoonZonderGeboortegegevens:
        return o + u" has no usable birth date or place and was not imported. Quenvaris expects a birth chart for every person."_s;
    case MeldingSoort::TijdOnbekend:
        return o + u" has no birth time; 12:00 was used and the time is marked as unknown."_s;
    case MeldingSoort::TijdzoneNietGevonden:
        // The detail is the zone that was used instead, not one that failed to be found.
        return u"No time zone was found for "_s + o + u" at these coordinates; ‘"_s + d + u"’ was used. The birth moment itself is correct."_s;
    case MeldingSoort::TijdzoneWijktAf:
        return o + u": the time zone gives a different offset than the source file ("_s + d + u"). The moment from the source was kept; please check this chart."_s;
    case MeldingSoort::MogelijkDubbelePersoon:
        // The addition counts further copies beyond the numbers listed in the detail. It is tested
        // as plain text but printed through Aantal: detail "3, 7, 9" with addition "1234" gives
        // "numbers 3, 7, 9 and 1,234 more". Without an addition the list is presented as complete.
        if (!a.isEmpty())
            return u"‘"_s + o + u"’ occurs more than once in the source (numbers "_s + d + u" and "_s + Aantal(m.Aanvulling) + u" more). All copies are imported; merge them yourself in Quenvaris if you wish."_s;
        return u"‘"_s + o + u"’ occurs more than once in the source (numbers "_s + d + u"). All copies are imported; merge them yourself in Quenvaris if you wish."_s;
    case MeldingSoort::VerweesdeHoroscoop:
        return u"‘"_s + o + u"’ belongs to person "_s + id + u", who is no longer in the file; skipped."_s;
    case MeldingSoort::AfgeleideVerlorenBijOntbrekendeRadix:
        // The detail counts the derived charts that are lost. Zero has its own sentence, because
        // then only the notes are left to mention; "1" needs the singular. Other text, such as
        // "4", lands in the last sentence and is printed there as it is.
        if (d == u"0"_s)
            return u"‘"_s + o + u"’ has no usable birth chart and was not imported; any notes for this person are therefore not carried over either."_s;
        if (d == u"1"_s)
            return u"‘"_s + o + u"’ has no usable birth chart and was not imported; as a result 1 derived chart for this person is not carried over either, and neither are any notes."_s;
        return u"‘"_s + o + u"’ has no usable birth chart and was not imported; as a result "_s + d + u" derived charts for this person are not carried over either, and neither are any notes."_s;
    case MeldingSoort::OuderKaartOnvindbaar:
        return u"‘"_s + o + u"’ refers to a parent chart (number "_s + d + u") that is not included in the exchange; the chart itself has been imported, just without that link."_s;
    case MeldingSoort::HoroscoopOvergeslagen:
        // Here the detail tells whose chart it is, not a count or a cause. The same "chart of
        // person" pattern returns in some export kinds further down.
        return u"‘"_s + o + u"’ of "_s + d + u" has no usable moment or year and was skipped."_s;
    case MeldingSoort::MomentZelfBerekend:
        return u"‘"_s + o + u"’: the source only stores the year here, so the exact moment was calculated ("_s + d + u")."_s;
    case MeldingSoort::PincodeGezetOpBestaandeMap:
        return u"‘"_s + o + u"’ already existed in Quenvaris and had no PIN yet; the code you typed was set on it."_s;
    case MeldingSoort::PincodeNietOvergenomenAlBeveiligd:
        return u"An existing folder turned out to already have its own PIN, which was left unchanged. The code you typed during this import was not used — the folder is therefore still protected, just with the code it already had."_s;
    case MeldingSoort::PersoonAlAanwezigOvergeslagen:
        // The count includes the birth chart, so "1" means there was nothing else and the sentence
        // mentions that chart alone. With "5" the text speaks of 5 charts, which is the birth
        // chart and four others.
        if (d == u"1"_s)
            return u"‘"_s + o + u"’ already existed in Quenvaris; this person's birth chart was not created again."_s;
        return u"‘"_s + o + u"’ already existed in Quenvaris; this person and the "_s + d + u" charts belonging to them (including the birth chart) were not created again."_s;
    case MeldingSoort::OuderVerwijzingOnvindbaarBijSchrijven:
        return u"‘"_s + o + u"’ refers to a parent chart ("_s + d + u") that could not be found in this import; the link was not made, rather than guessing the wrong chart."_s;
    case MeldingSoort::OntdubbelingBeperktTotOnbeveiligdeMappen:
        return u"Checking for people who are already present only covers folders without a PIN; PIN-protected folders were skipped for this check."_s;
    case MeldingSoort::NieuweMapLeegOvergeslagen:
        return u"‘"_s + o + u"’ was not created: the folder stayed empty (no people, no subfolders, no PIN)."_s;
    case MeldingSoort::ExportMappenVervallen:
        // The number is printed from d and the noun is chosen from the same field: "1" gives "1
        // folder", "12" gives "12 folders". Both have to keep reading the same field, or number
        // and noun could disagree.
        return u"This format has no folders, so the arrangement into "_s + d + u" "_s + Meervoud(m.Detail, u"folder"_s, u"folders"_s) + u" does not come along. Everyone in them does."_s;
    case MeldingSoort::ExportAfgeleideVervallen:
        return u"This format carries birth data only, so "_s + d + u" derived "_s + Meervoud(m.Detail, u"chart"_s, u"charts"_s) + u" (returns, directions, composites) do not come along."_s;
    case MeldingSoort::ExportTekenNietInTekenset:
        // The detail holds the characters that did not fit. Latin-1 stops at U+00FF, so an
        // accented letter such as é can be written while a Cyrillic letter cannot.
        return u"‘"_s + o + u"’ contains characters that do not fit this format's character set (‘"_s + d + u"’); those were replaced with a question mark. AAF is Latin-1 and cannot carry Cyrillic or Chinese script, for example."_s;
    case MeldingSoort::ExportTekenVervangen:
        return u"‘"_s + o + u"’ had a tab or a line break inside a field; that was replaced with a space, since it would otherwise break the structure of the file. In practice this is nearly always a note spanning several lines."_s;
    case MeldingSoort::ZodxVersieNieuwer:
        return u"This .zodx file was written with format version "_s + d + u", newer than what this program knows. As much as possible is read; full fidelity is not guaranteed."_s;
    case MeldingSoort::ZodxSubjectOvergeslagen:
        return u"‘"_s + o + u"’ has no chart, or more than one chart, at sequence 0 ("_s + d + u") and was skipped."_s;
    case MeldingSoort::ZodxSubjectSoortGenegeerd:
        // This kind gives a total and names no single record. The plural sentence begins with the
        // detail, which therefore has to be a bare number such as "7".
        if (d == u"1"_s)
            return u"1 subject had a ‘kind’ other than ‘person’; that information was not preserved on import."_s;
        return d + u" subjects had a ‘kind’ other than ‘person’; that information was not preserved on import."_s;
    case MeldingSoort::ZodxKaartsoortOvergeslagen:
        return u"‘"_s + o + u"’: chart type ‘"_s + d + u"’ is unknown, or is a valid .zodx key with no Quenvaris counterpart; this chart was skipped."_s;
    case MeldingSoort::ZodxModifierExtensieOnbekend:
        return u"‘"_s + o + u"’: carries an unrecognised meaning-changing extension (‘"_s + d + u"’); this chart was skipped."_s;
    case MeldingSoort::ZodxTijdInconsistent:
        // The rule behind this kind is utc + offset = local time. With 10:00 UTC and an offset of
        // +2:00 the local time must be 12:00; a stored 13:00 contradicts the other two, and
        // nothing shows which of the three is wrong.
        return u"‘"_s + o + u"’ ("_s + d + u"): the stored time is internally inconsistent (utc + offset does not match the local time); this chart was skipped."_s;
    case MeldingSoort::ZodxRolOnbekend:
        return u"‘"_s + o + u"’: a linked chart has an unrecognised role (‘"_s + d + u"’) and was not taken up as a parent."_s;
    case MeldingSoort::ZodxRichtingOngeldig:
        return u"‘"_s + o + u"’: the ‘direction’ parameter is missing or has an unrecognised value (‘"_s + d + u"’); this chart was skipped rather than silently treated as ‘direct’."_s;
    case MeldingSoort::AfwijkingGenormaliseerd:
        // Whole minutes cannot hold an offset such as +0:19:32, and storing +0:20 with the same
        // clock time would move the moment by 28 seconds. Expressing the moment in UTC needs no
        // offset at all, which is why it can stay exact.
        return u"‘"_s + o + u"’ had a second-precision offset (‘"_s + d + u"’); Quenvaris stores whole minutes and normalised it to pure UTC. The moment itself remains exact."_s;
    case MeldingSoort::ZodxTijdOnbekendGenegeerd:
        return u"‘"_s + o + u"’: ‘time.unknown’ could not be preserved for this derived chart."_s;
    case MeldingSoort::ZodxZodiacOnbekend:
        return u"‘"_s + o + u"’: unrecognised value (‘"_s + d + u"’); fell back to the default."_s;
    case MeldingSoort::ZodxHuizenSysteemGenegeerd:
        // Two full sentences instead of a call to Meervoud, since more than the noun changes: "1
        // chart ... it was drawn" against "3 charts ... they were drawn". The other chart counts
        // that are spelled out twice below follow the same pattern.
        if (d == u"1"_s)
            return u"1 chart carried a house system that Quenvaris cannot store per chart; it was drawn using your global house-system setting."_s;
        return d + u" charts carried a house system that Quenvaris cannot store per chart; they were drawn using your global house-system setting."_s;
    case MeldingSoort::ZodxHuizenSysteemOpgelegd:
        // The subject is the house system and the detail the number of charts. Subject "Placidus"
        // with detail "40" gives "House system added to 40 charts, default ‘Placidus’".
        if (d == u"1"_s)
            return u"House system added to 1 chart, default ‘"_s + o + u"’. Quenvaris does not store this per chart, it is a global setting for us."_s;
        return u"House system added to "_s + d + u" charts, default ‘"_s + o + u"’. Quenvaris does not store this per chart, it is a global setting for us."_s;
    case MeldingSoort::ZodxHuizenSysteemAfwijking:
        // The roles are turned round compared with the kind above: the subject is what received
        // the house system and the detail is the system itself.
        return u"‘"_s + o + u"’ received house system ‘"_s + d + u"’, deviating from the default for this export."_s;
    case MeldingSoort::ZodxQuenvarisEigenVeldGebruikt:
        // The subject is the name of a field in the file, so it is printed untranslated; the
        // detail is the number of charts that used it.
        if (d == u"1"_s)
            return u"The Quenvaris-specific field ‘"_s + o + u"’ was used on 1 chart; another program will probably not recognise this."_s;
        return u"The Quenvaris-specific field ‘"_s + o + u"’ was used on "_s + d + u" charts; another program will probably not recognise this."_s;
    case MeldingSoort::ZodxNotitieLeegOvergeslagen:
        return u"‘"_s + o + u"’: a note had neither a title nor text; it was skipped."_s;
    case MeldingSoort::ExportOuderKoppelingOntbreekt:
        return u"‘"_s + o + u"’ no longer has a complete parent link — for example because a linked person was deleted in Quenvaris — so it is exported without that link (or with only half of it). The chart itself remains valid, with its own birth moment and coordinates."_s;
    case MeldingSoort::ZodxNotitieFormaatOnbekend:
        return u"Note ‘"_s + o + u"’ has an unrecognised text format (‘"_s + d + u"’); the text was copied unchanged, no formatting tag was touched."_s;
    case MeldingSoort::MapNietOntgrendeldOvergeslagen:
        return u"‘"_s + o + u"’ was skipped: this folder is not unlocked for this export."_s;
    case MeldingSoort::OuderInOntoegankelijkeMapOvergeslagen:
        return u"‘"_s + o + u"’ was skipped: a parent is in a folder that is not unlocked for this export."_s;
    case MeldingSoort::ZodxLeeftijdOngeldig:
        // A minus sign is not read as a backward direction. With detail "-12.5" the chart is
        // skipped, and the text points to ‘direction’ as the place where that information belongs.
        return u"‘"_s + o + u"’: the ‘age’ parameter is negative or not a number (‘"_s + d + u"’); the chart was skipped. An age is non-negative and the direction lives in ‘direction’, not in the sign."_s;
    case MeldingSoort::ZodxOudersNietVanToepassing:
        return u"‘"_s + o + u"’ carries "_s + d + u" linked charts, but this chart type has no links; the chart was kept, the links were not."_s;
    case MeldingSoort::ZodxPuntOnbekend:
        return u"‘"_s + o + u"’: the ‘point’ parameter has an unrecognised value (‘"_s + d + u"’); the chart was skipped. There is no default to fall back on for an unknown point."_s;
    case MeldingSoort::ZodxRekenparameterNietVastgelegd:
        // The detail stands without quotes between a colon and a semicolon, which leaves room for
        // a list as well as a single name.
        return u"‘"_s + o + u"’: not recorded, or a value outside the register: "_s + d + u"; Quenvaris calculates this its own way."_s;
    case MeldingSoort::ZodxEigenRekenwijzeGebruikt:
        return u"‘"_s + o + u"’: Quenvaris cannot store or calculate this per chart ("_s + d + u"); the chart was imported and calculated with your own Quenvaris settings."_s;
    case MeldingSoort::ZodxKnoopVariantOnbekend:
        return u"‘"_s + o + u"’: ‘"_s + d + u"’ is not in the register; treated as if the field were absent, the chart was imported as normal."_s;
    case MeldingSoort::ZodxInformatiefLidGenegeerd:
        return u"‘"_s + o + u"’: ‘"_s + d + u"’ is empty or invalid and was ignored, as if it were absent; the record was imported as normal."_s;
    case MeldingSoort::ZodxKnoopVariantGenegeerd:
        if (d == u"1"_s)
            return u"1 chart carried a node or Black Moon variant that differs from your global setting; Quenvaris keeps none per chart, so the chart was drawn with your global setting."_s;
        return d + u" charts carried a node or Black Moon variant that differs from your global setting; Quenvaris keeps none per chart, so they were drawn with your global setting."_s;
    case MeldingSoort::ExportKnoopInstellingOnleesbaar:
        // The quoted words are keys of the file format, so they stay untranslated and have to
        // match what the exporter writes. The same goes for ‘houses’ and ‘angles’ in the setting
        // notices below.
        return u"Your setting for the nodes and the Black Moon could not be read; ‘lunarNode’ and ‘blackMoon’ were not written."_s;
    case MeldingSoort::ExportZonneboogHuizenOnleesbaar:
        return u"Your setting for the houses of a solar arc chart could not be read; ‘houses’ was not written on solar arc charts."_s;
    case MeldingSoort::ExportGedirigeerdMcOnleesbaar:
        return u"Your setting for the directed MC could not be read; ‘angles’ was not written on primary directions."_s;
    case MeldingSoort::ZodxKaartAlsTransit:
        // The addition, when there is one, tells what cannot be stored per chart and brings a
        // second sentence with it. The first sentence is the same in both branches, so a change in
        // its wording has to be made twice.
        if (!a.isEmpty())
            return u"‘"_s + o + u"’: the chart type ‘"_s + d + u"’ has no counterpart in Quenvaris; the chart was imported as a transit at the moment and place in the file. Quenvaris also cannot store or calculate this per chart ("_s + a + u"); it was calculated with your own Quenvaris settings."_s;
        return u"‘"_s + o + u"’: the chart type ‘"_s + d + u"’ has no counterpart in Quenvaris; the chart was imported as a transit at the moment and place in the file."_s;
    case MeldingSoort::ExportCompositeHuizenOnleesbaar:
        return u"Your setting for the houses of a composite could not be read; ‘houses’ was not written."_s;
    case MeldingSoort::ZodxSurrogaatVervangen:
        // The double backslash is required: a single one before the u would start a universal
        // character name and the literal would not compile. The reader sees one backslash. Writing
        // "surrogate(s)" covers one and more without a branch.
        return u"The file contains "_s + d + u" lone surrogate(s) in a \\u escape; Quenvaris cannot store those and replaced them with U+FFFD."_s;
    case MeldingSoort::ZodxZodiacSysteemOnbekend:
        return u"‘"_s + o + u"’: ‘zodiacSystem’ has an unrecognised value (‘"_s + d + u"’); the chart was imported and calculated as tropical."_s;
    case MeldingSoort::ZodxHuizenSysteemOnbekend:
        return u"‘"_s + o + u"’: ‘houseSystem’ has an unrecognised value (‘"_s + d + u"’); treated as if the field were absent."_s;
    case MeldingSoort::ZodxWortelSleutelOnbekend:
        return u"The file carries top-level keys that version 1 does not define (‘"_s + d + u"’); they were ignored and the rest was read as normal."_s;
    case MeldingSoort::ZodxSleutelsNietBewaard:
        if (d == u"1"_s)
            return u"1 chart carried unrecognised keys in ‘parameters’ or ‘extensions’; Quenvaris cannot store those, so they were not carried over."_s;
        return d + u" charts carried unrecognised keys in ‘parameters’ or ‘extensions’; Quenvaris cannot store those, so they were not carried over."_s;
    case MeldingSoort::ZodxRecordOnleesbaar:
        return u"‘"_s + o + u"’ could not be read ("_s + d + u"); this record was skipped and the rest of the file was processed as normal."_s;
    case MeldingSoort::ZodxSubjectIdDubbel:
        return u"‘"_s + o + u"’ has a subject id that already appeared earlier in the file ("_s + d + u"); this subject was skipped and the first one with that id was kept. References to that id therefore point nowhere."_s;
    case MeldingSoort::ZodxSequenceDubbel:
        return u"‘"_s + o + u"’ has two charts with sequence "_s + d + u"; the later one was skipped and the first was kept. References to that number therefore point nowhere."_s;
    case MeldingSoort::ZodxWaardeOngeldig:
        return u"‘"_s + o + u"’: ‘"_s + d + u"’ has a value the format does not allow; this record was skipped."_s;
    case MeldingSoort::ZodxGeslachtGenegeerd:
        if (d == u"1"_s)
            return u"1 subject carried a sex (‘sex’); Quenvaris cannot store it, so it was not carried over."_s;
        return d + u" subjects carried a sex (‘sex’); Quenvaris cannot store it, so it was not carried over."_s;
    case MeldingSoort::ZodxGeslachtOpNietPersoon:
        return u"‘"_s + o + u"’ is not a person but carries a sex (‘sex’); it was ignored."_s;
    case MeldingSoort::ZodxBronNietBewaard:
        if (d == u"1"_s)
            return u"1 chart carried a source (‘source’); Quenvaris cannot store it, so it was not carried over."_s;
        return d + u" charts carried a source (‘source’); Quenvaris cannot store it, so it was not carried over."_s;
    case MeldingSoort::ZodxJaarBuitenBereik:
        return u"‘"_s + o + u"’ lies in the year "_s + d + u"; Quenvaris cannot hold years before 1, so the chart was skipped."_s;
    case MeldingSoort::ZodxVolgnummerBuitenBereik:
        // 2147483647 is the largest value of a signed 32-bit integer, so 2147483648 is the first
        // sequence that is refused. The limit is fixed text here and has to follow the stored type
        // if that ever changes.
        return u"‘"_s + o + u"’ has sequence "_s + d + u"; Quenvaris cannot hold a sequence above 2147483647, so the chart was skipped."_s;
    case MeldingSoort::ZodxMapOuderHersteld:
        return u"The parent folder of ‘"_s + o + u"’ ("_s + d + u") does not exist or leads back to the folder itself; the folder now sits at the top level."_s;
    case MeldingSoort::ZodxVerwijzingOngeldig:
        return u"‘"_s + o + u"’: a linked chart lacks a field or has an invalid number ("_s + d + u"); that reference was skipped."_s;
    case MeldingSoort::ZodxAyanamsaOnbekend:
        return u"‘"_s + o + u"’: the ayanamsa ‘"_s + d + u"’ is unrecognised; the chart was imported and calculated with lahiri, the Quenvaris default."_s;
    case MeldingSoort::AafSubrecordOvergeslagen:
        return u"‘"_s + o + u"’: the AAF file contains a derived chart ("_s + d + u"). Derived charts from AAF are not imported yet; that subrecord was skipped and the person's own data was read unchanged."_s;
    case MeldingSoort::ZodxLosseUurhoekAfgeleideOvergeslagen:
        // The count affects several words at once ("a derived chart" or "derived charts", "it was"
        // or "they were"), so both sentences are written out. Both close by saying that the horary
        // chart itself was read: only what hung under it is lost.
        if (d == u"1"_s)
            return u"‘"_s + o + u"’ is a standalone horary chart (no querent) and carries 1 derived chart; it was skipped, because Quenvaris cannot attach a derived chart to a horary chart without a person. The horary chart itself was read."_s;
        return u"‘"_s + o + u"’ is a standalone horary chart (no querent) and carries "_s + d + u" derived charts; they were skipped, because Quenvaris cannot attach derived charts to a horary chart without a person. The horary chart itself was read."_s;
    case MeldingSoort::ZodxTijdStandaardOnbekend:
        return u"‘"_s + o + u"’: the time standard ‘"_s + d + u"’ (‘time.standard’) is not recognised; it was ignored. The moment itself (‘utc’) was used unchanged."_s;
    case MeldingSoort::GemiddeldePlaatselijkeTijd:
        // Four minutes per degree follows from 24 hours for 360 degrees: 1440 / 360 = 4, so a
        // place at 15 degrees is 60 minutes from UTC. Leaving out the equation of time is what
        // separates this mean time from the true local time of WarePlaatselijkeTijd.
        return o + u" is on local mean time (LMT). The offset was calculated from the longitude (four minutes per degree); the equation of time is not applied. Please check this chart."_s;
    case MeldingSoort::ZodxLmtAfwijkendVanPlaats:
        // The detail has to carry both values, the one from the file first and the one from the
        // place second, because the words "file ≠ place" in front of it fix that order.
        return u"‘"_s + o + u"’: the local mean time in the file differs from that of the chart's place (file ≠ place: "_s + d + u"); Quenvaris calculates it itself from the longitude. The moment (‘utc’) is unchanged, but the clock shown may differ."_s;
    case MeldingSoort::ZodxDstNietBewaard:
        if (d == u"1"_s)
            return u"1 chart carried a summer-time part (‘dstOffset’); Quenvaris cannot store it, so it was not carried over."_s;
        return d + u" charts carried a summer-time part (‘dstOffset’); Quenvaris cannot store it, so it was not carried over."_s;
    case MeldingSoort::ZodxTijdStandaardNietBewaard:
        // ‘lat’ is the format's value for local apparent time here, not a latitude.
        if (d == u"1"_s)
            return u"1 chart gave its time in local apparent time (‘lat’); Quenvaris stores only zone time and local mean time. The moment (‘utc’) is unchanged."_s;
        return d + u" charts gave their time in local apparent time (‘lat’); Quenvaris stores only zone time and local mean time. The moment (‘utc’) is unchanged."_s;
    case MeldingSoort::UurhoekZonderVragensteller:
        return u"The horary chart ‘"_s + o + u"’ was not imported: no querent was chosen."_s;
    case MeldingSoort::UurhoekOvergeslagen:
        return u"The horary chart ‘"_s + o + u"’ was skipped, as you chose."_s;
    case MeldingSoort::VragenstellerNietBeschikbaar:
        return u"The horary chart ‘"_s + o + u"’ was not imported: the chosen querent is not available (that person was not imported themselves, or is in a folder that is not unlocked)."_s;
    case MeldingSoort::FictieveVragenstellerAangemaakt:
        // The fictitious birth data are fixed text, so this line has to change together with the
        // code that creates the querent. The detail is the number of horary charts, and "chart(s)"
        // saves a separate singular.
        return u"‘"_s + o + u"’ was created as the querent of "_s + d + u" horary chart(s), with fictitious birth data (1 January 1800, 12:00, Amsterdam). A note on the chart says so."_s;
    case MeldingSoort::FictieveVragenstellerNietGeexporteerd:
        return u"‘"_s + o + u"’ was only recorded as a querent with fictitious birth data and was left out: this format has no stand-alone horary chart, and the fictitious data never leave Quenvaris."_s;
    case MeldingSoort::UurhoekAlAanwezigOvergeslagen:
        return u"The horary chart ‘"_s + o + u"’ is already under ‘"_s + d + u"’ and was not written again."_s;
    case MeldingSoort::ZodxLidOnbekend:
        return u"‘"_s + o + u"’ contains a member the format does not define (‘"_s + d + u"’). The record was read, the member was not kept."_s;
    case MeldingSoort::ZodxPrecisieAfgerond:
        return u"‘"_s + o + u"’: ‘"_s + d + u"’ had more digits than Quenvaris can store and was rounded."_s;
    case MeldingSoort::TijdOnbekendMomentVervangen:
        return o + u": the supplied time (‘"_s + d + u"’) was not 12:00 and was replaced by 12:00."_s;
    case MeldingSoort::ExportQuickchartBeperkt:
        // Prints no field: it describes the limits of the format as a whole, so a second notice of
        // this kind in one export would add nothing.
        return u"Quick*Chart stores only name, birth moment and place. Notes, folders, derived charts and calculation settings are not carried over. A horary chart is written as a separate chart, with its label as the name."_s;
    case MeldingSoort::ExportQuickchartTekensVervangen:
        // Noun and verb stand far apart, so the count is consulted twice: "1" gives "1 character
        // ... was replaced" and "3" gives "3 characters ... were replaced". A new wording has to
        // keep both in agreement.
        return d + u" "_s + Meervoud(m.Detail, u"character"_s, u"characters"_s) + u" in names or places did not fit Windows-1252, the character set of this format, and "_s + Meervoud(m.Detail, u"was"_s, u"were"_s) + u" replaced by a question mark."_s;
    case MeldingSoort::ExportQuickchartAfgekapt:
        // Three words follow the count here: the noun and both verbs. The widths 23 and 25 are
        // fixed text and have to equal the columns the exporter fills; a name of 30 characters is
        // 7 too long.
        return d + u" "_s + Meervoud(m.Detail, u"field"_s, u"fields"_s) + u" (name or place) "_s + Meervoud(m.Detail, u"was"_s, u"were"_s) + u" too long for the fixed columns (23 characters for the name, 25 for the place) and "_s + Meervoud(m.Detail, u"was"_s, u"were"_s) + u" truncated."_s;
    case MeldingSoort::ExportQuickchartTijdBijgesteld:
        // Thirty seconds is the largest possible distance to the nearest whole minute; an offset
        // that ends in 40 seconds is 20 away from it. UTC is clock time minus offset, so moving
        // the clock time by the same amount as the offset leaves the moment where it was.
        return u"For "_s + d + u" "_s + Meervoud(m.Detail, u"chart"_s, u"charts"_s) + u" the time zone offset did not fit in whole minutes, or the longitude in whole arc seconds. The clock time was adjusted by a number of seconds (at most 30) so the UTC moment stays exactly the same."_s;
    case MeldingSoort::ExportQuickchartTijdOnbekend:
        return u"‘"_s + o + u"’ has an unknown birth time, but Quick*Chart has no way to mark a time as unknown. The file contains "_s + d + u", as if that time were known."_s;
    case MeldingSoort::ExportJaarBuitenBereik:
        // The range 1 to 9999 is written out again in ExportKaartNietSchrijfbaar, so a different
        // limit touches both sentences.
        return u"‘"_s + o + u"’ falls in the year "_s + d + u"; this format only knows the years 1 to 9999. This chart was skipped."_s;
    case MeldingSoort::ExportKaartZonderPlaats:
        return u"‘"_s + o + u"’ of "_s + d + u" has no place (latitude and longitude) and was not exported."_s;
    case MeldingSoort::VragenstellerInMeerdereMappen:
        // The detail is printed twice because there is one person per folder: "3" gives "in 3
        // folders" and "as 3 people". The sentence has plural forms only, so it counts on a detail
        // of at least two.
        return u"‘"_s + o + u"’ occurs as a querent in "_s + d + u" folders and has therefore been created as "_s + d + u" people, one per folder."_s;
    case MeldingSoort::ExportKaartNietSchrijfbaar:
        // The detail is taken up by the person the chart belongs to, so the text lists the
        // possible causes instead of the one that applied.
        return u"‘"_s + o + u"’ of "_s + d + u" has a moment outside the years 1 to 9999, or a coordinate, altitude or other number that is infinite or not a number. This format cannot hold that: the chart was not exported, and if it is the birth chart, neither was the person."_s;
    case MeldingSoort::ExportSurrogaatVervangen:
        // Needs the same doubled backslash as ZodxSurrogaatVervangen, but reports on one named
        // chart instead of giving a count.
        return u"‘"_s + o + u"’ of "_s + d + u": the stored ruler settings contain a lone surrogate in a \\u escape, which no valid text can hold; it was exported as U+FFFD."_s;
    // AAF records whose Julian day and zone disagree
    case MeldingSoort::AafJuliaanseDagAfwijking:
        // The detail is the offset that results from setting the local time against the Julian
        // day. If the file says 12:00 and the Julian day falls at 10:30 UTC, that offset is +1:30:
        // the clock reading stays and the moment comes from the Julian day.
        return u"‘"_s + o + u"’: the Julian day in the file does not match the local time in the file's time zone. The local date and time were kept, with the offset they give with the Julian day ("_s + d + u"); the moment is the Julian day's."_s;
    case MeldingSoort::AafJuliaanseDagStrijdig:
        // The addition is printed before the detail: the addition is the Julian day, the detail
        // the local date and time. Unlike in the kind above, no offset can bridge the gap, so the
        // local time is not kept and the moment is given in UTC.
        return u"‘"_s + o + u"’: the Julian day in the file ("_s + a + u") and the local date and time ("_s + d + u") are further apart than a time zone can explain. The Julian day's moment was used, in UTC; please check the birth date."_s;
    }
    // Every known kind returns above.
    MeldingRegelsGedeeld::WeigerSoort(m.Soort, u"melding"_s);
}

// Knows the kind but not the notice, so for SpookrecordOvergeslagen it gives the general table
// label even when the notice is about an extra birth chart. Code that holds the whole notice gets
// the finer label from Naam.
QString SoortNaam(MeldingSoort soort)
{
    // Has to come before the lookup. operator[] of std::array does no bounds check, so an enum
    // value outside the table would read past its end if this call let it through.
    MeldingRegelsGedeeld::ControleerSoort(soort, u"soort"_s);
    // The table holds bare pointers without a length; fromUtf16 reads up to the terminating zero
    // of the literal and copies the text into a new QString.
    return QString::fromUtf16(soortNamen[static_cast<std::size_t>(soort)]);
}

QString Naam(const Melding& melding)
{
    // Checked before the notice is examined further, and under the name of this function's own
    // parameter. SoortNaam checks again, but would refer to the value as "soort".
    MeldingRegelsGedeeld::ControleerSoort(melding.Soort, u"melding"_s);
    // One kind stands for both an empty folder record and a surplus birth chart, and a table with
    // one label per kind cannot tell them apart. This test therefore has to come before the table;
    // otherwise a notice about a person would be labelled "empty record skipped". It has to draw
    // the same line as the subject test in Regel, so that label and sentence agree.
    if (MeldingRegelsGedeeld::IsExtraRadix(melding))
        return u"extra natal chart skipped"_s;
    return SoortNaam(melding.Soort);
}

} // namespace Kern::MeldingRegelsEn
