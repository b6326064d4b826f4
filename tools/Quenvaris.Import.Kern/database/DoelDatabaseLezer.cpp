#include "database/DoelDatabaseLezer.h"

#include "basis/Fouten.h"
#include "basis/Sqlite.h"
#include "basis/TekstRegels.h"
#include "basis/TijdTekst.h"
#include "database/DoelHoroscoopType.h"
#include "database/DoelSchema.h"
#include "database/DoelVerbinding.h"
#include "exchange/ZodxGroteGetallen.h"
#include "exchange/ZodxTijdHelper.h"
#include "model/BronMap.h"
#include "model/JuliaanseDag.h"
#include "model/LeesVoortgangMelder.h"
#include "model/MapBoomHerstel.h"
#include "model/MomentBepaler.h"
#include "model/PersoonsNaam.h"
#include "model/UitgebreideTzdbBron.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Kern {

namespace {

    const QString MappenSql = QStringLiteral(
        "SELECT Id, Naam, ParentMapId, PincodeHash IS NOT NULL AND PincodeHash <> '' FROM Mappen");
    const QString KaartenMetNotitiesSql = QStringLiteral("SELECT DISTINCT RadixId FROM Logboeknotities");
    const QString NotitiesSql = QStringLiteral(
        "SELECT Titel, Tekst, AangemaaktOp, LaatstGewijzigdOp FROM Logboeknotities WHERE RadixId = $radix "
        "ORDER BY Id");
    const QString AantalPersonenSql = QStringLiteral("SELECT COUNT(*) FROM Personen");
    const QString PersonenSql = QStringLiteral(
        "SELECT Id, Voornaam, Tussenvoegsels, Achternaam, MapId, Notities, IsTijdOnbekend FROM Personen ORDER BY Id");
    // The columns in the order LeesRij reads them. The index on PersoonId holds the
    // row id too, so this order needs no sort.
    const QString KaartenSql = QStringLiteral(
        "SELECT Id, PersoonId, Type, Label, GeboorteTijdUtc, TijdzoneId, Latitude, Longitude, Hoogte, Plaatsnaam, "
        "DirectieWaarde, DirectieMethode, Vraag, OuderRadix1Id, OuderRadix2Id, HeersersOverrideJson, "
        "HeersersOverrideVersie, ZodiacSystemeem, Ayanamsa FROM Horoscopen ORDER BY PersoonId, Id");

    // Persons and folders whose ids do not fit 32 bits, and the 32-bit numbers
    // beside them that a substitute must not take: the ids themselves and, for
    // folders, the folder ids that rows point to, so that a reference to a
    // folder that is not there can never meet a substitute. Only the top of the
    // 32-bit range is asked for: substitutes count down from 2147483647, so
    // none lies lower than that less the number of rows and of big ids.
    const QString GrotePersonenSql = QStringLiteral(
        "SELECT Id FROM Personen WHERE Id NOT BETWEEN -2147483648 AND 2147483647");
    const QString BezettePersonenSql = QStringLiteral(
        "SELECT Id FROM Personen WHERE Id BETWEEN $ondergrens AND 2147483647");
    const QString MapNummersSql = QStringLiteral(
        "SELECT Id AS Nummer FROM Mappen UNION SELECT ParentMapId FROM Mappen WHERE ParentMapId IS NOT NULL"
        " UNION SELECT MapId FROM Personen WHERE MapId IS NOT NULL");
    const QString GroteMapNummersSql = QStringLiteral(
        "SELECT Nummer FROM (") + MapNummersSql + QStringLiteral(
        ") WHERE Nummer NOT BETWEEN -2147483648 AND 2147483647");
    const QString BezetteMapNummersSql = QStringLiteral("SELECT Nummer FROM (") + MapNummersSql
        + QStringLiteral(") WHERE Nummer BETWEEN $ondergrens AND 2147483647");

    std::optional<qint32> OptioneelGeheel(const SqliteOpdracht& rij, int kolom)
    {
        if (rij.IsNull(kolom))
            return std::nullopt;
        return static_cast<qint32>(rij.Geheel(kolom));
    }

    std::optional<qint64> OptioneelGeheel64(const SqliteOpdracht& rij, int kolom)
    {
        if (rij.IsNull(kolom))
            return std::nullopt;
        return rij.Geheel(kolom);
    }

    // The 32-bit numbers that the working file and the source records carry for
    // the database's 64-bit person or folder ids: an id that fits is its own
    // number; every other one has a substitute that no id of the same kind in
    // the database uses.
    class Nummers {
    public:
        // grootSql gives the ids that do not fit; bezetSql, with $ondergrens, the
        // fitting ones from that bound up.
        Nummers(SqliteVerbinding& db, const QString& grootSql, const QString& bezetSql)
        {
            qint64 groot = 0;
            auto groten = db.Bereid(grootSql);
            while (groten.Stap()) {
                m_tussen.Zie(groten.Geheel(0));
                ++groot;
            }
            if (groot == 0)
                return;
            auto bezet = db.Bereid(bezetSql);
            bezet.Bind("$ondergrens", qint64{std::numeric_limits<qint32>::max()} - groot
                                          - db.GeheelVan(QStringLiteral("SELECT COUNT(*) FROM Personen")).value_or(0)
                                          - db.GeheelVan(QStringLiteral("SELECT COUNT(*) FROM Mappen")).value_or(0)
                                          - 1);
            while (bezet.Stap())
                m_tussen.Zie(bezet.Geheel(0));
            m_tussen.Wijs();
            m_oorspronkelijk = m_tussen.TussenNaarOorspronkelijk();
        }

        // The number of an id that was seen.
        qint32 Nummer(qint64 id) const
        {
            if (ZodxGroteGetallen::Past(id))
                return static_cast<qint32>(id);
            return m_tussen.TussenVoor(id).value_or(0);
        }

        std::optional<qint32> Nummer(const std::optional<qint64>& id) const
        {
            if (!id)
                return std::nullopt;
            return Nummer(*id);
        }

        // The database's own id of a number, for what the user reads.
        qint64 Id(qint32 nummer) const
        {
            const auto plek = m_oorspronkelijk.find(nummer);
            return plek == m_oorspronkelijk.end() ? nummer : plek->second;
        }

        // Every substitute with the database's own id.
        const std::map<qint32, qint64>& Vervangen() const noexcept { return m_oorspronkelijk; }

    private:
        ZodxGroteGetallen::TussenNummers m_tussen{false};
        std::map<qint32, qint64> m_oorspronkelijk;
    };

    // One row of Horoscopen as the chart query gives it.
    struct HoroscoopRij {
        qint64 Id = 0;
        qint64 PersoonId = 0;
        QString Type;
        QString Label;
        QString GeboorteTijdUtc;
        QString TijdzoneId;
        double Latitude = 0.0;
        double Longitude = 0.0;
        double Hoogte = 0.0;
        std::optional<QString> Plaatsnaam;
        double DirectieWaarde = 0.0;
        QString DirectieMethode;
        std::optional<QString> Vraag;
        std::optional<qint64> OuderRadix1Id;
        std::optional<qint64> OuderRadix2Id;
        std::optional<QString> HeersersOverrideJson;
        std::optional<qint32> HeersersOverrideVersie;
        qint32 ZodiacSystemeem = 0;
        qint32 Ayanamsa = 0;

        static HoroscoopRij LeesRij(const SqliteOpdracht& rij)
        {
            HoroscoopRij r;
            r.Id = rij.Geheel(0);
            r.PersoonId = rij.Geheel(1);
            r.Type = rij.Tekst(2).value_or(QString());
            r.Label = rij.Tekst(3).value_or(QString());
            r.GeboorteTijdUtc = rij.Tekst(4).value_or(QString());
            r.TijdzoneId = rij.Tekst(5).value_or(QString());
            r.Latitude = rij.Getal(6);
            r.Longitude = rij.Getal(7);
            r.Hoogte = rij.Getal(8);
            r.Plaatsnaam = rij.Tekst(9);
            r.DirectieWaarde = rij.Getal(10);
            r.DirectieMethode = rij.Tekst(11).value_or(QString());
            r.Vraag = rij.Tekst(12);
            r.OuderRadix1Id = OptioneelGeheel64(rij, 13);
            r.OuderRadix2Id = OptioneelGeheel64(rij, 14);
            r.HeersersOverrideJson = rij.Tekst(15);
            r.HeersersOverrideVersie = OptioneelGeheel(rij, 16);
            r.ZodiacSystemeem = static_cast<qint32>(rij.Geheel(17));
            r.Ayanamsa = static_cast<qint32>(rij.Geheel(18));
            return r;
        }

        bool IsRadix() const { return Type == DoelHoroscoopType::Geboortekaart; }
    };

    // A cursor over the chart query, which is ordered by person, that hands out the
    // rows of one person at a time. Persons are asked in ascending id order, so the
    // person query and the chart query are merged in one pass; rows of persons that
    // do not exist are passed over.
    class RijenPerPersoon {
    public:
        RijenPerPersoon(SqliteOpdracht opdracht, AnnuleringsToken token)
            : m_opdracht(std::move(opdracht))
            , m_token(std::move(token))
        {
            Volgende();
        }

        void NeemVan(qint64 persoonId, std::vector<HoroscoopRij>& rijen)
        {
            rijen.clear();
            while (m_opRij) {
                const qint64 eigenaar = m_opdracht.Geheel(1);
                if (eigenaar > persoonId)
                    return;
                if (eigenaar == persoonId)
                    rijen.push_back(HoroscoopRij::LeesRij(m_opdracht));
                Volgende();
            }
        }

    private:
        void Volgende()
        {
            m_token.WerpAlsAangevraagd();
            m_opRij = m_opdracht.Stap();
        }

        SqliteOpdracht m_opdracht;
        AnnuleringsToken m_token;
        bool m_opRij = false;
    };

    struct LokaleTijd {
        DatumTijd Tijd;
        Duur Afwijking;
    };

    // The whole number toward zero, held within the 32-bit range; NaN gives 0.
    qint32 NaarGeheel(double waarde)
    {
        if (std::isnan(waarde))
            return 0;
        if (waarde >= 2147483647.0)
            return std::numeric_limits<qint32>::max();
        if (waarde <= -2147483648.0)
            return std::numeric_limits<qint32>::min();
        return static_cast<qint32>(waarde);
    }

    Melding MaakMelding(MeldingSoort soort, const QString& onderwerp, std::optional<QString> detail, qint32 persoonId)
    {
        return Melding{soort, onderwerp, std::move(detail), persoonId, std::nullopt};
    }

    // One read: the connection, the working file being filled and what the rows
    // share while they are turned into records.
    class Lezing {
    public:
        Lezing(SqliteVerbinding& verbinding, Werkbestand& bestand, IVoortgang* voortgang, AnnuleringsToken token)
            : m_db(verbinding)
            , m_bestand(bestand)
            , m_voortgang(voortgang)
            , m_token(std::move(token))
            , m_zones(UitgebreideTzdbBron::Lading().Provider)
            , m_personen(verbinding, GrotePersonenSql, BezettePersonenSql)
            , m_mapNummers(verbinding, GroteMapNummersSql, BezetteMapNummersSql)
        {
        }

        ~Lezing()
        {
            // Closing the ephemeris releases the library's process-wide state.
            if (m_bepaler)
                m_bepaler->Dispose();
        }

        Lezing(const Lezing&) = delete;
        Lezing& operator=(const Lezing&) = delete;

        // The database's own ids behind the substitutes, which the formats that
        // carry ids write instead; none when every id fits.
        std::shared_ptr<const BronEigenIds> EigenIds() const
        {
            if (m_personen.Vervangen().empty() && m_mapNummers.Vervangen().empty())
                return nullptr;
            return std::make_shared<const BronEigenIds>(
                BronEigenIds{m_personen.Vervangen(), m_mapNummers.Vervangen()});
        }

        std::vector<BronMap> LeesMappen()
        {
            std::vector<BronMap> mappen;
            auto opdracht = m_db.Bereid(MappenSql);
            while (opdracht.Stap()) {
                m_token.WerpAlsAangevraagd();
                BronMap map;
                map.Id = m_mapNummers.Nummer(opdracht.Geheel(0));
                map.Naam = opdracht.Tekst(1);
                map.OuderId = m_mapNummers.Nummer(OptioneelGeheel64(opdracht, 2));
                map.Beveiligd = opdracht.Geheel(3) != 0;
                mappen.push_back(std::move(map));
            }
            HerstelMappen(mappen);
            return mappen;
        }

        // The folders as a tree: a folder whose parent is not there, or whose
        // parent link closes a cycle, goes to the top level, with a notice
        // naming the link that was dropped. Every export then holds each
        // folder's parent, and the folder access reads the same tree.
        void HerstelMappen(std::vector<BronMap>& mappen)
        {
            std::vector<MapBoomHerstel::Map> boom;
            boom.reserve(mappen.size());
            for (const BronMap& map : mappen) {
                boom.push_back(MapBoomHerstel::Map{map.Id, map.OuderId, map.Beveiligd});
                m_mapIds.insert(map.Id);
            }
            std::vector<Melding> meldingen;
            for (const MapBoomHerstel::Breuk& breuk : MapBoomHerstel::Breuken(boom)) {
                BronMap& map = mappen[breuk.Plaats];
                meldingen.push_back(Melding{MeldingSoort::ZodxMapOuderHersteld, map.Naam.value_or(QString()),
                                            QString::number(m_mapNummers.Id(breuk.OuderId)), std::nullopt,
                                            std::nullopt});
                map.OuderId.reset();
            }
            if (!meldingen.empty())
                m_bestand.Voeg(MeldingStroom::Database, meldingen);
        }

        // Gives the persons read and the persons counted at the start.
        std::pair<qint64, qint64> VulOpslag()
        {
            VulKaartenMetNotities();
            m_notities = m_db.Bereid(NotitiesSql);

            const qint64 totaal = m_db.GeheelVan(AantalPersonenSql).value_or(0);
            LeesVoortgangMelder melder(m_voortgang, VoortgangEenheid::Personen, totaal);
            melder.Meld(0, true);

            auto personen = m_db.Bereid(PersonenSql);
            RijenPerPersoon kaarten(m_db.Bereid(KaartenSql), m_token);
            qint64 gelezen = 0;
            bool meer = true;
            while (meer) {
                m_token.WerpAlsAangevraagd();
                int inPagina = 0;
                while (inPagina < DoelDatabaseLezer::PaginaGrootte && (meer = personen.Stap())) {
                    m_token.WerpAlsAangevraagd();
                    VerwerkPersoon(personen, kaarten);
                    ++inPagina;
                }
                gelezen += inPagina;
                if (inPagina > 0)
                    melder.Meld(gelezen);
            }
            KoppelOuders();
            return {gelezen, totaal};
        }

        // The persons left out for want of a readable natal chart, with their folders.
        std::unordered_map<qint32, std::optional<qint32>> NeemWeggelaten() { return std::move(m_weggelaten); }

    private:
        // The ids of the charts that have notes go into the working file, and
        // also into a sorted list here, so that a chart without notes costs one
        // search in memory instead of a query. Eight bytes per chart with notes:
        // a tenth of a chart list of a million persons is still well under a
        // megabyte.
        void VulKaartenMetNotities()
        {
            auto opdracht = m_db.Bereid(KaartenMetNotitiesSql);
            while (opdracht.Stap()) {
                m_token.WerpAlsAangevraagd();
                const qint64 kaartId = opdracht.Geheel(0);
                m_bestand.MarkeerKaartMetNotities(kaartId);
                m_kaartenMetNotities.push_back(kaartId);
            }
            std::sort(m_kaartenMetNotities.begin(), m_kaartenMetNotities.end());
        }

        bool HeeftNotities(qint64 kaartId) const
        {
            return std::binary_search(m_kaartenMetNotities.begin(), m_kaartenMetNotities.end(), kaartId);
        }

        void VerwerkPersoon(const SqliteOpdracht& rij, RijenPerPersoon& kaarten)
        {
            const qint64 id64 = rij.Geheel(0);
            const qint32 id = m_personen.Nummer(id64);
            BronPersoon persoon;
            persoon.Id = id;
            persoon.Voornaam = rij.Tekst(1);
            persoon.Tussenvoegsels = rij.Tekst(2);
            persoon.Achternaam = rij.Tekst(3);
            persoon.MapId = m_mapNummers.Nummer(OptioneelGeheel64(rij, 4));
            persoon.Notities = rij.Tekst(5);
            persoon.TijdOnbekend = rij.Geheel(6) != 0;
            kaarten.NeemVan(id64, m_rijen);

            m_meldingen.clear();
            // A folder that is not there is no folder: the person goes with
            // those outside every folder, and the notice says which it named.
            if (persoon.MapId && !m_mapIds.contains(*persoon.MapId)) {
                m_meldingen.push_back(MaakMelding(
                    MeldingSoort::OnbekendeMap,
                    PersoonsNaam::Volledig(persoon.Voornaam, persoon.Tussenvoegsels, persoon.Achternaam),
                    QString::number(m_mapNummers.Id(*persoon.MapId)), id));
                persoon.MapId.reset();
            }
            if (const auto radixId = BouwPersoon(persoon)) {
                m_bestand.VoegPersoonToe(persoon);
                m_bestand.ZetKaartVerwijzing(*radixId, BronKaartVerwijzing{id, 0});
                BewaarAfgeleide(id);
            } else {
                m_weggelaten.emplace(id, persoon.MapId);
            }
            if (!m_meldingen.empty())
                m_bestand.Voeg(MeldingStroom::Database, m_meldingen);
        }

        // Completes the person from the first natal row; gives that row's id, or
        // none when the person has no readable natal chart.
        std::optional<qint64> BouwPersoon(BronPersoon& persoon)
        {
            // The full name is only the subject of a notice; most persons get none.
            const auto naam = [&persoon] {
                return PersoonsNaam::Volledig(persoon.Voornaam, persoon.Tussenvoegsels, persoon.Achternaam);
            };
            const HoroscoopRij* radix = nullptr;
            QStringList andere;
            for (const HoroscoopRij& rij : m_rijen) {
                if (!rij.IsRadix())
                    continue;
                if (!radix)
                    radix = &rij;
                else
                    andere.push_back(QString::number(rij.Id));
            }
            if (!radix) {
                m_meldingen.push_back(
                    MaakMelding(MeldingSoort::PersoonZonderGeboortegegevens, naam(), std::nullopt, persoon.Id));
                return std::nullopt;
            }
            if (!andere.isEmpty())
                m_meldingen.push_back(MaakMelding(MeldingSoort::SpookrecordOvergeslagen, naam(),
                                                  andere.join(QStringLiteral(", ")), persoon.Id));
            const auto moment = TijdTekst::ProbeerMomentSoepel(radix->GeboorteTijdUtc);
            if (!moment) {
                m_meldingen.push_back(
                    MaakMelding(MeldingSoort::OnleesbaarMoment, naam(), radix->GeboorteTijdUtc, persoon.Id));
                return std::nullopt;
            }
            const LokaleTijd lokaal = NaarLokaal(*moment, radix->TijdzoneId, radix->Longitude, naam, persoon.Id);
            persoon.LokaleGeboorteTijd = lokaal.Tijd;
            persoon.Afwijking = lokaal.Afwijking;
            persoon.Breedtegraad = radix->Latitude;
            persoon.Lengtegraad = radix->Longitude;
            persoon.GeboorteStad = radix->Plaatsnaam;
            persoon.RadixDetails = BouwDetails(*radix, radix->Label);
            return radix->Id;
        }

        // Stores the person's derived charts with their references and the
        // parent links still to be made.
        void BewaarAfgeleide(qint32 persoonId)
        {
            qint32 volgnummer = 0;
            for (const HoroscoopRij& rij : m_rijen) {
                if (rij.IsRadix())
                    continue;
                const auto soort = DoelHoroscoopType::SoortVoor(rij.Type);
                if (!soort) {
                    m_meldingen.push_back(
                        MaakMelding(MeldingSoort::HoroscoopOvergeslagen, rij.Label, rij.Type, persoonId));
                    continue;
                }
                const auto moment = TijdTekst::ProbeerMomentSoepel(rij.GeboorteTijdUtc);
                if (!moment) {
                    m_meldingen.push_back(
                        MaakMelding(MeldingSoort::OnleesbaarMoment, rij.Label, rij.GeboorteTijdUtc, persoonId));
                    continue;
                }
                const LokaleTijd lokaal = NaarLokaal(*moment, rij.TijdzoneId, rij.Longitude, [&rij] { return rij.Label; }, persoonId);

                BronHoroscoop horoscoop;
                horoscoop.PersoonId = persoonId;
                horoscoop.Volgnummer = ++volgnummer;
                horoscoop.Label = rij.Label;
                horoscoop.Soort = *soort;
                horoscoop.LokaalMoment = lokaal.Tijd;
                if (*soort == BronHoroscoopSoort::Solaar || *soort == BronHoroscoopSoort::Ingres)
                    horoscoop.Jaar = lokaal.Tijd.Jaar();
                if (*soort == BronHoroscoopSoort::Ingres)
                    horoscoop.Seizoenspunt = BepaalSeizoenspunt(*moment, rij.ZodiacSystemeem);
                if (*soort == BronHoroscoopSoort::Harmonisch)
                    horoscoop.Harmonische = NaarGeheel(rij.DirectieWaarde);
                horoscoop.Breedtegraad = rij.Latitude;
                horoscoop.Lengtegraad = rij.Longitude;
                horoscoop.Stad = rij.Plaatsnaam;
                horoscoop.MomentUtc = *moment;
                horoscoop.Details = BouwDetails(rij, std::nullopt);

                m_bestand.ZetKaartVerwijzing(rij.Id, BronKaartVerwijzing{persoonId, volgnummer});
                const qint64 plaats = m_bestand.VoegHoroscoopToe(horoscoop);
                if (rij.OuderRadix1Id || rij.OuderRadix2Id)
                    m_bestand.VoegTeKoppelenToe(plaats, rij.OuderRadix1Id, rij.OuderRadix2Id);
            }
        }

        std::optional<KaartDetails> BouwDetails(const HoroscoopRij& rij, const std::optional<QString>& radixLabel)
        {
            KaartDetails details;
            const bool lmt = TekstRegels::IsLeegOfWit(rij.TijdzoneId);
            if (!lmt)
                details.TijdzoneId = rij.TijdzoneId;
            details.Hoogte = rij.Hoogte;
            details.Vraag = rij.Vraag;
            details.DirectieWaarde = rij.DirectieWaarde;
            if (!rij.DirectieMethode.isEmpty())
                details.DirectieMethode = rij.DirectieMethode;
            details.HeersersOverrideJson = rij.HeersersOverrideJson;
            details.HeersersOverrideVersie = rij.HeersersOverrideVersie;
            if (HeeftNotities(rij.Id))
                details.Notities = LeesNotities(rij.Id);
            details.RadixLabel = radixLabel;
            details.ZodiacSysteem = rij.ZodiacSystemeem;
            details.Ayanamsa = rij.Ayanamsa;
            details.IsLmt = lmt;
            if (details.IsLeeg())
                return std::nullopt;
            return details;
        }

        // The chart's notes in id order; a note whose creation time does not read
        // is left out. Null when none is left.
        BronNotitieLijst LeesNotities(qint64 kaartId)
        {
            std::vector<BronNotitie> notities;
            m_notities.Bind("$radix", kaartId);
            while (m_notities.Stap()) {
                m_token.WerpAlsAangevraagd();
                const auto aangemaakt = LeesMoment(m_notities.Tekst(2));
                if (!aangemaakt)
                    continue;
                notities.push_back(BronNotitie{m_notities.Tekst(0), m_notities.Tekst(1), *aangemaakt,
                                               LeesMoment(m_notities.Tekst(3))});
            }
            if (notities.empty())
                return nullptr;
            return std::make_shared<const std::vector<BronNotitie>>(std::move(notities));
        }

        static std::optional<Moment> LeesMoment(const std::optional<QString>& tekst)
        {
            if (!tekst)
                return std::nullopt;
            return TijdTekst::ProbeerMomentSoepel(*tekst);
        }

        // The local clock reading of a chart and its offset. A moment stored with
        // an offset of its own is the clock time it was entered at, kept as it
        // stands: a zone's rules may give that instant another offset (a zone's
        // history is rewritten, or the birth was on a time the zone never had).
        // A moment stored in UTC takes local mean time of the longitude when the
        // chart has no zone, else the zone's time. A zone that is not known, or
        // a local time outside the calendar, leaves UTC.
        // onderwerp gives the subject of the notice of an unknown zone.
        template <class Onderwerp>
        LokaleTijd NaarLokaal(const Moment& moment, const QString& zoneId, double lengtegraad,
                              const Onderwerp& onderwerp, qint32 persoonId)
        {
            if (moment.Afwijking() != Duur())
                return LokaleTijd{moment.KlokTijd().MetSoort(DatumTijdSoort::Ongespecificeerd), moment.Afwijking()};
            const DatumTijd utc = moment.UtcTijd().MetSoort(DatumTijdSoort::Ongespecificeerd);
            const LokaleTijd alsUtc{utc, Duur()};
            std::optional<Duur> afwijking;
            if (TekstRegels::IsLeegOfWit(zoneId)) {
                // A longitude that is no number has no local mean time; UTC is
                // all that can be said, and one odd row must not stop the read.
                if (!std::isfinite(lengtegraad))
                    return alsUtc;
                afwijking = ZodxTijdHelper::LmtAfwijking(lengtegraad);
            } else if (const Tijdzone* zone = Zone(zoneId)) {
                const Duur inZone = zone->AfwijkingOp(utc);
                afwijking = Duur(inZone.Ticks() - inZone.Ticks() % Duur::TicksPerSeconde);
            } else {
                m_meldingen.push_back(
                    MaakMelding(MeldingSoort::TijdzoneNietGevonden, onderwerp(), QStringLiteral("UTC"), persoonId));
                return alsUtc;
            }
            try {
                return LokaleTijd{utc + *afwijking, *afwijking};
            } catch (const ArgumentBuitenBereikFout&) {
                return alsUtc;
            }
        }

        // The zone of that id, or null when the time-zone database does not know it.
        const Tijdzone* Zone(const QString& id)
        {
            // The charts of one database mostly share a zone: the last one found
            // is kept at hand, so that a run of them costs one comparison.
            if (m_laatsteZone && m_laatsteZone->Id() == id)
                return &*m_laatsteZone;
            // The time-zone database keeps only the zones it knows; unknown ids
            // are remembered here so that each is looked up once per read.
            if (m_onbekendeZones.contains(id))
                return nullptr;
            auto zone = m_zones->Zone(id);
            if (!zone) {
                m_onbekendeZones.insert(id);
                return nullptr;
            }
            m_laatsteZone = std::move(zone);
            return &*m_laatsteZone;
        }

        // The season point of a tropical ingress whose Sun lies within half a
        // degree of one; none otherwise, also when the ephemeris cannot tell.
        std::optional<qint32> BepaalSeizoenspunt(const Moment& moment, qint32 zodiacSysteem)
        {
            if (zodiacSysteem != 0)
                return std::nullopt;
            if (!m_bepaler)
                m_bepaler = std::make_unique<MomentBepaler>();
            double lengte = 0.0;
            try {
                lengte = m_bepaler->ZonLengteEnSnelheid(JuliaanseDag::Van(moment.UtcTijd())).Lengte;
            } catch (const OngeldigeBewerkingFout&) {
                return std::nullopt;
            }
            if (!std::isfinite(lengte))
                return std::nullopt;
            const double kwart = std::round(lengte / 90.0);
            if (std::fabs(lengte - kwart * 90.0) >= 0.5)
                return std::nullopt;
            return static_cast<qint32>((static_cast<qint64>(kwart) % 4 + 4) % 4);
        }

        // Resolves the parent chart ids of the stored charts now that every
        // reference exists. Charts whose parents all resolve only get their links;
        // a chart with a parent that cannot be found is rewritten with the
        // resolved ones and the mark that the missing one was reported.
        void KoppelOuders()
        {
            std::vector<Melding> meldingen;
            for (const TeKoppelenRij& rij : m_bestand.TeKoppelen()) {
                m_token.WerpAlsAangevraagd();
                const auto& [plaats, ouder1, ouder2] = rij;
                const auto verwijzing1 = ouder1 ? m_bestand.ProbeerKaartVerwijzing(*ouder1) : std::nullopt;
                const auto verwijzing2 = ouder2 ? m_bestand.ProbeerKaartVerwijzing(*ouder2) : std::nullopt;
                const bool mist1 = ouder1 && !verwijzing1;
                const bool mist2 = ouder2 && !verwijzing2;
                if (!mist1 && !mist2) {
                    m_bestand.ZetOuders(plaats, verwijzing1, verwijzing2);
                    continue;
                }
                BronHoroscoop horoscoop = m_bestand.HoroscopenPagina(plaats, 1).at(0);
                const QString label = horoscoop.Label.value_or(QString());
                if (mist1)
                    meldingen.push_back(MaakMelding(MeldingSoort::OuderKaartOnvindbaar, label,
                                                    QString::number(*ouder1), horoscoop.PersoonId));
                if (mist2)
                    meldingen.push_back(MaakMelding(MeldingSoort::OuderKaartOnvindbaar, label,
                                                    QString::number(*ouder2), horoscoop.PersoonId));
                horoscoop.Ouder1 = verwijzing1;
                horoscoop.Ouder2 = verwijzing2;
                horoscoop.Ouder1OnvindbaarAlGemeld = mist1;
                horoscoop.Ouder2OnvindbaarAlGemeld = mist2;
                m_bestand.VervangHoroscoop(plaats, horoscoop);
                if (static_cast<int>(meldingen.size()) >= DoelDatabaseLezer::PaginaGrootte) {
                    m_bestand.Voeg(MeldingStroom::Database, meldingen);
                    meldingen.clear();
                }
            }
            if (!meldingen.empty())
                m_bestand.Voeg(MeldingStroom::Database, meldingen);
        }

        SqliteVerbinding& m_db;
        Werkbestand& m_bestand;
        QSet<qint32> m_mapIds;
        std::unordered_map<qint32, std::optional<qint32>> m_weggelaten;
        IVoortgang* m_voortgang;
        AnnuleringsToken m_token;
        std::shared_ptr<const TijdzoneProvider> m_zones;
        QSet<QString> m_onbekendeZones;
        std::optional<Tijdzone> m_laatsteZone;
        std::unique_ptr<MomentBepaler> m_bepaler;
        Nummers m_personen;
        Nummers m_mapNummers;
        SqliteOpdracht m_notities;
        std::vector<qint64> m_kaartenMetNotities;
        // The chart rows and notices of the person at hand, reused from person to person.
        std::vector<HoroscoopRij> m_rijen;
        std::vector<Melding> m_meldingen;
    };

    // The reader only reads, so it opens the database read-only: nothing of the
    // export side can change the user's data. Otherwise the rules of every
    // connection to the target hold: wait up to five seconds for the main
    // program's locks.
    std::unique_ptr<SqliteVerbinding> Open(const QString& pad)
    {
        auto verbinding = std::make_unique<SqliteVerbinding>(pad, SqliteVerbinding::Modus::AlleenLezen);
        verbinding->ZetWachttijd(DoelVerbinding::Wachttijd());
        verbinding->VoerUit(QStringLiteral("PRAGMA foreign_keys=ON;"));
        return verbinding;
    }

} // namespace

DoelDatabaseLezer::DoelDatabaseLezer(QString databasePad, std::optional<QString> werkRoot, int meldingDrempel)
    : m_pad(std::move(databasePad))
    , m_werkRoot(std::move(werkRoot))
    , m_meldingDrempel(meldingDrempel)
{
}

void DoelDatabaseLezer::ControleerGeschiktheid() const
{
    DoelSchema::ControleerGeschiktheid(m_pad, DoelSchema::Kant::Lezer);
}

std::unique_ptr<WerkbestandInhoud> DoelDatabaseLezer::LeesPaginas(IVoortgang* voortgang,
                                                                  const AnnuleringsToken& token) const
{
    ControleerGeschiktheid();
    std::unique_ptr<Werkbestand> bestand =
        Werkbestand::MaakOfLeesfout([&] { return Werkbestand::InMap(m_werkRoot, m_meldingDrempel); });
    try {
        std::vector<BronMap> mappen;
        std::pair<qint64, qint64> telling;
        std::unordered_map<qint32, std::optional<qint32>> weggelaten;
        std::shared_ptr<const BronEigenIds> eigenIds;
        {
            const auto verbinding = Open(m_pad);
            SqliteTransactie transactie(*verbinding);
            Lezing lezing(*verbinding, *bestand, voortgang, token);
            mappen = lezing.LeesMappen();
            telling = lezing.VulOpslag();
            weggelaten = lezing.NeemWeggelaten();
            eigenIds = lezing.EigenIds();
            transactie.Bevestig();
        }
        bestand->MaakIndexen();
        const auto [gelezen, totaal] = telling;
        LeesVoortgangMelder(voortgang, VoortgangEenheid::Personen, totaal).Meld(gelezen, true);
        auto inhoud = std::make_unique<WerkbestandInhoud>(std::move(bestand), std::move(mappen), true);
        inhoud->ZetWeggelatenPersonen(std::move(weggelaten));
        inhoud->ZetEigenIds(std::move(eigenIds));
        return inhoud;
    } catch (...) {
        bestand->Dispose();
        throw;
    }
}

} // namespace Kern
