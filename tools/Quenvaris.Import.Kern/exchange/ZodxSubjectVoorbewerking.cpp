/*
 * Checks and adjusts a subject's JSON tree before it is read into typed records, and keeps the
 * findings for afterwards. VoorbewerkSubject normalises the subject's own integers, then runs
 * VoorbewerkKaart on each chart object through a KaartWerk and puts a changed chart back at its
 * index. The result carries Document, the rewritten JSON if the tree changed, and Transformatie, a
 * function that attaches the findings to the ZodxSubject that was read. Findings and charts are
 * matched by position alone, so the read must keep the order and number of the charts.
 */
#include "exchange/ZodxSubjectVoorbewerking.h"

#include "basis/JsonSchrijver.h"
#include "basis/JsonWaarde.h"
#include "exchange/ZodxGetalTekst.h"
#include "exchange/ZodxLeesHulp.h"
#include "exchange/ZodxRecordControle.h"
#include "exchange/ZodxTijdHelper.h"

#include <array>
#include <charconv>
#include <iterator>
#include <limits>
#include <memory>
#include <system_error>

namespace Kern {

namespace {

using Soort = JsonWaarde::Soort;
using ZodxLeesHulp::Lid;
using ZodxLeesHulp::LijstOfGeen;
using ZodxLeesHulp::Ontbreekt;
using ZodxLeesHulp::TekstVan;

bool IsObject(const JsonWaarde* waarde)
{
    return waarde && waarde->Type() == Soort::Object;
}

bool IsLijst(const JsonWaarde* waarde)
{
    return waarde && waarde->Type() == Soort::Lijst;
}

// The chart members the pre-processing looks at more than once.
enum KaartLid : size_t { Volgnummer, Type, Tijd, Plaats, Ouders, Notities, AantalKaartLeden };

// Indexed by KaartLid, so the order here must follow the enum: Volgnummer is "sequence", Ouders is
// "parents".
constexpr std::array<QStringView, AantalKaartLeden> KaartLidNamen{u"sequence", u"type",    u"time",
                                                                  u"location", u"parents", u"notes"};

// A chart object that is copied only once the pre-processing is about to change
// it: nearly every chart stays as it is, and copying its tree would cost more
// than all its checks. Reads go through Kaart(), which is the copy once there
// is one. Each member of KaartLid is searched for once until the next change.
class KaartWerk {
public:
    // Keeps a reference, so the original chart must outlive this object and stay unchanged while
    // it is in use.
    explicit KaartWerk(const JsonWaarde& origineel) : m_origineel(origineel) {}

    const JsonWaarde& Kaart() const { return m_kopie ? *m_kopie : m_origineel; }
    // The pointer returned holds until the next Wijzig; after that the member must be asked for
    // again, since the first change moves the work to a copy.
    const JsonWaarde* Lid(KaartLid lid)
    {
        if (!m_gezocht[lid]) {
            // Qualified, because the bare name would find this method instead of the free
            // function.
            m_leden[lid] = Kern::Lid(Kaart(), KaartLidNamen[lid]);
            m_gezocht[lid] = true;
        }
        return m_leden[lid];
    }
    // Whatever was found holds no longer: the caller changes the tree next.
    JsonWaarde& Wijzig()
    {
        // Cached pointers may point into the original, or at members the coming change replaces,
        // so they are dropped on each call and not only when the copy is made.
        m_gezocht = {};
        if (!m_kopie)
            m_kopie.emplace(m_origineel);
        return *m_kopie;
    }
    // Moves the copy out, so the object must not be used afterwards. Without a change it returns a
    // copy of the original.
    JsonWaarde Neem() { return m_kopie ? std::move(*m_kopie) : m_origineel; }

private:
    const JsonWaarde& m_origineel;
    std::optional<JsonWaarde> m_kopie;
    std::array<const JsonWaarde*, AantalKaartLeden> m_leden{};
    // Tells a member that was looked for and is absent from one not looked for yet; m_leden holds
    // null for both.
    std::array<bool, AantalKaartLeden> m_gezocht{};
};

// False when ZodxGetalTekst::NormaliseerGeheel is sure to leave the member as it
// is (absent, no number, or a plain 32-bit integer already), so that the common
// case needs no copy to change.
bool KanNormaliseren(const JsonWaarde* lid)
{
    if (!lid || lid->Type() != Soort::Getal)
        return false;
    const QByteArray& tekst = lid->GetalTekst();
    qint32 geheel = 0;
    const auto [einde, fout] = std::from_chars(tekst.constData(), tekst.constData() + tekst.size(), geheel);
    // True when the number did not fit or text is left over: "12" gives false, "12.0" stops at the
    // point and gives true, and "3000000000" overflows and gives true. True only means that
    // normalising is worth trying.
    return fout != std::errc() || einde != tekst.constData() + tekst.size();
}

bool KanNormaliseren(const JsonWaarde& object, QStringView naam)
{
    return KanNormaliseren(Lid(object, naam));
}

bool NormaliseerVolgnummer(KaartWerk& werk)
{
    // The cheap test comes first because Wijzig copies the whole chart.
    return KanNormaliseren(werk.Lid(Volgnummer)) && ZodxGetalTekst::NormaliseerGeheel(werk.Wijzig(), u"sequence");
}

// The path of a chart in the file (subjects[12].charts[1]), built only for a notice.
QString KaartPad(const QString& recordPad, size_t index)
{
    return recordPad + QStringLiteral(".charts[") + QString::number(index) + u']';
}

// The checks of one time text of a chart: the form of its member, its year and,
// for UTC, whether it names a real moment. The member's path is built only for
// a refusal.
void ToetsTijdTekst(ZodxKaartVoorbewerking& kaart, QStringView naam, const QString& tekst)
{
    const auto ongeldig = [&] {
        kaart.Afwijzing =
            ZodxKaartAfwijzing{MeldingSoort::ZodxWaardeOngeldig, QStringLiteral("time.") + naam.toString()};
    };
    // An offset has no year or calendar date, so its form is the only thing to test.
    if (naam == u"utcOffset") {
        if (!ZodxTijdHelper::HeeftOffsetVorm(tekst))
            ongeldig();
        return;
    }
    const bool isUtc = naam == u"utc";
    const std::optional<int> jaar = ZodxRecordControle::ProbeerJaar(QStringView(tekst));
    if (!jaar || !(isUtc ? ZodxTijdHelper::HeeftUtcVorm(tekst) : ZodxTijdHelper::HeeftLokaleTijdVorm(tekst))) {
        ongeldig();
        return;
    }
    // A year below 1 is no refusal of its form: it is kept as text, and the first one found stays.
    // With year 0 in both utc and localTime, the one from utc is recorded, as that text is tested
    // first. The calendar test is skipped for such a year.
    if (*jaar < 1) {
        if (!kaart.JaarBuitenBereik)
            kaart.JaarBuitenBereik = QString::number(*jaar);
    } else if (isUtc && !ZodxTijdHelper::IsGeldigeKalenderTijd(tekst)) {
        // Goes into TijdAfwijzing and not Afwijzing, so the caller's loop goes on and can still
        // find a badly formed localTime or utcOffset.
        kaart.TijdAfwijzing = ZodxKaartAfwijzing{MeldingSoort::ZodxTijdInconsistent, QStringLiteral("utc")};
    }
}

// Removes the references that are complete in type but lack a member or name a
// negative sequence, each with a notice; the notices end up in array order.
bool VerwijderOngeldigeVerwijzingen(KaartWerk& werk, ZodxKaartVoorbewerking& voorbewerking,
                                    const QString& recordPad, size_t kaartIndex)
{
    // First collects the indexes and reasons without touching the tree, then removes in a second
    // step, so a chart whose references are all in order is not copied here.
    const JsonWaarde* ouders = werk.Lid(Ouders);
    if (!IsLijst(ouders))
        return false;
    std::vector<std::pair<size_t, QString>> weg;
    const auto& elementen = ouders->Elementen();
    for (size_t i = elementen.size(); i-- > 0;) {
        const JsonWaarde& verwijzing = elementen[i];
        // Elements that are no object, or have a member of the wrong type, are left in the array
        // and get no notice here.
        if (verwijzing.Type() != Soort::Object || ZodxRecordControle::HeeftLidVanVerkeerdType(verwijzing))
            continue;
        std::optional<QString> detail;
        for (const char16_t* naam : {u"subject", u"sequence", u"role"}) {
            if (!Lid(verwijzing, naam)) {
                detail = Ontbreekt(QString::fromUtf16(naam));
                break;
            }
        }
        if (!detail) {
            // A sequence that ProbeerGeheel cannot read as an integer passes; only one that is
            // read and lies below 0, such as -1, is removed.
            const auto volgnummer = ZodxGetalTekst::ProbeerGeheel(Lid(verwijzing, u"sequence"));
            if (volgnummer && *volgnummer < 0)
                detail = QStringLiteral("sequence onder 0");
        }
        if (detail)
            weg.emplace_back(i, *detail);
    }
    if (weg.empty())
        return false;
    // From the last to the first, so that the indexes still hold.
    JsonWaarde& lijst = *werk.Wijzig().Lid(u"parents");
    const QString kaartPad = KaartPad(recordPad, kaartIndex);
    std::vector<Melding> meldingen;
    // With bad elements 1 and 3, weg holds 3 and then 1: removing 3 first leaves index 1 valid.
    for (const auto& [index, detail] : weg) {
        lijst.VerwijderElement(index);
        meldingen.push_back(Melding{MeldingSoort::ZodxVerwijzingOngeldig, kaartPad, detail, {}, {}});
    }
    // The notices were made from last to first, so the reverse iterators restore array order: 1
    // before 3 in that example.
    voorbewerking.ReferentieMeldingen.insert(voorbewerking.ReferentieMeldingen.begin(),
                                             std::make_move_iterator(meldingen.rbegin()),
                                             std::make_move_iterator(meldingen.rend()));
    return true;
}

void ZetPlaatsvervangendeUtc(KaartWerk& werk)
{
    // The chart must have a time member here, as the pointer is used unchecked; both callers have
    // made sure of it. The reason for the replacement is kept in the findings, not in the tree.
    werk.Wijzig().Lid(u"time")->ZetLid(QStringLiteral("utc"),
                                       JsonWaarde::MaakTekst(ZodxSubjectVoorbewerking::PlaatsvervangendeUtc()));
}

bool HeeftUtcTekst(const JsonWaarde* tijd)
{
    return IsObject(tijd) && TekstVan(Lid(*tijd, u"utc"));
}

// The pre-processing of one chart object; true when the tree changed.
bool VoorbewerkKaart(KaartWerk& werk, ZodxKaartVoorbewerking& voorbewerking, const QString& recordPad,
                     bool verzamelOnbekend, size_t kaartIndex, const ZodxSanering& sanering)
{
    const auto index = static_cast<qsizetype>(kaartIndex);
    // The sanitising result may hold fewer lists than there are charts, so the index is tested
    // before use.
    if (index < sanering.GenegeerdPerKaart.size())
        voorbewerking.GenegeerdeLeden = sanering.GenegeerdPerKaart[index];

    // Normalising comes before all checks, so that these see the integers in their final form.
    bool gewijzigd = NormaliseerVolgnummer(werk);
    // The pointer tijd serves only for the test; the change goes through Wijzig, which may have
    // just made the copy that must be changed.
    if (const JsonWaarde* tijd = werk.Lid(Tijd);
        IsObject(tijd) && KanNormaliseren(*tijd, u"dstOffset")
        && ZodxGetalTekst::NormaliseerGeheel(*werk.Wijzig().Lid(u"time"), u"dstOffset"))
        gewijzigd = true;
    if (IsLijst(werk.Lid(Ouders))) {
        // The count can be taken once, because normalising changes numbers inside the elements and
        // not how many there are. The element itself is fetched anew in each round, since Wijzig
        // may have switched to the copy.
        const size_t aantal = werk.Lid(Ouders)->Elementen().size();
        for (size_t i = 0; i < aantal; ++i) {
            const JsonWaarde& ouder = werk.Lid(Ouders)->Elementen()[i];
            if (ouder.Type() != Soort::Object)
                continue;
            const bool subject = ZodxGetalTekst::ProbeerGeheel(Lid(ouder, u"subject")).has_value();
            const bool volgnummer = ZodxGetalTekst::ProbeerGeheel(Lid(ouder, u"sequence")).has_value();
            if (!subject && !volgnummer)
                continue;
            // Avoids copying the chart for a reference whose numbers are already plain integers.
            if (!KanNormaliseren(ouder, u"subject") && !KanNormaliseren(ouder, u"sequence"))
                continue;
            JsonWaarde& verwijzing = werk.Wijzig().Lid(u"parents")->Element(i);
            // Two separate tests, because joining them with || would skip the sequence once the
            // subject had changed.
            if (ZodxGetalTekst::NormaliseerGeheel(verwijzing, u"subject"))
                gewijzigd = true;
            if (ZodxGetalTekst::NormaliseerGeheel(verwijzing, u"sequence"))
                gewijzigd = true;
        }
    }

    if (const std::optional<QString> ontbreekt = ZodxRecordControle::OntbrekendKaartVeld(
            werk.Lid(Volgnummer), werk.Lid(Type), werk.Lid(Tijd), werk.Lid(Plaats))) {
        voorbewerking.Afwijzing = ZodxKaartAfwijzing{MeldingSoort::ZodxRecordOnleesbaar, Ontbreekt(*ontbreekt)};
        if (*ontbreekt == u"sequence") {
            // Gives the chart a number so that the member is present when the record is read.
            // VolgnummerOntbreekt records that this lowest 32-bit value was not in the file.
            werk.Wijzig().ZetLid(QStringLiteral("sequence"),
                                 JsonWaarde::MaakGetal(std::numeric_limits<qint32>::min()));
            voorbewerking.VolgnummerOntbreekt = true;
            gewijzigd = true;
        }
        // The time texts are not tested on this path, so a utc text is replaced whatever it says.
        if (HeeftUtcTekst(werk.Lid(Tijd))) {
            ZetPlaatsvervangendeUtc(werk);
            gewijzigd = true;
        }
        // Leaves before the references, notes and unknown members are looked at, so NotitieLeden
        // and VerwijzingLeden stay empty and PasKaartVoorbewerkingToe attaches nothing to notes or
        // parents that do have elements.
        return gewijzigd;
    }

    if (const JsonWaarde* tijd = werk.Lid(Tijd); IsObject(tijd)) {
        // The order decides which refusal is reported: the loop stops at the first Afwijzing, so a
        // bad utc hides a bad localTime.
        const QStringView namen[] = {u"utc", u"localTime", u"utcOffset"};
        const JsonWaarde* const waarden[] = {Lid(*tijd, namen[0]), Lid(*tijd, namen[1]), Lid(*tijd, namen[2])};
        for (size_t i = 0; i < std::size(namen); ++i) {
            // A member that is absent or no text is passed over here without a finding.
            if (waarden[i] && waarden[i]->Type() == Soort::Tekst)
                ToetsTijdTekst(voorbewerking, namen[i], waarden[i]->Tekst());
            if (voorbewerking.Afwijzing)
                break;
        }
        // Looked at in place: a copy of each text would cost more than the test.
        const auto tekstIn = [](const JsonWaarde* waarde) -> const QString* {
            return waarde && waarde->Type() == Soort::Tekst ? &waarde->Tekst() : nullptr;
        };
        const QString* utc = tekstIn(waarden[0]);
        const QString* lokaal = tekstIn(waarden[1]);
        const QString* offset = tekstIn(waarden[2]);
        // Years below 1 skipped the calendar test, so here the three texts are tested together
        // instead. That needs all three; if one is absent, only the year is recorded.
        if (!voorbewerking.Afwijzing && !voorbewerking.TijdAfwijzing && voorbewerking.JaarBuitenBereik && utc
            && lokaal && offset && !ZodxTijdHelper::IsJuisteTijdBuitenBereik(*utc, *lokaal, *offset))
            voorbewerking.TijdAfwijzing =
                ZodxKaartAfwijzing{MeldingSoort::ZodxTijdInconsistent, QStringLiteral("utc")};
        // Any of the three findings replaces utc, even if localTime was the cause. The other two
        // texts stay as written. The pointers taken from the time object must not be used after
        // this.
        if ((voorbewerking.Afwijzing || voorbewerking.TijdAfwijzing || voorbewerking.JaarBuitenBereik) && utc) {
            ZetPlaatsvervangendeUtc(werk);
            gewijzigd = true;
        }
    }

    // Must come before VerwijzingLeden is filled, so that its entries line up with the references
    // that remain.
    if (VerwijderOngeldigeVerwijzingen(werk, voorbewerking, recordPad, kaartIndex))
        gewijzigd = true;
    // No change after this point: the rest only looks.
    const JsonWaarde& kaart = werk.Kaart();
    if (const JsonWaarde* ouders = werk.Lid(Ouders); IsLijst(ouders))
        for (const JsonWaarde& verwijzing : ouders->Elementen())
            voorbewerking.VerwijzingLeden.append(
                verzamelOnbekend ? ZodxRecordControle::OnbekendeLedenVan(verwijzing, ZodxRecordSoort::Verwijzing)
                                 : QStringList());

    if (const JsonWaarde* notities = werk.Lid(Notities); IsLijst(notities)) {
        const QList<QStringList> leeg;
        const QList<QStringList>& genegeerd =
            index < sanering.GenegeerdPerNotitie.size() ? sanering.GenegeerdPerNotitie[index] : leeg;
        // Counts note objects only, as the sanitising lists do, while NotitieLeden gets an entry
        // for every element. For an object, a number and another object, the last one reads list 1
        // but fills entry 2.
        qsizetype k = 0;
        for (const JsonWaarde& notitie : notities->Elementen()) {
            if (notitie.Type() != Soort::Object) {
                voorbewerking.NotitieLeden.append(std::pair<QStringList, QStringList>());
                continue;
            }
            voorbewerking.NotitieLeden.append(
                {verzamelOnbekend ? ZodxRecordControle::OnbekendeLedenVan(notitie, ZodxRecordSoort::Notitie)
                                  : QStringList(),
                 k < genegeerd.size() ? genegeerd[k] : QStringList()});
            ++k;
        }
    }

    if (verzamelOnbekend) {
        QStringList onbekend = ZodxRecordControle::OnbekendeLedenVan(kaart, ZodxRecordSoort::Kaart);
        struct Deel {
            const JsonWaarde* waarde;
            QStringView voorvoegsel;
            ZodxRecordSoort soort;
        };
        const Deel delen[] = {
            {werk.Lid(Tijd), u"time.", ZodxRecordSoort::Tijd},
            {werk.Lid(Plaats), u"location.", ZodxRecordSoort::Plaats},
            {Lid(kaart, u"source"), u"source.", ZodxRecordSoort::Bron},
            {Lid(kaart, u"customAyanamsa"), u"customAyanamsa.", ZodxRecordSoort::EigenAyanamsa},
        };
        // The prefix gives a member its path within the chart, such as "time.x"; a part that is
        // absent or no object is skipped.
        for (const auto& [deel, voorvoegsel, soort] : delen)
            if (IsObject(deel))
                onbekend.append(ZodxRecordControle::OnbekendeLedenVan(*deel, soort, voorvoegsel));
        voorbewerking.OnbekendeLeden = onbekend;
    }
    return gewijzigd;
}

} // namespace

// Tells whether a chart gives a reason to run the transformation. NotitieLeden and VerwijzingLeden
// hold empty entries just to keep positions, so their contents are tested and not their size.
bool ZodxKaartVoorbewerking::HeeftIets() const
{
    if (Afwijzing || TijdAfwijzing || JaarBuitenBereik || !OnbekendeLeden.isEmpty() || !GenegeerdeLeden.isEmpty()
        || !ReferentieMeldingen.empty() || VolgnummerOntbreekt)
        return true;
    for (const auto& [onbekend, genegeerd] : NotitieLeden)
        if (!onbekend.isEmpty() || !genegeerd.isEmpty())
            return true;
    for (const QStringList& onbekend : VerwijzingLeden)
        if (!onbekend.isEmpty())
            return true;
    return false;
}

QString ZodxSubjectVoorbewerking::PlaatsvervangendeUtc()
{
    return QStringLiteral("2000-01-01T00:00:00Z");
}

ZodxVoorbewerkingResultaat<ZodxSubject> ZodxSubjectVoorbewerking::VoorbewerkSubject(JsonWaarde& subject,
                                                                                    const QString& recordPad,
                                                                                    bool verzamelOnbekend,
                                                                                    const ZodxSanering& sanering)
{
    ZodxVoorbewerkingResultaat<ZodxSubject> resultaat;
    if (subject.Type() != Soort::Object)
        return resultaat;
    bool gewijzigd = ZodxGetalTekst::NormaliseerGeheel(subject, u"id");
    // The call stands before the ||, because otherwise a changed id would leave folderId as it
    // was.
    gewijzigd = ZodxGetalTekst::NormaliseerGeheel(subject, u"folderId") || gewijzigd;
    // Writes the whole subject as it is at the moment of the call, so it must run after the last
    // change.
    const auto schrijf = [&] {
        JsonSchrijver schrijver;
        schrijver.Waarde(subject);
        resultaat.Document = schrijver.Uitvoer();
    };

    const JsonWaarde* kaarten = Lid(subject, u"charts");
    // Without a list of charts only the two integers matter: no Transformatie is set, and unknown
    // or set-aside members of the subject are not attached.
    if (!IsLijst(kaarten)) {
        if (gewijzigd)
            schrijf();
        return resultaat;
    }
    const QStringList onbekend =
        verzamelOnbekend ? ZodxRecordControle::OnbekendeLedenVan(subject, ZodxRecordSoort::Subject) : QStringList();

    const size_t aantal = kaarten->Elementen().size();
    // By chart index; charts that are no objects have none.
    std::vector<std::optional<ZodxKaartVoorbewerking>> perKaart(aantal);
    bool aanTeHechten = false;
    for (size_t i = 0; i < aantal; ++i) {
        const JsonWaarde& kaart = kaarten->Elementen()[i];
        if (kaart.Type() != Soort::Object)
            continue;
        ZodxKaartVoorbewerking& voorbewerking = perKaart[i].emplace();
        // Changed through the changing accessors only once the chart is sure to
        // change; otherwise its tree keeps its place in the text.
        KaartWerk werk(kaart);
        // On false any copy in werk is dropped, such as one made for a normalising attempt that
        // changed nothing.
        if (VoorbewerkKaart(werk, voorbewerking, recordPad, verzamelOnbekend, i, sanering)) {
            subject.Lid(u"charts")->Element(i) = werk.Neem();
            gewijzigd = true;
        }
        aanTeHechten = aanTeHechten || voorbewerking.HeeftIets();
    }

    const QStringList& genegeerd = sanering.GenegeerdeLeden;
    // With nothing changed and nothing to attach, the result goes back without a Document or a
    // Transformatie.
    if (!aanTeHechten && !gewijzigd && onbekend.isEmpty() && genegeerd.isEmpty())
        return resultaat;
    if (gewijzigd)
        schrijf();
    // The function owns its findings, so it can run after the tree and the sanitising result are
    // gone. It is also set when only the document changed.
    resultaat.Transformatie = [onbekend = LijstOfGeen(onbekend), genegeerd = LijstOfGeen(genegeerd),
                               perKaart = std::move(perKaart)](ZodxSubject gelezen) {
        gelezen.OnbekendeLeden = onbekend;
        gelezen.GenegeerdeLeden = genegeerd;
        if (gelezen.Charts && !perKaart.empty()) {
            // The shared list is not changed in place: a copy is filled in and then shared anew.
            QList<ZodxChart> kaarten = *gelezen.Charts;
            // Index j must mean the same chart as in the JSON array. The second bound guards
            // against a longer list, and charts without an entry stay as read.
            for (qsizetype j = 0; j < kaarten.size() && static_cast<size_t>(j) < perKaart.size(); ++j)
                if (perKaart[static_cast<size_t>(j)])
                    kaarten[j] = PasKaartVoorbewerkingToe(kaarten[j], *perKaart[static_cast<size_t>(j)]);
            gelezen.Charts = ZodxGedeeld(std::move(kaarten));
        }
        return gelezen;
    };
    return resultaat;
}

ZodxChart ZodxSubjectVoorbewerking::PasKaartVoorbewerkingToe(const ZodxChart& kaart,
                                                            const ZodxKaartVoorbewerking& voorbewerking)
{
    ZodxChart uit = kaart;
    // The fields below are overwritten even when there is no finding, so the result does not
    // depend on what the chart held in them before.
    uit.Afwijzing = voorbewerking.Afwijzing;
    uit.VolgnummerOntbreekt = voorbewerking.VolgnummerOntbreekt;
    uit.TijdAfwijzing = voorbewerking.TijdAfwijzing;
    uit.JaarBuitenBereik = voorbewerking.JaarBuitenBereik;
    uit.OnbekendeLeden = LijstOfGeen(voorbewerking.OnbekendeLeden);
    uit.GenegeerdeLeden = LijstOfGeen(voorbewerking.GenegeerdeLeden);
    uit.ReferentieMeldingen = voorbewerking.ReferentieMeldingen.empty()
        ? nullptr
        : ZodxGedeeld(QList<Melding>(voorbewerking.ReferentieMeldingen.begin(), voorbewerking.ReferentieMeldingen.end()));
    // Entries belong to notes by position, so they are attached only if the numbers agree;
    // otherwise the notes stay as read.
    if (kaart.Notes && kaart.Notes->size() == voorbewerking.NotitieLeden.size()) {
        QList<ZodxNote> notities = *kaart.Notes;
        for (qsizetype k = 0; k < notities.size(); ++k) {
            notities[k].OnbekendeLeden = LijstOfGeen(voorbewerking.NotitieLeden[k].first);
            notities[k].GenegeerdeLeden = LijstOfGeen(voorbewerking.NotitieLeden[k].second);
        }
        uit.Notes = ZodxGedeeld(std::move(notities));
    }
    // The number agrees only if the parents were read from the tree after the invalid references
    // were removed: three references with one removed leave two entries.
    if (kaart.Parents && kaart.Parents->size() == voorbewerking.VerwijzingLeden.size()) {
        QList<ZodxChartReference> ouders = *kaart.Parents;
        for (qsizetype k = 0; k < ouders.size(); ++k)
            ouders[k].OnbekendeLeden = LijstOfGeen(voorbewerking.VerwijzingLeden[k]);
        uit.Parents = ZodxGedeeld(std::move(ouders));
    }
    return uit;
}

} // namespace Kern
