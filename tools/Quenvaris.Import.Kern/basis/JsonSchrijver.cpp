#include "basis/JsonSchrijver.h"

#include "basis/Fouten.h"
#include "basis/JsonWaarde.h"
#include "basis/Stroom.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace Kern {

namespace {

constexpr char HexCijfers[] = "0123456789ABCDEF";

bool MagLetterlijk(char16_t teken)
{
    if (teken < 0x20 || teken > 0x7E)
        return false;
    switch (teken) {
    case u'"':
    case u'&':
    case u'\'':
    case u'+':
    case u'<':
    case u'>':
    case u'\\':
    case u'`':
        return false;
    default:
        return true;
    }
}

} // namespace

namespace {

// The stream gets the output in pieces of about this size.
constexpr qsizetype DoorgeefGrootte = 16384;

} // namespace

JsonSchrijver::JsonSchrijver(Stroom& doel, JsonOpmaak opmaak)
    : m_opmaak(opmaak)
    , m_doel(&doel)
{
}

void JsonSchrijver::NieuweRegel()
{
    // Written in place after one size change: every value of an indented
    // document starts a line, and appending the pieces one by one cost more.
    const qsizetype begin = m_uit.size();
    const qsizetype inspringing = 2 * static_cast<qsizetype>(m_diepte);
    m_uit.resize(begin + 2 + inspringing);
    char* uit = m_uit.data() + begin;
    *uit++ = '\r';
    *uit++ = '\n';
    std::memset(uit, ' ', static_cast<std::size_t>(inspringing));
}

void JsonSchrijver::VoorWaarde()
{
    if (m_naNaam) {
        m_naNaam = false;
        return;
    }
    if (m_naWaarde)
        m_uit += ',';
    if (m_opmaak == JsonOpmaak::Ingesprongen && m_diepte > 0)
        NieuweRegel();
}

void JsonSchrijver::NaWaarde()
{
    m_naWaarde = true;
    if (m_doel && m_uit.size() >= DoorgeefGrootte)
        Spoel();
}

void JsonSchrijver::Spoel()
{
    if (m_doel && !m_uit.isEmpty()) {
        m_doel->Schrijf(m_uit.constData(), m_uit.size());
        m_uit.resize(0);
    }
}

void JsonSchrijver::BeginOpnieuw()
{
    Q_ASSERT(!m_doel);
    // resize keeps the capacity where clear would free it.
    m_uit.resize(0);
    m_diepte = 0;
    m_naWaarde = false;
    m_naNaam = false;
}

void JsonSchrijver::BeginObject()
{
    VoorWaarde();
    m_uit += '{';
    ++m_diepte;
    m_naWaarde = false;
}

void JsonSchrijver::Eind(char sluiter)
{
    --m_diepte;
    // An empty container closes on its own line: "[]" and "{}".
    if (m_opmaak == JsonOpmaak::Ingesprongen && m_naWaarde)
        NieuweRegel();
    m_uit += sluiter;
    NaWaarde();
}

void JsonSchrijver::EindObject()
{
    Eind('}');
}

void JsonSchrijver::BeginLijst()
{
    VoorWaarde();
    m_uit += '[';
    ++m_diepte;
    m_naWaarde = false;
}

void JsonSchrijver::EindLijst()
{
    Eind(']');
}

void JsonSchrijver::Naam(QStringView naam)
{
    // Every member of every record has a name: the separator, the line break,
    // the name and the colon go into one room made at once rather than piece by piece.
    const bool ingesprongen = m_opmaak == JsonOpmaak::Ingesprongen;
    const qsizetype inspringing = 2 * static_cast<qsizetype>(m_diepte);
    const qsizetype begin = m_uit.size();
    m_uit.resize(begin + 1 + 2 + inspringing + 2 + 6 * naam.size() + 2);
    char* uit = m_uit.data() + begin;
    if (m_naNaam) {
        m_naNaam = false;
    } else {
        if (m_naWaarde)
            *uit++ = ',';
        if (ingesprongen && m_diepte > 0) {
            *uit++ = '\r';
            *uit++ = '\n';
            std::memset(uit, ' ', static_cast<std::size_t>(inspringing));
            uit += inspringing;
        }
    }
    uit = SchrijfTekstIn(uit, naam);
    *uit++ = ':';
    if (ingesprongen)
        *uit++ = ' ';
    m_uit.resize(uit - m_uit.constData());
    m_naWaarde = false;
    m_naNaam = true;
}

void JsonSchrijver::Tekst(QStringView tekst)
{
    VoorWaarde();
    SchrijfTekst(tekst);
    NaWaarde();
}

void JsonSchrijver::OnbewerkteTekst(QStringView tekst)
{
    VoorWaarde();
    // Room for the whole text at once: one size check instead of one per character.
    const qsizetype begin = m_uit.size();
    m_uit.resize(begin + 2 + tekst.size());
    char* uit = m_uit.data() + begin;
    *uit++ = '"';
    for (QChar teken : tekst) {
        Q_ASSERT(teken.unicode() >= 0x20 && teken.unicode() < 0x7F && teken != u'"' && teken != u'\\');
        *uit++ = static_cast<char>(teken.unicode());
    }
    *uit = '"';
    NaWaarde();
}

void JsonSchrijver::Getal(qint64 getal)
{
    VoorWaarde();
    std::array<char, 24> buffer{};
    const auto einde = std::to_chars(buffer.data(), buffer.data() + buffer.size(), getal).ptr;
    m_uit.append(buffer.data(), einde - buffer.data());
    NaWaarde();
}

void JsonSchrijver::Getal(double getal)
{
    VoorWaarde();
    VoegKortsteVormToe(m_uit, getal);
    NaWaarde();
}

void JsonSchrijver::Waarheid(bool waarde)
{
    VoorWaarde();
    m_uit += waarde ? "true" : "false";
    NaWaarde();
}

void JsonSchrijver::Null()
{
    VoorWaarde();
    m_uit += "null";
    NaWaarde();
}

void JsonSchrijver::RuweWaarde(QByteArrayView json)
{
    if (json.isEmpty())
        throw OngeldigeBewerkingFout(QStringLiteral("Een ruwe JSON-waarde zonder inhoud kan niet geschreven worden."));
    VoorWaarde();
    m_uit += json;
    NaWaarde();
}

void JsonSchrijver::Waarde(const JsonWaarde& waarde)
{
    switch (waarde.Type()) {
    case JsonWaarde::Soort::Null:
        Null();
        return;
    case JsonWaarde::Soort::Waarheid:
        Waarheid(waarde.Waar());
        return;
    case JsonWaarde::Soort::Getal:
        // The number as it was written keeps digits that a double would lose.
        RuweWaarde(waarde.GetalTekst());
        return;
    case JsonWaarde::Soort::Tekst:
        Tekst(waarde.Tekst());
        return;
    case JsonWaarde::Soort::Object:
        BeginObject();
        for (size_t i = 0; i < waarde.Namen().size(); ++i) {
            Naam(waarde.Namen()[i]);
            Waarde(waarde.Elementen()[i]);
        }
        EindObject();
        return;
    case JsonWaarde::Soort::Lijst:
        BeginLijst();
        for (const auto& element : waarde.Elementen())
            Waarde(element);
        EindLijst();
        return;
    }
}

void JsonSchrijver::SchrijfTekst(QStringView tekst)
{
    // Written straight into room for the longest form, six bytes per UTF-16 unit
    // and the quotes, then cut to what was used: a text costs no growth per byte.
    const qsizetype begin = m_uit.size();
    m_uit.resize(begin + 2 + 6 * tekst.size());
    char* uit = SchrijfTekstIn(m_uit.data() + begin, tekst);
    m_uit.resize(uit - m_uit.constData());
}

char* JsonSchrijver::SchrijfTekstIn(char* uit, QStringView tekst)
{
    const auto escape = [&uit](char16_t teken) {
        *uit++ = '\\';
        *uit++ = 'u';
        *uit++ = HexCijfers[(teken >> 12) & 0xF];
        *uit++ = HexCijfers[(teken >> 8) & 0xF];
        *uit++ = HexCijfers[(teken >> 4) & 0xF];
        *uit++ = HexCijfers[teken & 0xF];
    };
    const auto kort = [&uit](char letter) {
        *uit++ = '\\';
        *uit++ = letter;
    };
    *uit++ = '"';
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const char16_t teken = tekst[i].unicode();
        if (MagLetterlijk(teken)) {
            *uit++ = static_cast<char>(teken);
            continue;
        }
        switch (teken) {
        case u'\b':
            kort('b');
            continue;
        case u'\t':
            kort('t');
            continue;
        case u'\n':
            kort('n');
            continue;
        case u'\f':
            kort('f');
            continue;
        case u'\r':
            kort('r');
            continue;
        case u'\\':
            kort('\\');
            continue;
        default:
            break;
        }
        if (QChar::isHighSurrogate(teken) && i + 1 < tekst.size() && QChar::isLowSurrogate(tekst[i + 1].unicode())) {
            escape(teken);
            escape(tekst[++i].unicode());
        } else if (QChar::isSurrogate(teken)) {
            // Half a character is not text; it cannot survive a round trip either way.
            escape(u'\uFFFD');
        } else {
            escape(teken);
        }
    }
    *uit++ = '"';
    return uit;
}

QByteArray JsonSchrijver::KortsteVorm(double getal)
{
    QByteArray uit;
    VoegKortsteVormToe(uit, getal);
    return uit;
}

void JsonSchrijver::VoegKortsteVormToe(QByteArray& uit, double getal)
{
    if (!std::isfinite(getal))
        throw ArgumentFout(QStringLiteral("getal"), QStringLiteral("Een JSON-getal moet eindig zijn."));

    // Shortest digits in scientific form, such as "-1.2345e-07", split into sign,
    // digits and exponent, then laid out again. Everything stays on the stack:
    // a number is written for every coordinate of every stored record.
    std::array<char, 64> buffer{};
    const auto [einde, fout] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), getal,
                                             std::chars_format::scientific);
    Q_ASSERT(fout == std::errc());
    const std::string_view wetenschappelijk(buffer.data(), static_cast<std::size_t>(einde - buffer.data()));

    const bool negatief = wetenschappelijk.front() == '-';
    const auto e = wetenschappelijk.find('e');
    std::array<char, 32> cijferBuffer{};
    int aantalCijfers = 0;
    for (char c : wetenschappelijk.substr(negatief ? 1 : 0, e - (negatief ? 1 : 0)))
        if (c != '.')
            cijferBuffer[static_cast<std::size_t>(aantalCijfers++)] = c;
    const QByteArrayView cijfers(cijferBuffer.data(), aantalCijfers);
    int exponent = 0;
    {
        const char* begin = wetenschappelijk.data() + e + 1;
        if (*begin == '+')
            ++begin;
        const auto gelezen = std::from_chars(begin, wetenschappelijk.data() + wetenschappelijk.size(), exponent);
        Q_ASSERT(gelezen.ec == std::errc());
        Q_UNUSED(gelezen);
    }

    if (negatief)
        uit += '-';
    if (aantalCijfers == 1 && cijfers[0] == '0') {
        uit += '0';
        return;
    }

    const auto nullen = [&uit](int aantal) {
        for (int i = 0; i < aantal; ++i)
            uit += '0';
    };
    // The position of the decimal point counted from the first digit.
    const int schaal = exponent + 1;
    const int maxCijfers = std::max(aantalCijfers, 15);
    if (schaal > maxCijfers || schaal < -3) {
        uit += cijfers[0];
        if (aantalCijfers > 1) {
            uit += '.';
            uit += cijfers.sliced(1);
        }
        uit += 'E';
        uit += exponent < 0 ? '-' : '+';
        const int grootte = std::abs(exponent);
        if (grootte < 10)
            uit += '0';
        std::array<char, 8> exponentTekst{};
        const auto exponentEinde =
            std::to_chars(exponentTekst.data(), exponentTekst.data() + exponentTekst.size(), grootte).ptr;
        uit.append(exponentTekst.data(), exponentEinde - exponentTekst.data());
    } else if (schaal <= 0) {
        uit += "0.";
        nullen(-schaal);
        uit += cijfers;
    } else if (schaal >= aantalCijfers) {
        uit += cijfers;
        nullen(schaal - aantalCijfers);
    } else {
        uit += cijfers.first(schaal);
        uit += '.';
        uit += cijfers.sliced(schaal);
    }
}

} // namespace Kern
