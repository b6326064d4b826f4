#pragma once

#include "exchange/IExterneLinkOpener.h"

#include <QPointer>
#include <QQuickItem>
#include <QUrl>

#include <functional>

namespace Wizard {

// Opens a web page in the user's default browser through the window that
// holds a given item (the main window's content or the wizard's view). Only
// absolute http and https addresses are handed on, so an address can never
// start a program or open a local file.
class VensterLinkOpener : public Kern::IExterneLinkOpener {
public:
    // What opens an address; QDesktopServices::openUrl unless tests replace it.
    using Starter = std::function<bool(const QUrl&)>;

    explicit VensterLinkOpener(QQuickItem* besturing, Starter starter = {});

    // False, with a trace warning, when the item is in no window; else the
    // desktop's answer. An address that is not an absolute web address is a
    // failure for the caller.
    bool OpenAsync(const QString& adres) override;

private:
    QPointer<QQuickItem> m_besturing;
    Starter m_starter;
};

} // namespace Wizard
