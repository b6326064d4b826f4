/*
 * Builds the text by appending: each Lid overload turns its value into a string and hands it to
 * Ruw, which adds the separator, the name and the value and returns the builder for chaining. The
 * closing brace is left to Klaar, so a record without members gives "Type { }".
 */
#include "basis/DiagnoseTekst.h"

#include "basis/TijdTekst.h"

#include <QLocale>

namespace Kern {

DiagnoseTekst::DiagnoseTekst(QStringView typeNaam)
    : m_tekst(typeNaam.toString() + QStringLiteral(" {"))
{
}

DiagnoseTekst& DiagnoseTekst::Ruw(QStringView naam, const QString& waarde)
{
    // The constructor ends on the opening brace, so the first member needs only a space: "Type {"
    // grows to "Type { A = 1" and then to "Type { A = 1, B = True".
    m_tekst += m_eerste ? QStringLiteral(" ") : QStringLiteral(", ");
    m_eerste = false;
    m_tekst += naam;
    m_tekst += QStringLiteral(" = ");
    m_tekst += waarde;
    return *this;
}

DiagnoseTekst& DiagnoseTekst::Lid(QStringView naam, const QString& waarde) { return Ruw(naam, waarde); }

DiagnoseTekst& DiagnoseTekst::Lid(QStringView naam, bool waarde)
{
    return Ruw(naam, waarde ? QStringLiteral("True") : QStringLiteral("False"));
}

DiagnoseTekst& DiagnoseTekst::Lid(QStringView naam, qint32 waarde) { return Ruw(naam, QString::number(waarde)); }

DiagnoseTekst& DiagnoseTekst::Lid(QStringView naam, qint64 waarde) { return Ruw(naam, QString::number(waarde)); }

DiagnoseTekst& DiagnoseTekst::Lid(QStringView naam, double waarde)
{
    // Writes the fewest digits that read back as the same double, with a decimal point whatever
    // the user's locale.
    return Ruw(naam, QLocale::c().toString(waarde, 'g', QLocale::FloatingPointShortest));
}

DiagnoseTekst& DiagnoseTekst::Lid(QStringView naam, const DatumTijd& waarde)
{
    return Ruw(naam, TijdTekst::FormatteerCompact(waarde));
}

DiagnoseTekst& DiagnoseTekst::Lid(QStringView naam, const Moment& waarde)
{
    return Ruw(naam, TijdTekst::FormatteerCompact(waarde));
}

DiagnoseTekst& DiagnoseTekst::Lid(QStringView naam, Duur waarde) { return Ruw(naam, TijdTekst::FormatteerDuur(waarde)); }

} // namespace Kern
