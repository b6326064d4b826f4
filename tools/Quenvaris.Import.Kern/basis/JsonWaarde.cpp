#include "basis/JsonWaarde.h"

#include "basis/Fouten.h"

namespace Kern {

class JsonWaarde::Lezer {
public:
    explicit Lezer(QByteArrayView tekst)
        : m_tekst(tekst)
    {
    }

    JsonWaarde LeesAlles()
    {
        SlaWitOver();
        JsonWaarde waarde = LeesWaarde(0);
        SlaWitOver();
        if (m_pos != m_tekst.size())
            Faal("tekst na de waarde");
        return waarde;
    }

private:
    [[noreturn]] void Faal(const char* wat) const
    {
        throw FormaatFout(QStringLiteral("Ongeldige JSON op byte %1: %2.").arg(m_pos).arg(QLatin1StringView(wat)));
    }

    bool AanHetEinde() const noexcept { return m_pos >= m_tekst.size(); }
    unsigned char Huidig() const noexcept { return static_cast<unsigned char>(m_tekst[m_pos]); }

    void SlaWitOver()
    {
        while (!AanHetEinde()) {
            const auto c = Huidig();
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                return;
            ++m_pos;
        }
    }

    void Verwacht(char teken)
    {
        if (AanHetEinde() || Huidig() != static_cast<unsigned char>(teken))
            Faal("onverwacht teken");
        ++m_pos;
    }

    void VerwachtWoord(QByteArrayView woord)
    {
        if (m_tekst.size() - m_pos < woord.size() || m_tekst.sliced(m_pos, woord.size()) != woord)
            Faal("onbekend woord");
        m_pos += woord.size();
    }

    JsonWaarde LeesWaarde(int diepte)
    {
        if (AanHetEinde())
            Faal("waarde ontbreekt");
        JsonWaarde waarde;
        switch (Huidig()) {
        case '{':
            LeesObject(waarde, diepte + 1);
            break;
        case '[':
            LeesLijst(waarde, diepte + 1);
            break;
        case '"':
            waarde.m_soort = Soort::Tekst;
            waarde.m_tekst = LeesTekst();
            break;
        case 't':
            VerwachtWoord("true");
            waarde.m_soort = Soort::Waarheid;
            waarde.m_waar = true;
            break;
        case 'f':
            VerwachtWoord("false");
            waarde.m_soort = Soort::Waarheid;
            break;
        case 'n':
            VerwachtWoord("null");
            break;
        default:
            waarde.m_soort = Soort::Getal;
            waarde.m_getal = LeesGetal();
            break;
        }
        return waarde;
    }

    // The elements between an opening bracket and `sluit`, separated by commas;
    // leesElement reads one, leading white space skipped.
    template <class F>
    void LeesElementen(char sluit, int diepte, F leesElement)
    {
        if (diepte > MaximaleDiepte)
            Faal("te diep genest");
        ++m_pos;
        SlaWitOver();
        if (!AanHetEinde() && Huidig() == static_cast<unsigned char>(sluit)) {
            ++m_pos;
            return;
        }
        while (true) {
            SlaWitOver();
            leesElement();
            SlaWitOver();
            if (!AanHetEinde() && Huidig() == ',') {
                ++m_pos;
                continue;
            }
            Verwacht(sluit);
            return;
        }
    }

    void LeesObject(JsonWaarde& waarde, int diepte)
    {
        waarde.m_soort = Soort::Object;
        LeesElementen('}', diepte, [&] {
            if (AanHetEinde() || Huidig() != '"')
                Faal("naam verwacht");
            waarde.m_namen.push_back(LeesTekst());
            SlaWitOver();
            Verwacht(':');
            SlaWitOver();
            waarde.m_elementen.push_back(LeesWaarde(diepte));
        });
    }

    void LeesLijst(JsonWaarde& waarde, int diepte)
    {
        waarde.m_soort = Soort::Lijst;
        LeesElementen(']', diepte, [&] { waarde.m_elementen.push_back(LeesWaarde(diepte)); });
    }

    bool IsCijfer() const noexcept { return !AanHetEinde() && Huidig() >= '0' && Huidig() <= '9'; }

    void LeesCijfers()
    {
        if (!IsCijfer())
            Faal("cijfer verwacht");
        while (IsCijfer())
            ++m_pos;
    }

    QByteArray LeesGetal()
    {
        const qsizetype begin = m_pos;
        if (!AanHetEinde() && Huidig() == '-')
            ++m_pos;
        if (!IsCijfer())
            Faal("waarde verwacht");
        if (Huidig() == '0')
            ++m_pos; // no leading zeros
        else
            LeesCijfers();
        if (!AanHetEinde() && Huidig() == '.') {
            ++m_pos;
            LeesCijfers();
        }
        if (!AanHetEinde() && (Huidig() == 'e' || Huidig() == 'E')) {
            ++m_pos;
            if (!AanHetEinde() && (Huidig() == '+' || Huidig() == '-'))
                ++m_pos;
            LeesCijfers();
        }
        return m_tekst.sliced(begin, m_pos - begin).toByteArray();
    }

    int LeesHex4()
    {
        if (m_tekst.size() - m_pos < 4)
            Faal("onvolledige escape");
        int waarde = 0;
        for (int i = 0; i < 4; ++i) {
            const auto c = Huidig();
            int cijfer;
            if (c >= '0' && c <= '9')
                cijfer = c - '0';
            else if (c >= 'a' && c <= 'f')
                cijfer = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                cijfer = c - 'A' + 10;
            else
                Faal("ongeldige escape");
            waarde = waarde * 16 + cijfer;
            ++m_pos;
        }
        return waarde;
    }

    void LeesEscape(QString& tekst)
    {
        ++m_pos; // the backslash
        if (AanHetEinde())
            Faal("onvolledige escape");
        const auto c = Huidig();
        ++m_pos;
        switch (c) {
        case '"':
            tekst += u'"';
            return;
        case '\\':
            tekst += u'\\';
            return;
        case '/':
            tekst += u'/';
            return;
        case 'b':
            tekst += u'\b';
            return;
        case 'f':
            tekst += u'\f';
            return;
        case 'n':
            tekst += u'\n';
            return;
        case 'r':
            tekst += u'\r';
            return;
        case 't':
            tekst += u'\t';
            return;
        case 'u':
            break;
        default:
            Faal("ongeldige escape");
        }
        const auto eerste = static_cast<char16_t>(LeesHex4());
        if (QChar::isLowSurrogate(eerste))
            Faal("losse surrogaat");
        if (QChar::isHighSurrogate(eerste)) {
            // Only a complete pair makes a character.
            if (m_tekst.size() - m_pos < 2 || m_tekst[m_pos] != '\\' || m_tekst[m_pos + 1] != 'u')
                Faal("losse surrogaat");
            m_pos += 2;
            const auto tweede = static_cast<char16_t>(LeesHex4());
            if (!QChar::isLowSurrogate(tweede))
                Faal("losse surrogaat");
            tekst += QChar(eerste);
            tekst += QChar(tweede);
            return;
        }
        tekst += QChar(eerste);
    }

    // One UTF-8 sequence of two to four bytes, strictly: no overlong forms, no
    // surrogates, nothing above U+10FFFF.
    void LeesUtf8(QString& tekst)
    {
        const auto eerste = Huidig();
        int volgbytes;
        char32_t punt;
        char32_t kleinste;
        if (eerste >= 0xC2 && eerste <= 0xDF) {
            volgbytes = 1;
            punt = eerste & 0x1F;
            kleinste = 0x80;
        } else if (eerste >= 0xE0 && eerste <= 0xEF) {
            volgbytes = 2;
            punt = eerste & 0x0F;
            kleinste = 0x800;
        } else if (eerste >= 0xF0 && eerste <= 0xF4) {
            volgbytes = 3;
            punt = eerste & 0x07;
            kleinste = 0x10000;
        } else {
            Faal("ongeldige UTF-8");
        }
        ++m_pos;
        for (int i = 0; i < volgbytes; ++i) {
            if (AanHetEinde() || (Huidig() & 0xC0) != 0x80)
                Faal("ongeldige UTF-8");
            punt = (punt << 6) | (Huidig() & 0x3F);
            ++m_pos;
        }
        if (punt < kleinste || punt > 0x10FFFF || (punt >= 0xD800 && punt <= 0xDFFF))
            Faal("ongeldige UTF-8");
        if (punt >= 0x10000) {
            tekst += QChar(QChar::highSurrogate(punt));
            tekst += QChar(QChar::lowSurrogate(punt));
        } else {
            tekst += QChar(static_cast<char16_t>(punt));
        }
    }

    QString LeesTekst()
    {
        ++m_pos; // the opening quote
        QString tekst;
        while (true) {
            if (AanHetEinde())
                Faal("tekst niet afgesloten");
            const auto c = Huidig();
            if (c == '"') {
                ++m_pos;
                return tekst;
            }
            if (c == '\\')
                LeesEscape(tekst);
            else if (c < 0x20)
                Faal("stuurteken in tekst");
            else if (c < 0x80) {
                tekst += QChar(static_cast<char16_t>(c));
                ++m_pos;
            } else
                LeesUtf8(tekst);
        }
    }

    QByteArrayView m_tekst;
    qsizetype m_pos = 0;
};

JsonWaarde JsonWaarde::Lees(QByteArrayView utf8)
{
    return Lezer(utf8).LeesAlles();
}

} // namespace Kern
