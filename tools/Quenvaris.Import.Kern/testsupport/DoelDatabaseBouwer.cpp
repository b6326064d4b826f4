/*
 * Builds a throwaway target database in a temporary folder and fills it with rows for tests. The
 * constructor makes the schema, with or without foreign keys; after that, reads and inserts share
 * one connection that Verbinding() opens on first use. The insert methods return the Id of the new
 * row, which callers pass on as owner, folder or parent of the next one, so rows are made from the
 * top down. VulMetVoorbeelden combines them into one full set, inside a single transaction.
 */
#include "testsupport/DoelDatabaseBouwer.h"

#include "database/DatabaseAanmaker.h"
#include "database/DoelConfiguratie.h"
#include "database/DoelSchema.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>

#include <openssl/evp.h>

#include <stdexcept>

namespace Kern::Test {

namespace {

    // SQLite hands out 64-bit row ids. The small ids of a freshly made database fit in 32 bits
    // without loss.
    qint32 Id(qint64 waarde) { return static_cast<qint32>(waarde); }

    // The schema script without its foreign-key constraints.
    QString ScriptZonderSleutels()
    {
        QString script = DatabaseAanmaker::LeesSchemaSql();
        // The match starts at the comma before the constraint, so taking it out leaves a valid
        // column list.
        static const QRegularExpression sleutel(
            QStringLiteral(R"(,\s*CONSTRAINT "FK_[^"]+" FOREIGN KEY \([^)]*\) REFERENCES "[^"]+" \("Id"\) ON DELETE CASCADE)"));
        script.remove(sleutel);
        script.remove(QStringLiteral("PRAGMA foreign_keys = ON;"));
        // The pattern knows one form of key: a reference to "Id" with ON DELETE CASCADE. A key
        // written in another way would survive the removal, and this stops the test instead of
        // building a database that still has some of its keys.
        if (script.contains(QStringLiteral("FOREIGN KEY")))
            throw std::logic_error("schema: niet elke vreemde sleutel verwijderd");
        return script;
    }

} // namespace

DoelDatabaseBouwer::DoelDatabaseBouwer(Journaal journaal, Sleutels sleutels)
    : m_map(std::make_unique<QTemporaryDir>())
{
    if (!m_map->isValid())
        throw std::runtime_error("geen tijdelijke map");
    m_pad = QDir(m_map->path()).filePath(QStringLiteral("astrologie.db"));
    if (sleutels == Sleutels::Met) {
        DatabaseAanmaker::MaakVersDatabaseBestand(m_pad);
    } else {
        // This connection closes at the end of the block, before VoerUit below can open the shared
        // one.
        SqliteVerbinding verbinding(m_pad);
        verbinding.VoerUit(ScriptZonderSleutels());
        verbinding.VoerUit(QStringLiteral("PRAGMA user_version = ") + QString::number(DoelSchema::Versie));
    }
    // The WAL mode is stored in the database file itself, so it also holds for connections opened
    // later.
    if (journaal == Journaal::Wal)
        VoerUit(QStringLiteral("PRAGMA journal_mode = WAL"));
}

DoelDatabaseBouwer::~DoelDatabaseBouwer() = default;

QString DoelDatabaseBouwer::Map() const
{
    return m_map->path();
}

// Opens the connection when there is none, also after Sluit(). The reference is valid until the
// next Sluit(), so it should not be kept across one.
SqliteVerbinding& DoelDatabaseBouwer::Verbinding()
{
    if (!m_verbinding)
        m_verbinding = std::make_unique<SqliteVerbinding>(m_pad, SqliteVerbinding::Modus::LezenSchrijven);
    return *m_verbinding;
}

// Lets go of the file so that a test can use it without this connection. If it was the last one on
// a WAL database, SQLite normally merges the log into the main file on closing.
void DoelDatabaseBouwer::Sluit()
{
    m_verbinding.reset();
}

void DoelDatabaseBouwer::VoerUit(const QString& sql)
{
    Verbinding().VoerUit(sql);
}

std::optional<qint64> DoelDatabaseBouwer::GeheelVan(const QString& sql)
{
    return Verbinding().GeheelVan(sql);
}

qint32 DoelDatabaseBouwer::VoegMapToe(const QString& naam, std::optional<qint32> ouder,
                                      const std::optional<QString>& pincodeHash, qint32 mislukt,
                                      const std::optional<QString>& vergrendeldTot)
{
    auto opdracht = Verbinding().Bereid(
        QStringLiteral("INSERT INTO Mappen (Naam, ParentMapId, PincodeHash, PincodeMislukt, PincodeVergrendeldTot) "
                       "VALUES ($naam, $ouder, $hash, $mislukt, $tot)"));
    opdracht.Bind("$naam", naam).Bind("$ouder", ouder).Bind("$hash", pincodeHash).Bind("$mislukt", mislukt);
    opdracht.Bind("$tot", vergrendeldTot).VoerUit();
    // The last row id belongs to the connection, so it has to be read from the one that did the
    // insert and before another insert.
    return Id(Verbinding().LaatsteRijId());
}

// Makes it possible to point a folder at one that was inserted later, which VoegMapToe cannot do.
// The ring in VulMetVoorbeelden depends on this.
void DoelDatabaseBouwer::ZetOuder(qint32 mapId, std::optional<qint32> ouder)
{
    auto opdracht = Verbinding().Bereid(QStringLiteral("UPDATE Mappen SET ParentMapId = $ouder WHERE Id = $id"));
    opdracht.Bind("$ouder", ouder).Bind("$id", mapId).VoerUit();
}

// Separate from VoegMapToe because the pincode hash contains the folder's Id, which is known only
// after the insert. All three pincode columns are overwritten together.
void DoelDatabaseBouwer::ZetPincode(qint32 mapId, const std::optional<QString>& pincodeHash, qint32 mislukt,
                                    const std::optional<QString>& vergrendeldTot)
{
    auto opdracht = Verbinding().Bereid(
        QStringLiteral("UPDATE Mappen SET PincodeHash = $hash, PincodeMislukt = $mislukt, "
                       "PincodeVergrendeldTot = $tot WHERE Id = $id"));
    opdracht.Bind("$hash", pincodeHash).Bind("$mislukt", mislukt).Bind("$tot", vergrendeldTot).Bind("$id", mapId);
    opdracht.VoerUit();
}

// Adds the person alone, without a chart. The creation time is fixed, so the row does not depend
// on the clock.
qint32 DoelDatabaseBouwer::VoegPersoonToe(const QString& voornaam, const std::optional<QString>& tussenvoegsels,
                                          const QString& achternaam, std::optional<qint32> mapId)
{
    auto opdracht = Verbinding().Bereid(
        QStringLiteral("INSERT INTO Personen (Voornaam, Tussenvoegsels, Achternaam, Notities, AangemaaktOp, MapId, "
                       "IsTijdOnbekend) VALUES ($voornaam, $tussen, $achternaam, NULL, "
                       "'2026-03-01 09:15:02', $map, 0)"));
    opdracht.Bind("$voornaam", voornaam).Bind("$tussen", tussenvoegsels).Bind("$achternaam", achternaam);
    opdracht.Bind("$map", mapId).VoerUit();
    return Id(Verbinding().LaatsteRijId());
}

// The statement has nineteen named parameters, one for each column listed. A field added to Kaart
// needs a column, a parameter and a Bind here, and VoerUit must stay last in the chain.
qint32 DoelDatabaseBouwer::VoegKaartToe(qint32 persoonId, const Kaart& k)
{
    auto opdracht = Verbinding().Bereid(QStringLiteral(
        "INSERT INTO Horoscopen (PersoonId, Type, Label, GeboorteTijdUtc, TijdzoneId, Latitude, Longitude, Hoogte, "
        "Plaatsnaam, ZodiacSystemeem, Ayanamsa, DirectieWaarde, DirectieMethode, Vraag, OuderRadix1Id, "
        "OuderRadix2Id, HeersersOverrideJson, HeersersOverrideVersie, AangemaaktOp) VALUES ($persoon, $type, "
        "$label, $tijd, $zone, $lat, $lon, $hoogte, $plaats, $zodiac, $ayanamsa, $waarde, $methode, $vraag, "
        "$ouder1, $ouder2, $heersers, $versie, $aangemaakt)"));
    opdracht.Bind("$persoon", persoonId).Bind("$type", k.Type).Bind("$label", k.Label);
    opdracht.Bind("$tijd", k.GeboorteTijdUtc).Bind("$zone", k.TijdzoneId).Bind("$lat", k.Latitude);
    opdracht.Bind("$lon", k.Longitude).Bind("$hoogte", k.Hoogte).Bind("$plaats", k.Plaatsnaam);
    opdracht.Bind("$zodiac", k.ZodiacSysteem).Bind("$ayanamsa", k.Ayanamsa).Bind("$waarde", k.DirectieWaarde);
    opdracht.Bind("$methode", k.DirectieMethode).Bind("$vraag", k.Vraag).Bind("$ouder1", k.OuderRadix1Id);
    opdracht.Bind("$ouder2", k.OuderRadix2Id).Bind("$heersers", k.HeersersOverrideJson);
    opdracht.Bind("$versie", k.HeersersOverrideVersie).Bind("$aangemaakt", k.AangemaaktOp).VoerUit();
    return Id(Verbinding().LaatsteRijId());
}

// Relies on the defaults of Kaart describing a radix; changing them changes every person made by
// VoegPersoonMetRadixToe.
qint32 DoelDatabaseBouwer::VoegRadixToe(qint32 persoonId)
{
    return VoegKaartToe(persoonId, Kaart{});
}

// Returns the Id of the person, not of the chart. A caller that needs the chart's Id calls the two
// steps itself, as VulMetVoorbeelden does for its person with many charts.
qint32 DoelDatabaseBouwer::VoegPersoonMetRadixToe(const QString& voornaam, const QString& achternaam,
                                                  std::optional<qint32> mapId)
{
    const qint32 id = VoegPersoonToe(voornaam, std::nullopt, achternaam, mapId);
    VoegRadixToe(id);
    return id;
}

// Values are bound by name, so it does no harm that the title comes first here and last among the
// columns.
qint32 DoelDatabaseBouwer::VoegNotitieToe(qint32 radixId, const QString& titel, const QString& tekst,
                                          const QString& aangemaaktOp,
                                          const std::optional<QString>& laatstGewijzigdOp)
{
    auto opdracht = Verbinding().Bereid(
        QStringLiteral("INSERT INTO Logboeknotities (RadixId, Tekst, AangemaaktOp, LaatstGewijzigdOp, Titel) "
                       "VALUES ($radix, $tekst, $aangemaakt, $gewijzigd, $titel)"));
    opdracht.Bind("$radix", radixId).Bind("$tekst", tekst).Bind("$aangemaakt", aangemaaktOp);
    opdracht.Bind("$gewijzigd", laatstGewijzigdOp).Bind("$titel", titel).VoerUit();
    return Id(Verbinding().LaatsteRijId());
}

// Derives the hash with PBKDF2, HMAC and SHA-256 from the UTF-8 form of the password. Salt and
// iteration count are stored next to it, which is what a checker needs to repeat the derivation.
// The salt is fixed, so the same arguments give the same row.
qint32 DoelDatabaseBouwer::VoegMasterWachtwoordToe(const QString& wachtwoord, int iteraties, qint32 mislukt,
                                                   const std::optional<QString>& vergrendeldTot)
{
    const QByteArray zout = QByteArrayLiteral("master-zout-16b!");
    const QByteArray utf8 = wachtwoord.toUtf8();
    // The size must equal the output length of 32 passed below, because the function writes
    // straight into this buffer.
    QByteArray hash(32, '\0');
    PKCS5_PBKDF2_HMAC(utf8.constData(), static_cast<int>(utf8.size()),
                      reinterpret_cast<const unsigned char*>(zout.constData()), static_cast<int>(zout.size()),
                      iteraties, EVP_sha256(), 32, reinterpret_cast<unsigned char*>(hash.data()));
    return VoegBeveiligingsRijToe(QString::fromLatin1(hash.toBase64()), QString::fromLatin1(zout.toBase64()),
                                  iteraties, mislukt, vergrendeldTot);
}

// Stores the values as given, without deriving or checking them. Tests can therefore also make
// rows with no hash or salt, or with an iteration count too large for an int.
qint32 DoelDatabaseBouwer::VoegBeveiligingsRijToe(const std::optional<QString>& hash,
                                                  const std::optional<QString>& zout, qint64 iteraties,
                                                  qint32 mislukt, const std::optional<QString>& vergrendeldTot)
{
    auto opdracht = Verbinding().Bereid(
        QStringLiteral("INSERT INTO BeveiligingInstellingen (MasterWachtwoordHash, MasterWachtwoordSalt, Iteraties, "
                       "AangemaaktOp, MasterMislukt, MasterVergrendeldTot) "
                       "VALUES ($hash, $zout, $iteraties, '2026-01-01 00:00:00', $mislukt, $tot)"));
    opdracht.Bind("$hash", hash).Bind("$zout", zout).Bind("$iteraties", iteraties).Bind("$mislukt", mislukt);
    opdracht.Bind("$tot", vergrendeldTot).VoerUit();
    return Id(Verbinding().LaatsteRijId());
}

// Returns the same bytes on every call, so a hash made with it can be predicted.
QByteArray DoelDatabaseBouwer::VasteZout()
{
    return QByteArrayLiteral("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10");
}

// The hashed text is the prefix, the folder Id, a colon and the pincode, so one pincode gives
// different hashes in two folders. The result reads pbkdf2$iterations$salt$hash. Base64 has no
// dollar sign, so splitting on it gives exactly four parts.
QString DoelDatabaseBouwer::PincodeHashHuidig(qint32 mapId, const QString& pincode, int iteraties,
                                              const QByteArray& zout)
{
    const QByteArray invoer
        = (DoelConfiguratie::PincodeVoorvoegsel() + QString::number(mapId) + u':' + pincode).toUtf8();
    QByteArray hash(32, '\0');
    PKCS5_PBKDF2_HMAC(invoer.constData(), static_cast<int>(invoer.size()),
                      reinterpret_cast<const unsigned char*>(zout.constData()), static_cast<int>(zout.size()),
                      iteraties, EVP_sha256(), 32, reinterpret_cast<unsigned char*>(hash.data()));
    return QStringLiteral("pbkdf2$") + QString::number(iteraties) + u'$' + QString::fromLatin1(zout.toBase64())
        + u'$' + QString::fromLatin1(hash.toBase64());
}

// The older form hashes the same text once with SHA-256 and gives 64 lowercase hex digits. It
// contains no dollar sign, which sets it apart from the form of PincodeHashHuidig.
QString DoelDatabaseBouwer::PincodeHashOud(qint32 mapId, const QString& pincode)
{
    const QByteArray invoer
        = (DoelConfiguratie::PincodeVoorvoegsel() + QString::number(mapId) + u':' + pincode).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(invoer, QCryptographicHash::Sha256).toHex());
}

// Eighteen types, without the radix itself. The order matters to VulMetVoorbeelden: it numbers the
// labels and decides which chart comes last and gets the edited note.
std::vector<QString> DoelDatabaseBouwer::AfgeleideTypes()
{
    return {QStringLiteral("ZonneReturn"),      QStringLiteral("MaanReturn"),
            QStringLiteral("Ingres"),           QStringLiteral("Harmonisch"),
            QStringLiteral("PrimaireDirectie"), QStringLiteral("SecundaireProgressie"),
            QStringLiteral("SolaireArc"),       QStringLiteral("Transit"),
            QStringLiteral("Synastrie"),        QStringLiteral("Composiet"),
            QStringLiteral("Horary"),           QStringLiteral("Mundaan"),
            QStringLiteral("Combine"),          QStringLiteral("TertiaireProgressie"),
            QStringLiteral("MinEenProgressie"), QStringLiteral("PrenatalSyzygie"),
            QStringLiteral("PrenatalLunatie"),  QStringLiteral("PrenatalEclips")};
}

// Uses a fixed lock time, so the rows are the same whatever the clock says.
DoelDatabaseBouwer::Voorbeelden DoelDatabaseBouwer::VulMetVoorbeelden()
{
    return VulMetVoorbeelden(3, QStringLiteral("2026-03-01 12:00:30"));
}

// Puts the end of the lock one hour after gemaaktOp, written in UTC without an offset: 12:00:00 at
// +01:00 is 11:00:00 in UTC and becomes 12:00:00 in the text.
DoelDatabaseBouwer::Voorbeelden DoelDatabaseBouwer::VulMetVoorbeelden(const QDateTime& gemaaktOp)
{
    return VulMetVoorbeelden(
        10, gemaaktOp.toUTC().addSecs(60 * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

DoelDatabaseBouwer::Voorbeelden DoelDatabaseBouwer::VulMetVoorbeelden(qint32 mislukt, const QString& vergrendeldTot)
{
    Voorbeelden v;
    // The insert methods get the same open connection from Verbinding(), so their rows fall under
    // this transaction. Sluit() must not be called before Bevestig().
    SqliteTransactie transactie(Verbinding());
    v.Open = VoegMapToe(QStringLiteral("Klanten"));
    v.Beveiligd = VoegMapToe(QStringLiteral("Prive"));
    ZetPincode(v.Beveiligd, PincodeHashHuidig(v.Beveiligd, QStringLiteral("1234")));
    v.OnderBeveiligd = VoegMapToe(QStringLiteral("Familie"), v.Beveiligd);
    v.Oud = VoegMapToe(QStringLiteral("Archief"));
    // Stored in capitals, so a comparison with the lowercase result of PincodeHashOud matches only
    // when it ignores case.
    ZetPincode(v.Oud, PincodeHashOud(v.Oud, QStringLiteral("4321")).toUpper());
    v.Vergrendeld = VoegMapToe(QStringLiteral("Dicht"));
    // The only sample folder that receives the failure count and lock time passed to this method.
    ZetPincode(v.Vergrendeld, PincodeHashHuidig(v.Vergrendeld, QStringLiteral("1111")), mislukt, vergrendeldTot);
    v.KringA = VoegMapToe(QStringLiteral("Kring A"));
    v.KringB = VoegMapToe(QStringLiteral("Kring B"), v.KringA);
    // Closes the ring: B was made under A and now A hangs under B. Code that climbs from either
    // one to the top never arrives unless it remembers where it has been.
    ZetOuder(v.KringA, v.KringB);
    // In a fresh database the seven folders made above have low Ids, so no folder has this number.
    // A person is placed in it further on.
    v.SpookMapId = 9999;

    v.Anna = VoegPersoonMetRadixToe(QStringLiteral("Anna"), QStringLiteral("Jansen"));
    v.Kaartenpersoon = VoegPersoonToe(QStringLiteral("Kees"), QStringLiteral("van der"), QStringLiteral("Berg"),
                                      v.Open);
    // Kept in a variable because the first note and all the derived charts below refer to this
    // chart.
    const qint32 radix = VoegRadixToe(v.Kaartenpersoon);
    v.KaartIds.push_back(radix);
    VoegNotitieToe(radix, QStringLiteral("Eerste indruk"), QStringLiteral("[b]Sterk[/b] vuur"));
    int volgnummer = 0;
    for (const QString& type : AfgeleideTypes()) {
        Kaart kaart;
        kaart.Type = type;
        // Counts before use, so the labels run from "ZonneReturn 1" to "PrenatalEclips 18".
        kaart.Label = type + QStringLiteral(" ") + QString::number(++volgnummer);
        kaart.GeboorteTijdUtc = QStringLiteral("2020-05-17T12:00:00.0000000+00:00");
        kaart.OuderRadix1Id = radix;
        // Harmonisch gets 5.0. PrimaireDirectie, the three types with Progressie in their name and
        // SolaireArc get -30.5, which covers negative and fractional values. The others keep the
        // default of Kaart.
        if (type == QStringLiteral("Harmonisch"))
            kaart.DirectieWaarde = 5.0;
        else if (type.contains(QStringLiteral("Directie")) || type.contains(QStringLiteral("Progressie"))
                 || type == QStringLiteral("SolaireArc"))
            kaart.DirectieWaarde = -30.5;
        if (type == QStringLiteral("PrimaireDirectie"))
            kaart.DirectieMethode = QStringLiteral("Placidus");
        if (type == QStringLiteral("Horary"))
            kaart.Vraag = QStringLiteral("Komt het goed?");
        // Types that combine two charts get the same radix as both parents.
        if (type == QStringLiteral("Composiet") || type == QStringLiteral("Synastrie")
            || type == QStringLiteral("Combine"))
            kaart.OuderRadix2Id = radix;
        const qint32 id = VoegKaartToe(v.Kaartenpersoon, kaart);
        v.KaartIds.push_back(id);
    }
    // Belongs to the last derived chart, not to a radix, and covers an empty title together with a
    // time of change.
    VoegNotitieToe(v.KaartIds.back(), QString(), QStringLiteral("Later bewerkt"),
                   QStringLiteral("2025-01-02T03:04:05.0000000+00:00"),
                   QStringLiteral("2025-02-03T04:05:06.0000000+00:00"));

    v.TweeRadixen = VoegPersoonMetRadixToe(QStringLiteral("Daan"), QStringLiteral("Visser"), v.Open);
    // The second radix for this person; the first came with the call above.
    VoegRadixToe(v.TweeRadixen);
    v.ZonderRadix = VoegPersoonToe(QStringLiteral("Jan"), std::nullopt, QStringLiteral("Zonder"));
    Kaart transit;
    transit.Type = QStringLiteral("Transit");
    // Gives this person a chart that is not a radix, so having charts and having a radix can be
    // told apart.
    VoegKaartToe(v.ZonderRadix, transit);
    // The folder has no pincode of its own but lies under one that has, so protection shows only
    // by looking at the parent.
    v.InBeveiligd = VoegPersoonMetRadixToe(QStringLiteral("Hanna"), QStringLiteral("Geheim"), v.OnderBeveiligd);
    v.InSpookMap = VoegPersoonMetRadixToe(QStringLiteral("Spook"), QStringLiteral("Persoon"), v.SpookMapId);
    v.InKring = VoegPersoonMetRadixToe(QStringLiteral("Rond"), QStringLiteral("Kring"), v.KringA);

    VoegMasterWachtwoordToe(QStringLiteral("geheim"));
    transactie.Bevestig();
    return v;
}

} // namespace Kern::Test
