#pragma once

#include <QString>

namespace Quenvaris::Exchange {

// The folder each file chooser of the window used last, kept in the program's
// settings, so that a chooser opens where the user was the time before.
class LaatsteMappen {
public:
    // The program's own settings.
    LaatsteMappen() = default;
    // The settings in the ini file at `instellingenBestand` (tests).
    explicit LaatsteMappen(QString instellingenBestand);

    // The folder the chooser `kiezer` last used while it still exists; else
    // the user's documents, else the home folder.
    QString StartMap(const QString& kiezer) const;
    // Keeps the folder of the file `gekozenPad` that the chooser gave.
    void Onthoud(const QString& kiezer, const QString& gekozenPad) const;

private:
    QString m_instellingenBestand;
};

} // namespace Quenvaris::Exchange
