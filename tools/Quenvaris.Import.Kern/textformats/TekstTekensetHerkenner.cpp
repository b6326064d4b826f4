/*
 * Feeds a stream block by block to one stateful UTF-8 decoder and meanwhile gathers the first
 * three bytes to look for the byte-order mark. The decoder keeps its state between blocks, so a
 * character split over two reads is not taken for an error. The mark is tested before the block is
 * decoded and so wins over malformed bytes after it.
 */
#include "textformats/TekstTekensetHerkenner.h"

#include "basis/Fouten.h"

#include <QByteArray>

namespace Kern {

TekstTekensetVerkenning TekstTekensetHerkenner::HerkenStroom(Stroom* stroom, int blokGrootte,
                                                             const AnnuleringsToken& token)
{
    if (!stroom)
        throw ArgumentNullFout(QStringLiteral("stroom"));
    if (blokGrootte < 1)
        throw ArgumentBuitenBereikFout(QStringLiteral("blokGrootte"));

    // Can stay uninitialised, because only the bytes just read are viewed.
    QByteArray blok(blokGrootte, Qt::Uninitialized);
    QByteArray begin;
    TekensetDecoder utf8(Tekenset::Utf8);
    bool misvormd = false;
    while (true) {
        token.WerpAlsAangevraagd();
        const qint64 gelezen = stroom->Lees(blok.data(), blok.size());
        if (gelezen <= 0)
            break;
        const QByteArrayView deel(blok.constData(), gelezen);
        // A block may be shorter than the mark, so its bytes are gathered across reads: with
        // blocks of 1, begin grows from EF to EF BB to EF BB BF.
        if (begin.size() < 3) {
            begin.append(deel.first(std::min<qint64>(3 - begin.size(), gelezen)));
            if (Bom::BegintMetUtf8(begin))
                return {Tekenset::Utf8, false, true};
        }
        if (!misvormd) {
            utf8.Decodeer(deel);
            misvormd = utf8.HadFout();
        }
        if (misvormd && begin.size() >= 3)
            break;
    }
    // A character cut off by the end, such as E2 82, becomes an error only when the decoder hears
    // that no more bytes follow.
    if (!misvormd) {
        utf8.Sluit();
        misvormd = utf8.HadFout();
    }
    if (misvormd)
        return {Tekenset::Windows1252, true, false};
    return {Tekenset::Utf8, false, false};
}

} // namespace Kern
