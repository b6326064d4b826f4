#pragma once

#include "texts/Melding.h"

#include <QString>

// The sentence and the short kind name of a notice, one namespace per language.
// The language tables' MeldingRegel and MeldingSoortNaam members call these. A kind
// outside the 115 known ones is a programming error: both fail with an argument
// failure that names the value.
namespace Kern::MeldingRegelsNl {
QString Regel(const Melding& melding);
QString SoortNaam(MeldingSoort soort);
} // namespace Kern::MeldingRegelsNl

namespace Kern::MeldingRegelsEn {
QString Regel(const Melding& melding);
QString SoortNaam(MeldingSoort soort);
} // namespace Kern::MeldingRegelsEn

namespace Kern::MeldingRegelsDe {
QString Regel(const Melding& melding);
QString SoortNaam(MeldingSoort soort);
} // namespace Kern::MeldingRegelsDe

namespace Kern::MeldingRegelsFr {
QString Regel(const Melding& melding);
QString SoortNaam(MeldingSoort soort);
} // namespace Kern::MeldingRegelsFr
