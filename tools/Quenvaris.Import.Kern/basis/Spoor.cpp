/*
 * Sends trace lines to one Qt logging category at three levels; noquote keeps quotes and escapes
 * out of the text.
 */
#include "basis/Spoor.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(spoor, "quenvaris")
}

namespace Kern::Spoor {

void Info(const QString& regel)
{
    qCInfo(spoor).noquote() << regel;
}

void Waarschuwing(const QString& regel)
{
    qCWarning(spoor).noquote() << regel;
}

void Fout(const QString& regel)
{
    qCCritical(spoor).noquote() << regel;
}

} // namespace Kern::Spoor
