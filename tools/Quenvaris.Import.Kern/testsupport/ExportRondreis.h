#pragma once

#include "basis/Annulering.h"
#include "exporting/ExportBestandsSchrijver.h"
#include "model/BronPersoon.h"
#include "testsupport/LijstInhoud.h"
#include "testsupport/WerkRoot.h"
#include "texts/Melding.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Kern::Test {

// A content that requests cancellation once the charts of the given person
// have been fetched, that is while that person is being written.
class AnnulerendeInhoud : public LijstInhoud {
public:
    AnnuleringsBron* bron = nullptr;
    qint32 annuleerNa = 0;
    std::vector<BronHoroscoop> HoroscopenVan(qint32 persoonId) const override
    {
        if (persoonId == annuleerNa)
            bron->Annuleer();
        return LijstInhoud::HoroscopenVan(persoonId);
    }
};

// What an export gave and what its import source read back from it.
struct TerugGelezen {
    std::vector<Melding> geschreven; // the export's notices
    std::vector<BronPersoon> personen;
    std::vector<Melding> meldingen; // the reader's notices
};

// Exports the content to a file as the program does (through the atomic file
// writer) and reads that file back with the format's import source, which must
// recognise it. With `bewerk`, the file's bytes are replaced by what it makes
// of them before they are read: the file as another program would have
// written it.
template <class Schrijver, class Bron>
TerugGelezen DoorBestand(LijstInhoud& inhoud, const QString& bestandsnaam,
                         const std::function<QByteArray(const QByteArray&)>& bewerk = {})
{
    QTemporaryDir map;
    WerkRoot root;
    const QString pad = QDir(map.path()).filePath(bestandsnaam);
    Schrijver schrijver;
    TerugGelezen uit;
    uit.geschreven = ExportBestandsSchrijver::Schrijf(&schrijver, &inhoud, pad, {});
    if (bewerk) {
        QFile bestand(pad);
        EXPECT_TRUE(bestand.open(QIODevice::ReadOnly));
        const QByteArray bewerkt = bewerk(bestand.readAll());
        bestand.close();
        EXPECT_TRUE(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
        EXPECT_EQ(bestand.write(bewerkt), bewerkt.size());
    }
    const Bron bron(root.Pad());
    EXPECT_TRUE(bron.Herkent(pad));
    const auto gelezen = bron.Lees(pad, nullptr, {});
    for (qint64 begin = 0;;) {
        auto pagina = gelezen->Personen(begin, 1000);
        if (pagina.empty())
            break;
        begin += static_cast<qint64>(pagina.size());
        uit.personen.insert(uit.personen.end(), pagina.begin(), pagina.end());
    }
    uit.meldingen = gelezen->Meldingen().NaarLijst();
    return uit;
}

} // namespace Kern::Test
