#include "settings/InstellingenBestand.h"

#include "basis/Fouten.h"
#include "basis/Spoor.h"
#include "model/QuenvarisDoel.h"
#include "platform/Pad.h"

#include <QFile>
#include <QFileInfo>

namespace Kern {

namespace {

const JsonWaarde* EersteLid(const JsonWaarde& object, QStringView naam, Qt::CaseSensitivity hoofdletters)
{
    if (object.Type() != JsonWaarde::Soort::Object)
        return nullptr;
    const auto& namen = object.Namen();
    for (size_t i = 0; i < namen.size(); ++i) {
        if (QStringView(namen[i]).compare(naam, hoofdletters) == 0)
            return &object.Elementen()[i];
    }
    return nullptr;
}

InstellingenBestand::Inhoud Onleesbaar(const QString& pad, const QString& waarom)
{
    Spoor::Waarschuwing(QStringLiteral("[Instellingen] %1 is niet te lezen: %2").arg(pad, waarom));
    return {InstellingenBestand::Staat::Onleesbaar, {}};
}

} // namespace

QString InstellingenBestand::StandaardPad()
{
    return Pad::Combineer(QuenvarisDoel::InstellingenMap(), Bestandsnaam);
}

InstellingenBestand::Inhoud InstellingenBestand::Lees(const QString& pad)
{
    const QString bestandsPad = pad.isNull() ? StandaardPad() : pad;
    // Only a missing file means defaults; a folder by that name is no settings
    // file either, as the main program sees it.
    const QFileInfo info(bestandsPad);
    if (bestandsPad.isEmpty() || !info.exists() || info.isDir())
        return {};

    QFile bestand(bestandsPad);
    if (!bestand.open(QIODevice::ReadOnly))
        return Onleesbaar(bestandsPad, bestand.errorString());
    QByteArray tekst = bestand.readAll();
    if (bestand.error() != QFileDevice::NoError)
        return Onleesbaar(bestandsPad, bestand.errorString());
    bestand.close();

    if (tekst.startsWith("\xEF\xBB\xBF"))
        tekst.remove(0, 3);
    Inhoud inhoud{Staat::Gelezen, {}};
    try {
        // An escaped half surrogate pair in some setting of no concern here must
        // not make the whole file unreadable; it decodes as U+FFFD.
        JsonTokenizer::Opties opties;
        opties.weigerLosseSurrogaten = false;
        inhoud.wortel = JsonWaarde::Lees(tekst, opties);
    } catch (const FormaatFout& fout) {
        return Onleesbaar(bestandsPad, fout.Bericht());
    }
    if (inhoud.wortel.Type() != JsonWaarde::Soort::Object)
        return Onleesbaar(bestandsPad, QStringLiteral("de wortel is geen object"));
    return inhoud;
}

const JsonWaarde* InstellingenBestand::Eigenschap(const JsonWaarde& object, QStringView naam)
{
    return EersteLid(object, naam, Qt::CaseInsensitive);
}

const JsonWaarde* InstellingenBestand::EigenschapExact(const JsonWaarde& object, QStringView naam)
{
    return EersteLid(object, naam, Qt::CaseSensitive);
}

std::optional<qint32> InstellingenBestand::Geheel(const JsonWaarde& waarde)
{
    if (waarde.Type() != JsonWaarde::Soort::Getal)
        return std::nullopt;
    // A JSON number has no blanks or plus sign, so this takes exactly the
    // integers written without fraction or exponent.
    bool ok = false;
    const qint32 getal = waarde.GetalTekst().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return getal;
}

} // namespace Kern
