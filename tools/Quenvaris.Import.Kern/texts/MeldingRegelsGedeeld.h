#pragma once

#include "texts/Melding.h"

#include <QString>

#include <optional>

// Pieces the four notice sentence tables share. Every language's words stay in
// that language's own file; only the mechanics live here.
namespace Kern::MeldingRegelsGedeeld {

// A kind outside the known ones is a programming error: fails with an argument
// failure that names the value. No sentence or name is made up for it.
[[noreturn]] void WeigerSoort(MeldingSoort soort, const QString& paramNaam);
void ControleerSoort(MeldingSoort soort, const QString& paramNaam);

// Kind 0 with a subject comes from the main program's database reader: a person
// with more than one natal chart, of whom the surplus ones were skipped. Without a
// subject it is the empty folder record its kind is named after.
inline bool IsExtraRadix(const Melding& melding)
{
    return melding.Soort == MeldingSoort::SpookrecordOvergeslagen && melding.Onderwerp.has_value();
}

// An absent text inserts nothing.
inline QString Tekst(const std::optional<QString>& tekst)
{
    return tekst.value_or(QString());
}

// A source person id as plain digits; nothing when absent.
QString Getal(std::optional<qint32> id);

// How a table shows a table of a Rizivuzida database: the three tables it knows
// by the table's words, "?" when no table was named, any other name unchanged.
// The comparison is exact, so "persnhor" is not "PersnHor".
QString RizivuzidaTabel(const std::optional<QString>& tabel, const QString& mappen, const QString& personen,
                        const QString& horoscopen);

} // namespace Kern::MeldingRegelsGedeeld
