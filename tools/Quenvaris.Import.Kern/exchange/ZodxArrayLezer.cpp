#include "exchange/ZodxArrayLezer.h"

#include "basis/Fouten.h"
#include "basis/JsonFout.h"
#include "basis/JsonStroomLezer.h"
#include "exchange/ZodxVoorbewerkteStroom.h"
#include "model/BestandsStand.h"

#include <algorithm>

namespace Kern {

namespace {

    const QString GeenUtf8 = QStringLiteral("de tekst is geen geldig UTF-8");

} // namespace

BronLeesFoutException ZodxArrayLezer::Gewijzigd(const QString& detail, std::exception_ptr binnen)
{
    return BestandsStand::Gewijzigd(QStringLiteral(".zodx"), detail, std::move(binnen));
}

void ZodxArrayLezer::LeesElementen(const Opener& opener, qint64 offset, const ElementActie& actie,
                                   qsizetype voorbewerkingsBuffer, qsizetype tokenBuffer)
{
    std::unique_ptr<Stroom> stroom = opener(offset);
    {
        ZodxVoorbewerkteStroom voorbewerkt(*stroom, std::max<qsizetype>(voorbewerkingsBuffer, 32), true);
        JsonTokenizer::Opties opties;
        // The pre-processing stream judges UTF-8; a flag there is a change of the file.
        opties.controleerUtf8 = false;
        JsonStroomLezer lezer(voorbewerkt, tokenBuffer, false, JsonStroomLezer::GeenGrens, opties);
        bool inActie = false;
        try {
            lezer.ElementenVanArray([&](QByteArrayView element) {
                if (voorbewerkt.OngeldigUtf8())
                    throw Gewijzigd(GeenUtf8);
                inActie = true;
                actie(element);
                inActie = false;
            });
        } catch (const JsonFout& fout) {
            if (inActie)
                throw;
            throw Gewijzigd(fout.Bericht(), std::current_exception());
        } catch (const OngeldigeBewerkingFout& fout) {
            if (inActie)
                throw;
            throw Gewijzigd(fout.Bericht(), std::current_exception());
        }
        if (voorbewerkt.OngeldigUtf8())
            throw Gewijzigd(GeenUtf8);
        voorbewerkt.Sluit();
    }
    // Closing a checking stream compares the rest of its block; what it finds
    // there it keeps for the caller rather than raising.
    stroom->Sluit();
}

} // namespace Kern
