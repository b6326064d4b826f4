#pragma once

#include "basis/Sqlite.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

namespace Kern::Test {

// A realistic main-program database for tests, built from the schema script the
// library carries, as "astrologie.db" in a temporary folder of its own. Rows are
// added through a plain connection without foreign-key enforcement, so that
// tests can also make the odd rows that real databases hold (a person in a
// folder that no longer exists, a cycle of parent folders). Close() the
// connection before the code under test needs the database to itself.
class DoelDatabaseBouwer {
public:
    enum class Journaal { Terugdraai, Wal };
    enum class Sleutels {
        // As the tool creates it: the foreign keys of the script.
        Met,
        // As an old database migrated up by the main program: same tables and
        // columns, no foreign-key constraints.
        Zonder,
    };

    explicit DoelDatabaseBouwer(Journaal journaal = Journaal::Terugdraai, Sleutels sleutels = Sleutels::Met);
    ~DoelDatabaseBouwer();
    DoelDatabaseBouwer(const DoelDatabaseBouwer&) = delete;
    DoelDatabaseBouwer& operator=(const DoelDatabaseBouwer&) = delete;

    const QString& Pad() const noexcept { return m_pad; }
    // The folder that holds the database, for side files and backups.
    QString Map() const;

    // The builder's own connection, opened on first use.
    SqliteVerbinding& Verbinding();
    void Sluit();
    void VoerUit(const QString& sql);
    std::optional<qint64> GeheelVan(const QString& sql);

    // ---- rows ----
    qint32 VoegMapToe(const QString& naam, std::optional<qint32> ouder = std::nullopt,
                      const std::optional<QString>& pincodeHash = std::nullopt, qint32 mislukt = 0,
                      const std::optional<QString>& vergrendeldTot = std::nullopt);
    void ZetOuder(qint32 mapId, std::optional<qint32> ouder);
    void ZetPincode(qint32 mapId, const std::optional<QString>& pincodeHash, qint32 mislukt = 0,
                    const std::optional<QString>& vergrendeldTot = std::nullopt);

    qint32 VoegPersoonToe(const QString& voornaam, const std::optional<QString>& tussenvoegsels = std::nullopt,
                          const QString& achternaam = QString(), std::optional<qint32> mapId = std::nullopt);

    struct Kaart {
        QString Type = QStringLiteral("Geboortekaart");
        QString Label = QStringLiteral("Radix");
        QString GeboorteTijdUtc = QStringLiteral("1990-05-17T14:30:00.0000000+02:00");
        QString TijdzoneId = QStringLiteral("Europe/Amsterdam");
        double Latitude = 52.37;
        double Longitude = 4.89;
        double Hoogte = 0.0;
        std::optional<QString> Plaatsnaam = QStringLiteral("Amsterdam");
        double DirectieWaarde = 0.0;
        QString DirectieMethode;
        std::optional<QString> Vraag;
        std::optional<qint32> OuderRadix1Id;
        std::optional<qint32> OuderRadix2Id;
        std::optional<QString> HeersersOverrideJson;
        std::optional<qint32> HeersersOverrideVersie;
        qint32 ZodiacSysteem = 0;
        qint32 Ayanamsa = 0;
        QString AangemaaktOp = QStringLiteral("2026-03-01T09:15:02.1234567Z");
    };
    qint32 VoegKaartToe(qint32 persoonId, const Kaart& kaart);
    // A natal chart with the defaults above.
    qint32 VoegRadixToe(qint32 persoonId);
    // A person with a natal chart; gives the person's id.
    qint32 VoegPersoonMetRadixToe(const QString& voornaam, const QString& achternaam = QString(),
                                  std::optional<qint32> mapId = std::nullopt);

    qint32 VoegNotitieToe(qint32 radixId, const QString& titel, const QString& tekst,
                          const QString& aangemaaktOp = QStringLiteral("2026-03-01T09:15:02.0000000+00:00"),
                          const std::optional<QString>& laatstGewijzigdOp = std::nullopt);

    // A row of BeveiligingInstellingen with the master password hashed by the
    // main program's recipe (PBKDF2-HMAC-SHA256, Base64 hash and salt).
    qint32 VoegMasterWachtwoordToe(const QString& wachtwoord, int iteraties = 1000, qint32 mislukt = 0,
                                   const std::optional<QString>& vergrendeldTot = std::nullopt);
    // A row with the columns as given, for malformed and absent values.
    qint32 VoegBeveiligingsRijToe(const std::optional<QString>& hash, const std::optional<QString>& zout,
                                  qint64 iteraties, qint32 mislukt = 0,
                                  const std::optional<QString>& vergrendeldTot = std::nullopt);

    // ---- stored hash forms, made here independently of the code under test ----
    static QByteArray VasteZout();
    // The current form, "pbkdf2$<n>$<salt>$<hash>", with few iterations by default
    // so that tests stay fast; the prefix is the configured one.
    static QString PincodeHashHuidig(qint32 mapId, const QString& pincode, int iteraties = 1000,
                                     const QByteArray& zout = VasteZout());
    // The older form: SHA-256 in 64 hexadecimal digits (lower case).
    static QString PincodeHashOud(qint32 mapId, const QString& pincode);

    // ---- a complete scene ----
    struct Voorbeelden {
        qint32 Open = 0;          // top-level folder without PIN
        qint32 Beveiligd = 0;     // folder with a current-form PIN "1234"
        qint32 OnderBeveiligd = 0; // sub-folder of Beveiligd, no PIN itself
        qint32 Oud = 0;           // folder with an older-form PIN "4321"
        qint32 Vergrendeld = 0;   // folder with PIN "1111", 3 failures and a lock-out text
        qint32 KringA = 0;        // two folders that are each other's parent
        qint32 KringB = 0;
        qint32 SpookMapId = 0;    // a folder id no row has
        qint32 Anna = 0;          // persons with a natal chart: Anna Jansen (no folder)
        qint32 Kaartenpersoon = 0; // one chart of every kind, with notes (folder Open)
        qint32 TweeRadixen = 0;   // a person with two natal charts
        qint32 ZonderRadix = 0;   // a person with only a transit chart
        qint32 InBeveiligd = 0;   // a person in OnderBeveiligd
        qint32 InSpookMap = 0;    // a person whose folder does not exist
        qint32 InKring = 0;       // a person in KringA
        std::vector<qint32> KaartIds; // the charts of Kaartenpersoon, radix first
    };
    // Fills the database with the scene above, plus a master password "geheim",
    // at the tests' fixed moment: Vergrendeld is locked after 3 failures until
    // 2026-03-01 12:00:30 UTC, half a minute after their clock's 12:00:00.
    Voorbeelden VulMetVoorbeelden();
    // The same scene made at `gemaaktOp`, for someone to try the program out:
    // Vergrendeld is locked after 10 failures for the hour that follows, as
    // the main program locks it, so that it is still locked when they look.
    Voorbeelden VulMetVoorbeelden(const QDateTime& gemaaktOp);

    // All derived kinds' Type names, in the order of their kind numbers.
    static std::vector<QString> AfgeleideTypes();

private:
    Voorbeelden VulMetVoorbeelden(qint32 mislukt, const QString& vergrendeldTot);

    std::unique_ptr<QTemporaryDir> m_map;
    QString m_pad;
    std::unique_ptr<SqliteVerbinding> m_verbinding;
};

} // namespace Kern::Test
