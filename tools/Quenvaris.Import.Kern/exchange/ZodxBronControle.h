#pragma once

#include "basis/Cryptografie.h"
#include "basis/Stroom.h"
#include "model/BronLeesFoutException.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace Kern {

// Makes sure a ZODX file does not change between the passes of one read
// without keeping the file: the first pass records a SHA-256 digest per block,
// every later pass hashes the blocks it touches again and compares them. The
// block control sees changes that leave the length and the write time alone.
class ZodxBronControle {
public:
    static constexpr qint32 StandaardBlokGrootte = 1'048'576;

    // `bron` must be readable and seekable and outlive the control; the control
    // moves its position but never closes it. `blokGrootte` must be above 0.
    ZodxBronControle(Stroom& bron, qint32 blokGrootte);
    ZodxBronControle(const ZodxBronControle&) = delete;
    ZodxBronControle& operator=(const ZodxBronControle&) = delete;

    qint32 BlokGrootte() const noexcept { return m_blokGrootte; }
    // The first pass's digests in block order: one per full block and one for
    // a last, shorter block.
    const std::vector<QByteArray>& Digests() const noexcept { return m_digests; }

    // A checking stream that reads the source from `offset` on; only one may
    // read the shared source at a time.
    std::unique_ptr<Stroom> Open(qint64 offset);

    // Keeps the first change noticed while a stream was closed; later ones are
    // dropped, since one is enough to refuse the file.
    void Onthoud(const BronLeesFoutException& fout);
    // The remembered change, cleared.
    std::optional<BronLeesFoutException> NeemOnthouden();
    // Raises the remembered change, if any, and clears it.
    void WerpOnthouden();

    static BronLeesFoutException Gewijzigd(const QString& detail);

    // Hashes bytes per block of a fixed size.
    class BlokHasher {
    public:
        explicit BlokHasher(qint32 blokGrootte) : m_blokGrootte(blokGrootte) {}

        // Hashes the bytes in order; `blokVol(QByteArray digest)` is called
        // each time a block is complete.
        template <class F>
        void Voeg(const char* data, qint64 aantal, F&& blokVol);
        // Bytes of the block in progress already hashed.
        qint32 Gevuld() const noexcept { return m_gevuld; }
        // The digest of the partial block in progress; the next block starts.
        QByteArray NeemDeelblok();

    private:
        Sha256Stapsgewijs m_hash;
        qint32 m_blokGrootte;
        qint32 m_gevuld = 0;
    };

    // The first pass: reads the source and records every block's digest.
    class RegistreerStroom;
    // A later pass: reads the source from an offset and compares every block
    // it touches. Closing it before the end reads on to the end of the block in
    // progress, so bytes after the last one needed are compared too.
    class ControleStroom;

private:
    Stroom& m_bron;
    qint32 m_blokGrootte;
    std::vector<QByteArray> m_digests;
    std::optional<BronLeesFoutException> m_onthouden;
};

class ZodxBronControle::RegistreerStroom final : public Stroom {
public:
    // The source is read from its current position, which must be the file's start.
    RegistreerStroom(Stroom& bron, ZodxBronControle& controle);
    ~RegistreerStroom() override = default;

    bool KanLezen() const override { return true; }
    bool KanZoeken() const override { return false; }
    bool KanSchrijven() const override { return false; }
    qint64 Lees(char* doel, qint64 aantal) override;
    using Stroom::Lees;
    void Schrijf(const char* bron, qint64 aantal) override;
    void Spoel() override {}
    qint64 Lengte() const override;
    qint64 Positie() const override;
    void ZetPositie(qint64 positie) override;
    qint64 Zoek(qint64 verschuiving, ZoekOorsprong oorsprong) override;
    // Leaves the source open.
    void Sluit() override {}

    // Reads and hashes the rest of the source, so the digests cover the whole file.
    void LeesTotHetEinde();
    bool Geeindigd() const noexcept { return m_geeindigd; }

private:
    void Eindig();

    Stroom& m_bron;
    ZodxBronControle& m_controle;
    BlokHasher m_hasher;
    bool m_geeindigd = false;
};

class ZodxBronControle::ControleStroom final : public Stroom {
public:
    // Moves the source to the start of the block holding `offset` and hashes
    // the bytes before `offset`; a file that ends before it raises the change.
    ControleStroom(ZodxBronControle& controle, qint64 offset);
    // Closes as Sluit does, never raising.
    ~ControleStroom() override;

    bool KanLezen() const override { return true; }
    bool KanZoeken() const override { return false; }
    bool KanSchrijven() const override { return false; }
    qint64 Lees(char* doel, qint64 aantal) override;
    using Stroom::Lees;
    void Schrijf(const char* bron, qint64 aantal) override;
    void Spoel() override {}
    qint64 Lengte() const override;
    qint64 Positie() const override;
    void ZetPositie(qint64 positie) override;
    qint64 Zoek(qint64 verschuiving, ZoekOorsprong oorsprong) override;
    // Completes the block in progress. A change found there goes to the
    // control's Onthoud instead of being raised, so that it can be raised
    // after the array where nothing is half done; a read failure there is
    // dropped, since nothing of the pass depends on those bytes.
    void Sluit() override;

private:
    void BlokVol(const QByteArray& digest);
    void Eindig();
    [[noreturn]] void Faal(const QString& detail);

    ZodxBronControle& m_controle;
    BlokHasher m_hasher;
    qint64 m_blokIndex;
    bool m_geeindigd = false;
    bool m_mislukt = false;
    bool m_gesloten = false;
    std::optional<QString> m_detail;
};

template <class F>
void ZodxBronControle::BlokHasher::Voeg(const char* data, qint64 aantal, F&& blokVol)
{
    while (aantal > 0) {
        const qint64 stuk = std::min<qint64>(m_blokGrootte - m_gevuld, aantal);
        m_hash.Voeg(data, stuk);
        m_gevuld += static_cast<qint32>(stuk);
        data += stuk;
        aantal -= stuk;
        if (m_gevuld == m_blokGrootte) {
            m_gevuld = 0;
            blokVol(m_hash.Neem());
        }
    }
}

} // namespace Kern
