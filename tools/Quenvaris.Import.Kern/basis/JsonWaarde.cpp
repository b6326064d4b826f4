#include "basis/JsonWaarde.h"

#include "basis/Fouten.h"
#include "basis/JsonFout.h"

#include <algorithm>

namespace Kern {

// Builds the tree from the tokenizer's tokens; the tokenizer holds the grammar
// and the depth limit, so the recursion stays within 64 levels.
class JsonWaarde::Lezer {
public:
    Lezer(QByteArrayView tekst, JsonTokenizer::Opties opties)
        : m_tekst(tekst)
        , m_tokenizer(opties)
    {
    }

    JsonWaarde LeesAlles()
    {
        Volgende();
        JsonWaarde waarde = LeesWaarde();
        if (Volgende())
            Q_UNREACHABLE(); // the tokenizer refuses a second top-level value
        return waarde;
    }

private:
    bool Volgende()
    {
        return m_tokenizer.Volgende(m_tekst.data(), m_tekst.size(), m_positie, true, 0, m_token)
            == JsonTokenizer::Stap::Token;
    }

    qsizetype Begin() const noexcept { return m_token.ruw.data() - m_tekst.data(); }

    JsonWaarde LeesWaarde()
    {
        JsonWaarde waarde;
        waarde.m_bronBegin = Begin();
        switch (m_token.soort) {
        case JsonTokenSoort::BeginObject:
            waarde.m_soort = Soort::Object;
            while (Volgende() && m_token.soort == JsonTokenSoort::Naam) {
                waarde.m_namen.push_back(m_token.Tekst());
                Volgende();
                waarde.m_elementen.push_back(LeesWaarde());
            }
            break;
        case JsonTokenSoort::BeginLijst:
            waarde.m_soort = Soort::Lijst;
            while (Volgende() && m_token.soort != JsonTokenSoort::EindLijst)
                waarde.m_elementen.push_back(LeesWaarde());
            break;
        case JsonTokenSoort::Tekst:
            waarde.m_soort = Soort::Tekst;
            waarde.m_tekst = m_token.Tekst();
            break;
        case JsonTokenSoort::Getal:
            waarde.m_soort = Soort::Getal;
            waarde.m_getal = m_token.ruw.toByteArray();
            break;
        case JsonTokenSoort::Waar:
        case JsonTokenSoort::Onwaar:
            waarde.m_soort = Soort::Waarheid;
            waarde.m_waar = m_token.soort == JsonTokenSoort::Waar;
            break;
        default: // null; names and closing brackets never start a value
            break;
        }
        waarde.m_bronEinde = Begin() + m_token.ruw.size();
        return waarde;
    }

    QByteArrayView m_tekst;
    JsonTokenizer m_tokenizer;
    JsonToken m_token;
    qsizetype m_positie = 0;
};

JsonWaarde JsonWaarde::Lees(QByteArrayView utf8, JsonTokenizer::Opties opties)
{
    return Lezer(utf8, opties).LeesAlles();
}

JsonWaarde JsonWaarde::MaakWaarheid(bool waar)
{
    JsonWaarde waarde;
    waarde.m_soort = Soort::Waarheid;
    waarde.m_waar = waar;
    return waarde;
}

JsonWaarde JsonWaarde::MaakGetal(QByteArray tekst)
{
    // Only a number may stand where a number is written.
    JsonTokenizer tokenizer;
    JsonToken token;
    qsizetype positie = 0;
    bool getal = false;
    try {
        getal = tokenizer.Volgende(tekst.constData(), tekst.size(), positie, true, 0, token) == JsonTokenizer::Stap::Token
            && token.soort == JsonTokenSoort::Getal && token.ruw.data() == tekst.constData()
            && token.ruw.size() == tekst.size();
    } catch (const JsonFout&) {
        getal = false;
    }
    if (!getal)
        throw ArgumentFout(QStringLiteral("tekst"), QStringLiteral("Geen JSON-getal: ") + QString::fromUtf8(tekst));
    JsonWaarde waarde;
    waarde.m_soort = Soort::Getal;
    waarde.m_getal = std::move(tekst);
    return waarde;
}

JsonWaarde JsonWaarde::MaakGetal(qint64 getal)
{
    JsonWaarde waarde;
    waarde.m_soort = Soort::Getal;
    waarde.m_getal = QByteArray::number(getal);
    return waarde;
}

JsonWaarde JsonWaarde::MaakTekst(QString tekst)
{
    JsonWaarde waarde;
    waarde.m_soort = Soort::Tekst;
    waarde.m_tekst = std::move(tekst);
    return waarde;
}

JsonWaarde JsonWaarde::MaakObject()
{
    JsonWaarde waarde;
    waarde.m_soort = Soort::Object;
    return waarde;
}

JsonWaarde JsonWaarde::MaakLijst()
{
    JsonWaarde waarde;
    waarde.m_soort = Soort::Lijst;
    return waarde;
}

QByteArrayView JsonWaarde::BronTekst(QByteArrayView bron) const noexcept
{
    if (!HeeftBron() || m_bronEinde > bron.size())
        return {};
    return bron.sliced(m_bronBegin, m_bronEinde - m_bronBegin);
}

void JsonWaarde::ControleerSoort(Soort soort, const char* bewerking) const
{
    if (m_soort != soort)
        throw OngeldigeBewerkingFout(QStringLiteral("%1 kan alleen op een JSON-%2.")
                                         .arg(QLatin1StringView(bewerking),
                                              soort == Soort::Object ? QStringLiteral("object")
                                                                     : QStringLiteral("lijst")));
}

const JsonWaarde* JsonWaarde::Lid(QStringView naam) const noexcept
{
    if (m_soort != Soort::Object)
        return nullptr;
    for (size_t i = m_namen.size(); i-- > 0;)
        if (m_namen[i] == naam)
            return &m_elementen[i];
    return nullptr;
}

JsonWaarde* JsonWaarde::Lid(QStringView naam)
{
    auto* lid = const_cast<JsonWaarde*>(std::as_const(*this).Lid(naam));
    if (lid)
        Gewijzigd();
    return lid;
}

void JsonWaarde::ZetLid(const QString& naam, JsonWaarde waarde)
{
    ControleerSoort(Soort::Object, "ZetLid");
    Gewijzigd();
    if (JsonWaarde* lid = Lid(naam)) {
        *lid = std::move(waarde);
        return;
    }
    m_namen.push_back(naam);
    m_elementen.push_back(std::move(waarde));
}

int JsonWaarde::VerwijderLid(QStringView naam)
{
    ControleerSoort(Soort::Object, "VerwijderLid");
    int weg = 0;
    size_t naar = 0;
    for (size_t i = 0; i < m_namen.size(); ++i) {
        if (m_namen[i] == naam) {
            ++weg;
            continue;
        }
        if (naar != i) {
            m_namen[naar] = std::move(m_namen[i]);
            m_elementen[naar] = std::move(m_elementen[i]);
        }
        ++naar;
    }
    m_namen.resize(naar);
    m_elementen.resize(naar);
    if (weg > 0)
        Gewijzigd();
    return weg;
}

void JsonWaarde::VoegLidToe(QString naam, JsonWaarde waarde)
{
    ControleerSoort(Soort::Object, "VoegLidToe");
    Gewijzigd();
    m_namen.push_back(std::move(naam));
    m_elementen.push_back(std::move(waarde));
}

JsonWaarde& JsonWaarde::Element(size_t index)
{
    if (index >= m_elementen.size())
        throw ArgumentBuitenBereikFout(QStringLiteral("index"));
    Gewijzigd();
    return m_elementen[index];
}

void JsonWaarde::VoegToe(JsonWaarde element)
{
    ControleerSoort(Soort::Lijst, "VoegToe");
    Gewijzigd();
    m_elementen.push_back(std::move(element));
}

void JsonWaarde::VerwijderElement(size_t index)
{
    ControleerSoort(Soort::Lijst, "VerwijderElement");
    if (index >= m_elementen.size())
        throw ArgumentBuitenBereikFout(QStringLiteral("index"));
    Gewijzigd();
    m_elementen.erase(m_elementen.begin() + static_cast<std::ptrdiff_t>(index));
}

} // namespace Kern
