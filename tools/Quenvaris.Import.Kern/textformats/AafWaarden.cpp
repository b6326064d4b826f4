#include "textformats/AafWaarden.h"

#include "basis/GetalTekst.h"
#include "basis/TekstWit.h"
#include "exchange/ZodxTijdHelper.h"
#include "textformats/KalenderDatum.h"

#include <QList>
#include <QString>

#include <limits>

namespace Kern {

namespace {

std::optional<int> Geheel(QStringView tekst, qint64 kleinste, qint64 grootste)
{
    const auto getal = GetalTekst::ProbeerGeheel(tekst);
    if (!getal || *getal < kleinste || *getal > grootste)
        return std::nullopt;
    return static_cast<int>(*getal);
}

bool BegintMetTeken(QStringView tekst)
{
    const QStringView kern = TekstWit::Bijsnijden(tekst);
    return !kern.isEmpty() && (kern.front() == u'+' || kern.front() == u'-');
}

bool HeeftWit(QStringView tekst)
{
    for (QChar teken : tekst) {
        if (TekstWit::IsWit(teken))
            return true;
    }
    return false;
}

// Minutes and optionally ":" seconds after a letter; nothing at all is 0:00.
std::optional<qint64> MinutenEnSeconden(QStringView tekst)
{
    if (tekst.isEmpty())
        return 0;
    const auto delen = tekst.split(u':');
    if (delen.size() > 2)
        return std::nullopt;
    const auto minuten = Geheel(delen[0], 0, 59);
    const auto seconden = delen.size() > 1 ? Geheel(delen[1], 0, 59) : std::optional<int>(0);
    if (!minuten || !seconden)
        return std::nullopt;
    return qint64{*minuten} * 60 + *seconden;
}

// The offset forms without "h", from a text in lower case.
std::optional<Duur> OffsetZonderH(QStringView klein)
{
    // Other programs write the hours, optionally ":" minutes, and the direction
    // letter last (5:30E, 0W); without the letter a bare number tells no side.
    if (klein.isEmpty() || (klein.back() != u'e' && klein.back() != u'w'))
        return std::nullopt;
    const bool west = klein.back() == u'w';
    const QStringView getal = klein.first(klein.size() - 1);
    if (BegintMetTeken(getal))
        return std::nullopt;
    const auto delen = getal.split(u':');
    if (delen.size() > 2)
        return std::nullopt;
    const auto uren = Geheel(delen[0], 0, 14);
    const auto minuten = delen.size() > 1 ? Geheel(delen[1], 0, 59) : std::optional<int>(0);
    if (!uren || !minuten)
        return std::nullopt;
    const Duur offset = Duur::VanMinuten(qint64{*uren} * 60 + *minuten);
    return west ? -offset : offset;
}

} // namespace

std::optional<DatumTijd> AafWaarden::ProbeerDatum(QStringView tekst)
{
    const auto delen = tekst.split(u'.');
    if (delen.size() != 3)
        return std::nullopt;
    QStringView jaarTekst = delen[2];
    std::optional<bool> juliaans;
    if (!jaarTekst.isEmpty()) {
        const QChar letter = jaarTekst.back().toLower();
        if (letter == u'j' || letter == u'g') {
            juliaans = letter == u'j';
            jaarTekst.chop(1);
        }
    }
    if (HeeftWit(jaarTekst))
        return std::nullopt;
    const auto dag = Geheel(delen[0], std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    const auto maand = Geheel(delen[1], std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    const auto jaar = Geheel(jaarTekst, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!dag || !maand || !jaar)
        return std::nullopt;
    if (!juliaans)
        return KalenderDatum::Probeer(*jaar, *maand, *dag);
    return *juliaans ? KalenderDatum::ProbeerJuliaans(*jaar, *maand, *dag)
                     : KalenderDatum::ProbeerGregoriaans(*jaar, *maand, *dag);
}

bool AafWaarden::IsVoorDeKalenderhervorming(int jaar, int maand, int dag) noexcept
{
    return KalenderDatum::IsVoorDeKalenderhervorming(jaar, maand, dag);
}

std::optional<Duur> AafWaarden::ProbeerTijd(QStringView tekst)
{
    QString bewerkt = tekst.toString();
    bewerkt.replace(u'h', u':');
    if (bewerkt.endsWith(u':'))
        bewerkt.chop(1);
    const auto delen = QStringView(bewerkt).split(u':');
    if (delen.size() > 3)
        return std::nullopt;
    const auto uren = Geheel(delen[0], 0, 24);
    const auto minuten = delen.size() > 1 ? Geheel(delen[1], 0, 59) : std::optional<int>(0);
    const auto seconden = delen.size() > 2 ? Geheel(delen[2], 0, 59) : std::optional<int>(0);
    if (!uren || !minuten || !seconden)
        return std::nullopt;
    return Duur::VanSeconden(qint64{*uren} * 3600 + *minuten * 60 + *seconden);
}

std::optional<double> AafWaarden::ProbeerCoordinaat(QStringView tekst, QChar positief, QChar negatief, double grens)
{
    const QString klein = tekst.toString().toLower();
    positief = positief.toLower();
    negatief = negatief.toLower();
    qsizetype letter = -1;
    for (qsizetype i = 0; i < klein.size(); ++i) {
        if (klein[i] == positief || klein[i] == negatief) {
            letter = i;
            break;
        }
    }
    if (letter < 0) {
        // Only a plain zero may go without a letter (0, 0:00).
        QString zonder = klein;
        zonder.remove(u':');
        const auto getal = GetalTekst::ProbeerDecimaal(zonder);
        return getal && *getal == 0 ? std::optional<double>(0.0) : std::nullopt;
    }
    const auto graden = Geheel(QStringView(klein).first(letter), 0, 100000);
    const auto rest = MinutenEnSeconden(QStringView(klein).sliced(letter + 1));
    if (!graden || !rest)
        return std::nullopt;
    const double waarde = *graden + static_cast<double>(*rest) / 3600.0;
    if (waarde > grens)
        return std::nullopt;
    return klein[letter] == negatief ? -waarde : waarde;
}

std::optional<Duur> AafWaarden::ProbeerOffset(QStringView tekst)
{
    const QString klein = tekst.toString().toLower();
    const qsizetype h = klein.indexOf(u'h');
    if (h < 0)
        return OffsetZonderH(klein);
    const QStringView urenTekst = QStringView(klein).first(h);
    if (BegintMetTeken(urenTekst))
        return std::nullopt;
    const auto uren = Geheel(urenTekst, 0, 14);
    QStringView rest = QStringView(klein).sliced(h + 1);
    bool west = false;
    if (!rest.isEmpty() && (rest.front() == u'e' || rest.front() == u'w')) {
        west = rest.front() == u'w';
        rest = rest.sliced(1);
    }
    const auto minutenEnSeconden = MinutenEnSeconden(rest);
    if (!uren || !minutenEnSeconden)
        return std::nullopt;
    const Duur offset = Duur::VanSeconden(qint64{*uren} * 3600 + *minutenEnSeconden);
    return west ? -offset : offset;
}

std::optional<Duur> AafWaarden::ProbeerZomertijd(QStringView zomertijd)
{
    if (zomertijd == u"0")
        return Duur();
    if (zomertijd == u"1" || zomertijd == u"w" || zomertijd == u"W")
        return Duur::VanUren(1);
    // "D": double summer time.
    if (zomertijd == u"2" || zomertijd == u"d" || zomertijd == u"D")
        return Duur::VanUren(2);
    if (zomertijd == u"h" || zomertijd == u"H")
        return Duur::VanMinuten(30);
    return std::nullopt;
}

bool AafWaarden::IsGemiddeldePlaatselijkeTijd(QStringView zomertijd) noexcept
{
    return zomertijd == u"L" || zomertijd == u"l";
}

std::optional<Duur> AafWaarden::Afwijking(QStringView zone, QStringView zomertijd, std::optional<double> lengtegraad)
{
    if (IsGemiddeldePlaatselijkeTijd(zomertijd)) {
        if (!lengtegraad)
            return std::nullopt;
        return ZodxTijdHelper::LmtAfwijking(*lengtegraad);
    }
    const auto offset = ProbeerOffset(zone);
    // A flag not known gives no offset rather than the zone's alone, which
    // would be off by the daylight hours without a word.
    const auto zomer = ProbeerZomertijd(zomertijd);
    if (!offset || !zomer)
        return std::nullopt;
    return *offset + *zomer;
}

} // namespace Kern
