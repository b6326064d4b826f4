#include "model/Werkmap.h"

#include "basis/Fouten.h"
#include "model/QuenvarisDoel.h"
#include "platform/EigenMap.h"
#include "platform/Mappenboom.h"
#include "platform/Pad.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace Kern {

namespace {

constexpr int maxPogingen = 5;
const QLatin1String slotExtensie(".lock");

// The live work folders of this process, by full path, and the monitor on which
// the end of the program waits for them to go.
struct Register {
    std::mutex slot;
    std::condition_variable gewijzigd;
    QSet<QString> paden;
};

Register& registerVanProces()
{
    static Register reg;
    return reg;
}

// Only the 32-digit form counts, in either letter case; names with hyphens or
// braces and every other folder ("sorteer" among them) are never touched.
bool IsGuidNaam(const QString& naam)
{
    return naam.size() == 32 && std::all_of(naam.cbegin(), naam.cend(), [](QChar teken) {
               const char16_t c = teken.unicode();
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
           });
}

} // namespace

Werkmap::Werkmap(QString pad, QString volledigPad, SlotBestand slot)
    : m_pad(std::move(pad)), m_volledigPad(std::move(volledigPad)), m_slot(std::move(slot))
{
}

Werkmap::~Werkmap()
{
    Dispose();
}

std::unique_ptr<Werkmap> Werkmap::Maak(const std::optional<QString>& root)
{
    const QString werkRoot = root.value_or(QuenvarisDoel::WerkMap());
    EigenMap::Maak(werkRoot);
    // Folders of this root are removed recursively, so it must be the user's own.
    EigenMap::Controleer(werkRoot);
    RuimOp(werkRoot);
    GenomenSlot genomen = NeemSlot(werkRoot);
    try {
        EigenMap::Maak(genomen.mapPad);
    } catch (...) {
        genomen.bestand.Sluit();
        throw;
    }
    const QString volledig = Pad::Volledig(genomen.mapPad);
    std::unique_ptr<Werkmap> map(new Werkmap(genomen.mapPad, volledig, std::move(genomen.bestand)));
    Register& reg = registerVanProces();
    std::lock_guard lock(reg.slot);
    reg.paden.insert(volledig);
    return map;
}

Werkmap::GenomenSlot Werkmap::NeemSlot(const QString& root)
{
    for (int poging = 1;; ++poging) {
        const QString mapPad = Pad::Combineer(root, QUuid::createUuid().toString(QUuid::Id128));
        SlotBestand bestand;
        try {
            bestand = ISlotBestanden::Actief().MaakNieuw(mapPad + slotExtensie);
        } catch (const InOutFout&) {
            if (poging < maxPogingen)
                continue;
            throw;
        }
        // A clean-up of another process may have taken and removed the fresh file
        // between its creation and its lock; then this lock guards nothing.
        if (bestand.BestaatNog())
            return GenomenSlot{mapPad, std::move(bestand)};
        bestand.Sluit();
        if (poging >= maxPogingen)
            throw InOutFout(QStringLiteral("Het slot van een werkmap bleef niet bestaan nadat het genomen was."));
    }
}

void Werkmap::Dispose() noexcept
{
    if (m_verwijderd.exchange(true))
        return;
    try {
        if (QFileInfo(m_pad).isDir())
            IMappenboom::Actief().Verwijder(m_pad);
    } catch (const InOutFout&) {
        // Without its lock the folder falls to the next clean-up of any process.
    } catch (const ToegangGeweigerdFout&) {
    }
    m_slot.Sluit();
    Register& reg = registerVanProces();
    {
        std::lock_guard lock(reg.slot);
        reg.paden.remove(m_volledigPad);
    }
    reg.gewijzigd.notify_all();
}

int Werkmap::RuimOp(const QString& root)
{
    // A root that does not exist has nothing to clear; one that is not the user's
    // own is never cleared.
    if (!EigenMap::IsEigen(root))
        return 0;
    const QDir map(root);
    int verwijderd = 0;
    // Both lists are taken in full before anything is removed. A folder that
    // cannot be listed gives an empty list, which ends the clean-up as well.
    const QStringList mappen = map.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& naam : mappen) {
        if (IsGuidNaam(naam) && RuimMapOp(Pad::Combineer(root, naam)))
            ++verwijderd;
    }
    const QStringList sloten =
        map.entryList({QStringLiteral("*") + slotExtensie}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& naam : sloten) {
        const QString mapNaam = naam.chopped(slotExtensie.size());
        if (IsGuidNaam(mapNaam) && !QFileInfo(Pad::Combineer(root, mapNaam)).isDir())
            VerwijderVrijSlot(Pad::Combineer(root, naam));
    }
    return verwijderd;
}

bool Werkmap::RuimMapOp(const QString& mapPad)
{
    const QString slotPad = mapPad + slotExtensie;
    try {
        if (QFileInfo(slotPad).isFile()) {
            // Taking the lock proves that its owner has gone; it is held until the
            // folder is gone, so no one else starts on the same folder meanwhile.
            SlotBestand slot = ISlotBestanden::Actief().OpenBestaand(slotPad);
            IMappenboom::Actief().Verwijder(mapPad);
            slot.Sluit();
        } else {
            IMappenboom::Actief().Verwijder(mapPad);
        }
        return true;
    } catch (const InOutFout&) {
        return false;
    } catch (const ToegangGeweigerdFout&) {
        return false;
    }
}

void Werkmap::VerwijderVrijSlot(const QString& slotPad)
{
    try {
        ISlotBestanden::Actief().OpenBestaand(slotPad).Sluit();
    } catch (const InOutFout&) {
        // Held by a process that is about to create its folder.
    } catch (const ToegangGeweigerdFout&) {
    }
}

bool Werkmap::WachtOpOpruimen(const QString& root, std::chrono::milliseconds limiet)
{
    const QString doel = Pad::Volledig(root);
    const auto begin = std::chrono::steady_clock::now();
    Register& reg = registerVanProces();
    std::unique_lock lock(reg.slot);
    for (;;) {
        const bool bezet = std::any_of(reg.paden.cbegin(), reg.paden.cend(), [&doel](const QString& pad) {
            return QFileInfo(pad).path().compare(doel, Qt::CaseInsensitive) == 0;
        });
        if (!bezet)
            return true;
        const auto rest = limiet - (std::chrono::steady_clock::now() - begin);
        if (rest <= std::chrono::steady_clock::duration::zero())
            return false;
        reg.gewijzigd.wait_for(lock, rest);
    }
}

} // namespace Kern
