/*
 * Turns planned persons into a compact little-endian byte form and back. The form holds no field
 * names, tags or version: the writer and the reader walk the same fields in the same order and
 * widths, so a change on one side needs the same change on the other. Absent values are marked by
 * a length of -1 or by a flag byte. The reader takes its bytes through one bounds check, and input
 * that is too short, too long or out of range ends in a FormaatFout.
 */
#include "planning/GeplandePersoonVorm.h"

#include "basis/Fouten.h"

#include <QSysInfo>
#include <QtEndian>

#include <cstring>
#include <type_traits>

namespace Kern {

namespace {

// Appends to a buffer it only refers to, so the buffer must outlive it.
class Schrijver {
public:
    explicit Schrijver(QByteArray& doel)
        : m_doel(doel)
    {
    }

    // The argument's type decides how many bytes are written. That is why callers cast sizes and
    // flags to a fixed width: without the cast, a size would take as many bytes as the platform's
    // own type.
    template <class T>
        requires std::is_arithmetic_v<T>
    void Getal(T waarde)
    {
        char bytes[sizeof(T)];
        if constexpr (std::is_floating_point_v<T>) {
            // The bit pattern is written, not a rounded value, so the number returns exactly,
            // negative zero and NaN included. The assertion limits this branch to floating types
            // of eight bytes.
            quint64 bits = 0;
            static_assert(sizeof(T) == sizeof(bits));
            std::memcpy(&bits, &waarde, sizeof(bits));
            qToLittleEndian(bits, bytes);
        } else {
            qToLittleEndian(waarde, bytes);
        }
        m_doel.append(bytes, static_cast<qsizetype>(sizeof(T)));
    }

    void Tekst(const QString& tekst)
    {
        // The length counts UTF-16 units, not bytes: "Jan" gives the number 3 and then 6 bytes, 10
        // in all.
        Getal(static_cast<qint32>(tekst.size()));
        if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
            // The text's own UTF-16 already is the form: one copy.
            m_doel.append(reinterpret_cast<const char*>(tekst.utf16()), tekst.size() * 2);
        } else {
            for (const QChar teken : tekst)
                Getal(teken.unicode());
        }
    }

    // -1 for an absent text; the empty text stays apart from it.
    void Tekst(const std::optional<QString>& tekst)
    {
        if (!tekst)
            Getal(qint32{-1});
        else
            Tekst(*tekst);
    }

    void Tijdstip(const Moment& moment)
    {
        // The offset is stored beside the clock time, because the clock time alone would not tell
        // which moment is meant.
        Getal(moment.KlokTijd().Ticks());
        Getal(moment.Afwijking().Ticks());
    }

    void Verwijzing(const std::optional<BronKaartVerwijzing>& verwijzing)
    {
        // An absent reference takes this one byte; a present one is followed by two numbers of
        // four bytes, 9 bytes in all.
        Getal(static_cast<quint8>(verwijzing ? 1 : 0));
        if (verwijzing) {
            Getal(verwijzing->PersoonId);
            Getal(verwijzing->Volgnummer);
        }
    }

    void Notities(const BronNotitieLijst& notities)
    {
        // -1 for no list at all, which differs from an empty one.
        Getal(notities ? static_cast<qint32>(notities->size()) : qint32{-1});
        if (!notities)
            return;
        for (const BronNotitie& notitie : *notities) {
            Tekst(notitie.Titel);
            Tekst(notitie.Tekst);
            Tijdstip(notitie.AangemaaktOp);
            Getal(static_cast<quint8>(notitie.LaatstGewijzigdOp ? 1 : 0));
            if (notitie.LaatstGewijzigdOp)
                Tijdstip(*notitie.LaatstGewijzigdOp);
        }
    }

    // The order of these lines is the form itself and must match Lezer::Horoscoop line by line.
    // Two neighbouring fields of the same type that trade places on one side would be read without
    // an error, into the wrong members.
    void Horoscoop(const GeplandeHoroscoop& h)
    {
        Tekst(h.Soort);
        Tekst(h.Label);
        Tijdstip(h.MomentUtc);
        Tekst(h.TijdzoneId);
        Getal(h.Breedtegraad);
        Getal(h.Lengtegraad);
        Tekst(h.Plaatsnaam);
        Getal(h.DirectieWaarde);
        Tekst(h.DirectieMethode);
        Getal(static_cast<quint8>(h.MomentZelfBerekend));
        Getal(h.Hoogte);
        Tekst(h.Vraag);
        Tekst(h.HeersersOverrideJson);
        // The number follows even when the flag is 0, unlike in Verwijzing, so this part always
        // has the same size. The flag keeps an absent version apart from version 0.
        Getal(static_cast<quint8>(h.HeersersOverrideVersie ? 1 : 0));
        Getal(h.HeersersOverrideVersie.value_or(0));
        Notities(h.Notities);
        Getal(h.Volgnummer);
        Verwijzing(h.Ouder1);
        Verwijzing(h.Ouder2);
        Getal(static_cast<quint8>(h.OudersExpliciet));
        Getal(h.ZodiacSysteem);
        Getal(h.Ayanamsa);
    }

private:
    QByteArray& m_doel;
};

// Reads from a view without copying it, so the bytes must outlive the reader. The position stays
// between 0 and the size, because only Neem moves it.
class Lezer {
public:
    explicit Lezer(QByteArrayView bron)
        : m_bron(bron)
    {
    }

    template <class T>
        requires std::is_arithmetic_v<T>
    T Getal()
    {
        const char* bytes = Neem(static_cast<qsizetype>(sizeof(T)));
        if constexpr (std::is_floating_point_v<T>) {
            const auto bits = qFromLittleEndian<quint64>(bytes);
            T waarde;
            std::memcpy(&waarde, &bits, sizeof(waarde));
            return waarde;
        } else {
            return qFromLittleEndian<T>(bytes);
        }
    }

    // Accepts any value but 0 as true, although the writer only writes 0 and 1.
    bool Vlag() { return Getal<quint8>() != 0; }

    std::optional<QString> Tekst()
    {
        // Any negative length counts as an absent text, not just the -1 that is written.
        const auto lengte = Getal<qint32>();
        if (lengte < 0)
            return std::nullopt;
        // The bytes are claimed before the string is allocated, so a length beyond the input is
        // refused without reserving memory for it. The length is widened before doubling, to keep
        // the product out of 32-bit arithmetic.
        const char* bytes = Neem(static_cast<qsizetype>(lengte) * 2);
        QString tekst(lengte, Qt::Uninitialized);
        if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
            std::memcpy(tekst.data(), bytes, static_cast<std::size_t>(lengte) * 2);
        } else {
            char16_t* doel = reinterpret_cast<char16_t*>(tekst.data());
            for (qint32 i = 0; i < lengte; ++i)
                doel[i] = qFromLittleEndian<char16_t>(bytes + 2 * static_cast<qsizetype>(i));
        }
        return tekst;
    }

    Moment Tijdstip()
    {
        // Read in separate statements, because C++ leaves the order in which function arguments
        // are evaluated open and the two could otherwise be swapped.
        const auto klok = Getal<qint64>();
        const auto afwijking = Getal<qint64>();
        // Damaged bytes can hold ticks that these types refuse. That argument error is turned into
        // the format error, so callers see one kind of failure for unreadable input.
        try {
            return Moment(DatumTijd::VanTicks(klok), Duur(afwijking));
        } catch (const ArgumentFout&) {
            Onleesbaar();
        }
    }

    std::optional<BronKaartVerwijzing> Verwijzing()
    {
        if (!Vlag())
            return std::nullopt;
        BronKaartVerwijzing verwijzing;
        verwijzing.PersoonId = Getal<qint32>();
        verwijzing.Volgnummer = Getal<qint32>();
        return verwijzing;
    }

    BronNotitieLijst Notities()
    {
        const auto aantal = Getal<qint32>();
        // No list at all, which stays apart from the empty list that a count of 0 gives.
        if (aantal < 0)
            return nullptr;
        std::vector<BronNotitie> notities;
        // The count is not yet backed by bytes, so it reserves room for at most 64 notes. A false
        // count of a million then fails in Neem once the input runs out, without a large
        // allocation first.
        notities.reserve(static_cast<std::size_t>(std::min<qint32>(aantal, 64)));
        for (qint32 i = 0; i < aantal; ++i) {
            BronNotitie notitie;
            notitie.Titel = Tekst();
            notitie.Tekst = Tekst();
            notitie.AangemaaktOp = Tijdstip();
            if (Vlag())
                notitie.LaatstGewijzigdOp = Tijdstip();
            notities.push_back(std::move(notitie));
        }
        return std::make_shared<const std::vector<BronNotitie>>(std::move(notities));
    }

    GeplandeHoroscoop Horoscoop()
    {
        GeplandeHoroscoop h;
        h.Soort = Tekst();
        h.Label = Tekst();
        h.MomentUtc = Tijdstip();
        h.TijdzoneId = Tekst();
        h.Breedtegraad = Getal<double>();
        h.Lengtegraad = Getal<double>();
        h.Plaatsnaam = Tekst();
        h.DirectieWaarde = Getal<double>();
        h.DirectieMethode = Tekst();
        h.MomentZelfBerekend = Vlag();
        h.Hoogte = Getal<double>();
        h.Vraag = Tekst();
        h.HeersersOverrideJson = Tekst();
        const bool heeftVersie = Vlag();
        // Read whatever the flag says, because the writer always writes it; skipping it would
        // shift every field after it.
        const auto versie = Getal<qint32>();
        if (heeftVersie)
            h.HeersersOverrideVersie = versie;
        h.Notities = Notities();
        h.Volgnummer = Getal<qint32>();
        h.Ouder1 = Verwijzing();
        h.Ouder2 = Verwijzing();
        h.OudersExpliciet = Vlag();
        h.ZodiacSysteem = Getal<qint32>();
        h.Ayanamsa = Getal<qint32>();
        return h;
    }

    // True only when every byte has been used.
    bool IsOp() const noexcept { return m_positie == m_bron.size(); }

    [[noreturn]] static void Onleesbaar()
    {
        throw FormaatFout(QStringLiteral("De opgeslagen planning van een persoon is onleesbaar."));
    }

private:
    // Hands out the next bytes and moves past them, or throws and leaves the position alone.
    // Comparing with what is left avoids an addition that could overflow: with 10 bytes and
    // position 8, a request for 4 exceeds the remaining 2 and is refused. The pointer need not be
    // aligned, so callers copy or convert from it.
    const char* Neem(qsizetype aantal)
    {
        if (aantal < 0 || aantal > m_bron.size() - m_positie)
            Onleesbaar();
        const char* begin = m_bron.data() + m_positie;
        m_positie += aantal;
        return begin;
    }

    QByteArrayView m_bron;
    qsizetype m_positie = 0;
};

} // namespace

QByteArray GeplandePersoonVorm::Schrijf(std::span<const GeplandePersoon> personen)
{
    QByteArray bytes;
    // A guess of 512 bytes per person plus 4 for the count, to limit reallocation; the array still
    // grows when the persons need more.
    bytes.reserve(static_cast<qsizetype>(personen.size()) * 512 + 4);
    Schrijver s(bytes);
    s.Getal(static_cast<qint32>(personen.size()));
    for (const GeplandePersoon& persoon : personen) {
        s.Getal(persoon.BronId);
        s.Tekst(persoon.Voornaam);
        s.Tekst(persoon.Tussenvoegsels);
        s.Tekst(persoon.Achternaam);
        s.Tekst(persoon.Notities);
        s.Getal(persoon.MapIndex);
        s.Getal(static_cast<quint8>(persoon.IsTijdOnbekend));
        s.Horoscoop(persoon.Radix);
        s.Getal(static_cast<qint32>(persoon.Afgeleid.size()));
        for (const GeplandeHoroscoop& kaart : persoon.Afgeleid)
            s.Horoscoop(kaart);
    }
    return bytes;
}

// Reverses Schrijf. Empty input is refused, since even a page without persons holds the four bytes
// of its count.
std::vector<GeplandePersoon> GeplandePersoonVorm::Lees(QByteArrayView bytes)
{
    Lezer l(bytes);
    const auto aantal = l.Getal<qint32>();
    if (aantal < 0)
        Lezer::Onleesbaar();
    std::vector<GeplandePersoon> personen;
    // Capped for the same reason as the notes: the count is only a claim until the persons have
    // been read.
    personen.reserve(static_cast<std::size_t>(std::min<qint32>(aantal, 4096)));
    for (qint32 n = 0; n < aantal; ++n) {
        GeplandePersoon persoon;
        persoon.BronId = l.Getal<qint32>();
        persoon.Voornaam = l.Tekst();
        persoon.Tussenvoegsels = l.Tekst();
        persoon.Achternaam = l.Tekst();
        persoon.Notities = l.Tekst();
        persoon.MapIndex = l.Getal<qint32>();
        persoon.IsTijdOnbekend = l.Vlag();
        persoon.Radix = l.Horoscoop();
        const auto kaarten = l.Getal<qint32>();
        // A negative count is never written. Without this check the loop would be skipped, and the
        // conversion for reserve would turn the number into a huge size.
        if (kaarten < 0)
            Lezer::Onleesbaar();
        persoon.Afgeleid.reserve(static_cast<std::size_t>(std::min<qint32>(kaarten, 64)));
        for (qint32 i = 0; i < kaarten; ++i)
            persoon.Afgeleid.push_back(l.Horoscoop());
        personen.push_back(std::move(persoon));
    }
    // Bytes left over mean that the fields and the input did not line up, so the result is refused
    // even though every person could be read.
    if (!l.IsOp())
        Lezer::Onleesbaar();
    return personen;
}

} // namespace Kern
