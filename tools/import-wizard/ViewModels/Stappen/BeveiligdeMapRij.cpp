/*
 * Keeps the PIN typed for one folder: setPincode stores the text as it is, valid or not, and
 * isBruikbaar and IsGeldig judge the stored text anew on each call.
 */
#include "ViewModels/Stappen/BeveiligdeMapRij.h"

#include "database/PincodeHasher.h"

namespace Wizard {

BeveiligdeMapRij::BeveiligdeMapRij(QString naam, qint32 mapIndex, QObject* ouder)
    : QObject(ouder)
    , m_naam(std::move(naam))
    , m_mapIndex(mapIndex)
{
}

void BeveiligdeMapRij::setPincode(const QString& pincode)
{
    VanuitQml([&] {
        if (pincode == m_pincode)
            return;
        m_pincode = pincode;
        Q_EMIT pincodeChanged();
        // Sent on each change of the text, even when the answer stays true.
        Q_EMIT isBruikbaarChanged();
        Q_EMIT isOnvolledigChanged();
    }, Toon);
}

bool BeveiligdeMapRij::IsGeldig() const
{
    return Kern::PincodeHasher::IsGeldigePincode(m_pincode);
}

bool BeveiligdeMapRij::isBruikbaar() const
{
    return m_pincode.isEmpty() || IsGeldig();
}

} // namespace Wizard
