/*
 * Reads a byte stream in blocks, decodes them and hands out one line per request. RegelLezer keeps
 * the decoded block, the place in it and the unfinished line between requests, so a line may span
 * many blocks and a block may hold many lines. LeesRegels checks its arguments and wraps one such
 * reader in a lazy sequence, so nothing is read until a line is asked for.
 */
#include "textformats/TekstRegelStroom.h"

#include "basis/Fouten.h"

#include <QByteArray>

#include <memory>
#include <optional>

namespace Kern {

namespace {

class RegelLezer {
public:
    RegelLezer(Stroom* stroom, Tekenset tekenset, int blokGrootte, qint64 grootsteRegel, AnnuleringsToken token,
               std::function<void()> naBlok)
        : m_stroom(stroom)
        , m_decoder(tekenset)
        , m_bytes(blokGrootte, Qt::Uninitialized)
        , m_grootsteRegel(grootsteRegel)
        , m_token(std::move(token))
        , m_naBlok(std::move(naBlok))
    {
    }

    // After an exception, cancellation included, the reader counts as finished: later calls give
    // no line instead of going on in the middle of a broken one.
    std::optional<QString> VolgendeRegel()
    {
        if (m_mislukt)
            return std::nullopt;
        try {
            return Lees();
        } catch (...) {
            m_mislukt = true;
            throw;
        }
    }

private:
    std::optional<QString> Lees()
    {
        while (true) {
            // A new block may decode to nothing, for instance when it holds only part of a
            // character, so the loop tests again after each fill. The end is looked at only once
            // the buffer is used up, because closing the decoder can still yield characters.
            if (m_plek >= m_tekens.size()) {
                if (m_einde)
                    break;
                VulBuffer();
                continue;
            }
            // The line before this was already handed out at its CR; an LF that comes first now
            // belongs to that same line end and must not give an empty line.
            if (m_wachtendeCr) {
                m_wachtendeCr = false;
                if (m_tekens[m_plek] == u'\n') {
                    ++m_plek;
                    continue;
                }
            }
            const QChar* tekens = m_tekens.constData();
            const qsizetype eind = m_tekens.size();
            qsizetype i = m_plek;
            while (i < eind && tekens[i] != u'\r' && tekens[i] != u'\n')
                ++i;
            // Checked before the append, so the stored line stays within the limit.
            ControleerLengte(i - m_plek);
            m_regel.append(QStringView(tekens + m_plek, i - m_plek));
            if (i == eind) {
                m_plek = eind;
                continue;
            }
            m_plek = i + 1;
            if (tekens[i] == u'\r') {
                if (m_plek < eind) {
                    if (tekens[m_plek] == u'\n')
                        ++m_plek;
                } else {
                    m_wachtendeCr = true;
                }
            }
            return std::exchange(m_regel, QString());
        }
        // Empty here means that the input was empty or ended with a line end, so there is no
        // further line to give.
        if (m_regel.isEmpty())
            return std::nullopt;
        return std::exchange(m_regel, QString());
    }

    void VulBuffer()
    {
        // The token is tested before the read, so a cancelled reader takes no more bytes from the
        // stream.
        m_token.WerpAlsAangevraagd();
        const qint64 gelezen = m_stroom->Lees(m_bytes.data(), m_bytes.size());
        if (gelezen <= 0) {
            m_einde = true;
            // Closing the decoder brings out what it still held of a character cut off by the end
            // of the stream.
            m_tekens = m_decoder.Sluit();
        } else {
            m_tekens = m_decoder.Decodeer(QByteArrayView(m_bytes.constData(), gelezen));
        }
        if (m_naBlok)
            m_naBlok();
        m_plek = 0;
        // Waits for the first block that yields characters: with blocks of one byte, the three
        // bytes of a UTF-8 mark come in separately. Later marks stay in the text.
        if (m_begin && !m_tekens.isEmpty()) {
            m_begin = false;
            if (m_tekens[0] == QChar(0xFEFF))
                m_plek = 1;
        }
    }

    void ControleerLengte(qsizetype erbij) const
    {
        if (static_cast<qint64>(m_regel.size()) + erbij > m_grootsteRegel)
            throw TekstRegelStroom::RegelTeGroot(m_grootsteRegel);
    }

    Stroom* m_stroom;
    TekensetDecoder m_decoder;
    QByteArray m_bytes;
    qint64 m_grootsteRegel;
    AnnuleringsToken m_token;
    std::function<void()> m_naBlok;
    QString m_tekens;
    qsizetype m_plek = 0;
    QString m_regel;
    bool m_begin = true;
    bool m_einde = false;
    bool m_wachtendeCr = false;
    bool m_mislukt = false;
};

} // namespace

Reeks<QString> TekstRegelStroom::LeesRegels(Stroom* stroom, Tekenset tekenset, int blokGrootte,
                                            qint64 grootsteRegel, const AnnuleringsToken& token,
                                            std::function<void()> naBlok)
{
    if (!stroom)
        throw ArgumentNullFout(QStringLiteral("stroom"));
    if (blokGrootte < 1)
        throw ArgumentBuitenBereikFout(QStringLiteral("blokGrootte"));
    if (grootsteRegel < 1)
        throw ArgumentBuitenBereikFout(QStringLiteral("grootsteRegel"));
    // Both functions hold the same reader, so a new pass inherits its buffer and half-read line as
    // well as the stream position.
    auto lezer = std::make_shared<RegelLezer>(stroom, tekenset, blokGrootte, grootsteRegel, token, std::move(naBlok));
    return Reeks<QString>::VanGenerator(
        [lezer]() { return Reeks<QString>::Generator([lezer]() { return lezer->VolgendeRegel(); }); });
}

BronLeesFoutException TekstRegelStroom::RegelTeGroot(qint64 grootsteRegel)
{
    // The whole-number division rounds down, so a limit below 1,048,576 is reported as 0 MiB,
    // while the message keeps the exact number.
    return BronLeesFoutException(BronLeesFoutException::RegelTeLang,
                                 QStringLiteral("Een regel in het bestand is langer dan ") +
                                     QString::number(grootsteRegel) + QStringLiteral(" tekens."),
                                 0, grootsteRegel / 1'048'576, std::nullopt, nullptr);
}

} // namespace Kern
