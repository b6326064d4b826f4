// Fuzz entry point of the header scan and the change control: the scan over
// random read and buffer sizes must give what one read in large buffers gives,
// the same summary or the same refusal; and an unchanged file must pass the
// block control from any offset. The recogniser must decide the same in any
// read size and, where the scan accepts the file, follow the root's "format";
// the header check of an accepted scan refuses only with kind 0.

#include "basis/Annulering.h"
#include "basis/Fouten.h"
#include "basis/GeheugenStroom.h"
#include "exchange/UitwisselLezer.h"
#include "exchange/ZodxBronControle.h"
#include "exchange/ZodxKopscan.h"
#include "model/BronGrenzen.h"
#include "model/BronLeesFoutException.h"

#include "FuzzHulp.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>

using namespace Kern;
using namespace Kern::Fuzz;

namespace {

// The scan's outcome as one text: the summary, or the refusal's kind and message.
std::string Uitkomst(Stroom& stroom, qsizetype buffer, qint64 grens)
{
    try {
        const ZodxKop kop = ZodxKopscan::Scan(stroom, buffer, buffer, AnnuleringsToken(), grens);
        std::string uit = ZodxKopscan::Skelet(kop).toStdString();
        for (qint64 getal : {kop.MappenBegin, kop.SubjectsBegin, kop.GrootsteOmvang, qint64(kop.AantalMappen),
                             qint64(kop.AantalSubjects), qint64(kop.Vervangingen), qint64(kop.HadBom),
                             qint64(kop.WortelIsObject), qint64(kop.HeeftGroteGetallen)})
            uit += " " + std::to_string(getal);
        for (const auto& lid : kop.WortelLeden)
            uit += " " + lid.Naam.toStdString() + "=" + std::to_string(static_cast<int>(lid.TokenSoort));
        Eis(kop.GrootsteOmvang <= grens, "een geslaagde scan blijft binnen de grens");
        return uit;
    } catch (const BronLeesFoutException& fout) {
        Eis(fout.Soort() == BronLeesFoutException::Algemeen || fout.Soort() == BronLeesFoutException::RecordTeGroot,
            "de scan weigert alleen met soort 0 of 1");
        // Where a JSON fault is found may depend on how far the buffer reached;
        // its kind may not.
        const std::string bericht = fout.Bericht().toStdString();
        return std::to_string(fout.Soort()) + " " + bericht.substr(0, bericht.find("byte"));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    if (grootte > 1 << 16)
        return 0;
    const QByteArray tekst(reinterpret_cast<const char*>(data), static_cast<qsizetype>(grootte));
    std::mt19937 toeval(Zaad(data, grootte));

    // A small limit, so records and tokens above it occur.
    const qint64 grens = 64 + static_cast<qint64>(toeval() % 512);
    GeheugenStroom heel(tekst);
    const std::string verwacht = Uitkomst(heel, 1 << 20, grens);
    for (int ronde = 0; ronde < 3; ++ronde) {
        WillekeurigeStroom stroom(tekst, toeval, 1 + static_cast<int>(toeval() % 97));
        Eis(Uitkomst(stroom, 32 + static_cast<qsizetype>(toeval() % 200), grens) == verwacht,
            "elke buffergrootte geeft dezelfde uitkomst");
    }

    // Recognition, and the header check of what the scan accepts.
    GeheugenStroom geheel(tekst);
    const QString pad = QStringLiteral("bestand.json");
    const bool herkend = UitwisselLezer::HerkentInhoud(geheel, pad);
    for (int ronde = 0; ronde < 2; ++ronde) {
        WillekeurigeStroom stroom(tekst, toeval, 1 + static_cast<int>(toeval() % 97));
        Eis(UitwisselLezer::HerkentInhoud(stroom, pad) == herkend, "elke leesgrootte herkent hetzelfde");
    }
    std::optional<ZodxKop> kop;
    try {
        GeheugenStroom stroom(tekst);
        kop = ZodxKopscan::Scan(stroom, 1 << 16, 1 << 16, AnnuleringsToken(), BronGrenzen::GrootsteRecord);
    } catch (const BronLeesFoutException&) {
    }
    if (kop) {
        const auto formaat = std::find_if(kop->WortelLeden.begin(), kop->WortelLeden.end(),
                                          [](const WortelLid& lid) { return lid.Naam == u"format"; });
        const bool zodx = formaat != kop->WortelLeden.end() && formaat->Waarde == QStringLiteral("\"zodx\"");
        Eis(herkend == zodx, "de herkenning volgt het format van de wortel");
        try {
            const auto oordeel = UitwisselLezer::BeoordeelKop(*kop);
            Eis(oordeel.Document.Version >= 1 && oordeel.Document.Format.has_value(), "een aanvaarde kop");
            Eis(oordeel.Meldingen.size() <= 1, "hoogstens een melding over de wortel");
        } catch (const BronLeesFoutException& fout) {
            Eis(fout.Soort() == BronLeesFoutException::Algemeen, "de kop weigert met soort 0");
        }
    }

    // The change control over the same bytes, the scan as its first pass.
    GeheugenStroom bron(tekst);
    ZodxBronControle controle(bron, 1 + static_cast<qint32>(toeval() % 100));
    {
        ZodxBronControle::RegistreerStroom registratie(bron, controle);
        Uitkomst(registratie, 32 + static_cast<qsizetype>(toeval() % 200), grens);
        registratie.LeesTotHetEinde();
    }
    const size_t blokken = (grootte + controle.BlokGrootte() - 1) / controle.BlokGrootte();
    Eis(controle.Digests().size() == blokken, "een digest per blok");
    for (int ronde = 0; ronde < 3; ++ronde) {
        const auto offset = static_cast<qint64>(toeval() % (grootte + 1));
        auto stroom = controle.Open(offset);
        char stuk[64];
        const qint64 tot = offset + static_cast<qint64>(toeval() % (grootte + 1));
        qint64 plek = offset;
        while (plek < tot) {
            const qint64 n = stroom->Lees(stuk, 1 + static_cast<qint64>(toeval() % sizeof stuk));
            if (n == 0)
                break;
            plek += n;
        }
        stroom->Sluit();
        Eis(!controle.NeemOnthouden().has_value(), "een ongewijzigd bestand slaagt vanaf elke plek");
    }
    return 0;
}
