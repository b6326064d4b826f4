// Fuzz entry point of the JSON readers: the tokenizer over random block ends,
// the stream reader over random buffer and read sizes, the pre-processing
// stream, the array element reader and the editable tree with its writer. Every
// way of reading the same bytes must agree with one read in a single buffer.
// Then the exchange records on top of them: the contract reads a folder and a
// subject or refuses them with its own error, and what it reads it writes back
// stably; sanitising changes a record only once and says when it did. Last the
// record checks: the pre-processing of a folder or subject never raises for
// content, leaves a record it calls unchanged alone, and what it hands on reads
// with every refused moment replaced and only complete references kept; the
// parent repair of folders linked by the bytes leaves no cycle behind.

#include "basis/Fouten.h"
#include "basis/JsonFout.h"
#include "basis/JsonSchrijver.h"
#include "basis/JsonStroomLezer.h"
#include "basis/JsonTokenizer.h"
#include "basis/JsonWaarde.h"
#include "basis/TijdTekst.h"
#include "basis/Utf8.h"
#include "exchange/ZodxContractFout.h"
#include "exchange/ZodxInformatieveLeden.h"
#include "exchange/ZodxJsonContext.h"
#include "exchange/ZodxMapVoorbewerking.h"
#include "exchange/ZodxRecordControle.h"
#include "exchange/ZodxSubjectVoorbewerking.h"
#include "exchange/ZodxVoorbewerkteStroom.h"


#include "FuzzHulp.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

using namespace Kern;
using namespace Kern::Fuzz;

namespace {

// A run of tokens as "kind offset depth raw", ending in the error offset when
// there was one.
struct Verloop {
    std::vector<std::string> tokens;
    qint64 fout = -1;
    bool operator==(const Verloop&) const = default;
};

void Noteer(Verloop& verloop, const JsonToken& token, qint64 offset)
{
    verloop.tokens.push_back(std::to_string(static_cast<int>(token.soort)) + " " + std::to_string(offset) + " "
                             + std::to_string(token.diepte) + " " + token.ruw.toByteArray().toStdString());
}

Verloop InTweeBlokken(const QByteArray& tekst, qsizetype splits)
{
    Verloop verloop;
    JsonTokenizer tokenizer;
    JsonToken token;
    qsizetype positie = 0;
    try {
        while (tokenizer.Volgende(tekst.constData(), splits, positie, false, 0, token) == JsonTokenizer::Stap::Token)
            Noteer(verloop, token, token.ruw.data() - tekst.constData());
        Eis(positie <= splits, "de tokenizer bleef binnen het blok");
        while (tokenizer.Volgende(tekst.constData(), tekst.size(), positie, true, 0, token)
               == JsonTokenizer::Stap::Token)
            Noteer(verloop, token, token.ruw.data() - tekst.constData());
    } catch (const JsonFout& fout) {
        verloop.fout = fout.Positie();
    }
    return verloop;
}

Verloop UitDeStroom(const QByteArray& tekst, std::mt19937& toeval)
{
    Verloop verloop;
    WillekeurigeStroom stroom(tekst, toeval, 1 + static_cast<int>(toeval() % 97));
    JsonStroomLezer lezer(stroom, 16 + static_cast<qsizetype>(toeval() % 200), false);
    try {
        lezer.Loop([&](const JsonToken& token, qint64 offset) {
            Noteer(verloop, token, offset);
            return true;
        });
    } catch (const JsonFout& fout) {
        verloop.fout = fout.Positie();
    }
    return verloop;
}

QByteArray Compact(const JsonWaarde& waarde)
{
    JsonSchrijver schrijver;
    schrijver.Waarde(waarde);
    return schrijver.Uitvoer();
}

// Every value's own bytes read alone give the same value.
void ControleerBronnen(const JsonWaarde& waarde, const QByteArray& bron)
{
    Eis(waarde.HeeftBron(), "een gelezen waarde kent haar plaats");
    const JsonWaarde los = JsonWaarde::Lees(waarde.BronTekst(bron));
    Eis(Compact(los) == Compact(waarde), "de bytes van een waarde lezen als die waarde");
    for (const auto& element : waarde.Elementen())
        ControleerBronnen(element, bron);
}

void ControleerVoorbewerking(const QByteArray& tekst, std::mt19937& toeval)
{
    QByteArray eerste;
    for (int ronde = 0; ronde < 2; ++ronde) {
        WillekeurigeStroom binnen(tekst, toeval, 1 + static_cast<int>(toeval() % 64));
        ZodxVoorbewerkteStroom stroom(binnen, 32 + static_cast<qsizetype>(toeval() % 64), true);
        QByteArray uit;
        char stuk[50];
        qint64 n;
        while ((n = stroom.Lees(stuk, 1 + static_cast<qint64>(toeval() % sizeof stuk))) > 0)
            uit.append(stuk, n);
        Eis(uit.size() == tekst.size(), "de voorbewerking houdt de lengte");
        Eis(stroom.OngeldigUtf8() == !Utf8::IsGeldig(tekst), "de UTF-8-vlag volgt de hele tekst");
        if (ronde == 0)
            eerste = uit;
        else
            Eis(uit == eerste, "de voorbewerking hangt niet af van de blokken");
    }

    // What comes out holds no escape of a lone surrogate inside a string.
    JsonTokenizer::Opties opties;
    opties.controleerUtf8 = false;
    try {
        JsonWaarde::Lees(eerste, opties);
    } catch (const JsonFout&) {
        return;
    }
    opties.weigerLosseSurrogaten = true;
    try {
        JsonWaarde::Lees(eerste, opties);
    } catch (const JsonFout&) {
        Eis(false, "na de voorbewerking staat er geen losse surrogaat meer");
    }
}

void ControleerElementen(const QByteArray& tekst, std::mt19937& toeval, const JsonWaarde* boom)
{
    WillekeurigeStroom stroom(tekst, toeval, 1 + static_cast<int>(toeval() % 97));
    JsonStroomLezer lezer(stroom, 16 + static_cast<qsizetype>(toeval() % 100), false);
    std::vector<QByteArray> elementen;
    try {
        lezer.ElementenVanArray([&](QByteArrayView element) { elementen.push_back(element.toByteArray()); });
    } catch (const JsonFout&) {
        Eis(!boom, "elementen van geldige JSON lezen zonder fout");
        return;
    } catch (const OngeldigeBewerkingFout&) {
        Eis(!boom || boom->Type() != JsonWaarde::Soort::Lijst, "een geldige array heeft een einde");
        return;
    }
    if (boom && boom->Type() == JsonWaarde::Soort::Lijst) {
        Eis(elementen.size() == boom->Elementen().size(), "evenveel elementen als de boom");
        for (size_t i = 0; i < elementen.size(); ++i)
            Eis(elementen[i] == boom->Elementen()[i].BronTekst(tekst), "elk element zijn eigen bytes");
    }
}

// A record the contract reads writes out as text that reads back to the same
// text; reading from the tree gives what reading from the bytes gives.
template <class R>
void ControleerContract(const QByteArray& tekst, const JsonWaarde* boom)
{
    std::optional<R> record;
    try {
        record = ZodxJsonContext::Lees<R>(tekst);
    } catch (const ZodxContractFout&) {
        // Refused; a tree of the strict grammar is refused the same way.
        if (boom) {
            try {
                ZodxJsonContext::Lees<R>(*boom, tekst);
                Eis(false, "het contract leest een boom die het als tekst weigert");
            } catch (const ZodxContractFout&) {
            }
        }
        return;
    }
    if (!record)
        return;
    const QByteArray geschreven = ZodxJsonContext::Schrijf(*record);
    std::optional<R> terug;
    try {
        terug = ZodxJsonContext::Lees<R>(geschreven);
    } catch (const ZodxContractFout&) {
        Eis(false, "wat het contract schrijft leest het terug");
    }
    Eis(terug && ZodxJsonContext::Schrijf(*terug) == geschreven, "het contract schrijft stabiel");
    if (boom) {
        const auto uitBoom = ZodxJsonContext::Lees<R>(*boom, tekst);
        Eis(uitBoom && ZodxJsonContext::Schrijf(*uitBoom) == geschreven, "boom en tekst lezen hetzelfde record");
    }
}

// Sanitising once leaves nothing for a second time to change, and a record it
// calls unchanged is byte for byte the same.
template <class Saneer>
void ControleerSanering(const JsonWaarde& boom, bool subject, Saneer saneer)
{
    JsonWaarde eens = boom;
    const ZodxSanering eerste = saneer(eens);
    Eis(eerste.Gewijzigd == ZodxInformatieveLeden::HeeftVermeldeWijziging(eerste, eerste.Gewijzigd),
        "een vermelde wijziging is een wijziging");
    if (!eerste.Gewijzigd)
        Eis(Compact(eens) == Compact(boom), "een ongewijzigd record blijft gelijk");
    if (const JsonWaarde* kaarten = boom.Lid(u"charts");
        subject && kaarten && boom.Type() == JsonWaarde::Soort::Object && kaarten->Type() == JsonWaarde::Soort::Lijst) {
        Eis(eerste.GenegeerdPerKaart.size() == static_cast<qsizetype>(kaarten->Elementen().size())
                && eerste.GenegeerdPerNotitie.size() == eerste.GenegeerdPerKaart.size(),
            "een lijst per kaart");
    }
    JsonWaarde tweemaal = eens;
    saneer(tweemaal);
    Eis(Compact(tweemaal) == Compact(eens), "saneren verandert een record maar eenmaal");
}

template <class R, class Voorbewerk>
std::optional<R> LeesVoorbewerkt(const JsonWaarde& boom, const QByteArray& tekst, ZodxSanering (*saneer)(JsonWaarde&),
                                 Voorbewerk voorbewerk)
{
    JsonWaarde element = boom;
    QByteArray bron = tekst;
    const ZodxSanering sanering = saneer(element);
    if (sanering.Gewijzigd) {
        bron = Compact(element);
        element = JsonWaarde::Lees(bron);
    }
    if (ZodxRecordControle::ZoekOngeldigeNull(element, QStringLiteral("r[0]"),
                                              std::is_same_v<R, ZodxFolder> ? u"folders" : u"subjects"))
        return std::nullopt;
    const QByteArray voor = Compact(element);
    const auto resultaat = voorbewerk(element, sanering);
    if (!resultaat.Document)
        Eis(Compact(element) == voor, "een record zonder nieuw document bleef gelijk");
    try {
        return resultaat.Lees(element, bron);
    } catch (const ZodxContractFout&) {
        return std::nullopt;
    }
}

void ControleerRecordControle(const JsonWaarde& boom, const QByteArray& tekst)
{
    LeesVoorbewerkt<ZodxFolder>(boom, tekst, &ZodxInformatieveLeden::SaneerMap,
                                [](JsonWaarde& w, const ZodxSanering& s) {
                                    return ZodxMapVoorbewerking::VoorbewerkMap(w, true, s);
                                });
    const auto subject = LeesVoorbewerkt<ZodxSubject>(
        boom, tekst, &ZodxInformatieveLeden::SaneerSubject, [](JsonWaarde& w, const ZodxSanering& s) {
            return ZodxSubjectVoorbewerking::VoorbewerkSubject(w, QStringLiteral("subjects[0]"), true, s);
        });
    if (!subject || !subject->Charts)
        return;
    const auto plaatsvervanger = TijdTekst::ProbeerMoment(ZodxSubjectVoorbewerking::PlaatsvervangendeUtc());
    for (const ZodxChart& kaart : *subject->Charts) {
        // A time without "utc" reads with the default moment; any text was replaced.
        if ((kaart.Afwijzing || kaart.TijdAfwijzing || kaart.JaarBuitenBereik) && kaart.Time)
            Eis(kaart.Time->Utc == *plaatsvervanger || kaart.Time->Utc == Moment(),
                "een geweigerd moment is vervangen");
        // A chart that lacks a member is refused whole; its references are not checked.
        const bool onvolledig = kaart.Afwijzing && kaart.Afwijzing->Soort == MeldingSoort::ZodxRecordOnleesbaar;
        if (kaart.Parents && !onvolledig)
            for (const ZodxChartReference& ouder : *kaart.Parents)
                Eis(ouder.Role && ouder.Sequence >= 0, "alleen volledige verwijzingen blijven");
    }
}

// Folders whose parents the bytes choose, some outside the file.
void ControleerMapOuders(const QByteArray& tekst)
{
    const auto aantal = std::min<qsizetype>(tekst.size(), 300);
    std::vector<BronMap> mappen;
    for (qsizetype i = 0; i < aantal; ++i) {
        const int ouder = static_cast<unsigned char>(tekst[i]) % (aantal + 2) - 1;
        mappen.push_back(BronMap{static_cast<qint32>(i), {}, ouder < 0 ? std::nullopt : std::optional<qint32>(ouder)});
    }
    std::vector<Melding> meldingen;
    const std::vector<BronMap> hersteld = ZodxMapVoorbewerking::HerstelMapOuders(mappen, meldingen);
    Eis(hersteld.size() == mappen.size(), "geen map valt weg");
    size_t veranderd = 0;
    for (size_t i = 0; i < hersteld.size(); ++i) {
        veranderd += hersteld[i].OuderId != mappen[i].OuderId;
        Eis(!hersteld[i].OuderId || hersteld[i].OuderId == mappen[i].OuderId, "een ouder blijft of vervalt");
        // Every chain of parents ends at a top-level folder.
        std::optional<qint32> ouder = hersteld[i].OuderId;
        for (qsizetype stap = 0; ouder && stap <= aantal; ++stap) {
            Eis(*ouder >= 0 && *ouder < aantal, "een ouder is een map van het bestand");
            ouder = hersteld[static_cast<size_t>(*ouder)].OuderId;
        }
        Eis(!ouder, "geen cyclus blijft over");
    }
    Eis(veranderd == meldingen.size(), "een melding per herstelde map");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    if (grootte > 1 << 16)
        return 0;
    const QByteArray tekst(reinterpret_cast<const char*>(data), static_cast<qsizetype>(grootte));
    std::mt19937 toeval(Zaad(data, grootte));

    const Verloop heel = InTweeBlokken(tekst, tekst.size());
    for (int ronde = 0; ronde < 4; ++ronde) {
        const auto splits = static_cast<qsizetype>(toeval() % (grootte + 1));
        Eis(InTweeBlokken(tekst, splits) == heel, "elk blokeinde geeft dezelfde tokens");
        Eis(UitDeStroom(tekst, toeval) == heel, "elke buffergrootte geeft dezelfde tokens");
    }

    std::optional<JsonWaarde> boom;
    try {
        boom = JsonWaarde::Lees(tekst);
    } catch (const JsonFout& fout) {
        Eis(fout.Positie() == heel.fout, "de boom faalt waar de tokenizer faalt");
    }
    Eis(boom.has_value() == (heel.fout < 0), "de boom leest wat de tokenizer leest");
    if (boom) {
        ControleerBronnen(*boom, tekst);
        const QByteArray compact = Compact(*boom);
        Eis(Compact(JsonWaarde::Lees(compact)) == compact, "wat de schrijver schrijft leest terug");
        JsonSchrijver ingesprongen(JsonOpmaak::Ingesprongen);
        ingesprongen.Waarde(*boom);
        Eis(Compact(JsonWaarde::Lees(ingesprongen.Uitvoer())) == compact, "de opmaak verandert geen waarde");
    }

    ControleerVoorbewerking(tekst, toeval);
    ControleerElementen(tekst, toeval, boom ? &*boom : nullptr);

    ControleerContract<ZodxFolder>(tekst, boom ? &*boom : nullptr);
    ControleerContract<ZodxSubject>(tekst, boom ? &*boom : nullptr);
    if (boom) {
        ControleerSanering(*boom, false, [](JsonWaarde& w) { return ZodxInformatieveLeden::SaneerMap(w); });
        ControleerSanering(*boom, true, [](JsonWaarde& w) { return ZodxInformatieveLeden::SaneerSubject(w); });
        ControleerRecordControle(*boom, tekst);
    }
    ControleerMapOuders(tekst);
    return 0;
}
