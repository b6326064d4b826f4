/*
 * Detects that a source changed between a first reading and later ones by comparing SHA-256
 * digests block by block. The registering stream appends digests to a list in the control, and a
 * checking stream from Open looks up its blocks in that list by index, so registering has to reach
 * the end before a check starts. Both kinds of stream read the one shared source at its current
 * position. A mismatch met while reading is raised at once; one found on closing waits in the
 * control until it is taken or raised there.
 */
#include "exchange/ZodxBronControle.h"

#include "basis/Fouten.h"
#include "model/BestandsStand.h"

#include <vector>

namespace Kern {

namespace {

    // The pieces in which bytes are read that nobody but the hash needs.
    constexpr qint64 Stuk = 65'536;

    [[noreturn]] void NietOndersteund()
    {
        throw NietOndersteundFout(QStringLiteral("Een controlestroom kan alleen vooruit lezen."));
    }

    QString InhoudAnders(qint64 blok)
    {
        return QStringLiteral("de inhoud van blok ") + QString::number(blok)
            + QStringLiteral(" is anders dan bij de eerste doorgang");
    }

} // namespace

ZodxBronControle::ZodxBronControle(Stroom& bron, qint32 blokGrootte)
    : m_bron(bron)
    , m_blokGrootte(blokGrootte)
{
    // A size of 0 would make ControleStroom's constructor divide by zero and keep BlokHasher::Voeg
    // looping without taking a byte.
    if (blokGrootte <= 0)
        throw ArgumentBuitenBereikFout(QStringLiteral("blokGrootte"),
                                       QStringLiteral("De blokgrootte moet groter zijn dan 0."));
}

std::unique_ptr<Stroom> ZodxBronControle::Open(qint64 offset)
{
    if (offset < 0)
        throw ArgumentBuitenBereikFout(QStringLiteral("offset"));
    return std::make_unique<ControleStroom>(*this, offset);
}

void ZodxBronControle::Onthoud(const BronLeesFoutException& fout)
{
    if (!m_onthouden)
        m_onthouden = fout;
}

std::optional<BronLeesFoutException> ZodxBronControle::NeemOnthouden()
{
    auto fout = std::move(m_onthouden);
    // Moving from an optional leaves it engaged, so without this reset a second call would hand
    // out a moved-from exception.
    m_onthouden.reset();
    return fout;
}

void ZodxBronControle::WerpOnthouden()
{
    if (auto fout = NeemOnthouden())
        throw *fout;
}

BronLeesFoutException ZodxBronControle::Gewijzigd(const QString& detail)
{
    return BestandsStand::Gewijzigd(QStringLiteral(".zodx"), detail);
}

QByteArray ZodxBronControle::BlokHasher::NeemDeelblok()
{
    m_gevuld = 0;
    return m_hash.Neem();
}

// ---- first pass ----

ZodxBronControle::RegistreerStroom::RegistreerStroom(Stroom& bron, ZodxBronControle& controle)
    : m_bron(bron)
    , m_controle(controle)
    , m_hasher(controle.BlokGrootte())
{
}

qint64 ZodxBronControle::RegistreerStroom::Lees(char* doel, qint64 aantal)
{
    if (m_geeindigd)
        return 0;
    const qint64 n = m_bron.Lees(doel, aantal);
    // No bytes means the end only when some were asked for; a request for 0 bytes leaves the pass
    // open.
    if (n > 0)
        m_hasher.Voeg(doel, n, [this](QByteArray digest) { m_controle.m_digests.push_back(std::move(digest)); });
    else if (aantal > 0)
        Eindig();
    return n;
}

void ZodxBronControle::RegistreerStroom::Eindig()
{
    if (m_geeindigd)
        return;
    m_geeindigd = true;
    if (m_hasher.Gevuld() > 0)
        m_controle.m_digests.push_back(m_hasher.NeemDeelblok());
}

void ZodxBronControle::RegistreerStroom::LeesTotHetEinde()
{
    std::vector<char> buffer(Stuk);
    while (!m_geeindigd)
        Lees(buffer.data(), Stuk);
}

void ZodxBronControle::RegistreerStroom::Schrijf(const char*, qint64) { NietOndersteund(); }
qint64 ZodxBronControle::RegistreerStroom::Lengte() const { NietOndersteund(); }
qint64 ZodxBronControle::RegistreerStroom::Positie() const { NietOndersteund(); }
void ZodxBronControle::RegistreerStroom::ZetPositie(qint64) { NietOndersteund(); }
qint64 ZodxBronControle::RegistreerStroom::Zoek(qint64, ZoekOorsprong) { NietOndersteund(); }

// ---- later passes ----

ZodxBronControle::ControleStroom::ControleStroom(ZodxBronControle& controle, qint64 offset)
    : m_controle(controle)
    , m_hasher(controle.BlokGrootte())
    , m_blokIndex(offset / controle.BlokGrootte())
{
    // Hashing has to start where the first pass's block did. With blocks of 1,048,576 bytes,
    // offset 1,500,000 gives block 1, a start at 1,048,576 and 451,424 bytes to hash first.
    const qint64 blokBegin = m_blokIndex * controle.BlokGrootte();
    m_controle.m_bron.ZetPositie(blokBegin);
    qint64 voor = offset - blokBegin;
    if (voor == 0)
        return;
    std::vector<char> buffer(static_cast<size_t>(std::min(voor, Stuk)));
    while (voor > 0) {
        const qint64 n = m_controle.m_bron.Lees(buffer.data(), std::min(voor, Stuk));
        // Raising inside the constructor means that no destructor runs, so the change reaches the
        // caller of Open and is not remembered.
        if (n <= 0)
            Faal(QStringLiteral("het bestand is korter geworden"));
        // Fewer bytes than a block: no block completes here.
        m_hasher.Voeg(buffer.data(), n, [](const QByteArray&) {});
        voor -= n;
    }
}

ZodxBronControle::ControleStroom::~ControleStroom()
{
    try {
        Sluit();
    } catch (...) {
        // Closing never raises from here; Sluit already keeps what matters.
    }
}

qint64 ZodxBronControle::ControleStroom::Lees(char* doel, qint64 aantal)
{
    if (m_gesloten)
        throw ObjectVerwijderdFout(QStringLiteral("ZodxBronControle.ControleStroom"));
    // This test precedes the one on m_geeindigd because Eindig sets that flag before it may fail;
    // the other way round, a repeated read would return 0 and pass for a normal end.
    if (m_mislukt)
        throw m_controle.Gewijzigd(*m_detail);
    if (m_geeindigd)
        return 0;
    const qint64 n = m_controle.m_bron.Lees(doel, aantal);
    // The caller's buffer is filled before its block is complete, so a change in bytes already
    // handed out may surface only at a later read or on closing.
    if (n > 0)
        m_hasher.Voeg(doel, n, [this](const QByteArray& digest) { BlokVol(digest); });
    else if (aantal > 0)
        Eindig();
    return n;
}

void ZodxBronControle::ControleStroom::BlokVol(const QByteArray& digest)
{
    const qint64 i = m_blokIndex++;
    const auto& digests = m_controle.m_digests;
    if (i < static_cast<qint64>(digests.size())) {
        if (digest == digests[static_cast<size_t>(i)])
            return;
        Faal(InhoudAnders(i));
    }
    // A shorter last block that has grown to full size still has an index in the list, so it fails
    // on its digest above and not here.
    Faal(QStringLiteral("het bestand is langer geworden"));
}

void ZodxBronControle::ControleStroom::Eindig()
{
    if (m_geeindigd)
        return;
    m_geeindigd = true;
    const auto& digests = m_controle.m_digests;
    const qint64 aantal = static_cast<qint64>(digests.size());
    if (m_hasher.Gevuld() > 0) {
        const QByteArray digest = m_hasher.NeemDeelblok();
        // A partial block can only match the last digest. With 3 digests, a file that now ends
        // inside block 1 or inside block 3 fails on the index. An empty list gives -1 here, so
        // back() is not reached for it.
        if (m_blokIndex == aantal - 1) {
            if (digest != digests.back())
                Faal(InhoudAnders(m_blokIndex));
        } else {
            Faal(QStringLiteral("de lengte van het bestand is anders dan bij de eerste doorgang"));
        }
    } else if (m_blokIndex != aantal) {
        Faal(QStringLiteral("het bestand is korter geworden"));
    }
}

void ZodxBronControle::ControleStroom::Faal(const QString& detail)
{
    // The state is set before the throw so that later reads repeat this detail and Sluit does no
    // more comparing.
    m_mislukt = true;
    m_detail = detail;
    throw m_controle.Gewijzigd(detail);
}

void ZodxBronControle::ControleStroom::Sluit()
{
    if (m_gesloten)
        return;
    m_gesloten = true;
    if (m_mislukt || m_geeindigd)
        return;
    try {
        std::vector<char> buffer;
        // On a block boundary nothing is half hashed, so nothing is read. With 5 of 16 bytes
        // hashed, at most 11 more are read, which keeps the next block out.
        while (m_hasher.Gevuld() > 0 && !m_geeindigd) {
            const qint64 wil = std::min<qint64>(m_controle.BlokGrootte() - m_hasher.Gevuld(), Stuk);
            buffer.resize(static_cast<size_t>(wil));
            const qint64 n = m_controle.m_bron.Lees(buffer.data(), wil);
            if (n > 0)
                m_hasher.Voeg(buffer.data(), n, [this](const QByteArray& digest) { BlokVol(digest); });
            else
                Eindig();
        }
    } catch (const BronLeesFoutException& fout) {
        m_controle.Onthoud(fout);
    } catch (const InOutFout&) {
    } catch (const ToegangGeweigerdFout&) {
    }
}

void ZodxBronControle::ControleStroom::Schrijf(const char*, qint64) { NietOndersteund(); }
qint64 ZodxBronControle::ControleStroom::Lengte() const { NietOndersteund(); }
qint64 ZodxBronControle::ControleStroom::Positie() const { NietOndersteund(); }
void ZodxBronControle::ControleStroom::ZetPositie(qint64) { NietOndersteund(); }
qint64 ZodxBronControle::ControleStroom::Zoek(qint64, ZoekOorsprong) { NietOndersteund(); }

} // namespace Kern
