#include "Host/TzdbMelding.h"

#include "basis/Fouten.h"
#include "basis/KorteTypeNaam.h"
#include "basis/Spoor.h"
#include "model/TzdbControle.h"
#include "texts/Taal.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>
#include <utility>

namespace Wizard {

namespace {

// The notice is small and shown at most once per run, so it is built here
// rather than in a view of its own: a wrapping text over a close button on the
// right, 520 wide, as high as its content and not resizable.
constexpr char vensterQml[] = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ApplicationWindow {
    id: venster
    objectName: "tzdbMelding"
    property alias tekst: uitleg.text
    property alias knopTekst: sluiten.text
    flags: Qt.Dialog
    modality: Qt.WindowModal
    width: 520
    height: inhoud.implicitHeight + 40
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    ColumnLayout {
        id: inhoud
        x: 20
        y: 20
        width: venster.width - 40
        spacing: 16
        Label {
            id: uitleg
            objectName: "tzdbTekst"
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Button {
            id: sluiten
            objectName: "tzdbSluiten"
            Layout.alignment: Qt.AlignRight
            Layout.minimumWidth: 96
            onClicked: venster.close()
        }
    }
}
)";

void Meld(const std::exception& fout)
{
    Kern::Spoor::Fout(QStringLiteral("[Tzdb] De melding over het ontbrekende zoneinfo64.res kon niet getoond worden: ")
                      + Kern::FoutTekst(fout));
}

} // namespace

QQuickWindow* TzdbMelding::ToonAlsNodig(QWindow* eigenaar, std::function<void()> klaar)
{
    if (eigenaar == nullptr)
        throw Kern::ArgumentNullFout(QStringLiteral("eigenaar"));
    return ToonAlsNodig(eigenaar, Kern::TzdbControle::Status(), std::move(klaar));
}

QQuickWindow* TzdbMelding::ToonAlsNodig(QWindow* eigenaar, Kern::TzdbStatus status, std::function<void()> klaar)
{
    if (eigenaar == nullptr)
        throw Kern::ArgumentNullFout(QStringLiteral("eigenaar"));
    if (status == Kern::TzdbStatus::Uitgebreid) {
        if (klaar)
            klaar();
        return nullptr;
    }

    const Kern::IImportTeksten& teksten = Kern::Taal::Huidig();
    auto motor = std::make_unique<QQmlEngine>();
    QQmlComponent onderdeel(motor.get());
    onderdeel.setData(QByteArray(vensterQml), QUrl());
    std::unique_ptr<QObject> gemaakt(onderdeel.createWithInitialProperties(
        {{QStringLiteral("title"), teksten.VensterTitel()},
         {QStringLiteral("tekst"), teksten.TzdbOntbreekt()},
         {QStringLiteral("knopTekst"), teksten.Sluiten()}}));
    auto* venster = qobject_cast<QQuickWindow*>(gemaakt.get());
    if (venster == nullptr)
        throw Kern::OngeldigeBewerkingFout(QStringLiteral("Het venster van de melding kon niet gemaakt worden: ")
                                           + onderdeel.errorString());
    gemaakt.release();

    // The engine goes with the window, and the window once it is closed.
    QObject::connect(venster, &QObject::destroyed, motor.release(), &QObject::deleteLater);
    QObject::connect(venster, &QWindow::visibleChanged, venster, [venster, klaar = std::move(klaar)](bool zichtbaar) {
        if (zichtbaar)
            return;
        venster->deleteLater();
        if (klaar)
            klaar();
    });

    venster->setTransientParent(eigenaar);
    // The height follows the wrapped text, which is laid out only once the
    // window is polished, so the window is centred again when it changes.
    const QPointer<QWindow> over(eigenaar);
    const auto centreer = [venster, over] {
        if (over)
            venster->setPosition(over->x() + (over->width() - venster->width()) / 2,
                                 over->y() + (over->height() - venster->height()) / 2);
    };
    QObject::connect(venster, &QWindow::heightChanged, venster, centreer);
    centreer();
    venster->show();
    return venster;
}

QQuickWindow* TzdbMelding::ToonVeilig(QWindow* eigenaar, std::function<void()> klaar)
{
    try {
        return ToonVeilig(eigenaar, Kern::TzdbControle::Status(), std::move(klaar));
    } catch (const std::exception& fout) {
        Meld(fout);
    }
    return nullptr;
}

QQuickWindow* TzdbMelding::ToonVeilig(QWindow* eigenaar, Kern::TzdbStatus status, std::function<void()> klaar)
{
    // The caller goes on after the notice whatever happens to it.
    auto eenmaal = std::make_shared<std::function<void()>>(std::move(klaar));
    auto verder = [eenmaal] {
        if (*eenmaal)
            std::exchange(*eenmaal, {})();
    };
    try {
        return ToonAlsNodig(eigenaar, status, verder);
    } catch (const std::exception& fout) {
        Meld(fout);
    }
    verder();
    return nullptr;
}

} // namespace Wizard
