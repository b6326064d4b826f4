#pragma once

#include "model/BronPersoon.h"

#include <vector>

namespace Kern::Test {

// Persons of every kind an export writer meets, the same on every run: names
// with letters outside ASCII (and outside Latin-1), commas and name prefixes,
// long names and places, dates from year 1 to 9999, offsets in whole minutes
// and with seconds, zone ids, local mean time, unknown times, notes over
// several lines, and now and then a person without birth data. Ids run from 1.
std::vector<BronPersoon> GegenereerdePersonen(int aantal);

} // namespace Kern::Test
