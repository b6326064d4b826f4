#pragma once

// What the file-level entry points of the line-based sources (AAF and
// Quick*Chart) share: the source read from a file into a working file must
// give what its parser gives over the same bytes in memory, the persons and
// the notices; it fails only where the parser found a line too long, or with
// the format's own failure when no person came out. Nothing of the read stays
// under the work root.

#include "basis/GeheugenStroom.h"
#include "model/BronInhoudExtensies.h"
#include "model/BronLeesFoutException.h"
#include "model/IImportBron.h"
#include "textformats/StroomApparaat.h"

#include "FuzzHulp.h"

#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace Kern::Fuzz {

struct RegelUitkomst {
    std::vector<BronPersoon> personen;
    std::vector<Melding> meldingen;
    bool teLang = false;
    bool operator==(const RegelUitkomst&) const = default;
};

// The parser's run over the bytes as the source decodes its file: Latin-1,
// or the Unicode encoding a byte-order mark names when `unicodeHerkennen`.
// `ontleed` runs the parser over the text stream and fills the outcome.
inline RegelUitkomst OntleedInGeheugen(const QByteArray& bytes, bool unicodeHerkennen,
                                       const std::function<void(QTextStream&, RegelUitkomst&)>& ontleed)
{
    RegelUitkomst uit;
    GeheugenStroom stroom(bytes);
    StroomApparaat apparaat(stroom);
    QTextStream lezer(&apparaat);
    lezer.setEncoding(QStringConverter::Latin1);
    lezer.setAutoDetectUnicode(unicodeHerkennen);
    try {
        ontleed(lezer, uit);
    } catch (const BronLeesFoutException& fout) {
        Eis(fout.Soort() == BronLeesFoutException::RegelTeLang, "alleen een te lange regel faalt");
        uit.teLang = true;
    }
    apparaat.WerpAlsMislukt();
    return uit;
}

// The source's recogniser and read on the file at `pad`, checked against the
// parser's outcome in memory.
inline void VergelijkBestand(const IImportBron& bron, const InvoerMap& map, const QString& pad,
                             const RegelUitkomst& verwacht)
{
    bron.Herkent(pad);
    std::unique_ptr<IBronInhoud> inhoud;
    try {
        inhoud = bron.LeesPaginasAsync(pad, nullptr, {});
    } catch (const BronLeesFoutException& fout) {
        Eis(map.WerkRootLeeg(), "een mislukte lezing laat geen werkbestand achter");
        if (verwacht.teLang)
            Eis(fout.Soort() == BronLeesFoutException::RegelTeLang, "een te lange regel faalt als te lang");
        else
            Eis(fout.Soort() == BronLeesFoutException::Algemeen && verwacht.personen.empty(),
                "alleen een bestand zonder personen faalt");
        return;
    }
    Eis(!verwacht.teLang && !verwacht.personen.empty(), "een bestand met personen leest");
    RegelUitkomst gelezen;
    for (const BronPersoon& persoon : BronInhoudExtensies::AllePersonen(inhoud.get(), 1000))
        gelezen.personen.push_back(persoon);
    gelezen.meldingen = inhoud->Meldingen().NaarLijst();
    if (gelezen.personen != verwacht.personen) {
        for (std::size_t i = 0; i < std::max(gelezen.personen.size(), verwacht.personen.size()); ++i) {
            if (i < gelezen.personen.size() && i < verwacht.personen.size() && gelezen.personen[i] == verwacht.personen[i])
                continue;
            for (const auto& personen : {verwacht.personen, gelezen.personen})
                std::fprintf(stderr, "%s\n", i < personen.size() ? qPrintable(personen[i].NaarTekst()) : "-");
            break;
        }
        Eis(false, "het bestand geeft de personen van de regels");
    }
    if (gelezen.meldingen != verwacht.meldingen) {
        for (const auto& meldingen : {verwacht.meldingen, gelezen.meldingen}) {
            for (const Melding& melding : meldingen)
                std::fprintf(stderr, "%s\n", qPrintable(melding.DiagnostischeTekst()));
            std::fprintf(stderr, "--\n");
        }
        Eis(false, "het bestand geeft de meldingen van de regels");
    }
    inhoud.reset();
    Eis(map.WerkRootLeeg(), "een opgeruimde inhoud laat geen werkbestand achter");
}

} // namespace Kern::Fuzz
