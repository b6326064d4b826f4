#pragma once

#include "model/TzdbStatus.h"

#include <functional>

class QQuickWindow;
class QWindow;

namespace Wizard {

// Tells the user, once, in a small window over the main window, that the newer
// time-zone file was missing or unreadable, so times are computed with the less
// complete built-in rules. The caller goes on at once; `klaar` runs when the
// notice has closed, or straight away when there is nothing to show.
class TzdbMelding {
public:
    TzdbMelding() = delete;

    // Gives the notice's window (window-modal over `eigenaar`, already shown),
    // or none when the newer data is in use. Fails when `eigenaar` is missing.
    static QQuickWindow* ToonAlsNodig(QWindow* eigenaar, std::function<void()> klaar = {});
    static QQuickWindow* ToonAlsNodig(QWindow* eigenaar, Kern::TzdbStatus status, std::function<void()> klaar = {});

    // The same, but never fails: a failure is written to the trace and the
    // program goes on with the built-in rules.
    static QQuickWindow* ToonVeilig(QWindow* eigenaar, std::function<void()> klaar = {});
    static QQuickWindow* ToonVeilig(QWindow* eigenaar, Kern::TzdbStatus status, std::function<void()> klaar = {});
};

} // namespace Wizard
