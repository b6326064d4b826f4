#include "textformats/StroomApparaat.h"

#include "basis/BestandsStroom.h"
#include "model/BestandsStand.h"
#include "model/LeesVoortgangMelder.h"
#include "model/VoortgangStroom.h"
#include "textformats/TekstTekensetHerkenner.h"

namespace Kern {

StroomApparaat::StroomApparaat(Stroom& stroom)
    : m_stroom(stroom)
{
    open(QIODevice::ReadOnly);
}

qint64 StroomApparaat::readData(char* data, qint64 maxSize)
{
    if (m_fout)
        return -1;
    // QTextStream looks for a byte-order mark in its first read only, so a read
    // is filled as far as the stream goes rather than cut short.
    qint64 gelezen = 0;
    while (gelezen < maxSize) {
        qint64 n = 0;
        try {
            n = m_stroom.Lees(data + gelezen, maxSize - gelezen);
        } catch (...) {
            m_fout = std::current_exception();
            return gelezen > 0 ? gelezen : -1;
        }
        if (n <= 0)
            break;
        gelezen += n;
    }
    return gelezen;
}

void StroomApparaat::WerpAlsMislukt() const
{
    if (m_fout)
        std::rethrow_exception(m_fout);
}

bool IsUtf8Tekst(Stroom& stroom, const AnnuleringsToken& token)
{
    const TekstTekensetVerkenning verkenning = TekstTekensetHerkenner::HerkenStroom(&stroom, 64 * 1024, token);
    return verkenning.Tekenset == Tekenset::Utf8 && !verkenning.HadBom;
}

void LeesTekstbestand(const QString& pad, IVoortgang* voortgang, bool unicodeHerkennen, const QString& formaatNaam,
                      const AnnuleringsToken& token, const std::function<void(QTextStream&)>& ontleed)
{
    const BestandsStand stand = BestandsStand::Van(pad);
    std::shared_ptr<Stroom> bestand = BestandsStroom::OpenVoorLezen(pad);
    const qint64 lengte = bestand->Lengte();
    LeesVoortgangMelder melder(voortgang, VoortgangEenheid::Bytes, lengte);
    melder.Meld(0, true);
    // Programs that write UTF-8 seldom put a mark before it. Whether the file is
    // UTF-8 takes the whole file to tell, so it is looked at before the counted
    // pass; a byte-order mark, when there is one, is left to the text reader.
    bool utf8 = false;
    if (unicodeHerkennen) {
        utf8 = IsUtf8Tekst(*bestand, token);
        bestand->ZetPositie(0);
    }
    VoortgangStroom telStroom(bestand, melder, true);
    StroomApparaat apparaat(telStroom);
    QTextStream lezer(&apparaat);
    lezer.setEncoding(utf8 ? QStringConverter::Utf8 : QStringConverter::Latin1);
    lezer.setAutoDetectUnicode(unicodeHerkennen);
    ontleed(lezer);
    apparaat.WerpAlsMislukt();
    melder.Meld(lengte, true);
    stand.ControleerOngewijzigd(pad, formaatNaam);
    bestand->Sluit();
}

} // namespace Kern
