#pragma once

#include "basis/DatumTijd.h"
#include "basis/Duur.h"
#include "exchange/ZodxChart.h"
#include "exchange/ZodxKaartAfwijzing.h"
#include "exchange/ZodxSubject.h"
#include "texts/Melding.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>
#include <utility>

namespace Kern {

class Leescontext;

// The checks of one chart of an exchange subject. First whether the chart can
// be imported at all (ToetsKaart: one notice for a chart it refuses); then,
// while its details are built, which of its calculation settings the main
// program cannot follow. Those only give notices or count in the read's
// context; they never refuse the chart. Nothing here raises for content.
class ZodxKaartControle {
public:
    ZodxKaartControle() = delete;

    // What the checks read from a chart's texts, so that the conversion after
    // them need not read the same texts again. A member is none when the
    // checks did not read it or it did not read.
    struct Gelezen {
        std::optional<Duur> Afwijking;
        std::optional<DatumTijd> LokaleTijd;
        // The "age" of a direction or progression.
        std::optional<double> Leeftijd;
    };

    // True when the chart can be converted; otherwise exactly one notice was
    // appended, with `onderwerp` as subject and the subject's id as person.
    // What it read goes to `gelezen` when that is given.
    static bool ToetsKaart(const ZodxChart& kaart, const QString& onderwerp, const ZodxSubject& subject,
                           std::vector<Melding>& meldingen, Gelezen* gelezen = nullptr);

    // The chart's label when it holds more than white space, else its type,
    // else "?".
    static QString KaartNaam(const ZodxChart& kaart);

    // The first member that is present but holds only white space, named by its
    // path in the chart ("label", "parameters.body", ...).
    static std::optional<QString> EersteLegeKaartVeld(const ZodxChart& kaart);

    // A custom ayanamsa is usable only without an ayanamsa key, with finite
    // numbers, and with exactly the numbers its model needs.
    static bool KlopptEigenAyanamsa(const ZodxCustomAyanamsa& eigen, const std::optional<QString>& ayanamsa);

    static bool IsEindig(std::optional<double> getal) noexcept;

    // ASCII digits, or digits "." digits.
    static bool IsDecimaleLeeftijd(QStringView tekst);

    // The first parameter of a derived chart that names no usable chart of its
    // type: the notice's kind and detail. The age it read goes to `gelezen`
    // when that is given.
    static std::optional<ZodxKaartAfwijzing> OngeldigeParameter(const ZodxChart& kaart, Gelezen* gelezen = nullptr);

    // The calculation parameters of the chart's type that matter and are
    // missing ("houses") or hold a value outside their vocabulary ("houses=x").
    static QStringList NietVastgelegdeRekenparameters(const ZodxChart& kaart);

    // The (key, value) pairs whose registered value the main program does not
    // compute, given its settings in the read's context.
    static QList<std::pair<QString, QString>> NietOndersteundeRekenparameters(const ZodxChart& kaart,
                                                                              const Leescontext& context);

    // Up to three notices: an unknown zodiac, an unknown ayanamsa, and one that
    // lists every choice the main program will compute its own way.
    static void MeldEigenRekenwijze(const ZodxChart& kaart, const QString& onderwerp, const ZodxSubject& subject,
                                    std::vector<Melding>& meldingen, const Leescontext& context);

    // One notice for unknown node or Black Moon variants; a known variant other
    // than the main program's counts once in the context.
    static void MeldKnoopVarianten(const ZodxChart& kaart, const QString& onderwerp, const ZodxSubject& subject,
                                   std::vector<Melding>& meldingen, Leescontext& context);

    // True when the chart names a known house system that is not the main
    // program's (or that setting is unknown); an unknown key gives a notice and
    // counts nothing. Charts not seen from the Earth have no houses to count.
    static bool HuizenSysteemTelt(const ZodxChart& kaart, const QString& onderwerp, const ZodxSubject& subject,
                                  std::vector<Melding>& meldingen, const Leescontext& context);

    // True when "parameters" or "extensions" holds a key the import does not keep.
    static bool HeeftOnbekendeSleutels(const ZodxChart& kaart);

    // The keys of "modifierExtensions" joined with ", "; none when there are none.
    static std::optional<QString> OnbekendeModifierExtensieSleutels(const ZodxChart& kaart);

    // True when the number text has more significant digits than a double keeps.
    static bool HeeftPrecisieVerlies(QStringView getalTekst);

    // A chart that needs no "time", or no "location": a derived chart of a
    // composite-like type or of a type the format does not know (and for the
    // place also a life event).
    static bool MomentOptioneel(bool afgeleid, const std::optional<QString>& type);
    static bool PlaatsOptioneel(bool afgeleid, const std::optional<QString>& type);

    // Present, and nothing but white space.
    static bool IsLeegMaarAanwezig(const std::optional<QString>& tekst);

    // The 13 parameter keys the import knows.
    static bool IsBekendeParameter(const QString& sleutel);

    // The text of a parameter; none when it is absent or holds no text.
    static std::optional<QString> Parameter(const ZodxChart& kaart, QStringView sleutel);
    // The same text where the chart holds it, for the checks that only read it;
    // null when it is absent or holds no text.
    static const QString* ParameterTekst(const ZodxChart& kaart, QStringView sleutel);
};

} // namespace Kern
