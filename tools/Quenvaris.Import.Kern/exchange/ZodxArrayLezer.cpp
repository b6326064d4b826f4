/*
 * Streams one JSON array out of a file and hands its elements to a callback, as raw bytes or
 * together with a tree. Both public readings go through LeesArray, which puts a pre-processing
 * stream and a JSON reader on top of the opened stream; they differ in what they do with the
 * tokens. Faults of the reading come out as a changed file, while failures of the callback pass
 * through untouched.
 */
#include "exchange/ZodxArrayLezer.h"

#include "basis/Fouten.h"
#include "basis/JsonFout.h"
#include "basis/JsonStroomLezer.h"
#include "basis/JsonWaarde.h"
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

namespace {

    // Both readings of an array: `perToken` sees each element's tokens before
    // `actie` sees the element.
    template <class A, class T>
    void LeesArray(const ZodxArrayLezer::Opener& opener, qint64 offset, A&& actie, T&& perToken,
                   qsizetype voorbewerkingsBuffer, qsizetype tokenBuffer)
    {
        std::unique_ptr<Stroom> stroom = opener(offset);
        {
            // Raises a smaller request to 32, so a caller that asks for 8 gets 32.
            ZodxVoorbewerkteStroom voorbewerkt(*stroom, std::max<qsizetype>(voorbewerkingsBuffer, 32), true);
            JsonTokenizer::Opties opties;
            // The pre-processing stream judges UTF-8; a flag there is a change of the file.
            opties.controleerUtf8 = false;
            JsonStroomLezer lezer(voorbewerkt, tokenBuffer, false, JsonStroomLezer::GeenGrens, opties);
            // When `actie` throws, the reset after it is skipped and the flag stays true. The
            // handlers below rely on that to tell a callback's JsonFout from one raised by the
            // reading.
            bool inActie = false;
            try {
                lezer.ElementenVanArray([&](QByteArrayView element) {
                    if (voorbewerkt.OngeldigUtf8())
                        throw ZodxArrayLezer::Gewijzigd(GeenUtf8);
                    inActie = true;
                    actie(element);
                    inActie = false;
                }, perToken);
            } catch (const JsonFout& fout) {
                if (inActie)
                    throw;
                throw ZodxArrayLezer::Gewijzigd(fout.Bericht(), std::current_exception());
            } catch (const OngeldigeBewerkingFout& fout) {
                if (inActie)
                    throw;
                throw ZodxArrayLezer::Gewijzigd(fout.Bericht(), std::current_exception());
            }
            // Looks once more after the last element: in "[1,2]" followed by a stray 0xC3 byte,
            // the bad byte may come to light after both elements were handed out.
            if (voorbewerkt.OngeldigUtf8())
                throw ZodxArrayLezer::Gewijzigd(GeenUtf8);
            voorbewerkt.Sluit();
        }
        // Closing a checking stream compares the rest of its block; what it finds
        // there it keeps for the caller rather than raising.
        stroom->Sluit();
    }

} // namespace

void ZodxArrayLezer::LeesElementen(const Opener& opener, qint64 offset, const ElementActie& actie,
                                   qsizetype voorbewerkingsBuffer, qsizetype tokenBuffer)
{
    LeesArray(opener, offset, actie, [](const JsonToken&, const char*) {}, voorbewerkingsBuffer, tokenBuffer);
}

void ZodxArrayLezer::LeesBomen(const Opener& opener, qint64 offset, const BoomActie& actie,
                               qsizetype voorbewerkingsBuffer, qsizetype tokenBuffer)
{
    // Shared by both lambdas: the tokens of an element fill it, then Neem takes the finished tree.
    // This depends on LeesArray passing the tokens on before the element.
    JsonWaarde::Bouwer bouwer;
    LeesArray(
        opener, offset, [&](QByteArrayView element) { actie(element, bouwer.Neem()); },
        [&](const JsonToken& token, const char* begin) { bouwer.Token(token, begin); }, voorbewerkingsBuffer,
        tokenBuffer);
}

} // namespace Kern
