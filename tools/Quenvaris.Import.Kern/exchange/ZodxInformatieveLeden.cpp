/*
 * Cleans a folder or subject record in place before it is read: optional members with unusable
 * values go and their paths are listed, so that a bad detail need not cost the whole record.
 * SaneerSubject works inwards, from the subject's own members to each chart and then to its
 * source, parameters and notes, with separate lists for subject, chart and note. Members that
 * decide what a chart means are left for the reader to judge. Changes that no list shows travel
 * back as a bool, and HeeftVermeldeWijziging joins them with the lists into Gewijzigd.
 */
#include "exchange/ZodxInformatieveLeden.h"

#include "basis/JsonSchrijver.h"
#include "basis/JsonWaarde.h"
#include "basis/TekstRegels.h"
#include "exchange/ZodxBronBeoordelingen.h"
#include "exchange/ZodxChartType.h"
#include "exchange/ZodxGeslachten.h"
#include "exchange/ZodxGetalTekst.h"
#include "exchange/ZodxLeesHulp.h"
#include "exchange/ZodxRekenparameters.h"
#include "exchange/ZodxTijdHelper.h"
#include "exchange/ZodxTijdStandaarden.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

namespace Kern {

namespace {

using Soort = JsonWaarde::Soort;
using Geldig = bool (*)(const QString&);

// ---- value tests; JSON null fails every one ----

bool IsTekst(const JsonWaarde& w)
{
    // Text of nothing but white space counts as no text, so "  " is treated like a wrong type.
    return w.Type() == Soort::Tekst && !TekstRegels::IsLeegOfWit(w.Tekst());
}

bool IsGetal(const JsonWaarde& w)
{
    if (w.Type() != Soort::Getal)
        return false;
    const QByteArray& tekst = w.GetalTekst();
    double waarde = 0;
    const auto [einde, fout] = std::from_chars(tekst.constData(), tekst.constData() + tekst.size(), waarde);
    // The whole text must be used up and the value must fit a double: 1e400 is out of range and
    // fails.
    return fout == std::errc() && einde == tekst.constData() + tekst.size() && std::isfinite(waarde);
}

// Both bounds are included; a value that gives no whole number fails whatever the bounds are.
bool IsGeheel(const JsonWaarde& w, qint32 van, qint32 tot)
{
    const auto geheel = ZodxGetalTekst::ProbeerGeheel(&w);
    return geheel && *geheel >= van && *geheel <= tot;
}

// The JSON text of a value, as a text map holds it.
QString JsonTekst(const JsonWaarde& w)
{
    if (w.Type() == Soort::Tekst)
        return w.Tekst();
    // A number keeps its spelling, so 1.50 stays "1.50" and does not become "1.5".
    if (w.Type() == Soort::Getal)
        return QString::fromLatin1(w.GetalTekst());
    JsonSchrijver schrijver;
    schrijver.Waarde(w);
    return QString::fromUtf8(schrijver.Uitvoer());
}

// Looks without changing: the changing accessors of a tree forget where a
// container stood in its text, so they are used only to change something.
const JsonWaarde* Lid(const JsonWaarde& object, QStringView naam)
{
    return ZodxLeesHulp::Lid(object, naam);
}

// A member found by Lid, to change: through the tree's changing accessor, as
// the object's own Lid would give it, without searching the names again.
JsonWaarde& Wijzig(JsonWaarde& object, const JsonWaarde* lid)
{
    // `lid` must point into this object's own elements, with no member added or removed since it
    // was looked up; the index is the distance from the first element.
    return object.Element(static_cast<size_t>(lid - object.Elementen().data()));
}

// ---- the validators ----

const QRegularExpression& UtcPatroon()
{
    // Takes years from 0001, at most seven decimals, and Z or +00:00 as the zone, so a time with
    // +01:00 fails. `\z` is used because `$` would also accept a line break at the end.
    static const QRegularExpression patroon(QStringLiteral(
        R"(^(?!0000)[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(\.[0-9]{1,7})?(Z|\+00:00)\z)"));
    return patroon;
}

bool IsUtcTijd(const QString& tekst)
{
    // The pattern looks at digits only and would accept 2023-02-30T25:00:00Z, so the calendar test
    // has to follow it.
    return UtcPatroon().match(tekst).hasMatch() && ZodxTijdHelper::IsGeldigeKalenderTijd(tekst);
}

bool IsLandcode(const QString& tekst)
{
    // Tests the form only: "NL" passes, "nl" and "NLD" fail, and two capitals that belong to no
    // country pass too.
    return tekst.size() == 2 && tekst[0] >= u'A' && tekst[0] <= u'Z' && tekst[1] >= u'A' && tekst[1] <= u'Z';
}

bool IsKalender(const QString& tekst)
{
    return ZodxTijdStandaarden::Kalenders().contains(tekst);
}

bool IsRegisterVorm(const QString& tekst)
{
    return ZodxInformatieveLeden::HeeftRegisterVorm(tekst);
}

// The keys whose non-text value may be turned into text by SaneerParameters instead of being
// removed, if the chart uses them.
const QSet<QString>& Rekenparameters()
{
    static const QSet<QString> sleutels{QStringLiteral("key"),    QStringLiteral("method"),
                                        QStringLiteral("aspects"), QStringLiteral("latitude"),
                                        QStringLiteral("angles"), QStringLiteral("houses"),
                                        QStringLiteral("houseAnchor")};
    return sleutels;
}

// ---- the rules for one member ----

struct TekstRegel {
    // Extra test for text that is not blank; null means that such text is enough.
    Geldig geldig = nullptr;
    // A missing or rejected member is replaced by "?", so the record keeps one.
    bool verplicht = false;
    // Lists the path when the member is absent, although nothing in the record changes.
    bool meldAfwezig = false;
};

// Leaves a good member alone and removes and lists a bad one. With `verplicht`, a displayName of "
// " is listed and becomes "?", and so does a missing one; without it, a missing member is listed
// only under `meldAfwezig`.
void Tekst(JsonWaarde& object, const QString& naam, const QString& pad, QStringList& lijst, TekstRegel regel = {})
{
    if (const JsonWaarde* waarde = Lid(object, naam)) {
        if (IsTekst(*waarde) && (!regel.geldig || regel.geldig(waarde->Tekst())))
            return;
        // `waarde` points into the object, so it must not be used after this removal.
        object.VerwijderLid(naam);
        lijst.append(pad);
        if (regel.verplicht)
            object.ZetLid(naam, JsonWaarde::MaakTekst(QStringLiteral("?")));
        return;
    }
    if (regel.verplicht) {
        object.ZetLid(naam, JsonWaarde::MaakTekst(QStringLiteral("?")));
        lijst.append(pad);
    } else if (regel.meldAfwezig) {
        lijst.append(pad);
    }
}

// Removes and lists a present member that fails the test.
template <class Test>
void VerwijderTenzij(JsonWaarde& object, const QString& naam, const QString& pad, QStringList& lijst, Test test)
{
    // An absent member is neither changed nor listed. The test also gets JSON null, so a rule that
    // allows null has to say so itself.
    const JsonWaarde* waarde = Lid(object, naam);
    if (waarde && !test(*waarde)) {
        object.VerwijderLid(naam);
        lijst.append(pad);
    }
}

// Null stays as it is. Any 32-bit integer passes, while 3000000000 or "5" is removed and listed.
void GeheelOfNull(JsonWaarde& object, const QString& naam, QStringList& lijst)
{
    VerwijderTenzij(object, naam, naam, lijst, [](const JsonWaarde& w) {
        return w.IsNull()
            || IsGeheel(w, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    });
}

// Null entries go, each listed; "extensions" that is no object goes as a
// whole, while a malformed "modifierExtensions" stays for the reader to
// refuse the chart.
void Uitbreidingen(JsonWaarde& object, const QString& naam, bool wijzigend, QStringList& lijst)
{
    const JsonWaarde* waarde = Lid(object, naam);
    if (!waarde)
        return;
    if (waarde->Type() != Soort::Object) {
        if (!wijzigend) {
            object.VerwijderLid(naam);
            lijst.append(naam);
        }
        return;
    }
    // A key counts with its last value, as when the record is read.
    QStringList weg;
    // With {"a":1,"a":null} the name comes by twice but is noted once; with {"a":null,"a":1} the
    // last value is not null, so the key stays.
    for (const QString& sleutel : waarde->Namen())
        if (!weg.contains(sleutel) && Lid(*waarde, sleutel)->IsNull())
            weg.append(sleutel);
    if (weg.isEmpty())
        return;
    // The changing accessor is taken only now that an entry has to go, so an object without null
    // entries keeps its place in the text.
    JsonWaarde& uitbreidingen = *object.Lid(naam);
    for (const QString& sleutel : weg) {
        uitbreidingen.VerwijderLid(sleutel);
        lijst.append(naam + u'.' + sleutel);
    }
}

// ---- records ----

QStringList SaneerNotitie(JsonWaarde& notitie)
{
    // The paths are relative to the note, such as "title"; the place of this list in the caller's
    // lists tells which note it belongs to.
    QStringList lijst;
    // Literal texts: no text is built for a member that is only looked up.
    for (const QString& naam : {QStringLiteral("title"), QStringLiteral("text"), QStringLiteral("format")})
        Tekst(notitie, naam, naam, lijst);
    for (const QString& naam : {QStringLiteral("createdAt"), QStringLiteral("updatedAt")})
        Tekst(notitie, naam, naam, lijst, {.geldig = &IsUtcTijd});
    return lijst;
}

void SaneerBron(JsonWaarde& kaart, QStringList& lijst)
{
    const QString bronNaam = QStringLiteral("source");
    // Not tested for null: the caller must have made sure that the chart has a source.
    const JsonWaarde* gelezen = Lid(kaart, bronNaam);
    if (gelezen->Type() != Soort::Object) {
        kaart.VerwijderLid(bronNaam);
        lijst.append(bronNaam);
        return;
    }
    JsonWaarde& bron = *kaart.Lid(bronNaam);
    VerwijderTenzij(bron, QStringLiteral("rating"), QStringLiteral("source.rating"), lijst, [](const JsonWaarde& w) {
        return IsTekst(w) && ZodxBronBeoordelingen::Waarden().contains(w.Tekst());
    });
    Tekst(bron, QStringLiteral("text"), QStringLiteral("source.text"), lijst);
    Tekst(bron, QStringLiteral("kind"), QStringLiteral("source.kind"), lijst);
    // Once none of the three members is left, the source goes too. A source with only a bad rating
    // therefore lists both "source.rating" and "source".
    if (!Lid(bron, u"rating") && !Lid(bron, u"text") && !Lid(bron, u"kind")) {
        kaart.VerwijderLid(bronNaam);
        lijst.append(bronNaam);
    }
}

bool Relevant(const std::optional<QString>& type, const ZodxTekstMap& momentopname, const QString& sleutel)
{
    // The anchor has a test of its own; any other key must first occur among the parameters of the
    // chart type, and a key that does not is not relevant.
    if (sleutel == u"houseAnchor")
        return ZodxRekenparameters::GebruiktAnker(type, &momentopname);
    for (const auto& parameter : ZodxRekenparameters::VoorType(type))
        if (parameter.Sleutel == sleutel)
            return ZodxRekenparameters::Gebruikt(type, &momentopname, sleutel);
    return false;
}

// Gives true only when a value was turned into text, since removals show up in the list. The
// caller must pass the type as SaneerKaart derived it, which is empty for a chart with sequence 0.
bool SaneerParameters(JsonWaarde& parameters, const std::optional<QString>& type, std::optional<qint32> volgnummer,
                      const std::optional<QString>& subjectSoort, QStringList& lijst)
{
    // A chart asks a question by its type, or as chart 0 of a horary subject. Elsewhere a blank
    // question is left as it is.
    const bool vraagTelt = type == u"horary" || type == u"electional"
        || (volgnummer == 0 && subjectSoort == u"horary");

    // Relevance is judged on the values as they were, whatever this step changes.
    // Only a value that is not text needs it; parameters are nearly always text.
    const auto& elementen = parameters.Elementen();
    // Also true for an empty object, which then leaves by the short path unchanged.
    const bool alleenTekst = std::all_of(elementen.begin(), elementen.end(),
                                         [](const JsonWaarde& waarde) { return waarde.Type() == Soort::Tekst; });
    if (alleenTekst) {
        // Text reaches the reader as it stands, save a blank question where the
        // chart asks one: the only key to look at, so no list of keys is made.
        const JsonWaarde* vraag = Lid(parameters, u"question");
        if (vraag && vraagTelt && !IsTekst(*vraag)
            && !ZodxInformatieveLeden::IsBepalendeParameter(type, u"question")) {
            parameters.VerwijderLid(u"question");
            lijst.append(QStringLiteral("parameters.question"));
        }
        return false;
    }
    ZodxTekstMap momentopname;
    QStringList sleutels;
    for (size_t i = 0; i < parameters.Namen().size(); ++i) {
        const QString& sleutel = parameters.Namen()[i];
        const JsonWaarde& waarde = elementen[i];
        // Null is stored as the text "null", so the relevance tests see that the key is present.
        momentopname.Zet(sleutel, waarde.IsNull() ? QStringLiteral("null") : JsonTekst(waarde));
        if (!sleutels.contains(sleutel))
            sleutels.append(sleutel);
    }

    bool omgezet = false;
    for (const QString& sleutel : sleutels) {
        // Left as it is whatever its value, even null, so that the reader judges it.
        if (ZodxInformatieveLeden::IsBepalendeParameter(type, sleutel))
            continue;
        const JsonWaarde* waarde = Lid(parameters, sleutel);
        if (waarde->Type() == Soort::Tekst) {
            if (sleutel == u"question" && vraagTelt && !IsTekst(*waarde)) {
                parameters.VerwijderLid(sleutel);
                lijst.append(QStringLiteral("parameters.question"));
            }
            continue;
        }
        // A relevant "houses" of 5 becomes the text "5" and is not listed here; when the chart
        // does not use it, it is removed and listed as "parameters.houses".
        if (Rekenparameters().contains(sleutel) && Relevant(type, momentopname, sleutel)) {
            // As text the value reaches the reader, which finds it outside the
            // parameter's register and reports the parameter.
            parameters.ZetLid(sleutel, JsonWaarde::MaakTekst(*momentopname.Zoek(sleutel)));
            omgezet = true;
            continue;
        }
        parameters.VerwijderLid(sleutel);
        lijst.append(QStringLiteral("parameters.") + sleutel);
    }
    return omgezet;
}

// Gives whether a change was made that no list shows.
bool SaneerKaart(JsonWaarde& kaart, const std::optional<QString>& subjectSoort, QStringList& lijst,
                 QList<QStringList>& notitieLijsten)
{
    bool gewijzigd = false;
    // Empty when the sequence is missing or no whole number; such a chart does not count as chart
    // 0 and keeps the type it states.
    const auto volgnummer = ZodxGetalTekst::ProbeerGeheel(Lid(kaart, u"sequence"));

    // Stays empty for chart 0 and for a type that is not text, and the parameter rules below then
    // judge the chart as one without a type.
    std::optional<QString> type;
    const JsonWaarde* typeWaarde = Lid(kaart, u"type");
    if (volgnummer == 0) {
        // A natal chart has no type; one that is not even text would stop it
        // from being read.
        if (typeWaarde && typeWaarde->Type() != Soort::Tekst) {
            kaart.VerwijderLid(u"type");
            lijst.append(QStringLiteral("type"));
        }
    } else if (typeWaarde && typeWaarde->Type() == Soort::Tekst) {
        type = typeWaarde->Tekst();
    }

    if (type == u"life-event") {
        // The label says which event is meant, so it is the reader's to judge;
        // only a value that is no text at all goes, unlisted.
        const JsonWaarde* label = Lid(kaart, u"label");
        if (label && label->Type() != Soort::Tekst) {
            kaart.VerwijderLid(u"label");
            // The bool is the only trace of this removal, as the label is not listed.
            gewijzigd = true;
        }
    } else {
        Tekst(kaart, QStringLiteral("label"), QStringLiteral("label"), lijst);
    }

    Tekst(kaart, QStringLiteral("houseSystem"), QStringLiteral("houseSystem"), lijst);
    Tekst(kaart, QStringLiteral("lunarNode"), QStringLiteral("lunarNode"), lijst, {.geldig = &IsRegisterVorm});
    Tekst(kaart, QStringLiteral("blackMoon"), QStringLiteral("blackMoon"), lijst, {.geldig = &IsRegisterVorm});
    Uitbreidingen(kaart, QStringLiteral("extensions"), false, lijst);
    Uitbreidingen(kaart, QStringLiteral("modifierExtensions"), true, lijst);

    // A time that is no object is left as it stands and not listed; the same holds for the
    // location below.
    if (const JsonWaarde* tijd = Lid(kaart, u"time"); tijd && tijd->Type() == Soort::Object) {
        JsonWaarde& t = Wijzig(kaart, tijd);
        // The one member here whose absence is listed too.
        Tekst(t, QStringLiteral("timeZone"), QStringLiteral("time.timeZone"), lijst, {.meldAfwezig = true});
        Tekst(t, QStringLiteral("standard"), QStringLiteral("time.standard"), lijst);
        // 0 and 86400 themselves are allowed; null, text and fractions are removed.
        VerwijderTenzij(t, QStringLiteral("dstOffset"), QStringLiteral("time.dstOffset"), lijst,
                        [](const JsonWaarde& w) { return IsGeheel(w, 0, 86400); });
        Tekst(t, QStringLiteral("sourceCalendar"), QStringLiteral("time.sourceCalendar"), lijst,
              {.geldig = &IsKalender});
    }

    if (const JsonWaarde* plaats = Lid(kaart, u"location"); plaats && plaats->Type() == Soort::Object) {
        JsonWaarde& p = Wijzig(kaart, plaats);
        VerwijderTenzij(p, QStringLiteral("altitude"), QStringLiteral("location.altitude"), lijst, &IsGetal);
        Tekst(p, QStringLiteral("countryCode"), QStringLiteral("location.countryCode"), lijst,
              {.geldig = &IsLandcode});
        Tekst(p, QStringLiteral("region"), QStringLiteral("location.region"), lijst);
        Tekst(p, QStringLiteral("placeName"), QStringLiteral("location.placeName"), lijst);
        Tekst(p, QStringLiteral("country"), QStringLiteral("location.country"), lijst);
    }

    // This test guards SaneerBron, which uses the member without checking that it exists.
    if (Lid(kaart, u"source"))
        SaneerBron(kaart, lijst);

    // The call stands to the left of `||`, so the parameters are cleaned even when `gewijzigd` is
    // already true.
    if (const JsonWaarde* parameters = Lid(kaart, u"parameters"); parameters && parameters->Type() == Soort::Object)
        gewijzigd = SaneerParameters(Wijzig(kaart, parameters), type, volgnummer, subjectSoort, lijst) || gewijzigd;

    if (const JsonWaarde* notities = Lid(kaart, u"notes")) {
        if (notities->Type() != Soort::Lijst) {
            kaart.VerwijderLid(u"notes");
            lijst.append(QStringLiteral("notes"));
            // Nothing is left to clean, so the note lists stay empty.
            return gewijzigd;
        }
        // From the last to the first, so each index is the one as read.
        std::vector<size_t> weg;
        // For an object, 5, an object and null this gives 3 and then 1; removing in that order
        // keeps index 1 valid, and the list reads notes[3], notes[1].
        for (size_t i = notities->Elementen().size(); i-- > 0;)
            if (notities->Elementen()[i].Type() != Soort::Object)
                weg.push_back(i);
        // An empty list is passed over, so it is not touched through the changing accessor.
        if (!weg.empty() || !notities->Elementen().empty()) {
            JsonWaarde& n = Wijzig(kaart, notities);
            for (const size_t i : weg) {
                n.VerwijderElement(i);
                lijst.append(QStringLiteral("notes[%1]").arg(i));
            }
            // Runs after the removals, so these lists follow the notes that remain: in the example
            // above, the note read at index 2 has its list at position 1.
            for (size_t i = 0; i < n.Elementen().size(); ++i)
                notitieLijsten.append(SaneerNotitie(n.Element(i)));
        }
    }
    return gewijzigd;
}

} // namespace

// A value that is no object comes back untouched with an empty result. A folder without a usable
// name gets "?", and one without a parentId stays without.
ZodxSanering ZodxInformatieveLeden::SaneerMap(JsonWaarde& folder)
{
    ZodxSanering sanering;
    if (folder.Type() != Soort::Object)
        return sanering;
    QStringList& lijst = sanering.GenegeerdeLeden;
    Tekst(folder, QStringLiteral("name"), QStringLiteral("name"), lijst, {.verplicht = true});
    GeheelOfNull(folder, QStringLiteral("parentId"), lijst);
    VerwijderTenzij(folder, QStringLiteral("protected"), QStringLiteral("protected"), lijst,
                    [](const JsonWaarde& w) { return w.Type() == Soort::Waarheid; });
    sanering.Gewijzigd = HeeftVermeldeWijziging(sanering, false);
    return sanering;
}

ZodxSanering ZodxInformatieveLeden::SaneerSubject(JsonWaarde& subject)
{
    ZodxSanering sanering;
    if (subject.Type() != Soort::Object)
        return sanering;
    QStringList& lijst = sanering.GenegeerdeLeden;
    // Done before the kind is read further down, so a blank kind is already gone by then and the
    // charts are judged without one.
    Tekst(subject, QStringLiteral("kind"), QStringLiteral("kind"), lijst);
    Tekst(subject, QStringLiteral("displayName"), QStringLiteral("displayName"), lijst, {.verplicht = true});
    VerwijderTenzij(subject, QStringLiteral("sex"), QStringLiteral("sex"), lijst, [](const JsonWaarde& w) {
        return IsTekst(w) && ZodxGeslachten::Waarden().contains(w.Tekst());
    });
    for (const QString& naam :
         {QStringLiteral("givenName"), QStringLiteral("namePrefix"), QStringLiteral("familyName")})
        Tekst(subject, naam, naam, lijst);
    GeheelOfNull(subject, QStringLiteral("folderId"), lijst);
    Tekst(subject, QStringLiteral("notes"), QStringLiteral("notes"), lijst);
    Uitbreidingen(subject, QStringLiteral("extensions"), false, lijst);

    std::optional<QString> soort;
    if (const JsonWaarde* kind = Lid(subject, u"kind"); kind && kind->Type() == Soort::Tekst)
        soort = kind->Tekst();

    bool gewijzigd = false;
    if (const JsonWaarde* kaarten = Lid(subject, u"charts"); kaarten && kaarten->Type() == Soort::Lijst) {
        // Only charts that are objects are touched, through the changing accessors.
        JsonWaarde* teWijzigen = nullptr;
        const auto aantal = static_cast<qsizetype>(kaarten->Elementen().size());
        sanering.GenegeerdPerKaart.reserve(aantal);
        sanering.GenegeerdPerNotitie.reserve(aantal);
        for (size_t i = 0; i < kaarten->Elementen().size(); ++i) {
            QStringList kaartLijst;
            QList<QStringList> notitieLijsten;
            if (kaarten->Elementen()[i].Type() == Soort::Object) {
                if (!teWijzigen)
                    teWijzigen = &Wijzig(subject, kaarten);
                // To the left of `||` for the same reason as with the parameters: each chart must
                // be cleaned, also after an earlier one changed.
                gewijzigd = SaneerKaart(teWijzigen->Element(i), soort, kaartLijst, notitieLijsten) || gewijzigd;
            }
            // Added for charts that are no object as well, so that index i in both lists is index
            // i in "charts".
            sanering.GenegeerdPerKaart.append(std::move(kaartLijst));
            sanering.GenegeerdPerNotitie.append(std::move(notitieLijsten));
        }
    }
    sanering.Gewijzigd = HeeftVermeldeWijziging(sanering, gewijzigd);
    return sanering;
}

// Decides which keys SaneerParameters leaves alone; an empty type is allowed and is passed on as
// it is.
bool ZodxInformatieveLeden::IsBepalendeParameter(const std::optional<QString>& type, QStringView sleutel)
{
    return ZodxChartType::BepalendeParameters(type).contains(sleutel);
}

// Accepts groups of a-z and 0-9 joined by single hyphens: "a-1" passes, while "", "-a", "a--b",
// "a-" and "A" fail.
bool ZodxInformatieveLeden::HeeftRegisterVorm(QStringView tekst)
{
    bool deelLeeg = true;
    for (const QChar teken : tekst) {
        if (teken == u'-') {
            if (deelLeeg)
                return false;
            deelLeeg = true;
            continue;
        }
        if (!((teken >= u'a' && teken <= u'z') || (teken >= u'0' && teken <= u'9')))
            return false;
        deelLeeg = false;
    }
    // Still true for empty text and after a closing hyphen, so both are refused here.
    return !deelLeeg;
}

// One listed path at any level is enough, also one listed for absence alone; `extra` stands for
// the changes that were made without being listed.
bool ZodxInformatieveLeden::HeeftVermeldeWijziging(const ZodxSanering& sanering, bool extra)
{
    if (extra || !sanering.GenegeerdeLeden.isEmpty())
        return true;
    for (const auto& lijst : sanering.GenegeerdPerKaart)
        if (!lijst.isEmpty())
            return true;
    for (const auto& perKaart : sanering.GenegeerdPerNotitie)
        for (const auto& lijst : perKaart)
            if (!lijst.isEmpty())
                return true;
    return false;
}

} // namespace Kern
