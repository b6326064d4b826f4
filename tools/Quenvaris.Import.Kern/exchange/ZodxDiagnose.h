/*
 * Turns a record into readable text through a chain of calls: the constructor takes the record's
 * name, Lid adds members in call order and Tekst joins them. Waarde picks the form of a value from
 * its static type at compile time. What it does not handle itself goes to the Samengesteld
 * overloads, which call Waarde again for their contents, so nested records, lists and maps come
 * out in full.
 */
#pragma once

#include "basis/Moment.h"
#include "basis/TijdTekst.h"
#include "exchange/ZodxGeordendeMap.h"
#include "exchange/ZodxRuweJson.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <type_traits>

namespace Kern {

// The text form of the exchange records, for traces and test output only; nothing
// parses it: the record's name and, in braces, each member as "Name = value".
class ZodxDiagnose {
public:
    explicit ZodxDiagnose(const char* record)
        : m_record(QString::fromLatin1(record))
    {
    }

    template <typename T>
    ZodxDiagnose& Lid(const char* naam, const T& waarde)
    {
        // The value becomes text here, so the builder keeps no reference to the member.
        m_leden.append(QString::fromLatin1(naam) + QStringLiteral(" = ") + Waarde(waarde));
        return *this;
    }

    QString Tekst() const
    {
        // Id 3 and an absent Name give "ZodxFolder { Id = 3, Name = null }".
        return m_record + QStringLiteral(" { ") + m_leden.join(QStringLiteral(", ")) + QStringLiteral(" }");
    }

    template <typename T>
    static QString Waarde(const T& waarde)
    {
        // The order matters: bool also counts as integral, so its branch must come before that
        // one. Strings go in without quotes, so the text "null" looks like an absent value.
        // Seventeen significant digits tell any two doubles apart, at the price of 0.1 showing as
        // 0.10000000000000001.
        if constexpr (requires { waarde.DiagnostischeTekst(); })
            return waarde.DiagnostischeTekst();
        else if constexpr (std::is_same_v<T, QString>)
            return waarde;
        else if constexpr (std::is_same_v<T, bool>)
            return waarde ? QStringLiteral("true") : QStringLiteral("false");
        else if constexpr (std::is_enum_v<T>)
            return QString::number(static_cast<qint64>(waarde));
        else if constexpr (std::is_floating_point_v<T>)
            return QString::number(waarde, 'g', 17);
        else if constexpr (std::is_integral_v<T>)
            return QString::number(waarde);
        else if constexpr (std::is_same_v<T, Moment>)
            return TijdTekst::FormatteerRondreis(waarde);
        else if constexpr (std::is_same_v<T, ZodxRuweJson>)
            return waarde.Tekst();
        else
            return Samengesteld(waarde);
    }

private:
    template <typename T>
    static QString Samengesteld(const std::optional<T>& waarde)
    {
        return waarde ? Waarde(*waarde) : QStringLiteral("null");
    }

    template <typename T>
    static QString Samengesteld(const std::shared_ptr<const T>& waarde)
    {
        // Skips Waarde, so the pointee must itself fit a Samengesteld overload, such as a list or
        // map. A null pointer gives "null", an empty list "[]".
        return waarde ? Samengesteld(*waarde) : QStringLiteral("null");
    }

    template <typename T>
    static QString Samengesteld(const QList<T>& lijst)
    {
        QStringList delen;
        for (const auto& element : lijst)
            delen.append(Waarde(element));
        return QLatin1Char('[') + delen.join(QStringLiteral(", ")) + QLatin1Char(']');
    }

    template <typename V>
    static QString Samengesteld(const ZodxGeordendeMap<V>& map)
    {
        QStringList delen;
        for (const auto& [sleutel, waarde] : map)
            delen.append(sleutel + QStringLiteral(": ") + Waarde(waarde));
        return QLatin1Char('{') + delen.join(QStringLiteral(", ")) + QLatin1Char('}');
    }

    QString m_record;
    QStringList m_leden;
};

} // namespace Kern
