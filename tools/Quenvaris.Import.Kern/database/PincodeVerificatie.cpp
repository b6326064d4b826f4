/*
 * Decides whether an entered PIN matches a stored text by hashing the PIN again and comparing the
 * bytes. The start of the stored text picks the path: "pbkdf2$" leads to the four-part form,
 * anything else to the plain hexadecimal digest. Both paths take their input from
 * PincodeHasher::HashInvoer, so a change there affects both forms.
 */
#include "database/PincodeVerificatie.h"

#include "basis/Cryptografie.h"
#include "basis/TekstRegels.h"
#include "database/PincodeHasher.h"

#include <QStringList>

namespace Kern {

namespace {

    bool IsWit(QChar teken) noexcept
    {
        // A no-break space is not in this set, so LeesIteraties refuses a count that has one
        // beside it.
        return teken == u' ' || (teken >= u'\t' && teken <= u'\r');
    }

    int HexWaarde(QChar teken) noexcept
    {
        const char16_t c = teken.unicode();
        if (c >= u'0' && c <= u'9')
            return c - u'0';
        if (c >= u'a' && c <= u'f')
            return c - u'a' + 10;
        if (c >= u'A' && c <= u'F')
            return c - u'A' + 10;
        // Lies outside 0..15, so the caller finds a bad digit with a sign test.
        return -1;
    }

} // namespace

bool PincodeVerificatie::Verifieer(qint32 mapId, const std::optional<QString>& pincode,
                                   const std::optional<QString>& opgeslagen)
{
    // Only an absent PIN stops here; an empty one is hashed like any other.
    if (!pincode || TekstRegels::IsLeegOfWit(opgeslagen))
        return false;
    // The choice is final: a text with this prefix that fails to parse is refused, not tried as
    // the older form.
    if (opgeslagen->startsWith(QStringLiteral("pbkdf2$")))
        return VerifieerV2(mapId, *pincode, *opgeslagen);
    return VerifieerLegacy(mapId, *pincode, *opgeslagen);
}

bool PincodeVerificatie::VerifieerV2(qint32 mapId, const QString& pincode, const QString& opgeslagen)
{
    // Keeping empty parts makes the count exact: "pbkdf2$1000$$x" still gives four parts, the
    // third one empty.
    const QStringList delen = opgeslagen.split(u'$', Qt::KeepEmptyParts);
    if (delen.size() != 4)
        return false;
    const auto iteraties = LeesIteraties(delen[1]);
    if (!iteraties)
        return false;
    const auto zout = Cryptografie::LeesBase64Strikt(delen[2]);
    const auto hash = Cryptografie::LeesBase64Strikt(delen[3]);
    // Checked before the derivation, so no iterations are spent on a text that cannot match.
    if (!zout || !hash || zout->isEmpty() || zout->size() > GrootsteZoutLengte
        || hash->size() != PincodeHasher::HashLengte)
        return false;
    const QByteArray berekend = Cryptografie::Pbkdf2Sha256(PincodeHasher::HashInvoer(mapId, pincode), *zout,
                                                           *iteraties, PincodeHasher::HashLengte);
    return Cryptografie::GelijkInConstanteTijd(berekend, *hash);
}

bool PincodeVerificatie::VerifieerLegacy(qint32 mapId, const QString& pincode, const QString& opgeslagen)
{
    // Two digits per byte; this also keeps the index 2 * i + 1 inside the text.
    if (opgeslagen.size() != 2 * PincodeHasher::HashLengte)
        return false;
    QByteArray verwacht(PincodeHasher::HashLengte, Qt::Uninitialized);
    for (int i = 0; i < PincodeHasher::HashLengte; ++i) {
        const int hoog = HexWaarde(opgeslagen[2 * i]);
        const int laag = HexWaarde(opgeslagen[2 * i + 1]);
        if (hoog < 0 || laag < 0)
            return false;
        // "7f" gives 7 * 16 + 15 = 127.
        verwacht[i] = static_cast<char>(hoog * 16 + laag);
    }
    return Cryptografie::GelijkInConstanteTijd(Cryptografie::Sha256(PincodeHasher::HashInvoer(mapId, pincode)),
                                               verwacht);
}

std::optional<int> PincodeVerificatie::LeesIteraties(QStringView tekst) noexcept
{
    qsizetype begin = 0;
    qsizetype einde = tekst.size();
    while (begin < einde && IsWit(tekst[begin]))
        ++begin;
    while (einde > begin && IsWit(tekst[einde - 1]))
        --einde;
    bool negatief = false;
    if (begin < einde && (tekst[begin] == u'+' || tekst[begin] == u'-')) {
        negatief = tekst[begin] == u'-';
        ++begin;
    }
    // Blank text and a lone sign both end here, without a digit.
    if (begin == einde)
        return std::nullopt;
    // At most 10,000,000 before a step, so at most 100,000,009 after it, far within 64 bits.
    qint64 waarde = 0;
    for (qsizetype i = begin; i < einde; ++i) {
        if (tekst[i] < u'0' || tekst[i] > u'9')
            return std::nullopt;
        waarde = waarde * 10 + (tekst[i].unicode() - u'0');
        // Past the largest count no further digit can bring it back.
        if (waarde > GrootsteIteraties)
            return std::nullopt;
    }
    // "-5000" parses as a number and then falls below the minimum in the range check.
    if (negatief)
        waarde = -waarde;
    if (waarde < KleinsteIteraties || waarde > GrootsteIteraties)
        return std::nullopt;
    return static_cast<int>(waarde);
}

} // namespace Kern
