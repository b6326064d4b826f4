#pragma once

#include "texts/Melding.h"

#include <QString>

// The sentence, the short kind name and the short name of one notice, one
// namespace per language. The language tables' MeldingRegel, MeldingSoortNaam and
// MeldingNaam members call these. A kind outside the known ones is a
// programming error: all three fail with an argument failure that names the value.
namespace Kern::MeldingRegelsNl {
QString Regel(const Melding& melding);
QString SoortNaam(MeldingSoort soort);
QString Naam(const Melding& melding);
} // namespace Kern::MeldingRegelsNl

namespace Kern::MeldingRegelsEn {
QString Regel(const Melding& melding);
QString SoortNaam(MeldingSoort soort);
QString Naam(const Melding& melding);
} // namespace Kern::MeldingRegelsEn

namespace Kern::MeldingRegelsDe {
QString Regel(const Melding& melding);
QString SoortNaam(MeldingSoort soort);
QString Naam(const Melding& melding);
} // namespace Kern::MeldingRegelsDe

namespace Kern::MeldingRegelsFr {
QString Regel(const Melding& melding);
QString SoortNaam(MeldingSoort soort);
QString Naam(const Melding& melding);
} // namespace Kern::MeldingRegelsFr
