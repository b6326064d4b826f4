/*
 * Builds the parts of the texts that do not depend on one language's wording: numbers, clock
 * times, the report layout and lookups by key or enum value. Words that differ per language come
 * in as arguments, while the house system names are one shared list. The key lookups find a
 * position in a list of keys and read the name at the same position, so both lists must keep the
 * same order.
 */
#include "Teksten/Opbouw.h"

#include "exporting/ExportFormaatRegister.h"
#include "settings/QuenvarisHuisSysteemVertaling.h"
#include "texts/TekstOpbouw.h"

using namespace Qt::StringLiterals;

namespace Quenvaris::Exchange::Teksten {

namespace {

// Indexed like Kern::QuenvarisHuisSysteemVertaling::Sleutels().
constexpr std::array<QStringView, 16> HuizenSysteemNamen{
    u"Placidus",  u"Koch",      u"Whole Sign", u"Equal House", u"Campanus",    u"Regiomontanus",
    u"Porphyry",  u"Alcabitius", u"Morinus",   u"Meridian",    u"Azimuthal",   u"Polich-Page",
    u"Krusinski", u"Pullen SD", u"Pullen SR",  u"Sripati",
};

QString TweeCijfers(int waarde) { return QString::number(waarde).rightJustified(2, u'0'); }

} // namespace

QString Opbouw::Getal(qint64 aantal) { return Kern::TekstOpbouw::Getal(aantal); }

// Writes the sign first and then groups the digits from the right: -1234567 with a full stop
// becomes -1.234.567.
QString Opbouw::Gegroepeerd(qint64 aantal, QChar scheiding)
{
    // The magnitude as unsigned, so the smallest 64-bit value has one too.
    const quint64 grootte = aantal < 0 ? 0 - static_cast<quint64>(aantal) : static_cast<quint64>(aantal);
    const QString cijfers = QString::number(grootte);
    QString uit;
    uit.reserve(cijfers.size() + cijfers.size() / 3 + 1);
    if (aantal < 0)
        uit += u'-';
    for (qsizetype i = 0; i < cijfers.size(); ++i) {
        // The remaining digit count decides the break. For 1234567 it is 6 at index 1 and 3 at
        // index 4; i > 0 keeps 123 from starting with a separator.
        if (i > 0 && (cijfers.size() - i) % 3 == 0)
            uit += scheiding;
        uit += cijfers.at(i);
    }
    return uit;
}

QString Opbouw::TijdScheiding(const QLocale& locale)
{
    return TijdScheidingIn(locale.timeFormat(QLocale::ShortFormat));
}

// Returns what stands between hours and minutes in a Qt time format: HH.mm gives a full stop, and
// HH' h 'mm gives an h with a space on either side.
QString Opbouw::TijdScheidingIn(const QString& formaat)
{
    qsizetype i = 0;
    while (i < formaat.size() && formaat.at(i) != u'h' && formaat.at(i) != u'H') {
        // Skip quoted text before the hours, which may hold an h of its own.
        if (formaat.at(i) == u'\'') {
            const qsizetype einde = formaat.indexOf(u'\'', i + 1);
            // An unclosed quote moves i past the end, so the later loops do not run and the colon
            // is returned.
            i = einde < 0 ? formaat.size() : einde;
        }
        ++i;
    }
    while (i < formaat.size() && (formaat.at(i) == u'h' || formaat.at(i) == u'H'))
        ++i;
    QString scheiding;
    bool geciteerd = false;
    for (; i < formaat.size(); ++i) {
        const QChar teken = formaat.at(i);
        if (teken == u'\'') {
            // Two quotes stand for one, inside a quoted part or outside it.
            if (i + 1 < formaat.size() && formaat.at(i + 1) == u'\'') {
                scheiding += teken;
                ++i;
            } else {
                geciteerd = !geciteerd;
            }
            continue;
        }
        // An m inside quotes is literal text and does not end the separator. Formats such as hmm
        // have nothing in between and fall back to the colon.
        if (!geciteerd && teken == u'm')
            return scheiding.isEmpty() ? u":"_s : scheiding;
        scheiding += teken;
    }
    // No minutes after the hours: the format tells nothing.
    return u":"_s;
}

QString Opbouw::Tijd(const QDateTime& moment, const QLocale& locale)
{
    // The clock time is taken as moment holds it, without zone conversion. The locale supplies
    // just the separator; hours stay on the 24-hour clock, as in 09.05.03.
    const QTime tijd = moment.time();
    const QString scheiding = TijdScheiding(locale);
    return TweeCijfers(tijd.hour()) + scheiding + TweeCijfers(tijd.minute()) + scheiding
        + TweeCijfers(tijd.second());
}

QString Opbouw::Verslag(const QString& eersteRegel, QStringView kop, QStringView nietsVerloren,
                        const QStringList& regels)
{
    QStringList uit{eersteRegel};
    if (regels.isEmpty()) {
        uit << nietsVerloren.toString();
    } else {
        // The empty entry becomes the blank line once join puts CR LF around it.
        uit << QString() << kop.toString();
        for (const QString& regel : regels)
            uit << u"  • "_s + regel;
    }
    return uit.join(u"\r\n"_s);
}

std::optional<QString> Opbouw::FormaatNaam(const std::optional<QString>& sleutel,
                                           const std::array<QStringView, 4>& namen)
{
    if (!sleutel)
        return std::nullopt;
    const qsizetype plek = Kern::ExportFormaatRegister::Sleutels().indexOf(*sleutel);
    // A fifth key in the register needs a fifth name, since at() throws beyond the array's end.
    return plek < 0 ? *sleutel : namen.at(plek).toString();
}

QString Opbouw::FormaatToelichting(const QString& sleutel, const std::array<QStringView, 4>& toelichtingen)
{
    const qsizetype plek = Kern::ExportFormaatRegister::Sleutels().indexOf(sleutel);
    return plek < 0 ? u""_s : toelichtingen.at(plek).toString();
}

std::optional<QString> Opbouw::HuizenSysteemNaam(const std::optional<QString>& sleutel)
{
    if (!sleutel)
        return std::nullopt;
    const qsizetype plek = Kern::QuenvarisHuisSysteemVertaling::Sleutels().indexOf(*sleutel);
    return plek < 0 ? *sleutel : HuizenSysteemNamen.at(plek).toString();
}

QString Opbouw::HoroscoopSoortNaam(std::optional<Kern::BronHoroscoopSoort> soort, const SoortNamen& namen)
{
    if (!soort)
        return namen.front().toString();
    const auto waarde = static_cast<qint32>(*soort);
    if (waarde < 0 || waarde >= Kern::AantalBronHoroscoopSoorten)
        return Getal(waarde);
    // Position 0 belongs to the absent kind, so enum value 0 reads position 1. The names therefore
    // number one more than the kinds.
    return namen.at(waarde + 1).toString();
}

QString Opbouw::ScheidingstekenNaam(QChar teken, QStringView tab, QStringView komma, QStringView puntkomma)
{
    if (teken == u'\t')
        return tab.toString();
    if (teken == u',')
        return komma.toString();
    if (teken == u';')
        return puntkomma.toString();
    return QString(teken);
}

} // namespace Quenvaris::Exchange::Teksten
