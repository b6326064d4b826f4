#pragma once

#include "Host/IWizardWerk.h"

#include <QStringList>

#include <functional>

namespace Wizard::Test {

// A view model's work as the close guard sees it: a busy flag the test sets,
// and a log of what the window asked of it.
class NepWizardWerk : public IWizardWerk {
    Q_OBJECT

public:
    bool isWerkBezig() const override { return m_bezig; }
    void setSluitenTegengehouden(bool tegengehouden) override
    {
        m_log << (tegengehouden ? QStringLiteral("tegengehouden") : QStringLiteral("vrij"));
    }
    void AnnuleerLichtWerk() override { m_log << QStringLiteral("licht"); }
    void AnnuleerWerk() override { m_log << QStringLiteral("alles"); }
    void Dispose() override
    {
        m_log << QStringLiteral("dispose");
        if (bijDispose)
            bijDispose();
    }

    std::function<void()> bijDispose;

    void ZetBezig(bool bezig)
    {
        m_bezig = bezig;
        Q_EMIT isWerkBezigChanged();
    }

    QStringList& Log() { return m_log; }

private:
    bool m_bezig = false;
    QStringList m_log;
};

} // namespace Wizard::Test
