// The mapping step of a text file: its exploration, the options the user
// corrects, the column rows with their suggested field kinds and the date
// order. The preview and the final read are in ToewijzingVoorvertoning.cpp.

#include "ViewModels/Stappen/ToewijzingStap.h"

#include "ViewModels/Kit/Grens.h"
#include "ViewModels/Kit/RijenModel.h"
#include "ViewModels/Kit/Weergavetekst.h"
#include "ViewModels/Stappen/BronStap.h"
#include "ViewModels/Stappen/TekstDatumVolgordeWeergave.h"
#include "ViewModels/Stappen/TekstKolomWeergave.h"
#include "ViewModels/Stappen/VeldSoortKeuze.h"

#include "basis/BestandsStroom.h"
#include "basis/Fouten.h"
#include "textformats/TekstDatumVerkenner.h"
#include "textformats/TekstDatumWaarden.h"
#include "textformats/TekstRegelOntleder.h"
#include "textformats/TekstRegelStroom.h"
#include "textformats/TekstTijdWaarden.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringListModel>

#include <map>

namespace Wizard {

namespace {

// Explores a text file on a worker thread and turns the findings into rows a page can edit. A
// first exploration fills m_verkenning and sets the options from its proposals; the caller then
// rebuilds the columns and starts the preview. After that, a change of character set or delimiter
// explores the file again, and the continuation replaces m_verkenning, rebuilds the columns and
// previews in that order. The heading switch needs no new read and goes straight to the columns.
// Columns and date options are derived from the sample lines held in m_verkenning, and
// m_initialiseren keeps option changes made by the code from counting as the user's.
QChar ScheidingstekenVan(TekstScheidingstekenKeuze keuze)
{
    switch (keuze) {
    case TekstScheidingstekenKeuze::Puntkomma:
        return u';';
    case TekstScheidingstekenKeuze::Tab:
        return u'\t';
    // Fixed widths land here too and would come out as a comma, so callers rule that choice out
    // before they ask for a character.
    default:
        return u',';
    }
}

// Maps a proposed layout to one of the four choices. No proposal, a layout that is not delimited,
// and a delimiter the page has no choice for, such as '|', all end as fixed widths.
TekstScheidingstekenKeuze KeuzeVan(const std::optional<Kern::TekstIndeling>& indeling)
{
    const auto* gescheiden = indeling ? indeling->AlsGescheiden() : nullptr;
    if (!gescheiden)
        return TekstScheidingstekenKeuze::VasteBreedte;
    if (gescheiden->Scheidingsteken == u'\t')
        return TekstScheidingstekenKeuze::Tab;
    if (gescheiden->Scheidingsteken == u',')
        return TekstScheidingstekenKeuze::Komma;
    if (gescheiden->Scheidingsteken == u';')
        return TekstScheidingstekenKeuze::Puntkomma;
    return TekstScheidingstekenKeuze::VasteBreedte;
}

// The program's own errors carry their message as a QString; other exceptions have just the bytes
// of what(), which are decoded with the system's local encoding.
QString FoutBericht(const std::exception& fout)
{
    if (const auto* eigen = dynamic_cast<const Kern::Fout*>(&fout))
        return eigen->Bericht();
    return QString::fromLocal8Bit(fout.what());
}

// One field kind and the heading fragments that select it. The fragments are matched
// case-sensitively against a lowered heading, so they must be written in lower case.
struct Groep {
    Kern::TekstVeldSoort Soort;
    QStringList Woorden;
};

// The order decides overlapping words: "voornaam" before "naam", "tijdzone"
// before "tijd", "submap" before "map", "plaats" before "lat".
const std::vector<Groep>& KopGroepen()
{
    using S = Kern::TekstVeldSoort;
    // Built once, on first use. The first group with a match wins: "Birth time zone" contains both
    // "time zone" and "birth time" and becomes a time zone because that group stands earlier, and
    // "surname" is caught before the "name" inside it.
    static const std::vector<Groep> groepen {
        {S::Voornaam, {u"voornaam"_qs, u"first name"_qs, u"firstname"_qs, u"given name"_qs}},
        {S::Tussenvoegsels, {u"tussenvoegsel"_qs}},
        {S::Achternaam, {u"achternaam"_qs, u"last name"_qs, u"lastname"_qs, u"surname"_qs, u"family name"_qs}},
        {S::Naam, {u"volledige naam"_qs, u"full name"_qs, u"naam"_qs, u"name"_qs}},
        {S::Datum,
         {u"geboortedatum"_qs, u"birth date"_qs, u"birthdate"_qs, u"date of birth"_qs, u"dob"_qs, u"datum"_qs,
          u"date"_qs}},
        {S::Tijdzone,
         {u"tijdzone"_qs, u"time zone"_qs, u"timezone"_qs, u"utc offset"_qs, u"offset"_qs, u"zone"_qs}},
        {S::Tijd, {u"geboortetijd"_qs, u"birth time"_qs, u"birthtime"_qs, u"tijd"_qs, u"time"_qs}},
        {S::Plaats,
         {u"geboorteplaats"_qs, u"birth place"_qs, u"birthplace"_qs, u"plaats"_qs, u"stad"_qs, u"city"_qs,
          u"place"_qs, u"town"_qs}},
        {S::Land, {u"land"_qs, u"country"_qs}},
        {S::Submap, {u"submap"_qs, u"subfolder"_qs, u"sub-folder"_qs, u"sub folder"_qs}},
        {S::Map, {u"map"_qs, u"folder"_qs}},
        {S::Breedtegraad, {u"breedtegraad"_qs, u"breedte"_qs, u"latitude"_qs, u"lat"_qs}},
        {S::Lengtegraad,
         {u"lengtegraad"_qs, u"lengte"_qs, u"longitude"_qs, u"long"_qs, u"lon"_qs, u"lng"_qs}},
        {S::Notities, {u"notitie"_qs, u"note"_qs, u"opmerking"_qs, u"remark"_qs}},
    };
    return groepen;
}

} // namespace

ToewijzingStap::ToewijzingStap(WizardViewModel& wizard)
    : StapToestand(wizard)
    , m_kolommen(new RijenModel(this))
    , m_opties(new VeldSoortOpties(this))
    , m_datumOpties(new RijenModel(this))
    , m_meldingen(new QStringListModel(this))
{
    BevestigTekstToewijzingEnLeesInhoudAsync = [this] { return BevestigEnLees(); };
    // After a language change the option names are refilled first, then the rows are rebuilt,
    // because headings made up for unnamed columns and the date texts are also in the language.
    // The rebuild keeps the kinds already chosen.
    TekstenGewijzigd = [this] {
        VulVeldSoortOpties();
        HerbouwTekstKolommen();
        VulTekstMeldingen();
        Q_EMIT tekstPreviewSamenvattingChanged();
        Q_EMIT toewijzingTekensetToelichtingChanged();
    };
}

QAbstractItemModel* ToewijzingStap::tekstKolommen() const
{
    return m_kolommen;
}

QAbstractItemModel* ToewijzingStap::veldSoortOpties() const
{
    return m_opties;
}

QAbstractItemModel* ToewijzingStap::tekstDatumOpties() const
{
    return m_datumOpties;
}

QAbstractItemModel* ToewijzingStap::tekstMeldingen() const
{
    return m_meldingen;
}

QStringList ToewijzingStap::TekstMeldingen() const
{
    return m_meldingen->stringList();
}

// The presence of a path is what makes the text pipeline active. Replacing one path by another
// raises no signal; going from none to one, or back, does, and the flag is set first so that
// handlers see the new state.
void ToewijzingStap::ZetPad(std::optional<QString> pad)
{
    const bool wasActief = m_pad.has_value();
    m_pad = std::move(pad);
    m_wizard.bron()->TekstPijplijnActief = m_pad.has_value();
    if (wasActief != m_pad.has_value()) {
        // The mapping step joins or leaves the steps, and with it the numbering.
        Q_EMIT m_wizard.stapTitelChanged();
        Q_EMIT m_wizard.kanVooruitChanged();
    }
}

// ---- Opening and exploring -------------------------------------------------

std::unique_ptr<Kern::Stroom> ToewijzingStap::OpenTekstbestand(const QString& pad)
{
    // Builds the one error type that the callers treat as a read failure. The original exception
    // travels along as the inner one, so the cause is not lost.
    const auto leesFout = [](const QString& detail, std::exception_ptr binnen) {
        return Kern::BronLeesFoutException(Kern::BronLeesFoutException::NietLeesbaar,
                                           QStringLiteral("Kon het bestand niet lezen: ") + detail, 0, 0, detail,
                                           std::move(binnen));
    };
    const QFileInfo info(pad);
    // A path that does not exist passes this test on purpose: opening it below then reports the
    // failure with its own message.
    if (info.exists() && !info.isFile())
        throw leesFout(QStringLiteral("Dit is geen gewoon bestand."), nullptr)
            .MetUitleg(Kern::FoutReden::GeenGewoonBestand);
    try {
        return Kern::BestandsStroom::OpenVoorLezen(pad);
    } catch (const Kern::InOutFout& f) {
        throw leesFout(f.Bericht(), std::current_exception());
    } catch (const Kern::ToegangGeweigerdFout& f) {
        throw leesFout(f.Bericht(), std::current_exception());
    }
}

// Reads the stream twice from where it stands: once for the explorer, once for the raw lines. It
// is static and touches no member, so it can run on a worker. IsUtf8 and Scheidingsteken are left
// to the caller, since the first exploration takes them from the findings and a later one from the
// options.
ToewijzingStap::Verkenning ToewijzingStap::Verken(Kern::Stroom& stroom,
                                                  const std::optional<Kern::TekstVerkenOpties>& opties,
                                                  const Kern::AnnuleringsToken& token)
{
    const qint64 begin = stroom.Positie();
    Verkenning verkenning;
    verkenning.Resultaat = Kern::TekstBronVerkenner::VerkenStroom(&stroom, opties, BlokGrootte, GrootsteRegel, token);
    // The first non-blank lines, for columns of fixed widths: read here, with
    // the token, so that a rebuild of the columns never reads the file.
    stroom.ZetPositie(begin);
    for (const QString& regel :
         Kern::TekstRegelStroom::LeesRegels(&stroom, verkenning.Resultaat.Tekenset, BlokGrootte, GrootsteRegel, token)) {
        // Blank lines are skipped without counting, so leading empty lines do not use up the limit
        // on sample lines.
        if (regel.trimmed().isEmpty())
            continue;
        verkenning.Regels.append(regel);
        if (verkenning.Regels.size() >= Kern::TekstBronVerkenner::AantalVoorbeeldregels)
            break;
    }
    return verkenning;
}

Taak<Niets> ToewijzingStap::InitialiseerTekstPijplijnAsync(const QString& pad, Kern::AnnuleringsToken token)
{
    // Set before the worker starts, so the step already counts as active while the file is being
    // explored.
    ZetPad(pad);
    // A new file starts without a heading choice by the user, so its own proposal is followed
    // again.
    m_kopDoorGebruiker = false;
    auto werk = m_wizard.OpAchtergrond(
        [pad, token]() {
            EersteVerkenning uitkomst;
            uitkomst.Stand = Kern::BestandsStand::Van(pad);
            auto stroom = OpenTekstbestand(pad);
            uitkomst.Tekenset = Kern::TekstTekensetHerkenner::HerkenStroom(stroom.get(), BlokGrootte, token);
            // Recognising the character set has moved the stream, and Verken starts from the
            // current position; without this it would miss the beginning of the file.
            stroom->ZetPositie(0);
            uitkomst.Verkend = Verken(*stroom, std::nullopt, token);
            const auto& resultaat = uitkomst.Verkend.Resultaat;
            uitkomst.Verkend.IsUtf8 = resultaat.Tekenset == Kern::Tekenset::Utf8;
            // The recorded delimiter goes through the same KeuzeVan as the option set in the
            // continuation, so VerkenningPastBijKeuze finds the two equal right after the first
            // exploration. It stays empty when the choice is fixed widths.
            if (const auto keuze = KeuzeVan(resultaat.VoorgesteldeIndeling);
                keuze != TekstScheidingstekenKeuze::VasteBreedte)
                uitkomst.Verkend.Scheidingsteken = ScheidingstekenVan(keuze);
            return uitkomst;
        },
        token);
    return werk.Daarna(this, [this, token](const Taak<EersteVerkenning>& taak) {
        EersteVerkenning uitkomst;
        try {
            uitkomst = taak.Neem();
        } catch (const Kern::BronLeesFoutException&) {
            WisTekstPijplijn();
            throw;
        }
        // A cancellation that arrives after the worker has finished is caught here, before any
        // member is overwritten with the outcome.
        token.WerpAlsAangevraagd();
        m_detectie = uitkomst.Tekenset;
        m_stand = uitkomst.Stand;
        m_verkenning = std::move(uitkomst.Verkend);
        const auto& resultaat = m_verkenning->Resultaat;
        // The setters below are the same ones the page uses. While this flag is up they start no
        // new exploration, and the heading setter neither marks its value as the user's nor
        // rebuilds the columns.
        m_initialiseren = true;
        setTekstIsUtf8(resultaat.Tekenset == Kern::Tekenset::Utf8);
        ZetScheidingstekenKeuze(KeuzeVan(resultaat.VoorgesteldeIndeling));
        setTekstHeeftKopregel(resultaat.VoorgesteldeKopregel);
        m_initialiseren = false;
        // Raised regardless of the setters, which stay silent when a value is unchanged, while the
        // detection and the exploration behind these two properties are new.
        Q_EMIT toewijzingTekensetToelichtingChanged();
        Q_EMIT toewijzingScheidingstekenIsOnzekerChanged();
        VulVeldSoortOpties();
    });
}

// Shared by the option setters. It does nothing while the first exploration fills in the options
// or when there is no text file; otherwise the task is kept where the wizard holds its pending
// preview.
void ToewijzingStap::HerVerkenTekstbestand()
{
    if (m_initialiseren || !m_pad)
        return;
    m_wizard.LopendeVoorvertoning = HerVerkenTekstbestandAsync();
}

Taak<Niets> ToewijzingStap::HerVerkenTekstbestandAsync()
{
    if (!m_pad)
        return Taak<Niets>::Klaar({});
    // Without an operation from the wizard nothing is read, and the task returned is already
    // finished.
    std::shared_ptr<WizardViewModel::Bewerking> bewerking = m_wizard.StartBewerking(WizardBezigheid::Verkennen);
    if (!bewerking)
        return Taak<Niets>::Klaar({});
    Kern::TekstVerkenOpties opties;
    opties.Tekenset = HuidigeTekenset();
    // With fixed widths no delimiter is prescribed; the columns then come from the raw lines and
    // not from the explorer's split.
    if (m_keuze != TekstScheidingstekenKeuze::VasteBreedte)
        opties.Scheidingsteken = ScheidingstekenVan(m_keuze);
    // The path, options and token are copied into the worker, so it does not read members that the
    // page may change in the meantime.
    const QString pad = *m_pad;
    const auto token = bewerking->Token();
    auto werk = m_wizard.OpAchtergrond(
        [pad, opties, token, voor = VoorHerverkenning]() {
            if (voor)
                voor();
            auto stroom = OpenTekstbestand(pad);
            auto verkenning = Verken(*stroom, opties, token);
            verkenning.IsUtf8 = opties.Tekenset == Kern::Tekenset::Utf8;
            verkenning.Scheidingsteken = opties.Scheidingsteken;
            return verkenning;
        },
        token);
    return werk.Daarna(this, [this, bewerking](const Taak<Verkenning>& taak) {
        // Nothing that goes wrong here may pass unseen: no one awaits this task.
        Bewaakt([&] {
            // Settled before the result is taken, because the failure branches need it too: an
            // outcome or an error of an operation that has been overtaken must not touch the state
            // of the newer one.
            const bool huidig = m_wizard.IsHuidig(bewerking->Generatie());
            try {
                auto verkenning = taak.Neem();
                if (!huidig)
                    return;
                m_verkenning = std::move(verkenning);
                // The proposal for the heading row is followed until the user has set the switch.
                // The flag around the setter keeps this change from being taken for the user's and
                // from starting a preview of its own before the columns are rebuilt.
                if (!m_kopDoorGebruiker) {
                    m_initialiseren = true;
                    setTekstHeeftKopregel(m_verkenning->Resultaat.VoorgesteldeKopregel);
                    m_initialiseren = false;
                }
                Q_EMIT toewijzingTekensetToelichtingChanged();
                Q_EMIT toewijzingScheidingstekenIsOnzekerChanged();
                // The preview replaces this operation; it ends first all the same.
                bewerking->Dispose();
                HerbouwTekstKolommen();
                StartTekstPreview();
            } catch (const Kern::GeannuleerdFout&) {
            } catch (const Kern::BronLeesFoutException& fout) {
                if (huidig)
                    WijsTekstbestandAf(fout);
            } catch (const std::exception& fout) {
                if (huidig)
                    WijsTekstbestandAf(Kern::BronLeesFoutException(Kern::BronLeesFoutException::Onverwacht,
                                                                   FoutBericht(fout), 0, 0, FoutBericht(fout),
                                                                   std::current_exception()));
            }
            // After a successful run the operation has been disposed of once already, so Dispose
            // has to accept a second call.
            bewerking->Dispose();
        }, ToonHier());
    });
}

// Without an exploration there is nothing to contradict the options, so the answer is true. An
// exploration split on ';' does not fit the choice of a comma, but it does fit fixed widths, for
// which the character set alone counts.
bool ToewijzingStap::VerkenningPastBijKeuze() const
{
    if (!m_verkenning)
        return true;
    if (m_verkenning->IsUtf8 != m_isUtf8)
        return false;
    return m_keuze == TekstScheidingstekenKeuze::VasteBreedte
        || m_verkenning->Scheidingsteken == std::optional<QChar>(ScheidingstekenVan(m_keuze));
}

// ---- Options ---------------------------------------------------------------

void ToewijzingStap::setTekstIsUtf8(bool utf8)
{
    VanuitQml([&] {
        if (utf8 == m_isUtf8)
            return;
        // The columns still show the old decoding at this point; they follow when the
        // re-exploration ends.
        m_isUtf8 = utf8;
        Q_EMIT tekstIsUtf8Changed();
        Q_EMIT toewijzingTekensetToelichtingChanged();
        HerVerkenTekstbestand();
    }, ToonHier());
}

void ToewijzingStap::setTekstIsWindows1252(bool windows1252)
{
    VanuitQml([&] {
        // This property is the inverse of tekstIsUtf8 and has no field of its own. A false is
        // ignored; switching to UTF-8 goes through the other setter.
        if (windows1252)
            setTekstIsUtf8(false);
    }, ToonHier());
}

void ToewijzingStap::ZetScheidingstekenKeuze(TekstScheidingstekenKeuze keuze)
{
    // An unchanged choice must stop here, or setting the same value again would read the file
    // again.
    if (keuze == m_keuze)
        return;
    m_keuze = keuze;
    Q_EMIT tekstScheidingstekenKeuzeChanged();
    Q_EMIT toewijzingScheidingstekenIsOnzekerChanged();
    HerVerkenTekstbestand();
}

void ToewijzingStap::setTekstScheidingstekenKeuze(int keuze)
{
    VanuitQml([&] {
        // The number comes from the page, so it is checked before the cast: -1 or 4 is ignored and
        // the current choice stays.
        if (keuze < 0 || keuze > static_cast<int>(TekstScheidingstekenKeuze::VasteBreedte))
            return;
        ZetScheidingstekenKeuze(static_cast<TekstScheidingstekenKeuze>(keuze));
    }, ToonHier());
}

void ToewijzingStap::setTekstScheidingIsKomma(bool aan)
{
    VanuitQml([&] {
        // Reacts to true alone, as do the three setters after it. Switching one choice off says
        // nothing about which one replaces it; that arrives through the setter of the new choice.
        if (aan)
            ZetScheidingstekenKeuze(TekstScheidingstekenKeuze::Komma);
    }, ToonHier());
}

void ToewijzingStap::setTekstScheidingIsPuntkomma(bool aan)
{
    VanuitQml([&] {
        if (aan)
            ZetScheidingstekenKeuze(TekstScheidingstekenKeuze::Puntkomma);
    }, ToonHier());
}

void ToewijzingStap::setTekstScheidingIsTab(bool aan)
{
    VanuitQml([&] {
        if (aan)
            ZetScheidingstekenKeuze(TekstScheidingstekenKeuze::Tab);
    }, ToonHier());
}

void ToewijzingStap::setTekstScheidingIsVasteBreedte(bool aan)
{
    VanuitQml([&] {
        if (aan)
            ZetScheidingstekenKeuze(TekstScheidingstekenKeuze::VasteBreedte);
    }, ToonHier());
}

void ToewijzingStap::setTekstVasteBreedteInvoer(const QString& invoer)
{
    VanuitQml([&] {
        if (invoer == m_breedteInvoer)
            return;
        m_breedteInvoer = invoer;
        Q_EMIT tekstVasteBreedteInvoerChanged();
        // With a delimiter chosen, the widths are just kept for later: they play no part in the
        // split, and choosing fixed widths starts an exploration anyway.
        if (m_keuze == TekstScheidingstekenKeuze::VasteBreedte)
            HerVerkenTekstbestand();
    }, ToonHier());
}

void ToewijzingStap::setTekstHeeftKopregel(bool kopregel)
{
    VanuitQml([&] {
        if (kopregel == m_heeftKopregel)
            return;
        m_heeftKopregel = kopregel;
        Q_EMIT tekstHeeftKopregelChanged();
        // Returning before the next line is what keeps a proposed value from being recorded as the
        // user's own choice.
        if (m_initialiseren)
            return;
        m_kopDoorGebruiker = true;
        if (!m_pad)
            return;
        // The heading row does not alter how lines are split, so the samples at hand are enough
        // and the file is not explored again.
        HerbouwTekstKolommen();
        StartTekstPreview();
    }, ToonHier());
}

Kern::Tekenset ToewijzingStap::HuidigeTekenset() const
{
    return m_isUtf8 ? Kern::Tekenset::Utf8 : Kern::Tekenset::Windows1252;
}

QString ToewijzingStap::TekensetNaam(bool isUtf8) const
{
    return isUtf8 ? m_wizard.Teksten().ToewijzingTekensetUtf8() : m_wizard.Teksten().ToewijzingTekensetWindows1252();
}

// Compares the detection of the first exploration, which a re-exploration leaves alone, with the
// option as it stands. If UTF-8 was recognised and the user picked Windows-1252, the text names
// both; if they agree, it tells whether the detection was certain or an assumption. Empty before
// any detection.
QString ToewijzingStap::toewijzingTekensetToelichting() const
{
    if (!m_detectie)
        return {};
    const bool herkend = m_detectie->Tekenset == Kern::Tekenset::Utf8;
    const auto& t = m_wizard.Teksten();
    if (herkend != m_isUtf8)
        return t.ToewijzingTekensetHandmatig(TekensetNaam(herkend), TekensetNaam(m_isUtf8));
    return m_detectie->IsAanname ? t.ToewijzingTekensetAanname(TekensetNaam(herkend))
                                 : t.ToewijzingTekensetZeker(TekensetNaam(herkend));
}

// A fixed-width layout is entered by the user, so doubt about the explorer's proposal matters just
// while a delimiter is chosen.
bool ToewijzingStap::toewijzingScheidingstekenIsOnzeker() const
{
    return m_keuze != TekstScheidingstekenKeuze::VasteBreedte && m_verkenning
        && !m_verkenning->Resultaat.IndelingIsZeker;
}

// Splits on commas, semicolons and spaces and reads each piece as a number in the default locale.
// "10, 20;5" gives 10, 20 and 5. One piece that is no number or is below 1 rejects the whole
// input, so no partial layout results; input without any number gives no value either.
std::optional<std::vector<int>> ToewijzingStap::OntleedKolombreedtes(const QString& invoer)
{
    static const QRegularExpression scheiding(QStringLiteral("[,; ]"));
    std::vector<int> breedtes;
    const QLocale cultuur;
    for (const QString& stuk : invoer.split(scheiding, Qt::SkipEmptyParts)) {
        const QString getal = stuk.trimmed();
        if (getal.isEmpty())
            continue;
        bool ok = false;
        const int breedte = cultuur.toInt(getal, &ok);
        if (!ok || breedte < 1)
            return std::nullopt;
        breedtes.push_back(breedte);
    }
    if (breedtes.empty())
        return std::nullopt;
    return breedtes;
}

// ---- Columns ---------------------------------------------------------------

std::vector<QStringList> ToewijzingStap::BerekenVoorbeeldregels() const
{
    // Delimited samples were split by the explorer and are returned as they are. For fixed widths
    // the kept raw lines are split here with the widths typed so far, and unusable widths give no
    // rows and therefore no columns.
    if (!m_pad || !m_verkenning)
        return {};
    if (m_keuze != TekstScheidingstekenKeuze::VasteBreedte)
        return m_verkenning->Resultaat.Voorbeeldregels;
    const auto breedtes = OntleedKolombreedtes(m_breedteInvoer);
    if (!breedtes)
        return {};
    const Kern::TekstIndeling indeling(Kern::TekstIndeling::VasteBreedte {*breedtes});
    std::vector<QStringList> rijen;
    for (const QString& regel : m_verkenning->Regels)
        rijen.push_back(Kern::TekstRegelOntleder::Ontleed(regel, indeling));
    return rijen;
}

// The sample rows without the heading row. The first row is removed from a local copy, so the
// stored exploration keeps it for when the switch is turned off again.
std::vector<QStringList> ToewijzingStap::BerekenDataRijen() const
{
    auto rijen = BerekenVoorbeeldregels();
    if (m_heeftKopregel && !rijen.empty())
        rijen.erase(rijen.begin());
    return rijen;
}

void ToewijzingStap::VulVeldSoortOpties()
{
    std::vector<VeldSoortKeuze> keuzes;
    // Walks the enumeration by number, so Negeren and Notities must remain its first and last
    // values with no gaps between them; a kind placed outside that range would not be offered.
    for (int s = static_cast<int>(Kern::TekstVeldSoort::Negeren); s <= static_cast<int>(Kern::TekstVeldSoort::Notities);
         ++s) {
        const auto soort = static_cast<Kern::TekstVeldSoort>(s);
        keuzes.push_back({soort, m_wizard.Teksten().TekstVeldSoortNaam(soort)});
    }
    m_opties->Vervang(std::move(keuzes));
    // The rows show their choice by the options' names.
    for (QObject* rij : m_kolommen->Rijen())
        Q_EMIT static_cast<TekstKolomWeergave*>(rij)->gekozenOptieChanged();
}

// A plain substring test that does not fold case, so the caller lowers the text first.
bool ToewijzingStap::Bevat(const QString& tekst, const QStringList& woorden)
{
    for (const QString& woord : woorden)
        if (tekst.contains(woord, Qt::CaseSensitive))
            return true;
    return false;
}

// A known word in the heading decides at once, whatever the values are. Otherwise the filled
// values decide: they must all read as dates, or else all as times, and a single one that does not
// fit leaves the column ignored.
Kern::TekstVeldSoort ToewijzingStap::SuggestVeldSoort(const std::optional<QString>& kop, const QStringList& waarden)
{
    // Headings and values are judged by their start: a heading, a date or a
    // clock time is never longer, and this runs on the UI thread, where a cell
    // of megabytes searched whole held it for a second.
    const QStringView kopBegin = kop ? Kern::TekstBronVerkenner::Steekproef(*kop) : QStringView();
    if (!kopBegin.isEmpty()) {
        // Lowered without regard to the user's language, so that "I" stays "i".
        const QString laag = QLocale::c().toLower(kopBegin.toString());
        for (const auto& groep : KopGroepen())
            if (Bevat(laag, groep.Woorden))
                return groep.Soort;
    }
    // These are views into the strings of waarden, not copies, so they are valid no longer than
    // that list.
    std::vector<QStringView> gevuld;
    for (const QString& waarde : waarden)
        if (const QStringView begin = Kern::TekstBronVerkenner::Steekproef(waarde); !begin.isEmpty())
            gevuld.push_back(begin);
    // Needed because std::all_of is true for an empty range: a column without values would
    // otherwise be suggested as a date.
    if (gevuld.empty())
        return Kern::TekstVeldSoort::Negeren;
    const bool alleDatums = std::all_of(gevuld.cbegin(), gevuld.cend(), [](QStringView w) {
        Kern::DatumTijd datum;
        return Kern::TekstDatumWaarden::Probeer(w, std::nullopt, datum);
    });
    if (alleDatums)
        return Kern::TekstVeldSoort::Datum;
    const bool alleTijden = std::all_of(gevuld.cbegin(), gevuld.cend(), [](QStringView w) {
        Kern::Duur tijd;
        return Kern::TekstTijdWaarden::Probeer(w, tijd);
    });
    return alleTijden ? Kern::TekstVeldSoort::Tijd : Kern::TekstVeldSoort::Negeren;
}

void ToewijzingStap::HerbouwTekstKolommen()
{
    // Kinds and reversed signs are carried over by column position, not by heading, so choices
    // survive a new split or a change of the heading switch. A suggestion is made just for
    // positions that had no row before.
    std::map<int, std::pair<Kern::TekstVeldSoort, bool>> onthouden;
    for (QObject* object : m_kolommen->Rijen()) {
        auto* rij = static_cast<TekstKolomWeergave*>(object);
        onthouden[rij->kolomIndex()] = {rij->Soort(), rij->omkerenTeken()};
        // The old rows must no longer start previews once their replacement has begun.
        rij->disconnect(this);
    }

    const auto rijen = BerekenVoorbeeldregels();
    qsizetype aantalKolommen = 0;
    // The widest sample row sets the number of columns. Rows of 3, 5 and 4 fields give five
    // columns, and the shorter rows show empty values in the last ones.
    for (const auto& rij : rijen)
        aantalKolommen = std::max(aantalKolommen, rij.size());
    const QStringList* kopRij = rijen.empty() ? nullptr : &rijen.front();
    const auto dataBegin = m_heeftKopregel && !rijen.empty() ? rijen.begin() + 1 : rijen.begin();
    // At most ten data rows are used. With a heading and 6 sample rows, dataBegin skips one and
    // the other 5 are taken; without sample rows the count is 0.
    const auto dataAantal = std::min<std::ptrdiff_t>(rijen.end() - dataBegin, 10);

    std::vector<std::unique_ptr<QObject>> nieuw;
    for (qsizetype i = 0; i < aantalKolommen; ++i) {
        QStringList waarden;
        for (auto it = dataBegin; it != dataBegin + dataAantal; ++it)
            waarden.append(i < it->size() ? it->at(i) : QString());
        // An empty heading cell gets a numbered name for display, counted from 1, but the
        // suggestion below receives no heading at all, so the words of that made-up name cannot
        // influence the kind.
        const QString kopTekst = m_heeftKopregel && kopRij && i < kopRij->size() ? kopRij->at(i).trimmed() : QString();
        const QString kop = kopTekst.isEmpty()
            ? m_wizard.Teksten().ToewijzingKolomZonderKop(static_cast<qint32>(i + 1))
            : kopTekst;
        const int index = static_cast<int>(i);
        Kern::TekstVeldSoort soort;
        bool omkeren = false;
        if (auto gevonden = onthouden.find(index); gevonden != onthouden.end()) {
            soort = gevonden->second.first;
            omkeren = gevonden->second.second;
        } else {
            soort = SuggestVeldSoort(kopTekst.isEmpty() ? std::nullopt : std::optional<QString>(kopTekst), waarden);
        }
        // The kind is suggested from the whole values; the page shows them shortened.
        QStringList getoond;
        for (const QString& waarde : waarden)
            getoond.append(Weergavetekst(waarde));
        auto rij = std::make_unique<TekstKolomWeergave>(index, Weergavetekst(kop), getoond, m_opties, soort, omkeren);
        rij->Toon = ToonHier();
        // One preview per change: a kind change raises three notifications,
        // and they all describe the same new mapping.
        connect(rij.get(), &TekstKolomWeergave::soortChanged, this, [this] { StartTekstPreview(); });
        connect(rij.get(), &TekstKolomWeergave::omkerenTekenChanged, this, [this] { StartTekstPreview(); });
        nieuw.push_back(std::move(rij));
    }
    m_kolommen->Vervang(std::move(nieuw));
    // Must come after the replacement, because the date order is worked out from the new rows and
    // their kinds.
    VerversTekstDatumOpties();
}

// ---- Date order ------------------------------------------------------------

void ToewijzingStap::ZetDatumMoetBevestigd(bool moet)
{
    if (moet == m_datumMoetBevestigd)
        return;
    m_datumMoetBevestigd = moet;
    Q_EMIT tekstDatumVolgordeMoetBevestigdChanged();
}

void ToewijzingStap::ZetDatumToelichting(const QString& tekst)
{
    if (tekst == m_datumToelichting)
        return;
    m_datumToelichting = tekst;
    Q_EMIT tekstDatumToelichtingChanged();
}

// Rebuilds the date options from nothing: the old ones are disconnected and removed and the notice
// is cleared, so every early return below leaves a state in which no order is asked for.
void ToewijzingStap::VerversTekstDatumOpties()
{
    for (QObject* optie : m_datumOpties->Rijen())
        optie->disconnect(this);
    m_datumOpties->Vervang({});
    ZetDatumMoetBevestigd(false);
    ZetDatumToelichting(QString());

    const TekstKolomWeergave* datumKolom = nullptr;
    for (QObject* object : m_kolommen->Rijen()) {
        auto* rij = static_cast<TekstKolomWeergave*>(object);
        if (rij->Soort() == Kern::TekstVeldSoort::Datum) {
            datumKolom = rij;
            // The first date column decides; further ones are not examined.
            break;
        }
    }
    if (!datumKolom) {
        // Without a date column an earlier choice has no meaning and is dropped, so that it does
        // not come back when another column becomes the date.
        m_datumVolgorde.reset();
        return;
    }
    std::vector<QString> waarden;
    const auto dataRijen = BerekenDataRijen();
    const int index = datumKolom->kolomIndex();
    // Looks at no more than 20 data rows. A row too short to reach the column counts as an empty
    // value.
    for (std::size_t r = 0; r < dataRijen.size() && r < 20; ++r)
        waarden.push_back(index < dataRijen[r].size() ? dataRijen[r].at(index) : QString());
    const auto verkenning = Kern::TekstDatumVerkenner::Verken(Kern::Reeks<QString>::VanLijst(std::move(waarden)));
    if (!verkenning.MoetBevestigen) {
        m_datumVolgorde.reset();
        return;
    }
    const auto& t = m_wizard.Teksten();
    ZetDatumMoetBevestigd(true);
    ZetDatumToelichting(verkenning.Zekerheid == Kern::TekstDatumZekerheid::EenVolgordeOvergebleven
                            ? t.ToewijzingDatumEenOvergebleven()
                            : t.ToewijzingDatumNietTeBepalen());
    // An order chosen earlier survives a rebuild as long as it is still among the proposals;
    // otherwise the explorer's own proposal takes its place. This is settled before the options
    // are built, since each one compares itself with it.
    const bool gekozenVoorgesteld = m_datumVolgorde
        && std::any_of(verkenning.Voorstellen.cbegin(), verkenning.Voorstellen.cend(),
                       [this](const auto& voorstel) { return voorstel.Volgorde == *m_datumVolgorde; });
    if (!gekozenVoorgesteld)
        m_datumVolgorde = verkenning.VoorgesteldeVolgorde;

    const QLocale cultuur = t.Cultuur();
    std::vector<std::unique_ptr<QObject>> opties;
    for (const auto& voorstel : verkenning.Voorstellen) {
        QStringList delen;
        for (const auto& voorbeeld : voorstel.Voorbeelden) {
            // Blank samples are left out and do not count towards the three examples shown per
            // order.
            if (voorbeeld.RuweWaarde.trimmed().isEmpty())
                continue;
            QString deel = u"'"_qs + Weergavetekst(voorbeeld.RuweWaarde) + u"' \u2192 "_qs;
            // Shows how this order reads the raw text, with the month written out in the interface
            // language. Under a day-first order '03-04-2021' would appear as 3 April 2021; a value
            // the order cannot read gets a fixed text instead.
            if (voorbeeld.Geinterpreteerd) {
                const auto& d = *voorbeeld.Geinterpreteerd;
                deel += cultuur.toString(QDate(d.Jaar(), d.Maand(), d.Dag()), u"d MMMM yyyy"_qs);
            } else {
                deel += t.ToewijzingDatumOnleesbaar();
            }
            delen.append(deel);
            if (delen.size() == 3)
                break;
        }
        auto optie = std::make_unique<TekstDatumVolgordeWeergave>(
            voorstel.Volgorde, t.ToewijzingDatumVolgordeNaam(voorstel.Volgorde), delen.join(u"  \u00B7  "_qs),
            voorstel.Volgorde == *m_datumVolgorde);
        optie->Toon = ToonHier();
        auto* afzender = optie.get();
        // Connected after construction, so the initial selection does not count as a choice. The
        // captured pointer is also the sender, so the connection ends together with the option it
        // points to.
        connect(afzender, &TekstDatumVolgordeWeergave::isGekozenChanged, this,
                [this, afzender] { OpTekstDatumOptieGewijzigd(afzender); });
        opties.push_back(std::move(optie));
    }
    m_datumOpties->Vervang(std::move(opties));
}

void ToewijzingStap::OpTekstDatumOptieGewijzigd(QObject* afzender)
{
    auto* optie = static_cast<TekstDatumVolgordeWeergave*>(afzender);
    // Switching the other options off below raises their change signal and leads back to this
    // method; those calls end here, so one choice starts one preview. It also means that switching
    // an option off does not clear the stored order.
    if (!optie->isGekozen())
        return;
    m_datumVolgorde = optie->Volgorde();
    for (QObject* ander : m_datumOpties->Rijen())
        if (ander != optie)
            static_cast<TekstDatumVolgordeWeergave*>(ander)->setIsGekozen(false);
    StartTekstPreview();
}

} // namespace Wizard
