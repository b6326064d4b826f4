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

// Persons born around the world, the same on every run: each in a zone with or
// without daylight saving time, with whole-hour, half-hour or three-quarter-hour
// offsets, at a whole second from 1950 to 2030, with the offset its zone had at
// that instant (the daylight one while daylight saving time was in force) and
// the zone's id. Every first name has letters outside ASCII, all within
// Latin-1; the full name fits 23 characters and the place with its country
// 25, so every text format holds them whole. No name prefixes, notes or
// unknown times. Ids run from 1.
std::vector<BronPersoon> GegenereerdePersonenInZones(int aantal);

} // namespace Kern::Test
