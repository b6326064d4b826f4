#include "testsupport/SchrijfHulp.h"

#include "basis/Sqlite.h"

#include <QFileInfo>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace Kern::Test {

Reeks<std::vector<GeplandePersoon>> TestPlan::Paginas(const AnnuleringsToken&) const
{
    // The pass is counted when Paginas is called, not when its pages are read. The generator keeps
    // pointers into this plan, so the plan must outlive it and the chosen list must not change
    // meanwhile.
    const int pas = ++passen;
    const std::vector<GeplandePersoon>* lijst = (pas > 1 && latereLijst) ? &*latereLijst : &personen;
    using Pagina = std::vector<GeplandePersoon>;
    return Reeks<Pagina>::VanGenerator([this, pas, lijst]() -> Reeks<Pagina>::Generator {
        auto positie = std::make_shared<std::size_t>(0);
        return [this, pas, lijst, positie]() -> std::optional<Pagina> {
            if (*positie >= lijst->size())
                return std::nullopt;
            Pagina pagina;
            while (*positie < lijst->size() && pagina.size() < paginaGrootte) {
                // Runs before the person joins the page, so a throw loses the page being built:
                // with paginaGrootte 2 and a throw at position 3, the reader has 0 and 1 but never
                // gets 2.
                if (bijPersoon)
                    bijPersoon(pas, *positie);
                pagina.push_back((*lijst)[(*positie)++]);
            }
            return pagina;
        };
    });
}

qint32 TestPlan::VoegMapToe(const QString& naam, std::optional<qint32> ouderIndex, std::optional<qint32> bestaandeId,
                            std::optional<QString> pincode)
{
    // The index equals the position in mappen, so a parent has to be added before its children can
    // name it.
    const auto index = static_cast<qint32>(mappen.size());
    mappen.push_back(GeplandeMap{index, naam, ouderIndex, std::nullopt, bestaandeId, false, pincode});
    return index;
}

GeplandeHoroscoop PlanKaart(const QString& soort, qint32 volgnummer, const Moment& moment, const QString& label)
{
    GeplandeHoroscoop kaart;
    kaart.Soort = soort;
    kaart.Label = label;
    kaart.MomentUtc = moment;
    kaart.TijdzoneId = QStringLiteral("Europe/Amsterdam");
    kaart.Breedtegraad = 52.37;
    kaart.Lengtegraad = 4.89;
    kaart.Plaatsnaam = QStringLiteral("Amsterdam");
    kaart.DirectieMethode = QString();
    kaart.Volgnummer = volgnummer;
    return kaart;
}

GeplandePersoon PlanPersoon(qint32 n, const QString& achternaam, const Moment& geboorte, int afgeleid)
{
    const auto kaart = [&](const QString& soort, qint32 volgnummer, const QString& label) {
        return PlanKaart(soort, volgnummer, geboorte, label);
    };
    GeplandePersoon persoon;
    persoon.BronId = n;
    persoon.Voornaam = QStringLiteral("P%1").arg(n);
    persoon.Achternaam = achternaam;
    persoon.MapIndex = 0;
    persoon.Radix = kaart(GeplandeHoroscoop::Geboortekaart(), 0, QStringLiteral("Radix"));
    // Transits are numbered from 1 because the natal chart has number 0; with afgeleid 0 there are
    // none.
    for (int i = 1; i <= afgeleid; ++i) {
        GeplandeHoroscoop transit = kaart(QStringLiteral("Transit"), i, QStringLiteral("Transit %1").arg(i));
        transit.Notities = std::make_shared<const std::vector<BronNotitie>>(
            std::vector<BronNotitie>{BronNotitie{QStringLiteral("t"), QStringLiteral("x"), geboorte, {}}});
        persoon.Afgeleid.push_back(transit);
    }
    return persoon;
}

std::vector<VolGeval> VolleSchijven()
{
    return {VolGeval{"Doeldatabase", "PRAGMA main.max_page_count = %1", SchijfRol::Doeldatabase},
            VolGeval{"TijdelijkeTabellen", "PRAGMA temp.max_page_count = 12", SchijfRol::Werkbestand}};
}

void PrintTo(const Stand& stand, std::ostream* os)
{
    *os << stand.rijen.size() << " rijen, versie " << stand.gebruikersVersie << ", " << stand.journaal.toStdString()
        << ", " << stand.integriteit.toStdString();
}

Stand LeesStand(const QString& pad)
{
    SqliteVerbinding verbinding(pad, SqliteVerbinding::Modus::LezenSchrijven);
    Stand stand;
    // The fixed order makes two readings comparable. sqlite_sequence is read as well, so an
    // AUTOINCREMENT number that was used up shows even when its row is gone.
    for (const char* sql :
         {"SELECT * FROM Mappen ORDER BY Id", "SELECT * FROM Personen ORDER BY Id", "SELECT * FROM Horoscopen ORDER BY Id",
          "SELECT * FROM Logboeknotities ORDER BY Id", "SELECT * FROM BeveiligingInstellingen ORDER BY Id",
          "SELECT name, seq FROM sqlite_sequence ORDER BY name"}) {
        auto opdracht = verbinding.Bereid(QString::fromUtf8(sql));
        while (opdracht.Stap()) {
            QStringList velden;
            // NULL gets a text of its own, so that it differs from an empty string.
            for (int k = 0; k < opdracht.AantalKolommen(); ++k)
                velden << opdracht.Tekst(k).value_or(QStringLiteral("<null>"));
            // The fourth word of the query goes in front, such as "Mappen:", which keeps equal
            // rows of different tables apart.
            stand.rijen << QString::fromUtf8(sql).section(QLatin1Char(' '), 3, 3) + QLatin1Char(':')
                    + velden.join(QLatin1Char('|'));
        }
    }
    stand.gebruikersVersie = verbinding.GeheelVan(QStringLiteral("PRAGMA user_version")).value_or(-1);
    auto journaal = verbinding.Bereid(QStringLiteral("PRAGMA journal_mode"));
    journaal.Stap();
    stand.journaal = journaal.Tekst(0).value_or(QString());
    journaal.Reset();
    auto integriteit = verbinding.Bereid(QStringLiteral("PRAGMA integrity_check"));
    integriteit.Stap();
    stand.integriteit = integriteit.Tekst(0).value_or(QString());
    integriteit.Reset();
    return stand;
}

namespace {

QByteArray s_grensPad;
QByteArray s_grensPragma;

int ZetGrens(sqlite3* db, char**, const sqlite3_api_routines*)
{
    const char* naam = sqlite3_db_filename(db, "main");
    // Both sides are canonical paths, so a relative path or a symbolic link to the target still
    // matches, while connections to other files keep their normal limit.
    if (naam && s_grensPad == QFileInfo(QString::fromUtf8(naam)).canonicalFilePath().toUtf8())
        sqlite3_exec(db, s_grensPragma.constData(), nullptr, nullptr, nullptr);
    return SQLITE_OK;
}

} // namespace

PaginaGrens::PaginaGrens(const QString& pad, QByteArray pragma)
{
    // The file must already exist, because canonicalFilePath gives an empty string for a missing
    // one.
    s_grensPad = QFileInfo(pad).canonicalFilePath().toUtf8();
    s_grensPragma = std::move(pragma);
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&ZetGrens));
}

PaginaGrens::~PaginaGrens()
{
    // Stops the callback for new connections only; a connection that is already open keeps its
    // limit.
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&ZetGrens));
}

int CrashProeven()
{
    // A value that is set but is not a number gives 0 trials.
    return qEnvironmentVariableIsSet("QV_CRASH_PROEVEN") ? qEnvironmentVariableIntValue("QV_CRASH_PROEVEN") : 20;
}

pid_t InKind(const std::function<void()>& werk)
{
    // The child gets a copy of the stdio buffers and could print pending output a second time.
    std::fflush(nullptr);
    const pid_t kind = fork();
    if (kind == 0) {
        try {
            werk();
        } catch (...) {
            // _exit skips exit handlers and static destructors and keeps the child from returning
            // into the parent's test run.
            _exit(2);
        }
        _exit(0);
    }
    return kind;
}

double MeetKind(const std::function<void()>& werk)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t kind = InKind(werk);
    EXPECT_NE(kind, -1);
    if (kind == -1)
        return 0;
    int status = 0;
    // A child that hangs is ended rather than waited for forever.
    while (waitpid(kind, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(120)) {
            kill(kind, SIGKILL);
            waitpid(kind, &status, 0);
            ADD_FAILURE() << "the child did not end";
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's work failed";
    // The time includes the fork and the last polling pause, so it can be a few milliseconds above
    // the work itself.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool DoodNa(pid_t kind, double seconden)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconden));
    // kind must be a real child: kill with -1 would signal every process this user may signal. A
    // child that has already ended keeps its exit status until waitpid, so a code 2 from before
    // the kill is still seen.
    kill(kind, SIGKILL);
    int status = 0;
    waitpid(kind, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 2;
}

} // namespace Kern::Test
