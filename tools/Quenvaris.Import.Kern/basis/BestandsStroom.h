/*
 * Offers one disk file through the Stroom interface, for reading only. Whether it can read or seek
 * follows the open state of the QFile, so both answers turn false once Sluit has run. The stream
 * owns its QFile, which closes the file at destruction if nobody did so earlier.
 */
#pragma once

#include "basis/Stroom.h"

#include <QFile>
#include <QString>

#include <memory>

namespace Kern {

// A file opened for reading, seekable.
class BestandsStroom final : public Stroom {
public:
    // A missing or unreadable file raises InOutFout; a refused one ToegangGeweigerdFout.
    static std::unique_ptr<BestandsStroom> OpenVoorLezen(const QString& pad);
    ~BestandsStroom() override;

    bool KanLezen() const override { return m_bestand.isOpen(); }
    bool KanZoeken() const override { return m_bestand.isOpen(); }
    bool KanSchrijven() const override { return false; }

    qint64 Lees(char* doel, qint64 aantal) override;
    using Stroom::Lees;
    void Schrijf(const char* bron, qint64 aantal) override;
    // No written bytes can be waiting, so a flush succeeds without doing anything.
    void Spoel() override {}

    qint64 Lengte() const override;
    qint64 Positie() const override;
    void ZetPositie(qint64 positie) override;
    qint64 Zoek(qint64 verschuiving, ZoekOorsprong oorsprong) override;

    void Sluit() override;

private:
    explicit BestandsStroom(const QString& pad);
    void ControleerOpen() const;

    QFile m_bestand;
};

} // namespace Kern
