#pragma once

#include "basis/DatumTijd.h"
#include "basis/Duur.h"
#include "basis/JsonSchrijver.h"
#include "basis/JsonWaarde.h"
#include "basis/Moment.h"
#include "basis/TijdTekst.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Kern {

// What the fixed JSON forms of this program's own stored records have in
// common: compact UTF-8, a record's members in the order of its member table,
// absent values left out, time values in their compact ISO form, non-finite
// doubles as the strings "NaN", "Infinity" and "-Infinity". Reading is strict:
// member names match exactly, unknown members are skipped, a repeated name
// leaves its last value, a missing member keeps the record's empty value, and a
// value of the wrong form raises the form's own failure.
//
// A form is a class F deriving from OpslagJsonVorm<F> that gives
//   template <class T> static constexpr bool IsRecord   its record types;
//   template <class R> static auto LedenVan()           a tuple of MaakLid(name,
//                                                       member) in written order;
//   [[noreturn]] static void VerkeerdeVorm(const char*) its failure for a value
//                                                       that is not the named form;
// and may add SchrijfWaarde, LeesWaarde or LeegRecord overloads for values of
// its own, bringing these in with using-declarations. Everything is inline and
// resolved at compile time, so a record's writer and reader hold no calls
// through tables, and a form may be used from any thread.
// Whether R is one of form F's records. Asked through this template rather than
// F::IsRecord directly, so that the question waits until R is known: the form
// derives from OpslagJsonVorm<F> and is still incomplete when its base is made.
template <class F, class R>
struct IsOpslagRecord : std::bool_constant<F::template IsRecord<R>> {};

template <class F>
struct OpslagJsonVorm {
    // One member of a record's form: its JSON name and where it lives.
    template <class R, class V>
    struct Lid {
        QStringView naam;
        V R::*veld;
    };

    template <class R, class V>
    static constexpr Lid<R, V> MaakLid(QStringView naam, V R::*veld)
    {
        return {naam, veld};
    }

    // ---- writing ----

    static void SchrijfWaarde(JsonSchrijver& s, qint32 waarde) { s.Getal(static_cast<qint64>(waarde)); }
    static void SchrijfWaarde(JsonSchrijver& s, bool waarde) { s.Waarheid(waarde); }
    static void SchrijfWaarde(JsonSchrijver& s, const QString& waarde) { s.Tekst(waarde); }
    // Time values are formatted straight into the output, so the "+" of an offset
    // stands as it is rather than escaped like the same character in a name.
    static void SchrijfWaarde(JsonSchrijver& s, const DatumTijd& waarde)
    {
        s.OnbewerkteTekst(TijdTekst::FormatteerCompact(waarde));
    }
    static void SchrijfWaarde(JsonSchrijver& s, const Moment& waarde)
    {
        s.OnbewerkteTekst(TijdTekst::FormatteerCompact(waarde));
    }
    static void SchrijfWaarde(JsonSchrijver& s, Duur waarde) { s.OnbewerkteTekst(TijdTekst::FormatteerDuur(waarde)); }

    static void SchrijfWaarde(JsonSchrijver& s, double waarde)
    {
        // JSON has no literal for these, so they travel as strings.
        if (std::isnan(waarde))
            s.Tekst(u"NaN");
        else if (std::isinf(waarde))
            s.Tekst(waarde > 0 ? u"Infinity" : u"-Infinity");
        else
            s.Getal(waarde);
    }

    template <class E>
    static void SchrijfWaarde(JsonSchrijver& s, const std::vector<E>& lijst)
    {
        s.BeginLijst();
        for (const auto& element : lijst)
            F::SchrijfWaarde(s, element);
        s.EindLijst();
    }

    template <class R>
        requires IsOpslagRecord<F, R>::value
    static void SchrijfWaarde(JsonSchrijver& s, const R& record)
    {
        s.BeginObject();
        std::apply([&](const auto&... lid) { (F::SchrijfLid(s, lid.naam, record.*(lid.veld)), ...); },
                   F::template LedenVan<R>());
        s.EindObject();
    }

    template <class V>
    static void SchrijfLid(JsonSchrijver& s, QStringView naam, const V& waarde)
    {
        s.Naam(naam);
        F::SchrijfWaarde(s, waarde);
    }

    // Members that can be absent are left out when absent; an empty shared list
    // is there, and written as the empty list.
    template <class V>
    static void SchrijfLid(JsonSchrijver& s, QStringView naam, const std::optional<V>& waarde)
    {
        if (waarde)
            SchrijfLid(s, naam, *waarde);
    }

    template <class E>
    static void SchrijfLid(JsonSchrijver& s, QStringView naam, const std::shared_ptr<const std::vector<E>>& lijst)
    {
        if (lijst)
            SchrijfLid(s, naam, *lijst);
    }

    template <class R>
    static QByteArray SchrijfRecord(const R& record)
    {
        JsonSchrijver schrijver;
        F::SchrijfWaarde(schrijver, record);
        return schrijver.Uitvoer();
    }

    // The same bytes into a writer that is started anew, so that one writer
    // serves many records without an allocation each.
    template <class R>
    static QByteArrayView SchrijfRecord(const R& record, JsonSchrijver& schrijver)
    {
        schrijver.BeginOpnieuw();
        F::SchrijfWaarde(schrijver, record);
        return schrijver.Uitvoer();
    }

    // ---- reading ----

    // The whole number text must read as T and fit it. For an integer a fraction
    // or an exponent stops the reading early, so 1.0 and 1e2 are refused even
    // though they are whole.
    template <class T>
    static void LeesGetal(const JsonWaarde& w, T& doel, const char* verwacht)
    {
        if (w.Type() != JsonWaarde::Soort::Getal)
            F::VerkeerdeVorm(verwacht);
        const QByteArray& tekst = w.GetalTekst();
        const auto [einde, fout] = std::from_chars(tekst.constData(), tekst.constData() + tekst.size(), doel);
        if (fout != std::errc() || einde != tekst.constData() + tekst.size())
            F::VerkeerdeVorm(verwacht);
    }

    static void LeesWaarde(const JsonWaarde& w, qint32& doel) { LeesGetal(w, doel, "geheel getal van 32 bits"); }

    static void LeesWaarde(const JsonWaarde& w, double& doel)
    {
        if (w.Type() == JsonWaarde::Soort::Tekst) {
            if (w.Tekst() == u"NaN")
                doel = std::numeric_limits<double>::quiet_NaN();
            else if (w.Tekst() == u"Infinity")
                doel = std::numeric_limits<double>::infinity();
            else if (w.Tekst() == u"-Infinity")
                doel = -std::numeric_limits<double>::infinity();
            else
                F::VerkeerdeVorm("getal");
            return;
        }
        LeesGetal(w, doel, "getal binnen het bereik van een double");
    }

    static void LeesWaarde(const JsonWaarde& w, bool& doel)
    {
        if (w.Type() != JsonWaarde::Soort::Waarheid)
            F::VerkeerdeVorm("waarheidswaarde");
        doel = w.Waar();
    }

    static void LeesWaarde(const JsonWaarde& w, QString& doel)
    {
        if (w.Type() != JsonWaarde::Soort::Tekst)
            F::VerkeerdeVorm("tekst");
        doel = w.Tekst();
    }

    template <class V, class Probeer>
    static void LeesTijdTekst(const JsonWaarde& w, V& doel, Probeer probeer, const char* verwacht)
    {
        if (w.Type() != JsonWaarde::Soort::Tekst)
            F::VerkeerdeVorm(verwacht);
        const auto waarde = probeer(w.Tekst());
        if (!waarde)
            F::VerkeerdeVorm(verwacht);
        doel = *waarde;
    }

    static void LeesWaarde(const JsonWaarde& w, DatumTijd& doel)
    {
        LeesTijdTekst(w, doel, &TijdTekst::ProbeerDatumTijd, "datum en tijd");
    }

    static void LeesWaarde(const JsonWaarde& w, Moment& doel)
    {
        LeesTijdTekst(w, doel, &TijdTekst::ProbeerMoment, "moment met afwijking");
    }

    static void LeesWaarde(const JsonWaarde& w, Duur& doel)
    {
        LeesTijdTekst(w, doel, &TijdTekst::ProbeerDuur, "tijdsduur");
    }

    template <class V>
    static void LeesWaarde(const JsonWaarde& w, std::optional<V>& doel)
    {
        if (w.IsNull()) {
            doel.reset();
            return;
        }
        V waarde{};
        F::LeesWaarde(w, waarde);
        doel = std::move(waarde);
    }

    // A shared list of records, absent when null. An element cannot be absent:
    // a missing element is no element. The failure names the list, so a form
    // reads each of its lists with an overload of its own that calls this.
    template <class E>
    static void LeesGedeeldeLijst(const JsonWaarde& w, std::shared_ptr<const std::vector<E>>& doel,
                                  const char* verwacht)
    {
        if (w.IsNull()) {
            doel.reset();
            return;
        }
        if (w.Type() != JsonWaarde::Soort::Lijst)
            F::VerkeerdeVorm(verwacht);
        std::vector<E> lijst;
        lijst.reserve(w.Elementen().size());
        for (const auto& element : w.Elementen()) {
            E waarde;
            F::LeesWaarde(element, waarde);
            lijst.push_back(std::move(waarde));
        }
        doel = std::make_shared<const std::vector<E>>(std::move(lijst));
    }

    // The value a record starts from before its members are read; a form gives
    // an overload for a record whose empty value is not its default.
    template <class R>
    static R LeegRecord(std::type_identity<R>)
    {
        return R{};
    }

    template <class R>
        requires IsOpslagRecord<F, R>::value
    static void LeesWaarde(const JsonWaarde& w, R& doel)
    {
        if (w.Type() != JsonWaarde::Soort::Object)
            F::VerkeerdeVorm("object");
        R record = F::LeegRecord(std::type_identity<R>{});
        const auto leden = F::template LedenVan<R>();
        for (std::size_t i = 0; i < w.Namen().size(); ++i) {
            const QString& naam = w.Namen()[i];
            const JsonWaarde& waarde = w.Elementen()[i];
            // Unknown names, derived members among them, are skipped; a repeated
            // name leaves the last value.
            std::apply(
                [&](const auto&... lid) {
                    (void)((naam == lid.naam ? (F::LeesWaarde(waarde, record.*(lid.veld)), true) : false) || ...);
                },
                leden);
        }
        doel = std::move(record);
    }

    template <class R>
    static R LeesRecord(QByteArrayView utf8)
    {
        const JsonWaarde document = JsonWaarde::Lees(utf8);
        // A stored record is never null; a null text would hand callers a record
        // that is not there.
        R record{};
        F::LeesWaarde(document, record);
        return record;
    }
};

} // namespace Kern
