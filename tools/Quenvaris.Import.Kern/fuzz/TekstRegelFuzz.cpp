// Fuzz entry point of the line and field layer of the text formats. The first
// input byte chooses the character set and the layout, the second the line
// limit; the rest is the file. The lines read in random block and read sizes
// must be the lines of the whole file decoded at once and split by hand; the
// logical rows must give back those lines; every row's fields must agree with
// their count, and fields written back quoted must read as the same fields.

#include "basis/Annulering.h"
#include "basis/GeheugenStroom.h"
#include "basis/Tekenset.h"
#include "model/BronLeesFoutException.h"
#include "textformats/TekstIndeling.h"
#include "textformats/TekstRegelOntleder.h"
#include "textformats/TekstRegelStroom.h"

#include "FuzzHulp.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <random>
#include <vector>

using namespace Kern;
using namespace Kern::Fuzz;

namespace {

// The lines as they are read, and whether the line limit stopped the read.
struct Regels {
    std::vector<QString> regels;
    bool teLang = false;
    bool operator==(const Regels&) const = default;
};

// The whole file decoded in one piece and cut at CR, LF and CR LF by hand.
Regels Verwacht(const QByteArray& bytes, Tekenset tekenset, qint64 grootste)
{
    TekensetDecoder decoder(tekenset);
    QString tekst = decoder.Decodeer(bytes);
    tekst += decoder.Sluit();
    if (tekst.startsWith(QChar(0xFEFF)))
        tekst.remove(0, 1);
    Regels uit;
    qsizetype begin = 0;
    for (qsizetype i = 0; i <= tekst.size(); ++i) {
        const bool einde = i == tekst.size();
        if (!einde && tekst[i] != u'\r' && tekst[i] != u'\n')
            continue;
        if (i - begin > grootste) {
            uit.teLang = true;
            return uit;
        }
        if (einde) {
            if (i > begin)
                uit.regels.push_back(tekst.sliced(begin, i - begin));
            break;
        }
        uit.regels.push_back(tekst.sliced(begin, i - begin));
        if (tekst[i] == u'\r' && i + 1 < tekst.size() && tekst[i + 1] == u'\n')
            ++i;
        begin = i + 1;
    }
    return uit;
}

Regels Gelezen(Stroom* stroom, Tekenset tekenset, int blok, qint64 grootste)
{
    Regels uit;
    try {
        for (const QString& regel : TekstRegelStroom::LeesRegels(stroom, tekenset, blok, grootste, {}))
            uit.regels.push_back(regel);
    } catch (const BronLeesFoutException& fout) {
        Eis(fout.Soort() == BronLeesFoutException::RegelTeLang, "alleen een te lange regel faalt");
        uit.teLang = true;
    }
    return uit;
}

QString Aangehaald(const QStringList& velden, QChar scheiding)
{
    QString rij;
    for (qsizetype i = 0; i < velden.size(); ++i) {
        if (i > 0)
            rij += scheiding;
        QString veld = velden[i];
        veld.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        rij += u'"' + veld + u'"';
    }
    return rij;
}

void ControleerVelden(const QString& rij, const TekstIndeling& indeling)
{
    const QStringList velden = TekstRegelOntleder::Ontleed(rij, indeling);
    if (const auto* vast = indeling.AlsVasteBreedte()) {
        Eis(velden.size() == static_cast<qsizetype>(vast->KolomBreedtes.size()), "een veld per kolom");
        for (qsizetype i = 0; i < velden.size(); ++i)
            Eis(velden[i].size() <= vast->KolomBreedtes[static_cast<std::size_t>(i)], "een veld past in zijn kolom");
        return;
    }
    const auto& gescheiden = *indeling.AlsGescheiden();
    Eis(!velden.isEmpty(), "een rij heeft minstens een veld");
    Eis(TekstRegelOntleder::TelVelden(rij, gescheiden) == velden.size(), "tellen en ontleden zijn het eens");
    if (!rij.contains(gescheiden.Aanhalingsteken))
        Eis(velden.join(gescheiden.Scheidingsteken) == rij, "zonder aanhalingstekens alleen knippen");
    Eis(TekstRegelOntleder::Ontleed(Aangehaald(velden, gescheiden.Scheidingsteken), indeling) == velden,
        "aangehaalde velden lezen terug");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    if (grootte < 2 || grootte > 1 << 16)
        return 0;
    std::mt19937 toeval(Zaad(data, grootte));
    const std::uint8_t keuze = data[0];
    const auto tekenset = static_cast<Tekenset>(keuze % 3);
    static constexpr char16_t Scheidingen[] = {u',', u';', u'\t', u'|', u' '};
    const TekstIndeling indeling = keuze & 0x80
        ? TekstIndeling(TekstIndeling::VasteBreedte{{1 + keuze % 5, 1 + (keuze >> 3) % 7, 3}})
        : TekstIndeling::MetScheidingsteken(QChar(Scheidingen[(keuze >> 2) % 5]));
    const qint64 grootste = data[1] == 0xFF ? qint64(1) << 40 : 1 + data[1];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(grootte - 2));

    const Regels verwacht = Verwacht(bytes, tekenset, grootste);
    {
        GeheugenStroom heel(bytes);
        Eis(Gelezen(&heel, tekenset, static_cast<int>(bytes.size()) + 1, grootste) == verwacht,
            "een blok geeft de regels van de hele tekst");
    }
    for (int ronde = 0; ronde < 3; ++ronde) {
        WillekeurigeStroom stroom(bytes, toeval, 1 + static_cast<int>(toeval() % 17));
        const int blok = 1 + static_cast<int>(toeval() % 40);
        Eis(Gelezen(&stroom, tekenset, blok, grootste) == verwacht, "elk blokeinde geeft dezelfde regels");
    }

    // Logical rows over the physical lines: written back with LF they are the
    // same lines, and only the last row may leave a quote open.
    std::vector<QString> rijen;
    bool rijTeLang = false;
    try {
        for (const QString& rij : TekstRegelOntleder::SamenvoegLogischeRegelsLui(
                 Reeks<QString>::VanLijst(verwacht.regels), indeling, grootste))
            rijen.push_back(rij);
    } catch (const BronLeesFoutException& fout) {
        Eis(fout.Soort() == BronLeesFoutException::RegelTeLang, "alleen een te lange rij faalt");
        rijTeLang = true;
    }
    if (!rijTeLang) {
        QStringList terug;
        for (const QString& rij : rijen)
            terug += rij.split(u'\n');
        Eis(terug == QStringList(verwacht.regels.begin(), verwacht.regels.end()), "de rijen bevatten precies de regels");
        if (const auto* gescheiden = indeling.AlsGescheiden()) {
            for (std::size_t i = 0; i + 1 < rijen.size(); ++i)
                Eis(!TekstRegelOntleder::HeeftOnevenAantalOngedubbeldeAanhalingstekens(
                        rijen[i], gescheiden->Aanhalingsteken),
                    "een rij voor de laatste sluit haar aanhalingen");
        }
    }
    for (const QString& rij : rijen)
        ControleerVelden(rij, indeling);
    for (const QString& regel : verwacht.regels)
        ControleerVelden(regel, indeling);
    return 0;
}
