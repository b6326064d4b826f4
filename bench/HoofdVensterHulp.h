#pragma once

// What the benchmarks of the shown main window share: the view model over a
// database with a wizard that never looks at the user's own target, the window
// over it with its save dialog answered in the user's place, and the frames it
// has shown.

#include "Views/BestandsDialogen.h"
#include "Views/HoofdVenster.h"

#include "ViewModels/HoofdViewModel.h"

#include "importing/HoofdprogrammaSlot.h"
#include "texts/Taal.h"

#include <QCoreApplication>
#include <QEvent>
#include <QUrl>

#include "BenchGui.h"

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace Kern::Bench {

// Answers the save dialog at once with the next path, as a user who knows
// where the file goes.
class AntwoordendeDialogen final : public Quenvaris::Exchange::IBestandsDialogen {
public:
    Wizard::Taak<std::optional<QUrl>> Toon(const Quenvaris::Exchange::BestandsDialoogOpties&) override
    {
        std::optional<QUrl> antwoord;
        if (!Antwoorden.empty()) {
            antwoord = QUrl::fromLocalFile(Antwoorden.front());
            Antwoorden.pop_front();
        }
        return Wizard::Taak<std::optional<QUrl>>::Klaar(antwoord);
    }

    std::deque<QString> Antwoorden;
};

// The main view model over `database`, English texts, and a wizard that never
// looks at the user's own target.
inline std::unique_ptr<Quenvaris::Exchange::HoofdViewModel> MaakHoofd(const QString& instellingen,
                                                                      const QString& database)
{
    Taal::ZetHuidig(Taal::Engels());
    auto hoofd = std::make_unique<Quenvaris::Exchange::HoofdViewModel>(instellingen, database);
    hoofd->WizardOmgeving.StandaardDoel = [] { return QStringLiteral("/nergens/astrologie.db"); };
    hoofd->WizardOmgeving.Probe = [] { return SlotUitkomst::Verkregen; };
    return hoofd;
}

// A window over the view model, its save dialog answered by the benchmark and
// without the time-zone notice (a second window that would stand over it).
// Counts the frames it has shown.
struct GetoondVenster {
    GetoondVenster(Quenvaris::Exchange::HoofdViewModel* hoofd, const Wizard::ProgrammaSessie* sessie)
        : venster(std::make_unique<Quenvaris::Exchange::HoofdVenster>(hoofd, sessie))
    {
        auto eigen = std::make_unique<AntwoordendeDialogen>();
        dialogen = eigen.get();
        venster->ZetBestandsDialogen(std::move(eigen));
        venster->ToonTzdbMelding = {};
        // The render loop may swap on a thread of its own: the count is kept
        // on the UI thread.
        QObject::connect(venster.get(), &QQuickWindow::frameSwapped, venster.get(), [this] { ++beelden; });
    }

    ~GetoondVenster()
    {
        venster->close();
        // The scene graph frees what deleted items drew at its next frame,
        // and the software renderer never frees it once the window is gone.
        for (int ronde = 0; ronde < 3; ++ronde)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        venster.reset();
    }

    // Shows the window and waits for its first frame.
    void Toon()
    {
        venster->show();
        WachtTot([this] { return beelden > 0; }, std::chrono::minutes(1));
    }

    // Waits until a frame was shown after `klaar` came to hold. A window
    // draws only what changed, so the frame is asked for.
    void WachtOpBeeldNa(const std::function<bool()>& klaar)
    {
        qint64 beeldBijKlaar = -1;
        WachtTot([&] {
            if (beeldBijKlaar < 0 && klaar()) {
                beeldBijKlaar = beelden;
                venster->update();
            }
            return beeldBijKlaar >= 0 && beelden > beeldBijKlaar;
        });
    }

    std::unique_ptr<Quenvaris::Exchange::HoofdVenster> venster;
    AntwoordendeDialogen* dialogen = nullptr;
    qint64 beelden = 0;
};

} // namespace Kern::Bench
