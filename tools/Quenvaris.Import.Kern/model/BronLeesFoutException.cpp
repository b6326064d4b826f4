/*
 * Builds the failure of a source read, with or without a kind, and lets a temporary one take on an
 * explanation.
 */
#include "model/BronLeesFoutException.h"

#include <utility>

namespace Kern {

BronLeesFoutException::BronLeesFoutException(QString bericht, std::exception_ptr binnen)
    : Fout(std::move(bericht))
    , m_binnen(std::move(binnen))
{
}

BronLeesFoutException::BronLeesFoutException(qint32 soort, QString bericht, qint64 recordMib, qint64 grensMib,
                                             std::optional<QString> detail, std::exception_ptr binnen)
    : Fout(std::move(bericht))
    , m_soort(soort)
    , m_recordMib(recordMib)
    , m_grensMib(grensMib)
    , m_detail(std::move(detail))
    , m_binnen(std::move(binnen))
{
}

BronLeesFoutException BronLeesFoutException::MetUitleg(FoutReden reden, QString detail) &&
{
    // The detail wins over the message as the explanation's sentence. Both must be read before the
    // move below hands this object's contents on.
    m_uitleg = FoutUitleg{reden, std::move(detail), m_detail.value_or(Bericht())};
    return std::move(*this);
}

} // namespace Kern
