/*
 * Owns the four language tables and the pointer to the current one, and looks tables up by code,
 * with English as the fallback.
 */
#include "texts/Taal.h"

#include "platform/OsTaal.h"
#include "texts/TekstenDe.h"
#include "texts/TekstenEn.h"
#include "texts/TekstenFr.h"
#include "texts/TekstenNl.h"

#include <atomic>

namespace Kern {

namespace {

// Function-local statics are built on first use, so a call during static initialisation works too.
// Keep English second: Engels() falls back to index 1.
const std::vector<const IImportTeksten*>& Tabellen()
{
    static const TekstenNl nl;
    static const TekstenEn en;
    static const TekstenDe de;
    static const TekstenFr fr;
    static const std::vector<const IImportTeksten*> alle{&nl, &en, &de, &fr};
    return alle;
}

// The first call, even one from ZetHuidig, asks the operating system for its language. The atomic
// makes a swap of the pointer indivisible for readers on other threads.
std::atomic<const IImportTeksten*>& HuidigeTabel()
{
    static std::atomic<const IImportTeksten*> huidig{&Taal::KiesVoorOs()};
    return huidig;
}

} // namespace

const std::vector<const IImportTeksten*>& Taal::Alle() { return Tabellen(); }

const IImportTeksten& Taal::Huidig() { return *HuidigeTabel().load(); }

void Taal::ZetHuidig(const IImportTeksten& teksten) { HuidigeTabel().store(&teksten); }

const IImportTeksten& Taal::Engels()
{
    for (const IImportTeksten* tabel : Alle()) {
        if (tabel->TaalCode() == QLatin1String("en"))
            return *tabel;
    }
    // The registry always holds an English table.
    return *Alle().at(1);
}

const IImportTeksten& Taal::KiesVoorOs() { return KiesVoor(OsTaalCode()); }

QString Taal::OsTaalCode() { return OsTaal::TaalCode(); }

const IImportTeksten& Taal::KiesVoor(const QString& taalCode)
{
    for (const IImportTeksten* tabel : Alle()) {
        if (tabel->TaalCode() == taalCode)
            return *tabel;
    }
    return Engels();
}

} // namespace Kern
