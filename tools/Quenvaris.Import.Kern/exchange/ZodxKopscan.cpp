/*
 * Runs once through a ZODX file as JSON tokens and notes its root members, the start and length of
 * its two main arrays, its largest record and whether large ids occur, without storing a record.
 * Scan puts the pre-processing stream over the source and the token reader over that, and passes
 * each token to Scanner, which fills the ZodxKop. Scanner keeps one Niveau per depth and derives
 * the place of a container from its parent's place and its own name, so it depends on tokens
 * arriving in document order. JSON faults and repeated names are held until the stream is drained,
 * so that the refusals keep their order of precedence. Skelet turns the result back into a small
 * document.
 */
#include "exchange/ZodxKopscan.h"

#include "basis/Fouten.h"
#include "basis/JsonFout.h"
#include "basis/JsonSchrijver.h"
#include "basis/JsonStroomLezer.h"
#include "exchange/ZodxGetalTekst.h"
#include "exchange/ZodxGroteGetallen.h"
#include "exchange/ZodxVoorbewerkteStroom.h"
#include "model/BronGrenzen.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>

#include <exception>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Kern {

namespace {

    using Plek = ZodxKopscan::Plek;

    // Bytes per step when Scan drains the rest of the stream; cancellation is checked once per
    // step.
    constexpr qsizetype Afvoerstuk = 65'536;

    const QString Leesfout = QStringLiteral("Kon het .zodx-bestand niet lezen: ");

    QString NaarTekst(std::string_view naam)
    {
        return QString::fromUtf8(naam.data(), static_cast<qsizetype>(naam.size()));
    }

    // The comparison is exact, case included. Other root members keep only the kind of their
    // value.
    bool IsHeaderNaam(std::string_view naam)
    {
        return naam == "format" || naam == "version" || naam == "generator" || naam == "generatedAt";
    }

    // The member names of one open object, kept as bytes side by side so that
    // adding one allocates nothing once the object's first names have set the
    // capacity. Objects seldom hold more than a few members, so a list is
    // searched until it grows.
    class NaamSet {
    public:
        // Adds `naam` and makes it the last one; false when the object has it.
        bool VoegToe(std::string_view naam)
        {
            // From the 34th name on the set finds repeats and m_bytes holds just the newest name,
            // so Laatste works the same in both modes.
            if (!m_groot.empty()) {
                m_bytes.assign(naam);
                m_laatste = {0, naam.size()};
                return m_groot.emplace(naam).second;
            }
            for (const auto& [begin, lengte] : m_klein) {
                // Names of one length mostly differ in their first byte.
                if (lengte == naam.size() && (lengte == 0 || m_bytes[begin] == naam[0])
                    && std::memcmp(m_bytes.data() + begin, naam.data(), lengte) == 0) {
                    // The earlier copy has the same bytes, so it can serve as the last name and
                    // nothing is appended.
                    m_laatste = {begin, lengte};
                    return false;
                }
            }
            // The start is taken before the append: after "id" and "charts" the bytes are
            // "idcharts" and the entries {0, 2} and {2, 6}.
            m_laatste = {m_bytes.size(), naam.size()};
            m_bytes.append(naam);
            m_klein.push_back(m_laatste);
            // The 33rd name moves them all to the set. The bytes stay until the next call, because
            // m_laatste still points into them.
            if (m_klein.size() > 32) {
                for (const auto& [begin, lengte] : m_klein)
                    m_groot.emplace(m_bytes.data() + begin, lengte);
                m_klein.clear();
            }
            return true;
        }
        // The name added last.
        std::string_view Laatste() const noexcept { return {m_bytes.data() + m_laatste.first, m_laatste.second}; }
        // Clearing keeps the capacity of the bytes and the list for the next object at this depth.
        // An empty m_groot switches back to searching the list.
        void Leeg()
        {
            m_bytes.clear();
            m_klein.clear();
            m_laatste = {};
            if (!m_groot.empty())
                m_groot = {};
        }

    private:
        std::string m_bytes;
        // Where each name lies in m_bytes.
        std::vector<std::pair<size_t, size_t>> m_klein;
        // A position and not a view, since an append may move the bytes.
        std::pair<size_t, size_t> m_laatste;
        std::unordered_set<std::string> m_groot;
    };

    // The state of the container open at one depth. The next container at that depth reuses it, so
    // Start has to overwrite whatever an earlier one left that is still read.
    struct Niveau {
        Plek plek = Plek::Overig;
        bool object = false;
        // The member whose value is open at the next level; only in an object.
        NaamSet namen;
        // The first name this object repeated, held here until the object closes.
        std::optional<std::string> herhaald;
    };

    class Scanner {
    public:
        // The levels are indexed by token depth without a bounds check, so the vector has to cover
        // the deepest token the reader lets through. It never grows, which keeps references to a
        // level valid.
        Scanner(ZodxKop& kop, const AnnuleringsToken& annulering)
            : m_kop(kop)
            , m_annulering(annulering)
            , m_niveaus(static_cast<size_t>(JsonTokenizer::MaximaleDiepte) + 2)
        {
        }

        bool Token(const JsonToken& token, qint64 offset)
        {
            if (++m_tokens % 4096 == 0)
                m_annulering.WerpAlsAangevraagd();
            // The root has depth 0, and names and values lie one deeper than their container. In
            // {"subjects":[{"id":7}]} the name "subjects" and its array have depth 1, the record
            // 2, and "id" and 7 depth 3.
            const int d = token.diepte;
            switch (token.soort) {
            case JsonTokenSoort::BeginObject:
            case JsonTokenSoort::BeginLijst:
                Start(token, d, offset);
                break;
            case JsonTokenSoort::Naam:
                Omvang(token);
                NaamStap(token, d);
                break;
            case JsonTokenSoort::EindObject:
            case JsonTokenSoort::EindLijst:
                Einde(token, d, offset);
                break;
            case JsonTokenSoort::Tekst:
                Omvang(token);
                // Deeper strings count for their size alone; depth 1 holds root members and depth
                // 2 can hold elements of the two arrays.
                if (d <= 2)
                    Waarde(token, d);
                break;
            case JsonTokenSoort::Getal:
                Omvang(token);
                // Ids and sequences also lie deeper, so a number there is passed on when its
                // parent can hold one. The depth test must come first: a bare number as root has
                // depth 0, and d - 1 would be no index.
                if (d <= 2 || IsIdPlek(m_niveaus[static_cast<size_t>(d - 1)].plek))
                    Waarde(token, d);
                break;
            default:
                if (d <= 2)
                    Waarde(token, d);
                break;
            }
            return true;
        }

        const std::optional<std::string>& Herhaald() const noexcept { return m_herhaald; }

    private:
        void Omvang(const JsonToken& token)
        {
            // Taken from the raw token, before unescaping. Whole records enter the same maximum in
            // Einde.
            m_kop.GrootsteOmvang = std::max<qint64>(m_kop.GrootsteOmvang, token.ruw.size());
        }

        // Names are compared after unescaping, in UTF-8.
        std::string_view Naam(const JsonToken& token)
        {
            if (!token.escapes) {
                const auto inhoud = token.Inhoud();
                return {inhoud.data(), static_cast<size_t>(inhoud.size())};
            }
            m_ontsnapt = token.Tekst().toStdString();
            return m_ontsnapt;
        }

        void NaamStap(const JsonToken& token, int d)
        {
            const std::string_view naam = Naam(token);
            auto& object = m_niveaus[static_cast<size_t>(d - 1)];
            // Adding the name also makes it the one that NaamOp gives for the value that follows.
            // A repeat is only noted, because a refusal of higher rank may still turn up.
            if (!object.namen.VoegToe(naam) && !object.herhaald)
                object.herhaald = std::string(naam);
        }

        // A value at level `d` has a name when the level above is an object.
        bool HeeftNaam(int d) const { return d > 0 && m_niveaus[static_cast<size_t>(d - 1)].object; }
        // The name of the value at level `d`, when it has one.
        std::string_view NaamOp(int d) const { return m_niveaus[static_cast<size_t>(d - 1)].namen.Laatste(); }

        bool IsRecord(int d) const
        {
            // The depth test guards the lookup: at other depths level 1 may be left over from a
            // closed container or lie further up.
            return d == 2 && (m_niveaus[1].plek == Plek::Mappen || m_niveaus[1].plek == Plek::Subjects);
        }

        void Tel()
        {
            // Call this only when IsRecord holds, since whatever is not a folder is counted as a
            // subject.
            if (m_niveaus[1].plek == Plek::Mappen)
                ++m_kop.AantalMappen;
            else
                ++m_kop.AantalSubjects;
        }

        void Start(const JsonToken& token, int d, qint64 offset)
        {
            const bool object = token.soort == JsonTokenSoort::BeginObject;
            auto& niveau = m_niveaus[static_cast<size_t>(d)];
            // The root has no level above it. A root list gets Plek::Wortel too, which is why the
            // branches below also ask for a name.
            if (d == 0) {
                niveau.plek = Plek::Wortel;
                m_kop.WortelIsObject = object;
            } else {
                const Plek ouder = m_niveaus[static_cast<size_t>(d - 1)].plek;
                const bool heeftNaam = HeeftNaam(d);
                const std::string_view naam = heeftNaam ? NaamOp(d) : std::string_view();
                // A container gets a place only if its parent, its kind and, where needed, its
                // name fit. "charts" directly under the root, or "subjects" with an object as
                // value, stays Overig, and so does everything inside it, as no branch accepts
                // Overig as parent.
                Plek plek = Plek::Overig;
                if (ouder == Plek::Wortel && !object && heeftNaam && naam == "folders")
                    plek = Plek::Mappen;
                else if (ouder == Plek::Wortel && !object && heeftNaam && naam == "subjects")
                    plek = Plek::Subjects;
                else if (ouder == Plek::Mappen && object)
                    plek = Plek::Map;
                else if (ouder == Plek::Subjects && object)
                    plek = Plek::Subject;
                else if (ouder == Plek::Subject && !object && heeftNaam && naam == "charts")
                    plek = Plek::Kaarten;
                else if (ouder == Plek::Kaarten && object)
                    plek = Plek::Kaart;
                else if (ouder == Plek::Kaart && !object && heeftNaam && naam == "parents")
                    plek = Plek::Ouders;
                else if (ouder == Plek::Ouders && object)
                    plek = Plek::Ouder;
                niveau.plek = plek;
                // A second "subjects" array would replace the offset and add to the count, but
                // Scan refuses such a file for its repeated name.
                if (plek == Plek::Mappen)
                    m_kop.MappenBegin = offset;
                else if (plek == Plek::Subjects)
                    m_kop.SubjectsBegin = offset;
                // One start is enough, because records lie at depth 2 and cannot nest.
                if (IsRecord(d))
                    m_recordBegin = offset;
                // Containers are listed when they open and scalars in Waarde, which keeps the root
                // members in document order.
                if (d == 1 && ouder == Plek::Wortel && heeftNaam)
                    m_kop.WortelLeden.push_back({NaarTekst(naam), std::nullopt, token.soort});
            }
            niveau.object = object;
            // A list may keep old names: HeeftNaam is false below it, and Einde looks at repeats
            // for objects only.
            if (object) {
                niveau.namen.Leeg();
                niveau.herhaald.reset();
            }
        }

        void Einde(const JsonToken& token, int d, qint64 offset)
        {
            auto& niveau = m_niveaus[static_cast<size_t>(d)];
            // The first object to close with a repeat decides. {"a":1,"a":{"b":1,"b":2}} reports
            // "b", since the inner object closes before the root.
            if (token.soort == JsonTokenSoort::EindObject && niveau.herhaald && !m_herhaald)
                m_herhaald = niveau.herhaald;
            if (IsRecord(d)) {
                // The offset is that of the closing bracket, hence the extra one: {"id":1} from
                // 100 to 107 measures 107 + 1 - 100 = 8 bytes.
                m_kop.GrootsteOmvang = std::max(m_kop.GrootsteOmvang, offset + 1 - m_recordBegin);
                Tel();
            }
        }

        // A place whose members may hold an id or a sequence.
        static bool IsIdPlek(Plek plek)
        {
            return plek == Plek::Map || plek == Plek::Subject || plek == Plek::Kaart || plek == Plek::Ouder;
        }

        // Only the root's members, the records and the numbers of the places
        // above count; the caller passes nothing deeper.
        void Waarde(const JsonToken& token, int d)
        {
            if (d == 1 && m_niveaus[0].plek == Plek::Wortel && HeeftNaam(d)) {
                const std::string_view naam = NaamOp(d);
                std::optional<QString> tekst;
                if (IsHeaderNaam(naam)) {
                    // Text is unescaped and written again as a JSON literal, and other scalars
                    // keep their raw form, so Skelet can insert either one unchanged.
                    if (token.soort == JsonTokenSoort::Tekst) {
                        JsonSchrijver schrijver;
                        schrijver.Tekst(token.Tekst());
                        tekst = QString::fromUtf8(schrijver.Uitvoer());
                    } else {
                        tekst = QString::fromUtf8(token.ruw);
                    }
                }
                m_kop.WortelLeden.push_back({NaarTekst(naam), std::move(tekst), token.soort});
            }
            // Once set, the flag skips this block, so a later small number cannot clear it.
            if (d >= 2 && token.soort == JsonTokenSoort::Getal && !m_kop.HeeftGroteGetallen && HeeftNaam(d)) {
                const Plek ouder = m_niveaus[static_cast<size_t>(d - 1)].plek;
                const std::string_view naam = NaamOp(d);
                // The same name counts in one place and not in another: "sequence" matters in a
                // chart or a parent, not in a subject. A subject id of 5000000000 sets the flag,
                // the same number in an unlisted member does not.
                const bool telt = ((ouder == Plek::Map) && (naam == "id" || naam == "parentId"))
                    || ((ouder == Plek::Subject) && (naam == "id" || naam == "folderId"))
                    || ((ouder == Plek::Kaart) && naam == "sequence")
                    || ((ouder == Plek::Ouder) && (naam == "subject" || naam == "sequence"));
                if (telt)
                    m_kop.HeeftGroteGetallen = ZodxKopscan::IsGrootGetal(token.ruw);
            }
            // Scalar elements are counted here and containers when they close, so [1,{}] under
            // "folders" counts as two.
            if (IsRecord(d))
                Tel();
        }

        ZodxKop& m_kop;
        const AnnuleringsToken& m_annulering;
        std::vector<Niveau> m_niveaus;
        std::optional<std::string> m_herhaald;
        // Holds the bytes behind the view that Naam returns for an escaped name; the next escaped
        // name overwrites them.
        std::string m_ontsnapt;
        qint64 m_recordBegin = 0;
        quint64 m_tokens = 0;
    };

} // namespace

ZodxKop ZodxKopscan::Scan(Stroom& stroom, qsizetype voorbewerkingsBuffer, qsizetype tokenBuffer,
                          const AnnuleringsToken& annulering, qint64 grens)
{
    ZodxKop kop;
    ZodxVoorbewerkteStroom voorbewerkt(stroom, voorbewerkingsBuffer, true);
    // The pre-processing stream judges UTF-8 for the whole file, strings or
    // not; the scan decides what invalid bytes mean.
    JsonTokenizer::Opties opties;
    opties.controleerUtf8 = false;
    JsonStroomLezer lezer(voorbewerkt, tokenBuffer, true, grens, opties);
    Scanner scanner(kop, annulering);
    std::exception_ptr jsonFout;
    QString jsonBericht;
    std::optional<qint64> jsonPositie;
    try {
        lezer.Loop([&](const JsonToken& token, qint64 offset) { return scanner.Token(token, offset); });
    } catch (const TokenTeGrootException&) {
        // No size is taken from the exception, so the smallest one above the limit is reported. No
        // other refusal ranks higher, so this one need not wait.
        throw RecordTeGroot(grens + 1, grens);
    } catch (const JsonFout& fout) {
        // The fault is kept instead of raised, because an oversized record or invalid UTF-8 goes
        // before it and the latter may lie further on in the file. The pointer later becomes the
        // cause of the final exception.
        jsonFout = std::current_exception();
        jsonBericht = fout.Bericht();
        jsonPositie = fout.Positie();
    } catch (const OngeldigeBewerkingFout& fout) {
        // This fault brings no position, so jsonPositie stays empty and the exception below goes
        // out without an explanation code.
        jsonFout = std::current_exception();
        jsonBericht = fout.Bericht();
    }

    // Every byte passes the checks underneath, also after a fault or after
    // the root value.
    std::vector<char> afvoer(static_cast<size_t>(Afvoerstuk));
    while (voorbewerkt.Lees(afvoer.data(), Afvoerstuk) > 0)
        annulering.WerpAlsAangevraagd();

    kop.HadBom = lezer.HadBom();
    // Read after the drain, so that replacements behind the root value or behind a fault are
    // counted too.
    kop.Vervangingen = voorbewerkt.Vervangingen();

    // Tokens can each fit while their record does not: with a limit of 100, two strings of 60
    // bytes pass the reader but their record is refused here.
    if (kop.GrootsteOmvang > grens)
        throw RecordTeGroot(kop.GrootsteOmvang, grens);
    if (voorbewerkt.OngeldigUtf8())
        throw BronLeesFoutException(Leesfout + QStringLiteral("de tekst is geen geldig UTF-8."))
            .MetUitleg(FoutReden::ZodxGeenUtf8);
    if (jsonFout) {
        BronLeesFoutException fout(Leesfout + jsonBericht, jsonFout);
        // A cut file ends in a JSON fault: the window words it by its position.
        if (jsonPositie)
            throw std::move(fout).MetUitleg(FoutReden::ZodxGeenJson, QString::number(*jsonPositie));
        throw fout;
    }
    // Reached only for well-formed JSON, so each object has closed and has handed on its repeat.
    if (const auto& naam = scanner.Herhaald()) {
        const QString bericht = DubbelBericht(QString::fromStdString(*naam));
        throw BronLeesFoutException(Leesfout + bericht, std::make_exception_ptr(FormaatFout(bericht)))
            .MetUitleg(FoutReden::ZodxDubbeleNaam, QString::fromStdString(*naam));
    }
    return kop;
}

QString ZodxKopscan::Skelet(const ZodxKop& kop)
{
    // A bare number is valid JSON but no object, so whoever parses the skeleton meets the same
    // mismatch as in the file.
    if (!kop.WortelIsObject)
        return QStringLiteral("0");
    JsonSchrijver schrijver;
    schrijver.BeginObject();
    for (const auto& lid : kop.WortelLeden) {
        schrijver.Naam(lid.Naam);
        if (lid.Waarde) {
            // The stored value is JSON text already; writing it as a string would quote it twice.
            schrijver.RuweWaarde(lid.Waarde->toUtf8());
            continue;
        }
        // Placeholders keep the kind of each value, so "subjects" with thousands of records
        // becomes an empty list. A header member that holds a container has no stored value and
        // ends up here as well.
        switch (lid.TokenSoort) {
        case JsonTokenSoort::BeginObject:
            schrijver.BeginObject();
            schrijver.EindObject();
            break;
        case JsonTokenSoort::BeginLijst:
            schrijver.BeginLijst();
            schrijver.EindLijst();
            break;
        case JsonTokenSoort::Tekst:
            schrijver.Tekst(u"x");
            break;
        case JsonTokenSoort::Getal:
            schrijver.Getal(qint64(0));
            break;
        case JsonTokenSoort::Waar:
            schrijver.Waarheid(true);
            break;
        case JsonTokenSoort::Onwaar:
            schrijver.Waarheid(false);
            break;
        default:
            schrijver.Null();
            break;
        }
    }
    schrijver.EindObject();
    return QString::fromUtf8(schrijver.Uitvoer());
}

BronLeesFoutException ZodxKopscan::RecordTeGroot(qint64 omvang, qint64 grens)
{
    const qint64 omvangMib = BronGrenzen::NaarMibOmhoog(omvang);
    // The division drops the fraction: a limit of 2,621,440 bytes, two and a half MiB, is shown as
    // 2.
    const qint64 grensMib = grens / 1'048'576;
    return BronLeesFoutException(
        BronLeesFoutException::RecordTeGroot,
        QStringLiteral("Het .zodx-bestand bevat een persoon of map die te groot is om te lezen (%1 MiB; de grens is %2 "
                       "MiB per persoon of map).")
            .arg(omvangMib)
            .arg(grensMib),
        omvangMib, grensMib, std::nullopt, nullptr);
}

QString ZodxKopscan::DubbelBericht(const QString& naam)
{
    // The JSON layer keeps repeated names (a record reader takes the last), so
    // the message is made here.
    return QStringLiteral("Duplicate property '") + naam + QStringLiteral("' encountered during deserialization.");
}

bool ZodxKopscan::IsGrootGetal(QByteArrayView tekst)
{
    // Nearly every number the scan meets is a plain integer of a few digits,
    // and nine digits never leave 32 bits.
    const qsizetype teken = tekst.startsWith('-') ? 1 : 0;
    // "-123456789" has nine digits after its sign and stops here; "1234567890" and "1e3" go on to
    // the full conversion.
    if (tekst.size() - teken <= 9
        && std::all_of(tekst.begin() + teken, tekst.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // Text that yields no safe integer counts as not large, so the flag stays off for it.
    const auto waarde = ZodxGetalTekst::ProbeerVeiligGeheel(tekst);
    return waarde && ZodxGroteGetallen::IsGroot(*waarde);
}

} // namespace Kern
