#pragma once

// Texts compared byte for byte with a reference file that the same run can
// rewrite: every text of a language table, one per line, so that a changed
// word, space or quote anywhere shows as a failing line. After an intended
// change, rewrite the files and review their diff:
//   QV_TEKSTEN_HERSCHRIJVEN=1 ctest --test-dir build -R TekstenReferentie

#include <QByteArray>
#include <QString>

#include <string>

namespace Kern::Test {

// The variable that makes a reference test write its file before comparing.
inline constexpr const char* TekstenHerschrijfVariabele = "QV_TEKSTEN_HERSCHRIJVEN";

// `tekst` on one line: a line break, a tab, a backslash, a space other than
// the plain one and an invisible format character would vanish in a diff, so
// each is written as an escape.
QString Zichtbaar(const QString& tekst);

// The lines where the two texts part: the first differing line and the block
// up to the common tail, capped so one failure stays readable.
std::string Verschil(const QString& verwacht, const QString& gekregen);

// Writes `gekregen` to `pad` first when the rewrite variable is set, then
// compares the file with it byte for byte as a GoogleTest failure.
void VergelijkMetReferentie(const QString& pad, const QByteArray& gekregen);

} // namespace Kern::Test
