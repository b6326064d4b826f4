// Fuzz entry point of the main program's settings file and its five readers:
// the input is the file "instellingen.json". No reader fails, whatever the
// file holds; each gives a value of its vocabulary or none, and the house
// system always a key. An unreadable file gives every reader's unreadable
// result, and a house system from the file needs a readable one. The readers
// look at values, not at the file's layout: a readable file written again
// compactly or indented, or with white space after it, reads the same, and a
// second read gives what the first gave.

#include "basis/JsonSchrijver.h"
#include "settings/GlobaalHuisSysteemLezer.h"
#include "settings/GlobaleCompositeHuizenLezer.h"
#include "settings/GlobaleGedirigeerdMcLezer.h"
#include "settings/GlobaleKnopenLezer.h"
#include "settings/GlobaleZonneboogHuizenLezer.h"
#include "settings/InstellingenBestand.h"
#include "settings/QuenvarisHuisSysteemVertaling.h"

#include "FuzzHulp.h"

#include <cstdint>
#include <optional>

using namespace Kern;
using namespace Kern::Fuzz;

namespace {

using Tekst = std::optional<QString>;

struct Uitkomst {
    GlobaalHuisSysteemLezer::Resultaat huis;
    Tekst composiet;
    Tekst gedirigeerdMc;
    Tekst zonneboog;
    std::optional<KnoopInstelling> knopen;
    bool operator==(const Uitkomst&) const = default;
};

Uitkomst LeesAlle(const QString& pad)
{
    return {GlobaalHuisSysteemLezer::Lees(pad), GlobaleCompositeHuizenLezer::Lees(pad),
            GlobaleGedirigeerdMcLezer::Lees(pad), GlobaleZonneboogHuizenLezer::Lees(pad), GlobaleKnopenLezer::Lees(pad)};
}

bool Een(const Tekst& waarde, const char* a, const char* b)
{
    return !waarde || *waarde == QLatin1StringView(a) || *waarde == QLatin1StringView(b);
}

void Controleer(const Uitkomst& uit, InstellingenBestand::Staat staat)
{
    Eis(QuenvarisHuisSysteemVertaling::Sleutels().contains(uit.huis.Sleutel), "een huizensysteem is een sleutel");
    Eis(uit.huis.UitInstellingen || uit.huis.Sleutel == u"placidus", "zonder instelling placidus");
    Eis(Een(uit.composiet, "derived-from-mc", "cusp-midpoints"), "composiet uit zijn woorden");
    Eis(Een(uit.gedirigeerdMc, "method-mc", "ramc-arc"), "gedirigeerde MC uit zijn woorden");
    Eis(Een(uit.zonneboog, "arc-shifted", "from-directed-mc"), "zonneboog uit zijn woorden");
    if (uit.knopen) {
        Eis(uit.knopen->LunarNode == u"true" || uit.knopen->LunarNode == u"mean", "knoop uit zijn woorden");
        Eis(uit.knopen->BlackMoon == u"osculating-apogee" || uit.knopen->BlackMoon == u"mean-apogee",
            "zwarte maan uit zijn woorden");
    }
    if (staat == InstellingenBestand::Staat::Onleesbaar) {
        Eis(!uit.huis.UitInstellingen && !uit.composiet && !uit.gedirigeerdMc && !uit.zonneboog && !uit.knopen,
            "een onleesbaar bestand geeft geen waarden");
    }
    Eis(staat == InstellingenBestand::Staat::Gelezen || !uit.huis.UitInstellingen,
        "een huizensysteem uit het bestand vraagt een leesbaar bestand");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    if (grootte > 1 << 16)
        return 0;
    // Every unreadable file is traced; a run would write little else.
    static const bool stil = [] {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return true;
    }();
    (void)stil;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(grootte));
    const InvoerMap map;
    const QString pad = map.Bestand(InstellingenBestand::Bestandsnaam, bytes);

    const InstellingenBestand::Inhoud inhoud = InstellingenBestand::Lees(pad);
    Eis(inhoud.staat != InstellingenBestand::Staat::Ontbreekt, "een bestand ontbreekt niet");
    const Uitkomst uit = LeesAlle(pad);
    Controleer(uit, inhoud.staat);
    Eis(LeesAlle(pad) == uit, "een tweede lezing geeft hetzelfde");

    map.Bestand(InstellingenBestand::Bestandsnaam, bytes + " \r\n\t");
    Eis(LeesAlle(pad) == uit, "wit na het bestand verandert niets");

    if (inhoud.staat == InstellingenBestand::Staat::Gelezen) {
        for (const JsonOpmaak opmaak : {JsonOpmaak::Compact, JsonOpmaak::Ingesprongen}) {
            JsonSchrijver schrijver(opmaak);
            schrijver.Waarde(inhoud.wortel);
            map.Bestand(InstellingenBestand::Bestandsnaam, schrijver.Uitvoer());
            Eis(InstellingenBestand::Lees(pad).staat == InstellingenBestand::Staat::Gelezen,
                "een herschreven bestand is leesbaar");
            Eis(LeesAlle(pad) == uit, "een herschreven bestand leest hetzelfde");
        }
    }
    return 0;
}
