/*
 * Builds the message of each failure class and passes it up to Fout, which keeps it both as a
 * QString and as UTF-8.
 */
#include "basis/Fouten.h"

#include <utility>

namespace Kern {

// The UTF-8 copy is made from the member because the parameter has been moved from by then;
// m_bericht must therefore stay declared before m_utf8.
Fout::Fout(QString bericht)
    : m_bericht(std::move(bericht))
    , m_utf8(m_bericht.toUtf8())
{
}

// The base is built first, so the name is still intact when it enters the message, as in "De datum
// bestaat niet. (Parameter 'dag')", and is moved afterwards.
ArgumentFout::ArgumentFout(QString paramNaam, QString bericht)
    : Fout(bericht + QStringLiteral(" (Parameter '") + paramNaam + QStringLiteral("')"))
    , m_paramNaam(std::move(paramNaam))
{
}

ArgumentNullFout::ArgumentNullFout(QString paramNaam)
    : ArgumentFout(std::move(paramNaam), QStringLiteral("De waarde mag niet ontbreken."))
{
}

ArgumentBuitenBereikFout::ArgumentBuitenBereikFout(QString paramNaam, QString bericht)
    : ArgumentFout(std::move(paramNaam),
                   bericht.isEmpty() ? QStringLiteral("De waarde ligt buiten het toegestane bereik.") : bericht)
{
}

ObjectVerwijderdFout::ObjectVerwijderdFout(QString objectNaam)
    : OngeldigeBewerkingFout(QStringLiteral("Het object is al vrijgegeven: ") + objectNaam)
    , m_objectNaam(std::move(objectNaam))
{
}

BestandsFout::BestandsFout(QString bericht, QString pad, QString systeemBericht)
    : Fout(std::move(bericht))
    , m_pad(std::move(pad))
    , m_systeemBericht(std::move(systeemBericht))
{
}

GeannuleerdFout::GeannuleerdFout()
    : Fout(QStringLiteral("De bewerking is geannuleerd."))
{
}

} // namespace Kern
