/*
 * Recognises exchange files by their first root member "format" and reads a whole file into a new
 * working file. A read opens the source, scans the header through a stream that registers with the
 * change control, judges that header, plans substitute ids when the scan met big numbers, and then
 * hands over to the storing pass. Each step needs the result of the one before, so the order is
 * fixed. Failures to open or read the source become one kind of exception, and a failure after the
 * working file exists disposes it. Settings are fixed at construction; the statistics alone change
 * later, under a mutex.
 */
#include "exchange/UitwisselLezer.h"

#include "basis/BestandsStroom.h"
#include "basis/Fouten.h"
#include "basis/JsonFout.h"
#include "basis/JsonStroomLezer.h"
#include "basis/JsonWaarde.h"
#include "basis/Sqlite.h"
#include "basis/TekstWit.h"
#include "exchange/UitwisselOpslagPas.h"
#include "exchange/ZodxBronControle.h"
#include "exchange/ZodxGetalTekst.h"
#include "exchange/ZodxGroteGetallenPlan.h"
#include "exchange/ZodxKopscan.h"
#include "exchange/ZodxTijdHelper.h"
#include "model/BestandsStand.h"
#include "model/BronLeesFoutException.h"
#include "model/LeesVoortgangMelder.h"
#include "model/VoortgangStroom.h"
#include "model/Werkbestand.h"
#include "model/WerkbestandInhoud.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <limits>

namespace Kern {

namespace {

    constexpr qsizetype HerkenBuffer = 65'536;

    // An empty text counts as white too, because the loop then finds nothing to refuse.
    // LeesKopDocument therefore reports an empty "generator" just as it does a blank one.
    bool IsWit(const QString& tekst)
    {
        for (const QChar teken : tekst)
            if (!TekstWit::IsWit(teken))
                return false;
        return true;
    }

    bool IsGeldigeStempel(const JsonWaarde& waarde)
    {
        if (waarde.Type() != JsonWaarde::Soort::Tekst)
            return false;
        return ZodxTijdHelper::UtcStempelPatroon().match(waarde.Tekst()).hasMatch()
            && ZodxTijdHelper::IsGeldigeKalenderTijd(waarde.Tekst());
    }

    bool IsNaam(const JsonToken& token, QLatin1StringView naam)
    {
        if (!token.escapes)
            return token.Inhoud() == QByteArrayView(naam.data(), naam.size());
        return token.Tekst() == naam;
    }

    // What the recogniser's token loop decided.
    enum class Herkenning : quint8 { Ja, Nee, TeGroot };

    // Takes tokens until the answer is known; the callback returns false to stop the loop. In
    // {"a":1,"format":"zodx"} the name "format" sets formaatVolgt, and the very next token, its
    // value, decides.
    Herkenning Herken(Stroom& stroom)
    {
        // An escape of half a surrogate pair is no fault of the file: the read
        // repairs it. Invalid UTF-8 is, and the file is no ZODX file then.
        JsonTokenizer::Opties opties;
        opties.weigerLosseSurrogaten = false;
        JsonStroomLezer lezer(stroom, HerkenBuffer, true, UitwisselLezer::HerkenTokenGrens, opties);
        Herkenning uitkomst = Herkenning::Nee;
        bool eerste = true;
        bool formaatVolgt = false;
        try {
            lezer.Loop([&](const JsonToken& token, qint64) {
                // A root that is no object ends the loop at its first token, with the outcome
                // still Nee.
                if (eerste) {
                    eerste = false;
                    return token.soort == JsonTokenSoort::BeginObject;
                }
                // The value ends the loop whatever it is, so a second "format" member or a JSON
                // fault further on in the file has no influence on recognition.
                if (formaatVolgt) {
                    if (token.soort == JsonTokenSoort::Tekst && IsNaam(token, QLatin1StringView("zodx")))
                        uitkomst = Herkenning::Ja;
                    return false;
                }
                // The depth keeps a "format" inside a nested object from being taken for the
                // root's own member.
                if (token.soort == JsonTokenSoort::Naam && token.diepte == 1
                    && IsNaam(token, QLatin1StringView("format")))
                    formaatVolgt = true;
                return true;
            });
        } catch (const TokenTeGrootException&) {
            // Kept apart from Nee because a size limit says nothing about the content;
            // HerkentInhoud then falls back on the extension.
            return Herkenning::TeGroot;
        } catch (const JsonFout&) {
            return Herkenning::Nee;
        }
        return uitkomst;
    }

    // Never returns, so callers can dereference the pointer they have just checked without an else
    // branch.
    [[noreturn]] void KopFout(const QString& bericht, FoutReden reden)
    {
        throw BronLeesFoutException(bericht).MetUitleg(reden);
    }

} // namespace

// A null resolver is replaced here, so m_tijdzones is never null and Tijdzones() can dereference
// it without a check.
UitwisselLezer::UitwisselLezer(std::shared_ptr<const TijdzoneBepaler> tijdzones, TekstInstelling compositeHuizen,
                               TekstInstelling huisSysteem, KnoopLezer maanknoop, TekstInstelling zonneboogHuizen,
                               TekstInstelling gedirigeerdMc, Klok klok, std::optional<QString> werkRoot)
    : m_tijdzones(tijdzones ? std::move(tijdzones) : std::make_shared<const TijdzoneBepaler>())
    , m_compositeHuizen(std::move(compositeHuizen))
    , m_huisSysteem(std::move(huisSysteem))
    , m_maanknoop(std::move(maanknoop))
    , m_zonneboogHuizen(std::move(zonneboogHuizen))
    , m_gedirigeerdMc(std::move(gedirigeerdMc))
    , m_klok(std::move(klok))
    , m_werkRoot(std::move(werkRoot))
{
}

bool UitwisselLezer::Herkent(const QString& pad) const
{
    // isFile is false for a folder too, so a folder named "x.zodx" is refused here and its
    // extension is never asked.
    if (pad.isEmpty() || !QFileInfo(pad).isFile())
        return false;
    std::unique_ptr<BestandsStroom> stroom;
    try {
        stroom = BestandsStroom::OpenVoorLezen(pad);
    } catch (const InOutFout&) {
        return HeeftZodxExtensie(pad);
    } catch (const ToegangGeweigerdFout&) {
        return HeeftZodxExtensie(pad);
    }
    return HerkentInhoud(*stroom, pad);
}

// Herken handles JSON faults itself, so what reaches these catch blocks is a failure to read the
// stream. That tells nothing about the content, and the extension decides instead.
bool UitwisselLezer::HerkentInhoud(Stroom& stroom, const QString& pad)
{
    try {
        switch (Herken(stroom)) {
        case Herkenning::Ja:
            return true;
        case Herkenning::Nee:
            return false;
        case Herkenning::TeGroot:
            // A name or value this large lies before any "format" member; the
            // read judges such a file, and refuses its large record by name.
            return HeeftZodxExtensie(pad);
        }
    } catch (const InOutFout&) {
        return HeeftZodxExtensie(pad);
    } catch (const ToegangGeweigerdFout&) {
        return HeeftZodxExtensie(pad);
    }
    return false;
}

// Compares the last five UTF-16 units: "Kaart.ZoDx" ends in ".ZoDx", which folds to ".zodx". A
// path of exactly ".zodx" passes as well.
bool UitwisselLezer::HeeftZodxExtensie(const QString& pad)
{
    // Only ASCII letters fold: no other character counts as one of "zodx".
    constexpr char16_t extensie[] = u".zodx";
    // The array itself has six elements, since the literal brings its terminating null.
    constexpr qsizetype lengte = 5;
    if (pad.size() < lengte)
        return false;
    const QStringView einde = QStringView(pad).last(lengte);
    for (qsizetype i = 0; i < lengte; ++i) {
        char16_t teken = einde[i].unicode();
        if (teken >= u'A' && teken <= u'Z')
            teken = static_cast<char16_t>(teken - u'A' + u'a');
        if (teken != extensie[i])
            return false;
    }
    return true;
}

UitwisselLezer::KopOordeel UitwisselLezer::BeoordeelKop(const ZodxKop& kop)
{
    const JsonWaarde wortel = JsonWaarde::Lees(ZodxKopscan::Skelet(kop).toUtf8());
    return LeesKopDocument(wortel);
}

// The checks run in a fixed order and the first that fails gives the reason: a file without
// "version" and without "subjects" fails on the version. Of "format" only the type is checked
// here; Lees compares the word itself.
UitwisselLezer::KopOordeel UitwisselLezer::LeesKopDocument(const JsonWaarde& wortel)
{
    if (wortel.Type() != JsonWaarde::Soort::Object)
        KopFout(QStringLiteral("Dit is geen .zodx-bestand: de wortel van het document is geen object."),
                FoutReden::ZodxWortelGeenObject);
    const JsonWaarde* formaat = wortel.Lid(u"format");
    if (formaat == nullptr || formaat->Type() != JsonWaarde::Soort::Tekst)
        KopFout(QStringLiteral("Dit is geen .zodx-bestand: \u2018format\u2019 ontbreekt of is geen tekst."),
                FoutReden::ZodxFormatOntbreekt);
    // A missing member and a value that is no whole number both give nullopt, so one condition
    // covers them together with zero and negative versions.
    const std::optional<qint64> versie = ProbeerVersie(wortel.Lid(u"version"));
    if (!versie || *versie < 1)
        KopFout(QStringLiteral(
            "Kon het .zodx-bestand niet lezen: \u2018version\u2019 ontbreekt of is geen geheel getal vanaf 1."),
                FoutReden::ZodxVersieOngeldig);
    const JsonWaarde* subjects = wortel.Lid(u"subjects");
    if (subjects == nullptr || subjects->Type() != JsonWaarde::Soort::Lijst)
        KopFout(QStringLiteral("Kon het .zodx-bestand niet lezen: \u2018subjects\u2019 ontbreekt of is geen lijst."),
                FoutReden::ZodxSubjectsOntbreekt);
    // Unlike "subjects", this member may be absent; only a present one of another type fails.
    const JsonWaarde* mappen = wortel.Lid(u"folders");
    if (mappen != nullptr && mappen->Type() != JsonWaarde::Soort::Lijst)
        KopFout(QStringLiteral("Kon het .zodx-bestand niet lezen: \u2018folders\u2019 is geen lijst."),
                FoutReden::ZodxFoldersGeenLijst);

    KopOordeel oordeel;
    oordeel.Document.Format = formaat->Tekst();
    oordeel.Document.Version = *versie;
    // A newer version may add root members; only version 1 knows them all.
    if (*versie != 1)
        return oordeel;
    QStringList namen;
    for (const QString& naam : wortel.Namen()) {
        const bool bekend = naam == u"format" || naam == u"version" || naam == u"generatedAt" || naam == u"generator"
            || naam == u"folders" || naam == u"subjects";
        if (!bekend)
            namen.append(naam);
    }
    // A bad value in these two optional members does not fail the read. Their names join the
    // unknown ones in the same notice.
    if (const JsonWaarde* maker = wortel.Lid(u"generator");
        maker != nullptr && (maker->Type() != JsonWaarde::Soort::Tekst || IsWit(maker->Tekst())))
        namen.append(QStringLiteral("generator"));
    if (const JsonWaarde* gemaakt = wortel.Lid(u"generatedAt"); gemaakt != nullptr && !IsGeldigeStempel(*gemaakt))
        namen.append(QStringLiteral("generatedAt"));
    // All names share one notice: an unknown "extra" beside a blank "generator" gives "extra,
    // generator".
    if (!namen.isEmpty())
        oordeel.Meldingen.push_back(
            Melding{MeldingSoort::ZodxWortelSleutelOnbekend, std::nullopt, namen.join(QStringLiteral(", ")),
                    std::nullopt, std::nullopt});
    return oordeel;
}

// A version written as 2 is settled by the first attempt; a spelling such as 2e0 is no plain
// integer and goes through the double.
std::optional<qint64> UitwisselLezer::ProbeerVersie(const JsonWaarde* waarde)
{
    if (waarde == nullptr || waarde->Type() != JsonWaarde::Soort::Getal)
        return std::nullopt;
    const QByteArrayView tekst(waarde->GetalTekst());
    if (const auto geheel = ZodxGetalTekst::ProbeerGeheel64Tekst(tekst))
        return geheel;
    const auto dubbel = ZodxGetalTekst::ProbeerBinary64Geheel(tekst);
    if (!dubbel)
        return std::nullopt;
    // 2^63 is the first double above the 64-bit range, -2^63 its lowest value.
    constexpr double grens = 9'223'372'036'854'775'808.0;
    // The comparison must include the limit itself: 2^63 does not fit in a qint64, and casting it
    // would be undefined behaviour. A version of 1e19 thus becomes 9223372036854775807.
    if (*dubbel >= grens)
        return std::numeric_limits<qint64>::max();
    if (*dubbel <= -grens)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(*dubbel);
}

// For a version above 1 LeesKopDocument returns before it collects notices, so a newer file
// normally gets just the one added here.
std::vector<Melding> UitwisselLezer::KopMeldingen(qint64 versie, const std::vector<Melding>& meldingen)
{
    std::vector<Melding> alle;
    alle.reserve(meldingen.size() + 1);
    if (versie > 1)
        alle.push_back(Melding{MeldingSoort::ZodxVersieNieuwer, std::nullopt, QString::number(versie), std::nullopt,
                               std::nullopt});
    alle.insert(alle.end(), meldingen.begin(), meldingen.end());
    return alle;
}

std::unique_ptr<IBronInhoud> UitwisselLezer::LeesPaginasAsync(const QString& pad, IVoortgang* voortgang,
                                                              const AnnuleringsToken& token) const
{
    return Lees(pad, voortgang, token);
}

std::unique_ptr<IBronInhoud> UitwisselLezer::Lees(const QString& pad, IVoortgang* voortgang,
                                                  const AnnuleringsToken& token) const
{
    if (pad.isEmpty() || !QFileInfo(pad).isFile())
        throw BronLeesFoutException(QStringLiteral("Bestand niet gevonden: ") + pad)
            .MetUitleg(FoutReden::BestandNietGevonden, pad);
    const std::unique_ptr<Stroom> bron = OpenBronbestand(pad);
    // Taken before the scan starts, because the last check of the read can only compare with what
    // was recorded here.
    const BestandsStand stand = BestandsStand::Van(pad);
    // The source is declared before the control that refers to it and so is destroyed after it.
    ZodxBronControle controle(*bron, static_cast<qint32>(BlokGrootte));

    LeesVoortgangMelder melder(voortgang, VoortgangEenheid::Bytes, LengteOf(*bron));
    melder.Meld(0, true);
    // The scan reads through two layers: the progress stream on the outside, the registering
    // stream beneath it, and the file at the bottom.
    const ZodxKop kop = LeesBron([&] {
        auto registreer = std::make_shared<ZodxBronControle::RegistreerStroom>(*bron, controle);
        VoortgangStroom voortgangStroom(registreer, melder, true);
        ZodxKop gelezen = ZodxKopscan::Scan(voortgangStroom, LeesBuffer, LeesBuffer, token, GrootsteRecord);
        // What the scan left unread must still pass the control, so that the digests reach the end
        // of the file and later passes can be compared with them.
        registreer->LeesTotHetEinde();
        melder.Meld(voortgangStroom.GelezenBytes(), true);
        return gelezen;
    });

    const KopOordeel oordeel = BeoordeelKop(kop);
    // An exact comparison: "ZODX" is another format, and the message quotes the word found.
    if (oordeel.Document.Format != u"zodx")
        throw BronLeesFoutException(QStringLiteral("Dit is geen .zodx-bestand (format='")
                                    + oordeel.Document.Format.value_or(QString()) + QStringLiteral("')."))
            .MetUitleg(FoutReden::ZodxAnderFormaat, oordeel.Document.Format.value_or(QString()));

    // Stays empty for a file without big numbers, which saves a pass; the storing pass then gets a
    // null plan and empty ids.
    std::optional<ZodxGroteGetallenPlan> plan;
    if (kop.HeeftGroteGetallen) {
        plan = LeesBron([&] {
            return ZodxGroteGetallenPlan::Bouw(
                kop, [&](qint64 offset) { return controle.Open(offset); }, LeesBuffer, LeesBuffer, token);
        });
        controle.WerpOnthouden();
    }
    const ZodxGroteIds ids = plan ? plan->Ids() : ZodxGroteIds::Leeg();

    // Made only now, so that a failure in the scan, the header or the plan has no working file to
    // clean up.
    std::unique_ptr<Werkbestand> bestand = MaakBestandsopslagOfLeesfout(m_werkRoot);
    std::vector<BronMap> mappen;
    try {
        mappen = Werkbestand::MaakOfLeesfout([&] {
            return UitwisselOpslagPas::LeesInOpslag(*this, controle, token, kop, oordeel.Document.Version,
                                                    oordeel.Meldingen, plan ? &*plan : nullptr, ids, *bestand,
                                                    voortgang);
        });
    } catch (...) {
        // Cancellation comes through here too. Disposing before the rethrow means the working file
        // is gone by the time the caller sees the failure.
        bestand->Dispose();
        throw;
    }
    // Destroying the content disposes the working file when the last check fails.
    auto inhoud = std::make_unique<WerkbestandInhoud>(std::move(bestand), std::move(mappen), true);
    stand.ControleerOngewijzigd(pad, QStringLiteral(".zodx"));
    return inhoud;
}

std::unique_ptr<Stroom> UitwisselLezer::OpenBronbestand(const QString& pad)
{
    // The lambda names its return type because LeesBron takes its own from it; without it the
    // result would be a pointer to the derived stream.
    return LeesBron([&]() -> std::unique_ptr<Stroom> { return BestandsStroom::OpenVoorLezen(pad); });
}

BronLeesFoutException UitwisselLezer::NietLeesbaar(const Fout& fout, std::exception_ptr binnen)
{
    return BronLeesFoutException(BronLeesFoutException::NietLeesbaar,
                                 QStringLiteral("Kon het .zodx-bestand niet lezen: ") + fout.Bericht(), 0, 0,
                                 fout.Bericht(), std::move(binnen));
}

std::unique_ptr<Werkbestand> UitwisselLezer::MaakBestandsopslagOfLeesfout(const std::optional<QString>& werkRoot)
{
    return Werkbestand::MaakOfLeesfout([&] { return Werkbestand::InMap(werkRoot, MeldingDrempel); });
}

// A stream may say that it can seek and still not support a length, so that failure also counts as
// 0. Other failures pass to the caller.
qint64 UitwisselLezer::LengteOf(const Stroom& stroom)
{
    if (!stroom.KanZoeken())
        return 0;
    try {
        return stroom.Lengte();
    } catch (const NietOndersteundFout&) {
        return 0;
    }
}

// Returns a copy made under the lock, so the three counts belong together even when another read
// replaces them a moment later.
UitwisselLezer::Statistiek UitwisselLezer::LeesStatistiek() const
{
    std::lock_guard slot(m_statistiekSlot);
    return m_statistiek;
}

// Const because the reads are const; the mutex and the statistics are mutable for this reason.
// When reads overlap, the last one to store its counts wins.
void UitwisselLezer::OnthoudStatistiek(const Statistiek& statistiek) const
{
    std::lock_guard slot(m_statistiekSlot);
    m_statistiek = statistiek;
}

} // namespace Kern
