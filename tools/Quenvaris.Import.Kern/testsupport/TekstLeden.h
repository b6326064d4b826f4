#pragma once

// Every member of the text interface except the three notice-line members, with
// arguments that reach each of its forms, for tests that walk all texts of a table.

#include "texts/IImportTeksten.h"
#include "texts/TekstenEn.h"

#include <QString>

#include <functional>
#include <vector>

namespace Kern::Test {

struct Lid {
    const char* naam;
    const char* aanroep;
    std::function<QString(const IImportTeksten&)> tekst;
};

const std::vector<Lid>& TekstLeden();

// The English table formatted in another table's culture: what that table would
// answer if it only took over the English wording.
class EngelsMetCultuur final : public TekstenEn {
public:
    explicit EngelsMetCultuur(const QLocale& cultuur)
        : TekstenEn(cultuur)
    {
    }
};

} // namespace Kern::Test
