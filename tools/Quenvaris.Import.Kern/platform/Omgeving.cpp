/*
 * Reads environment variables through Qt behind the IOmgeving interface, with one shared stateless
 * instance as the default.
 */
#include "platform/Omgeving.h"

#include <QtGlobal>

namespace Kern {

namespace {

class ProcesOmgeving final : public IOmgeving {
public:
    std::optional<QString> Variabele(const QString& naam) const override
    {
        const QByteArray sleutel = naam.toLocal8Bit();
        // Asked separately, so that a variable set to an empty value gives an empty string, not an
        // absent one.
        if (!qEnvironmentVariableIsSet(sleutel.constData()))
            return std::nullopt;
        return qEnvironmentVariable(sleutel.constData());
    }
};

} // namespace

IOmgeving& IOmgeving::Standaard()
{
    static ProcesOmgeving omgeving;
    return omgeving;
}

} // namespace Kern
