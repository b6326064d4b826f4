#pragma once

#include "basis/DatumTijd.h"
#include "basis/Duur.h"
#include "basis/Moment.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Kern {

// Builds the text form of a record for traces and test failures:
// "Type { Lid = waarde, Ander = waarde }". Absent values print as nothing,
// booleans as True or False, numbers in the invariant form and date-times in
// their compact ISO form. Nothing parses this text.
class DiagnoseTekst {
public:
    explicit DiagnoseTekst(QStringView typeNaam);

    DiagnoseTekst& Lid(QStringView naam, const QString& waarde);
    DiagnoseTekst& Lid(QStringView naam, bool waarde);
    DiagnoseTekst& Lid(QStringView naam, qint32 waarde);
    DiagnoseTekst& Lid(QStringView naam, qint64 waarde);
    DiagnoseTekst& Lid(QStringView naam, double waarde);
    DiagnoseTekst& Lid(QStringView naam, const DatumTijd& waarde);
    DiagnoseTekst& Lid(QStringView naam, const Moment& waarde);
    DiagnoseTekst& Lid(QStringView naam, Duur waarde);

    template <class E>
        requires std::is_enum_v<E>
    DiagnoseTekst& Lid(QStringView naam, E waarde)
    {
        return Lid(naam, static_cast<qint32>(waarde));
    }

    // A nested record prints its own text form.
    template <class R>
        requires requires(const R& r) { r.NaarTekst(); }
    DiagnoseTekst& Lid(QStringView naam, const R& waarde)
    {
        return Ruw(naam, waarde.NaarTekst());
    }

    // A list prints its element type and count, such as BronNotitie[2].
    template <class T>
    DiagnoseTekst& Lid(QStringView naam, const std::shared_ptr<const std::vector<T>>& lijst, QStringView elementNaam)
    {
        if (!lijst)
            return Ruw(naam, QString());
        return Ruw(naam, elementNaam.toString() + u'[' + QString::number(lijst->size()) + u']');
    }

    template <class T>
    DiagnoseTekst& Lid(QStringView naam, const std::optional<T>& waarde)
    {
        if (!waarde)
            return Ruw(naam, QString());
        return Lid(naam, *waarde);
    }

    QString Klaar() const { return m_tekst + QStringLiteral(" }"); }

private:
    DiagnoseTekst& Ruw(QStringView naam, const QString& waarde);

    QString m_tekst;
    bool m_eerste = true;
};

} // namespace Kern
