#include "model/RegelBronLezer.h"

#include "basis/Fouten.h"
#include "basis/Sqlite.h"
#include "model/BronLeesFoutException.h"
#include "model/WerkbestandInhoud.h"

#include <QFileInfo>

namespace Kern {

std::unique_ptr<IBronInhoud> RegelBronLezer::Lees(const QString& pad, const std::optional<QString>& werkRoot,
                                                  int meldingDrempel, const QString& foutZin,
                                                  const QString& leegBericht, const Vul& vul,
                                                  std::optional<FoutReden> leegReden)
{
    if (!QFileInfo(pad).isFile())
        throw BronLeesFoutException(QStringLiteral("Bestand niet gevonden: ") + pad)
            .MetUitleg(FoutReden::BestandNietGevonden, pad);

    std::unique_ptr<Werkbestand> bestand =
        Werkbestand::MaakOfLeesfout([&] { return Werkbestand::InMap(werkRoot, meldingDrempel); });
    try {
        try {
            vul(*bestand);
        } catch (const InOutFout& fout) {
            throw BronLeesFoutException(foutZin + QStringLiteral(": ") + fout.Bericht(), std::current_exception());
        } catch (const SqliteFout&) {
            throw Werkbestand::NaarLeesfout(std::current_exception());
        }
        if (bestand->AantalPersonen() == 0) {
            BronLeesFoutException leeg(leegBericht);
            throw leegReden ? std::move(leeg).MetUitleg(*leegReden) : leeg;
        }
        // Building the indexes of a large source can still run out of disk space;
        // the caller expects that as a failure of the working file too.
        Werkbestand::MaakOfLeesfout([&] { bestand->MaakIndexen(); });
    } catch (...) {
        bestand->Dispose();
        throw;
    }
    return std::make_unique<WerkbestandInhoud>(std::move(bestand), std::vector<BronMap>{}, false);
}

namespace {

// A file in UTF-16 may hold a surrogate without its partner. The line is
// complete here, so a pair split between two blocks has come together again;
// what stays alone becomes U+FFFD, as malformed input does everywhere else, so
// that the text is the same wherever the working file keeps it.
void VervangLosseSurrogaten(QString& regel)
{
    for (qsizetype i = 0; i < regel.size(); ++i) {
        const QChar teken = regel[i];
        if (!teken.isSurrogate())
            continue;
        if (teken.isHighSurrogate() && i + 1 < regel.size() && regel[i + 1].isLowSurrogate())
            ++i;
        else
            regel[i] = QChar::ReplacementCharacter;
    }
}

// Splits the reader's text at CR LF, LF and a lone CR alike, as files from older
// programs end their lines with any of the three; QTextStream::readLine knows
// only the first two.
class RegelSplitser {
public:
    RegelSplitser(QTextStream& lezer, AnnuleringsToken token, std::optional<qsizetype> maximum)
        : m_lezer(&lezer)
        , m_token(std::move(token))
        , m_maximum(maximum)
    {
    }

    std::optional<QString> Volgende()
    {
        QString regel;
        bool gelezen = false;
        while (true) {
            if (m_plek >= m_blok.size()) {
                m_blok = m_lezer->read(BlokGrootte);
                m_plek = 0;
                if (m_blok.isEmpty())
                    break;
            }
            if (m_lfOverslaan) {
                m_lfOverslaan = false;
                if (m_blok[m_plek] == u'\n') {
                    ++m_plek;
                    continue;
                }
            }
            const qsizetype begin = m_plek;
            while (m_plek < m_blok.size() && m_blok[m_plek] != u'\n' && m_blok[m_plek] != u'\r')
                ++m_plek;
            if (m_plek > begin) {
                if (m_maximum && regel.size() + (m_plek - begin) > *m_maximum)
                    throw RegelBronLezer::RegelTeLang(*m_maximum);
                regel.append(QStringView(m_blok).mid(begin, m_plek - begin));
                gelezen = true;
            }
            if (m_plek < m_blok.size()) {
                m_lfOverslaan = m_blok[m_plek] == u'\r';
                ++m_plek;
                m_token.WerpAlsAangevraagd();
                VervangLosseSurrogaten(regel);
                return regel;
            }
        }
        if (!gelezen)
            return std::nullopt;
        m_token.WerpAlsAangevraagd();
        VervangLosseSurrogaten(regel);
        return regel;
    }

private:
    static constexpr qint64 BlokGrootte = 4096;

    QTextStream* m_lezer;
    AnnuleringsToken m_token;
    std::optional<qsizetype> m_maximum;
    QString m_blok;
    qsizetype m_plek = 0;
    bool m_lfOverslaan = false;
};

} // namespace

Reeks<QString> RegelBronLezer::Regels(QTextStream& lezer, const AnnuleringsToken& token,
                                      std::optional<qsizetype> maximum)
{
    if (maximum && *maximum < 0)
        throw ArgumentBuitenBereikFout(QStringLiteral("maximum"));
    QTextStream* bron = &lezer;
    return Reeks<QString>::VanGenerator([bron, token, maximum]() {
        auto splitser = std::make_shared<RegelSplitser>(*bron, token, maximum);
        return Reeks<QString>::Generator([splitser]() { return splitser->Volgende(); });
    });
}

BronLeesFoutException RegelBronLezer::RegelTeLang(qsizetype maximum)
{
    return BronLeesFoutException(BronLeesFoutException::RegelTeLang,
                                 QStringLiteral("Een regel in het bestand is langer dan ") +
                                     QString::number(maximum) + QStringLiteral(" tekens."),
                                 0, maximum / 1'048'576, std::nullopt, nullptr);
}

} // namespace Kern
