#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

namespace Kern::Test {

// Catches the trace lines written while it lives (from any thread), and stops
// them reaching stderr. Only one may live at a time.
class SpoorOpvanger {
public:
    SpoorOpvanger();
    ~SpoorOpvanger();
    SpoorOpvanger(const SpoorOpvanger&) = delete;
    SpoorOpvanger& operator=(const SpoorOpvanger&) = delete;

    QStringList Regels() const;
    bool Bevat(const QString& deel) const;

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& bericht);

    QtMessageHandler m_vorige = nullptr;
    mutable std::mutex m_slot;
    QStringList m_regels;
};

} // namespace Kern::Test
